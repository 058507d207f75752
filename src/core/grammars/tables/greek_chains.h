// The keyword chains behind the Greek grammar tables, one per grammar, tests in chain order.
// The two grammars read online hold the end of their address, after the grammar's fixed path.
#pragma once

#include "core/grammars/keyword_table.h"

#include <span>

namespace orvanel::greek_chains {

std::span<const KeywordTest> abel();
std::span<const KeywordTest> boxus();
std::span<const KeywordTest> wallace();
std::span<const KeywordTest> smyth();
std::span<const KeywordTest> burnouf();
std::span<const KeywordTest> cox();
std::span<const KeywordTest> gildersleeve();
std::span<const KeywordTest> burton();
std::span<const KeywordTest> conybeare();
std::span<const KeywordTest> botte();
std::span<const KeywordTest> thrall();
std::span<const KeywordTest> votaw();
std::span<const KeywordTest> eulalie();
std::span<const KeywordTest> greenlee();
std::span<const KeywordTest> wallaceGgbb();
std::span<const KeywordTest> bdf();
std::span<const KeywordTest> robertson();

}  // namespace orvanel::greek_chains
