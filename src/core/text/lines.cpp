#include "core/text/lines.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanel {

bool LineCursor::next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    // The first line feed or carriage return, sixteen bytes at a time: one pass, and no call
    // for the short lines most files are made of.
    const char* base = text_.data();
    const std::size_t size = text_.size();
    std::size_t end = pos_;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end + 16 <= size; end += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + end));
        const auto breaks = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
        if (breaks) {
            end += static_cast<std::size_t>(std::countr_zero(breaks));
            break;
        }
    }
#endif
    while (end < size && base[end] != '\n' && base[end] != '\r') ++end;
    std::size_t next = end;
    if (end < size) {
        next = end + 1;
        if (base[end] == '\r' && next < size && base[next] == '\n') ++next;  // CR LF ends one line
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = next;
    return true;
}

bool FieldCursor::next(std::string_view& field) {
    if (pendingEmptyAfterComma_) {
        // "a," at the end of a line: the comma closes one field and opens an empty one.
        pendingEmptyAfterComma_ = false;
        field = {};
        return true;
    }
    if (pos_ >= text_.size()) return false;
    const auto end = text_.find_first_of(",\r\n", pos_);
    if (end == std::string_view::npos) {
        field = text_.substr(pos_);
        pos_ = text_.size();
        return true;
    }
    field = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == ',') {
        if (pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n') {
            pendingEmptyAfterComma_ = true;
            if (pos_ < text_.size()) {
                if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
                ++pos_;
            }
        }
    } else if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
    }
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> out;
    LineCursor c(text);
    std::string_view line;
    while (c.next(line)) out.push_back(line);
    return out;
}

std::string_view lineAround(std::string_view text, std::size_t at, std::size_t& start) {
    const auto before = text.rfind('\n', at);
    start = before == std::string_view::npos ? 0 : before + 1;
    auto end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

Split2 splitAt(std::string_view line, char sep) {
    const auto p = line.find(sep);
    if (p == std::string_view::npos) return {line, {}, false};
    return {line.substr(0, p), line.substr(p + 1), true};
}

std::vector<std::string_view> splitAll(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const auto p = text.find(sep, start);
        if (p == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

std::string tildeToComma(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '~') c = ',';
    return out;
}

}  // namespace orvanel
