// The word a double-click, a right-click or the caret designates in a shown text, and the
// order in which the words of a legacy Hebrew line are read.
//
// A word is the run of characters between blanks without the punctuation that precedes or
// follows it. The legacy Greek and Hebrew codes write accents, breathings, vowel points and
// cantillation with punctuation bytes ("lo,goj", "avrch/|", "tyviareB>", "yneP>-l[;"), and
// their own punctuation with other bytes (Bwgrkn writes the comma "(" and the full stop "\xC5"),
// so what is punctuation is told by the code the text is written in.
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

// The codes of the shown texts as far as their punctuation goes.
enum class PunctuationCode {
    Latin,            // Windows-1252 text, and the codes whose letters and signs are no punctuation
                      // (OLBHEB, OLBGRK, Symbol, the Windows Hebrew places): , . ; : ? ! quotes,
                      // brackets, dashes
    Transliteration,  // as Latin, but the apostrophes write aleph and ayin
    Bwgrkn,           // "(" comma, ")" and "\" raised dot, "\xC5" full stop, "?" question mark; the
                      // ASCII comma, full stop, colon, semicolon and brackets are accents and breathings
    SPIonic,          // , . : ; ? ! and quotes; "(" ")" are breathings, "'" marks an elision
    Bwhebb,           // "`" sof pasuq and "\x9F" paseq; every other sign is a point or an accent
};

// The code of a text by the name of the font it is shown in (letter case ignored): "Bwgrkn"
// and "Bwgrkl"; "SPIonic", "Sgreek" and "Grenet"; "Bwhebb"; "Bwtransh" and "BWSymbs"; any
// other font shows Latin punctuation.
PunctuationCode punctuationCodeOfFont(std::string_view fontFamily);

// Whether the byte is punctuation in the code.
bool isPunctuation(char c, PunctuationCode code);

// The word at byte `offset`: the run between blanks that holds it, without the punctuation at
// its two ends. Empty (at `offset`) over a blank, past the text's end, or in a run of
// punctuation only.
TextRun wordAt(std::string_view text, std::size_t offset, PunctuationCode code);

// The word at a caret standing before byte `caret`, chosen as wordRunAtCaret chooses its run.
TextRun wordAtCaret(std::string_view text, std::size_t caret, PunctuationCode code);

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
