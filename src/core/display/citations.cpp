#include "core/display/citations.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A letter or digit of a book name in Windows-1252: ASCII letters and digits, the accented
// letters (À–ÿ except × and ÷) and Š Œ Ž š œ ž Ÿ.
bool continuesName(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if (isDigit(ch) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// True when the text before `pos` ends with a book number: digits standing alone (start of
// line or a separator before them, not a chapter or verse number) and one blank.
bool afterBookNumber(std::string_view line, std::size_t pos) {
    if (pos < 2 || line[pos - 1] != ' ' || !isDigit(line[pos - 2])) return false;
    std::size_t start = pos - 2;
    while (start > 0 && isDigit(line[start - 1])) --start;
    if (start == 0) return true;
    const char before = line[start - 1];
    return !continuesName(before) && before != ':' && before != '-' && before != ',' && before != '.';
}

bool standsWhole(std::string_view line, std::size_t pos, std::size_t length) {
    if (pos > 0 && continuesName(line[pos - 1])) return false;
    if (afterBookNumber(line, pos)) return false;
    const std::size_t end = pos + length;
    return end >= line.size() || !isDigit(line[end]);
}

// Removes every whole occurrence of the reference.
std::string withoutReference(std::string_view text, std::string_view reference) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t pos = findWholeReference(text, reference, from);
        if (pos == std::string_view::npos) break;
        out.append(text.substr(from, pos - from));
        from = pos + reference.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

std::size_t findWholeReference(std::string_view line, std::string_view reference, std::size_t from) {
    if (reference.empty()) return std::string_view::npos;
    for (std::size_t pos = line.find(reference, from); pos != std::string_view::npos;
         pos = line.find(reference, pos + 1)) {
        if (standsWhole(line, pos, reference.size())) return pos;
    }
    return std::string_view::npos;
}

CitationResult fctCitationNT(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    std::string reference;
    reference.append(book).append(" ").append(chapter).append(":").append(verse);

    std::string collected;
    if (const auto list = data.read(kCitationListPath)) {
        LineCursor cursor(*list);
        std::string_view line;
        while (cursor.next(line)) {
            if (findWholeReference(line, reference) == std::string_view::npos) continue;
            // Joined by a blank and trimmed after each line, without copying what is already
            // collected: the line's trailing blanks go, and so do its leading ones when first.
            const std::string_view joined = collected.empty() ? trimView(line) : trimRightView(line);
            if (joined.empty()) continue;
            if (!collected.empty()) collected += ' ';
            collected.append(joined);
        }
    }

    collected = withoutReference(collected, reference);
    replaceAll(collected, ";", "");
    while (collected.find("  ") != std::string::npos) replaceAll(collected, "  ", " ");
    collected = trim(collected);

    CitationResult result;
    if (collected.empty()) {
        result.menuCaption = "-";
        result.status = "\xC9tat";
        return result;
    }
    result.menuCaption = ">> Citation ou allusion \xE0 " + collected;
    result.text = replaced(collected, ",", ", ");
    result.status = "Citation de " + result.text;
    return result;
}

}  // namespace orvanel
