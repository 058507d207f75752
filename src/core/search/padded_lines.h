// A text's lines (cut as LineCursor cuts them) copied once through a byte table that folds or
// deletes bytes, each copy between two blanks and followed by a line feed: a word bounded by
// blanks or by its line's ends is found in one pass over the whole copy. Held in the shared
// cache of prepared forms, the file's bytes beside it.
#pragma once

#include "core/search/scan_text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvanel::search {

// What the copy makes of each byte: another byte, or nothing.
struct ByteTable {
    std::array<char, 256> to{};
    std::array<bool, 256> kept{};
};
// Every byte kept as it is but `signs`, deleted.
ByteTable deleting(std::string_view signs);
// Every byte lowered (Windows-1252).
ByteTable lowering();

class PaddedLines : public PreparedForm {
public:
    PaddedLines(std::shared_ptr<const BigBuffer> raw, const ByteTable& table);

    std::string_view raw() const override { return raw_->view(); }
    std::size_t bytes() const override;
    std::size_t lineCount() const { return lineCount_; }
    std::string_view line(std::size_t i) const {
        return raw().substr(lines_[i].start, lines_[i].end - lines_[i].start);
    }
    // The whole copy: for each line a blank, its copy, a blank and a line feed.
    std::string_view searchable() const { return copy_; }
    // Where line i's copy begins in searchable(), after its first blank.
    std::size_t copyStart(std::size_t i) const { return lines_[i].copy + 1; }
    // The line whose copy holds offset `at` of searchable(), walking forward from line `from`.
    std::size_t lineAt(std::size_t at, std::size_t from = 0) const {
        return lastStartingBy(from, lineCount_, at, [this](std::size_t i) { return std::size_t{lines_[i].copy}; });
    }

private:
    struct Line {
        std::uint32_t start, end, copy;  // the line in the bytes as read; its padded copy
    };
    std::shared_ptr<const BigBuffer> raw_;
    std::shared_ptr<const BigBuffer> table_;  // the line table, then the copy
    const Line* lines_ = nullptr;
    std::size_t lineCount_ = 0;
    std::string_view copy_;
};

// Lines of a prepared text that a search found, held as line numbers until shown: room for
// every line of the text, in large pages, of which only what is found is touched.
class FoundLines {
public:
    FoundLines() = default;
    explicit FoundLines(std::shared_ptr<const PaddedLines> text);

    // Line `line` of the text, after those added before it.
    void add(std::size_t line) { numbers_[size_++] = static_cast<std::uint32_t>(line); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t number(std::size_t i) const { return numbers_[i]; }
    // The i-th line found, as read.
    std::string_view line(std::size_t i) const { return text_->line(numbers_[i]); }

private:
    std::shared_ptr<const PaddedLines> text_;
    std::shared_ptr<BigBuffer> room_;
    std::uint32_t* numbers_ = nullptr;
    std::size_t size_ = 0;
};

// The padded lines of a data file through `table`, named by `kind` in the cache; nullptr when
// the file cannot be read.
std::shared_ptr<const PaddedLines> paddedLines(const DataFolder& data, std::string_view legacyPath,
                                               std::string_view kind, const ByteTable& table);

}  // namespace orvanel::search
