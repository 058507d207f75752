// Eight bytes at a time in one 64-bit word, for the scans over whole texts.
#pragma once

#include <cstdint>
#include <cstring>

namespace orvanel::words {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

inline std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// 0x80 in each byte of `x` that is zero, 0 in the others (exact in every byte).
inline std::uint64_t zeroBytes(std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }

// A–Z to a–z in eight ASCII bytes at once.
inline std::uint64_t foldAscii(std::uint64_t w) {
    const std::uint64_t atLeastA = w + kOnes * (0x80 - 'A');
    const std::uint64_t aboveZ = w + kOnes * (0x80 - 'Z' - 1);
    return w | (((atLeastA & ~aboveZ) & kHigh) >> 2);
}

}  // namespace orvanel::words
