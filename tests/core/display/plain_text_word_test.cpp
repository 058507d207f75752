#include "core/display/plain_text_word.h"
#include "core/analysis/menu_commands.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(PlainTextWord, ToolByTheMainWindowsVersion) {
    EXPECT_EQ(plainTextToolFor("NA27*"), PlainTextTool::GreekAnalysis);
    EXPECT_EQ(plainTextToolFor("TM*"), PlainTextTool::MainDictionary);
    EXPECT_EQ(plainTextToolFor("SG"), PlainTextTool::HebrewDictionary);
    EXPECT_EQ(plainTextToolFor("DLZ"), PlainTextTool::HebrewDictionary);
    EXPECT_EQ(plainTextToolFor("BHS*"), PlainTextTool::WtmMorphology);
    for (const char* other : {"LSG", "NA27", "bhs*", "TR"}) EXPECT_EQ(plainTextToolFor(other), PlainTextTool::None);
}

TEST(PlainTextWord, VerseNumberOfTheClickedLine) {
    const std::string text = "1 VEn avrch/| h+n\n\n2 ou-toj h+n\n12 pa,nta";
    EXPECT_EQ(verseNumberOfLine(text, 0), "1");                         // first word of the text
    EXPECT_EQ(verseNumberOfLine(text, text.find("avrch")), "1");
    EXPECT_EQ(verseNumberOfLine(text, text.find("2 ou")), "2");         // first word of a line
    EXPECT_EQ(verseNumberOfLine(text, text.find("h+n", 20)), "2");
    EXPECT_EQ(verseNumberOfLine(text, text.find("pa,")), "12");
    EXPECT_EQ(verseNumberOfLine("1 a\r\n2 b", 7), "2");                 // CR LF line ends
    EXPECT_EQ(verseNumberOfLine(text, 999), "12");
}

TEST(PlainTextWord, LookUpKeys) {
    const WordKeys k = wordLookUpKeys(" qeo.j, ");
    EXPECT_EQ(k.first, "yeov");
    EXPECT_EQ(k.second, "qeov");
}

class WhList : public ::testing::Test {
protected:
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(WhList, StrongNumberOfTheWord) {
    ASSERT_TRUE(data.writeWhole("\\tools\\corrwh.txt",
                                "en 1722 {PREP}\r\n[o] 3588{T-NSM}\r\n  LOGOV 30560 {N-NSM}\r\nqeov\r\n"
                                "yeov 2316 {N-NSM}\r\n"));
    const auto number = [&](const char* word) { return strongNumberFromWhList(data, wordLookUpKeys(word)); };
    EXPECT_EQ(number("evn"), "1722");
    EXPECT_EQ(number("o`"), "3588");      // "[" and "]" dropped; "{" ends the number
    EXPECT_EQ(number("lo,goj"), "3056");  // lower-cased line; a 5-digit number cut to 4
    EXPECT_EQ(number("qeo.j"), "");       // the second key's line has no "{": no number
    // No line begins with the word: no number, not the last line's.
    EXPECT_EQ(number("ouvk"), std::nullopt);
    EXPECT_EQ(number(" "), std::nullopt);
    test::TempDir empty;
    EXPECT_EQ(strongNumberFromWhList(DataFolder(empty.path(), empty.path()), wordLookUpKeys("en")), std::nullopt);
}

TEST_F(WhList, VerseOfABhsWord) {
    ASSERT_TRUE(data.writeWhole("\\tools\\bhstxt.txt", "1 tyviareb. ar'B'\r\n 2 #r,a'h'w> ht'y>h'\r\n3 rm,aYOw:\r\n"));
    EXPECT_EQ(bhsVerseOfWord(data, "ar'B'"), "1");
    EXPECT_EQ(bhsVerseOfWord(data, "ht'y>h'"), "");   // text before the line's first blank
    EXPECT_EQ(bhsVerseOfWord(data, "rm,aYOw:"), "3");
    EXPECT_EQ(bhsVerseOfWord(data, "ar'b'"), std::nullopt);  // exact comparison
    EXPECT_EQ(bhsVerseOfWord(data, ""), std::nullopt);
}

TEST(PlainTextWord, HebrewNewTestamentKey) {
    // "A" (vav with holem) read as "w", lower-cased, then in the OLB code.
    EXPECT_EQ(hebrewNtDictionaryKey("rbDA"), "rbdw");
    EXPECT_EQ(hebrewNtDictionaryKey("~yhil{a/"), "Myhla");  // points dropped, final mem "M"
}

}  // namespace
}  // namespace orvanel
