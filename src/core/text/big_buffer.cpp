#include "core/text/big_buffer.h"

#include "core/text/datafolder.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvanel {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Smaller buffers are plain allocations: a large page would mostly stay empty.
constexpr std::size_t kLargeFrom = std::size_t{256} << 10;

// The null bytes and the line feeds of a piece, counted sixteen bytes at a time: each byte's
// matches are added up in a byte of their own, summed before one could overflow.
void countNullsAndLineFeeds(const char* in, std::size_t n, std::size_t& nulls, std::size_t& lineFeeds) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), lf = _mm_set1_epi8('\n');
    const auto total = [&zero](__m128i counts) {
        const __m128i sums = _mm_sad_epu8(counts, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    };
    while (i + 16 <= n) {
        __m128i nullCounts = zero, feedCounts = zero;
        for (int round = 0; round < 255 && i + 16 <= n; ++round, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            nullCounts = _mm_sub_epi8(nullCounts, _mm_cmpeq_epi8(v, zero));
            feedCounts = _mm_sub_epi8(feedCounts, _mm_cmpeq_epi8(v, lf));
        }
        nulls += total(nullCounts);
        lineFeeds += total(feedCounts);
    }
#endif
    for (; i < n; ++i) {
        nulls += in[i] == '\0' ? 1 : 0;
        lineFeeds += in[i] == '\n' ? 1 : 0;
    }
}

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
      capacity_(std::exchange(other.capacity_, 0)),
      lineFeeds_(std::exchange(other.lineFeeds_, std::nullopt)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        lineFeeds_ = std::exchange(other.lineFeeds_, std::nullopt);
    }
    return *this;
}

std::optional<BigBuffer> readIntoBigBuffer(const std::filesystem::path& path, std::size_t* nulls) {
    CheckedFile file(path);
    if (!file.isOpen()) return std::nullopt;
    BigBuffer buffer(static_cast<std::size_t>(file.size()));
    if (!nulls) {
        // A file cut short meanwhile gives what it still held.
        buffer.shrink(file.read(buffer.data(), buffer.size()));
        return buffer;
    }
    // Read in pieces small enough to be counted while they are still in the cache.
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    std::size_t done = 0, lineFeeds = 0;
    *nulls = 0;
    while (done < buffer.size()) {
        const std::size_t asked = std::min(kPiece, buffer.size() - done);
        const std::size_t got = file.read(buffer.data() + done, asked);
        countNullsAndLineFeeds(buffer.data() + done, got, *nulls, lineFeeds);
        done += got;
        if (got < asked) break;
    }
    buffer.shrink(done);
    buffer.setLineFeeds(lineFeeds);
    return buffer;
}

}  // namespace orvanel
