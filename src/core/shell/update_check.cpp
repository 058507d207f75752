#include "core/shell/update_check.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <limits>

namespace orvanel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `pos` into `value` (kept from overflowing); false when there are none.
bool readNumber(std::string_view text, std::size_t& pos, int& value) {
    const std::size_t start = pos;
    long long v = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        if (v < std::numeric_limits<int>::max()) v = v * 10 + (text[pos] - '0');
        ++pos;
    }
    value = static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
    return pos > start;
}

}  // namespace

std::string versionText(const ProgramVersion& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

std::optional<ProgramVersion> parseVersion(std::string_view text) {
    ProgramVersion v{0, 0, 0};
    int* parts[] = {&v.major, &v.minor, &v.revision};
    std::size_t pos = 0;
    if (!readNumber(text, pos, *parts[0])) return std::nullopt;
    for (int i = 1; i < 3; ++i) {
        if (pos + 1 >= text.size() || text[pos] != '.' || !isDigit(text[pos + 1])) break;
        ++pos;
        readNumber(text, pos, *parts[i]);
    }
    return v;
}

bool isNewer(const ProgramVersion& a, const ProgramVersion& b) {
    if (a.major != b.major) return a.major > b.major;
    if (a.minor != b.minor) return a.minor > b.minor;
    return a.revision > b.revision;
}

std::optional<ProgramVersion> pageVersion(std::string_view markup) {
    const std::size_t p = markup.find(kVersionMarker);
    if (p == std::string_view::npos) return std::nullopt;
    const std::size_t start = p + kVersionMarker.size() + 1;  // the blank after the marker
    if (start >= markup.size()) return std::nullopt;
    return parseVersion(markup.substr(start));
}

std::string newerVersionText(const ProgramVersion& page) {
    return "Il existe une nouvelle version : " + versionText(page);
}

std::string latestVersionText(const ProgramVersion& program) {
    return "Vous avez la derni\xE8re version : " + versionText(program);
}

std::optional<UpdateResult> checkUpdate(std::string_view markup, const ProgramVersion& program) {
    const std::optional<ProgramVersion> page = pageVersion(markup);
    if (!page) return std::nullopt;
    if (isNewer(*page, program)) return UpdateResult{true, newerVersionText(*page)};
    return UpdateResult{false, latestVersionText(program)};
}

UpdateNotice updateNotice(std::string_view resultText, const ProgramVersion& program) {
    const std::size_t colon = resultText.find(':');
    const std::string_view after = colon == std::string_view::npos ? resultText : resultText.substr(colon + 1);
    const std::optional<ProgramVersion> found = parseVersion(trimView(after));
    if (found && isNewer(*found, program)) {
        std::string text(resultText);
        return {true, text, text + "\r\n\r\nVoulez-vous consulter le site officiel ?"};
    }
    return {false, std::string(kNoUpdateStatus), {}};
}

}  // namespace orvanel
