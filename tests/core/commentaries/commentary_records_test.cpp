#include "core/commentaries/commentary_records.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

constexpr std::string_view kRecords =
    "Genesis 1:1\r\n"
    "IN THE BEGINNING.\r\n"
    "  God created.\r\n"
    "\r\n"
    "Genesis 1:2\r\n"
    "\r\n"
    "Genesis 1:3x\r\n"
    "not a header\r\n"
    "\r\n"
    "Revelation 22:21\r\n"
    "The grace.\r\n"
    "Amen.";

TEST(CommentaryRecords, Records) {
    EXPECT_EQ(commentaryRecord(kRecords, "Genesis 1:1"), "\r\nIN THE BEGINNING.\r\n  God created.");
    EXPECT_EQ(commentaryRecord(kRecords, "Genesis 1:2"), "");  // header followed by an empty line
    EXPECT_EQ(commentaryRecord(kRecords, "Genesis 1:3"), "");
    EXPECT_EQ(commentaryRecord(kRecords, "Revelation 22:21"), "\r\nThe grace.\r\nAmen.");  // at the end
    EXPECT_EQ(commentaryRecord("Genesis 1:1", "Genesis 1:1"), "");  // header at the end
}

TEST(CommentaryRecords, VerseOfAFile) {
    test::TempDir dir;
    dir.write("data/modules/JFB/JFB.txt", kRecords);
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    EXPECT_EQ(readCommentaryRecord(data, kJfbFile, W("Révélation"), "22", "21"), "\r\nThe grace.\r\nAmen.");
    EXPECT_EQ(readCommentaryRecord(data, kMhcFile, W("Révélation"), "22", "21"), "");  // no file
}

}  // namespace
}  // namespace orvanel
