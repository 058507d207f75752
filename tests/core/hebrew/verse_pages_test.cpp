#include "core/analysis/dispatch.h"
#include "core/text/html.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/hebrew/verse_pages.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

using test::W;

// UTF-8 Hebrew, as the files hold it: the readers pass these bytes through.
const std::string kBereshit = "בְּרֵאשִׁית";
const std::string kDecl = std::string(kUtf8Declaration);

class HebrewPages : public ::testing::Test {
protected:
    test::TempDir dir;
    DataFolder folder() const { return DataFolder(dir.path() / "data", dir.path() / "user"); }
    void data(const std::string& path, std::string_view bytes) const { dir.write("data/" + path, bytes); }
    std::string userFile(const std::string& path) const {
        return readFileBytes(dir.path() / "user" / path).value_or("<none>");
    }
};

TEST(HebrewBookTables, KeysOfTheTables) {
    EXPECT_EQ(wlcBookNumber(W("Genèse")), "01");
    EXPECT_EQ(wlcBookNumber("Nahoum"), "37");
    EXPECT_EQ(wlcBookNumber("Habaquq"), "34");
    EXPECT_EQ(wlcBookNumber("Malachie"), "39");
    EXPECT_EQ(wlcBookNumber("Matthieu"), "");
    EXPECT_EQ(masoreticBookFile("Sophonie"), "Zephariah");
    EXPECT_EQ(masoreticBookFile("Cantique des cantiques"), "Song_of_Solomon");
    EXPECT_EQ(masoreticBookFile("Jean"), "");
    EXPECT_EQ(aleppoCode("Nahoum"), "34O");
    EXPECT_EQ(aleppoCode("Jean"), "");
    EXPECT_EQ(hebrewNtCode("Galates"), "48N");
    EXPECT_EQ(hebrewNtCode(W("Révélation")), "66N");
    EXPECT_EQ(hebrewNtCode(W("Genèse")), "");
    EXPECT_EQ(wttBookKey("Cantique des cantiques"), "Sol");
    EXPECT_EQ(wttBookKey(W("Joël")), "Joe");
    EXPECT_EQ(wttBookKey("Jean"), "");
}

TEST_F(HebrewPages, LeningradCodexBlocks) {
    data("modules/WLC/WLC.htm",
         "<html><body>\r\n\r\n"
         "<p><span>01O-1-1-</span> <span>" + kBereshit + "</span>\r\n<span>suite</span></p>\r\n\r\n"
         "<p><span>01O-1-10-</span> <span>dix</span></p>\r\n\r\n"
         "<p><span>01O-1-11-</span> <span>onze</span></p>\r\n\r\n"
         "<p><b>01O-1-4-</b> sans span</p>\r\n\r\n"
         "<p><span>37O-1-1-</span> <span>Nahoum</span></p>\r\n\r\n"
         "<p><span>01O-1-5-</span> <span>dernier</span></p>");
    const struct {
        std::string book, chapter, verse, page;
    } cases[] = {
        {W("Genèse"), "1", "1", "</span> <span>" + kBereshit + "</span>\r\n<span>suite</span></p>\r\n"},
        {W("Genèse"), "1", "10", "</span> <span>dix</span></p>\r\n"},
        {W("Genèse"), "1", "11", "</span> <span>onze</span></p>\r\n"},
        {W("Genèse"), "1", "4", "<p><b>01O-1-4-</b> sans span</p>\r\n"},
        {"Nahoum", "1", "1", "</span> <span>Nahoum</span></p>\r\n"},
        {W("Genèse"), "1", "5", "</span> <span>dernier</span></p>\r\n"},
        {W("Genèse"), "1", "1-3", "Pas de r&#233;sultat pour Gen&#232;se 1:1-3\r\n"},
        {W("Genèse"), "1", "0", "Pas de r&#233;sultat pour Gen&#232;se 1:0\r\n"},
        {"Matthieu", "1", "1", "Pas de r&#233;sultat pour Matthieu 1:1\r\n"},
        // The reference is text of the page, not markup.
        {"<b>", "1", "1", "Pas de r&#233;sultat pour &lt;b&gt; 1:1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " " + c.chapter + ":" + c.verse);
        const HebrewVersePage p = fctLireWLC(folder(), c.book, c.chapter, c.verse);
        EXPECT_TRUE(p.written);
        EXPECT_EQ(p.page, c.page);
        EXPECT_EQ(userFile("modules/WLC/temp.htm"), withEncodingDeclared(c.page));
    }
}

TEST_F(HebrewPages, MasoreticHebrewNtAndAleppoLines) {
    data("modules/MT/Genesis.html", "<html>\r\n<p>1:1 " + kBereshit + "</p>\r\n<p>1:10 dix</p>\r\n<p>1:11 onze</p>");
    data("modules/HM/hm.txt", "43N-1-1-Jean\r\n48N-1-1-Galates\r\nx43N-1-2-decale");
    data("modules/Aleppo/aleppo_utf8.txt", "01O-1-1-" + kBereshit + "\r\n01O-1-10-dix");
    using Reader = HebrewVersePage (*)(const DataFolder&, std::string_view, std::string_view, std::string_view);
    const struct {
        Reader read;
        std::string book, verse, text;
        bool buffer;
        std::string said = {};  // a verse the file lacks: what the page says (not in the buffer)
    } cases[] = {
        {fctLireMT, W("Genèse"), "1", "1:1 " + kBereshit + "</p>", true},
        {fctLireMT, W("Genèse"), "10", "1:10 dix</p>", true},
        {fctLireMT, W("Genèse"), "0", "", true, "Pas de r&#233;sultat pour Gen&#232;se 1:0"},
        {fctLireMT, W("Genèse"), "1-3", "", true, "Pas de r&#233;sultat pour Gen&#232;se 1:1-3"},
        {fctHebreuModerne, "Galates", "1", "Galates", true},
        {fctHebreuModerne, "Jean", "1", "Jean", true},
        // The key found later in its line: the line still loses the key's length from its start.
        {fctHebreuModerne, "Jean", "2", "-decale", true},
        {fctHebreuModerne, "Jean", "999", "", true, "Pas de r&#233;sultat pour Jean 1:999"},
        {fctLireAleppo, W("Genèse"), "1", kBereshit, false},
        {fctLireAleppo, W("Genèse"), "2", "", false, "Pas de r&#233;sultat pour Gen&#232;se 1:2"},
        {fctLireAleppo, W("Genèse"), "-1", "", false, "Pas de r&#233;sultat pour Gen&#232;se 1:-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " 1:" + c.verse);
        const HebrewVersePage p = c.read(folder(), c.book, "1", c.verse);
        EXPECT_TRUE(p.written);
        EXPECT_EQ(p.page, kDecl + c.text + c.said + "\r\n");
        EXPECT_EQ(p.buffer, c.buffer ? kDecl + c.text : "");
        EXPECT_EQ(userFile("modules/TC/temp.html"), p.page);
    }
    // A book outside the reader's canon changes nothing.
    const std::string lastPage = userFile("modules/TC/temp.html");
    for (const auto& [read, book] : {std::pair<Reader, std::string>{fctLireMT, "Jean"},
                                     {fctLireAleppo, "Matthieu"}, {fctHebreuModerne, W("Genèse")}}) {
        const HebrewVersePage p = read(folder(), book, "1", "1");
        EXPECT_FALSE(p.written) << book;
        EXPECT_EQ(p.page, "");
        EXPECT_EQ(userFile("modules/TC/temp.html"), lastPage);
    }
}

TEST_F(HebrewPages, MissingTextFilePageSaysSo) {
    using Reader = HebrewVersePage (*)(const DataFolder&, std::string_view, std::string_view, std::string_view);
    for (const auto& [read, book] : {std::pair<Reader, std::string>{fctLireMT, W("Exode")},
                                     {fctLireAleppo, W("Genèse")}, {fctHebreuModerne, "Jean"},
                                     {fctLireWLC, W("Genèse")}}) {
        const HebrewVersePage p = read(folder(), book, "1", "1");
        EXPECT_TRUE(p.fileMissing) << book;
        EXPECT_NE(p.page.find("Fichier introuvable : "), std::string::npos) << p.page;
    }
}

TEST_F(HebrewPages, WttAppendsFiveLinesNewestFirst) {
    resetScratchBuffers();
    data("modules/BHSv/wtt.htm", "L1\r\nL2\r\nGen 1:1</p>\r\nL4\r\nL5\r\nL6\r\nL7\r\nGen 1:10</p>\r\nL9");
    const auto first = fctLireWTT2(folder(), W("Genèse"), "1", "1");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "\r\nL5\r\nL4\r\nGen 1:1</p>\r\nL2\r\nL1\r\n");
    const auto second = fctLireWTT2(folder(), W("Genèse"), "1", "10");
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, "\r\nGen 1:10</p>\r\nL7\r\nL6\r\nL5\r\nL4\r\nL5\r\nL4\r\nGen 1:1</p>\r\nL2\r\nL1\r\n");
    EXPECT_EQ(userFile("modules/BHSv/bhshtml.htm"), *second);

    // A label the file lacks, or a book outside the table, appends nothing and keeps the page.
    EXPECT_FALSE(fctLireWTT2(folder(), W("Genèse"), "1", "2"));
    EXPECT_FALSE(fctLireWTT2(folder(), "Matthieu", "1", "1"));
    EXPECT_FALSE(fctLireWTT2(folder(), "", "1", "1"));
    EXPECT_EQ(lstHebreu().size(), 10u);
    EXPECT_EQ(userFile("modules/BHSv/bhshtml.htm"), *second);
    resetScratchBuffers();
}

TEST_F(HebrewPages, WttShortFileAppendsWhatItHasAndWritesNoPage) {
    resetScratchBuffers();
    data("modules/BHSv/wtt.htm", "L1\r\nGen 1:1<\r\nL3");
    EXPECT_FALSE(fctLireWTT2(folder(), W("Genèse"), "1", "1"));
    EXPECT_EQ(lstHebreu().size(), 3u);
    EXPECT_EQ(userFile("modules/BHSv/bhshtml.htm"), "<none>");
    resetScratchBuffers();
}

// The sample texts are read as the program reads them: each verse reaches its page.
TEST(HebrewPagesSampleData, EachSampleTextShowsItsVerse) {
    test::TempDir user;
    const DataFolder sample(ORVANEL_SOURCE_DATA_DIR, user.path());
    for (const HebrewVersePage& p : {fctLireMT(sample, W("Genèse"), "1", "1"), fctLireAleppo(sample, W("Genèse"), "1", "5"),
                                     fctHebreuModerne(sample, "Jean", "1", "3"), fctLireWLC(sample, W("Genèse"), "1", "4")}) {
        EXPECT_FALSE(p.fileMissing);
        EXPECT_GT(p.page.size(), kDecl.size() + 20) << p.page;
        EXPECT_EQ(p.page.find("Pas de r&#233;sultat"), std::string::npos) << p.page;
    }
    // The analysis window's "WTT" runs the reader: the page is written, the verse box stays empty.
    resetScratchBuffers();
    const VerseDisplay wtt = showVerse(sample, Passage{"WTT", W("Genèse"), "1", "3"});
    EXPECT_EQ(wtt.verse.text, "");
    EXPECT_EQ(wtt.verse.message, "");
    const auto page = readFileBytes(user.path() / "modules/BHSv/bhshtml.htm");
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("Gen 1:3<"), std::string::npos);
    EXPECT_EQ(lstHebreu().size(), 5u);
    resetScratchBuffers();
}

}  // namespace
}  // namespace orvanel
