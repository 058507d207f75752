#include "core/concordance/parallel.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orvanel::concordance {
namespace {

using test::W;

// Answers every verse with "<code> text" unless told otherwise; records the calls.
class FakeReader : public ParallelReader {
public:
    std::map<std::string, std::string> verses;  // overrides, by code
    std::vector<std::string> calls;
    std::string verse(VerseSource, std::string_view code) override {
        calls.emplace_back(code);
        if (const auto it = verses.find(std::string(code)); it != verses.end()) return it->second;
        return std::string(code) + " text";
    }
    void writeGlossedPage(std::string_view code) override { calls.push_back("page " + std::string(code)); }
};

// The pieces must appear in this order.
void expectInOrder(const std::string& page, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = page.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << piece << "\n" << page;
        at = found + piece.size();
    }
}

struct GroupCase {
    const char* name;
    ReadingGroup group;
    std::string book;
    std::vector<std::string> calls;  // the reader's calls, in order
    std::vector<std::string> pieces;
};

class GroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTable, RowsReadAndComposedInOrder) {
    const GroupCase& c = GetParam();
    FakeReader reader;
    const std::string page = composeParallelPage(c.group, c.book, "1", "1", reader);
    EXPECT_EQ(reader.calls, c.calls);
    expectInOrder(page, c.pieces);
}

const std::string kWH = "[<a href='#' title='Westcott-Hort, 1881. Avec num\xE9ros Strong.'>WH</a>]</font> ";

INSTANTIATE_TEST_SUITE_P(
    Parallel, GroupTable,
    ::testing::Values(
        GroupCase{"French",
                  ReadingGroup::French,
                  "Jean",
                  {"LSG", "Fillion", "Darby", "BA", "Ostervald", "Crampon", "Martin"},
                  {"<html><script language='javascript' type='text/javascript' src='scriptureLookUp.js'></script>",
                   "<font face = 'Arial' size='2'><br><strong>[LSG] </strong>LSG text",
                   "<br><strong>[Fillion] </strong>Fillion text", "[BA]</a> </strong>BA text",
                   "<br><strong>[Martin] </strong>Martin text<hr><br><b>D'autres en ligne : </b>",
                   "</font></html>"}},
        GroupCase{"English",
                  ReadingGroup::English,
                  "Jean",
                  {"NET", "ASV", "JPS", "KJV"},
                  {"<font face = 'Arial' size='2'><strong>[NET]</strong> </font><script",
                   "</STYLE><font face = 'Arial' size='2'>NET text<br><strong>[ASV]</strong> ASV text",
                   "<br><strong>[JPS]</strong> JPS text<br><strong>[KJV]</strong> KJV text<hr>", "<br></font>"}},
        GroupCase{"AncientOld",
                  ReadingGroup::Ancient,
                  "Gen\xE8se",
                  {"BHS+", "TM", "LXX+", "LXX", "Vulgate", "LSG"},
                  {"<font face = 'Arial' size='2'><p align='right'>[<a title='Biblia Hebraica Stuttgartensia avec "
                   "N\xB0Strong'>BHS+</a>]</font> <font size='4' face=\"OLBHEB\">BHS+ text</font></p>",
                   "<p align='right'>[<a title='Texte massor\xE9tique' href='#'>TM</a>]</font> <font size='5' "
                   "face=\"Bwhebb\">TM text</font></p>",
                   "[LXX+] <font size='3' face=\"Bwgrkn\">LXX+ text</font><br></a>",
                   "<br>[LXX] <font size='4' face=\"Bwgrkn\">LXX text</font><br><br>",
                   "<br>[<a title='Vulgate'>Vulgate</a>]</font> Vulgate text",
                   "<br><br>[<a title='Louis Segond'>LSG</a>]</font> LSG text</font>"}},
        // A deuterocanonical book gets the Old Testament rows.
        GroupCase{"AncientDeuterocanonical",
                  ReadingGroup::Ancient,
                  "Tobie",
                  {"BHS+", "TM", "LXX+", "LXX", "Vulgate", "LSG"},
                  {"BHS+ text"}},
        GroupCase{"AncientNew",
                  ReadingGroup::Ancient,
                  "Jean",
                  {"NA27", "WH", "Vulgate", "LSG"},
                  {"[<a title='Nestle-Aland, 27e \xE9" "d.'>NA27</a>]</font> <font size='4' "
                   "face=\"Bwgrkn\"color='black'>NA27 text</font><br><br>",
                   kWH + "<font size='4' face=\"OLBGRK\"color='black'>WH text</font><br><br>[<a title='Vulgate'>"}},
        GroupCase{"StudyOld",
                  ReadingGroup::Study,
                  "Gen\xE8se",
                  {"BHS", "page BHS", "BHS+", "TM", "BHS/LXX", "LXX", "page LXX", "Vulgate", "LSG"},
                  {"</font><script", "</STYLE><p align='right'>",
                   "href='txt.htm'>BHS</a>]</font> <font size='5' face=\"Bwhebb\">BHS text</font></p>",
                   "href='bhsp.htm'>BHS+</a>]</font> <font size='4' face=\"OLBHEB\">BHS+ text</font></p>",
                   "TM text</font></p>",
                   "<p align='right'>[<a title='BHS / LXX. Survolez un mot' href='bhslxx.htm'>BHS/LXX</a>]BHS/LXX "
                   "text</p>",
                   "[<a title='LXX' href='lxx.htm'>LXX</a>] <font size='4' face=\"Bwgrkn\">LXX text</font><br>"
                   "</font><br><br>[<a title='Vulgate'>Vulgate</a>]</font> Vulgate text<br><br>"}},
        GroupCase{"StudyNew",
                  ReadingGroup::Study,
                  "Jean",
                  {"NA27", "page NA27", "WH", "Vulgate", "LSG"},
                  {"</font><script", "[<a href='na27.htm' title='Nestle-Aland, 27e \xE9" "d.'>NA27</a>]</font> ",
                   "NA27 text</font><br></font><br>" + kWH, "WH text</font><br><br>[<a title='Vulgate'>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Parallel, StudyPageEndsWithLsgAndClosesFontBeforeVulgateOnly) {
    FakeReader reader;
    const std::string page = fctConcordEtude("Jean", "1", "1", reader);
    EXPECT_TRUE(page.starts_with("</font><script"));
    EXPECT_FALSE(page.starts_with("</font></font>"));
    EXPECT_TRUE(page.ends_with("LSG text"));
}

TEST(Parallel, JpsOnNewTestamentVerseSaysOldTestamentOnly) {
    FakeReader reader;
    reader.verses["JPS"] = "";
    const std::string page = fctConcordEn("Jean", "1", "1", reader, {});
    EXPECT_NE(page.find("<br><strong>[JPS]</strong> <i>Ancien Testament uniquement.</i><br><strong>[KJV]"),
              std::string::npos);
}

TEST(Parallel, MissingVerseGivesEmptyRowAndTextsAreEscaped) {
    FakeReader reader;
    reader.verses["Fillion"] = "";
    reader.verses["TM"] = "";
    reader.verses["LSG"] = "a <b> & c";
    reader.verses["LXX+"] = "<span title='x'>w</span>";
    const std::string fr = fctConcordFr("Jean", "1", "1", reader, {});
    EXPECT_NE(fr.find("[Fillion] </strong><br>"), std::string::npos);
    EXPECT_NE(fr.find("[LSG] </strong>a &lt;b&gt; &amp; c"), std::string::npos);
    const std::string old = fctConcordLanguesAnciennes("Gen\xE8se", "1", "1", reader);
    EXPECT_NE(old.find("face=\"Bwhebb\"></font></p>"), std::string::npos);
    EXPECT_NE(old.find("<span title='x'>w</span>"), std::string::npos);  // glossed HTML as HTML
}

TEST(Parallel, LinkLinesSeparatorsAndAddresses) {
    FakeReader reader;
    OnlineBibleAddresses a;
    a.sefarim = "https://example.org/cahen";
    a.niv = "https://example.org/niv";
    const std::string fr = fctConcordFr("Jean", "3", "16", reader, a);
    expectInOrder(fr, {">Bible de la Liturgie</a> - <a", ">TMN</a> - <a", ">PDV, BFC, Colombe, NBS, TOB</a> -<a",
                       "> JER, TOB et BDL</a> - <a href=\"https://example.org/cahen\">Samuel Cahen</a> - <a",
                       ">Maredsous</a> </font></html>"});
    const std::string en = fctConcordEn("Jean", "3", "16", reader, a);
    expectInOrder(en, {"<b>D'autres en ligne :</b> <a href=\"https://www.jw.org/en/search/?q=Jean%203%3A16\" "
                       "title='New World Translation'>NWT</a> - <a href=\"#\"",
                       "<a href=\"https://example.org/niv\" title='New International Version'>NIV</a> - ",
                       ">Liste compl\xE8te</a><br></font>"});
}

TEST(Parallel, TypedBookGivesValidAddresses) {
    EXPECT_EQ(frenchBibleSiteAddress("Gen\xE8se", "1", "1"),
              "https://lire.la-bible.net/index.php?reference=Gen%C3%A8se%201%3A1"
              "&versions%5B%5D=BFC&versions%5B%5D=PDV&versions%5B%5D=Colombe&versions%5B%5D=NBS&versions%5B%5D=TOB");
    EXPECT_NE(frenchBibleSiteAddress("1 Rois\"'&", "2", "3").find("1%20Rois%22%27%26%202%3A3"), std::string::npos);
    FakeReader reader;
    // The NWT address of a typed book: encoded, so the link's value stays closed.
    const std::string en = fctConcordEn("Gen\xE8se L'\"Ap\\<", "1", "1", reader, {});
    EXPECT_NE(en.find("href=\"https://www.jw.org/en/search/?q=Gen%C3%A8se%20L%27%22Ap%5C%3C%201%3A1\" "), std::string::npos)
        << en;
}

TEST(Parallel, ReferenceProblems) {
    EXPECT_EQ(parallelReferenceProblem("Jean", "1", "1"), "");
    // The reading shows one verse: a range is refused, and no message offers one.
    EXPECT_EQ(parallelReferenceProblem("Jean", "1", "1-5"),
              "La lecture parall\xE8le montre un seul verset \xE0 la fois : tapez un num\xE9ro de verset (1, pas 1-5).");
    for (const auto& [book, chapter, verse] : std::vector<std::array<std::string, 3>>{
             {"", "1", "1"}, {"Jean", "", "1"}, {"Jean", "1", ""}, {"Jean", "a", "1"}, {"Jean", "1", "1-"},
             {"Jean", "1", "-2"}, {"Jean", "1", "1 "}, {"", "1", "1-5"}})
        EXPECT_EQ(parallelReferenceProblem(book, chapter, verse),
                  "Veuillez indiquer un livre, un num\xE9ro de chapitre et un num\xE9ro de verset.")
            << book << "|" << chapter << "|" << verse;
}

TEST(Parallel, GroupNames) {
    ReadingGroup g{};
    EXPECT_TRUE(readingGroupFor("Fran\xE7" "ais", g));
    EXPECT_EQ(g, ReadingGroup::French);
    EXPECT_TRUE(readingGroupFor("Etude", g));
    EXPECT_EQ(g, ReadingGroup::Study);
    EXPECT_FALSE(readingGroupFor("", g));
}

TEST(MasoreticVerse, FindsWholeLastLineAndNothingElse) {
    const std::string file =
        "Gen 1:1 first, with comma\r\n"
        "Gen 1:10 tenth\r\n"
        "  Gen 1:2 second\r\n"
        "xGen 1:3 not at line start\r\n"
        "Gen 1:1 later\r\n";
    struct Case { std::string book, verse, text; ReadStatus status; };
    for (const Case& c : std::vector<Case>{{"Gen\xE8se", "1", "later", ReadStatus::Found},
                                           {"Gen\xE8se", "10", "tenth", ReadStatus::Found},
                                           {"Gen\xE8se", "2", "second", ReadStatus::Found},
                                           {"Gen\xE8se", "3", "", ReadStatus::NotFound},
                                           {"Gen\xE8se", "4", "", ReadStatus::NotFound},
                                           {"Tobie", "1", "", ReadStatus::NotFound}}) {
        const VerseResult r = readMasoreticVerse(file, c.book, "1", c.verse);
        EXPECT_EQ(r.text, c.text) << c.book << " " << c.verse;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.font, "Bwhebb");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(r.heading, c.book + " 1:" + c.verse);
    }
    EXPECT_EQ(readMasoreticVerse("Gen 1:1 a,b", "Gen\xE8se", "1", "1").text, "a,b");
}

TEST(MasoreticVerse, MissingFileSaysSo) {
    const auto dir = std::filesystem::temp_directory_path() / "orvanel_tm_missing";
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "user");
    const DataFolder data(dir / "data", dir / "user");
    const VerseResult r = fctLireWTT(data, "Gen\xE8se", "1", "1");
    EXPECT_EQ(r.status, ReadStatus::FileMissing);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(r.heading, "Gen\xE8se 1:1");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orvanel::concordance
