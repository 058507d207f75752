#include "core/corpora/josephus.h"

#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvanel {
namespace {

using test::W;

// Sections 1, 2 and 10 of one book (section 1 over two lines, with a line that begins
// like "Ant"), the last section of the book, another work, and a duplicate at the end.
constexpr std::string_view kGreek =
    "Ant 1:1 a<b~ c&d\r\n"
    "Antiochus e\r\n"
    "Ant 1:2 deux\r\n"
    "Ant 1:10 dix\r\n"
    "Ant 2:1 autre livre\r\n"
    "Jwr 1:1 guerre\r\n"
    "Jwr 1:2 fin~ de\r\n"
    "la guerre";
constexpr std::string_view kEnglish = "Ant 1:1 first, text\r\nLif 1:1 life\r\n";

class Josephus : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/JOS/jos.txt", kGreek);
        dir.write("data/modules/JOS/joe.txt", kEnglish);
        dir.write("data/tools/stylelien.txt", "<style>h</style>\r\n<!-- -->");
    }
    std::string page(std::string_view version, std::string_view title, std::string_view book,
                     std::string_view section) {
        const ChapterPage p = fctLireJOS2008(data, version, title, book, section);
        EXPECT_FALSE(p.path.empty()) << p.problem;
        std::ifstream in(p.path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    const std::string ant = W("Antiquités judaïques");
    const std::string greek = W("Flavius Josèphe");
};

TEST_F(Josephus, VerseReaderFindsTheSectionWithItsContinuation) {
    struct Case {
        std::string title;
        std::string_view book, section;
        std::string_view text;  // empty: not found
    };
    const Case cases[] = {
        {ant, "1", "1", "a<b, c&d Antiochus e"},  // not section 10; "Antiochus" continues
        {ant, "1", "10", "dix"},
        {ant, "1", "2 ", "deux"},  // the key is trimmed
        {"Guerre des Juifs", "1", "2", "fin, de la guerre"},  // the file's last record
        {ant, "1", "1-3", ""},
        {"Antiquites", "1", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + std::string(c.book) + ":" + std::string(c.section));
        const VerseResult r = fctLireFlaviusJosephe(data, greek, c.title, c.book, c.section);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.found(), !c.text.empty());
        EXPECT_EQ(r.font, "Bwgrkn");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(*r.heading, c.title + " " + std::string(c.book) + ":" + std::string(c.section));
    }
    const VerseResult en = fctLireFlaviusJosephe(data, W("Flavius Josèphe - En"), ant, "1", "1");
    EXPECT_EQ(en.text, "first, text");
    EXPECT_EQ(en.font, "Times");
    EXPECT_EQ(en.fontSize, 12);
}

TEST_F(Josephus, VerseReaderWithoutItsFileKeepsFontAndHeading) {
    std::filesystem::remove(dir.path() / "data/modules/JOS/joe.txt");
    const VerseResult r = fctLireFlaviusJosephe(data, "x", ant, "1", "1");
    EXPECT_EQ(r.status, ReadStatus::FileMissing);
    EXPECT_EQ(r.font, "Times");
    EXPECT_TRUE(r.heading.has_value());
}

TEST_F(Josephus, ChapterPageRunsFromTheSectionToTheBooksEnd) {
    const std::string html = page("JOS", ant, "1", "1");
    EXPECT_TRUE(html.starts_with("<font face = 'Bwgrkn' size='4'><strong><a href='mk:@MSITStore:"));
    EXPECT_NE(html.find("/modules/JOS/FJ_OC.chm::/juda1.htm#1'>"), std::string::npos);
    EXPECT_NE(html.find("<i>Antiquit&eacute;s juda&iuml;ques</i> : Traduction fran&ccedil;aise"), std::string::npos);
    // the header is kept as it is; texts escaped before the commas come back; the heading's open
    // bold is closed before the second section, so only the wanted one is bold with it
    EXPECT_NE(html.find("<hr><br>\r\n<style>h</style>\r\n<!-- -->"
                        "<strong>1 a&lt;b, c&amp;d Antiochus e</strong></strong><br><br>2 deux</strong><br><br>10 dix</font>\r\n"),
              std::string::npos)
        << html;
}

TEST_F(Josephus, ChapterPageEdges) {
    // the last section of a work: alone, bold to the end; English without the font wrapper
    std::string html = page("JOS", "Guerre des Juifs", "1", "2");
    EXPECT_NE(html.find("guerre1.htm'>"), std::string::npos);
    EXPECT_TRUE(html.ends_with("<strong>2 fin, de la guerre</strong></font>\r\n")) << html;
    html = page("JOS-E", "Vie de FJ", "1", "1");
    EXPECT_NE(html.find("FJ_OC.chm::/vie.htm'>"), std::string::npos);
    EXPECT_TRUE(html.starts_with("<strong><a href='"));
    // no such book in the translation, no such section, no such work: said, no page
    const struct {
        std::string_view version, book, section;
        std::string title, message;
    } missing[] = {
        {"JOS-E", "23", "1", ant, "Le passage " + ant + " 23:1 n'existe pas dans la version JOS-E."},
        {"JOS", "1", "1-3", ant, "Le passage " + ant + " 1:1-3 n'existe pas dans la version JOS."},
        {"JOS", "1", "1", "<x>", "Le passage <x> 1:1 n'existe pas dans la version JOS."},
    };
    for (const auto& m : missing) {
        const ChapterPage p = fctLireJOS2008(data, m.version, m.title, m.book, m.section);
        EXPECT_TRUE(p.path.empty()) << m.message;
        EXPECT_EQ(p.problem, m.message);
    }
}

TEST_F(Josephus, ChapterPageRefusesWithoutTextHeaderOrVersion) {
    EXPECT_FALSE(fctLireJOS2008(data, "TAL", ant, "1", "1").problem.empty());
    std::filesystem::remove(dir.path() / "data/tools/stylelien.txt");
    const ChapterPage p = fctLireJOS2008(data, "JOS", ant, "1", "1");
    EXPECT_TRUE(p.path.empty());
    EXPECT_NE(p.problem.find("stylelien.txt"), std::string::npos);
}

TEST_F(Josephus, MainWindowGoShowsThePage) {
    const ChapterResult r = readChapter(data, "JOS-E", ant, "1", "1");
    EXPECT_EQ(r.kind, ChapterResult::Kind::Page);
    EXPECT_FALSE(r.pagePath.empty());
    EXPECT_EQ(r.caption, W("Flavius Josèphe"));
}

}  // namespace
}  // namespace orvanel
