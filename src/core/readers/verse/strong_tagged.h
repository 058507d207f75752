// Verse readers of the Strong-tagged texts. A Strong tag is "<", a Strong number, ">"; the
// French texts put it after the words it numbers, the Hebrew text before them. Besides the
// verse, each reader leaves the verse cut into tagged pieces, one a line, for the Strong
// look-ups of a clicked word.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kStrongWordListFile = "\\tools\\temp2.txt";
inline constexpr std::string_view kBhsPlusFile = "\\tools\\bhsplus.txt";
inline constexpr std::string_view kLsgPlusWordListFile = "\\tools\\corrigerneg.txt";

// The name a book goes by in \modules\LSG\lsgstrongs.txt ("Apocalypse" for "Révélation" and
// six more); any other name unchanged.
std::string lsgStrongFileBook(std::string_view frenchName);

// French form of the Strong-tagged word list: a line break after every ")" and then after
// every ">", and a final one.
std::string frenchStrongWordList(std::string_view verseText);

// The verse as the analysis window shows it, built from the French word list: each piece of
// three characters or more adds a blank and its words before the tag; tags and codes add
// nothing; a shorter piece (punctuation) is glued to the text before it. Then "~" "=" "@" are
// shown as "," ":" "!".
std::string frenchStrongVerse(std::string_view wordList);

// "LSG & Strong": \modules\LSG\lsgstrongs.txt, a chapter line ("Genèse 1") followed by verse
// lines ("1 text"). The verse line begins with the verse number and a blank and lies within
// the chapter. "Times" 12; the heading names the book as the file does, with a closing blank.
VerseResult fctLireLSGStrong2(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);

// "BHS+": \modules\bhs\olb.txt, chapter lines by English book name ("Genesis 1") and verse
// lines holding "(1:1)" and then, for each word, its tag and the word in the OLB Hebrew code.
// The 39 books only: another book gives the message "Vous n'avez pas sélectionné de livre !".
// "OLBHEB" 14. Writes the Hebrew form of the word list and its copy \tools\bhsplus.txt.
VerseResult fctLireBHSStrongs(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);

// The LSG+ word list of a verse and the verse shown from it: the words before each tag.
struct LsgPlusWords {
    std::string list;   // content of \tools\corrigerneg.txt
    std::string shown;  // the verse box
};
LsgPlusWords fctEpurerLSG(std::string_view verseText);

// "LSG+": \modules\LSG\lsg.txt, comma fields "Gen 1-1 text" (the 66 books); the last field
// with the key wins. "Times" 12; the verse box shows the tagged words only (fctEpurerLSG).
VerseResult fctLireLSGStrong(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
