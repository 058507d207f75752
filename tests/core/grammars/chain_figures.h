// The figures of a keyword chain, as a grammar's index states them, for the table tests.
#pragma once

#include "core/grammars/keyword_table.h"

#include <set>
#include <span>
#include <string_view>
#include <tuple>

namespace orvanel::test {

struct ChainFigures {
    size_t tests = 0;
    size_t exact = 0;      // distinct exact keywords
    size_t contained = 0;  // distinct contained texts
    size_t pairs = 0;      // distinct pairs (and triples)
    size_t texts = 0;      // distinct texts named anywhere, a pair's texts one by one
    size_t pages = 0;      // distinct non-empty answers
};

inline ChainFigures figuresOf(std::span<const KeywordTest> chain) {
    std::set<std::string_view> exact, contained, texts, pages;
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> pairs;
    for (const KeywordTest& test : chain) {
        if (!test.result.empty()) pages.insert(test.result);
        for (const KeywordAlternative& a : test.alternatives) {
            if (a.kind == KeywordMatch::Exact) exact.insert(a.first);
            if (a.kind == KeywordMatch::Contains) contained.insert(a.first);
            if (a.kind == KeywordMatch::Pair) pairs.insert({a.first, a.second, a.third});
            for (std::string_view text : {a.first, a.second, a.third})
                if (!text.empty()) texts.insert(text);
        }
    }
    return {chain.size(), exact.size(), contained.size(), pairs.size(), texts.size(), pages.size()};
}

}  // namespace orvanel::test
