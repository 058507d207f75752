// The pages of the phrase analysis of a verse: the New Testament verse with its Greek words
// coloured by case (verbs in red, a new line before participles, infinitives, conjunctions…),
// the word-by-word list appended below it, and the Hebrew word page of an Old Testament verse.
// Every function returns the text it builds; the window writes and shows it.
#pragma once

#include "core/views/link_style.h"

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kPhraseScratchPage = "\\modules\\TC\\temp.htm";
inline constexpr std::string_view kPhraseWordListFile = "\\tools\\temp.txt";
inline constexpr std::string_view kWhWordList = "\\tools\\corrwh.txt";

// The legend of the case colours, ending the coloured verse page.
extern const std::string_view kCaseLegend;

// "<font face = 'Arial' size='2'><strong> Analyse syntaxique de " + reference + "</strong><hr>".
std::string phraseHeader(std::string_view reference);

// The colour of the case terms of a French analysis; when several are present the last of
// nominatif, accusatif, génitif, datif, vocatif wins. Empty when none.
std::string_view caseColour(std::string_view analysis);

// The coloured entry of a word from its French analysis; empty for an empty word or analysis,
// and for an adverb that is also an interjection.
std::string colouredEntry(std::string_view word, std::string_view analysis);

// fctMiseCouleur: the word's item in the parsed-verse scratch file, its code decoded, then its
// coloured entry. Empty when the word has no item (or the item is broken) or no analysis.
std::string fctMiseCouleur(const DataFolder& data, std::string_view word);

// The verse's words as the window's word list holds them: one per blank-separated token
// (two blanks give an empty word).
std::vector<std::string> phraseWords(std::string_view verseText);

// The whole coloured verse page: style block, header, one entry per word, legend.
std::string colouredVersePage(const DataFolder& data, std::string_view reference,
                              const std::vector<std::string>& words);

// fctAjouterStrong: the Strong number of each line of the W/H word list (lines trimmed): the
// four characters after the first blank, trimmed; when they run into "{", every digit of the
// line. One item per line, blank lines included.
std::vector<std::string> fctAjouterStrong(std::string_view whWordList);

// fctListeNA27: the Greek list entry of a word (form, lemma, analysis, short French
// definition). Empty for an empty word, a word without item, or a lemma whose Beta Code key
// is empty. The Strong number pairs with the word by position and is not shown.
std::string fctListeNA27(const DataFolder& data, std::string_view word, std::string_view strong);

// The page shown (as written to the scratch page, lines joined with a blank before each) +
// "<br><br><hr>" + one list entry per word.
std::string greekWordListPage(const DataFolder& data, std::string_view shownPage, const std::vector<std::string>& words,
                              const std::vector<std::string>& strongs);

// A Hebrew word as the Hebrew morphology window decodes it.
struct HebrewWord {
    std::string form;                // the word in the Bwhebb code
    std::string lemma;               // its lemma in Hebrew letters (Bwhebb)
    std::string analysis;            // the French analysis of its parsing code
    std::string shortDefinition;     // the short French definition
    std::string completeDefinition;  // the Strong entry's renderings; "Text1" until first filled
};

// fctListeBHS: the Hebrew entry of a word; the complete definition unless still "Text1", then
// the short one.
std::string fctListeBHS(const HebrewWord& word);

// Style block, header "Analyse morphologique de " + reference, one entry per word; no legend.
std::string hebrewWordPage(std::string_view reference, const std::vector<HebrewWord>& words);

// A page as the window writes it (followed by CR LF) and as the export copies it: CR LF
// before every line of the page, then CR LF.
std::string exportedPage(std::string_view page);

}  // namespace orvanel
