#include "core/text/word_run.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel {
namespace {

using test::W;

// The whole run between blanks, whatever marks of the legacy codes it holds, from any of its
// bytes.
TEST(WordRun, RunBetweenBlanksFromEveryByte) {
    struct Case {
        std::string text;
        std::string word;
    };
    const std::vector<Case> cases = {
        {"VEn avrch/| h+n o` lo,goj kai.", "lo,goj"},           // NA27, Bwgrkn accents
        {"VEn avrch/| h+n o` lo,goj kai.", "avrch/|"},          // iota subscript and circumflex
        {"evn avrch/| evpoi,hsen o` qeo.j", "evpoi,hsen"},       // LXX
        {"`#r,a'h' taew> tyviareB>", "tyviareB>"},              // BHS, vowel points
        {"yneP>\x83l[; tp,x,r;m>", "yneP>\x83l[;"},             // two words joined by maqqef
        {"In principio creavit Deus", "principio"},             // Vulgate
        {W("Dieu créa l'homme à son image,"), "l'homme"},       // LSG, elided article
        {W("Jésus-Christ, fils de David"), W("Jésus-Christ,")}, // hyphen and comma stay
    };
    for (const Case& c : cases) {
        const std::size_t at = c.text.find(c.word);
        ASSERT_NE(at, std::string::npos) << c.word;
        for (std::size_t i = at; i < at + c.word.size(); ++i) {
            const TextRun run = wordRunAt(c.text, i);
            EXPECT_EQ(run.of(c.text), c.word) << c.text << " at " << i;
            EXPECT_EQ(run.begin, at);
        }
    }
}

TEST(WordRun, BlanksLineEndsAndTheEdges) {
    const std::string text = "1 ab\r\n2\tcd\xA0" "ef ";
    EXPECT_TRUE(wordRunAt(text, 1).empty());   // a blank
    EXPECT_EQ(wordRunAt(text, 1).begin, 1u);
    EXPECT_TRUE(wordRunAt(text, 4).empty());   // a line end
    EXPECT_EQ(wordRunAt(text, 2).of(text), "ab");
    EXPECT_EQ(wordRunAt(text, 0).of(text), "1");
    EXPECT_EQ(wordRunAt(text, 8).of(text), "cd");  // tab before, no-break space after
    EXPECT_TRUE(wordRunAt(text, 99).empty());
    EXPECT_TRUE(wordRunAt("", 0).empty());
    // The caret: the word after it, else the one it ends.
    EXPECT_EQ(wordRunAtCaret("ab cd", 3).of("ab cd"), "cd");
    EXPECT_EQ(wordRunAtCaret("ab cd", 2).of("ab cd"), "ab");
    EXPECT_EQ(wordRunAtCaret("ab cd", 5).of("ab cd"), "cd");
    EXPECT_TRUE(wordRunAtCaret("ab  cd", 3).empty());
    EXPECT_TRUE(wordRunAtCaret("", 0).empty());
}

std::vector<std::string> words(std::string_view line, HebrewLineOrder order) {
    std::vector<std::string> out;
    for (const TextRun& r : hebrewWordsInReadingOrder(line, order)) out.emplace_back(r.of(line));
    return out;
}

TEST(HebrewReadingOrder, FirstWordFirstWhateverTheStoredOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(words("tysarb arb Myhla", HebrewLineOrder::Reading), (V{"tysarb", "arb", "Myhla"}));
    EXPECT_EQ(words("`#r,a'h' ~yhil{a/ ar'B' tyviareB>", HebrewLineOrder::Display),
              (V{"tyviareB>", "ar'B'", "~yhil{a/", "`#r,a'h'"}));
    EXPECT_EQ(words("12 ar'B' tyviareB>", HebrewLineOrder::NumberedDisplay), (V{"12", "tyviareB>", "ar'B'"}));
    EXPECT_EQ(words("12", HebrewLineOrder::NumberedDisplay), (V{"12"}));
    // Every blank separates: two in a row give an empty word, so nothing of the line is lost.
    EXPECT_EQ(words("a  b", HebrewLineOrder::Display), (V{"b", "", "a"}));
    EXPECT_TRUE(words("", HebrewLineOrder::Display).empty());
}

}  // namespace
}  // namespace orvanel
