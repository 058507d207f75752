// Finding the header line of a record in a large text file without walking every line: the
// key is searched as a string, and a hit counts only when it fills its line.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanel {

// The start of the line that follows the first line, at or after `from`, equal to `key`
// (equal once trimmed of blanks when `blanksAround`); npos when there is none. A key
// holding a line break or an empty key (or, with blanksAround, one with blanks at an end)
// matches no line.
std::size_t afterKeyLine(std::string_view text, std::string_view key, std::size_t from = 0,
                         bool blanksAround = false);

}  // namespace orvanel
