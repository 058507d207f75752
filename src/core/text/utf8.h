#pragma once

#include <string>

namespace orvanel {

// Appends one code point to a UTF-8 string.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace orvanel
