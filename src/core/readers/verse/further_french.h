// Readers of French texts with layouts of their own: NS21 ("Mt 5:3*" verse keys,
// continuation lines), BDL and BA (bracketed verse markers "(Genèse 1:1 Liturgie) "), and
// Saci (an Old Testament file of capitalised book lines and "CHAPITRE"/"PSAUME" headings, a
// New Testament file of "Matthieu 5" chapter lines). A verse is looked for inside its book
// and chapter only.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string_view>

namespace orvanel {

// "NS21": \modules\NS21\NS21.txt (New Testament). The last verse line with the key and its
// continuation lines (after line breaks) up to the next verse line; the leading label
// removed and every "*" shown as a blank, so the text begins with the verse number, which
// the show operation leaves out. "Times New Roman" 12; heading.
VerseResult fctLireNS21(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

// "BDL" (\modules\BDL\bdl.txt, marker word "Liturgie") and "BA" (\modules\BA\BA.txt,
// "FreBBB"): the first line holding the marker, the text after it and one separator, then
// its continuation lines after single blanks. "Times" 12; heading with "Apocalypse".
VerseResult fctLireBDL(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireBA(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse);

// "Saci": \modules\SACI\AT.txt or \modules\SACI\Saci.txt by the testament of the book passed.
// "Times" 12; heading with the book as passed.
VerseResult fctLireSaci(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

}  // namespace orvanel
