#include "core/studytools/passage_print.h"

#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/catalogue/encodings.h"
#include "core/morphology/greek/robinson.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"
#include "core/views/glossed_strong.h"

#include <algorithm>

namespace orvanel {
namespace {

std::string missingFile(std::string_view file) {
    return "Le fichier " + std::string(file) + " est introuvable ou vide.";
}

// Calls f on each line (CR LF or LF endings) until it returns false.
template <typename F>
void forEachLine(std::string_view text, F&& f) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!f(line)) return;
        if (end == std::string_view::npos) return;
        pos = end + 1;
    }
}

void eraseChars(std::string& s, std::string_view chars) {
    for (char c : chars) std::erase(s, c);
}

// The Bwgrkn signs of breathings and accents that fctEnleveAccentsNA27 keeps: smooth or rough
// breathing with a circumflex, acute or grave ("+", "_", ":", "'", "{", "}", '"'), and the
// diaeresis (">"). Left in the text they would show a few accents among unaccented words and
// cut the word under the pointer in two ("h+n" gave the article "h").
constexpr std::string_view kOtherBwgrknMarks = "+_:'{}\">";

std::string versePiece(std::string_view line, bool strip) {
    const std::string taken = strip ? fctEnleveAccentsNA27(line) : std::string(line);
    const std::size_t colon = taken.find(':');
    std::string piece = colon == std::string::npos ? taken : taken.substr(colon + 1);
    if (strip) eraseChars(piece, kOtherBwgrknMarks);
    return piece;
}

// Escapes a text for HTML and puts each digit in bold (entities hold no digit).
std::string escapedBoldDigits(std::string_view text) {
    const std::string escaped = escapeHtml(text);
    std::string out;
    out.reserve(escaped.size() + escaped.size() / 4);
    for (char c : escaped) {
        if (c >= '0' && c <= '9') {
            out += "<strong>";
            out += c;
            out += "</strong>";
        } else {
            out += c;
        }
    }
    return out;
}

// A chapter or verse box that holds a number (digits only).
bool isNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void replaceAll(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}


constexpr std::string_view kNoResultPage = "<font name='Arial' size = '2'>Pas de r\xE9sultat.</font>";

}  // namespace

std::string printedGreek(std::string_view text) {
    std::string out = fctEnleveAccentsNA27(text);
    eraseChars(out, kOtherBwgrknMarks);
    return out;
}

PassageText passageText(const DataFolder& data, const PassageSource& source, const PassageRange& range) {
    PassageText result;
    const auto file = data.read(source.file);
    if (!file || file->empty()) {
        result.failure = missingFile(source.file);
        return result;
    }
    const auto inVersion = [&source] { return " est introuvable dans la version \xAB " + std::string(source.version) + " \xBB."; };
    // What is said when nothing of the range is there: one verse by its own name.
    const bool oneVerse = range.firstChapter == range.lastChapter && range.firstVerse == range.lastVerse;
    const std::string absent = oneVerse ? "Le verset " + range.book + " " + range.firstChapter + ":" + range.firstVerse + inVersion()
                                        : "Le passage " + passageCaption(range) + inVersion();
    const int index = bookIndex(range.book);
    // An empty last chapter reads as 0 (the first verse only), as the scan below takes it.
    const bool numbers = isNumber(range.firstChapter) && isNumber(range.firstVerse) &&
                         (range.lastChapter.empty() || isNumber(range.lastChapter)) && isNumber(range.lastVerse);
    if (!numbers || index < 0 || (source.newTestamentOnly && !isNewTestament(index))) {
        result.missing = absent;
        return result;
    }
    // A range whose end comes before its start is said as such: no verse of it is read.
    const long firstChapterNumber = leadingNumber(range.firstChapter);
    if (!range.lastChapter.empty() &&
        (leadingNumber(range.lastChapter) < firstChapterNumber ||
         (leadingNumber(range.lastChapter) == firstChapterNumber &&
          leadingNumber(range.lastVerse) < leadingNumber(range.firstVerse)))) {
        result.missing = "Le passage " + passageCaption(range) + " est \xE0 l'envers : le dernier verset (" +
                         range.lastChapter + ":" + range.lastVerse + ") vient avant le premier (" +
                         range.firstChapter + ":" + range.firstVerse + ").";
        return result;
    }
    const std::string key = canonBookKey(range.book);
    const std::string startLabel = key + " " + range.firstChapter + ":" + range.firstVerse + " ";
    const std::string endLabel = key + " " + range.lastChapter + ":" + range.lastVerse + " ";
    const long lastChapter = leadingNumber(range.lastChapter);

    bool started = false;
    bool ended = false;
    forEachLine(*file, [&](std::string_view line) {
        if (!started) {
            if (!startsWith(line, startLabel)) return true;
            started = true;
            result.lastChapterTaken = range.firstChapter;
            result.lastVerseTaken = range.firstVerse;
            result.text = versePiece(line, source.stripDiacritics);
            ended = startLabel == endLabel;
            return !ended;
        }
        if (line.empty()) return true;
        // Another book's line ends the range (a range never spans two books).
        if (line.size() < 4 || line.substr(0, 3) != key || line[3] != ' ') return false;
        const std::size_t colon = line.find(':');
        const std::string_view chapter =
            line.substr(4, colon == std::string_view::npos ? std::string_view::npos : colon - 4);
        if (leadingNumber(chapter) > lastChapter) return false;
        if (colon != std::string_view::npos) {
            const std::size_t blank = line.find(' ', colon);
            result.lastChapterTaken = std::string(chapter);
            result.lastVerseTaken = std::string(line.substr(colon + 1, blank == std::string_view::npos
                                                                           ? std::string_view::npos
                                                                           : blank - colon - 1));
        }
        result.text += ' ';
        result.text += versePiece(line, source.stripDiacritics);
        ended = startsWith(line, endLabel);
        return !ended;
    });
    if (!started)
        result.missing = absent;
    else if (!ended) {
        // The verses after the last one taken: the rest of its chapter, or from the next
        // chapter's first verse when the range ends in a later chapter.
        PassageRange gap = range;
        const long takenChapter = leadingNumber(result.lastChapterTaken);
        if (takenChapter == lastChapter) {
            gap.firstChapter = result.lastChapterTaken;
            gap.firstVerse = std::to_string(leadingNumber(result.lastVerseTaken) + 1);
        } else if (takenChapter < lastChapter) {
            gap.firstChapter = std::to_string(takenChapter + 1);
            gap.firstVerse = "1";
        } else {
            gap.firstChapter = gap.lastChapter;
            gap.firstVerse = gap.lastVerse;
        }
        if (gap.firstChapter == gap.lastChapter && gap.firstVerse == gap.lastVerse)
            result.missing = "Le verset " + range.book + " " + range.lastChapter + ":" + range.lastVerse + inVersion();
        else
            result.missing = "Les versets " + passageCaption(gap) + " sont introuvables dans la version \xAB " +
                             std::string(source.version) + " \xBB.";
    }
    return result;
}

std::string passageCaption(const PassageRange& r) {
    if (r.firstChapter != r.lastChapter)
        return r.book + " " + r.firstChapter + ":" + r.firstVerse + "-" + r.lastChapter + ":" + r.lastVerse;
    // One verse is no range: "Jean 3:16", never "Jean 3:16-16".
    if (r.firstVerse == r.lastVerse) return r.book + " " + r.firstChapter + ":" + r.firstVerse;
    return r.book + " " + r.firstChapter + ":" + r.firstVerse + "-" + r.lastVerse;
}

std::string passagePrintTitle(std::string_view version, const PassageRange& r) {
    return std::string(version) + ": " + r.book + " " + r.firstChapter + ":" + r.firstVerse + " - " +
           r.lastChapter + ":" + r.lastVerse;
}

std::string passagePrintPage(std::string_view version, std::string_view title, std::string_view text) {
    std::string page = "<strong><div align='center'>";
    page += escapedBoldDigits(title);
    page += version == "NA27" ? "</div></strong><p><font face ='Bwgrkn'><div align='justify'>"
                              : "</div></strong><p><font face ='Times'><div align='justify'>";
    page += escapedBoldDigits(text);
    page += "</div></font></html></font><html>";
    return page;
}

std::string fctPrintNA27(const DataFolder& data, std::string_view shownWord) {
    constexpr std::string_view kFile = "\\modules\\WHpars\\whpar.txt";
    std::string word = lowerCp1252(shownWord);
    replaceAll(word, 'j', 'v');
    replaceAll(word, 'q', 'y');
    // The file's bytes as the cache of prepared texts holds them, read again once changed.
    const auto prepared = search::preparedBytes(data, kFile);
    const std::string_view file = prepared ? prepared->raw() : std::string_view();
    if (file.empty())
        return "<font name='Arial' size = '2'>" + escapeHtml(missingFile(kFile)) + "</font>";
    if (word.empty()) return std::string(kNoResultPage);

    // The first line holding "{" that begins with the word and a blank or holds it between
    // blanks: the word and its blank are sought over the whole file, each place then placed
    // in its line. No line holds a line break.
    std::string_view rest;
    bool found = false;
    const search::Finder wordAndBlank(word + " ");
    for (std::size_t at = word.find('\n') == std::string::npos ? wordAndBlank.find(file) : std::string_view::npos;
         at != std::string_view::npos;) {
        // The line as forEachLine cuts it: at line feeds, a carriage return before one left out.
        std::size_t start = 0;
        const std::string_view line = lineAround(file, at, start);
        const std::size_t end = start + line.size();
        if (line.find('{') == std::string_view::npos) {
            at = wordAndBlank.find(file, end + 1);  // the next line
            continue;
        }
        if (at != start && file[at - 1] != ' ') {
            at = wordAndBlank.find(file, at + 1);
            continue;
        }
        // The item runs to its code's "}", also where the file wraps it onto the next line.
        const std::size_t from = at + word.size();
        const std::size_t close = file.find('}', from);
        rest = file.substr(from, close == std::string_view::npos ? std::string_view::npos : close + 1 - from);
        found = true;
        break;
    }
    if (!found) return std::string(kNoResultPage);

    rest = trimView(rest);
    // The Strong number is the item's leading digits, however many there are.
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    const std::string number(rest.substr(0, digits));
    std::string code;
    if (const auto open = rest.find('{'); open != std::string_view::npos) {
        const auto close = rest.find('}', open + 1);
        code = std::string(rest.substr(open + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                 : close - open - 1));
    }
    const std::string analysis = trim(fctLireComplement(data, code).description);
    const std::string definition = number.empty() ? std::string() : fctDefStrongNT(data, number);
    if (definition.empty()) return std::string(kNoResultPage);

    replaceAll(word, 'v', 'j');
    replaceAll(word, 'y', 'q');
    std::string page = "<font name='Arial' size = '2'><table width='569' border='0'>  <tr>";
    page += "<td width='72'><div align='center'><font face='Bwgrkn'><strong>";
    page += escapeHtml(word);
    page += "</strong></font></div></td><td width='487'><font name='Arial' size = '2'><strong>Analyse: </strong>";
    page += escapeHtml(analysis);
    page += "<br /><br /><strong>D\xE9" "finition: </strong>";
    page += escapeHtml(definition);
    page += "</font></td></tr></table></font>";
    return page;
}

LatinAnalysis fctPrintVulgate(const DataFolder& data, std::string_view word) {
    constexpr std::string_view kFile = "\\lex\\lvd.raw";
    LatinAnalysis result;
    const auto file = data.read(kFile);
    if (!file || file->empty()) {
        result.failure = missingFile(kFile);
        return result;
    }
    const std::string head = "*" + std::string(word);
    enum { Seeking, First, Second } state = Seeking;
    forEachLine(*file, [&](std::string_view line) {
        if (state == Seeking) {
            if (line == head) state = First;
            return true;
        }
        if (state == First) {
            // The next entry's head ends the entry wherever it falls, so an entry with an even
            // number of lines never runs on into the next word's analyses.
            if (line.find('*') != std::string_view::npos) return false;
            state = Second;
            return true;
        }
        if (line.empty() || line.find('*') != std::string_view::npos) return false;
        result.text += "\r\n";
        result.text += line;
        state = First;
        return true;
    });
    return result;
}

LexiconLine fctNouveauLexiqueGrec(const DataFolder& data, std::string_view word) {
    LexiconLine result;
    result.word = std::string(word);
    eraseChars(result.word, "/\\=:,|_\xA8;.");
    const auto file = data.read("\\lex\\dicogrnt.csv");
    if (!file) return result;
    const std::string wanted = result.word + ";";
    forEachLine(*file, [&](std::string_view line) {
        std::string copy = lowerCp1252(line);
        eraseChars(copy, "/\\=:,|_\xA8.");
        if (copy.find(wanted) == std::string::npos) return true;
        result.line = std::string(line);
        return false;
    });
    return result;
}

}  // namespace orvanel
