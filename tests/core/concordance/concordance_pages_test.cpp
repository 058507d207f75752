#include "core/concordance/concordance_pages.h"
#include "core/concordance/concordance.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvanel::concordance {
namespace {

using test::W;

std::string lines(const std::vector<std::string>& ls) {
    std::string text;
    for (const std::string& l : ls) text += l + "\r\n";
    return text;
}

const std::string kNA27 = lines({
    "Mat 1:1 Bi,bloj gene,sewj kai. kai. VIhsou/ Cristou/",
    "Mat 1:2 VAbraa.m evge,nnhsen to.n VIsaa,k",
    "Joh 1:1 VEn avrch/| h+n o` lo,goj( kai. o` logoj",
    "Joh 1:2 ou_toj h+n evn avrch/|",
});

struct PageCase {
    const char* name;
    PageText text;
    std::string file;
    std::string term;
    std::vector<std::string> expected;  // pieces of the page, in this order
    std::vector<std::string> absent;
    std::int64_t occurrences, verses;
    std::string termAfter;
};

class PageTable : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTable, BuildsHeadingHitsMarksAndCounts) {
    const PageCase& c = GetParam();
    const ConcordancePage page = buildConcordancePage(c.text, c.file, c.term);
    std::size_t at = 0;
    for (const std::string& piece : c.expected) {
        const std::size_t found = page.html.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << piece << "\n" << page.html;
        at = found + piece.size();
    }
    for (const std::string& piece : c.absent) EXPECT_EQ(page.html.find(piece), std::string::npos) << piece;
    EXPECT_EQ(page.occurrences, c.occurrences);
    EXPECT_EQ(page.verses, c.verses);
    EXPECT_EQ(page.term, c.termAfter);
    EXPECT_TRUE(page.html.starts_with("<font face='Arial' size='2'>"));
    EXPECT_TRUE(page.html.ends_with("</font>"));
}

const std::string kRed = "<font color ='red'>";
const std::string kRedBold = "<font color='red'><strong>";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTable,
    ::testing::Values(
        // Whole word: found whatever its accents, doubled word counts two, singular by verse count.
        PageCase{"NA27WholeWordDoubled", PageText::NA27, kNA27, "kai",
                 {W("<font face ='Arial'>Résultats pour <font face = 'Bwgrkn' size='4'> kai </font> dans NA27 : "
                    "<b> 3 occurrences dans  2 versets.</font></b><hr>"),
                  "<br><font face='Arial' size='2'><strong>Mat 1:1 </strong></font> <font face='Bwgrkn' size='3'>"
                  "Bi,bloj gene,sewj " + kRed + "kai.</font> " + kRed + "kai.</font> VIhsou/ Cristou/</font>",
                  "<strong>Joh 1:1 </strong>"},
                 {"Joh 1:2", "Mat 1:2"}, 3, 2, " kai "},
        // The heading names the word as typed, accents and breathings kept; the search strips them.
        PageCase{"NA27OneVerseIsSingular", PageText::NA27, kNA27, "  Bi,bloj ",
                 {"size='4'> Bi,bloj </font> dans NA27 : <b> 1 occurrence dans  1 verset.</font></b><hr>"}, {}, 1, 1,
                 " bibloj "},
        PageCase{"NA27NoHitIsSingular", PageText::NA27, kNA27, "xyz",
                 {" 0 occurrence dans  0 verset.</font></b><hr></font>"}, {}, 0, 0, " xyz "},
        // The label is shown, never searched nor marked.
        PageCase{"NA27LabelNeverFound", PageText::NA27, kNA27, "Mat", {" 0 occurrence dans  0 verset."},
                 {"Mat 1:1"}, 0, 0, " mat "},
        // Accents differ: every form counted is marked, with its accents, not its punctuation.
        PageCase{"NA27MarksEveryCountedForm", PageText::NA27, kNA27, "logoj",
                 {" 2 occurrences dans  1 verset.", "o` " + kRed + "lo,goj</font>( kai. o` " + kRed + "logoj</font>"},
                 {}, 2, 1, " logoj "},
        // A breathing written before a capital belongs to the word.
        PageCase{"NA27MarkTakesSignsBeforeCapital", PageText::NA27, kNA27, "ihsou",
                 {"kai. " + kRed + "VIhsou/</font> Cristou/"}, {}, 1, 1, " ihsou "},
        PageCase{"NA27Substring", PageText::NA27, kNA27, "^avrch",
                 {"Bwgrkn' size='4'><font face='Arial'>*</font>avrch</font> dans NA27 : <b> 2 passages (mot ou partie de mot, accents et capitales confondus)</font></b><hr>",
                  "<font face='Bwgrkn' size='4'>VEn <font color ='red'><strong>avrch/|</strong></font> h+n"},
                 {"occurrence"}, 0, 2, "^avrch"},
        PageCase{"NA27SubstringBeforeMarker", PageText::NA27, kNA27, "Abraa^zz",
                 {"<b> 1 passage (mot ou partie de mot, accents et capitales confondus)</font></b><hr>", "V<font color ='red'><strong>Abraa.</strong></font>m"}, {}, 0, 1,
                 "Abraa^zz"},
        // Accents, breathings and case do not count: a beginning typed bare finds every form.
        // The heading shows the marker as the "*" typed, in a font that draws it.
        PageCase{"NA27SubstringIgnoresAccents", PageText::NA27, kNA27, "^LOG",
                 {"size='4'><font face='Arial'>*</font>LOG</font> dans NA27", "<b> 1 passage ",
                  "o` <font color ='red'><strong>lo,g</strong></font>oj( kai. o` "
                  "<font color ='red'><strong>log</strong></font>oj"},
                 {"Mat 1:1"}, 0, 1, "^LOG"},
        // "?" without "^" is the marker; the marker alone lists every verse.
        PageCase{"NA27QuestionMark", PageText::NA27, kNA27, "?ou_toj", {"<b> 1 passage "}, {}, 0, 1, "?ou_toj"},
        PageCase{"NA27MarkerAlone", PageText::NA27, kNA27, "^", {"<b> 4 passages "}, {"color"}, 0, 4, "^"},
        PageCase{"LXXPluralOccurrencesSingularPassage", PageText::LXX,
                 lines({"Gen 1:1 kai. qeo.j kai. kai. gh=n", "Gen 1:2 h` de. gh="}), "kai",
                 {"</font> dans LXX : <b> 3 occurrences dans  1 passage </font></b><hr>",
                  "<font face='Bwgrkn' size='3'>" + kRed + "kai.</font> qeo.j"},
                 {}, 3, 1, " kai "},
        PageCase{"LXXMarksAcuteAndGraveAlike", PageText::LXX, lines({"Gen 1:1 o` qeo.j kai. qeo,j", "Gen 1:2 qeo,n"}),
                 "qeo,j", {"size='4'> qeo,j </font> dans LXX", "o` " + kRed + "qeo.j</font> kai. " + kRed + "qeo,j</font></font>"}, {"Gen 1:2"}, 2, 1,
                 " qeoj "},
        PageCase{"LXXDropsMarker", PageText::LXX, lines({"Gen 1:1 kai. qeo.j", "Gen 1:2 kaiper"}), "^kai",
                 {"size='4'> <font face='Arial'>*</font>kai </font> dans LXX", " 1 occurrence dans  1 passage "},
                 {"^"}, 1, 1, " kai "},
        // BHS: exact anywhere, the label after the text; the words (stored last word first) in
        // reading order in a right-to-left span, each word left to right, so that a wrapped verse
        // reads on from line to line.
        PageCase{"BHSLabelAfterTextMarked", PageText::BHS,
                 lines({"Gen 1:1 tyviareB> ar'B' ar'B'", "Gen 1:2 Wht{", "Exo 1:1 ar'B'x"}), " ar'B' ",
                 {W("<font face ='Arial'>Résultats pour <font face = 'Bwhebb' size='5'>ar'B'</font> dans BHS : <b> "
                    "3 occurrences dans  2 versets. (mot ou partie de mot)</font></b><hr><p align='right'>"),
                  "<br><font face='Bwhebb' size='5'><span dir='rtl'><span dir='ltr'>" + kRedBold +
                      "ar'B'</strong></font></span> <span dir='ltr'>" + kRedBold +
                      "ar'B'</strong></font></span> <span dir='ltr'>tyviareB&gt;</span></span></font><font face ='Arial' "
                      "size='2' style='white-space:nowrap'>&nbsp;&nbsp; Gen 1:1 </font><br>"},
                 {"</p>"}, 3, 2, " ar'B' "},
        PageCase{"BHSLabelNeverFound", PageText::BHS, lines({"Gen 1:1 tyviareB>", "Gen 1:2 Gen"}), "Gen",
                 {" 1 occurrence dans  1 verset.", "<font face ='Arial' size='2' style='white-space:nowrap'>&nbsp;&nbsp; Gen 1:2 </font>"},
                 {"Gen 1:1"}, 1, 1, "Gen"},
        // TM: the start of a word, any case, counted and marked the same way; the label unmarked.
        // Stored last letter first, a word begins with the term where its stored form ends so.
        PageCase{"TMWordStartAnyCase", PageText::TM,
                 lines({"Gen 1:1 tyviareB> Bara bara", "Gen 1:2 barax", "Gen 1:3 Kbara"}), " bara ",
                 {W("Bwhebb' size='5'>bara</font> dans TM : <b> 3 occurrences dans  2 versets. (début de mot, consonnes seules)</font></b><hr><p align='right'>"),
                  "<br><font face='Bwhebb' size='5'><span dir='rtl'><span dir='ltr'>" + kRed +
                      "bara</font></span> <span dir='ltr'>" + kRed +
                      "Bara</font></span> <span dir='ltr'>tyviareB&gt;</span></span></font>"
                  "<font face='Arial' size='2' style='white-space:nowrap'><strong>&nbsp;&nbsp; Gen 1:1 </strong></font> ",
                  "Gen 1:3 </strong></font> </p></font>"},
                 {"Gen 1:2"}, 3, 2, "bara"},
        // TM, a term without points (a form of the Strong-tagged text): the start of a word of
        // the verse's letters, points dropped on both sides, sin and shin one letter, a word
        // beginning before a maqqef too.
        PageCase{"TMUnpointedByLetters", PageText::TM,
                 lines({"Gen 1:1 ~yhil{a/ ar'B' tyviareB>", "Gen 1:2 tyvarbW", "Gen 2:1 lar'f]y tyviareB>\x83yneB>"}),
                 "tyvarb",
                 {W("size='5'>tyvarb</font> dans TM : <b> 2 occurrences dans  2 versets. (début de mot, consonnes seules)</font>"),
                  "<span dir='ltr'>" + kRed +
                      "tyviareB&gt;</font></span> <span dir='ltr'>ar'B'</span> <span dir='ltr'>~yhil{a/</span></span></font>",
                  "<span dir='ltr'>" + kRed + "tyviareB&gt;</font>\x83yneB&gt;</span> <span dir='ltr'>lar'f]y</span>"},
                 {"Gen 1:2"}, 2, 2, "tyvarb"},
        PageCase{"TMUnpointedSinAsShin", PageText::TM, lines({"Gen 2:1 lar'f]y yneB>", "Gen 2:2 larvy"}), "larvy",
                 {"<span dir='ltr'>yneB&gt;</span> <span dir='ltr'>" + kRed + "lar'f]y</font></span>", kRed + "larvy</font>"},
                 {}, 2, 2, "larvy"},
        PageCase{"Vulgate", PageText::Vulgate,
                 lines({"Gen-1-1-In principio creavit Deus caelum", "Gen-1-2-et Deus spiritus deus"}), "Deus",
                 {W("<font face ='Arial'>Résultats pour Deus dans la Vulgate : <b> 3 occurrences dans  2 versets. (mot ou partie de mot, capitales confondues)</font></b><hr>"),
                  "<br>&#8226; Gen-1-1-In principio creavit " + kRedBold + "Deus</strong></font> caelum",
                  "<br>&#8226; Gen-1-2-et " + kRedBold + "Deus</strong></font> spiritus " + kRedBold + "deus</strong></font>"},
                 {}, 3, 2, "Deus"},
        // The Vulgate writes "," as "~": shown as commas, and a comma typed as shown finds them.
        PageCase{"VulgateShowsItsCommas", PageText::Vulgate, lines({"Gen-1-2-et vacua~ et vacua", "Gen-1-3-Dixit"}),
                 "vacua,",
                 {W("Résultats pour vacua, dans la Vulgate : <b> 1 occurrence dans  1 verset. (mot ou partie de mot, capitales confondues)</font></b><hr>"),
                  "<br>&#8226; Gen-1-2-et " + kRedBold + "vacua,</strong></font> et vacua</font>"},
                 {"~", "Gen-1-3"}, 1, 1, "vacua,"},
        // LSG: 200 characters, "..." always, any case counted and marked as the verse writes it.
        PageCase{"LSG", PageText::LSG,
                 lines({W("Gen 1:1 Au commencement, Dieu créa; dieu dit ") + std::string(200, 'x') + "Dieu",
                        "Gen 1:2 La terre."}),
                 "dieu",
                 {W("Résultats pour \"<i>dieu</i>\" dans LSG : <b> 3 occurrences dans  1 verset (mot ou partie de mot, capitales confondues)</b><hr>"),
                  W("<br>&#8226; Gen 1:1 Au commencement, ") + kRedBold + W("Dieu</strong></font> créa; ") + kRedBold +
                      "dieu</strong></font> dit x",
                  "xxx...</font>"},
                 {"Gen 1:2", "xDieu"}, 3, 1, "dieu"}),
    [](const auto& info) { return std::string(info.param.name); });

// Greek and Hebrew codes use "<", ">" and "&" as letters: escaped, the bytes kept, the mark in
// place around the escaped form, never inside markup.
TEST(ConcordancePageEscaping, TermsAndVersesAreEscapedWithMarksAroundEscapedText) {
    const std::string file = lines({"Joh 1:1 <b> a&b <b>", "Joh 1:2 amp lt"});
    const ConcordancePage bhs = buildConcordancePage(PageText::BHS, file, "<b>");
    EXPECT_NE(bhs.html.find("size='5'>&lt;b&gt;</font> dans BHS"), std::string::npos) << bhs.html;
    EXPECT_NE(bhs.html.find("<span dir='ltr'>" + kRedBold + "&lt;b&gt;</strong></font></span> <span dir='ltr'>a&amp;b"
                            "</span> <span dir='ltr'>" + kRedBold + "&lt;b&gt;</strong></font></span>"),
              std::string::npos)
        << bhs.html;
    EXPECT_EQ(bhs.html.find("<b> a"), std::string::npos);
    EXPECT_EQ(bhs.occurrences, 2);

    // "amp" and "lt" are found in the verse, not in the entities of the page.
    const ConcordancePage amp = buildConcordancePage(PageText::LSG, file, "amp");
    EXPECT_EQ(amp.verses, 1);
    EXPECT_EQ(amp.occurrences, 1);
    EXPECT_EQ(amp.html.find("a&amp;b"), std::string::npos);
    EXPECT_NE(amp.html.find(kRedBold + "amp</strong></font> lt..."), std::string::npos) << amp.html;

    const ConcordancePage greek = buildConcordancePage(PageText::NA27, lines({"Rev 1:8 to. a&lf kai. w<"}), "a&lf");
    EXPECT_NE(greek.html.find("to. " + kRed + "a&amp;lf</font> kai. w&lt;</font>"), std::string::npos) << greek.html;
}

// A whole text on one damaged line, and counts past 32767.
TEST(ConcordancePageCounts, CountsAreWideAndUnlabelledLinesAreListed) {
    std::string big;
    for (int i = 0; i < 40000; ++i) big += "Gen 1:1 Dieu\r\n";
    const ConcordancePage lsg = buildConcordancePage(PageText::LSG, big, "dieu");
    EXPECT_EQ(lsg.verses, 40000);
    EXPECT_EQ(lsg.occurrences, 40000);

    // A record of the Josephus text runs on over lines without a label: a hit in it is the whole
    // record under its label, its first line and the lines that continue it, listed and counted
    // once however many of its lines hold the term.
    const ConcordancePage jos = buildConcordancePage(
        PageText::NA27, lines({"Ant 1:1 Toi/j kai.", "avlla. kai. pollh.n", "Ant 1:2 kai. gh/n", "Ant 1:3 o` qeo.j",
                               "u`po. kai.", "Ant 1:4 tou/"}),
        "kai", true);
    EXPECT_EQ(jos.verses, 3);
    EXPECT_EQ(jos.occurrences, 4);
    EXPECT_NE(jos.html.find("</font> dans JOS : <b>"), std::string::npos);
    const std::string_view html = jos.html;
    const std::size_t first = html.find("<strong>Ant 1:1 </strong></font> <font face='Bwgrkn' size='3'>Toi/j ");
    ASSERT_NE(first, std::string::npos) << html;
    EXPECT_LT(html.find("pollh.n", first), html.find("Ant 1:2", first));
    EXPECT_EQ(html.find("<strong>Ant 1:1", first + 1), std::string::npos) << html;
    // A record whose continuation alone holds the term: its first line too.
    const std::size_t third = html.find("<strong>Ant 1:3 </strong></font> <font face='Bwgrkn' size='3'>o` qeo.j u`po. ");
    EXPECT_NE(third, std::string::npos) << html;
    EXPECT_EQ(html.find("Ant 1:4"), std::string::npos);
    EXPECT_EQ(html.find("<strong></strong>"), std::string::npos);
}

class ConcordancePageFiles : public ::testing::Test {
protected:
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    std::string scratch() const {
        std::ifstream in(dir_.path() / "user/modules/TC/temp.htm", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    test::TempDir dir_;
};

// The declaration a page with Windows-1252 letters gets in front.
const std::string kDeclared1252 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n";

TEST_F(ConcordancePageFiles, PageIsWrittenToTheScratchPageAndJosReadsJosephus) {
    dir_.write("data/modules/NA27/na27.txt", kNA27);
    dir_.write("data/modules/JOS/jos.txt", lines({"Ant 1:27 VEn avrch/| e;ktisen o` qeo.j"}));
    const ConcordancePage na27 = fctConcordanceNA27Concord(data(), "kai", false);
    ASSERT_TRUE(na27.ok()) << na27.failure;
    EXPECT_EQ(scratch(), kDeclared1252 + std::string(na27.html) + "\r\n");

    const ConcordancePage jos = fctConcordanceNA27Concord(data(), "e;ktisen", true);
    ASSERT_TRUE(jos.ok());
    EXPECT_EQ(jos.verses, 1);
    EXPECT_NE(scratch().find("Ant 1:27"), std::string::npos);

    // A missing text says so and leaves the scratch page as it was.
    const ConcordancePage lsg = fctConcordanceLSG(data(), "Dieu");
    EXPECT_FALSE(lsg.ok());
    EXPECT_NE(lsg.failure.find("lsgfr.txt"), std::string::npos) << lsg.failure;
    EXPECT_EQ(scratch(), kDeclared1252 + std::string(jos.html) + "\r\n");
}

// The concordance window and the concordance page list the same verses for a word of the same
// text; neither finds a word in a verse label.
TEST_F(ConcordancePageFiles, WindowAndPageListTheSameVerses) {
    dir_.write("data/modules/NA27/na27.txt", kNA27);
    dir_.write("data/modules/Vg/vulgate.txt",
               lines({"Gen-1-1-In principio creavit Deus", "Gen-1-2-Deus autem", "Exo-1-1-Haec sunt"}));
    dir_.write("data/modules/lsg/lsgfr.txt", lines({"Gen 1:1 Au commencement Dieu", "Gen 1:2 Dieu dit"}));
    struct Case {
        PageText page;
        std::string code, word;
        std::int64_t verses;
    };
    for (const Case& c : std::vector<Case>{
             {PageText::NA27, "NA27", "mat", 0},
             {PageText::NA27, "NA27", "Mat", 0},
             {PageText::NA27, "NA27", "joh", 0},
             {PageText::NA27, "NA27", "kai", 2},
             {PageText::NA27, "NA27", "VIhsou/", 1},
             {PageText::Vulgate, "Vulgate", "Gen", 0},
             {PageText::Vulgate, "Vulgate", "Deus", 2},
             {PageText::LSG, "LSG", "Gen", 0},
             {PageText::LSG, "LSG", "Dieu", 2},
         }) {
        SCOPED_TRACE(c.code + " " + c.word);
        const ConcordancePage page = concordancePageFor(data(), c.page, c.word, false);
        const ConcordanceResult window = concordanceSearch(data(), c.code, c.word);
        EXPECT_EQ(page.verses, c.verses);
        EXPECT_EQ(window.verses, c.verses);
        if (c.page != PageText::NA27) continue;
        EXPECT_EQ(page.occurrences, window.occurrences);
        // Each verse the window lists is on the page, under its label.
        for (const std::string& line : window.lines)
            EXPECT_NE(page.html.find("<strong>" + line + "</strong>"), std::string::npos) << line;
    }
}

TEST(ConcordancePageText, ExportBeginsWithAnEmptyLineAndPrintPageCallsPrint) {
    EXPECT_EQ(concordanceExportText("<html>\r\n<body>R\xE9sultats</body>\n"),
              kDeclared1252 + "\r\n<html>\r\n<body>R\xE9sultats</body>\r\n");
    // A page of ASCII reads the same in any code: no declaration.
    EXPECT_EQ(concordanceExportText("<html>\r\n<body>x</body>\n"), "\r\n<html>\r\n<body>x</body>\r\n");
    EXPECT_EQ(concordanceExportText(""), "\r\n");
    // The print copy keeps the page's text and formatting, and nothing that runs.
    const std::string copy = concordancePrintPage(
        "<head><script src='scriptureLookUp.js'></script></head><body onload=\"imprim()\"><b>x</b>"
        "<a href=\"javascript:go()\">y</a><script>while (true) {}</script></body>");
    EXPECT_NE(copy.find("<b>x</b>"), std::string::npos) << copy;
    EXPECT_NE(copy.find(">y</a>"), std::string::npos) << copy;
    for (const char* gone : {"script", "onload", "imprim", "javascript", "while"})
        EXPECT_EQ(copy.find(gone), std::string::npos) << gone << " in " << copy;
}

TEST(ConcordanceTermBox, StarBecomesMarkerForGreekAndFontFollowsText) {
    EXPECT_EQ(termBoxTerm("NA27", "*kai"), "^kai");
    EXPECT_EQ(termBoxTerm("LXX", "k*"), "k^");
    EXPECT_EQ(termBoxTerm("LSG", "a*"), "a*");
    EXPECT_EQ(termBoxFont("TM*").family, "Bwhebb");
    EXPECT_EQ(termBoxFont("BHS").size, 16);
    EXPECT_EQ(termBoxFont("LXX").family, "Bwgrkn");
    EXPECT_EQ(termBoxFont("Vulgate").family, "Arial");
    EXPECT_EQ(termBoxFont("Vulgate").size, 10);
}

TEST(ConcordanceTermBox, TermWithoutLettersSeeksNothing) {
    const struct {
        const char* text;
        const char* typed;
        bool nothing;
    } cases[] = {
        {"NA27", "*", true}, {"NA27", " * ", true}, {"NA27", "**", true}, {"NA27", "?", true},
        {"LXX", "*", true},  {"LSG", "", true},     {"BHS", "  ", true},  {"NA27", "*gen", false},
        {"LXX", "k*", false}, {"LSG", "*", false},  {"LSG", "?", false},  {"Vulgate", ",", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termSeeksNothing(c.text, termBoxTerm(c.text, c.typed)), c.nothing) << c.text << " [" << c.typed << "]";
}

}  // namespace
}  // namespace orvanel::concordance
