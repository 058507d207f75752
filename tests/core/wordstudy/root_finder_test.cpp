#include "core/wordstudy/root_finder.h"

#include "core/text/counts.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using Words = std::vector<std::string>;

struct RootFiles {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    RootFiles() {
        dir.write("data/tools/list_NA27.txt", "lo,goj 330\r\nlo,gou 12\r\navrch, 1\r\nprolo,goj 2\r\nbad-line\r\n");
        dir.write("data/tools/list_BHS.txt", "abc 7\r\ncxa 1\r\n");
        dir.write("data/lex/lsjs.csv", "lo/goj1;word\r\nprolo/goj;preface\r\nno separator\r\n)/allo;other\r\n");
    }
};

TEST(RootFinder, ModesInGreekAndHebrew) {
    RootFiles f;
    struct Case {
        bool greek;
        const char* s;
        RootMode mode;
        Words words;
        const char* summary;
    };
    const Case cases[] = {
        {true, "log", RootMode::BeginsWith, {"lo,goj", "lo,gou"}, " 2 mots trouv\xE9s."},
        {true, "log", RootMode::Contains, {"lo,goj", "lo,gou", "prolo,goj"}, " 3 mots trouv\xE9s."},
        {true, "goj", RootMode::EndsWith, {"lo,goj", "prolo,goj"}, " 2 mots trouv\xE9s."},
        {true, "", RootMode::EndsWith, {"lo,goj", "lo,gou", "avrch,", "prolo,goj"}, " 4 mots trouv\xE9s."},
        {true, "Log", RootMode::Contains, {}, " 0 mot trouv\xE9."},
        {true, "lo,g", RootMode::BeginsWith, {"lo,goj", "lo,gou"}, " 2 mots trouv\xE9s."},  // typed with its accent
        {true, "", RootMode::None, {}, " 0 mot trouv\xE9."},
        // Hebrew: "commence par" looks at the stored word's end, "se termine par" at its start.
        {false, "c", RootMode::BeginsWith, {"abc"}, " 1 mot trouv\xE9."},
        {false, "c", RootMode::EndsWith, {"cxa"}, " 1 mot trouv\xE9."},
        {false, "x", RootMode::Contains, {"cxa"}, " 1 mot trouv\xE9."},
        {false, "x;", RootMode::Contains, {"cxa"}, " 1 mot trouv\xE9."},  // typed with a vowel point
        {false, "", RootMode::BeginsWith, {"abc", "cxa"}, " 2 mots trouv\xE9s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + (c.greek ? " grec" : " hebreu"));
        const RootResult r = c.greek ? fctRootGrec(f.data, c.s, c.mode, false) : fctRootHebreu(f.data, c.s, c.mode);
        EXPECT_EQ(r.words, c.words);
        EXPECT_EQ(r.summary, c.summary);
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(RootFinder, LsjHeadWordsAndSummary) {
    RootFiles f;
    const RootResult r = fctRootGrec(f.data, "logoj", RootMode::EndsWith, true);
    EXPECT_EQ(r.words, (Words{"lo,goj", "prolo,goj", "--"}));
    EXPECT_EQ(r.lsjWords, (Words{"lo/goj1", "prolo/goj"}));  // the digit is dropped for the comparison
    EXPECT_EQ(r.summary, " 4 mots trouv\xE9s ( 2 +  2).");
    ASSERT_EQ(r.messages.size(), 1u);  // the line without ";" is skipped and reported

    TempDir dir;
    std::string list, lsj;
    for (int i = 0; i < 60; ++i) list += "a" + std::to_string(i) + " 3\r\n";
    for (int i = 0; i < 7; ++i) lsj += "a" + std::to_string(i) + "x;gloss\r\n";
    dir.write("data/tools/list_NA27.txt", list);
    dir.write("data/lex/lsjs.csv", lsj);
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    EXPECT_EQ(fctRootGrec(data, "a", RootMode::BeginsWith, true).summary, " 67 mots trouv\xE9s ( 60 +  7).");
}

// The LSJ head words go to the dictionary in the texts' code, as the word typed there.
TEST(RootFinder, LsjHeadWordInTextCode) {
    const struct {
        const char* head;
        const char* typed;
    } cases[] = {
        {"a)gapa/w", "avgapa,w"},
        {"lo/goj", "lo,goj"},
        {"o(do/j", "o`do,j"},
        {"sxi/sma", "sci,sma"},
        {"fa/ragc", "fa,ragx"},
        {"lo/goj1", "lo,goj1"},
    };
    for (const auto& c : cases) EXPECT_EQ(lsjHeadWordInTextCode(c.head), c.typed) << c.head;
}

TEST(RootFinder, MissingListsAreReported) {
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const RootResult r = fctRootGrec(data, "a", RootMode::Contains, true);
    EXPECT_EQ(r.words, Words{"--"});
    EXPECT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.summary, " 0 mot trouv\xE9 ( 0 +  0).");
    EXPECT_EQ(fctRootHebreu(data, "a", RootMode::Contains).messages.size(), 1u);
    EXPECT_EQ(fctRootNbr(data, "a", true), "");
}

TEST(RootFinder, OccurrenceCount) {
    RootFiles f;
    EXPECT_EQ(fctRootNbr(f.data, "avrch,", true), "Hapax");
    EXPECT_EQ(fctRootNbr(f.data, "lo,gou", true), "12 instances");
    EXPECT_EQ(fctRootNbr(f.data, "lo,g", true), "");  // a prefix of a word is not the word
    EXPECT_EQ(fctRootNbr(f.data, "--", true), "");     // not in the list: no count, not the last line's
    EXPECT_EQ(fctRootNbr(f.data, "abc", false), "7 instances");
    EXPECT_EQ(fctRootNbr(f.data, "abc", true), "");
}

TEST(RootFinder, CopyText) {
    EXPECT_EQ(rootCopyText({"A", "B", "C"}), "A(B( C( ");
    EXPECT_EQ(rootCopyText({}), "");
}

}  // namespace
}  // namespace orvanel
