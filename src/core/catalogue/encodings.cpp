#include "core/catalogue/encodings.h"

#include <array>

namespace orvanel {

namespace {

constexpr std::array<ChainStep, 20> kNA27{{
    {",", ""}, {"/", ""}, {"`", ""}, {"=", ""}, {".", ""},
    {"\xC5", ""}, {"\xC8", ""}, {"\xCE", ""}, {"\xD0", ""}, {"&", ""},
    {"v", ""}, {"|", ""}, {"V", ""}, {"<", ""}, {";", ""},
    {"\\", ""}, {"[", ""}, {"]", ""}, {"-", ""}, {"~", ""},
}};

constexpr std::array<ChainStep, 16> kBWtoSPIonic{{
    {"/", "="}, {"\xC5", ""}, {"v", ")"}, {"V", ")"}, {",", "/"}, {"~", "("},
    {"_", ""}, {"+", ""}, {"v", ""}, {"[", "("}, {".", "/"}, {"\\", ""},
    {"j", "s"}, {"c", "x"}, {"C", "x"}, {"`", "("},
}};

}  // namespace

const std::span<const ChainStep> kChainEnleveAccentsNA27{kNA27};
const std::span<const ChainStep> kChainBWtoSPIonic{kBWtoSPIonic};

std::string fctEnleveAccentsNA27(std::string_view text) { return applied(text, kNA27); }

std::string fctBWtoSPIonic(std::string_view text) { return applied(text, kBWtoSPIonic); }

}  // namespace orvanel
