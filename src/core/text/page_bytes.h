// A page being built, in large pages: the page of a frequent word runs to megabytes, and a
// string grown to that size touches every page twice over. Sized beforehand where the builder
// can bound the page; grown by doubling past that room.
#pragma once

#include "core/text/big_buffer.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace orvanel {

class PageBytes {
public:
    explicit PageBytes(std::size_t room = 0) : room_(room) {}
    void append(std::string_view s) {
        if (size_ + s.size() > room_.size()) grow(size_ + s.size());
        if (!s.empty()) std::memcpy(room_.data() + size_, s.data(), s.size());
        size_ += s.size();
    }
    PageBytes& operator+=(std::string_view s) {
        append(s);
        return *this;
    }
    PageBytes& operator+=(char c) {
        append(std::string_view(&c, 1));
        return *this;
    }
    std::string_view view() const { return {room_.data(), size_}; }
    std::size_t size() const { return size_; }

private:
    void grow(std::size_t needed) {
        std::size_t bigger = room_.size() < 4096 ? 4096 : room_.size() * 2;
        while (bigger < needed) bigger *= 2;
        BigBuffer larger(bigger);
        if (size_ > 0) std::memcpy(larger.data(), room_.data(), size_);
        room_ = std::move(larger);
    }

    BigBuffer room_;
    std::size_t size_ = 0;
};

}  // namespace orvanel
