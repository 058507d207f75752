#include "core/readers/verse/headed.h"

#include "core/readers/chapter/bookschemes.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <vector>

namespace orvanel {

namespace {

using chapter::BookScheme;
using chapter::bookPart;

constexpr std::string_view kChapterWord = "Chapitre";
constexpr std::string_view kFirstChapter = "Chapitre 1";

// One read of a headed verse text. Lines are taken as a list so that a book line (the line
// just before its "Chapitre 1") can be told from a continuation line.
VerseResult readHeaded(const DataFolder& data, std::string_view path, std::string_view book,
                       std::string_view chapter, std::string_view verse) {
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::vector<std::string_view> lines = splitLines(*file);
    const std::size_t n = lines.size();
    auto isBookLine = [&](std::size_t i) { return i + 1 < n && lines[i + 1] == kFirstChapter; };

    std::size_t i = 0;
    while (i < n && lines[i] != book) ++i;
    if (i == n) return r;
    // The chapter heading, before the next book's first chapter.
    const std::string heading = std::string(kChapterWord) + " " + std::string(chapter);
    bool seenChapter = false;
    for (++i; i < n; ++i) {
        if (lines[i] == heading) break;
        if (startsWith(lines[i], "Chapitre ")) {
            if (seenChapter && lines[i] == kFirstChapter) return r;
            seenChapter = true;
        }
    }
    if (i >= n) return r;
    // The verse line, before the next chapter heading or book line.
    for (++i; i < n; ++i) {
        if (contains(lines[i], kChapterWord) || isBookLine(i)) return r;
        if (beginsWithVerseNumber(lines[i], verse)) break;
    }
    if (i >= n) return r;
    const std::string_view first = lines[i];
    if (first.size() > verse.size() + 1) r.text.assign(first.substr(verse.size() + 1));
    r.status = ReadStatus::Found;
    for (++i; i < n; ++i) {
        const std::string_view line = lines[i];
        if ((!line.empty() && line[0] >= '1' && line[0] <= '9') || contains(line, kChapterWord) || isBookLine(i))
            break;
        r.text.append(line);
    }
    return r;
}

struct GospelName {
    std::string_view book;
    std::string_view abbreviation;
    std::string_view heading;
};
constexpr GospelName kGospels[] = {
    {"Jean", "Jn", "I\xF4hanan"},
    {"Matthieu", "Mt", "Mattatiah"},
    {"Marc", "Mc", "I\xF4hanan, surnomm\xE9 Maqqabah (Marcus)"},
    {"Luc", "Lc", "Loukas Ia\xEFros Ia\xEFr"},
};

bool holdsDigitDash(std::string_view line) {
    for (std::size_t p = 0; (p = line.find('-', p)) != std::string_view::npos; ++p)
        if (p > 0 && line[p - 1] >= '0' && line[p - 1] <= '9') return true;
    return false;
}

}  // namespace

VerseResult fctLireCRP(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readHeaded(data, "\\modules\\CRP\\Crp.txt", book, chapter, verse);
}
VerseResult fctLireMRT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readHeaded(data, "\\modules\\MRT\\mrt.txt", book, chapter, verse);
}
VerseResult fctLireOST(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readHeaded(data, "\\modules\\OST\\ost.txt", book, chapter, verse);
}

VerseResult fctLireFillion(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse) {
    const auto file = data.read("\\modules\\Fillion\\Fillion.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::string abbreviation = bookPart(BookScheme::FillionAbbr, book);
    if (abbreviation.empty()) return r;
    std::string key = abbreviation;
    key.append(" ").append(chapter).append(",").append(verse).append(". ");
    if (const auto rest = lastLineWithKey(*file, key)) {
        r.text = trim(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

VerseResult fctLireTresmontant(const DataFolder& data, std::string_view book, std::string_view chapter,
                               std::string_view verse) {
    const GospelName* gospel = &kGospels[0];
    std::string message;
    std::optional<std::string> bookBox;
    const GospelName* match = nullptr;
    for (const GospelName& g : kGospels)
        if (g.book == book) match = &g;
    if (match) {
        gospel = match;
    } else {
        message = kGospelsOnlyMessage;
        bookBox = "Jean";
    }
    const auto file = data.read("\\modules\\TRES\\Tresmontant.txt");
    if (!file || file->empty()) {
        VerseResult missing = fileMissing();
        missing.message = message;
        missing.bookBox = bookBox;
        return missing;
    }
    VerseResult r = timesResult(verseHeading(gospel->heading, chapter, verse), "Times New Roman");
    r.message = message;
    r.bookBox = bookBox;
    std::string key(gospel->abbreviation);
    key.append(" ").append(chapter).append("-").append(verse).append("-");

    // Continuation lines, up to the next verse line (every one holds a digit and "-").
    scanKeyedRecords(
        *file, key, holdsDigitDash,
        [&](std::string_view line) {
            r.text.append(trimView(line.substr(key.size())));
            r.status = ReadStatus::Found;
        },
        [&](std::string_view line) {
            if (!line.empty()) r.text.append("\r\n").append(line);
        });
    for (char& c : r.text)
        if (c == '~') c = ',';
    return r;
}

VerseResult fctLireChouraqui(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    const std::string fileBook = bookPart(BookScheme::ChouraquiName, book);
    const auto file = data.read("\\modules\\CHOU\\chou.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(fileBook, chapter, verse));
    const std::string chapterLine = fileBook + " " + std::string(chapter);
    const std::string nextChapter = fileBook + " ";

    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line))
        if (line == chapterLine) break;
    if (line != chapterLine) return r;
    // The chapter's lines end at its empty line (or the next chapter line).
    while (lines.next(line)) {
        if (line.empty() || startsWith(line, nextChapter)) break;
        if (beginsWithVerseNumber(line, verse)) {
            r.text = trim(line.substr(verse.size()));
            r.status = ReadStatus::Found;
            break;
        }
    }
    return r;
}

}  // namespace orvanel
