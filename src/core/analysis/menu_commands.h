// What the word menus' commands make of the selected word before a target window receives it,
// and the checks two of them make first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// "Définir" on a Hebrew word: the tries of the Hebrew dictionary, in order. The first is the
// trimmed word without cantillation and vowel marks, in the OLB Hebrew code; the second (used
// when the first finds nothing) the same with every "a" written "w".
std::vector<std::string> hebrewDefinitionTries(std::string_view selection);

// "Chercher sans accents ni cantillation" and "Effectuer une recherche multicritères..." of
// the Hebrew menu: the trimmed word without its marks.
std::string hebrewWordWithoutMarks(std::string_view selection);

// "Contexte": the last verse asked for, the verse's leading number plus 10 ("5" and "5-7"
// give "15").
std::string contextEndVerse(std::string_view verse);

// The text searched by "Rechercher cette forme dans LXX": the other Greek text.
std::string_view otherGreekText(std::string_view version);

// A message of a command that stops before its target: text and title.
struct CommandRefusal {
    std::string text;
    std::string title;  // empty: the program's name
};

// "Morph Glossor" (F9): only "NA27" on a New Testament book, and only with a selection; the
// version and testament are checked first.
std::optional<CommandRefusal> morphGlossorRefusal(std::string_view version, std::string_view book,
                                                  std::string_view selection);

// "Concordance..." of the French menu: the trimmed word must not be empty.
std::optional<CommandRefusal> frenchConcordanceRefusal(std::string_view selection);

// Where "Concordance..." searches the French word: the concordance window for "LSG", the
// search by form for "Darby", nothing for any other version.
enum class FrenchConcordance { None, ConcordanceLsg, FormSearchDarby };
FrenchConcordance frenchConcordanceFor(std::string_view version);

// The Masoretic plain-text window's Hebrew New Testaments ("SG", "DLZ"): the Hebrew dictionary
// key of a word ("A" written "w", marks removed, OLB Hebrew code).
std::string hebrewNtDictionaryKey(std::string_view word);

}  // namespace orvanel
