// Verse readers of the Hebrew texts. "BHS", "SG" and "DLZ" are verse-per-line texts in the
// Bwhebb code, stored in display order; "TM*" holds comma fields keyed by the French verse
// label, in the consonantal transliteration that tmVerseForDisplay turns into OLBHEB letters.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kScratchListFile = "\\tools\\temp.txt";

// The scratch list of a verse's words: every blank a line break (CR LF), then one more.
std::string wordsOneALine(std::string_view verseText);

// "BHS" (\modules\BHSv\wtt.txt), "SG" (\modules\NTH\sg.txt), "DLZ" (\modules\NTH\dlz.txt): the
// file is chosen by `version`; any other code names no file and reads as a missing file. The
// last line with the verse's label wins; "\x83" is shown as "-"; "Bwhebb" 18, right to left.
// Leaves the words, as stored, in \tools\temp.txt, and empties the Hebrew line list and fills
// it with them (empty words skipped).
VerseResult fctLireBHSV(const DataFolder& data, std::string_view version, std::string_view book,
                        std::string_view chapter, std::string_view verse);

// "TM*": \modules\bhs\bhs.txt, the 39 books; the first field with the French verse label
// ("Gen-1-1-") gives the verse, shown through tmVerseForDisplay ("OLBHEB" 14). A verse the file
// lacks shows ":" alone. Another book gives the message "Vous n'avez pas sélectionné de
// livre !" and reads nothing.
VerseResult fctLireBHS(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

inline constexpr std::string_view kNoBookMessage = "Vous n'avez pas s\xE9lectionn\xE9 de livre !";
inline constexpr std::string_view kNoBookTitle = "Quel verset d\xE9sirez-vous ?";

}  // namespace orvanel
