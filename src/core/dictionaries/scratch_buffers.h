// The buffers that procedures of several areas hand text through. They live for the whole run
// and hold exactly what their last writer left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// An ordered list of lines (items appended at the end, read back by index).
class LineListBuffer {
public:
    void clear() { items_.clear(); }
    void append(std::string_view item) { items_.emplace_back(item); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The item at `index` (0-based); an empty text past the end.
    std::string_view item(std::size_t index) const;
    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
};

// The Hebrew line list: the BHS verse reader empties it and fills it with the words of the
// verse it shows; the WHM and WTT readers append their lines to it.
LineListBuffer& lstHebreu();

// The rich-text buffer (its text and its font name) and the plain text buffer that
// procedures hand results through. A fresh store, or one reset, is empty with the design
// font.
struct TextBuffers {
    static constexpr std::string_view kDesignFont = "MS Sans Serif";
    std::string text1;
    std::string text1Font = std::string(kDesignFont);
    std::string text;
};
TextBuffers& scratchText();

// Empties all three buffers and gives Text1 its design font back (the store unloaded).
void resetScratchBuffers();

}  // namespace orvanel
