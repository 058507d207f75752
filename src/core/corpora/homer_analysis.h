// Homer and Hesiod words: the analysis of a word of a line ("Homère / Hésiode") by the
// morphology line of \modules\HH\hjm.txt, the lines of a lemma, and the form search of the
// text \modules\HH\hhj.txt.
#pragma once

#include "core/search/padded_lines.h"
#include "core/text/datafolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kHomerHesiodText = "\\modules\\HH\\hhj.txt";

// What the analysis window of Homer and Hesiod shows after a double-click.
struct HomerWordAnalysis {
    std::string code;                 // the work code (a title outside the table serves as one)
    std::vector<std::string> words;   // the words of the line, one per item (List1)
    std::vector<std::string> tokens;  // the morphology tokens, final sigma "j@" (List2)
    int index = -1;                   // the item of the word; -1 when none is equal
    std::string lemma;                // the token before its first "@"
    std::string analysis;             // the French analysis of the code after it
    bool shown = false;               // the window comes up (a record was found)
    std::string message;              // a missing file, "Un problème s'est produit." or "Pas d'analyse"
};

// The word `selection` (trimmed) among the words of `verseText` (trimmed, cut at each blank),
// paired by position with the tokens of the record of title, book and line. A word beyond the
// last token, or a token without "@", leaves lemma and analysis empty without a message.
HomerWordAnalysis fctMorphoHH(const DataFolder& data, std::string_view title, std::string_view book,
                              std::string_view line, std::string_view verseText, std::string_view selection);

// The lemma of the analysis label stripped of its breathing, accent and diaeresis signs, as
// the concordance window shows it.
std::string homerLabelLemma(std::string_view lemma);

// The form search of Homer and Hesiod.
struct HomerConcordance {
    search::FoundLines found;  // the lines holding the word, each once, in file order
    // The reference of the i-th line found: "ILI 1:1 ", its trailing blank kept.
    std::string_view reference(std::size_t i) const;
    std::int64_t occurrences = 0;
    std::int64_t lines = 0;
    std::string label;    // "<n> occurrences dans <m> versets."
    std::string message;  // the text cannot be read: nothing was searched
};

// `word` in the Bwgrkn code, its signs left out or not, sought as a whole word in every line
// stripped of its signs, commas and colons; every occurrence counts, two side by side included.
HomerConcordance fctConcordanceHH(const DataFolder& data, std::string_view word);

}  // namespace orvanel
