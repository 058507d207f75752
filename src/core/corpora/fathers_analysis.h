// The word analysis of the Greek Apostolic Fathers ("APF-G") by their morphology file
// \modules\APF\apm.txt, and the sections whose morphology holds a lemma.
#pragma once

#include "core/morphology/greek/word_analysis.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kFathersMorphology = "\\modules\\APF\\apm.txt";

struct FathersWordAnalysis {
    std::vector<std::string> words;   // the words of the section, as shown (lstTexte)
    std::vector<std::string> codes;   // the code tokens, "@" first (lstMorph)
    std::vector<std::string> lemmas;  // the lemmas (lstVientDe)
    int index = -1;                   // the word found; -1 when none
    AnalyseMotGrec popup;             // the pop-up fields; popup.trouve when it is to be shown
    std::string message;              // a missing file, "Un problème s'est produit." or "Pas d'analyse"
};

// `word` compared without accents, breathings and punctuation with the words of `verseText`;
// the first equal one takes the lemma and the code at its position in the record of title,
// chapter and verse (key compared in lower case, continuation lines joined). A word beyond the
// record's lemmas or codes shows what its position has, possibly nothing.
FathersWordAnalysis fctRechercheMorphAPFG(const DataFolder& data, std::string_view title, std::string_view chapter,
                                          std::string_view verse, std::string_view verseText, std::string_view word);

struct FathersLemmaLines {
    std::vector<std::string> references;  // "1Cl 1:1", one per record, file order
    std::string label;                    // "<n> versets."
    std::string message;                  // the morphology file cannot be read
};

// The records holding `lemma` (accents included) as a whole lemma token: a blank, the lemma,
// " @". A hit on a continuation line counts for its record; each record once.
FathersLemmaLines fathersLemmaLines(const DataFolder& data, std::string_view lemma);

}  // namespace orvanel
