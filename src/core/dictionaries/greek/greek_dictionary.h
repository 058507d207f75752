// The Greek–French dictionary of the New Testament: the one-line gloss of a Greek word
// (fctDefinirGrec), the entry page of a Greek word, the French→Greek candidates, the entry of
// a clicked candidate, the New Testament occurrences of a word and the Hebrew equivalents of a
// Strong number. Each returns what it found; the window shows it and writes the working files.
#pragma once

#include "core/text/datafolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kGreekLexicon = "\\lex\\DicogrNT2.csv";
inline constexpr std::string_view kGreekWordList = "\\lex\\dicogrnt.csv";
inline constexpr std::string_view kGreekDictionaryStartPage = "\\lex\\dicogrnt.htm";
inline constexpr std::string_view kGreekDictionaryHelp = "\\ref\\bibli\\dicogrntc.chm";
inline constexpr std::string_view kGreekFormList = "\\tools\\greeknt.txt";
inline constexpr std::string_view kParsedWhText = "\\modules\\WHpars\\whm.txt";
inline constexpr std::string_view kGreekHebrewEquivalents = "\\lex\\greekhebrew.dat";
inline constexpr std::string_view kNoGreekDefinition = "Pas de d\xE9" "finition disponible";

// ---- the gloss -------------------------------------------------------------------------------

struct GreekDefinition {
    std::string word;        // the caller's word without its Bwgrkn signs
    std::string definition;  // the first French sense, the short Strong definition, or "Pas de définition disponible"
    std::string message;     // a file that cannot be read: its French message
};

// The short French definition of a Greek word (Bwgrkn, signs allowed): the first sense of the
// first lexicon line of the word, cut before "("; without one, the short Strong definition of
// the word's number up to its first ",". The Greek lexicon is used whatever the passage.
GreekDefinition fctDefinirGrec(const DataFolder& data, std::string_view word);

// ---- occurrences ------------------------------------------------------------------------------

// The word as the occurrence scan compares it: lower case, signs deleted, "c" written "x".
std::string greekOccurrenceWord(std::string_view word);

// The verses of the parsed W/H text (whm.txt layout) holding the word between blanks, each as
// "Joh 1:1  " (key with a capital, two blanks; Revelation's key "Re"). Xi and chi ("c", "x")
// count as one letter on both sides, so that the SPIonic search word meets the Bwgrkn text.
std::vector<std::string> greekOccurrences(std::string_view whmText, std::string_view word);
// The same over the file of the data folder, read once per version.
std::vector<std::string> greekOccurrences(const DataFolder& data, std::string_view word);

// The one line of \tools\reftemp.txt of a Greek search: the references joined by " ,".
std::string greekOccurrenceListText(const std::vector<std::string>& references);

// ---- the window's pages -----------------------------------------------------------------------

// The word list of the window's load: the text before the first ";" of every line.
struct GreekWordList {
    std::vector<std::string> words;
    std::string message;
};
GreekWordList greekDictionaryWordList(const DataFolder& data);

// What a Greek→French search leaves in the window.
struct GreekEntryPage {
    bool searched = false;      // false: an empty search box, nothing changes
    std::string searchBox;      // txtRecherche afterwards ("V" removed, or the LSJ head word)
    std::string page;           // the scratch page
    std::string analysis;       // lblAnalyse
    std::string root;           // lblVientde, shown when a form matched
    bool formFound = false;
    std::vector<std::string> references;  // the verses holding the word, one each
    std::int64_t occurrences = 0;         // the items of those verses whose form or lemma it is
    std::string referenceList;  // \tools\reftemp.txt
    std::string strongNumber;   // empty: none
    bool showLsjHeadWord = false;  // the LSJ gloss put its head word in the search box and lblVientde
    std::string lsjHeadWord;
    std::vector<std::string> messages;  // missing files, also written at the end of the page
};

// The Greek letters typed with a medial sigma ("s") at a word's end written with the final one
// ("j"); a lone "s" and a sigma before a letter stay.
std::string withFinalSigma(std::string_view text);

// A Greek word typed in the texts' code (Bwgrkn: "lo,goj", "evn") in the lexicons' code
// (SPIonic: "lo/goj", "e)n"); a word with none of the texts' signs is left as typed.
std::string inLexiconCode(std::string_view typed);

// `fctDicoGrFrHtml`. `withAccents`: "recherche avec accents"; `windowVisible`: the gloss
// look-up's head word goes to the window only while it is shown.
GreekEntryPage fctDicoGrFrHtml(const DataFolder& data, std::string_view searchBox, bool withAccents,
                               bool windowVisible);

// `fctDicoFrGrHtml`: the head words whose senses hold the French word, listed once each.
struct FrenchGreekPage {
    bool searched = false;  // false: empty word, nothing changes
    std::vector<std::string> candidates;
    std::string page;
    std::string message;
};
FrenchGreekPage fctDicoFrGrHtml(const DataFolder& data, std::string_view word);

// The click on a Greek candidate: its page, occurrences and Strong number.
struct CandidateEntry {
    std::string page;
    std::vector<std::string> references;
    std::int64_t occurrences = 0;
    std::string strongNumber;
    std::vector<std::string> messages;
};
CandidateEntry greekCandidateEntry(const DataFolder& data, std::string_view candidate);

// `fctEquivalentsHebreu`: the Hebrew numbers the Greek number's records give (lsttemp) and the
// Hebrew words of those the entry list has (cboChoix, with their numbers).
struct HebrewEquivalent {
    std::string number;
    std::string word;
};
struct HebrewEquivalents {
    bool searched = false;             // false: an empty number, nothing changes
    std::vector<std::string> numbers;  // every number, in the order of the records
    std::vector<HebrewEquivalent> words;
    std::string label;                 // "N équivalent hébreu." / "N équivalents hébreux."
    std::string message;
};
HebrewEquivalents fctEquivalentsHebreu(const DataFolder& data, std::string_view number);

}  // namespace orvanel
