#include "core/readers/verse/wh_strong.h"

#include "core/catalogue/books.h"
#include "core/morphology/greek/robinson.h"
#include "core/readers/verse/hebrew.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <cctype>

namespace orvanel {

namespace {

// A book line of the file for this name: equal to it ignoring case, or beginning with it.
bool isBookLineOf(std::string_view line, std::string_view name) {
    if (name.empty()) return false;
    if (line.starts_with(name)) return true;
    return line.size() == name.size() && lowerCp1252(line) == lowerCp1252(name);
}

// Any book's line: a verse never runs on into the next book.
bool isAnyBookLine(std::string_view line) {
    if (line.empty() || contains(line, ":") || line.front() == ' ') return false;
    for (const Book& b : kBooks)
        if (isBookLineOf(line, b.french)) return true;
    return false;
}

// The letters that the Symbol font draws for the file's theta and psi are swapped.
void exchangeThetaPsi(std::string& word) {
    if (contains(word, "y")) replaceAll(word, "y", "q");
    else if (contains(word, "q")) replaceAll(word, "q", "y");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

WhWords fctCorrigerWH(std::string_view verseText, std::string_view chapter, std::string_view verse) {
    WhWords out;
    const std::size_t n = chapter.size() + 1 + verse.size();
    std::string items = trim(verseText.substr(std::min(n, verseText.size())));
    replaceAll(items, "}", "}\r\n");
    deleteChars(items, "|");
    replaceAll(items, "  ", "");
    out.list = items + "\r\n";

    LineCursor lines(out.list);
    std::string_view raw;
    while (lines.next(raw)) {
        if (raw.empty()) continue;
        const std::string_view line = trimView(raw);
        out.anyItem = true;
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) continue;
        const std::string_view token = line.substr(0, blank + 1);
        out.words.append(token);
        if (token == "* ") {
            // A marked item shows up to its "]", or else up to its first blank after the second character.
            std::size_t end = line.find(']');
            if (end == std::string_view::npos) end = line.find(' ', 2);
            if (end != std::string_view::npos) out.words.append(line.substr(0, end + 1));
        }
    }
    std::erase_if(out.words, isDigit);
    return out;
}

VerseResult fctLireWestcottHortParsed(const DataFolder& data, std::string_view version, std::string_view book,
                                      std::string_view chapter, std::string_view verse) {
    VerseResult result;
    const auto file = data.read("\\modules\\WHpars\\whpar.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    std::string key(chapter);
    key.append(":").append(verse).append(" ");

    enum class Step { Book, Verse, Gathering, Done } step = Step::Book;
    std::string gathered;
    LineCursor lines(*file);
    std::string_view line;
    while (step != Step::Done && lines.next(line)) {
        switch (step) {
        case Step::Book:
            if (isBookLineOf(line, book)) step = Step::Verse;
            break;
        case Step::Verse:
            if (isAnyBookLine(line)) step = Step::Done;
            else if (trimLeftView(line).starts_with(key)) {
                gathered.assign(line);
                step = Step::Gathering;
            }
            break;
        case Step::Gathering:
            if (contains(line, ":") || isAnyBookLine(line)) step = Step::Done;
            else gathered.append(line);
            break;
        case Step::Done: break;
        }
    }
    if (!gathered.empty()) result.status = ReadStatus::Found;

    const WhWords words = fctCorrigerWH(trim(gathered), chapter, verse);
    std::string wordLines = wordsOneALine(words.words);
    std::string shown;
    LineCursor wordCursor(wordLines);
    std::string_view w;
    while (wordCursor.next(w)) {
        std::string word(w);
        exchangeThetaPsi(word);
        shown.append(" ").append(word);
    }
    replaceAll(shown, "v ", "V ");
    shown = trim(shown);

    if (version == "Onciales") {
        shown = lowerCp1252(shown);
        replaceAll(shown, "v", "s");
        deleteChars(shown, " ");
        result.font = "Koptos";
    } else if (words.anyItem) {
        result.font = "Symbol";
    }
    result.fontSize = 14;
    result.text = std::move(shown);
    result.heading = verseHeading(book, chapter, verse);
    result.workingFiles.push_back({std::string(kWhWordListFile), words.list});
    result.workingFiles.push_back({std::string(kScratchListFile), std::move(wordLines)});
    return result;
}

WhStrongLookUp fctCorrigerWHStrong(const DataFolder& data, std::string_view clicked) {
    WhStrongLookUp out;
    std::string word = lowerCp1252(clicked);
    exchangeThetaPsi(word);
    const auto list = data.read(kWhWordListFile);
    if (!list) return out;
    out.listRead = true;
    if (word.empty()) return out;

    std::string code;
    std::string_view hit;
    bool withDigit = false;
    LineCursor lines(*list);
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string_view line = trimView(raw);
        if (const std::size_t brace = line.find('{'); brace != std::string_view::npos) {
            code.assign(line.substr(brace));
            deleteChars(code, "{}");
        }
        if (!line.starts_with(word) || line.size() == word.size()) continue;
        const char next = line[word.size()];
        if (next == ' ' || isDigit(next)) {
            hit = line;
            withDigit = next != ' ';
            out.found = true;
            break;
        }
    }
    // A word that is not in the list has neither number nor analysis.
    if (!out.found) return out;

    std::string number;
    const std::size_t blank = hit.find(' ');
    if (!withDigit) {
        const std::string_view rest = trimView(hit.substr(blank));
        const std::size_t brace = rest.find('{');
        if (brace != std::string_view::npos) number = trim(rest.substr(0, brace));
    } else if (blank != std::string_view::npos) {
        // As many characters after the word as the position of the line's first blank.
        const std::string_view piece = hit.substr(word.size(), blank + 1);
        const std::size_t end = piece.find(' ');
        if (end != std::string_view::npos) number = trim(piece.substr(0, end + 1));
    }
    if (!number.empty()) {
        // A Strong number followed by a second number of four digits keeps the Strong number.
        const std::size_t len = number.size();
        if (len >= 8) number.resize(4);
        else if (len >= 5) number.resize(len - 4);
        out.number = trim(number);
    } else {
        std::string four = trim(hit.substr(word.size(), 4));
        if (const std::size_t brace = four.find('{'); brace != std::string::npos) four = trim(four.substr(0, brace));
        out.number = std::move(four);
    }
    out.analysis = fctLireComplement(data, code).description;
    return out;
}

}  // namespace orvanel
