#pragma once
// Percent-encoding of the values put into web addresses: everything but the unreserved
// characters (letters, digits, "-", "_", ".", "~") becomes %XX.
#include <string>
#include <string_view>

namespace orvanel {

// Encodes the bytes as they are (a Windows-1252 byte above 127 becomes one %XX).
std::string percentEncodeBytes(std::string_view bytes);

// Encodes Windows-1252 text as UTF-8, the way web sites expect accented letters.
std::string percentEncodeText(std::string_view windows1252);

}  // namespace orvanel
