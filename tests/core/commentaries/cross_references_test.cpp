#include "core/commentaries/cross_references.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

// Two entries for Genesis 1:1 (only the first counts), one at the end of the file.
constexpr std::string_view kTsk =
    "Genesis 1:1\r\n"
    "In the beginning God created the heaven and the earth.\r\n"
    "the beginning -*Proverbs 8:22 *John 1:1\r\n"
    "*Isaiah 9:9\r\n"
    "   \r\n"
    "created:\r\n"
    "God -*Psalms 33:6\r\n"
    "\r\n"
    "  Genesis 1:2  \r\n"
    "Genesis 1:3 *not an item\r\n"
    "light -*2 Corinthians 4:6 *Genesis 10:1-3\r\n"
    "\r\n"
    "Genesis 1:1\r\n"
    "x\r\n"
    "second -*Job 1:1\r\n"
    "\r\n"
    "Genesis 1:4\r\n";

TEST(CrossReferences, EntryItems) {
    const TskEntry e = readTskEntry(kTsk, "Genesis 1:1");
    // Lines with an asterisk but no " *" ("*Isaiah 9:9", "God -*Psalms 33:6") are dropped
    // unless they end with ":"; the blank-only line is taken and does not end the entry; the
    // second Genesis 1:1 entry is not read.
    EXPECT_EQ(e.entryText, "the beginning -*Proverbs 8:22 *John 1:1\r\n   \r\ncreated:\r\n");
    EXPECT_EQ(e.items, (std::vector<std::string>{"**** the beginning ****", "Proverbs 8:22 ", "John 1:1",
                                                 "****    ****", "created:"}));
}

TEST(CrossReferences, HeadingMatch) {
    // Blanks around the heading match; the line after it is skipped whatever it holds.
    EXPECT_EQ(readTskEntry(kTsk, "Genesis 1:2").items,
              (std::vector<std::string>{"**** light ****", "2 Corinthians 4:6 ", "Genesis 10:1-3"}));
    EXPECT_TRUE(readTskEntry(kTsk, "genesis 1:2").items.empty());   // case counts
    EXPECT_TRUE(readTskEntry(kTsk, "Genesis  1:2").items.empty());  // so do inner blanks
    EXPECT_TRUE(readTskEntry(kTsk, "Genesis 1:3").items.empty());   // not a whole line
    EXPECT_TRUE(readTskEntry(kTsk, "Genesis 1:4").items.empty());   // heading at the very end
    EXPECT_TRUE(readTskEntry(kTsk, "Genesis 1:1\r\nx").items.empty());
    EXPECT_TRUE(readTskEntry("", "Genesis 1:1").items.empty());
}

TEST(CrossReferences, LookUpWritesTheListFileOnly) {
    test::TempDir dir;
    dir.write("data/modules/TSK/TSK.txt", kTsk);
    dir.write("user/tools/temp2.txt", "Strong word list\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const TskEntry e = fctLireTSK(data, W("Genèse"), "1", "2");
    EXPECT_EQ(e.items.size(), 3u);
    EXPECT_EQ(*data.read(kTskListFile), "light -*2 Corinthians 4:6 *Genesis 10:1-3\r\n");
    EXPECT_EQ(*data.read("\\tools\\temp2.txt"), "Strong word list\r\n");
    // No entry, or no file: no item and a list file of one empty line.
    EXPECT_TRUE(fctLireTSK(data, W("Exode"), "1", "1").items.empty());
    EXPECT_EQ(*data.read(kTskListFile), "\r\n");
    const DataFolder empty(dir.path() / "none", dir.path() / "user");
    EXPECT_TRUE(fctLireTSK(empty, W("Genèse"), "1", "2").items.empty());
}

TEST(CrossReferences, ClickedReferenceSplit) {
    const struct {
        const char* item;
        const char* book;
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"Genesis 1:3", "Genèse", "1", "3"},
        {"Genesis 10:1-3", "Genèse", "10", "1-3"},
        {" 2 Corinthians 4:6 ", "2 Corinthiens", "4", "6"},
        {"Song of Solomon 2:4", "Cantique des cantiques", "2", "4"},
        {"Hezekiah 1:1", "", "1", "1"},  // a book the catalogue does not know
    };
    for (const auto& c : cases) {
        const auto r = splitTskReference(c.item);
        ASSERT_TRUE(r) << c.item;
        EXPECT_EQ(r->book, W(c.book)) << c.item;
        EXPECT_EQ(r->chapter, c.chapter) << c.item;
        EXPECT_EQ(r->verse, c.verse) << c.item;
    }
    EXPECT_FALSE(splitTskReference("**** the beginning ****"));
    EXPECT_FALSE(splitTskReference("  ****    ****"));
    EXPECT_TRUE(splitTskReference("created:"));  // no blank before the colon: no chapter, no crash
}

}  // namespace
}  // namespace orvanel
