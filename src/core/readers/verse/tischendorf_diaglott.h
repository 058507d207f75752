// Two further New Testament texts: the Tischendorf+ Greek text, one verse a line, and the
// Emphatic Diaglott, records keyed by the English book name that run over several lines.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string_view>

namespace orvanel {

inline constexpr std::string_view kDiaglottCaption = "The Emphatic Diaglott, Benjamin Rodeza [1942]";

// "Tischendorf+": \modules\TIS\tis.txt, key book key (New Testament), " ", chapter, ":",
// verse, " "; the first line with the key. "~" shown as ","; "Bwgrkn" 14; heading.
VerseResult fctLireTIS(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "DIAGLOTT": \modules\Diaglott\Diaglott.txt, key English book name, " ", chapter, ":",
// verse, " " ("Jude", " ", verse, " " for Jude). A record runs from its key line up to the
// next line that begins with a record key; its lines are joined by single blanks; the last
// record with the key wins. "Times" 12; heading; the window caption names the work.
VerseResult fctDiaglott(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

// True when the line begins a Diaglott record: a New Testament book's English name, a blank,
// then chapter ":" verse (Jude: the verse alone).
bool isDiaglottRecordStart(std::string_view line);

}  // namespace orvanel
