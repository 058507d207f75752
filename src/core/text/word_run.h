// The word a double-click, a right-click or the caret designates in a shown text, and the
// order in which the words of a legacy Hebrew line are read.
//
// A word is the run of characters between blanks. The legacy Greek and Hebrew codes write
// accents, breathings, vowel points and cantillation with punctuation bytes ("lo,goj",
// "avrch/|", "tyviareB>", "yneP>-l[;"), so any narrower rule cuts words apart; each command
// then trims from the run what its word must not hold.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvanel {

// A range of bytes [begin, end) of a text.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
    std::size_t size() const { return end - begin; }
    std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }
};

// Blanks bound words: space, tab, line and page ends, and the no-break space (0xA0).
bool isWordBlank(char c);

// The run between blanks that holds the byte at `offset`; an empty run at `offset` when that
// byte is a blank or lies past the text's end.
TextRun wordRunAt(std::string_view text, std::size_t offset);

// The run at a caret standing before byte `caret`: the one holding the byte after the caret,
// else the one holding the byte before it (a caret at a word's end), else an empty run.
TextRun wordRunAtCaret(std::string_view text, std::size_t caret);

// How the words of a line of legacy Hebrew are stored. Each word keeps its letters in display
// order (its last byte is its first letter); the words themselves come in one of three orders.
enum class HebrewLineOrder {
    Reading,          // first word first ("tysarb arb Myhla")
    Display,          // the whole line in display order: last word first
    NumberedDisplay,  // a verse number, one blank, then the rest of the line in display order
};

// The words of one line (no line ends in it) in reading order, first word first, as ranges of
// the line. Every blank separates two words, so two blanks in a row give an empty word.
std::vector<TextRun> hebrewWordsInReadingOrder(std::string_view line, HebrewLineOrder order);

}  // namespace orvanel
