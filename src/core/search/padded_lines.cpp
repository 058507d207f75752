#include "core/search/padded_lines.h"

#include "core/text/byte_words.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace orvanel::search {

ByteTable deleting(std::string_view signs) {
    ByteTable table;
    for (int b = 0; b < 256; ++b) {
        table.to[b] = static_cast<char>(b);
        table.kept[b] = signs.find(static_cast<char>(b)) == std::string_view::npos;
    }
    return table;
}

ByteTable lowering() {
    ByteTable table;
    for (int b = 0; b < 256; ++b) {
        table.to[b] = lowerCp1252(static_cast<char>(b));
        table.kept[b] = true;
    }
    return table;
}

namespace {

using namespace words;

// How many bytes are line feeds or carriage returns, eight at a time.
std::size_t countBreaks(const char* p, std::size_t n) {
    std::size_t count = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t w = load64(p + i);
        // One in each byte that is a break; their sum in the top byte.
        const std::uint64_t breaks = (zeroBytes(w ^ (kOnes * '\n')) | zeroBytes(w ^ (kOnes * '\r'))) >> 7;
        count += static_cast<std::size_t>((breaks * kOnes) >> 56);
    }
    for (; i < n; ++i) count += p[i] == '\n' || p[i] == '\r';
    return count;
}

// Whether the table keeps every ASCII byte, lowering A-Z and leaving the others as they are.
bool lowersAscii(const ByteTable& table) {
    for (int b = 0; b < 0x80; ++b) {
        const char lowered = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 0x20 : b);
        if (!table.kept[b] || table.to[b] != lowered) return false;
    }
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANEL_SIXTEEN_AT_ONCE 1
#endif

#if defined(ORVANEL_SIXTEEN_AT_ONCE)
// Sixteen bytes at a time through a table that deletes some ASCII bytes and keeps every other
// byte as it is (the sign tables), on processors with SSSE3's byte shuffle: the bytes to delete
// found by their two halves, the kept ones moved together by a shuffle for each eight.
class SixteenAtOnce {
public:
    // nullptr when the table is not of that kind or the processor lacks SSSE3.
    static std::unique_ptr<SixteenAtOnce> of(const ByteTable& table) {
        if (!__builtin_cpu_supports("ssse3")) return nullptr;
        auto made = std::make_unique<SixteenAtOnce>();
        for (int b = 0; b < 256; ++b) {
            if (table.kept[b]) {
                if (table.to[b] != static_cast<char>(b)) return nullptr;
            } else if (b >= 0x80) {
                return nullptr;
            } else {
                made->low_[b & 15] = static_cast<std::uint8_t>(made->low_[b & 15] | (1u << (b >> 4)));
            }
        }
        for (int h = 0; h < 8; ++h) made->high_[h] = static_cast<std::uint8_t>(1u << h);
        for (unsigned m = 0; m < 256; ++m) {
            std::uint8_t n = 0;
            for (std::uint8_t k = 0; k < 8; ++k)
                if (m & (1u << k)) {
                    made->first_[m][n] = k;
                    made->second_[m][n] = static_cast<std::uint8_t>(k + 8);
                    ++n;
                }
            for (std::uint8_t k = n; k < 8; ++k) made->first_[m][k] = made->second_[m][k] = 0x80;
            made->count_[m] = n;
        }
        return made;
    }

    // Copies from in[i] on, sixteen bytes at a time, up to the first line break or the last
    // sixteen bytes; returns whether it stopped on a break (at the new i). Writes up to eight
    // bytes past what it copies.
    __attribute__((target("ssse3"))) bool copy(const char* in, std::size_t& i, std::size_t size, char* out,
                                               std::size_t& o) const {
        const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(low_));
        const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(high_));
        const __m128i nibble = _mm_set1_epi8(15);
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= size;) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i deleted = _mm_and_si128(_mm_shuffle_epi8(low, _mm_and_si128(v, nibble)),
                                                  _mm_shuffle_epi8(high, _mm_and_si128(_mm_srli_epi16(v, 4), nibble)));
            auto kept = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(deleted, zero)));
            const auto breaks =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
            std::size_t step = 16;
            if (breaks) {
                step = static_cast<std::size_t>(std::countr_zero(breaks));
                kept &= (1u << step) - 1;
            }
            const unsigned a = kept & 0xFF, b = kept >> 8;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o),
                             _mm_shuffle_epi8(v, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first_[a]))));
            o += count_[a];
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o),
                             _mm_shuffle_epi8(v, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second_[b]))));
            o += count_[b];
            i += step;
            if (breaks) return true;
        }
        return false;
    }

private:
    alignas(16) std::uint8_t low_[16] = {};   // by low half: the high halves (0-7) deleted with it, as bits
    alignas(16) std::uint8_t high_[16] = {};  // by high half: its bit; none from 8 up
    alignas(16) std::uint8_t first_[256][8] = {};   // by mask of kept bytes: where they stand among the first eight
    alignas(16) std::uint8_t second_[256][8] = {};  // the same among the next eight
    std::uint8_t count_[256] = {};
};
#endif

}  // namespace

PaddedLines::PaddedLines(std::shared_ptr<const BigBuffer> raw, const ByteTable& table) : raw_(std::move(raw)) {
    const char* all = raw_->data();
    const std::size_t size = raw_->size();
    // At most one line per line feed or carriage return, and one more.
    const std::size_t most = countBreaks(all, size) + 1;
    const std::size_t copyAt = (most * sizeof(Line) + 63) / 64 * 64;
    // Sixteen bytes of room past the copy for the stores of eight bytes at a time.
    auto buffer = std::make_shared<BigBuffer>(copyAt + size + 3 * most + 16);
    auto* lineOut = reinterpret_cast<Line*>(buffer->data());
    char* out = buffer->data() + copyAt;
    // The table in one local array, which the copy's stores cannot alias: each byte's copy, in
    // bit 8 whether it is kept, in bit 9 whether it ends a line.
    std::array<std::uint16_t, 256> steps;
    for (int b = 0; b < 256; ++b)
        steps[b] = static_cast<std::uint16_t>(static_cast<unsigned char>(table.to[b]) | (table.kept[b] ? 0x100 : 0) |
                                              (b == '\n' || b == '\r' ? 0x200 : 0));
    // Lowering, the runs of eight ASCII bytes without a line break go by arithmetic.
    const bool eightAtOnce = std::endian::native == std::endian::little && lowersAscii(table);
#if defined(ORVANEL_SIXTEEN_AT_ONCE)
    const auto sixteen = eightAtOnce ? nullptr : SixteenAtOnce::of(table);
#endif
    // One pass: each line cut as LineCursor cuts it (at a line feed, a carriage return, or the
    // two together), copied between two blanks and followed by a line feed.
    std::size_t o = 0;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t lineCopy = o;
        out[o++] = ' ';
        std::size_t i = at;
        for (;;) {
#if defined(ORVANEL_SIXTEEN_AT_ONCE)
            if (sixteen && sixteen->copy(all, i, size, out, o)) break;
#endif
            if (eightAtOnce) {
                for (; i + 8 <= size; i += 8, o += 8) {
                    const std::uint64_t w = load64(all + i);
                    if ((w & kHigh) | zeroBytes(w ^ (kOnes * '\n')) | zeroBytes(w ^ (kOnes * '\r'))) break;
                    const std::uint64_t lowered = foldAscii(w);
                    std::memcpy(out + o, &lowered, 8);
                }
            }
            // Byte by byte up to the next eight, or to the line's end.
            const std::size_t stop = std::min(size, i + 8);
            std::uint16_t step = 0;
            for (; i < stop; ++i) {
                step = steps[static_cast<unsigned char>(all[i])];
                if (step & 0x200) break;
                out[o] = static_cast<char>(step);
                o += (step >> 8) & 1;
            }
            if (i >= size || (step & 0x200)) break;
        }
        new (lineOut + lineCount_++)
            Line{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(lineCopy)};
        out[o++] = ' ';
        out[o++] = '\n';
        std::size_t next = i;
        if (i < size) {
            next = i + 1;
            if (all[i] == '\r' && next < size && all[next] == '\n') ++next;
        }
        at = next;
    }
    lines_ = lineOut;
    copy_ = std::string_view(out, o);
    table_ = std::move(buffer);
}

FoundLines::FoundLines(std::shared_ptr<const PaddedLines> text)
    : text_(std::move(text)),
      room_(std::make_shared<BigBuffer>(std::max<std::size_t>(text_->lineCount(), 1) * sizeof(std::uint32_t))),
      numbers_(reinterpret_cast<std::uint32_t*>(room_->data())) {}

std::size_t PaddedLines::bytes() const { return raw_->capacity() + table_->capacity(); }

std::shared_ptr<const PaddedLines> paddedLines(const DataFolder& data, std::string_view legacyPath,
                                               std::string_view kind, const ByteTable& table) {
    const std::string name = "padded " + std::string(kind);
    const auto prepared =
        preparedForm(data, legacyPath, name, [&](std::shared_ptr<const BigBuffer> raw) -> std::shared_ptr<const PreparedForm> {
            // Offsets are kept in 32 bits; the copy adds three bytes a line.
            if (raw->size() >= std::numeric_limits<std::uint32_t>::max() / 4) return nullptr;
            return std::make_shared<PaddedLines>(std::move(raw), table);
        });
    return std::static_pointer_cast<const PaddedLines>(prepared);
}

}  // namespace orvanel::search
