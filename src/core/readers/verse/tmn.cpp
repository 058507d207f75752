#include "core/readers/verse/tmn.h"

#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <string>

namespace orvanel {

namespace {

constexpr std::string_view kChapterMark = "Chapitre_";

bool isBookHeading(std::string_view line) { return contains(line, "** ") && contains(line, " **"); }

}  // namespace

VerseResult fctLireTMNSimple(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    const auto file = data.read("\\modules\\TMN\\TMN.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const std::string bookHeading = "** " + std::string(book) + " **";
    const std::string chapterLine = std::string(kChapterMark) + std::string(chapter) + " ";

    LineCursor lines(*file);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = contains(line, bookHeading);
    if (!found) return r;
    found = false;
    while (!found && lines.next(line)) {
        if (isBookHeading(line)) return r;
        found = startsWith(line, chapterLine);
    }
    if (!found) return r;
    if (verse == "1") {
        r.text = trim(line.substr(chapterLine.size()));
        r.status = ReadStatus::Found;
        return r;
    }
    while (lines.next(line)) {
        const std::string_view trimmed = trimView(line);
        if (startsWith(trimmed, kChapterMark) || isBookHeading(trimmed)) return r;
        if (beginsWithVerseNumber(trimmed, verse)) {
            r.text = trim(trimmed.substr(verse.size()));
            r.status = ReadStatus::Found;
            return r;
        }
    }
    return r;
}

}  // namespace orvanel
