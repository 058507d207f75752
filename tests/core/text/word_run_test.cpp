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

// The word without the punctuation at its ends, told by the text's code, from every byte of
// its run (the punctuation included).
TEST(WordRun, WordWithoutThePunctuationOfItsCode) {
    using enum PunctuationCode;
    struct Case {
        PunctuationCode code;
        std::string text;
        std::string run;   // as it stands between blanks
        std::string word;  // what the gesture takes
    };
    const std::vector<Case> cases = {
        // Bwgrkn: "(" comma, "\xC5" full stop, "\\" and ")" raised dot; "," "." ";" "]" are
        // accents and breathings, "V" "+" before a capital breathings.
        {Bwgrkn, "h+n o` lo,goj( kai. o` lo,goj h+n", "lo,goj(", "lo,goj"},
        {Bwgrkn, "pro.j to.n qeo,n\xC5", "qeo,n\xC5", "qeo,n"},
        {Bwgrkn, "ge,gonen\\ VIwa,nnhj) e;cei", "ge,gonen\\", "ge,gonen"},
        {Bwgrkn, "ge,gonen\\ VIwa,nnhj) e;cei", "VIwa,nnhj)", "VIwa,nnhj"},
        {Bwgrkn, "h+n o` lo,goj kai.", "kai.", "kai."},
        {Bwgrkn, "+Hn to. fw=j", "+Hn", "+Hn"},
        {Bwgrkn, "e;cei o] ge,gonen", "o]", "o]"},
        {Bwgrkn, "e;cei; pw/j", "e;cei;", "e;cei;"},
        {Bwgrkn, "ti, le,geij?", "le,geij?", "le,geij"},
        {Bwgrkn, "kai. \xC8o` lo,goj", "\xC8o`", "o`"},  // an apparatus sign before the word
        // SPIonic: "," "." ":" ";" are punctuation, "(" ")" breathings, "'" an elision.
        {SPIonic, "e)n a)rxh=| h)=n o( lo/goj, kai\\", "lo/goj,", "lo/goj"},
        {SPIonic, "e)n a)rxh=| h)=n o( lo/goj, kai\\", "o(", "o("},
        {SPIonic, "a)ll' ei)=pen: ti/;", "ei)=pen:", "ei)=pen"},
        {SPIonic, "a)ll' ei)=pen: ti/;", "ti/;", "ti/"},
        {SPIonic, "a)ll' ei)=pen: ti/;", "a)ll'", "a)ll'"},
        // Bwhebb: "`" sof pasuq (stored before the verse's last word, in display order); the
        // other signs are points.
        {Bwhebb, "`#r,a'h' taew> tyviareB>", "`#r,a'h'", "#r,a'h'"},
        {Bwhebb, "`#r,a'h' taew> tyviareB>", "tyviareB>", "tyviareB>"},
        {Bwhebb, "tp,x,r;m> yneP>\x83l[; ~Ah", "yneP>\x83l[;", "yneP>\x83l[;"},
        // OLBHEB, as the Masoretic text is shown: ":" sof pasuq, "-" maqaf.
        {Latin, "Ura h ta Mymsh ta Myhla arb tysarb:", "tysarb:", "tysarb"},
        {Latin, "Myhla lk-ta", "lk-ta", "lk-ta"},
        // Latin and French: punctuation, quotes and brackets at either end; apostrophes and
        // hyphens inside stay.
        {Latin, "In principio creavit Deus caelum et terram.", "terram.", "terram"},
        {Latin, W("Au commencement, Dieu créa"), "commencement,", "commencement"},
        {Latin, W("fils de David, (Jésus-Christ), dit"), W("(Jésus-Christ),"), W("Jésus-Christ")},
        {Latin, W("Il dit: «Que la lumière soit!»"), W("«Que"), "Que"},
        {Latin, W("Il dit: «Que la lumière soit!»"), W("soit!»"), "soit"},
        {Latin, W("Dieu créa l'homme; à"), "l'homme;", "l'homme"},
        {Latin, "\xAB \x93mot\x94 \xBB", "\x93mot\x94", "mot"},
        // Transliteration: the apostrophes are letters.
        {Transliteration, "'elohim 'et hashamayim we'et ha'arets.", "'elohim", "'elohim"},
        {Transliteration, "'elohim 'et hashamayim we'et ha'arets.", "ha'arets.", "ha'arets"},
    };
    for (const Case& c : cases) {
        const std::size_t at = c.text.find(c.run);
        ASSERT_NE(at, std::string::npos) << c.run;
        const std::size_t wordAtRun = c.run.find(c.word);
        ASSERT_NE(wordAtRun, std::string::npos) << c.word;
        for (std::size_t i = at; i < at + c.run.size(); ++i) {
            const TextRun w = wordAt(c.text, i, c.code);
            EXPECT_EQ(w.of(c.text), c.word) << c.text << " at " << i;
            EXPECT_EQ(w.begin, at + wordAtRun) << c.text << " at " << i;
        }
        // The caret just after the run, as a click past a verse's last word leaves it.
        EXPECT_EQ(wordAtCaret(c.text, at + c.run.size(), c.code).of(c.text), c.word) << c.text;
    }
}

TEST(WordRun, PunctuationAloneIsNoWord) {
    const std::string text = "et \x97 puis , \xC5 ";
    for (const std::size_t i : {3u, 10u}) {
        EXPECT_TRUE(wordAt(text, i, PunctuationCode::Latin).empty()) << i;
        EXPECT_EQ(wordAt(text, i, PunctuationCode::Latin).begin, i);
    }
    EXPECT_TRUE(wordAt(text, 12, PunctuationCode::Bwgrkn).empty());
    EXPECT_TRUE(wordAtCaret("` ", 2, PunctuationCode::Bwhebb).empty());
    EXPECT_EQ(wordAt(text, 1, PunctuationCode::Latin).of(text), "et");
    EXPECT_TRUE(wordAt(text, 99, PunctuationCode::Latin).empty());
}

TEST(WordRun, CodeOfTheFont) {
    using enum PunctuationCode;
    const std::vector<std::pair<std::string, PunctuationCode>> fonts = {
        {"Bwgrkn", Bwgrkn},    {"bwgrkl", Bwgrkn},   {"SPIonic", SPIonic},       {"Sgreek", SPIonic},
        {"GRENET", SPIonic},   {"Bwhebb", Bwhebb},   {"Bwtransh", Transliteration}, {"BWSymbs", Transliteration},
        {"OLBHEB", Latin},     {"Symbol", Latin},    {"Times New Roman", Latin}, {"", Latin},
        {"Bwgrkn2", Latin},
    };
    for (const auto& [font, code] : fonts) EXPECT_EQ(punctuationCodeOfFont(font), code) << font;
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
