#include "ui/views/hebrew_buffer.h"

namespace orvanel::ui {

std::string& txtMT() {
    static std::string buffer;
    return buffer;
}

// The Hebrew verse pages and their readers come with the Hebrew text tools.
bool fctLireMT(std::string_view, std::string_view, std::string_view) { return false; }
bool fctHebreuModerne(std::string_view, std::string_view, std::string_view) { return false; }

}  // namespace orvanel::ui
