// The Hebrew text buffer (txtMT) that the Masoretic-text and modern-Hebrew readers fill and the
// Parallel Glossor reads: kept outside that window, so that filling it never opens the window.
#pragma once

#include <string>
#include <string_view>

namespace orvanel::ui {

// The buffer: the UTF-8 charset declaration followed by the verse's UTF-8 text, as the reader
// left it.
std::string& txtMT();

// The readers, run on a French book name of the 66-book lists, a chapter and a verse: each
// writes its page, sets the buffer and shows the page in the Hebrew verse window (loaded hidden
// if need be). A book outside the reader's canon changes nothing.
void fctLireMT(std::string_view book, std::string_view chapter, std::string_view verse);
void fctHebreuModerne(std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel::ui
