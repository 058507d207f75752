#include "core/readers/verse/strong_tagged.h"

#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/readers/verse/hebrew.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <functional>

namespace orvanel {

namespace {

struct NamePart {
    std::string_view name;
    std::string_view part;
};

constexpr NamePart kLsgStrongBooks[] = {
    {"R\xE9v\xE9lation", "Apocalypse"},
    {"Cantique des cantiques", "Cantique"},
    {"Ez\xE9""chiel", "Ez\xE9kiel"},
    {"Nahoum", "Nahum"},
    {"Habaquq", "Habakuk"},
    {"1 Thessaloniciens", "1 Thessalonic"},
    {"2 Thessaloniciens", "2 Thessalonic"},
};

constexpr ChainStep kFrenchStrongDisplay[] = {
    {"~", ","}, {"=", ":"}, {"@", "!"}, {"  ", " "}, {" ,", ","},
};

constexpr ChainStep kLsgPlusPieces[] = {
    {"(", " \r\n"}, {")", " \r\n"}, {"> ", ">\r\n"}, {", ", ",\r\n"},
};

// A chapter line: a book name the file knows, a blank and the chapter number.
bool isChapterLine(std::string_view line, const std::function<bool(std::string_view)>& knownBook) {
    const std::size_t blank = line.rfind(' ');
    return blank != std::string_view::npos && allDigits(line.substr(blank + 1)) && knownBook(line.substr(0, blank));
}

bool isLsgStrongBook(std::string_view name) {
    for (const Book& b : kBooks)
        if (lsgStrongFileBook(b.french) == name) return true;
    return false;
}

bool isEnglishBook(std::string_view name) {
    return std::find(kEnglishNames.begin(), kEnglishNames.end(), name) != kEnglishNames.end();
}

// The lines of a chapter: those after the line equal to `chapterLine`, up to the next chapter
// line. `visit` gets each line and its index (0 for the line right after the chapter line) and
// returns true to stop. False when the file has no such chapter line.
bool forEachLineOfChapter(std::string_view text, std::string_view chapterLine,
                          const std::function<bool(std::string_view)>& knownBook,
                          const std::function<bool(std::string_view, int)>& visit) {
    LineCursor lines(text);
    std::string_view line;
    bool inChapter = false;
    int index = 0;
    while (lines.next(line)) {
        if (!inChapter) {
            inChapter = line == chapterLine;
            continue;
        }
        if (isChapterLine(line, knownBook)) break;
        if (visit(line, index++)) break;
    }
    return inChapter;
}

std::string hebrewStrongWordList(std::string_view verseLine) {
    std::string list = replaced(verseLine, " <", "\r\n<");
    list.append("\r\n");
    return list;
}

}  // namespace

std::string lsgStrongFileBook(std::string_view frenchName) {
    for (const NamePart& n : kLsgStrongBooks)
        if (n.name == frenchName) return std::string(n.part);
    return std::string(frenchName);
}

std::string frenchStrongWordList(std::string_view verseText) {
    std::string list(verseText);
    replaceAll(list, ")", ")\r\n");
    replaceAll(list, ">", ">\r\n");
    list.append("\r\n");
    return list;
}

std::string frenchStrongVerse(std::string_view wordList) {
    std::string shown;
    LineCursor lines(wordList);
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view piece = trimView(line);
        if (piece.size() >= 3) {
            if (piece.front() == '<' || piece.front() == '(') continue;
            shown.append(" ").append(piece.substr(0, piece.find('<')));
        } else {
            // Punctuation and the like: glued to the text before it.
            shown = trim(shown);
            shown.append(piece);
        }
    }
    applyChain(shown, kFrenchStrongDisplay);
    return shown;
}

VerseResult fctLireLSGStrong2(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    VerseResult result;
    const auto file = data.read("\\modules\\LSG\\lsgstrongs.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    const std::string fileBook = lsgStrongFileBook(book);
    std::string chapterLine = fileBook;
    chapterLine.append(" ").append(chapter);
    std::string mark(verse);
    mark.append(" ");

    std::string verseText;
    forEachLineOfChapter(*file, chapterLine, isLsgStrongBook, [&](std::string_view line, int index) {
        if (!line.starts_with(mark)) return false;
        verseText.assign(line.substr(mark.size()));
        // The first verse of a chapter carries the paragraph marks of its heading.
        if (index == 0) deleteChars(verseText, "\xB6");
        result.status = ReadStatus::Found;
        return true;
    });

    std::string list = frenchStrongWordList(verseText);
    result.text = frenchStrongVerse(list);
    result.workingFiles.push_back({std::string(kStrongWordListFile), std::move(list)});
    result.font = "Times";
    result.fontSize = 12;
    result.heading = verseHeading(fileBook, chapter, verse) + " ";
    return result;
}

VerseResult fctLireBHSStrongs(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse) {
    VerseResult result;
    result.font = "OLBHEB";
    result.fontSize = 14;
    result.alignment = Alignment::Right;
    // The OLB words are stored in reading order, each in display order.
    result.hebrewLines = HebrewLineOrder::Reading;
    const int index = bookIndex(book);
    if (index < 0 || index >= 39) {
        result.message = kNoBookMessage;
        result.messageTitle = kNoBookTitle;
        result.messageIsWarning = true;
        return result;
    }
    const auto file = data.read("\\modules\\bhs\\olb.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    std::string chapterLine(kEnglishNames[index]);
    chapterLine.append(" ").append(chapter);
    std::string mark = "(";
    mark.append(chapter).append(":").append(verse).append(")");

    std::string_view verseLine;
    forEachLineOfChapter(*file, chapterLine, isEnglishBook, [&](std::string_view line, int) {
        if (!contains(line, mark)) return false;
        verseLine = line;
        result.status = ReadStatus::Found;
        return true;
    });

    std::string list = hebrewStrongWordList(verseLine);
    std::string shown;
    LineCursor lines(list);
    std::string_view line;
    while (lines.next(line)) {
        if (line.size() < 4) continue;
        const std::size_t tagEnd = line.find('>');
        shown.append(tagEnd == std::string_view::npos ? line : line.substr(tagEnd + 1));
    }
    replaceAll(shown, mark, "");
    result.text = std::move(shown);
    result.workingFiles.push_back({std::string(kStrongWordListFile), list});
    result.workingFiles.push_back({std::string(kBhsPlusFile), std::move(list)});
    result.heading = verseHeading(book, chapter, verse);
    return result;
}

LsgPlusWords fctEpurerLSG(std::string_view verseText) {
    LsgPlusWords words;
    words.list = applied(verseText, kLsgPlusPieces);
    words.list.append("\r\n");
    LineCursor lines(words.list);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t tag = line.find('<');
        if (tag != std::string_view::npos) words.shown.append(line.substr(0, tag));
    }
    return words;
}

VerseResult fctLireLSGStrong(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse) {
    VerseResult result;
    const auto file = data.read("\\modules\\LSG\\lsg.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    std::string verseText;
    const std::string bookKey = canonBookKey(book);
    if (!bookKey.empty()) {
        std::string key = bookKey;
        key.append(" ").append(chapter).append("-").append(verse).append(" ");
        FieldCursor fields(*file);
        std::string_view field;
        while (fields.next(field)) {
            if (!field.starts_with(key)) continue;
            verseText.assign(field.substr(key.size()));
            result.status = ReadStatus::Found;
        }
    }
    replaceAll(verseText, "~", ",");
    LsgPlusWords words = fctEpurerLSG(verseText);
    result.text = std::move(words.shown);
    result.workingFiles.push_back({std::string(kLsgPlusWordListFile), std::move(words.list)});
    result.font = "Times";
    result.fontSize = 12;
    result.heading = verseHeading(book, chapter, verse);
    return result;
}

}  // namespace orvanel
