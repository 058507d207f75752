#include "core/readers/verse/further_french.h"

#include "core/catalogue/books.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/readers/verse/verse_scan.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

using chapter::BookScheme;
using chapter::bookPart;

constexpr int kFirstNewTestamentBook = 39;

// A line of the NS21 text that begins a verse: a New Testament abbreviation and a blank.
bool isNs21VerseLine(std::string_view line) {
    for (int i = kFirstNewTestamentBook; i < 66; ++i) {
        const std::string abbreviation = bookPart(BookScheme::Ns21Abbr, kBooks[static_cast<std::size_t>(i)].french);
        if (line.size() > abbreviation.size() && startsWith(line, abbreviation) && line[abbreviation.size()] == ' ')
            return true;
    }
    return false;
}

VerseResult readBracketed(const DataFolder& data, std::string_view path, std::string_view word,
                          std::string_view book, std::string_view chapter, std::string_view verse) {
    const std::string fileBook = bookPart(BookScheme::FrenchNameApocalypse, book);
    const auto file = data.read(path);
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(fileBook, chapter, verse));
    std::string marker = "(" + fileBook;
    marker.append(" ").append(chapter).append(":").append(verse).append(" ").append(word).append(") ");
    const std::string stop = std::string(word) + ") ";

    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t at = line.find(marker);
        if (at == std::string_view::npos) continue;
        const std::size_t textBegin = at + marker.size() + 1;
        if (textBegin < line.size()) r.text.assign(line.substr(textBegin));
        r.status = ReadStatus::Found;
        while (lines.next(line) && !contains(line, stop) && !contains(line, "Chapter "))
            r.text.append(" ").append(line);
        break;
    }
    return r;
}

// A heading line of the Saci Old Testament text.
bool isSaciHeading(std::string_view line) { return startsWith(line, "CHAPITRE ") || startsWith(line, "PSAUME "); }

// A chapter line of the Saci New Testament text: a New Testament book and a number.
bool isSaciChapterLine(std::string_view line) {
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos || !allDigits(line.substr(blank + 1))) return false;
    const std::string_view name = line.substr(0, blank);
    if (name == "Apocalypse") return true;
    return isNewTestament(bookIndex(name));
}

bool readSaciOld(std::string_view text, std::string_view book, std::string_view chapter, std::string_view verse,
                 std::string& out) {
    const std::string bookLine = bookPart(BookScheme::SaciOldTestament, book);
    const std::string heading = std::string(book == "Psaumes" ? "PSAUME " : "CHAPITRE ") + std::string(chapter);
    LineCursor lines(text);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = line == bookLine;
    if (!found) return false;
    // The chapter heading before the next book's first one.
    bool seenHeading = false;
    found = false;
    while (!found && lines.next(line)) {
        if (line == heading) found = true;
        else if (isSaciHeading(line)) {
            if (seenHeading && (line == "CHAPITRE 1" || line == "PSAUME 1")) return false;
            seenHeading = true;
        }
    }
    if (!found) return false;
    while (lines.next(line)) {
        if (isSaciHeading(line)) return false;
        if (!beginsWithVerseNumber(line, verse)) continue;
        std::string_view rest = line.substr(verse.size());
        if (startsWith(rest, ".")) rest.remove_prefix(1);
        out = trim(rest);
        return true;
    }
    return false;
}

bool readSaciNew(std::string_view text, std::string_view book, std::string_view chapter, std::string_view verse,
                 std::string& out) {
    const std::string chapterLine = std::string(book) + " " + std::string(chapter);
    LineCursor lines(text);
    std::string_view line;
    bool found = false;
    while (!found && lines.next(line)) found = line == chapterLine;
    if (!found) return false;
    while (lines.next(line)) {
        if (isSaciChapterLine(line)) return false;
        if (!beginsWithVerseNumber(line, verse)) continue;
        out.assign(line.size() > verse.size() + 1 ? line.substr(verse.size() + 1) : std::string_view());
        return true;
    }
    return false;
}

}  // namespace

VerseResult fctLireNS21(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    const auto file = data.read("\\modules\\NS21\\NS21.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse), "Times New Roman");
    const std::string abbreviation = bookPart(BookScheme::Ns21Abbr, book);
    if (abbreviation.empty()) return r;
    std::string label = abbreviation;
    label.append(" ").append(chapter).append(":");
    const std::string key = label + std::string(verse) + "*";

    scanKeyedRecords(
        *file, key, isNs21VerseLine,
        [&](std::string_view line) {
            r.text.assign(line.substr(label.size()));  // the leading label only
            r.status = ReadStatus::Found;
        },
        [&](std::string_view line) {
            if (!line.empty()) r.text.append("\r\n").append(line);
        });
    for (char& c : r.text)
        if (c == '*') c = ' ';
    return r;
}

VerseResult fctLireBDL(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    return readBracketed(data, "\\modules\\BDL\\bdl.txt", "Liturgie", book, chapter, verse);
}

VerseResult fctLireBA(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse) {
    return readBracketed(data, "\\modules\\BA\\BA.txt", "FreBBB", book, chapter, verse);
}

VerseResult fctLireSaci(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    // The testament is the one of the book asked for.
    const bool newTestament = fctVerseGlossorFr(book) == "nt";
    const std::string fileBook = bookPart(BookScheme::FrenchNameApocalypse, book);
    const auto file = data.read(newTestament ? "\\modules\\SACI\\Saci.txt" : "\\modules\\SACI\\AT.txt");
    if (!file || file->empty()) return fileMissing();
    VerseResult r = timesResult(verseHeading(book, chapter, verse));
    const bool found = newTestament ? readSaciNew(*file, fileBook, chapter, verse, r.text)
                                    : readSaciOld(*file, book, chapter, verse, r.text);
    if (found) r.status = ReadStatus::Found;
    return r;
}

}  // namespace orvanel
