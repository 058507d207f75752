// The Masoretic text of \modules\bhs\bhs.txt is stored in reading order in a Latin
// transliteration; the OLBHEB font draws its letters left to right as stored. Showing a
// verse therefore reverses it and maps the transliteration onto the font's letters,
// final forms included.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// The verse as the OLBHEB font shows it: reversed character by character, the chain
// applied, then ":" appended. An empty verse gives ":" alone.
std::string tmVerseForDisplay(std::string_view stored);

}  // namespace orvanel
