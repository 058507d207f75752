#include "core/wordstudy/form_analysis.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/wordstudy/lsj_gloss.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;

// Three verses: a label with two blanks, one with one blank, a capitalised form; "le,gw" stands
// first as a lemma, then as a form.
const std::string kParsed =
    "Joh 1:1  VEn evn (pd) avrch/| avrch, (ndfsc) h+n eivmi, (viia3s) o` o` (dnms) lo,goj lo,goj (nnmsc)\r\n"
    "Joh 1:2 ei=pen le,gw (viaa3s) le,gw le,gw (vipa1s)\r\n"
    "Joh 1:3  kai. kai, (cc) Qeo,j qeo,j (nnmsc) qeo,n qeo,j (namsc)\r\n";

TEST(GreekFormAnalysis, FindsTheItemWhoseFormIsTyped) {
    TempDir dir;
    dir.write("data/modules/NA27/na27p.txt", kParsed);
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    struct Case {
        const char* form;
        const char* lemmaShown;  // empty: not found
        const char* code;
    };
    const Case cases[] = {
        {"logoj", "lo,goj", "nnmsc"},
        {"lo,goj", "lo,goj", "nnmsc"}, // typed with its accent
        {"VEn", "evn", "pd"},         // and its breathing
        {"En", "evn", "pd"},          // first word after a two-blank label ("V" is a sign)
        {"eipen", "le,gw", "viaa3s"}, // first word after a one-blank label
        {"legw", "le,gw", "vipa1s"},  // the item before holds the letters in its lemma
        {"qeoj", "qeo,j", "nnmsc"},   // typed in small letters: the capitalised form of a verse's start
        {"Qeoj", "qeo,j", "nnmsc"},
        {"arc", "", ""},              // part of a form only
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const GreekFormAnalysis a = fctAnalyseGrec(data, c.form);
        EXPECT_EQ(a.found, *c.lemmaShown != '\0');
        EXPECT_EQ(a.lemmaShown, c.lemmaShown);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.analysis.empty(), a.code.empty());
    }
    const GreekFormAnalysis logos = fctAnalyseGrec(data, "logoj");
    EXPECT_EQ(logos.lemma, "logoj");
    EXPECT_NE(logos.analysis.find("nominatif"), std::string::npos);
}

TEST(GreekFormAnalysis, FormNotFoundOrFileMissing) {
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const GreekFormAnalysis a = fctAnalyseGrec(data, "logoj");
    EXPECT_FALSE(a.found);
    EXPECT_TRUE(a.lemma.empty() && a.code.empty() && a.analysis.empty());
    EXPECT_EQ(a.gloss, kNoGreekDefinition);
    EXPECT_NE(a.message.find("na27p.txt"), std::string::npos);
}

TEST(ShortLsjGloss, LastEqualHeadWordWins) {
    TempDir dir;
    dir.write("data/lex/lsjs.csv",
              "lo/goj1;a second word\r\n"
              "lo/goj;word; speech\r\n"
              "no separator here\r\n"
              "qeo/j;god\r\n"
              "qeo/j;deity\r\n"
              "a)rto/j;\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    struct Case {
        const char* lemma;
        const char* gloss;
        const char* lemmaAfter;
    };
    const Case cases[] = {
        {"lo,goj", "word speech", "lo/goj"},  // Bwgrkn signs dropped, ";" of the gloss deleted
        {"logoj1", "a second word", "lo/goj1"},
        {"qeoj", "deity", "qeo/j"},
        {"artoj", "Aucune entr\xE9" "e.", "a)rto/j"},  // empty gloss: the head word all the same
        {"Qeoj", "Aucune entr\xE9" "e.", "Qeoj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lemma);
        const LsjGloss g = fctSearchLSJSimpl(data, c.lemma);
        EXPECT_EQ(g.gloss, c.gloss);
        EXPECT_EQ(g.lemma, c.lemmaAfter);
    }
}

}  // namespace
}  // namespace orvanel
