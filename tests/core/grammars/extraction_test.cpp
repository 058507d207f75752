#include "core/grammars/extraction.h"
#include "core/text/cp1252.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using Words = std::vector<std::string>;

TEST(GrammarExtraction, AnalysesGiveKeywordsAndSelection) {
    const struct {
        std::string analysis;
        Words keywords;
        std::optional<std::size_t> selected;
    } cases[] = {
        {"verbe (v) indicatif (i) aoriste (a) actif (a) 3\xE8me personne (3) singulier (s)",
         {"verbe", "indicatif", "aoriste", "actif", "singulier"}, 1},
        {"nom (n) nominatif (n) masculin (m) singulier (s)", {"nom", "nominatif", "masculin", "singulier"}, 1},
        // "personnel" loses "personne"; the "l" left over is dropped with the code letter.
        {"pronom personnel (p)", {"pronom"}, 0},
        // Abbreviations are written out after "personne" is removed, so "pers." stays.
        {"verbe qal parfait 3\xE8me pers. masc. sing.",
         {"verbe", "qal", "parfait", "personne", "masculin", "singulier"}, 1},
        {"nom, masculin", {"nom", "masculin"}, 1},
        {"nom f\xE9m. plur. [x] 1\xE8re", {"nom", "f\xE9minin", "pluriel"}, 1},
        // Line breaks of a typed text separate like blanks; case counts.
        {"Verbe\r\nParfait\nduel", {"Verbe", "Parfait", "duel"}, 1},
        {"", {}, std::nullopt},
        {"(a) b 3 , ,", {}, std::nullopt},
        // Duplicates stay.
        {"nom nom", {"nom", "nom"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        const GrammarKeywords k = extractKeywords(c.analysis, false);
        EXPECT_EQ(k.keywords, c.keywords);
        EXPECT_EQ(k.selected, c.selected);
    }
}

TEST(GrammarExtraction, Utf8TextKeepsEveryScriptAndCountsCharacters) {
    const struct {
        std::string analysis;
        Words keywords;
        std::optional<std::size_t> selected;
    } cases[] = {
        // The French cleaning, written in UTF-8.
        {"verbe qal parfait 3\xC3\xA8me pers. f\xC3\xA9m. sing.",
         {"verbe", "qal", "parfait", "personne", "f\xC3\xA9minin", "singulier"}, 1},
        // Hebrew and Greek as typed; a one-letter word is dropped, a two-letter one is kept.
        {"\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D", {"\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D"}, 0},
        {"\xD7\x90 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 \xCE\xB5\xCE\xBD",
         {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", "\xCE\xB5\xCE\xBD"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        const GrammarKeywords k = extractKeywordsUtf8(c.analysis, false);
        EXPECT_EQ(k.keywords, c.keywords);
        EXPECT_EQ(k.selected, c.selected);
    }
    // Text of the code page gives what the code-page extraction gives, in UTF-8.
    const std::string french = "nom f\xE9m. plur. [x] 1\xE8re (a) 3\xE8me personne";
    Words expected;
    for (const std::string& w : extractKeywords(french, false).keywords) expected.push_back(cp1252ToUtf8(w));
    EXPECT_EQ(extractKeywordsUtf8(cp1252ToUtf8(french), false).keywords, expected);
    EXPECT_EQ(extractKeywordsUtf8("\xD7\x90 b", true).keywords, Words{"\xD7\x90 b"});
}

TEST(GrammarExtraction, ExactModeTakesTheWholeTextUnselected) {
    for (const std::string text : {"g\xE9nitif absolu", "3\xE8me pers. (a)", ""}) {
        const GrammarKeywords k = extractKeywords(text, true);
        EXPECT_EQ(k.keywords, Words{text});
        EXPECT_FALSE(k.selected);
    }
}

TEST(GrammarExtraction, FieldsSplitAtCommasAndLineBreaks) {
    const struct {
        std::string text;
        Words fields;
    } cases[] = {
        {"a,b\r\nc\nd\re", {"a", "b", "c", "d", "e"}},
        {"   lead,  x", {"lead", "x"}},
        // A quoted field keeps its commas and line breaks, loses its quotes and what follows them.
        {"\"a, b\r\nc\"tail,next", {"a, b\r\nc", "next"}},
        {"\"unclosed, rest", {"unclosed, rest"}},
        {"x\"y\",z", {"x\"y\"", "z"}},
        {"a,,b\r\n\r\n", {"a", "", "b", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(analysisFields(c.text), c.fields);
    }
    // A quoted field survives the whole extraction as one keyword.
    EXPECT_EQ(extractKeywords("nom,\"verbe\"", false).keywords, (Words{"nom", "verbe"}));
}

}  // namespace
}  // namespace orvanel
