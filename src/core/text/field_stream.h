// Reading a file as a stream of fields: a field ends at a comma or at the end of a line;
// double quotes around a field are dropped and protect the commas inside; blanks around an
// unquoted field are dropped. Used by the lexicons kept in this layout (the Thayer lexicon…).
#pragma once

#include <string_view>

namespace orvanel {

class QuotedFieldCursor {
public:
    explicit QuotedFieldCursor(std::string_view text) : text_(text) {}
    // Gives the next field (pointing into the text); false when the text is used up.
    // A quoted field runs to its closing quote, or to the end of the text when the quote is
    // never closed; whatever stands between the closing quote and the next comma or line
    // end is skipped.
    bool next(std::string_view& field);
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace orvanel
