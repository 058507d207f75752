// Scans shared by the verse readers of the line and field layouts: finding a key at the start
// of a comma field or of a line, a verse number at the start of a line, the common endings.
#pragma once

#include "core/readers/verse/verse_reader.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The rest of the field (up to the next comma or line end) of the LAST / FIRST comma field
// that begins with `key`; nullopt when none does. A field begins at the start of the text,
// after a line break or after a comma, so a key holding a comma or a line break begins none.
std::optional<std::string_view> lastFieldWithKey(std::string_view text, std::string_view key);
std::optional<std::string_view> firstFieldWithKey(std::string_view text, std::string_view key);

// The rest of the FIRST line that begins with `key` (lastLineWithKey gives the last).
std::optional<std::string_view> firstLineWithKey(std::string_view text, std::string_view key);

// True when `line` begins with the verse number `verse` followed by a non-digit or nothing:
// the line of verse 1 is never the line of verse 10.
bool beginsWithVerseNumber(std::string_view line, std::string_view verse);

// True when `s` is one or more ASCII digits.
bool allDigits(std::string_view s);

// The result of a reader whose text file is missing or empty: it stops before its font and
// heading, so the verse box keeps both.
VerseResult fileMissing();

// A result with the font and the heading most readers set, the verse not (yet) found.
VerseResult timesResult(std::string heading, std::string_view font = "Times", int size = 12);

}  // namespace orvanel
