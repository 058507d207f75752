#include "core/dictionaries/scratch_buffers.h"
#include "core/readers/verse/hebrew.h"
#include "core/readers/verse/tm_olb.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

struct HebrewReaders : testing::Test {
    test::TempDir user;
    DataFolder data{test::fixtures() / "readers/verse", user.path()};
};

TEST_F(HebrewReaders, BhsvFindsTheVerseOfItsVersionsFile) {
    const struct {
        const char* version;
        std::string book;
        const char* chapter;
        const char* verse;
        const char* text;  // nullptr: not found
        const char* wordList;
    } cases[] = {
        {"BHS", W("Genèse"), "1", "1", "`#r,a'h' taew> ~yim;V'h;  tae",
         "`#r,a'h'\r\ntaew>\r\n~yim;V'h;\r\n\r\ntae\r\n"},
        // The maqqef is shown as "-" and kept in the word list.
        {"BHS", W("Genèse"), "1", "10", "`bAj-yKi ~yhil{a/", "`bAj\x83yKi\r\n~yhil{a/\r\n"},
        {"BHS", W("Genèse"), "1", "31", "`yVivi ~Ay", nullptr},
        {"BHS", W("Genèse"), "1", "32", nullptr, nullptr},
        {"BHS", "Tobit", "1", "1", nullptr, nullptr},
        {"SG", "Philippiens", "1", "1", "sWlW'P'", nullptr},
        {"SG", W("Philémon"), "1", "1", "rysia' sWlW'P'", nullptr},
        {"DLZ", W("Philémon"), "1", "1", "sWlW'P' dlz", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.book + " " + c.chapter + ":" + c.verse);
        lstHebreu().append("left by another reader");
        const VerseResult r = fctLireBHSV(data, c.version, c.book, c.chapter, c.verse);
        EXPECT_EQ(r.status, c.text ? ReadStatus::Found : ReadStatus::NotFound);
        EXPECT_EQ(r.text, c.text ? c.text : "");
        EXPECT_EQ(r.font, "Bwhebb");
        EXPECT_EQ(r.fontSize, 18);
        EXPECT_TRUE(r.rightToLeft);
        EXPECT_EQ(r.heading, c.book + " " + c.chapter + ":" + c.verse);
        if (!c.text) {
            EXPECT_TRUE(r.workingFiles.empty());
            EXPECT_TRUE(lstHebreu().empty());
            continue;
        }
        ASSERT_EQ(r.workingFiles.size(), 1u);
        EXPECT_EQ(r.workingFiles[0].path, kScratchListFile);
        if (c.wordList) {
            EXPECT_EQ(r.workingFiles[0].content, c.wordList);
        }
    }
}

TEST_F(HebrewReaders, BhsvFillsTheHebrewLineListWithTheWords) {
    lstHebreu().append("left by another reader");
    fctLireBHSV(data, "BHS", W("Genèse"), "1", "1");
    EXPECT_EQ(lstHebreu().items(), (std::vector<std::string>{"`#r,a'h'", "taew>", "~yim;V'h;", "tae"}));
    // A code without a file of its own reads nothing and empties the list.
    const VerseResult r = fctLireBHSV(data, "WHM", W("Genèse"), "1", "1");
    EXPECT_EQ(r.status, ReadStatus::FileMissing);
    EXPECT_TRUE(r.rightToLeft);
    EXPECT_FALSE(r.heading.has_value());
    EXPECT_EQ(r.font, "");
    EXPECT_TRUE(lstHebreu().empty());
    EXPECT_EQ(lstHebreu().item(3), "");
}

TEST_F(HebrewReaders, MasoreticTextReversedAndRepaired) {
    const struct {
        std::string book;
        const char* verse;
        const char* stored;  // nullptr: not found
    } cases[] = {
        {W("Genèse"), "1", "br`syt br`"},
        {W("Genèse"), "2", "vh`r& hyth."},  // a field after a comma
        {W("Genèse"), "10", "vyqr` `lhym."},
        {W("Genèse"), "3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verse);
        const VerseResult r = fctLireBHS(data, c.book, "1", c.verse);
        EXPECT_EQ(r.status, c.stored ? ReadStatus::Found : ReadStatus::NotFound);
        EXPECT_EQ(r.text, tmVerseForDisplay(c.stored ? c.stored : ""));
        EXPECT_EQ(r.font, "OLBHEB");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(r.heading, c.book + " 1:" + c.verse);
        EXPECT_EQ(r.message, "");
    }
    EXPECT_EQ(fctLireBHS(data, W("Genèse"), "1", "3").text, ":");
}

TEST_F(HebrewReaders, MasoreticTextRefusesOtherBooksAndMissingFile) {
    const VerseResult acts = fctLireBHS(data, "Actes", "1", "1");
    EXPECT_EQ(acts.message, W("Vous n'avez pas sélectionné de livre !"));
    EXPECT_EQ(acts.messageTitle, W("Quel verset désirez-vous ?"));
    EXPECT_TRUE(acts.messageIsWarning);
    EXPECT_EQ(acts.text, "");
    EXPECT_EQ(acts.font, "OLBHEB");
    EXPECT_FALSE(acts.heading.has_value());

    test::TempDir none;
    const VerseResult missing = fctLireBHS(DataFolder(none.path(), user.path()), W("Genèse"), "1", "1");
    EXPECT_EQ(missing.status, ReadStatus::FileMissing);
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(missing.font, "OLBHEB");
    EXPECT_EQ(missing.message, "");
}

}  // namespace
}  // namespace orvanel
