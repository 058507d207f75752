#include "core/views/glossed_strong.h"

#include "core/dictionaries/strong/strong_files.h"
#include "core/morphology/greek/robinson.h"
#include "core/readers/verse/hebrew.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/readers/verse/wh_strong.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>

namespace orvanel {

namespace {

constexpr std::string_view kRenderingMark = "LSG -";

std::string renderingsOf(const DataFolder& data, StrongLexicon lexicon, std::string_view number) {
    const auto record = strongRecord(data, lexicon, strongRecordKey(number));
    if (!record) return std::string(number);
    std::optional<std::string_view> line;
    if (contains(record->head, kRenderingMark)) line = record->head;
    for (std::size_t i = 0; !line && i < record->body.size(); ++i)
        if (contains(record->body[i], kRenderingMark)) line = record->body[i];
    // The renderings are looked for within the number's own record, never in the next one.
    if (!line) return std::string(number);
    if (lexicon == StrongLexicon::Hebrew && contains(*line, "non traduit")) return "---";
    return strongRenderings(*line);
}

std::string tooltipRenderings(std::string renderings) {
    replaceAll(renderings, "'", " ");
    return renderings;
}

void noteMissing(const DataFolder& data, std::string_view path, std::vector<std::string>& messages) {
    if (strongFileMissing(data, path)) messages.push_back(strongMissingFileMessage(data, path));
}

std::string workingFile(const VerseResult& r, std::string_view path) {
    for (const WorkingFile& f : r.workingFiles)
        if (f.path == path) return f.content;
    return {};
}

// A Greek link: renderings on the tooltip's first line, the analysis on its second.
std::string greekLink(const DataFolder& data, const WhGlossItem& item, bool noStrong) {
    const std::string renderings =
        tooltipRenderings(noStrong ? std::string(kNoLxxStrong) : fctDefStrongNT(data, item.strong));
    const std::string analysis = fctLireComplement(data, item.code).description;
    std::string out = "<a href='#' title='" + escapeHtmlAttribute(renderings + "\r\n" + analysis) + "'>";
    out += "<font face= 'OLBGRK' size='4'>" + escapeHtml(replaced(item.word, "\xA7", "q")) + " </font>";
    return out;
}

// A verse text that cannot be read is said, by the reader's message when it gives one.
void noteUnread(const VerseResult& r, std::string_view file, std::vector<std::string>& messages) {
    if (r.status != ReadStatus::FileMissing) return;
    messages.push_back(!r.message.empty() ? r.message
                                          : "Le fichier " + std::string(file) + " est introuvable ou vide.");
}

void writePage(const DataFolder& data, std::string_view path, const std::string& page,
               std::vector<std::string>& messages) {
    if (!data.writeWhole(path, page + "\r\n"))
        messages.push_back("Impossible d'\xE9" "crire " + std::string(path) + ".");
}

}  // namespace

std::string strongRenderings(std::string_view renderingLine) {
    const std::size_t at = renderingLine.find(kRenderingMark);
    if (at == std::string_view::npos) return {};
    std::string r(renderingLine.substr(at));
    deleteChars(r, "0123456789");
    r = trim(std::string_view(r).substr(std::min(r.size(), kRenderingMark.size())));
    deleteChars(r, ";");
    return r;
}

std::string fctDefStrongAT(const DataFolder& data, std::string_view number) {
    return renderingsOf(data, StrongLexicon::Hebrew, number);
}

std::string fctDefStrongNT(const DataFolder& data, std::string_view number) {
    return renderingsOf(data, StrongLexicon::Greek, number);
}

std::string bhsWordFileSplit(std::string_view bhsWordFile) { return replaced(bhsWordFile, "-", "\r\n"); }

StrongGlossLinks strongHebrewLinks(const DataFolder& data, std::string_view bhsPlusList,
                                   std::string_view bhsWordFile) {
    StrongGlossLinks r;
    noteMissing(data, kStrongHebrewDictionary, r.messages);
    std::vector<std::string> numbers;
    LineCursor plus(bhsPlusList);
    for (std::string_view line; plus.next(line);) {
        if (!startsWith(line, "<")) continue;
        std::string number(line.substr(0, line.find('>')));
        deleteChars(number, "<>");
        numbers.push_back(std::move(number));
    }
    // The BHS words are stored in display order (the verse's last word first, a compound's
    // pieces too): split at the maqqef, then turned round into verse order, the order of the
    // Strong numbers.
    std::vector<std::string_view> words;
    LineCursor bhs(bhsWordFile);
    for (std::string_view line; bhs.next(line);) {
        std::string_view rest = line;
        while (true) {
            const std::size_t cut = rest.find_first_of("-\x83");
            const std::string_view piece = trimView(rest.substr(0, cut));
            if (piece.size() >= 3) words.push_back(piece);
            if (cut == std::string_view::npos) break;
            rest = rest.substr(cut + 1);
        }
    }
    if (words.empty()) return r;
    std::reverse(words.begin(), words.end());
    // The verse reads from right to left, each word (written in display order) from left to
    // right: every line of a wrapped verse holds the next words in reading order. The blank
    // between two words stands in the right-to-left span, outside the links: a blank at the end
    // of a left-to-right link would sit on the word's right, and the last word of a wrapped
    // line would lose it and touch the word before it.
    r.links = "<span dir='rtl'>";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view word = words[std::min(i, words.size() - 1)];
        r.links += " <a dir='ltr' href='#' title='" +
                   escapeHtmlAttribute(tooltipRenderings(fctDefStrongAT(data, numbers[i]))) +
                   "'><font face= 'Bwhebb' size='5'>" + escapeHtml(word) + "</font></a>";
    }
    r.links += "</span>";
    return r;
}

std::vector<WhGlossItem> whGlossItems(std::string_view whWordList) {
    std::vector<WhGlossItem> items;
    LineCursor lines(whWordList);
    for (std::string_view raw; lines.next(raw);) {
        const std::string_view line = trimView(raw);
        if (line.empty()) continue;
        const std::string_view first = line.substr(0, line.find(' '));
        std::string word(first);
        std::string_view rest;
        if (word.find_first_of("0123456789") != std::string::npos) {
            deleteChars(word, "0123456789");
            // Digits written against the word begin the remainder.
            rest = line.substr(std::min(line.size(), word.size()));
        } else {
            rest = trimView(line.substr(first.size()));
        }
        const std::size_t brace = rest.find('{');
        std::string strong = trim(rest.substr(0, brace));
        if (strong.size() > 4) strong = trim(std::string_view(strong).substr(0, 4));
        std::string code = brace == std::string_view::npos ? std::string() : std::string(rest.substr(brace));
        deleteChars(code, "{}");
        items.push_back({trim(word), strong, trim(code)});
    }
    return items;
}

StrongGlossLinks strongGreekLinks(const DataFolder& data, std::string_view whWordList) {
    StrongGlossLinks r;
    noteMissing(data, kStrongGreekDictionary, r.messages);
    for (const WhGlossItem& item : whGlossItems(whWordList)) r.links += " " + greekLink(data, item, false);
    return r;
}

StrongGlossLinks fctLemmatiserBHSP(const DataFolder& data, std::string_view book, std::string_view chapter,
                                   std::string_view verse) {
    const VerseResult plus = fctLireBHSStrongs(data, book, chapter, verse);
    const VerseResult bhs = fctLireBHSV(data, "BHS", book, chapter, verse);
    const std::string wordFile = workingFile(bhs, kScratchListFile);
    StrongGlossLinks r = strongHebrewLinks(data, workingFile(plus, kBhsPlusFile), wordFile);
    noteUnread(plus, "\\modules\\bhs\\olb.txt", r.messages);
    noteUnread(bhs, "\\modules\\BHSv\\wtt.txt", r.messages);
    if (!data.writeWhole(kScratchListFile, bhsWordFileSplit(wordFile)))
        r.messages.push_back("Impossible d'\xE9" "crire " + std::string(kScratchListFile) + ".");
    writePage(data, kStrongGlossedPage, glossStyleBlock(kStrongStyle) + r.links, r.messages);
    return r;
}

StrongGlossLinks fctLemmatiserWHP(const DataFolder& data, std::string_view book, std::string_view chapter,
                                  std::string_view verse) {
    const VerseResult wh = fctLireWestcottHortParsed(data, "W/H & Strong", book, chapter, verse);
    StrongGlossLinks r = strongGreekLinks(data, workingFile(wh, kWhWordListFile));
    noteUnread(wh, "\\modules\\WHpars\\whpar.txt", r.messages);
    writePage(data, kStrongGlossedPage, glossStyleBlock(kStrongStyle) + r.links, r.messages);
    return r;
}

std::vector<WhGlossItem> lxxAnalyticItems(std::string_view items) {
    std::vector<WhGlossItem> out;
    LineCursor lines(items);
    for (std::string_view raw; lines.next(raw);) {
        const std::string_view line = trimView(raw);
        // An empty line holds no word: an empty verse gives no link.
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        WhGlossItem item;
        item.word = blank == std::string_view::npos ? std::string() : trim(line.substr(0, blank));
        const std::size_t lt = line.find('<');
        if (lt != std::string_view::npos) {
            item.strong = std::string(line.substr(lt + 1, 4));
            deleteChars(item.strong, ">");
            item.strong = trim(item.strong);
        } else {
            item.strong = "-";
        }
        const std::size_t gt = line.find('>');
        if (gt != std::string_view::npos) item.code = std::string(line.substr(gt + 1));
        else if (const std::size_t brace = line.find('{'); brace != std::string_view::npos)
            item.code = std::string(line.substr(brace));
        deleteChars(item.code, "}");
        item.code = trim(item.code);
        out.push_back(std::move(item));
    }
    return out;
}

StrongGlossLinks fctLemmatiserLXX2(const DataFolder& data, std::string_view items) {
    StrongGlossLinks r;
    if (!data.writeWhole(kLxxAnalyticItemFile, std::string(items) + "\r\n"))
        r.messages.push_back("Impossible d'\xE9" "crire " + std::string(kLxxAnalyticItemFile) + ".");
    noteMissing(data, kStrongGreekDictionary, r.messages);
    r.links = glossStyleBlock(kLxxAnalyticStyle);
    for (const WhGlossItem& item : lxxAnalyticItems(items)) r.links += " " + greekLink(data, item, item.strong == "-");
    return r;
}

}  // namespace orvanel
