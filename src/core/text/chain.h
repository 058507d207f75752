// Ordered replacement chains: the conversions between legacy codes are tables of
// {from, to} steps applied one after the other to the whole text; the order matters
// (a later step sees what earlier steps produced).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

struct ChainStep {
    std::string_view from;  // never empty
    std::string_view to;    // empty: deletion
};

// Replaces every occurrence of `from` by `to`, scanning left to right without
// re-reading replaced text, so a replacement never makes a new match. An empty `from`
// leaves the text as it is.
void replaceAll(std::string& text, std::string_view from, std::string_view to);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

// Runs every step of the chain, in order, over the whole text.
void applyChain(std::string& text, std::span<const ChainStep> chain);
std::string applied(std::string_view text, std::span<const ChainStep> chain);

// Deletes every occurrence of each listed character, in the listed order. A chain whose
// steps all delete one character: the result is independent of the order.
void deleteChars(std::string& text, std::string_view chars);

}  // namespace orvanel
