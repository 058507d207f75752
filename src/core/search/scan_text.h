// A verse-per-line text kept with a transformed copy of each line's verse text, so a search
// finds its candidate lines in one pass over the copy and reads labels from the lines as read.
#pragma once

#include "core/text/datafolder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::search {

// How the verse texts are copied: case-folded (Windows-1252), through fctEnleverAccentsNA7,
// through fctEnleveAccentsNA27 (then case-folded or not), through fctEnleverCantillation
// (Hebrew letters only), or as they stand. The *Lines forms copy whole lines, label included:
// texts whose lines carry no verse label or whose records run on over lines of their own.
enum class CopyForm {
    Folded, FoldedLines, StrippedNA7, StrippedNA27, StrippedNA27Folded, HebrewLetters, AsRead,
    AsReadLines, StrippedNA27Lines
};

// Whether the form copies whole lines.
bool copiesWholeLines(CopyForm form);

// The copy of a piece of text in that form. Every form maps characters one by one or deletes
// them, so the copy of a line's beginning is the beginning of the line's copy.
std::string copyOf(std::string_view text, CopyForm form);

class ScanText {
public:
    ScanText(std::shared_ptr<const std::string> raw, CopyForm form);

    std::size_t lineCount() const { return lines_.size(); }
    std::string_view line(std::size_t i) const;      // the line as read, without its line break
    std::string_view label(std::size_t i) const;     // its verse label, trimmed; empty without ":"
    std::string_view text(std::size_t i) const;      // its verse text as read
    std::string_view copy(std::size_t i) const;      // the copy of its verse text
    const std::string& raw() const { return *raw_; }

    // The lines from `first` on whose copy holds `needle`, ascending, each once.
    std::vector<std::size_t> linesHolding(std::string_view needle, std::size_t first = 0) const;
    // The first line that begins with the prefix; lineCount() when none.
    std::size_t firstLineStartingWith(std::string_view prefix) const;

private:
    struct Line {
        std::size_t start, textStart, end;  // in the raw text
        std::size_t copyStart, copyEnd;     // in the copy
    };
    std::shared_ptr<const std::string> raw_;
    std::string copy_;
    std::vector<Line> lines_;
};

// The prepared text of a data file, kept while the data folder's cache hands back the same
// bytes; nullptr when the file cannot be read.
std::shared_ptr<const ScanText> scanText(const DataFolder& data, std::string_view legacyPath, CopyForm form);

// Where the verse text of a line begins: after the first blank that follows its first ":";
// the whole line for a line without ":" (a continuation line), its end for a label alone.
std::size_t verseTextOffset(std::string_view line);

// Non-overlapping occurrences of a word in a text, each bounded on both sides by the text's
// ends or by a character for which `isBound` holds. Bounds may be shared by two occurrences.
template <class Bound>
std::size_t countBounded(std::string_view text, std::string_view word, Bound isBound) {
    if (word.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;) {
        const std::size_t after = at + word.size();
        if ((at == 0 || isBound(text[at - 1])) && (after == text.size() || isBound(text[after]))) {
            ++n;
            at = text.find(word, after);
        } else {
            at = text.find(word, at + 1);
        }
    }
    return n;
}

// Non-overlapping occurrences, no bound test.
std::size_t countPlain(std::string_view text, std::string_view word);

}  // namespace orvanel::search
