// The Westcott-Hort text with Strong numbers and Robinson parsing codes (\modules\WHpars\whpar.txt):
// a book line (the French book name), then verses that start at a reference line ("1:1 ",
// after blanks only) and go on over the following lines up to the next line holding ":". A
// verse is a run of items: word, Strong number(s), "{" Robinson code "}".
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kWhWordListFile = "\\tools\\corrwh.txt";

// The W/H word list of a gathered verse and the words it shows.
struct WhWords {
    std::string list;        // content of \tools\corrwh.txt: one item a line
    std::string words;       // the first token of each item (with its blank), digits removed
    bool anyItem = false;    // the list holds a line that is not empty: the "Symbol" font
};
// `verseText` is the gathered verse, trimmed, reference included; the reference is the first
// characters, as many as chapter ":" verse has.
WhWords fctCorrigerWH(std::string_view verseText, std::string_view chapter, std::string_view verse);

// "W/H & Strong" ("Symbol") and "Onciales" (lower case, no blanks, "Koptos"): the verse's words
// with the letter changes of the Symbol font, size 14. Writes \tools\corrwh.txt and the
// words one a line in \tools\temp.txt. The verse is looked for within its book only.
VerseResult fctLireWestcottHortParsed(const DataFolder& data, std::string_view version, std::string_view book,
                                      std::string_view chapter, std::string_view verse);

// A clicked word of the "W/H & Strong" verse looked up in the W/H word list.
struct WhStrongLookUp {
    bool listRead = false;  // false: the word list is missing
    bool found = false;     // the word has a line in the list
    std::string number;     // its Strong number; empty when the list gives none
    std::string analysis;   // the French analysis of its Robinson code
};
WhStrongLookUp fctCorrigerWHStrong(const DataFolder& data, std::string_view word);

}  // namespace orvanel
