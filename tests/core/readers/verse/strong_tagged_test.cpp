#include "core/readers/verse/strong_tagged.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

struct StrongTaggedReaders : testing::Test {
    test::TempDir user;
    DataFolder data{test::fixtures() / "readers/verse", user.path()};
};

TEST_F(StrongTaggedReaders, LsgAndStrong) {
    const struct {
        std::string book;
        const char* chapter;
        const char* verse;
        std::string text;  // empty: not found
        std::string heading;
    } cases[] = {
        // The first verse of a chapter loses its paragraph marks; "~" is a comma again.
        {W("Genèse"), "1", "1", W("Au commencement, Dieu créa les cieux et la terre."), W("Genèse 1:1 ")},
        // A later verse keeps them; "=" and "@" are ":" and "!"; "@" alone is glued to the word before.
        {W("Genèse"), "1", "2", W("¶La terre était informe : l'esprit!"), W("Genèse 1:2 ")},
        {W("Genèse"), "1", "10", "Dieu appela le sec terre", W("Genèse 1:10 ")},
        // "4 " inside verse 1 ("(8804) ") is no verse mark.
        {W("Genèse"), "1", "4", "", W("Genèse 1:4 ")},
        // Chapter 1 has no verse 3: the search stops at the next chapter line.
        {W("Genèse"), "1", "3", "", W("Genèse 1:3 ")},
        {W("Genèse"), "2", "3", W("Dieu bénit le septième jour."), W("Genèse 2:3 ")},
        {W("Révélation"), "22", "21", W("Que la grâce soit avec tous!"), "Apocalypse 22:21 "},
        {"Philippiens", "1", "1", W("Paul et Timothée."), "Philippiens 1:1 "},
        {W("Philémon"), "1", "1", "Paul, prisonnier.", W("Philémon 1:1 ")},
        {"Jean", "1", "1", "", "Jean 1:1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " " + c.chapter + ":" + c.verse);
        const VerseResult r = fctLireLSGStrong2(data, c.book, c.chapter, c.verse);
        EXPECT_EQ(r.status, c.text.empty() ? ReadStatus::NotFound : ReadStatus::Found);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.heading, c.heading);
        EXPECT_EQ(r.font, "Times");
        EXPECT_EQ(r.fontSize, 12);
        ASSERT_EQ(r.workingFiles.size(), 1u);
        EXPECT_EQ(r.workingFiles[0].path, kStrongWordListFile);
        if (c.text.empty()) {
            EXPECT_EQ(r.workingFiles[0].content, "\r\n");
        }
    }
    // The French word list: one tag or code a line, at its end.
    EXPECT_EQ(fctLireLSGStrong2(data, W("Genèse"), "1", "1").workingFiles[0].content,
              W("Au commencement <07225>\r\n~ Dieu <0430>\r\n créa <01254>\r\n (8804)\r\n les cieux <08064>\r\n"
                " et <0853>\r\n la terre <0776>\r\n.\r\n"));
}

TEST_F(StrongTaggedReaders, FrenchVerseFromItsWordList) {
    EXPECT_EQ(frenchStrongVerse("mot <01>\r\n(8804)\r\n<02>\r\n ,\r\n"), "mot,");
    EXPECT_EQ(frenchStrongVerse("mot <01>\r\n fin <02>\r\n\r\n"), "mot fin");
    EXPECT_EQ(frenchStrongVerse("mot <01>\r\n?!\r\n"), "mot?!");
    EXPECT_EQ(frenchStrongWordList("a <1> (2) b"), "a <1>\r\n (2)\r\n b\r\n");
}

TEST_F(StrongTaggedReaders, BhsPlus) {
    const struct {
        std::string book;
        const char* chapter;
        const char* verse;
        const char* text;  // nullptr: not found
        const char* list;
    } cases[] = {
        {W("Genèse"), "1", "1", " tysarb arb", "(1:1)\r\n<07225> tysarb\r\n<01254> arb\r\n"},
        {W("Genèse"), "2", "1", " wlkyw", nullptr},
        // Genèse 1 has no verse 3: not the "(1:3)" of Exode 1.
        {W("Genèse"), "1", "3", nullptr, "\r\n"},
        // Every occurrence of the reference mark leaves the shown verse.
        {"Exode", "1", "3", " hlaw ", "(1:3)\r\n<0428> hlaw (1:3)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " " + c.chapter + ":" + c.verse);
        const VerseResult r = fctLireBHSStrongs(data, c.book, c.chapter, c.verse);
        EXPECT_EQ(r.status, c.text ? ReadStatus::Found : ReadStatus::NotFound);
        EXPECT_EQ(r.text, c.text ? c.text : "");
        EXPECT_EQ(r.heading, c.book + " " + c.chapter + ":" + c.verse);
        EXPECT_EQ(r.font, "OLBHEB");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(r.alignment, Alignment::Right);
        ASSERT_EQ(r.workingFiles.size(), 2u);
        EXPECT_EQ(r.workingFiles[0].path, kStrongWordListFile);
        EXPECT_EQ(r.workingFiles[1].path, kBhsPlusFile);
        EXPECT_EQ(r.workingFiles[0].content, r.workingFiles[1].content);
        if (c.list) {
            EXPECT_EQ(r.workingFiles[0].content, c.list);
        }
    }
    const VerseResult matthew = fctLireBHSStrongs(data, "Matthieu", "1", "1");
    EXPECT_EQ(matthew.message, W("Vous n'avez pas sélectionné de livre !"));
    EXPECT_EQ(matthew.messageTitle, W("Quel verset désirez-vous ?"));
    EXPECT_TRUE(matthew.messageIsWarning);
    EXPECT_EQ(matthew.font, "OLBHEB");
    EXPECT_FALSE(matthew.heading.has_value());
    EXPECT_TRUE(matthew.workingFiles.empty());
}

TEST_F(StrongTaggedReaders, LsgPlus) {
    const struct {
        std::string book;
        const char* verse;
        std::string text;  // empty: not found
    } cases[] = {
        // Punctuation after a tag and codes in parentheses never show.
        {W("Genèse"), "1", W("Au commencement Dieu créa  les cieux et la terre ")},
        {W("Genèse"), "10", "Dieu appela  le sec terre "},  // a field after a comma
        {W("Genèse"), "2", "second "},                       // the last field with the key wins
        {W("Philémon"), "1", "Paul prisonnier "},
        {W("Genèse"), "3", ""},
        {"Tobit", "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " 1:" + c.verse);
        const VerseResult r = fctLireLSGStrong(data, c.book, "1", c.verse);
        EXPECT_EQ(r.status, c.text.empty() ? ReadStatus::NotFound : ReadStatus::Found);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.heading, c.book + " 1:" + c.verse);
        EXPECT_EQ(r.font, "Times");
        ASSERT_EQ(r.workingFiles.size(), 1u);
        EXPECT_EQ(r.workingFiles[0].path, kLsgPlusWordListFile);
        if (c.text.empty()) {
            EXPECT_EQ(r.workingFiles[0].content, "\r\n");
        }
    }
    EXPECT_EQ(fctLireLSGStrong(data, W("Genèse"), "1", "1").workingFiles[0].content,
              W("Au commencement <07225>,\r\nDieu <0430>\r\ncréa <01254>\r\n \r\n8804 \r\n les cieux <08064>\r\n"
                "et <0853>\r\nla terre <0776>.\r\n"));
}

TEST_F(StrongTaggedReaders, MissingFiles) {
    test::TempDir none;
    const DataFolder empty(none.path(), user.path());
    for (const VerseResult& r : {fctLireLSGStrong2(empty, W("Genèse"), "1", "1"),
                                 fctLireBHSStrongs(empty, W("Genèse"), "1", "1"),
                                 fctLireLSGStrong(empty, W("Genèse"), "1", "1")}) {
        EXPECT_EQ(r.status, ReadStatus::FileMissing);
        EXPECT_EQ(r.text, "");
        EXPECT_FALSE(r.heading.has_value());
        EXPECT_TRUE(r.workingFiles.empty());
    }
}

}  // namespace
}  // namespace orvanel
