#include "core/concordance/concordance_window.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel::concordance {
namespace {

using test::W;

TEST(ConcordanceHit, ResultLinesNameTheirPassage) {
    const struct {
        const char* line;
        const char* title;  // "" for a line that shows nothing
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"Gen 1:1 ", "Genèse", "1", "1"},
        {"Psa 119:176  Je suis errant comme une brebis perdue...", "Psaumes", "119", "176"},
        {"Gen 1:12  La terre produisit...", "Genèse", "1", "12"},
        {"Mat 1:1 The book of the genealogy...", "Matthieu", "1", "1"},  // a NET line: one blank
        {"Ant 1:1234 ", "Antiquités judaïques", "1", "1234"},
        {"Phm 1:5  Moi Paul...", "Philémon", "1", "5"},
        {"Phi 1:5 ", "Philippiens", "1", "5"},
        {"Sol 2:1 ", "Cantique des cantiques", "2", "1"},
        {"Iep 3:2 ", "Ignace - 1ère Ephésiens", "3", "2"},
        {"HV1 1:1 ", "Hermas - Vision 1", "1", "1"},
        {"  ILI 1:10", "Homère - Iliade", "1", "10"},
        {"iep 3:2 ", "", "", ""},
        {"Xyz 1:1 ", "", "", ""},
        {"Gen 1 1 ", "", "", ""},
        {"Gen", "", "", ""},
        {"Gen :1", "", "", ""},
        {"Gen 1:", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto hit = hitPassage(W(c.line));
        if (!*c.title) {
            EXPECT_FALSE(hit) << c.line;
            continue;
        }
        ASSERT_TRUE(hit) << c.line;
        EXPECT_EQ(hit->title, W(c.title)) << c.line;
        EXPECT_EQ(hit->chapter, c.chapter) << c.line;
        EXPECT_EQ(hit->verse, c.verse) << c.line;
    }
}

TEST(ConcordanceHit, SearchedTextIsSelectedWhateverItsCase) {
    const std::string verse = W("Au commencement, Dieu créa les cieux.");
    EXPECT_EQ(selectionStart(verse, "dieu"), 17u);
    EXPECT_EQ(selectionStart(verse, "Dieu"), 17u);   // lower-cased like the verse
    EXPECT_EQ(selectionStart(verse, W("CRÉA")), 22u);
    EXPECT_EQ(selectionStart(verse, "absent"), 0u);
    EXPECT_EQ(selectionStart("", "dieu"), 0u);
}

// A Greek word searched without its signs selects the word of the verse, not its first word.
TEST(ConcordanceHit, GreekWordSearchedBareSelectsItsWord) {
    const std::string verse = "VEn avrch/| h+n o` lo,goj( kai. o` lo,goj";
    const struct {
        const char* searched;
        std::size_t begin, end;
    } cases[] = {{"lo,goj", 19, 25}, {"logoj", 19, 25}, {"LOGOJ", 19, 25}, {"en", 1, 3}, {"zzz", 0, 3}, {"", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(selectionRange(verse, c.searched), std::make_pair(c.begin, c.end)) << c.searched;
}

TEST(ConcordanceWindow, SearchBoxFontsFollowTheText) {
    const struct {
        const char* code;
        const char* onNewSearch;
        const char* onLeavingList;
    } cases[] = {
        {"NA27", "Bwgrkn", "Bwgrkn"},       {"WH+", "Bwgrkn", "Bwgrkn"},
        {"Tischendorf+", "Bwgrkn", "Bwgrkn"}, {"APF-G", "Bwgrkn", "Bwgrkn"},
        {"TM*", "Bwhebb", "Bwhebb"},        {"BHS", "Bwhebb", "Bwhebb"},
        {"Homère / Hésiode", "SPIonic", "Times"}, {"LSG", "Times", "Times"},
        {"na27", "Times", "Times"},         {"", "Times", "Times"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontForNewSearch(W(c.code)).family, c.onNewSearch) << c.code;
        EXPECT_EQ(fontOnLeavingList(W(c.code)).family, c.onLeavingList) << c.code;
    }
    EXPECT_EQ(fontForNewSearch("BHS").size, 16);
    EXPECT_EQ(fontForNewSearch("NA27").size, 14);
    EXPECT_EQ(fontForNewSearch("KJV").size, 12);
}

}  // namespace
}  // namespace orvanel::concordance
