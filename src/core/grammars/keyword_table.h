// Grammar keyword tables: a grammar's index of French grammatical keywords as an ordered chain
// of tests, each answering a page of that grammar's document.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace orvanel {

// How one alternative of a test compares with the keyword. Every comparison is byte by byte:
// case, accents and blanks count, nothing is trimmed or folded.
enum class KeywordMatch {
    Exact,     // the keyword equals the text
    Contains,  // the text occurs somewhere in the keyword
    Pair,      // all its texts (two or three) occur somewhere in the keyword, in any order
};

struct KeywordAlternative {
    KeywordMatch kind;
    std::string_view first;
    std::string_view second{};
    std::string_view third{};
};

constexpr KeywordAlternative exact(std::string_view text) { return {KeywordMatch::Exact, text}; }
constexpr KeywordAlternative contains(std::string_view text) { return {KeywordMatch::Contains, text}; }
constexpr KeywordAlternative both(std::string_view a, std::string_view b) {
    return {KeywordMatch::Pair, a, b};
}
constexpr KeywordAlternative all(std::string_view a, std::string_view b, std::string_view c) {
    return {KeywordMatch::Pair, a, b, c};
}

// One test of the chain: it matches when any alternative matches. A test whose result is empty
// still matches (and so stops the chain); it answers the empty text.
struct KeywordTest {
    std::initializer_list<KeywordAlternative> alternatives;
    std::string_view result;
};

bool keywordMatches(const KeywordAlternative& alternative, std::string_view keyword);

// The result of the first test of the chain that matches the keyword; nullopt when none does.
std::optional<std::string_view> firstKeywordMatch(std::span<const KeywordTest> chain,
                                                  std::string_view keyword);

}  // namespace orvanel
