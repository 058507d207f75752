#include "core/commentaries/word_pictures.h"

#include "core/commentaries/key_lines.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

struct RecordBook {
    std::string_view french;
    std::string_view inFile;
};
constexpr RecordBook kRecordBooks[] = {
    {"1 Thessaloniciens", "1 Thessalonic"},
    {"2 Thessaloniciens", "2 Thessalonic"},
    {"R\xE9v\xE9lation", "Apocalypse"},
};

constexpr ChainStep kMarkupSteps[] = {
    {"\x19", ""},
    {" _", "<em> "},
    {"_ ", " </em>"},
    {"_,", "</em>,"},
    {"(_", "(<em>"},
    {"_)", "</em>)"},
    {"{", "<br><strong>"},
    {"}", "</strong><br>"},
};

}  // namespace

const std::span<const ChainStep> kRwpMarkup{kMarkupSteps};

std::string rwpHeading(std::string_view book, std::string_view chapter, std::string_view verse) {
    std::string heading(book);
    for (const RecordBook& b : kRecordBooks)
        if (b.french == book) heading = b.inFile;
    heading.append(" ").append(chapter).append(":").append(verse).append(" (rwp)");
    return heading;
}

std::string fctLireRWP(std::string_view fileText, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    const std::string heading = rwpHeading(book, chapter, verse);
    std::string text;
    // Every record under the heading; the search goes on after the line that ends one.
    std::size_t pos = 0;
    while ((pos = afterKeyLine(fileText, heading, pos)) != std::string_view::npos) {
        LineCursor lines(fileText.substr(pos));
        std::string_view line;
        while (lines.next(line)) {
            pos = static_cast<std::size_t>(line.data() + line.size() - fileText.data());
            if (contains(line, "<") || contains(line, ">")) break;
            if (line.empty()) continue;
            text.append(" ").append(line);
        }
        pos = std::min(pos + 1, fileText.size());
    }
    std::string page = escapeHtml(trimView(text));
    applyChain(page, kRwpMarkup);
    if (startsWith(page, "<br>")) page.erase(0, 4);
    return page;
}

RwpPage fctLireRWP(const DataFolder& data, std::string_view book, std::string_view chapter, std::string_view verse) {
    RwpPage page;
    const auto text = data.read(kRwpFile);
    if (!text || text->empty()) {
        page.text = escapeHtml(data.missingOrEmptyMessage(kRwpFile));
    } else {
        page.text = fctLireRWP(*text, book, chapter, verse);
        // A verse without a record says so rather than leaving a blank page.
        if (page.text.empty())
            page.text = "Pas de commentaire pour " + escapeHtml(std::string(book) + " " + std::string(chapter) + ":" +
                                                               std::string(verse)) + ".";
    }
    page.written = data.writeWhole(kRwpPage, page.text + "\r\n");
    return page;
}

}  // namespace orvanel
