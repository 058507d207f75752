#include "core/readers/verse/verse_scan.h"

namespace orvanel {

namespace {

bool opensField(std::string_view text, std::size_t pos) {
    return pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r' || text[pos - 1] == ',';
}
bool opensLine(std::string_view text, std::size_t pos) {
    return pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
}

// Every occurrence of `key` that `opens` accepts, in file order, until `stopAtFirst`.
template <typename Opens>
std::optional<std::string_view> scan(std::string_view text, std::string_view key, std::string_view enders,
                                     Opens opens, bool stopAtFirst) {
    if (key.empty() || key.find_first_of(enders) != std::string_view::npos) return std::nullopt;
    std::optional<std::string_view> hit;
    std::size_t pos = 0;
    while ((pos = text.find(key, pos)) != std::string_view::npos) {
        const std::size_t restBegin = pos + key.size();
        if (!opens(text, pos)) {
            pos = pos + 1;
            continue;
        }
        std::size_t end = text.find_first_of(enders, restBegin);
        if (end == std::string_view::npos) end = text.size();
        hit = text.substr(restBegin, end - restBegin);
        if (stopAtFirst) break;
        pos = end;
    }
    return hit;
}

constexpr std::string_view kFieldEnders = ",\r\n";
constexpr std::string_view kLineEnders = "\r\n";

}  // namespace

std::optional<std::string_view> lastFieldWithKey(std::string_view text, std::string_view key) {
    return scan(text, key, kFieldEnders, opensField, false);
}
std::optional<std::string_view> firstFieldWithKey(std::string_view text, std::string_view key) {
    return scan(text, key, kFieldEnders, opensField, true);
}
std::optional<std::string_view> firstLineWithKey(std::string_view text, std::string_view key) {
    return scan(text, key, kLineEnders, opensLine, true);
}

bool beginsWithVerseNumber(std::string_view line, std::string_view verse) {
    if (verse.empty() || line.substr(0, verse.size()) != verse) return false;
    return line.size() == verse.size() || line[verse.size()] < '0' || line[verse.size()] > '9';
}

VerseResult fileMissing() {
    VerseResult r;
    r.status = ReadStatus::FileMissing;
    return r;
}

VerseResult timesResult(std::string heading, std::string_view font, int size) {
    VerseResult r;
    r.font = font;
    r.fontSize = size;
    r.heading = std::move(heading);
    return r;
}

}  // namespace orvanel
