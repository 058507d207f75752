// The interlinear table of one verse: each Hebrew or Greek word over its French gloss and, on
// request, its Strong number. Built from what the verse readers leave for the verse: the word
// list, the Strong-tagged list ("BHS+" or the W/H word list) and the French Strong-tagged word
// list of "LSG & Strong". Words and numbers are paired by position only.
#pragma once

#include "core/dictionaries/strong/strong_keys.h"
#include "core/text/datafolder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The page every Glossor window writes and shows.
inline constexpr std::string_view kGlossorScratchPage = "\\modules\\TC\\temp.htm";

// ---- work lists ----------------------------------------------------------------------------

// The Hebrew words of the "BHS" scratch list, in the list's (display) order: a line holding
// "-" (the maqqef, stored "\x83") gives the text before its first "-" and the text after it;
// empty lines give nothing.
std::vector<std::string> hebrewWordList(std::string_view scratchList);

// One line of \tools\bhsplus.txt that begins with "<": its Strong number (up to the first ">",
// "<" and ">" removed, trimmed) and its word (after that ">", up to a "(", trimmed).
struct TaggedWord {
    std::string strong;
    std::string word;
};
std::vector<TaggedWord> bhsPlusWords(std::string_view bhsPlus);

// The Greek verse shown by "NA27" as a scratch list: every blank a line break (CR LF).
std::string greekScratchList(std::string_view verseText);
// Its words: each line that is not empty, "(" and "Å" removed.
std::vector<std::string> greekWordList(std::string_view scratchList);

// The Strong numbers of the W/H word list, one per line up to the first empty line: the field
// after the line's first blank, up to the next blank or "{", trimmed, at most 4 characters.
std::vector<std::string> whStrongNumbers(std::string_view whList);

// ---- gloss look-ups ------------------------------------------------------------------------

// The French words the Strong-tagged word list gives for a number: the text before the "<" of
// the first line tagged " <n>" (numbers compared by value: "430" finds "<0430>") that is longer
// than the number plus 3 characters, trimmed, "=" "~" "¶" removed; "-" when no line has it.
std::string TrouveFrancais(std::string_view strongWordList, std::string_view number);
// The same for a New Testament word; 1510 is looked up as 2258.
std::string fctTrouveFrancaisNT(std::string_view strongWordList, std::string_view number);

// ---- the page ------------------------------------------------------------------------------

// Table width of a New Testament verse of `words` words: "400" below 5, "600" up to 9, "900"
// from 10 on.
std::string ntTableWidth(std::size_t words);

// One column: the word, its gloss, its Strong number (leading zeros removed) and the number's
// short definition (the link's tooltip).
struct InterlinearColumn {
    std::string word;
    std::string gloss;
    std::string strong;
    std::string definition;
};

// The word cell's font: Bwhebb 5 for the Hebrew text, Bwgrkn 4 for the Greek.
enum class InterlinearScript { Hebrew, Greek };

// The page: its title when one is given (the verse, "Jean 1:1": the browser's caption), style
// block, then a three-row table (words, glosses, Strong numbers when `strongRow`), each cell
// on a line of its own. Every text is escaped for HTML.
std::string interlinearPage(std::string_view width, const std::vector<InterlinearColumn>& columns,
                            InterlinearScript script, bool strongRow, std::string_view title = {});

// ---- the builds ----------------------------------------------------------------------------

struct InterlinearTable {
    std::vector<InterlinearColumn> columns;
    std::string page;
};

// Old Testament: one column per Strong number of "BHS+"; the Hebrew word of the same position
// in verse order (the "BHS" text is stored in display order, last word first; the last word is
// repeated when "BHS" has fewer words); the gloss without "." and ";" ("-" for
// the words "ta" and "taw"). An empty Strong-tagged word list, or a Strong dictionary that
// cannot be read, ends the table before the column. Width 1100. The page is titled `title`.
InterlinearTable buildInterlinearOT(const DataFolder& data, StrongLexicon lexicon, std::string_view scratchList,
                                    std::string_view bhsPlus, std::string_view strongWordList, bool strongRow,
                                    std::string_view title = {});

// New Testament: one column per Greek word that has a Strong number at its position; the
// gloss as the look-up gives it. Width by the number of Greek words.
InterlinearTable buildInterlinearNT(const DataFolder& data, StrongLexicon lexicon,
                                    const std::vector<std::string>& greekWords, std::string_view whList,
                                    std::string_view strongWordList, bool strongRow, std::string_view title = {});

// What the window says when a verse gives no column (no Strong-tagged text for it), given the
// verse's French Strong-tagged word list the glosses come from: when that list is empty, it
// names its text ("Le verset Genèse 1:4 n'est pas dans le texte à numéros Strong « LSG & Strong »
// : le tableau interlinéaire est vide."), else "Le verset Jean 3:16 n'a pas de texte à numéros
// Strong : le tableau interlinéaire est vide."
std::string noStrongColumnsMessage(std::string_view book, std::string_view chapter, std::string_view verse,
                                   std::string_view strongWordList);

// ---- export --------------------------------------------------------------------------------

// The text an exported page is saved as: a line break, then the page's lines each followed by
// a line break; every "imprim()" removed, so that a saved page never prints when opened.
std::string exportedPageText(std::string_view page);

}  // namespace orvanel
