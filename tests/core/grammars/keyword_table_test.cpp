#include "core/grammars/keyword_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanel {
namespace {

const KeywordTest kChain[] = {
    {{exact("verbe")}, "1"},
    {{contains("waw conversif")}, "2"},
    {{both("qal", "parfait")}, "3"},
    {{all("verbe", "suffixe", "pronom")}, "4"},
    {{exact("vide")}, ""},
    {{contains("waw"), contains("vid")}, "5"},
    {{exact("qer\xE9"), contains("conversif")}, "6"},
};

TEST(KeywordTable, FirstMatchingTestAnswers) {
    const struct {
        std::string keyword;
        std::optional<std::string> answer;
    } cases[] = {
        {"verbe", "1"},
        {"le waw conversif", "2"},      // taken before the later tests on "waw" and "conversif"
        {"waw", "5"},
        {"conversif", "6"},
        {"parfait du qal", "3"},         // both texts, in any order
        {"qal", std::nullopt},           // one text of the pair is not enough
        {"pronom suffixe du verbe", "4"},
        {"verbe suffixe", std::nullopt},  // two of the three texts
        {"vide", ""},                    // an empty answer still stops the chain
        {"vider", "5"},
        {"qer\xE9", "6"},
        {"Verbe", std::nullopt},         // case counts
        {"verbe ", std::nullopt},        // blanks count
        {"qere", std::nullopt},          // accents count
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        const auto answer = firstKeywordMatch(kChain, c.keyword);
        EXPECT_EQ(answer ? std::optional<std::string>(*answer) : std::nullopt, c.answer);
    }
}

}  // namespace
}  // namespace orvanel
