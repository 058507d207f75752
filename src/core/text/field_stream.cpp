#include "core/text/field_stream.h"

#include "core/text/cp1252.h"

namespace orvanel {

namespace {

// Past the field's separator: a comma, or a line end (CR LF, LF or CR).
std::size_t skipSeparator(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return pos;
    if (text[pos] == ',' || text[pos] == '\n') return pos + 1;
    if (text[pos] == '\r') return (pos + 1 < text.size() && text[pos + 1] == '\n') ? pos + 2 : pos + 1;
    return pos;
}

}  // namespace

bool QuotedFieldCursor::next(std::string_view& field) {
    if (pos_ >= text_.size()) return false;
    std::size_t start = pos_;
    while (start < text_.size() && text_[start] == ' ') ++start;
    if (start < text_.size() && text_[start] == '"') {
        const std::size_t close = text_.find('"', start + 1);
        if (close == std::string_view::npos) {
            field = text_.substr(start + 1);
            pos_ = text_.size();
            return true;
        }
        field = text_.substr(start + 1, close - start - 1);
        std::size_t end = text_.find_first_of(",\r\n", close + 1);
        if (end == std::string_view::npos) end = text_.size();
        pos_ = skipSeparator(text_, end);
        return true;
    }
    std::size_t end = text_.find_first_of(",\r\n", start);
    if (end == std::string_view::npos) end = text_.size();
    field = trimView(text_.substr(start, end - start));
    pos_ = skipSeparator(text_, end);
    return true;
}

}  // namespace orvanel
