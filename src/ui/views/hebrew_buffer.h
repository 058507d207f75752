// The Hebrew text buffer (txtMT) that the Masoretic-text and modern-Hebrew readers fill and the
// Parallel Glossor reads: kept outside that window, so that filling it never opens the window.
#pragma once

#include <string>
#include <string_view>

namespace orvanel::ui {

// The buffer: a verse's UTF-8 text followed by its charset meta tag, as the reader left it.
std::string& txtMT();

// The readers, run on a French book name of the 66-book lists, a chapter and a verse. False
// when the reader is not available (the buffer is then left as it was).
bool fctLireMT(std::string_view book, std::string_view chapter, std::string_view verse);
bool fctHebreuModerne(std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel::ui
