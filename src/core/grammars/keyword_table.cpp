#include "core/grammars/keyword_table.h"

#include "core/text/cp1252.h"

#include <string>

namespace orvanel {

namespace {

// The comparison on texts already folded to lower case.
bool foldedMatches(const KeywordAlternative& alternative, std::string_view keyword) {
    const auto holds = [&](std::string_view text) { return keyword.find(lowerCp1252(text)) != std::string_view::npos; };
    switch (alternative.kind) {
        case KeywordMatch::Exact:
            return keyword == lowerCp1252(alternative.first);
        case KeywordMatch::Contains:
            return holds(alternative.first);
        case KeywordMatch::Pair:
            return holds(alternative.first) && holds(alternative.second) && holds(alternative.third);
    }
    return false;
}

}  // namespace

bool keywordMatches(const KeywordAlternative& alternative, std::string_view keyword) {
    return foldedMatches(alternative, lowerCp1252(keyword));
}

std::optional<std::string_view> firstKeywordMatch(std::span<const KeywordTest> chain,
                                                  std::string_view keyword) {
    const std::string folded = lowerCp1252(keyword);
    for (const KeywordTest& test : chain)
        for (const KeywordAlternative& alternative : test.alternatives)
            if (foldedMatches(alternative, folded)) return test.result;
    return std::nullopt;
}

}  // namespace orvanel
