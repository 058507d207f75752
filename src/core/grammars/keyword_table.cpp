#include "core/grammars/keyword_table.h"

namespace orvanel {

bool keywordMatches(const KeywordAlternative& alternative, std::string_view keyword) {
    switch (alternative.kind) {
        case KeywordMatch::Exact:
            return keyword == alternative.first;
        case KeywordMatch::Contains:
            return keyword.find(alternative.first) != std::string_view::npos;
        case KeywordMatch::Pair:
            return keyword.find(alternative.first) != std::string_view::npos &&
                   keyword.find(alternative.second) != std::string_view::npos &&
                   keyword.find(alternative.third) != std::string_view::npos;
    }
    return false;
}

std::optional<std::string_view> firstKeywordMatch(std::span<const KeywordTest> chain,
                                                  std::string_view keyword) {
    for (const KeywordTest& test : chain)
        for (const KeywordAlternative& alternative : test.alternatives)
            if (keywordMatches(alternative, keyword)) return test.result;
    return std::nullopt;
}

}  // namespace orvanel
