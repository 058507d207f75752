#include "core/display/selectors.h"
#include "core/catalogue/books.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(MainSelectors, VersionListInOrder) {
    const char* expected[] = {"BHS*", "TM*", "NA27", "NA27*", "TC",  "GRK", "LXX", "BHS/LXX",
                              "---",  "VUL", "---",  "BA",    "DRB", "LSG", "OST", "CRP",
                              "MRT",  "FIL", "---",  "NET",   "---", "JOS", "JOS-E"};
    ASSERT_EQ(kMainVersionList.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(kMainVersionList[i], expected[i]) << i;
}

TEST(MainSelectors, AVersionChangeTakesTheFirstBookOfAnotherFamily) {
    const struct {
        const char* version;
        const char* book;   // UTF-8
        const char* after;  // UTF-8; nullptr: the book stays
    } cases[] = {
        {"HH", "Bénédictions", "Homère - Iliade"},   // a tractate under Homer and Hesiod
        {"TAL", "Genèse", "Bénédictions"},           // a Bible book under the Talmud
        {"LSG", "Homère - Iliade", "Genèse"},         // a poem back under a Bible
        {"JOS", "Jean", "Antiquités judaïques"},
        {"TAL", " Bénédictions ", nullptr},           // in the list, blanks aside
        {"NA27", "Jean", nullptr},
        {"HH", "Homère - Odyssée", nullptr},
        {"LSG", "1ère de Clément", nullptr},          // no list knows it: typed for its version
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.book);
        const auto after = bookAfterVersionChange(c.version, W(c.book));
        if (!c.after) EXPECT_FALSE(after) << *after;
        else EXPECT_EQ(after.value_or("(stays)"), W(c.after));
    }
}

TEST(MainSelectors, BookListByVersion) {
    const auto books = RemplirLivres("LSG");
    ASSERT_EQ(books.size(), 66u);
    EXPECT_EQ(books.front(), W("Genèse"));
    EXPECT_EQ(books[21], "Cantique des cantiques");
    EXPECT_EQ(books.back(), W("Révélation"));
    EXPECT_EQ(RemplirLivres("").size(), 66u);

    const auto hh = RemplirLivres("HH");
    ASSERT_EQ(hh.size(), 6u);
    EXPECT_EQ(hh.front(), W("Homère - Iliade"));
    EXPECT_EQ(hh.back(), W("Hésiode - Bouclier d'Héraklès"));
    EXPECT_EQ(RemplirLivres(W("Homère")), (std::vector<std::string_view>{"Iliade", W("Odyssée")}));
    const auto tal = RemplirLivres("TAL");
    ASSERT_EQ(tal.size(), 18u);
    EXPECT_EQ(tal.front(), W("Bénédictions"));
    EXPECT_EQ(tal.back(), "Du tabernacle / Bereitha");
    // Josephus, in Greek and in English: the four works the chapter reader knows.
    const std::string antiquities = W("Antiquités judaïques");
    const std::vector<std::string_view> josephus{antiquities, "Guerre des Juifs", "Vie de FJ", "Contre Apion"};
    EXPECT_EQ(RemplirLivres("JOS"), josephus);
    EXPECT_EQ(RemplirLivres("JOS-E"), josephus);
}

TEST(MainSelectors, ChapterAndVerseCounts) {
    const struct {
        const char* book;
        int chapters;
        int chapter;
        int verses;
    } cases[] = {
        {"Genèse", 50, 1, 31},     {"Psaumes", 150, 119, 176}, {"Psaumes", 150, 117, 2},
        {"Abdias", 1, 1, 21},      {"Malachie", 4, 4, 6},      {"Jean", 21, 3, 36},
        {"3 Jean", 1, 1, 14},      {"Philémon", 1, 1, 25},     {"Philippiens", 4, 4, 23},
        {"Révélation", 22, 22, 21}, {"Genèse", 50, 51, 0},     {"Genèse", 50, 0, 0},
        {"Judith", 0, 1, 0},       {"genèse", 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + std::to_string(c.chapter));
        EXPECT_EQ(chapterCount(W(c.book)), c.chapters);
        EXPECT_EQ(verseCount(W(c.book), c.chapter), c.verses);
    }
    int chapters = 0, verses = 0;
    for (const Book& book : kBooks) {
        chapters += chapterCount(book.french);
        for (int c = 1; c <= chapterCount(book.french); ++c) verses += verseCount(book.french, c);
    }
    EXPECT_EQ(chapters, 1189);
    EXPECT_EQ(verses, 31102);
}

TEST(MainSelectors, ChapterAndVerseLists) {
    const auto ruth = chapterList("Ruth");
    EXPECT_EQ(ruth, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(chapterList("Livre").empty());

    const auto jude = verseList("Jude", " 1 ");
    ASSERT_EQ(jude.size(), 25u);
    EXPECT_EQ(jude.front(), "1");
    EXPECT_EQ(jude.back(), "25");
    for (const char* chapter : {"", "abc", "2", "-1", "1-2", "99999999999"}) {
        SCOPED_TRACE(chapter);
        EXPECT_TRUE(verseList("Jude", chapter).empty());
    }
}

TEST(MainSelectors, UpDownStepsByOneNeverBelowOne) {
    const struct {
        const char* text;
        Step step;
        const char* result;
    } cases[] = {
        {"5", Step::Up, "4"},   {"5", Step::Down, "6"},  {"2", Step::Up, "1"},  {"1", Step::Up, "1"},
        {"0", Step::Up, "1"},   {"0", Step::Down, "2"},  {" 9 ", Step::Down, "10"}, {"", Step::Up, "1"},
        {"abc", Step::Down, "2"}, {"16-18", Step::Up, "1"}, {"150", Step::Down, "151"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stepNumber(c.text, c.step), c.result);
    }
}

}  // namespace
}  // namespace orvanel
