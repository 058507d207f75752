// Counts written out in French: the noun (and a following participle) agrees with the number,
// singular for 0 and 1, plural from 2 ("0 verset", "1 occurrence", "2 versets trouvés").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanel {

// The word for `count`: `singular` for 0 and 1, else `plural` (`singular` + "s" when empty).
std::string agreeing(std::int64_t count, std::string_view singular, std::string_view plural = {});
// "<count> <word>", the word agreeing: counted(1, "verset") is "1 verset".
std::string counted(std::int64_t count, std::string_view singular, std::string_view plural = {});

// What a count counts as one occurrence of the term, so that two windows that count one term
// differently say how each counts.
enum class CountRule {
    WholeWord,          // the term as a whole word
    WordStart,          // a word beginning with the term, as typed
    WordStartCase,      // a word beginning with the term, capitals and small letters alike
    WordStartAccents,   // a word beginning with the term, accents and breathings set aside
    WordStartLetters,   // a Hebrew word beginning with the term's letters, points set aside
    Anywhere,           // the term anywhere, inside a word too, as typed
    AnywhereCase,       // the term anywhere, capitals and small letters alike
    AnywhereAccents,    // the term anywhere, accents, breathings and capitals set aside
    AnywhereLetters,    // the term's Hebrew letters anywhere, points set aside
    WholeWordSaid,      // the term as a whole word, said: another window counts the same text otherwise
};
// The phrase written after a count line: " (d\xE9but de mot)" and so on, Windows-1252, with
// its leading blank; empty for whole words, which need no word unless another window counts the
// same text by another rule.
std::string_view countRuleNote(CountRule rule);

}  // namespace orvanel
