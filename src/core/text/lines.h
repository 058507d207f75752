// Reading text files as the data files are laid out: lines (CR LF, LF or CR ends a line;
// a final line break adds no empty line; an empty file has no line) and comma fields
// (a field ends at a comma or at the end of a line; a comma inside a text is stored as "~").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    // Gives the next line without its terminator; false at the end of the text.
    bool next(std::string_view& line);
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Gives the next comma field: within one line, the bytes up to the next comma.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view text) : text_(text) {}
    bool next(std::string_view& field);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool pendingEmptyAfterComma_ = false;
};

std::vector<std::string_view> splitLines(std::string_view text);

// The line holding offset `at` of `text`, lines cut at line feeds, a carriage return before one
// left out; `start` gets where it begins.
std::string_view lineAround(std::string_view text, std::size_t at, std::size_t& start);

// Cuts a line at its first `sep`; the parts point into the line.
struct Split2 {
    std::string_view head;
    std::string_view rest;
    bool found = false;
};
Split2 splitAt(std::string_view line, char sep);

// Splits on every `sep`: n separators give n+1 parts, empty ones included.
std::vector<std::string_view> splitAll(std::string_view text, char sep);

// "~" stored for "," in Latin-script texts. Not for Bwgrkn (a breathing) or Bwhebb (final mem).
std::string tildeToComma(std::string_view s);

}  // namespace orvanel
