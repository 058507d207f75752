#include "core/corpora/talmud.h"
#include "core/text/html.h"

#include "core/text/datafolder.h"
#include "core/text/counts.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvanel {
namespace {

using corpora::searchTalmud;
using test::W;

// Chapters 1, 2, 10 and 11 of one tractate, a duplicate key further on, the tractate coded
// "RED" beside the word "red", and the file's last verse.
constexpr std::string_view kText =
    "BLE 1:1 one~ <b>first</b> \xE9t\xE9\r\n"
    "BLE 1:2 two\r\n"
    "BLE 1:3 three\r\n"
    "BLE 2:1 second chapter\r\n"
    "BLE 10:1 ten\r\n"
    "BLE 11:1 eleven\r\n"
    "SAB 1:1 old\r\n"
    "SAB 1:1 new\r\n"
    "TAB 1:1 a Font\r\n"
    "RED 1:1 the heifer\r\n"
    "RED 1:2 a red heifer~ all red\r\n"
    "FAT 1:1 fathers\r\n"
    "FAT 1:2 last";
constexpr std::string_view kHeader = "<style>h</style>";

std::string readBack(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Talmud : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/BVT/bvt.txt", kText);
        dir.write("data/tools/stylelien.txt", kHeader);
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    const corpora::TalmudSites sites{"http://sacred.example", "http://hebrew.example"};
};

TEST_F(Talmud, ChapterPageRunsFromTheVerseToItsChapterEnd) {
    struct Case {
        std::string title;
        std::string_view chapter, verse;
        std::string_view text;  // after the link line and the header
    };
    const std::string ble = W("Bénédictions");
    const Case cases[] = {
        // Escaped, accents as entities, "~" as ","; chapters 10 and 11 not taken.
        {ble, "1", "1", "<strong>1 one, &lt;b&gt;first&lt;/b&gt; &eacute;t&eacute;</strong><br>2 two<br>3 three"},
        {ble, "1", "2", "<strong>2 two</strong><br>3 three"},
        {ble, "1", "3", "<strong>3 three</strong>"},     // last verse of its chapter
        {ble, "10", "1", "<strong>1 ten</strong>"},
        {"Des p\xE8res", "1", "2", "<strong>2 last</strong>"},  // last line of the file
        {"Du sabbath", "1", "1", "<strong>1 new</strong>"},     // the last line of a key wins
        {W("bénédictions"), "1", "1", ""},                     // titles compare exactly
        {"Benedictions", "1", "1", ""},
        {ble, "1", "1-2", ""},  // a range makes a key no line carries
        {ble, "3", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + ":" + std::string(c.verse));
        const ChapterPage page = fctLireTAL2008(data, sites, c.title, c.chapter, c.verse);
        if (c.text.empty()) {
            // No line carries the key: said, and no page is written.
            EXPECT_TRUE(page.path.empty());
            EXPECT_EQ(page.problem, "Le passage " + std::string(c.title) + " " + std::string(c.chapter) + ":" +
                                        std::string(c.verse) + " n'existe pas dans la version TAL.");
            continue;
        }
        ASSERT_FALSE(page.path.empty()) << page.problem;
        EXPECT_EQ(page.path, data.pathForWrite("\\tools\\temp.html"));
        const std::string link = corpora::talmudLinkLine(data.fullPath(corpora::kTalmudCopyright), sites);
        EXPECT_EQ(readBack(page.path), withEncodingDeclared(link + "\r\n" + std::string(kHeader) + std::string(c.text) + "\r\n"));
    }
}

TEST_F(Talmud, LinkLineNamesTheCopyrightFileAndTheSites) {
    const std::string line = corpora::talmudLinkLine("/opt/mon dossier~/modules/BVT/Copyright.txt", sites);
    EXPECT_TRUE(line.starts_with("<a href = 'file:///opt/mon%20dossier~/modules/BVT/Copyright.txt'><i>The Talmud</i>"));
    for (const char* address : {"'http://sacred.example/jud/index.htm#talmud'", "'http://hebrew.example/b/h/h0.htm'",
                                "'http://hebrew.example/b/f/f0.htm'", "'http://hebrew.example/b/r/r0.htm'",
                                "'http://hebrew.example/b/l/l0.htm'>Talmud de Babylone</a><hr><br>"})
        EXPECT_NE(line.find(address), std::string::npos) << address;
    // A site holding a quote cannot break out of its attribute.
    EXPECT_EQ(corpora::talmudLinkLine("/c", {"x'><script>", "h"}).find("'><script>"), std::string::npos);
}

TEST_F(Talmud, MissingFilesGiveNoPage) {
    test::TempDir empty;
    DataFolder nothing{empty.path() / "data", empty.path() / "user"};
    const ChapterPage page = fctLireTAL2008(nothing, sites, W("Bénédictions"), "1", "1");
    EXPECT_TRUE(page.path.empty());
    EXPECT_NE(page.problem.find("bvt.txt est introuvable ou vide."), std::string::npos) << page.problem;

    empty.write("data/modules/BVT/bvt.txt", kText);
    EXPECT_NE(fctLireTAL2008(nothing, sites, W("Bénédictions"), "1", "1").problem.find("stylelien.txt"),
              std::string::npos);
}

TEST(TalmudSearch, ListsMarksAndCountsTheWordInTheText) {
    struct Case {
        std::string_view word;
        std::uint64_t occurrences, lines;
        std::string_view summary;
        std::string_view list;
    };
    const Case cases[] = {
        // Only the text is searched: the "RED" of a reference neither lists nor counts, and
        // the inserted markup is never counted or rewritten. "~" is shown as the comma it is.
        {"red", 2, 1, "2 occurrences dans 1 verset.",
         "<br>&#8226; RED 1:2 a <font color='red'><strong>red</strong></font> heifer, all "
         "<font color='red'><strong>red</strong></font>"},
        // Without regard to case, each occurrence shown in its own case; inside longer words.
        {"HEIFER", 2, 2, "2 occurrences dans 2 versets.",
         "<br>&#8226; RED 1:1 the <font color='red'><strong>heifer</strong></font>"
         "<br>&#8226; RED 1:2 a red <font color='red'><strong>heifer</strong></font>, all red"},
        // A comma typed as the page shows it finds the stored "~".
        {"heifer,", 1, 1, "1 occurrence dans 1 verset.",
         "<br>&#8226; RED 1:2 a red <font color='red'><strong>heifer,</strong></font> all red"},
        {"font", 1, 1, "1 occurrence dans 1 verset.",
         "<br>&#8226; TAB 1:1 a <font color='red'><strong>Font</strong></font>"},
        {"ble", 0, 0, "0 occurrence dans 0 verset.", ""},  // every line begins with "BLE", none holds it after
        {"ee", 1, 1, "1 occurrence dans 1 verset.",
         "<br>&#8226; BLE 1:3 thr<font color='red'><strong>ee</strong></font>"},
        {"<b>", 1, 1, "1 occurrence dans 1 verset.",
         "<br>&#8226; BLE 1:1 one, <font color='red'><strong>&lt;b&gt;</strong></font>first&lt;/b&gt; \xE9t\xE9"},
        {"\xC9T\xC9", 1, 1, "1 occurrence dans 1 verset.",
         "<br>&#8226; BLE 1:1 one, &lt;b&gt;first&lt;/b&gt; <font color='red'><strong>\xE9t\xE9</strong></font>"},
        {"absent", 0, 0, "0 occurrence dans 0 verset.", ""},
        {"", 0, 0, "0 occurrence dans 0 verset.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const corpora::TalmudSearch s = searchTalmud(kText, c.word);
        EXPECT_EQ(s.occurrences, c.occurrences);
        EXPECT_EQ(s.lines, c.lines);
        const std::string summary = std::string(c.summary) + "</font></b><hr>";
        const std::size_t at = s.html.find(summary);
        ASSERT_NE(at, std::string::npos) << s.html;
        EXPECT_EQ(s.html.substr(at + summary.size()), std::string(c.list) + "</font>\r\n");
    }
}

TEST(TalmudSearch, CountsThreeAndAdjacentOccurrencesAndHeadsThePage) {
    const corpora::TalmudSearch three = searchTalmud("TAB 1:1 ab ab ab\r\nTAB 1:2 abab\r\n", "ab");
    EXPECT_EQ(three.occurrences, 5u);
    EXPECT_EQ(three.lines, 2u);
    EXPECT_TRUE(three.html.starts_with("<font face='Arial' size='2'><font face ='Arial'>R\xE9sultats pour "
                                       "<font color = 'red'>ab</font> dans <i>The Talmud</i>, Joseph Barclay, "
                                       "1878 : <b>5 occurrences dans 2 versets."))
        << three.html;
    // Counts go on past 32767.
    std::string many;
    for (int i = 0; i < 40000; ++i) many += "TAB 1:1 x\r\n";
    EXPECT_EQ(searchTalmud(many, "x").lines, 40000u);
}

TEST_F(Talmud, SearchPageIsWrittenOrTheMissingTextSaidSo) {
    const std::string redPage = withEncodingDeclared(
        "<font face='Arial' size='2'><font face ='Arial'>R\xE9sultats pour <font color = 'red'>red</font> dans "
        "<i>The Talmud</i>, Joseph Barclay, 1878 : <b>2 occurrences dans 1 verset.</font></b><hr>"
        "<br>&#8226; RED 1:2 a <font color='red'><strong>red</strong></font> heifer, all "
        "<font color='red'><strong>red</strong></font></font>\r\n");
    const TalmudSearchPage page = fctConcordanceTAL(data, "red");
    ASSERT_FALSE(page.path.empty()) << page.problem;
    EXPECT_EQ(page.path, data.pathForWrite("\\modules\\TC\\temp.htm"));
    EXPECT_EQ(readBack(page.path), redPage);

    // No text: a message, and the old page is neither rewritten nor handed back.
    test::TempDir other;
    DataFolder missing{other.path() / "data", dir.path() / "user"};
    const TalmudSearchPage none = fctConcordanceTAL(missing, "heifer");
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.problem.find("bvt.txt est introuvable ou vide."), std::string::npos);
    EXPECT_EQ(readBack(page.path), redPage);
}

}  // namespace
}  // namespace orvanel
