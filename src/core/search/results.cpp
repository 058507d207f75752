#include "core/search/results.h"

#include "core/catalogue/references.h"
#include "core/text/cp1252.h"

namespace orvanel::search {
namespace {

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

ClickedVerse parseResultLine(std::string_view line) {
    ClickedVerse v;
    const std::string_view t = trimView(line);
    if (t.empty()) return v;
    const std::size_t blank = t.find(' ');
    v.key = std::string(t.substr(0, blank));
    if (blank != std::string_view::npos) {
        const std::string_view rest = t.substr(blank + 1);
        const std::size_t colon = rest.find(':');
        v.chapter = std::string(rest.substr(0, colon));
        if (colon != std::string_view::npos) {
            const std::string_view after = rest.substr(colon + 1);
            v.verse = std::string(after.substr(0, after.find(' ')));
        }
    }
    v.book = bookTitleForKey(v.key);
    return v;
}

std::string rangePhrase(RangeOption range, std::string_view bookName) {
    switch (range) {
    case RangeOption::Bible: return "la totalit\xE9 de la Bible";
    case RangeOption::AT: return "l'Ancien Testament uniquement";
    case RangeOption::NT: return "le Nouveau Testament uniquement";
    case RangeOption::Book: return "le livre '" + std::string(bookName) + "'";
    case RangeOption::None: break;
    }
    return {};
}

std::string copiedText(std::string_view words, std::string_view phrase, std::string_view summary,
                       std::span<const std::string> lines) {
    std::string text = "R\xE9sultats pour \"" + trim(words) + "\" dans " + std::string(phrase) + "\r\n" +
                       std::string(summary) + "\r\n\r\n";
    std::string previous;
    for (const std::string& line : lines) {
        const std::string book = fctRefVerset(std::string_view(line).substr(0, 3));
        const std::size_t blank = line.find(' ');
        const std::string_view rest =
            blank == std::string::npos ? std::string_view(line) : std::string_view(line).substr(blank + 1);
        if (book != previous) text.append(book).append(" ");
        text.append(rest).append(", ");
        previous = fctRefVerset(trimView(std::string_view(line).substr(0, blank)));
    }
    replaceAll(text, ",.", ".");
    if (!text.empty()) text.back() = '.';
    replaceAll(text, " ,", ", ");
    replaceAll(text, ", .", ".");
    replaceAll(text, ",.", ".");
    return text;
}

std::string scratchList(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\r\n");
    return lines.empty() ? std::string("\r\n") : text;
}

}  // namespace orvanel::search
