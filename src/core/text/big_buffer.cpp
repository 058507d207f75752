#include "core/text/big_buffer.h"

#include "core/text/datafolder.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvanel {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Smaller buffers are plain allocations: a large page would mostly stay empty.
constexpr std::size_t kLargeFrom = std::size_t{256} << 10;

}  // namespace

BigBuffer::BigBuffer(std::size_t bytes) : size_(bytes) {
    if (bytes >= kLargeFrom) {
        const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        data_ = static_cast<char*>(std::aligned_alloc(kLargePage, rounded));
        if (data_) {
            capacity_ = rounded;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(data_, rounded, MADV_HUGEPAGE);
#endif
        }
    }
    if (!data_) {
        capacity_ = bytes > 0 ? bytes : 1;
        data_ = static_cast<char*>(std::malloc(capacity_));
        if (!data_) throw std::bad_alloc();
    }
}

BigBuffer::~BigBuffer() { std::free(data_); }

BigBuffer::BigBuffer(BigBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

std::optional<BigBuffer> readIntoBigBuffer(const std::filesystem::path& path, std::size_t* nulls) {
    CheckedFile file(path);
    if (!file.isOpen()) return std::nullopt;
    BigBuffer buffer(static_cast<std::size_t>(file.size()));
    if (nulls) *nulls = 0;
    // A file cut short meanwhile gives what it still held.
    buffer.shrink(file.read(buffer.data(), buffer.size(), nulls));
    return buffer;
}

}  // namespace orvanel
