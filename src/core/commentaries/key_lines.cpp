#include "core/commentaries/key_lines.h"

#include <algorithm>
#include <functional>

namespace orvanel {

std::size_t afterKeyLine(std::string_view text, std::string_view key, std::size_t from, bool blanksAround) {
    constexpr auto npos = std::string_view::npos;
    if (key.empty() || key.find_first_of("\r\n") != npos) return npos;
    if (blanksAround && (key.front() == ' ' || key.back() == ' ')) return npos;
    const std::boyer_moore_horspool_searcher searcher(key.begin(), key.end());
    std::size_t pos = std::min(from, text.size());
    while (true) {
        const auto hit = std::search(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), searcher);
        if (hit == text.end()) return npos;
        const std::size_t start = static_cast<std::size_t>(hit - text.begin());
        std::size_t before = start;  // back to the line's start
        if (blanksAround)
            while (before > 0 && text[before - 1] == ' ') --before;
        std::size_t after = start + key.size();  // on to the line's end
        if (blanksAround)
            while (after < text.size() && text[after] == ' ') ++after;
        const bool atLineStart = before == 0 || text[before - 1] == '\n' || text[before - 1] == '\r';
        const bool atLineEnd = after == text.size() || text[after] == '\n' || text[after] == '\r';
        if (atLineStart && atLineEnd && before >= from) {
            if (after < text.size() && text[after] == '\r') ++after;
            if (after < text.size() && text[after] == '\n') ++after;
            return after;
        }
        pos = start + 1;
    }
}

}  // namespace orvanel
