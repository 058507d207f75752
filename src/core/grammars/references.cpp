#include "core/grammars/references.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace orvanel {

namespace {

constexpr long long kValueLimit = 1'000'000'000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The whole number the text holds, blanks around it allowed; nullopt for anything else.
std::optional<int> wholePage(std::string_view text) {
    text = trimView(text);
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > kReferencesLastPage)
        return std::nullopt;
    return value;
}

}  // namespace

long long referencesPageValue(std::string_view pageText) {
    std::size_t i = 0;
    while (i < pageText.size() && isBlank(pageText[i])) ++i;
    bool negative = false;
    if (i < pageText.size() && (pageText[i] == '-' || pageText[i] == '+')) negative = pageText[i++] == '-';
    long long value = 0;
    for (; i < pageText.size() && pageText[i] >= '0' && pageText[i] <= '9'; ++i)
        value = std::min(kValueLimit, value * 10 + (pageText[i] - '0'));
    return negative ? -value : value;
}

std::optional<std::string> referencesPreviousPage(std::string_view pageText) {
    const long long value = referencesPageValue(pageText);
    if (value <= 0) return std::nullopt;
    return std::to_string(value - 1);
}

std::optional<std::string> referencesNextPage(std::string_view pageText) {
    const long long value = referencesPageValue(pageText);
    if (value >= kReferencesLastPage) return std::nullopt;
    return std::to_string(value + 1);
}

std::vector<std::string> referencesPictureNames(std::string_view work, std::string_view pageText) {
    if (work != kGeseniusWork) return {};
    const std::optional<int> page = wholePage(pageText);
    if (!page) return {};
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", *page);
    std::vector<std::string> names{std::string("\\ref\\ges\\ges_") + digits + "_0001.jpg"};
    const std::string older = "\\ref\\ges\\ges_0" + std::to_string(*page) + "_0001.jpg";
    if (*page <= 99 && older != names.front()) names.push_back(older);
    return names;
}

std::optional<std::filesystem::path> referencesPicture(const DataFolder& data, std::string_view work,
                                                       std::string_view pageText) {
    for (const std::string& name : referencesPictureNames(work, pageText))
        if (auto found = data.find(name)) return found;
    return std::nullopt;
}

}  // namespace orvanel
