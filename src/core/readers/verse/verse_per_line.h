// Verse readers of the verse-per-line texts: one verse a line, the verse label (book key, a
// blank, chapter, ":", verse), one blank, then the verse text.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The key a verse's line begins with: book key, " ", chapter, ":", verse, " ". The closing
// blank keeps "Gen 1:1 " from matching the line of Gen 1:10. Chapter and verse as given.
std::string verseSearchKey(std::string_view bookKey, std::string_view chapter, std::string_view verse);

// The rest of the LAST line that begins with `key` (a later line with the same label
// replaces an earlier one), up to the line's end; nullopt when no line begins with it.
// Lines end at CR LF, LF or CR. Works on views into `text`: nothing is copied.
std::optional<std::string_view> lastLineWithKey(std::string_view text, std::string_view key);

// "LSG": \modules\lsg\lsgfr.txt, the 66 books. " '" becomes "'", then " -" becomes "-".
// Returns the text only; the show operation sets "Times" 12. The heading is written too,
// so it never names the verse shown before.
VerseResult fctLireLSG(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "ASV": \modules\ASV\asv.txt, every book fctLivresBW knows. "Times" 12, heading.
VerseResult fctLireASV(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "TOB": \modules\TOB\tob.txt, the 66 books and ten books of the Greek canon. "~" becomes ",";
// "Times" 12, heading.
VerseResult fctLireTOB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "NET" (\modules\NET\net.txt) and "JPS" (\modules\JPS\jps.txt), the file chosen by the
// version code; the 66 books. "~" becomes ","; "Times" 12, heading. Any other code names no
// file and reads as a missing file.
VerseResult fctLireNET(const DataFolder& data, std::string_view version, std::string_view book,
                       std::string_view chapter, std::string_view verse);

}  // namespace orvanel
