#include "core/corpora/homer.h"

#include "core/catalogue/references.h"
#include "core/readers/chapter/readers.h"
#include "test_util.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class Homer : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/HHG/hhg.txt",
                  "ILI 1:1 mh=nin a)/eide\r\nILI 1:10 de/ka\r\nILI 1:1 *phlhi+a/dew *)axilh=os\r\n");
        dir.write("data/modules/HH/hhj.txt",
                  "Tgn 1:1 qeo/s qeou=s, lo/gos. a)/nqrwpos\r\n"
                  "TGN 1:2 capitales\r\n"
                  "Tgn 1:1 deu/teros\r\n");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Homer, HomerShowsTheLastLineWithItsCapitalsAndFinalSigmas) {
    const VerseResult r = fctLireHomere(data, "Iliade", "1", "1");
    EXPECT_EQ(r.text, "Phlhi+a/dew )Axilh=oj");
    EXPECT_EQ(r.font, "SPIonic");
    EXPECT_EQ(r.fontSize, 12);
    EXPECT_EQ(*r.heading, "Iliade 1:1");
    EXPECT_EQ(fctLireHomere(data, "Iliade", "1", "01").text, "");
    EXPECT_EQ(fctLireHomere(data, W("Homère - Iliade"), "1", "1").text, "");
}

TEST_F(Homer, HomerHesiodWritesFinalSigmas) {
    const std::string theogony = W("Hésiode - Théogonie");
    const VerseResult r = fctLireHH(data, theogony, "1", "1");
    // every word-final "s" is "j" (before a blank, a comma, a full stop, at the end); first match
    EXPECT_EQ(r.text, " qeo/j qeou=j, lo/goj. a)/nqrwpoj ");
    EXPECT_EQ(r.font, "SPIonic");
    EXPECT_EQ(r.fontSize, 14);
    EXPECT_EQ(*r.heading, theogony + " 1:1");
    EXPECT_FALSE(fctLireHH(data, theogony, "1", "2").found());  // "TGN" is not "Tgn"
    EXPECT_TRUE(fctLireHH(data, "Tgn", "1", "1").found());       // a title outside the table is a code
}

// The "HH" page: Theogony lines 1 to 5, 100 (the book's end), another book, a repeated
// line 5 further on, and a Homeric line that is the file's last.
class HomerPage : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/HH/hhj.txt",
                  "Tgn 1:1 a)/eidein\r\n"
                  "Tgn 1:5 kai/ te xro/as <a&b>\r\n"
                  "Tgn 1:100 qeou=s, e)/xousin w)=s. pou/s~ me/nos\r\n"
                  "Tgn 2:1 a)/llos\r\n"
                  "Tgn 1:7 plus loin\r\n"
                  "ILI 1:1 mh=nin a)/eide *)axilh=os");
        dir.write("data/tools/stylelien.txt", "<style>s p</style>");
    }
    std::string html(const ChapterPage& p) {
        EXPECT_FALSE(p.path.empty()) << p.problem;
        std::ifstream in(p.path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    const std::string theogony = W("Hésiode - Théogonie");
};

TEST_F(HomerPage, RunsFromTheLineToTheBooksEnd) {
    const ChapterPage p = fctLireHH2008(data, theogony, "1", "5");
    EXPECT_EQ(p.caption, "Tgn");
    // the header kept as it is; the wanted line alone in bold, escaped; the later line's
    // number in Arial, apart from its text, which runs from its first letter; every
    // word-final "s" is "j", "~" back to a comma
    EXPECT_EQ(html(p),
              "\r\n<style>s p</style><font face = 'SPIonic'>"
              "<font face = 'Arial'>5&nbsp; </font><font face = 'SPIonic'><strong>kai/ te xro/aj &lt;a&amp;b&gt;</strong>"
              "<br><font face = 'Arial'>100&nbsp; </font><font face = 'SPIOnic'>qeou=j, e)/xousin w)=j. pou/j, me/noj"
              "</font>\r\n");
}

TEST_F(HomerPage, EdgesOfThePage) {
    // the file's last line: a page of that one line, its capital and its last word's sigma
    // written for the font
    std::string page = html(fctLireHH2008(data, W("Homère - Iliade"), "1", "1"));
    EXPECT_TRUE(page.ends_with("<strong>mh=nin a)/eide )Axilh=oj</strong></font>\r\n")) << page;
    // a title outside the table is the code and the caption; nothing matches: said, no page
    const ChapterPage unknown = fctLireHH2008(data, "Theogonie", "1", "5");
    EXPECT_EQ(unknown.caption, "Theogonie");
    EXPECT_TRUE(unknown.path.empty());
    EXPECT_EQ(unknown.problem, "Le passage Theogonie 1:5 n'existe pas dans la version HH.");
    const ChapterPage padded = fctLireHH2008(data, theogony, "1", "05");
    EXPECT_TRUE(padded.path.empty());
    EXPECT_EQ(padded.problem, "Le passage " + std::string(theogony) + " 1:05 n'existe pas dans la version HH.");
    // a line that ends its book
    page = html(fctLireHH2008(data, theogony, "2", "1"));
    EXPECT_TRUE(page.ends_with("<strong>a)/lloj</strong></font>\r\n")) << page;
}

TEST_F(HomerPage, MissingTextOrHeaderWritesNoPage) {
    std::filesystem::remove(dir.path() / "data/tools/stylelien.txt");
    ChapterPage p = fctLireHH2008(data, theogony, "1", "5");
    EXPECT_TRUE(p.path.empty());
    EXPECT_NE(p.problem.find("stylelien.txt"), std::string::npos);
    std::filesystem::remove(dir.path() / "data/modules/HH/hhj.txt");
    p = fctLireHH2008(data, theogony, "1", "5");
    EXPECT_TRUE(p.path.empty());
    EXPECT_NE(p.problem.find("hhj.txt"), std::string::npos);
}

TEST_F(HomerPage, MainWindowGoShowsThePageUnderTheWorkCode) {
    const ChapterResult r = readChapter(data, "HH", theogony, "1", "5");
    EXPECT_EQ(r.kind, ChapterResult::Kind::Page);
    EXPECT_FALSE(r.pagePath.empty());
    EXPECT_EQ(r.caption, "Tgn");
}

TEST(HomerTables, AgreeWithTheKeyTable) {
    for (const corpora::Work& w : corpora::kHomerHesiod)
        EXPECT_EQ(bookTitleForKey(w.code, KeyRows::WithCorpora), w.title) << w.code;
}

}  // namespace
}  // namespace orvanel
