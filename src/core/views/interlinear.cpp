#include "core/views/interlinear.h"

#include "core/dictionaries/strong/strong_lookups.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

#include <algorithm>

namespace orvanel {

namespace {

// Whether the line holds the tag " <n>", the number compared by value when it is all digits.
bool holdsTag(std::string_view line, std::string_view number) {
    if (!allDigits(number)) return contains(line, std::string(" <").append(number).append(">"));
    const std::string_view value = withoutLeadingZeros(number);
    for (std::size_t at = line.find(" <"); at != std::string_view::npos; at = line.find(" <", at + 1)) {
        const std::size_t start = at + 2;
        const std::size_t close = line.find('>', start);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = line.substr(start, close - start);
        if (allDigits(tag) && withoutLeadingZeros(tag) == value) return true;
    }
    return false;
}

std::string glossLookUp(std::string_view strongWordList, std::string_view number) {
    std::string gloss = "-";
    LineCursor lines(strongWordList);
    std::string_view line;
    while (lines.next(line)) {
        // The length condition passes over a line holding the tag and nothing else.
        if (line.size() > number.size() + 3 && holdsTag(line, number)) {
            gloss = trim(line.substr(0, line.find('<')));
            break;
        }
    }
    deleteChars(gloss, "=~\xB6");
    return gloss;
}

bool hasLine(std::string_view text) {
    return text.find_first_not_of(" \r\n") != std::string_view::npos;
}

constexpr std::string_view kStyleBlock =
    "<STYLE><!--"
    "a:link {color='black'; text-decoration: none}"
    "a:visited {color='black'; text-decoration: none}"
    "a:hover {color='red'; text-decoration: none}"
    "--></STYLE>";

}  // namespace

std::vector<std::string> hebrewWordList(std::string_view scratchList) {
    std::vector<std::string> words;
    LineCursor lines(scratchList);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t dash = line.find_first_of("-\x83");
        if (dash != std::string_view::npos) {
            words.emplace_back(line.substr(0, dash));
            words.push_back(replaced(line.substr(dash + 1), "\x83", "-"));
        } else if (!line.empty()) {
            words.emplace_back(line);
        }
    }
    return words;
}

std::vector<TaggedWord> bhsPlusWords(std::string_view bhsPlus) {
    std::vector<TaggedWord> words;
    LineCursor lines(bhsPlus);
    std::string_view line;
    while (lines.next(line)) {
        if (!startsWith(line, "<")) continue;
        const std::size_t close = line.find('>');
        std::string strong(line.substr(0, close == std::string_view::npos ? line.size() : close + 1));
        deleteChars(strong, "<>");
        std::string_view word = close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
        word = word.substr(0, word.find('('));
        words.push_back({trim(strong), trim(word)});
    }
    return words;
}

std::string greekScratchList(std::string_view verseText) { return replaced(verseText, " ", "\r\n"); }

std::vector<std::string> greekWordList(std::string_view scratchList) {
    std::vector<std::string> words;
    LineCursor lines(scratchList);
    std::string_view line;
    while (lines.next(line)) {
        if (line.empty()) continue;
        std::string word(line);
        deleteChars(word, "(\xC5");
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<std::string> whStrongNumbers(std::string_view whList) {
    std::vector<std::string> numbers;
    LineCursor lines(whList);
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view item = trimView(line);
        if (item.empty()) break;
        const std::size_t blank = item.find(' ');
        std::string_view field = blank == std::string_view::npos ? item : item.substr(blank + 1);
        const std::size_t next = field.find(' ');
        field = next != std::string_view::npos ? field.substr(0, next) : field.substr(0, field.find('{'));
        field = trimView(field);
        numbers.emplace_back(field.substr(0, 4));
    }
    return numbers;
}

std::string TrouveFrancais(std::string_view strongWordList, std::string_view number) {
    return glossLookUp(strongWordList, number);
}

std::string fctTrouveFrancaisNT(std::string_view strongWordList, std::string_view number) {
    // The list tags the verb "to be" of the W/H text's 1510 under 2258.
    const bool be = allDigits(number) && withoutLeadingZeros(number) == "1510";
    return glossLookUp(strongWordList, be ? std::string_view("2258") : number);
}

std::string ntTableWidth(std::size_t words) {
    if (words < 5) return "400";
    if (words < 10) return "600";
    return "900";
}

std::string interlinearPage(std::string_view width, const std::vector<InterlinearColumn>& columns,
                            InterlinearScript script, bool strongRow, std::string_view title) {
    // A Hebrew word's legacy code holds its signs in display order, left to right: its cell
    // reads left to right inside the right-to-left table, or the bidirectional layout would move
    // the code's punctuation signs (final letters, vowel points) to the other end of the word.
    // It keeps to the right of its cell, as the gloss and the number under it do.
    const std::string_view wordCell = script == InterlinearScript::Hebrew
                                          ? "\r\n<td dir='ltr' align='right'><font face = 'Bwhebb' size = '5'>"
                                          : "\r\n<td><font face = 'Bwgrkn' size = '4'>";
    std::string words, glosses, strongs;
    for (const InterlinearColumn& c : columns) {
        words.append(wordCell).append(escapeHtml(c.word)).append("</td>");
        glosses.append("\r\n<td><font face = 'Arial' size = '1'>").append(escapeHtml(c.gloss)).append("</td>");
        if (strongRow)
            strongs.append("\r\n<td><font face = 'Arial' size = '1'><a href='#' title = '")
                .append(escapeHtmlAttribute(c.definition))
                .append("'>")
                .append(escapeHtml(c.strong))
                .append("</a></td>");
    }
    // Hebrew columns read right to left, as the verse does: the first word rightmost. The whole
    // page reads right to left too, so that a table wider than the window opens scrolled to its
    // right end, on the verse's first word.
    std::string page(script == InterlinearScript::Hebrew ? "<html dir='rtl'>" : "");
    // Without a title a browser names the page by its first text: the words' legacy code.
    if (!title.empty()) page.append("<title>").append(escapeHtml(title)).append("</title>");
    page.append(kStyleBlock);
    page.append(script == InterlinearScript::Hebrew ? "<table dir='rtl' width='" : "<table width='")
        .append(escapeHtmlAttribute(width))
        .append("' height='20' border='0'>");
    page.append("<tr>").append(words);
    page.append("<tr>").append(glosses);
    page.append("<tr>").append(strongs);
    page.append("</tr></table>");
    return page;
}

InterlinearTable buildInterlinearOT(const DataFolder& data, StrongLexicon lexicon, std::string_view scratchList,
                                    std::string_view bhsPlus, std::string_view strongWordList, bool strongRow,
                                    std::string_view title) {
    InterlinearTable table;
    std::vector<std::string> hebrew = hebrewWordList(scratchList);
    // Paired with the tagged text, which is in verse order.
    std::reverse(hebrew.begin(), hebrew.end());
    const std::vector<TaggedWord> tagged = bhsPlusWords(bhsPlus);
    for (std::size_t i = 0; i < tagged.size() && hasLine(strongWordList); ++i) {
        InterlinearColumn column;
        // More Strong numbers than words: the last word repeats.
        if (!hebrew.empty()) column.word = hebrew[std::min(i, hebrew.size() - 1)];
        column.gloss = TrouveFrancais(strongWordList, tagged[i].strong);
        deleteChars(column.gloss, ".;");
        if (column.word == "ta" || column.word == "taw") column.gloss.assign(1, '-');
        const StrongDefinition d = fctStrongSimplifie(data, tagged[i].strong, lexicon);
        if (!d.message.empty()) break;
        column.strong = d.number;
        column.definition = d.definition;
        table.columns.push_back(std::move(column));
    }
    table.page = interlinearPage("1100", table.columns, InterlinearScript::Hebrew, strongRow, title);
    return table;
}

std::string noStrongColumnsMessage(std::string_view book, std::string_view chapter, std::string_view verse,
                                   std::string_view strongWordList) {
    if (!hasLine(strongWordList))
        return "Le verset " + verseHeading(book, chapter, verse) +
               " n'est pas dans le texte \xE0 num\xE9ros Strong \xAB LSG & Strong \xBB : le tableau interlin\xE9"
               "aire est vide.";
    return "Le verset " + verseHeading(book, chapter, verse) +
           " n'a pas de texte \xE0 num\xE9ros Strong : le tableau interlin\xE9" "aire est vide.";
}

InterlinearTable buildInterlinearNT(const DataFolder& data, StrongLexicon lexicon,
                                    const std::vector<std::string>& greekWords, std::string_view whList,
                                    std::string_view strongWordList, bool strongRow, std::string_view title) {
    InterlinearTable table;
    const std::vector<std::string> strongs = whStrongNumbers(whList);
    for (std::size_t i = 0; i < greekWords.size() && i < strongs.size() && hasLine(strongWordList); ++i) {
        InterlinearColumn column;
        column.word = greekWords[i];
        column.gloss = fctTrouveFrancaisNT(strongWordList, strongs[i]);
        const StrongDefinition d = fctStrongSimplifie(data, strongs[i], lexicon);
        if (!d.message.empty()) break;
        column.strong = d.number;
        column.definition = d.definition;
        table.columns.push_back(std::move(column));
    }
    table.page =
        interlinearPage(ntTableWidth(greekWords.size()), table.columns, InterlinearScript::Greek, strongRow, title);
    return table;
}

std::string exportedPageText(std::string_view page) {
    std::string text;
    LineCursor lines(page);
    std::string_view line;
    while (lines.next(line)) text.append("\r\n").append(line);
    text.append("\r\n");
    replaceAll(text, "imprim()", "");
    return withEncodingDeclared(text);
}

}  // namespace orvanel
