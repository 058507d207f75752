#include "core/search/padded_lines.h"

#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <cstring>
#include <limits>
#include <new>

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

PaddedLines::PaddedLines(std::shared_ptr<const BigBuffer> raw, const ByteTable& table) : raw_(std::move(raw)) {
    const char* all = raw_->data();
    const std::size_t size = raw_->size();
    // At most one line per line feed or carriage return, and one more.
    std::size_t breaks = 0;
    for (const char c : {'\n', '\r'})
        for (const char* p = all; (p = static_cast<const char*>(std::memchr(p, c, all + size - p))); ++p) ++breaks;
    const std::size_t most = breaks + 1;
    const std::size_t copyAt = (most * sizeof(Line) + 63) / 64 * 64;
    auto buffer = std::make_shared<BigBuffer>(copyAt + size + 3 * most);
    auto* lineOut = reinterpret_cast<Line*>(buffer->data());
    char* out = buffer->data() + copyAt;
    // The table in one local array, which the copy's stores cannot alias: each byte's copy, and
    // in the high byte 1 when it is kept.
    std::array<std::uint16_t, 256> steps;
    for (int b = 0; b < 256; ++b)
        steps[b] = static_cast<std::uint16_t>(static_cast<unsigned char>(table.to[b]) | (table.kept[b] ? 0x100 : 0));
    std::size_t o = 0;
    LineCursor cursor(raw_->view());
    std::string_view line;
    while (cursor.next(line)) {
        const std::size_t at = static_cast<std::size_t>(line.data() - all);
        const std::size_t end = at + line.size();
        new (lineOut + lineCount_++)
            Line{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end), static_cast<std::uint32_t>(o)};
        out[o++] = ' ';
        for (std::size_t i = at; i < end; ++i) {
            const std::uint16_t step = steps[static_cast<unsigned char>(all[i])];
            out[o] = static_cast<char>(step);
            o += step >> 8;
        }
        out[o++] = ' ';
        out[o++] = '\n';
    }
    lines_ = lineOut;
    copy_ = std::string_view(out, o);
    table_ = std::move(buffer);
}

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

}  // namespace orvanel::search
