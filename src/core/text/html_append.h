// Text escaped for HTML appended to a page being built, without a string of its own.
#pragma once

#include "core/text/byte_words.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvanel {

// Where the next "&", "<" or ">" stands in `text` from `i`; text.size() when none does. Eight
// bytes at a time: a page is mostly runs without them.
inline std::size_t nextMarkupByte(std::string_view text, std::size_t i) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t w = words::load64(p + i);
            const auto equal = [w](unsigned char c) { return words::zeroBytes(w ^ (words::kOnes * c)); };
            if (const std::uint64_t hits = equal('&') | equal('<') | equal('>'))
                return i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        }
    }
    for (; i < n; ++i)
        if (p[i] == '&' || p[i] == '<' || p[i] == '>') return i;
    return n;
}

// `text` escaped for HTML ("&", "<" and ">" as entities) appended to `out` (a string, or any
// buffer with append and +=), the runs without them whole. escapeHtml is this into a new string.
template <class Out>
void appendEscapedHtml(Out& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t i = nextMarkupByte(text, 0); i < text.size(); i = nextMarkupByte(text, i + 1)) {
        out.append(text.substr(from, i - from));
        const char c = text[i];
        out += c == '&' ? std::string_view("&amp;") : c == '<' ? std::string_view("&lt;") : std::string_view("&gt;");
        from = i + 1;
    }
    out.append(text.substr(from));
}

}  // namespace orvanel
