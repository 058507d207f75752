// The small Greek lexicons: the Greek/French word pairs of \tools\lexiquegr.txt
// (fctDefinirFrancais), the form analysis of the New Testament lexicon window from
// \tools\greeknt.txt and \tools\packard.txt (fctLexiqueNTMorph), the user's Greek lexicon
// \tools\lexiquegr.dic, and the Greek–Hebrew equivalence lists of \modules\gh\.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kGreekWordPairs = "\\tools\\lexiquegr.txt";
inline constexpr std::string_view kPackardList = "\\tools\\packard.txt";
inline constexpr std::string_view kUserGreekLexicon = "\\tools\\lexiquegr.dic";
inline constexpr std::string_view kGreekHebrewList = "\\modules\\gh\\grechebreu.txt";
inline constexpr std::string_view kHebrewGreekList = "\\modules\\gh\\hebreugrec.txt";

// ---- word pairs -----------------------------------------------------------------------------

struct FrenchGreekDefinition {
    std::string definition;  // the Greek word of the last pair whose French word matches (any
                             // case), else "Pas de définition disponible"
    std::string message;     // the list missing or empty
};
FrenchGreekDefinition frenchGreekDefinition(std::string_view pairs, std::string_view word);
FrenchGreekDefinition fctDefinirFrancais(const DataFolder& data, std::string_view word);

// ---- the New Testament lexicon window ---------------------------------------------------------

struct NtFormAnalysis {
    bool found = false;
    std::string greek;     // txtGrec: the form in lower case, final sigma "j"
    std::string lemma;     // txtVientde: lower case, final sigma "j"
    std::string code;      // txtCode: the parsing code as the form list writes it
    std::string analysis;  // txtAnalyse: the code's lines of the analysis list, joined by CR LF
    std::vector<std::string> messages;  // lists missing or empty
};

// The first form-list field (stars removed) beginning with W + "<" gives the code (up to ">")
// and the lemma (after it); the code, its blank runs made single, finds its lines in the
// analysis list. W: SPIonic capitals, final sigma "S".
NtFormAnalysis ntFormAnalysis(std::string_view formList, std::string_view analysisList, std::string_view word);
NtFormAnalysis fctLexiqueNTMorph(const DataFolder& data, std::string_view word);

// ---- the user's Greek lexicon --------------------------------------------------------------------

struct GreekLexiconEntry {
    std::string headWord, french, notes;
};
// One record: a double quote, the head word, two blanks, the French, four blanks, "3/", the
// notes, a double quote, CR LF. Commas of the French and the notes become "~"; a double quote
// in any field "'", a line break one blank.
std::string greekLexiconRecord(const GreekLexiconEntry& entry);

struct LexiconAppend {
    bool ok = false;
    std::string message;  // French message when not ok
};
// Appends one record to the user's \tools\lexiquegr.dic, all or nothing; the head word is required.
LexiconAppend appendGreekLexiconRecord(const DataFolder& data, const GreekLexiconEntry& entry);

// ---- Greek–Hebrew equivalences -----------------------------------------------------------------

enum class EquivalenceList { GreekHebrew, HebrewGreek };

// The numbered correspondents ("1) ...") of a Strong number (digits only) or of the beginning
// of a word (anything else) in one list's text. The Greek–Hebrew list drops two leading words
// of each correspondent, the Hebrew–Greek list one.
std::vector<std::string> equivalenceLines(std::string_view list, std::string_view input, EquivalenceList which);

struct Equivalences {
    std::vector<std::string> lines;
    std::string message;  // the list missing or empty
};
Equivalences fctCorrespondants(const DataFolder& data, std::string_view input, EquivalenceList which);

}  // namespace orvanel
