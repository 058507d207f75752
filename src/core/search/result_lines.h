// Result lines held as places in the searched text until they are shown: a search records two
// numbers a hit (a line, a record), and each line is written out only when it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvanel::search {

class ResultLines {
public:
    // Writes the line of a hit from its two numbers; it keeps alive what it reads.
    using Writer = std::function<std::string(std::uint32_t, std::uint32_t)>;

    ResultLines() = default;
    explicit ResultLines(Writer writer) : writer_(std::move(writer)) {}

    void reserve(std::size_t n) { lists().entries.reserve(n); }
    // A hit, written by the writer when it is read.
    void add(std::uint32_t a, std::uint32_t b = 0) { lists().entries.push_back({a, b}); }
    // A line given whole.
    void push_back(std::string line) {
        Lists& l = lists();
        l.entries.push_back({static_cast<std::uint32_t>(l.owned.size()), kOwned});
        l.owned.push_back(std::move(line));
    }
    // The same hits written by another writer, sharing the numbers (for a complete list).
    ResultLines sameHits(Writer writer) const {
        ResultLines other(std::move(writer));
        other.lists_ = lists_;
        return other;
    }

    std::size_t size() const { return lists_ ? lists_->entries.size() : 0; }
    bool empty() const { return size() == 0; }
    std::string operator[](std::size_t i) const {
        const Entry& e = lists_->entries[i];
        return e.b == kOwned ? lists_->owned[e.a] : writer_(e.a, e.b);
    }
    std::string front() const { return (*this)[0]; }
    std::string back() const { return (*this)[size() - 1]; }
    std::vector<std::string> strings() const {
        std::vector<std::string> out;
        out.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
        return out;
    }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;
        const_iterator() = default;
        const_iterator(const ResultLines* lines, std::size_t i) : lines_(lines), i_(i) {}
        std::string operator*() const { return (*lines_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const ResultLines* lines_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const ResultLines& a, const ResultLines& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    friend bool operator==(const ResultLines& lines, const std::vector<std::string>& strings) {
        if (lines.size() != strings.size()) return false;
        for (std::size_t i = 0; i < strings.size(); ++i)
            if (lines[i] != strings[i]) return false;
        return true;
    }

private:
    struct Entry {
        std::uint32_t a, b;
    };
    struct Lists {
        std::vector<Entry> entries;
        std::vector<std::string> owned;
    };
    static constexpr std::uint32_t kOwned = 0xFFFFFFFF;
    // The lists to change: a list shared with a copy is copied first.
    Lists& lists() {
        if (!lists_) lists_ = std::make_shared<Lists>();
        else if (lists_.use_count() > 1) lists_ = std::make_shared<Lists>(*lists_);
        return *lists_;
    }
    Writer writer_;
    std::shared_ptr<Lists> lists_;
};

}  // namespace orvanel::search
