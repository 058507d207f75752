#include "core/search/scan_text.h"

#include "core/catalogue/encodings.h"
#include "core/text/byte_words.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ORVANEL_AVX2_SCAN 1
#endif

namespace orvanel::search {

std::size_t verseTextOffset(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return 0;
    const std::size_t blank = line.find(' ', colon);
    return blank == std::string_view::npos ? line.size() : blank + 1;
}

std::size_t noLabel(std::string_view) { return 0; }

std::string copyOf(std::string_view text, CopyForm form) {
    switch (form) {
    case CopyForm::Folded: return lowerCp1252(text);
    case CopyForm::StrippedNA7: return fctEnleverAccentsNA7(text);
    case CopyForm::StrippedNA27: return fctEnleveAccentsNA27(text);
    case CopyForm::StrippedNA27Folded: return lowerCp1252(fctEnleveAccentsNA27(text));
    case CopyForm::HebrewLetters: return fctEnleverCantillation(text);
    case CopyForm::StrippedNA7Forms: {
        // Items end at ") "; a line without a blank is a form alone.
        std::string forms;
        std::string items(trimView(text));
        replaceAll(items, ") ", ")\r\n");
        items.append("\r\n");
        LineCursor lines(items);
        std::string_view line;
        while (lines.next(line)) {
            if (line.empty()) continue;
            forms.append(line.substr(0, line.find(' '))).append(" ");
        }
        return fctEnleverAccentsNA7(forms);
    }
    case CopyForm::AsRead: break;
    }
    return std::string(text);
}

namespace {

// ---- copying byte by byte ------------------------------------------------------------------

// What a form makes of each byte: another byte, or nothing.
struct ByteForm {
    std::array<char, 256> to{};
    std::array<bool, 256> kept{};
    bool deletes = false;
};

bool singleCharacterSteps(std::span<const ChainStep> chain) {
    return std::all_of(chain.begin(), chain.end(),
                       [](const ChainStep& s) { return s.from.size() == 1 && s.to.size() <= 1; });
}

// The byte table of a form whose every step takes one character to at most one: then the copy
// of a text is the copies of its bytes one after the other. False for a form that is not so.
bool makeByteForm(CopyForm form, ByteForm& out) {
    switch (form) {
    case CopyForm::StrippedNA7:
        if (!singleCharacterSteps(chains::kEnleverAccentsNA7)) return false;
        break;
    case CopyForm::StrippedNA27:
    case CopyForm::StrippedNA27Folded:
        if (!singleCharacterSteps(chains::kEnleveAccentsNA27)) return false;
        break;
    case CopyForm::HebrewLetters:
        if (!singleCharacterSteps(chains::kCantillationFirst) || !singleCharacterSteps(chains::kCantillation))
            return false;
        break;
    case CopyForm::StrippedNA7Forms: return false;  // not byte by byte: see formsFolded
    default: break;
    }
    for (int b = 0; b < 256; ++b) {
        const std::string one = copyOf(std::string(1, static_cast<char>(b)), form);
        out.kept[b] = one.size() == 1;
        out.to[b] = one.empty() ? '\0' : one[0];
        if (!out.kept[b]) out.deletes = true;
    }
    return true;
}

const ByteForm* byteForm(CopyForm form) {
    struct Tables {
        std::array<ByteForm, 7> forms;
        std::array<bool, 7> ok{};
        Tables() {
            for (int f = 0; f < 7; ++f) ok[f] = makeByteForm(static_cast<CopyForm>(f), forms[f]);
        }
    };
    static const Tables tables;
    const auto f = static_cast<std::size_t>(form);
    return tables.ok[f] ? &tables.forms[f] : nullptr;
}

using namespace words;

std::size_t foldDeleting(const char* in, char* out, std::size_t n, const ByteForm& table) {
    std::size_t o = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(in[i]);
        out[o] = table.to[b];
        o += table.kept[b] ? 1 : 0;
    }
    return o;
}

// The StrippedNA7Forms copy of a parsed verse text, written to `out` through the StrippedNA7
// table: the same bytes as copyOf gives, in one pass without building the items. False (nothing
// written) for a text holding a carriage return, which copyOf reads as a line break of its own.
bool formsFolded(std::string_view text, char* out, std::size_t& written, const ByteForm& na7) {
    if (text.find('\r') != std::string_view::npos) return false;
    text = trimView(text);
    std::size_t o = 0;
    while (!text.empty()) {
        const std::size_t close = text.find(") ");
        const std::string_view item = text.substr(0, close == std::string_view::npos ? text.size() : close + 1);
        text = close == std::string_view::npos ? std::string_view() : text.substr(close + 2);
        const std::string_view form = item.substr(0, item.find(' '));
        o += foldDeleting(form.data(), out + o, form.size(), na7);
        out[o] = na7.to[static_cast<unsigned char>(' ')];
        o += na7.kept[static_cast<unsigned char>(' ')] ? 1 : 0;
    }
    written = o;
    return true;
}

// The line feeds in `n` bytes, sixteen at a time: each byte's matches added up in a byte of
// their own, summed before one could overflow.
std::size_t lineFeeds(const char* in, std::size_t n) {
    std::size_t count = 0, i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), lf = _mm_set1_epi8('\n');
    while (i + 16 <= n) {
        __m128i counts = zero;
        for (int round = 0; round < 255 && i + 16 <= n; ++round, i += 16)
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), lf));
        const __m128i sums = _mm_sad_epu8(counts, zero);
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; i < n; ++i) count += in[i] == '\n' ? 1 : 0;
    return count;
}

// One pass over the bytes for the copy made in place: sixteen bytes at a time are copied
// through the table (ASCII letters by arithmetic, the others looked up) and their line feeds
// found; `line(start, lineFeed)` is called at each line feed, after the bytes up to it are
// copied, and at the end for a last line without one (lineFeed = n).
template <class Line>
void foldInPlaceByLines(const char* in, char* out, std::size_t n, const ByteForm& table, Line line) {
    std::size_t start = 0, i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i beforeA = _mm_set1_epi8('A' - 1), afterZ = _mm_set1_epi8('Z' + 1), caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Bytes of 0x80 and more compare below 'A' as signed bytes: left as they are here.
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, beforeA), _mm_cmplt_epi8(v, afterZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(v, _mm_and_si128(upper, caseBit)));
        for (auto high = static_cast<unsigned>(_mm_movemask_epi8(v)); high; high &= high - 1) {
            const std::size_t k = i + static_cast<std::size_t>(std::countr_zero(high));
            out[k] = table.to[static_cast<unsigned char>(in[k])];
        }
        for (auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))); feeds; feeds &= feeds - 1) {
            const std::size_t k = i + static_cast<std::size_t>(std::countr_zero(feeds));
            line(start, k);
            start = k + 1;
        }
    }
#endif
    for (; i < n; ++i) {
        out[i] = table.to[static_cast<unsigned char>(in[i])];
        if (in[i] == '\n') {
            line(start, i);
            start = i + 1;
        }
    }
    if (start < n) line(start, n);
}

// ---- finding ---------------------------------------------------------------------------------

// How common a byte is in the texts, for choosing which bytes of a needle to look for first:
// the blank and the common small letters most, capitals, digits and signs least.
int commonness(unsigned char c) {
    static constexpr std::string_view kByFrequency = " etaoinsrhldcumpfgywbvkxjqz";
    const std::size_t at = kByFrequency.find(static_cast<char>(c));
    if (at != std::string_view::npos) return 100 - static_cast<int>(at);
    if (c >= 'A' && c <= 'Z') return 40;
    if (c >= 0x80) return 30;
    return 20;
}

}  // namespace

Finder::Finder(std::string_view needle) : needle_(needle) {
    // The least common byte.
    for (std::size_t i = 1; i < needle_.size(); ++i)
        if (commonness(static_cast<unsigned char>(needle_[i])) <
            commonness(static_cast<unsigned char>(needle_[rare_])))
            rare_ = i;
    if (!needle_.empty()) {
        first_ = kOnes * static_cast<unsigned char>(needle_.front());
        rareByte_ = kOnes * static_cast<unsigned char>(needle_[rare_]);
        last_ = kOnes * static_cast<unsigned char>(needle_.back());
        exact_ = needle_.size() <= 2 || (needle_.size() == 3 && rare_ == 1);
    }
}

namespace {

// Whether `n` bytes are the same: a plain loop, since needles are short and a library call
// costs more than the few bytes it compares.
bool sameBytes(const char* a, const char* b, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

#if defined(ORVANEL_AVX2_SCAN)
// The candidates of Finder::find thirty-two places at a time, on processors that have the
// instructions for it: the first match from `i` on, or npos with `i` moved on to the first
// place not looked at (fewer than 32 places before `last`).
__attribute__((target("avx2"))) std::size_t findWide(const char* h, std::size_t& i, std::size_t last,
                                                     std::size_t q1, std::size_t q2, char c0, char c1, char c2,
                                                     const char* needle, std::size_t m, bool exact) {
    const __m256i v0 = _mm256_set1_epi8(c0), v1 = _mm256_set1_epi8(c1), v2 = _mm256_set1_epi8(c2);
    for (; i + 31 <= last; i += 32) {
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i + q1));
        const __m256i a2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i + q2));
        auto hits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(a0, v0), _mm256_cmpeq_epi8(a1, v1)), _mm256_cmpeq_epi8(a2, v2))));
        for (; hits; hits &= hits - 1) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits));
            if (exact || sameBytes(h + at, needle, m)) return at;
        }
    }
    return std::string_view::npos;
}

bool hasWideScan() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

std::size_t Finder::find(std::string_view hay, std::size_t from) const {
    const std::size_t m = needle_.size();
    if (from > hay.size() || hay.size() - from < m) return std::string_view::npos;
    if (m == 0) return from;
    const char* h = hay.data();
    const std::size_t n = hay.size();
    if (m == 1) {
        const void* at = std::memchr(h + from, needle_[0], n - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - h) : std::string_view::npos;
    }
    // Candidates are the places where three bytes of the needle stand as in the needle (its
    // first, its least common and its last), eight places at a time, each then compared whole.
    const std::size_t q0 = 0, q1 = rare_, q2 = m - 1;
    const std::uint64_t b0 = first_, b1 = rareByte_, b2 = last_;
    const std::size_t last = n - m;  // the last place a match may start
    std::size_t i = from;
#if defined(ORVANEL_AVX2_SCAN)
    if (i + 31 <= last && hasWideScan()) {
        const std::size_t at = findWide(h, i, last, q1, q2, needle_[q0], needle_[q1], needle_[q2], needle_.data(), m, exact_);
        if (at != std::string_view::npos) return at;
    }
#endif
#if defined(__SSE2__)
    // Sixteen places at a time.
    {
        const __m128i v0 = _mm_set1_epi64x(static_cast<long long>(b0));
        const __m128i v1 = _mm_set1_epi64x(static_cast<long long>(b1));
        const __m128i v2 = _mm_set1_epi64x(static_cast<long long>(b2));
        const auto at16 = [h](std::size_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + k)); };
        const auto candidates = [&](std::size_t k) {
            return static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(at16(k + q0), v0), _mm_cmpeq_epi8(at16(k + q1), v1)),
                              _mm_cmpeq_epi8(at16(k + q2), v2))));
        };
        for (; i + 15 <= last; i += 16) {
            for (unsigned hits = candidates(i); hits; hits &= hits - 1) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits));
                if (exact_ || sameBytes(h + at, needle_.data(), m)) return at;
            }
        }
        // The last places in one block ending at the last place, those already seen left out.
        if (i <= last && last >= from + 15) {
            const std::size_t block = last - 15;
            for (unsigned hits = candidates(block) & (~0u << (i - block)); hits; hits &= hits - 1) {
                const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(hits));
                if (exact_ || sameBytes(h + at, needle_.data(), m)) return at;
            }
            return std::string_view::npos;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 7 <= last; i += 8) {
            std::uint64_t hits = zeroBytes((load64(h + i + q0) ^ b0) | (load64(h + i + q1) ^ b1) |
                                           (load64(h + i + q2) ^ b2));
            while (hits) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
                if (exact_ || sameBytes(h + at, needle_.data(), m)) return at;
                hits &= hits - 1;
            }
        }
    }
    for (; i <= last; ++i)
        if (h[i + q1] == needle_[q1] && sameBytes(h + i, needle_.data(), m)) return i;
    return std::string_view::npos;
}

// ---- the prepared text ---------------------------------------------------------------------

std::size_t sampledCount(std::string_view hay, std::string_view run) {
    constexpr std::size_t kSlices = 16, kSlice = 4096;
    if (run.empty()) return 0;
    const Finder finder(run);
    if (hay.size() <= kSlices * kSlice) return finder.count(hay);
    const std::size_t step = (hay.size() - kSlice) / (kSlices - 1);
    std::size_t n = 0;
    for (std::size_t k = 0; k < kSlices; ++k) n += finder.count(hay.substr(k * step, kSlice));
    return n;
}

struct ScanText::SampledCounts {
    std::mutex mutex;
    std::unordered_map<std::string, std::size_t> counts;
};

std::size_t ScanText::sampledCount(std::string_view run) const {
    std::lock_guard lock(sampled_->mutex);
    const auto [it, added] = sampled_->counts.try_emplace(std::string(run), 0);
    if (added) it->second = search::sampledCount(searchable(), run);
    return it->second;
}

ScanText::ScanText(std::shared_ptr<const BigBuffer> raw, CopyForm form, LabelEnd labelEnd)
    : raw_(std::move(raw)), form_(form), labelEnd_(labelEnd), sampled_(std::make_shared<SampledCounts>()) {
    const char* all = raw_->data();
    const std::size_t size = raw_->size();
    const ByteForm* byteTable = form == CopyForm::AsRead ? nullptr : byteForm(form);
    const bool deleting = form != CopyForm::AsRead && !inPlace();

    // The line table is sized first: one line per line feed, and one for a last line without.
    std::size_t lines = raw_->lineFeeds() ? *raw_->lineFeeds() : lineFeeds(all, size);
    if (size > 0 && all[size - 1] != '\n') ++lines;
    // One buffer holds the line table (a Line for each line, then for the forms that delete
    // characters a Span for each) and after it the copy.
    const std::size_t tableBytes = lines * (sizeof(Line) + (deleting ? sizeof(Span) : 0));
    const std::size_t copyAt = (tableBytes + 63) / 64 * 64;
    // A form alone gains a blank after it: the words' copy may outgrow their text by a byte a line.
    const std::size_t room = form == CopyForm::AsRead ? 0 : size + 1 + (form == CopyForm::StrippedNA7Forms ? lines : 0);
    auto table = std::make_shared<BigBuffer>(copyAt + room);
    const ByteForm* na7 = form == CopyForm::StrippedNA7Forms ? byteForm(CopyForm::StrippedNA7) : nullptr;
    auto* lineOut = reinterpret_cast<Line*>(table->data());
    auto* spanOut = reinterpret_cast<Span*>(table->data() + lines * sizeof(Line));
    char* out = form != CopyForm::AsRead ? table->data() + copyAt : nullptr;
    std::size_t copySize = inPlace() ? size : 0;
    std::size_t at = inPlace() ? size : 0;
    if (inPlace()) {
        // The copy made in the same pass that finds the lines; then each label becomes line
        // breaks ending with a blank, and each line's break line breaks.
        foldInPlaceByLines(all, out, size, *byteTable, [&](std::size_t start, std::size_t lineFeed) {
            std::size_t end = lineFeed;
            if (end > start && all[end - 1] == '\r') --end;
            const std::size_t text = start + std::min(labelEnd(std::string_view(all + start, end - start)), end - start);
            new (lineOut + lineCount_++) Line{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text),
                                              static_cast<std::uint32_t>(end)};
            if (text > start) {
                std::memset(out + start, '\n', text - start - 1);
                out[text - 1] = ' ';
            }
            std::memset(out + end, '\n', std::min(lineFeed + 1, size) - end);
        });
    }
    while (at < size) {
        const void* lf = std::memchr(all + at, '\n', size - at);
        std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - all) : size;
        const std::size_t next = lf ? end + 1 : size;
        if (end > at && all[end - 1] == '\r') --end;
        const std::size_t text = at + std::min(labelEnd(std::string_view(all + at, end - at)), end - at);
        new (lineOut + lineCount_++) Line{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(text),
                                          static_cast<std::uint32_t>(end)};
        if (form == CopyForm::AsRead) {
            // nothing to copy
        } else {
            const std::size_t begin = copySize;
            std::size_t written = 0;
            if (byteTable) {
                copySize += foldDeleting(all + text, out + copySize, end - text, *byteTable);
            } else if (na7 && formsFolded(std::string_view(all + text, end - text), out + copySize, written, *na7)) {
                copySize += written;
            } else {
                const std::string copied = copyOf(std::string_view(all + text, end - text), form);
                const std::size_t fits = std::min(copied.size(), end - text + (na7 ? 1 : 0));
                std::memcpy(out + copySize, copied.data(), fits);
                copySize += fits;
            }
            new (spanOut + (lineCount_ - 1)) Span{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(copySize)};
            out[copySize++] = '\n';
        }
        at = next;
    }
    lines_ = lineOut;
    spans_ = deleting ? spanOut : nullptr;
    if (out) copyView_ = std::string_view(out, copySize);
    lineTable_ = std::move(table);
}

namespace {

std::shared_ptr<const BigBuffer> bufferOf(std::string_view bytes) {
    auto buffer = std::make_shared<BigBuffer>(bytes.size());
    if (!bytes.empty()) std::memcpy(buffer->data(), bytes.data(), bytes.size());
    return buffer;
}

}  // namespace

ScanText::ScanText(std::string_view bytes, CopyForm form, LabelEnd labelEnd)
    : ScanText(bufferOf(bytes), form, labelEnd) {}

ScanText::ScanText(const ScanText& of, AsReadTag)
    : raw_(of.raw_), form_(CopyForm::AsRead), labelEnd_(of.labelEnd_), lineTable_(of.lineTable_),
      lines_(of.lines_), lineCount_(of.lineCount_), sampled_(std::make_shared<SampledCounts>()) {}

std::shared_ptr<const ScanText> ScanText::asRead(const std::shared_ptr<const ScanText>& text) {
    if (!text || text->form_ == CopyForm::AsRead) return text;
    return std::shared_ptr<const ScanText>(new ScanText(*text, AsReadTag{}));
}

std::size_t ScanText::bytes() const { return raw_->capacity() + lineTable_->capacity(); }

std::string_view ScanText::line(std::size_t i) const {
    return raw().substr(lines_[i].start, lines_[i].end - lines_[i].start);
}
std::string_view ScanText::label(std::size_t i) const {
    return trimView(raw().substr(lines_[i].start, lines_[i].text - lines_[i].start));
}
std::string_view ScanText::text(std::size_t i) const {
    return raw().substr(lines_[i].text, lines_[i].end - lines_[i].text);
}
std::string_view ScanText::copy(std::size_t i) const {
    if (form_ == CopyForm::AsRead) return text(i);
    return copyView_.substr(copyStart(i), copyEnd(i) - copyStart(i));
}
std::string_view ScanText::searchable() const { return form_ == CopyForm::AsRead ? raw() : copyView_; }

std::size_t ScanText::lineAt(std::size_t at, std::size_t from) const {
    return lastStartingBy(from, lineCount_, at, [this](std::size_t i) { return copyStart(i); });
}

std::vector<std::size_t> ScanText::linesHolding(std::string_view needle, std::size_t first) const {
    std::vector<std::size_t> found;
    auto gather = [&found](std::size_t line) { found.push_back(line); };
    visitHolding(searchable(), needle, first, form_ == CopyForm::AsRead, gather);
    return found;
}

std::vector<std::size_t> ScanText::linesHoldingAsRead(std::string_view needle, std::size_t first) const {
    std::vector<std::size_t> found;
    auto gather = [&found](std::size_t line) { found.push_back(line); };
    visitHolding(raw(), needle, first, true, gather);
    return found;
}

std::size_t ScanText::firstLineStartingWith(std::string_view prefix) const {
    for (std::size_t i = 0; i < lineCount_; ++i)
        if (line(i).starts_with(prefix)) return i;
    return lineCount_;
}

// ---- the cache of prepared forms -------------------------------------------------------------

std::shared_ptr<const PreparedForm> preparedForm(const DataFolder& data, std::string_view legacyPath,
                                                 std::string_view kind, const BuildForm& build,
                                                 const std::function<bool(std::string_view)>& serves) {
    struct Slot {
        std::string path, kind;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::shared_ptr<const PreparedForm> form;
        std::size_t bytes = 0;
    };
    static std::mutex mutex;
    static std::list<Slot> slots;  // most recently used first
    static std::size_t held = 0;

    const auto path = data.find(legacyPath);
    if (!path) return nullptr;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(*path, ec);
    if (ec) return nullptr;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) return nullptr;
    const std::string key = path->string();
    const auto same = [&](const Slot& s) { return s.path == key; };
    {
        std::lock_guard lock(mutex);
        const auto it = std::find_if(slots.begin(), slots.end(), same);
        if (it != slots.end() && it->time == time && it->size == size &&
            (it->kind == kind || (serves && serves(it->kind)))) {
            slots.splice(slots.begin(), slots, it);
            return it->form;
        }
    }
    // Read and built outside the lock: a large text takes a while.
    std::size_t nulls = 0;
    std::optional<BigBuffer> bytes = readIntoBigBuffer(*path, &nulls);
    // A damaged text (empty, UTF-16, binary) is not searched as if it held no match: the
    // caller says it cannot be read.
    if (!bytes || damagedTextReason(bytes->view(), nulls)) return nullptr;
    // A stray null byte reads as a blank, as in every reader of the same file.
    if (nulls > 0) blankStrayNulls(bytes->data(), bytes->view().size(), nulls);
    std::shared_ptr<const PreparedForm> form = build(std::make_shared<const BigBuffer>(std::move(*bytes)));
    if (!form) return nullptr;
    std::lock_guard lock(mutex);
    if (const auto it = std::find_if(slots.begin(), slots.end(), same); it != slots.end()) {
        held -= it->bytes;
        slots.erase(it);
    }
    const std::size_t formBytes = form->bytes();
    slots.push_front({key, std::string(kind), time, size, form, formBytes});
    held += formBytes;
    while (held > kPreparedFormsBytes && slots.size() > 1) {
        held -= slots.back().bytes;
        slots.pop_back();
    }
    return form;
}

namespace {

class Bytes : public PreparedForm {
public:
    explicit Bytes(std::shared_ptr<const BigBuffer> raw) : raw_(std::move(raw)) {}
    std::string_view raw() const override { return raw_->view(); }
    std::size_t bytes() const override { return raw_->capacity(); }

private:
    std::shared_ptr<const BigBuffer> raw_;
};

}  // namespace

std::shared_ptr<const PreparedForm> preparedBytes(const DataFolder& data, std::string_view legacyPath) {
    return preparedForm(
        data, legacyPath, "bytes",
        [](std::shared_ptr<const BigBuffer> raw) -> std::shared_ptr<const PreparedForm> {
            return std::make_shared<Bytes>(std::move(raw));
        },
        [](std::string_view) { return true; });
}

namespace {

std::string scanKind(CopyForm form, LabelEnd labelEnd) {
    std::string kind = "scan ";
    kind += std::to_string(static_cast<int>(form));
    kind += ' ';
    kind += std::to_string(reinterpret_cast<std::uintptr_t>(labelEnd));
    return kind;
}

}  // namespace

std::shared_ptr<const ScanText> scanText(const DataFolder& data, std::string_view legacyPath, CopyForm form,
                                         LabelEnd labelEnd) {
    const std::string kind = scanKind(form, labelEnd);
    // Every prepared text holds the lines as read, so any with the same labels serves AsRead.
    const std::string labels = kind.substr(kind.rfind(' '));
    const auto servesAsRead = [&](std::string_view held) { return held.starts_with("scan ") && held.ends_with(labels); };
    const auto prepared = preparedForm(
        data, legacyPath, kind,
        [&](std::shared_ptr<const BigBuffer> raw) -> std::shared_ptr<const PreparedForm> {
            // Offsets are kept in 32 bits.
            if (raw->size() >= std::numeric_limits<std::uint32_t>::max()) return nullptr;
            return std::make_shared<ScanText>(std::move(raw), form, labelEnd);
        },
        form == CopyForm::AsRead ? std::function<bool(std::string_view)>(servesAsRead)
                                 : std::function<bool(std::string_view)>());
    const auto text = std::static_pointer_cast<const ScanText>(prepared);
    return form == CopyForm::AsRead ? ScanText::asRead(text) : text;
}

std::size_t countPlain(std::string_view text, std::string_view word) {
    if (word.empty()) return 0;
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

}  // namespace orvanel::search
