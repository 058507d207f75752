// Result lines held as places in the searched text until they are shown: a search records a
// number or two a hit (a line, the line that names its record), and each line is written out
// only when it is read.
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
    // Writes the line of a hit from its two numbers (the second is the first when the hit was
    // given one); it keeps alive what it reads.
    using Writer = std::function<std::string(std::uint32_t, std::uint32_t)>;

    ResultLines() = default;
    explicit ResultLines(Writer writer) : writer_(std::move(writer)) {}

    void reserve(std::size_t n) { lists().first.reserve(n); }
    void add(std::uint32_t a) { add(a, a); }
    void add(std::uint32_t a, std::uint32_t b) {
        Lists& l = lists();
        if (b != a && !l.paired) {
            l.second = l.first;
            l.paired = true;
        }
        l.first.push_back(a);
        if (l.paired) l.second.push_back(b);
    }
    // The same hits written by another writer, sharing the numbers.
    ResultLines sameHits(Writer writer) const {
        ResultLines other(std::move(writer));
        other.lists_ = lists_;
        return other;
    }

    std::size_t size() const { return lists_ ? lists_->first.size() : 0; }
    bool empty() const { return size() == 0; }
    std::string operator[](std::size_t i) const {
        const std::uint32_t a = lists_->first[i];
        return writer_(a, lists_->paired ? lists_->second[i] : a);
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
    struct Lists {
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;  // kept once a second number differs from its first
        bool paired = false;
    };
    // The lists to change: lists shared with a copy are copied first.
    Lists& lists() {
        if (!lists_) lists_ = std::make_shared<Lists>();
        else if (lists_.use_count() > 1) lists_ = std::make_shared<Lists>(*lists_);
        return *lists_;
    }
    Writer writer_;
    std::shared_ptr<Lists> lists_;
};

}  // namespace orvanel::search
