#include "core/corpora/homer.h"

#include "core/catalogue/encodings.h"
#include "core/corpora/page_file.h"
#include "core/readers/chapter/page.h"
#include "core/search/scan_text.h"
#include "core/text/chain.h"
#include "core/text/html.h"

namespace orvanel::corpora {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string homerDisplay(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*') {
            // The signs written between the star and the letter stay before the capital.
            std::size_t letter = i + 1;
            while (letter < text.size() && !isLetter(text[letter]) && text[letter] != ' ') ++letter;
            if (letter < text.size() && isLetter(text[letter])) {
                out.append(text.substr(i + 1, letter - i - 1));
                out += static_cast<char>(text[letter] >= 'a' ? text[letter] - 'a' + 'A' : text[letter]);
                i = letter;
                continue;
            }
        }
        if (c == 's' && (i + 1 == text.size() || !isLetter(text[i + 1]))) {
            out += 'j';
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace orvanel::corpora

namespace orvanel {

namespace {

using namespace corpora;

// A line of the "HH" page: its number (between the first ":" and the next blank) and its
// text, shown by homerDisplay, then escaped for HTML (the Greek code uses "<" and "&") and its
// French letters and "~" converted.
struct PageLine {
    std::string number;
    std::string text;
};
PageLine pageLine(std::string_view line, std::size_t textStart) {
    const std::size_t colon = line.find(':');
    std::string_view number;
    if (colon != std::string_view::npos) number = line.substr(colon + 1, line.find(' ', colon + 1) - colon - 1);
    const std::string_view text = textStart < line.size() ? line.substr(textStart) : std::string_view();
    return {escapeHtml(number), fctAccentsHTML(escapeHtml(homerDisplay(text)))};
}

}  // namespace

using namespace corpora;

VerseResult fctLireHomere(const DataFolder& data, std::string_view title, std::string_view book,
                          std::string_view line) {
    VerseResult result;
    const auto prepared = search::preparedBytes(data, "\\modules\\HHG\\hhg.txt");
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    if (file.empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "SPIonic";
    result.fontSize = 12;
    result.heading = verseHeading(title, book, line);
    const std::string_view code = workCode(kHomer, title);
    if (code.empty()) return result;
    if (auto record = findRecord(file, recordKey(code, book, line), {.works = kHomer, .match = Match::Last})) {
        result.text = homerDisplay(record->text);
        result.status = ReadStatus::Found;
    }
    return result;
}

VerseResult fctLireHH(const DataFolder& data, std::string_view title, std::string_view book, std::string_view line) {
    VerseResult result;
    result.heading = verseHeading(title, book, line);
    const auto prepared = search::preparedBytes(data, "\\modules\\HH\\hhj.txt");
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    if (file.empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    result.font = "SPIonic";
    result.fontSize = 14;
    // A title outside the table serves as the work code.
    std::string_view code = workCode(kHomerHesiod, title);
    if (code.empty()) code = title;
    if (auto record = findRecord(file, recordKey(code, book, line), {.works = kHomerHesiod})) {
        result.text = " " + homerDisplay(record->text) + " ";
        result.status = ReadStatus::Found;
    }
    return result;
}

ChapterPage fctLireHH2008(const DataFolder& data, std::string_view title, std::string_view book,
                          std::string_view line) {
    ChapterPage page;
    page.verse = std::string(line);
    std::string_view code = workCode(kHomerHesiod, title);
    if (code.empty()) code = title;
    page.caption = std::string(code);
    constexpr std::string_view textPath = "\\modules\\HH\\hhj.txt";
    const auto prepared = search::preparedBytes(data, textPath);
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    if (file.empty()) {
        page.problem = missingFileProblem(data, textPath);
        return page;
    }
    const auto header = chapter::readPageHeader(data);
    if (!header) {
        page.problem = missingFileProblem(data, kPageHeaderPath);
        return page;
    }
    const std::string key = recordKey(code, book, line);
    const auto run = chapterRun(file, key, chapterPrefix(code, book), {.works = kHomerHesiod, .match = Match::Last});
    // No line carries the key (a title, book or line the text lacks): said, not an empty page.
    if (run.empty()) {
        page.problem = chapter::missingPassageMessage("HH", title, book, line);
        return page;
    }
    std::string html = *header + "<font face = 'SPIonic'>";
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i == 0) {
            const PageLine wanted = pageLine(run[i], key.size());
            html += "<font face = 'Arial'>" + wanted.number + "&nbsp; </font><font face = 'SPIonic'><strong>" +
                    wanted.text + "</strong>";
            continue;
        }
        const std::string_view raw = run[i];
        const std::size_t colon = raw.find(':');
        const std::size_t blank = raw.find(' ', colon + 1);
        const PageLine later = pageLine(raw, blank == std::string_view::npos ? raw.size() : blank + 1);
        html += "<br><font face = 'Arial'>" + later.number + "&nbsp; </font><font face = 'SPIOnic'>" + later.text;
    }
    html += "</font>\r\n";
    writeChapterPage(data, html, page);
    return page;
}

}  // namespace orvanel
