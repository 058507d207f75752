// The root finder: the words of the NA27 or BHS word list (\tools\list_NA27.txt,
// \tools\list_BHS.txt: the word, a blank, its count) that begin with, contain or end with a
// string, the LSJ head words that do the same, and the count of one word.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kNa27WordList = "\\tools\\list_NA27.txt";
inline constexpr std::string_view kBhsWordList = "\\tools\\list_BHS.txt";

// The three modes, as the window's list shows them.
enum class RootMode { None, BeginsWith, Contains, EndsWith };
inline constexpr std::string_view kRootModeCaptions[] = {"... commence par", "... contient", "... se termine par"};
RootMode rootModeFromCaption(std::string_view caption);

struct RootResult {
    std::vector<std::string> words;     // the list's words with their signs, in file order ("--" ends them with LSJ)
    std::vector<std::string> lsjWords;  // the LSJ head words found
    std::string summary;                // " 67 mots trouvés ( 60 +  7)."
    std::vector<std::string> messages;  // files that cannot be read, lines skipped: French messages
};

// `fctRootGrec`: the string as typed, its Bwgrkn signs left out; with `withLsj` the short LSJ
// lexicon too.
RootResult fctRootGrec(const DataFolder& data, std::string_view s, RootMode mode, bool withLsj);
// An LSJ head word (the lexicon's SPIonic letters and signs) in the texts' code (Bwgrkn), as the
// Greek dictionary's box takes the same word typed: "a)gapa/w" gives "avgapa,w". A head word
// the texts' code cannot write is given back as it is.
std::string lsjHeadWordInTextCode(std::string_view head);
// `fctRootHebreu`: a Hebrew word is stored last letter first on screen order, so "commence
// par" compares the stored word's end and "se termine par" its beginning. Points and accents of
// the string are left out, as they are of the words.
RootResult fctRootHebreu(const DataFolder& data, std::string_view s, RootMode mode);
// `fctRootNbr`: "Hapax", the count and " instances", or empty for a word the list does not hold.
std::string fctRootNbr(const DataFolder& data, std::string_view word, bool greek);

// The copy of the found words: "A(B( C( ".
std::string rootCopyText(const std::vector<std::string>& lines);

}  // namespace orvanel
