#include "core/readers/verse/per_book.h"

#include "core/catalogue/books.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

// A line of an NBS file that begins a verse: "-" after a chapter of one to three digits.
bool beginsNbsVerse(std::string_view line) {
    for (std::size_t i = 1; i <= 3 && i < line.size(); ++i)
        if (line[i] == '-') return true;
    return false;
}

std::string perBookKey(std::string_view chapter, std::string_view verse) {
    std::string key(chapter);
    key.append("-").append(verse).append(" ");
    return key;
}

}  // namespace

std::string perBookPath(std::string_view folder, std::string_view book) {
    if (bookIndex(book) < 0) return {};
    return std::string(folder) + chapter::bookPart(chapter::BookScheme::NbsFileName, book) + ".txt";
}

VerseResult fctVersetNBS(const DataFolder& data, std::string_view book, std::string_view chapter,
                         std::string_view verse) {
    const std::string path = perBookPath("\\modules\\NBS\\", book);
    if (path.empty()) return timesResult(verseHeading(book, chapter, verse));
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    const std::string fileBook = chapter::bookPart(chapter::BookScheme::NbsFileName, book);
    VerseResult r = timesResult(verseHeading(fileBook, chapter, verse));
    const std::string key = perBookKey(chapter, verse);

    scanKeyedRecords(
        *file, key, beginsNbsVerse,
        [&](std::string_view line) {
            r.text.assign(line.substr(key.size()));
            r.status = ReadStatus::Found;
        },
        [&](std::string_view line) { r.text.append("\r\n").append(line); });
    for (char& c : r.text)
        if (c == '~') c = ',';
    return r;
}

VerseResult fctLireNTDF(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    const std::string path = perBookPath("\\modules\\DF\\", book);
    if (path.empty()) return timesResult(verseHeading(book, chapter, verse));
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    if (const auto rest = lastFieldWithKey(*file, perBookKey(chapter, verse))) {
        r.text = tildeToComma(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

}  // namespace orvanel
