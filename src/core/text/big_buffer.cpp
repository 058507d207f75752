#include "core/text/big_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvanel {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Smaller buffers are plain allocations.
constexpr std::size_t kMappedFrom = std::size_t{256} << 10;
// From this size on a buffer is held in large pages: it loses at most a quarter of a large page
// to rounding.
constexpr std::size_t kLargePagesFrom = std::size_t{8} << 20;

#if defined(__linux__)
// Mapped straight from the system, so that the memory goes back to it as soon as the buffer is
// freed (a freed heap block may stay with the process) and only the pages touched are taken.
char* mapped(std::size_t bytes, std::size_t& capacity) {
    const bool large = bytes >= kLargePagesFrom;
    const std::size_t page = large ? kLargePage : std::size_t{4096};
    capacity = (bytes + page - 1) / page * page;
    const std::size_t asked = large ? capacity + kLargePage : capacity;
    void* at = mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    auto* data = static_cast<char*>(at);
    if (large) {
        // Aligned on a large page, the rest given back.
        const auto address = reinterpret_cast<std::uintptr_t>(data);
        char* aligned = data + ((kLargePage - address % kLargePage) % kLargePage);
        if (aligned > data) munmap(data, static_cast<std::size_t>(aligned - data));
        const std::size_t tail = static_cast<std::size_t>(data + asked - (aligned + capacity));
        if (tail > 0) munmap(aligned + capacity, tail);
        data = aligned;
#if defined(MADV_HUGEPAGE)
        madvise(data, capacity, MADV_HUGEPAGE);
#endif
    }
    return data;
}
#endif

}  // namespace

// A buffer of kMappedFrom bytes or more is mapped (its capacity says so), a smaller one allocated.
BigBuffer::BigBuffer(std::size_t bytes) : size_(bytes) {
#if defined(__linux__)
    if (bytes >= kMappedFrom) {
        data_ = mapped(bytes, capacity_);
        if (!data_) throw std::bad_alloc();
        return;
    }
#endif
    capacity_ = bytes > 0 ? bytes : 1;
    data_ = static_cast<char*>(std::malloc(capacity_));
    if (!data_) throw std::bad_alloc();
}

namespace {

void release(char* data, std::size_t capacity) {
    if (!data) return;
#if defined(__linux__)
    if (capacity >= kMappedFrom) {
        munmap(data, capacity);
        return;
    }
#endif
    std::free(data);
}

}  // namespace

BigBuffer::~BigBuffer() { release(data_, capacity_); }

BigBuffer::BigBuffer(BigBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
    if (this != &other) {
        release(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

std::optional<BigBuffer> readIntoBigBuffer(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    BigBuffer buffer(static_cast<std::size_t>(size));
    in.read(buffer.data(), static_cast<std::streamsize>(size));
    // A file cut short meanwhile gives what it still held.
    buffer.shrink(static_cast<std::size_t>(in.gcount()));
    return buffer;
}

}  // namespace orvanel
