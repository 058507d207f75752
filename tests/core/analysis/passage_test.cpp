#include "core/analysis/passage.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(Passage, VersionShortcuts) {
    const std::pair<const char*, const char*> cases[] = {
        {"g", "NA27"}, {"h", "BHS"}, {"f", "LSG & Strong"}, {"a", "NET"}, {"l", "Vulgate"},
        {"G", "G"},    {" g", " g"}, {"g ", "g "},          {"", ""},     {"LSG", "LSG"},
    };
    for (const auto& [typed, version] : cases) EXPECT_EQ(expandVersionShortcut(typed), version) << typed;
    EXPECT_EQ(analysisCaption(""), W("Menu Général - "));
}

TEST(Passage, VerseBoxRule) {
    EXPECT_TRUE(verseBoxShowsVerse("LSG", "12"));
    EXPECT_TRUE(verseBoxShowsVerse("LSG", ""));
    EXPECT_FALSE(verseBoxShowsVerse("LSG", "2-"));
    EXPECT_FALSE(verseBoxShowsVerse("LSG", "-1"));
    for (const std::string& v : {W("NT hébreu"), std::string("WLC"), std::string("WHM")})
        EXPECT_FALSE(verseBoxShowsVerse(v, "3")) << v;
    EXPECT_TRUE(verseBoxShowsVerse("wlc", "3"));
}

TEST(Passage, PreviousAndNextVerse) {
    const struct {
        const char* verse;
        int step;
        const char* expected;
    } cases[] = {
        {"1", -1, "0"},  {"0", -1, "-1"}, {"-1", -1, "-2"}, {"3-5", +1, "4"}, {"", +1, "1"},
        {"x2", +1, "1"}, {"12", +1, "13"}, {" 7", +1, "8"},  {"7 ", -1, "6"},
        {"99999999999999999999", +1, "2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(steppedVerse(c.verse, c.step), c.expected) << c.verse;
}

TEST(Passage, KeyFilters) {
    for (int key : {8, int('/'), int('0'), int('5'), int('9')}) {
        EXPECT_TRUE(chapterKeyAccepted(key)) << key;
        EXPECT_TRUE(verseKeyAccepted(key)) << key;
    }
    EXPECT_FALSE(chapterKeyAccepted('-'));
    EXPECT_TRUE(verseKeyAccepted('-'));
    for (int key : {int('a'), int(' '), int('.'), int(':'), 13, 27}) EXPECT_FALSE(verseKeyAccepted(key)) << key;
}

TEST(Passage, PrintRange) {
    auto r = printRange("LSG", "3-5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, "3");
    EXPECT_EQ(r->last, "5");
    r = printRange("NA27", "12-");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first, "12");
    EXPECT_EQ(r->last, "");
    r = printRange("NA27", "1-2-3");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->last, "2-3");
    EXPECT_FALSE(printRange("LSG", "3"));
    EXPECT_FALSE(printRange("KJV", "3-5"));
}

TEST(Passage, RememberedPassage) {
    const struct {
        const char* file;  // nullptr: no file
        Passage expected;
    } cases[] = {
        {nullptr, {"", "", "", "1"}},
        {"TOB\r\nExode\r\n3\r\n14\r\n", {"TOB", "Exode", "3", "14"}},
        {"LSG\r\nJean\r\n3\r\n\r\n", {"LSG", "Jean", "3", "1"}},
        {"LSG\nJean\n", {"LSG", "Jean", "", "1"}},
        {"", {"", "", "", "1"}},
    };
    for (const auto& c : cases) {
        test::TempDir dataDir, user;
        if (c.file) dataDir.write("tools/prefs.ini", c.file);
        const Passage p = analysisPassageAtStart(DataFolder(dataDir.path(), user.path()));
        EXPECT_EQ(p.version, c.expected.version);
        EXPECT_EQ(p.book, c.expected.book);
        EXPECT_EQ(p.chapter, c.expected.chapter);
        EXPECT_EQ(p.verse, c.expected.verse);
    }
}

}  // namespace
}  // namespace orvanel
