// The chains of tests behind the Hebrew keyword tables of hebrew.h, in chain order, so that their
// shape can be checked against the grammars' indexes. Cellerier's chain holds the stored pages,
// before the one that fctGrammaireCellerier adds.
#pragma once

#include "core/grammars/keyword_table.h"

#include <span>

namespace orvanel {

std::span<const KeywordTest> grammarChainJouon();
std::span<const KeywordTest> grammarChainGuide();
std::span<const KeywordTest> grammarChainDriver();
std::span<const KeywordTest> grammarChainGesenius();
std::span<const KeywordTest> grammarChainCellerier();
std::span<const KeywordTest> grammarChainAuvray();
std::span<const KeywordTest> grammarChainWaltke();
std::span<const KeywordTest> grammarChainWeingreen();
std::span<const KeywordTest> grammarChainIngelaere();
std::span<const KeywordTest> grammarChainScott();

// The rows of the two scripture indexes: each row's alternatives are the book names it contains.
std::span<const KeywordTest> scriptureIndexJouon();
std::span<const KeywordTest> scriptureIndexAbel();

}  // namespace orvanel
