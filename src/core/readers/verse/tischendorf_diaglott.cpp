#include "core/readers/verse/tischendorf_diaglott.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

constexpr int kFirstNewTestamentBook = 39;

std::size_t digitsAt(std::string_view s, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < s.size() && s[pos + n] >= '0' && s[pos + n] <= '9') ++n;
    return n;
}

}  // namespace

bool isDiaglottRecordStart(std::string_view line) {
    for (int i = kFirstNewTestamentBook; i < 66; ++i) {
        const std::string_view name = kEnglishNames[static_cast<std::size_t>(i)];
        if (line.size() <= name.size() + 1 || !startsWith(line, name) || line[name.size()] != ' ') continue;
        std::size_t pos = name.size() + 1;
        const std::size_t first = digitsAt(line, pos);
        if (first == 0) continue;
        pos += first;
        if (name == "Jude") return pos == line.size() || line[pos] == ' ';
        if (pos < line.size() && line[pos] == ':' && digitsAt(line, pos + 1) > 0) return true;
    }
    return false;
}

VerseResult fctLireTIS(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    const auto file = data.read("\\modules\\TIS\\tis.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse), "Bwgrkn", 14);
    const int index = bookIndex(book);
    if (!isNewTestament(index)) return r;
    const std::string key = verseSearchKey(kBooks[static_cast<std::size_t>(index)].key, chapter, verse);
    if (const auto rest = firstLineWithKey(*file, key)) {
        r.text = tildeToComma(*rest);
        r.status = ReadStatus::Found;
    }
    return r;
}

VerseResult fctDiaglott(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    const auto file = data.read("\\modules\\Diaglott\\Diaglott.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    r.caption = std::string(kDiaglottCaption);
    const int index = bookIndex(book);
    if (!isNewTestament(index)) return r;
    const std::string_view english = kEnglishNames[static_cast<std::size_t>(index)];
    std::string key(english);
    if (english == "Jude") key.append(" ").append(verse).append(" ");
    else key.append(" ").append(chapter).append(":").append(verse).append(" ");

    // The record's further lines, up to the next record (itself tested for the key).
    scanKeyedRecords(
        *file, key, isDiaglottRecordStart,
        [&](std::string_view line) {
            r.text.assign(line.substr(key.size()));
            r.status = ReadStatus::Found;
        },
        [&](std::string_view line) { r.text.append(" ").append(line); });
    return r;
}

}  // namespace orvanel
