// A verse-per-line text kept with the one searchable copy its searches need, so a search finds
// its candidate lines in one pass over the copy and reads labels and texts from the lines as
// read. Verse labels are never part of what is searched.
#pragma once

#include "core/text/big_buffer.h"
#include "core/text/datafolder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvanel::search {

// How the verse texts are copied: case-folded (Windows-1252); through fctEnleverAccentsNA7;
// through fctEnleveAccentsNA27 (then case-folded or not); through fctEnleverCantillation (Hebrew
// letters only); or not copied at all (AsRead: the verse texts as read are searched).
enum class CopyForm { Folded, StrippedNA7, StrippedNA27, StrippedNA27Folded, HebrewLetters, AsRead };

// The copy of a piece of text in that form. Every form maps characters one by one or deletes
// them, so the copy of a line's beginning is the beginning of the line's copy.
std::string copyOf(std::string_view text, CopyForm form);

// Where a line's verse text begins, just after its label; 0 for a line without a label, whose
// whole text is verse text.
using LabelEnd = std::size_t (*)(std::string_view line);

// After the first blank that follows the line's first ":"; 0 for a line without ":" (a
// continuation line), its end for a label alone.
std::size_t verseTextOffset(std::string_view line);
// No labels: every line is verse text from its first character.
std::size_t noLabel(std::string_view line);

// A searchable form of a text file, held in the shared cache of prepared forms.
class PreparedForm {
public:
    virtual ~PreparedForm() = default;
    // The memory the form holds, the file's bytes included.
    virtual std::size_t bytes() const = 0;
    // The file's bytes as read.
    virtual std::string_view raw() const = 0;
};

// The prepared form of a data file of one kind, built by `build` from the file's bytes (read
// straight into a buffer of their own, apart from the data folder's cache of whole files) unless
// the cache holds that kind for the file as it is on disk (same size and time). The cache holds
// one form per file (asking for another kind replaces it) and a bounded number of bytes in all,
// the least recently used forms going first. A held form of another kind serves when `serves`
// says so. nullptr when the file cannot be read, is a damaged text (damagedTextReason, datafolder.h)
// or `build` gives nothing.
using BuildForm = std::function<std::shared_ptr<const PreparedForm>(std::shared_ptr<const BigBuffer>)>;
std::shared_ptr<const PreparedForm> preparedForm(const DataFolder& data, std::string_view legacyPath,
                                                 std::string_view kind, const BuildForm& build,
                                                 const std::function<bool(std::string_view)>& serves = {});
// A data file's bytes as read, from whatever prepared form of it the cache holds, else read
// alone; nullptr when the file cannot be read.
std::shared_ptr<const PreparedForm> preparedBytes(const DataFolder& data, std::string_view legacyPath);

// The bytes the cache may hold in all.
inline constexpr std::size_t kPreparedFormsBytes = std::size_t{256} << 20;

// A needle prepared once for many searches.
class Finder {
public:
    explicit Finder(std::string_view needle);
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Where the needle next occurs in `hay` from `from`; npos when it does not. An empty needle
    // occurs everywhere.
    std::size_t find(std::string_view hay, std::size_t from = 0) const;
    bool in(std::string_view hay) const { return find(hay) != std::string_view::npos; }
    // Occurrences in `hay`, none overlapping; none for an empty needle.
    std::size_t count(std::string_view hay) const {
        std::size_t n = 0;
        if (needle_.empty()) return n;
        for (std::size_t at = find(hay); at != std::string_view::npos; at = find(hay, at + needle_.size())) ++n;
        return n;
    }
    std::size_t size() const { return needle_.size(); }
    const std::string& needle() const { return needle_; }

private:
    std::string needle_;
    std::size_t rare_ = 0;  // the needle's character least likely in a text, looked for first
    // Its first, least common and last bytes, each in all eight bytes of a word.
    std::uint64_t first_ = 0, rareByte_ = 0, last_ = 0;
    bool exact_ = false;  // those three bytes are the whole needle: a place where they stand is a find
};

// The last index i from `from` on, below `n`, whose start(i) is at or before `at` (`from` when
// none after it is), the starts never decreasing: galloping forward then halving, so that the
// next line costs a step or two and a line far ahead a few dozen, never a walk over the lines
// between.
template <class Start>
std::size_t lastStartingBy(std::size_t from, std::size_t n, std::size_t at, Start start) {
    std::size_t lo = from, step = 1;
    while (lo + step < n && start(lo + step) <= at) {
        lo += step;
        step *= 2;
    }
    std::size_t hi = lo + step < n ? lo + step : n;  // start(hi) > at, or hi == n
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        (start(mid) <= at ? lo : hi) = mid;
    }
    return lo;
}

// How many times `run` stands in a sample of `hay` (16 slices of 4 KB spread evenly over it,
// the whole of a shorter one), none overlapping: a cheap guess at how common it is.
std::size_t sampledCount(std::string_view hay, std::string_view run);

class ScanText : public PreparedForm {
public:
    // One pass over the bytes: the line table and the copy of every verse text.
    ScanText(std::shared_ptr<const BigBuffer> raw, CopyForm form, LabelEnd labelEnd);
    ScanText(std::string_view bytes, CopyForm form, LabelEnd labelEnd);
    // The same lines searched as read (AsRead), the copy left aside.
    static std::shared_ptr<const ScanText> asRead(const std::shared_ptr<const ScanText>& text);

    std::size_t lineCount() const { return lineCount_; }
    std::string_view line(std::size_t i) const;   // the line as read, without its line break
    std::string_view label(std::size_t i) const;  // its verse label, trimmed; empty without one
    std::string_view text(std::size_t i) const;   // its verse text as read
    std::size_t textOffset(std::size_t i) const { return lines_[i].text - lines_[i].start; }
    // The copy of its verse text; for Folded, a labelled line's copy begins
    // with a blank standing for the end of its label, so that its first word follows a blank.
    std::string_view copy(std::size_t i) const;
    std::string_view raw() const override { return raw_->view(); }
    CopyForm form() const { return form_; }
    LabelEnd labelEnd() const { return labelEnd_; }
    std::size_t bytes() const override;

    // The lines from `first` on whose copy of the verse text holds `needle`, ascending, each once.
    std::vector<std::size_t> linesHolding(std::string_view needle, std::size_t first = 0) const;
    // The same lines handed to `visit` one by one, nothing gathered; a visit that takes two
    // numbers gets with each line how many times the needle stands in it (none overlapping).
    template <class Visit>
    void forEachLineHolding(std::string_view needle, Visit visit, std::size_t first = 0) const {
        visitHolding(searchable(), needle, first, form_ == CopyForm::AsRead, visit);
    }
    // The same over the verse texts as read.
    std::vector<std::size_t> linesHoldingAsRead(std::string_view needle, std::size_t first = 0) const;
    // The first line that begins with the prefix; lineCount() when none.
    std::size_t firstLineStartingWith(std::string_view prefix) const;
    // sampledCount over the searchable copy, kept with the text: each run is counted once.
    std::size_t sampledCount(std::string_view run) const;

    // The whole copy, for searches of their own: every line's copy in file order, nothing of the
    // labels in it. For Folded the copy lies where the line lies in the bytes
    // as read, each label replaced by line breaks but for its last character, which is a blank
    // (so a word that opens a verse follows a blank), and line breaks as line breaks; the other
    // forms put one line break after each line's copy.
    std::string_view searchable() const;
    // The line whose copy holds offset `at` of searchable(), walking forward from line `from`.
    std::size_t lineAt(std::size_t at, std::size_t from = 0) const;
    std::size_t copyStart(std::size_t i) const;
    std::size_t copyEnd(std::size_t i) const;

private:
    struct Line {
        std::uint32_t start, text, end;  // in the bytes as read
    };
    struct Span {
        std::uint32_t begin, end;  // a line's copy, in copy_
    };
    struct AsReadTag {};
    ScanText(const ScanText& of, AsReadTag);
    bool inPlace() const { return form_ == CopyForm::Folded; }
    template <class Visit>
    void visitHolding(std::string_view hay, std::string_view needle, std::size_t first, bool asRead,
                      Visit& visit) const;

    std::shared_ptr<const BigBuffer> raw_;
    CopyForm form_;
    LabelEnd labelEnd_;
    std::shared_ptr<const BigBuffer> lineTable_;  // the line table, then the copy
    const Line* lines_ = nullptr;
    const Span* spans_ = nullptr;  // the forms that delete characters only
    std::string_view copyView_;    // none for AsRead
    std::size_t lineCount_ = 0;
    struct SampledCounts;
    std::shared_ptr<SampledCounts> sampled_;
};

inline std::size_t ScanText::copyStart(std::size_t i) const {
    const Line& l = lines_[i];
    if (form_ == CopyForm::AsRead) return l.text;
    // In place, a labelled line's copy begins with the blank that ends its label.
    return inPlace() ? l.text - (l.text > l.start ? 1 : 0) : spans_[i].begin;
}
inline std::size_t ScanText::copyEnd(std::size_t i) const {
    return form_ == CopyForm::AsRead || inPlace() ? lines_[i].end : spans_[i].end;
}

template <class Visit>
void ScanText::visitHolding(std::string_view hay, std::string_view needle, std::size_t first, bool asRead,
                            Visit& visit) const {
    if (needle.empty() || first >= lineCount_) return;
    const Finder finder(needle);
    const auto start = [&](std::size_t i) { return asRead ? std::size_t{lines_[i].text} : copyStart(i); };
    const auto end = [&](std::size_t i) { return asRead ? std::size_t{lines_[i].end} : copyEnd(i); };
    std::size_t line = first;
    std::size_t from = start(first);
    while (line < lineCount_) {
        const std::size_t at = finder.find(hay, from);
        if (at == std::string_view::npos) break;
        line = lastStartingBy(line, lineCount_, at, start);
        if (at >= start(line) && at + needle.size() <= end(line)) {
            if constexpr (std::is_invocable_v<Visit&, std::size_t, std::size_t>) {
                // The line's occurrences, none overlapping, counted on from the first.
                const std::string_view upToEnd = hay.substr(0, end(line));
                std::size_t count = 1;
                for (std::size_t next = finder.find(upToEnd, at + needle.size()); next != std::string_view::npos;
                     next = finder.find(upToEnd, next + needle.size()))
                    ++count;
                visit(line, count);
            } else {
                visit(line);
            }
            if (++line >= lineCount_) break;
            from = start(line);
        } else {
            from = at + 1;
        }
    }
}

// The text of a data file prepared in a form, from the shared cache of prepared forms. Any
// prepared text of the file with the same labels serves AsRead. nullptr when the file cannot be
// read.
std::shared_ptr<const ScanText> scanText(const DataFolder& data, std::string_view legacyPath, CopyForm form,
                                         LabelEnd labelEnd = verseTextOffset);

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
