// Text escaped for HTML appended to a page being built, without a string of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanel {

// `text` escaped as escapeHtml escapes it, appended to `out` (a string, or any buffer with
// append and +=), the runs without "&", "<" or ">" whole.
template <class Out>
void appendEscapedHtml(Out& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&' && c != '<' && c != '>') continue;
        out.append(text.substr(from, i - from));
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
        from = i + 1;
    }
    out.append(text.substr(from));
}

}  // namespace orvanel
