// The double-click on a word of the analysis window's verse: which word is taken and which
// tool opens on it, by the version shown. The window runs the tool the decision names.
#pragma once

#include "core/morphology/greek/lookup_keys.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

// The word as the double-click takes it: the selection trimmed, cleaned of its punctuation
// (not for "NA27", "Tischendorf+", "WH+", "LXX"), the hidden word field when that leaves
// nothing, then "<" ">" "(" ")" deleted except for "NA26+" and "NA27".
std::string takeDoubleClickWord(std::string_view version, std::string_view selection, std::string_view txtSel);

enum class WordTool {
    Nothing,
    Westphal,             // Westphal dictionary: word
    GreekWordStudy,       // Greek word-study window: word without accents
    HomerHesiod,          // Homer and Hesiod morphology: the selection as it is
    HebrewMorphology,     // Hebrew morphology window, then the BHS verse shown again
    ApostolicFathers,     // morphological search of the Apostolic Fathers
    Concordance,          // concordance by text code: word, textCode
    StrongLsg,            // Strong entry of the "LSG & Strong" word, after the verse is shown again
    GreekAnalysisNA27,    // word analysis pop-up from the parsed-verse scratch file, clipboard
    GreekAnalysisLXX,     // the same for the Septuagint, no clipboard
    StrongBhsPlus,        // Strong entry of the "BHS+" word, after the verse is shown again
    LatinDictionary,      // Latin-French dictionary
    StrongNeg,            // Strong entry of the "LSG+" / "NEG+" word
    HebrewDictionary,     // Hebrew dictionary: word (a "TM*" word cut at "-", a final "w" dropped)
    GreekLexiconNT,       // Greek lexicon window: word shown, lookUp searched
    EnglishDictionaries,  // English Bible dictionaries, Easton selected
    WhStrong,             // Strong number from the W/H word list, then its French entry
};

struct DoubleClickAction {
    WordTool tool = WordTool::Nothing;
    std::string word;           // what the tool receives
    std::string lookUp;         // GreekLexiconNT: final "j" as "s", upper-cased
    std::string_view textCode;  // Concordance: the text searched
    bool showVerseFirst = false;  // the verse is shown again before the tool runs
    bool showBhsAfter = false;    // the version becomes "BHS" and the verse is shown again after
};

// What a double-click opens: the word taken and the first row of the version table that
// holds the version; the versions no row names go through fctDoubleCliqueMP's own rows.
DoubleClickAction fctDoubleClick(std::string_view version, std::string_view selection, std::string_view txtSel);

// The last stage for the versions the table does not name.
DoubleClickAction fctDoubleCliqueMP(std::string_view version, std::string word);

// The Greek word analysis of the word's item in the parsed-verse scratch file, as the
// analysis pop-up shows it.
struct GreekWordAnalysis {
    bool found = false;
    std::string word;      // the word label
    std::string analysis;  // decoded parsing code (ends with a blank)
    std::string lemma;     // Bwgrkn
    ItemMorph item;
};
GreekWordAnalysis greekWordAnalysis(const DataFolder& data, std::string_view word, bool septuagint);
// The clipboard text of an analysed word: word " : " analysis ", de " lemma; the analysis
// trimmed on request. Empty when the word was not found, so the clipboard stays as it was.
std::string analysisClipboardText(const GreekWordAnalysis& a, bool trimAnalysis);

// fctAnalyseWHStrong: the Strong number of a clicked "W/H & Strong" word, or the message
// "Pas d'information pour ce mot !" when the W/H word list gives none.
struct WhStrongAnswer {
    std::string number;
    std::string message;
    std::string analysis;  // the French analysis of the word's parsing code: the Strong window's caption
};
inline constexpr std::string_view kNoWordInformation = "Pas d'information pour ce mot !";
WhStrongAnswer fctAnalyseWHStrong(const DataFolder& data, std::string_view word);

}  // namespace orvanel
