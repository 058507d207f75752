#include "core/readers/chapter/page.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <charconv>

namespace orvanel::chapter {
namespace {

std::optional<long> asNumber(std::string_view s) {
    long value = 0;
    if (s.empty()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

constexpr ChainStep kSegondChain[] = {{" '", "'"}, {" -", "-"}};

}  // namespace

WantedVerses parseWanted(std::string_view verse) {
    const auto split = splitAt(verse, '-');
    if (!split.found) return {std::string(verse), {}};
    return {std::string(split.head), std::string(split.rest)};
}

bool WantedVerses::contains(std::string_view number) const {
    if (last.empty()) return number == first;
    const auto a = asNumber(first), b = asNumber(last), n = asNumber(number);
    return a && b && n && *a <= *n && *n <= *b;
}

std::optional<std::string> readPageHeader(const DataFolder& data) {
    auto file = data.read("\\tools\\stylelien.txt");
    if (!file || file->empty()) return std::nullopt;
    std::string header;
    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) header.append("\r\n").append(line);
    return header;
}

std::string missingPassageMessage(std::string_view version, std::string_view book, std::string_view chapterNumber,
                                  std::string_view verse) {
    std::string passage = trim(book);
    if (!trimView(chapterNumber).empty()) passage.append(" ").append(trimView(chapterNumber));
    if (!trimView(verse).empty()) passage.append(":").append(trimView(verse));
    return "Le passage " + passage + " n'existe pas dans la version " + std::string(version) + ".";
}

std::string displayText(const ChapterVersion& version, std::string_view stored) {
    std::string text(stored);
    if (version.flags & kSegondFixes) applyChain(text, kSegondChain);
    if (version.flags & kTildeToComma) text = tildeToComma(text);
    return escapeHtml(text);
}

std::string buildChapterPage(const ChapterVersion& version, std::string_view header,
                             const std::vector<ChapterVerse>& verses, const WantedVerses& wanted) {
    std::string page(header);
    page.append("<font face = '").append(version.font).append("'>");
    if (version.rightToLeft) page.append("<div dir='rtl' align='right'>");
    bool firstLine = true;
    bool anchored = false;
    for (const auto& verse : verses) {
        if (!firstLine) page.append("<br>");
        firstLine = false;
        const bool isWanted = wanted.contains(verse.number);
        if (isWanted && !anchored) {
            page.append("<a id='").append(kWantedVerseAnchor).append("'></a>");
            anchored = true;
        }
        page.append("<font face = 'Arial'>").append(verse.number).append("</font> ");
        const std::string text = displayText(version, verse.text);
        // Legacy Hebrew is stored in display order: drawn exactly as stored, so that the
        // right-to-left block does not move the signs at either end of the line.
        if (version.rightToLeft) page.append("<bdo dir='ltr'>");
        if (isWanted)
            page.append("<strong>").append(text).append("</strong>");
        else
            page.append(text);
        if (version.rightToLeft) page.append("</bdo>");
    }
    if (version.rightToLeft) page.append("</div>");
    page.append("</font>\r\n");
    return page;
}

std::string buildPlainChapterText(const ChapterVersion& version, const std::vector<ChapterVerse>& verses,
                                  const WantedVerses& wanted) {
    const std::string_view separator = (version.flags & kEmptyLineBetween) ? "\r\n\r\n" : "\r\n";
    const auto from = asNumber(wanted.first);
    std::string text;
    bool started = false;
    for (const auto& verse : verses) {
        if (!started) {
            const auto n = asNumber(verse.number);
            started = verse.number == wanted.first || (from && n && *n >= *from);
            if (!started) continue;
        } else {
            text.append(separator);
        }
        text.append(verse.number).append(" ").append(verse.text);
    }
    return text;
}

}  // namespace orvanel::chapter
