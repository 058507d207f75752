#include "core/text/chain.h"

#include <array>

namespace orvanel {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t pos = text.find(from);
    if (pos == std::string::npos) return;
    if (from.size() == 1 && to.size() == 1) {
        for (; pos != std::string::npos; pos = text.find(from[0], pos + 1)) text[pos] = to[0];
        return;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t last = 0;
    for (; pos != std::string::npos; pos = text.find(from, last)) {
        out.append(text, last, pos - last);
        out.append(to);
        last = pos + from.size();
    }
    out.append(text, last, std::string::npos);
    text.swap(out);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string s(text);
    replaceAll(s, from, to);
    return s;
}

void applyChain(std::string& text, std::span<const ChainStep> chain) {
    for (const auto& step : chain) replaceAll(text, step.from, step.to);
}

std::string applied(std::string_view text, std::span<const ChainStep> chain) {
    std::string s(text);
    applyChain(s, chain);
    return s;
}

void deleteChars(std::string& text, std::string_view chars) {
    std::array<bool, 256> drop{};
    for (char c : chars) drop[static_cast<unsigned char>(c)] = true;
    std::size_t w = 0;
    for (char c : text)
        if (!drop[static_cast<unsigned char>(c)]) text[w++] = c;
    text.resize(w);
}

}  // namespace orvanel
