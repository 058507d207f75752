#include "core/views/interlinear.h"

#include "test_util.h"

#include <gtest/gtest.h>

using namespace orvanel;
using orvanel::test::TempDir;
using orvanel::test::W;

namespace {

// A Strong-tagged word list as "LSG & Strong" leaves it (a line break after every ">" and ")").
const std::string kGenesisList =
    "1 Au commencement <07225>\r\n~\r\n Dieu <0430>\r\n cr\xE9" "a <01254>\r\n (8804)\r\n les cieux <08064>\r\n"
    " et <0853>\r\n la terre <0776>\r\n.\r\n";

struct Lexicons {
    TempDir dir;
    DataFolder data;
    Lexicons() : data(dir.path() / "data", dir.path() / "user") {
        dir.write("data/lex/StrongATfr.txt", "430;Dieu, dieux; 2600\r\n1254;cr\xE9" "er; 54\r\n7225;commencement; 51\r\n");
        dir.write("data/lex/StrongNTfr.txt", "746;commencement; 58\r\n1510;je suis; 1\r\n3056;parole; 330\r\n");
    }
};

}  // namespace

TEST(InterlinearWorkLists, HebrewWordsSplitAtTheFirstDashAndSkipEmptyLines) {
    EXPECT_EQ(hebrewWordList("ab\r\n\r\ncd-ef-gh\r\nij\x83kl\x83m\r\n"),
              (std::vector<std::string>{"ab", "cd", "ef-gh", "ij", "kl-m"}));
}

TEST(InterlinearWorkLists, BhsPlusLinesGiveNumberAndWordUpToTheParenthesis) {
    const auto words = bhsPlusWords("(1:1) \r\n<07225> tysarb \r\n<01254> arb (8804) \r\nnot a tag\r\n<0430>\r\n");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].strong, "07225");
    EXPECT_EQ(words[0].word, "tysarb");
    EXPECT_EQ(words[1].word, "arb");
    EXPECT_EQ(words[2].strong, "0430");
    EXPECT_EQ(words[2].word, "");
}

TEST(InterlinearWorkLists, GreekWordsLoseParenthesisAndRingA) {
    const std::string list = greekScratchList(W("VEn avrch/| lo,goj( Å"));
    EXPECT_EQ(list, W("VEn\r\navrch/|\r\nlo,goj(\r\nÅ"));
    EXPECT_EQ(greekWordList(list), (std::vector<std::string>{"VEn", "avrch/|", "lo,goj", ""}));
}

TEST(InterlinearWorkLists, WhStrongFieldCases) {
    const std::string list =
        "en 1722 {PREP}\r\n"
        " hn 2258 5713 {V-IXI-3S}\r\n"   // several numbers: the first
        "arch 746{N-DSF}\r\n"             // no blank after the number: cut at "{"
        "logov 305612 {N}\r\n"            // more than four characters: the first four
        "word\r\n"                        // no blank: the whole line
        "\r\n"
        "after 9999 {X}\r\n";             // after the first empty line: not read
    EXPECT_EQ(whStrongNumbers(list), (std::vector<std::string>{"1722", "2258", "746", "3056", "word"}));
}

TEST(InterlinearGloss, LookUpRules) {
    struct Case {
        const char* list;
        const char* number;
        std::string gloss;
    } cases[] = {
        {" Dieu <0430>\r\n", "430", "Dieu"},                   // by value: fewer zeros
        {" Dieu <430>\r\n", "0430", "Dieu"},                   // by value: more zeros
        {" a <112>\r\n b <120>\r\n c <12>\r\n", "12", "c"},   // 12 never matches 112 or 120
        {" a <112>\r\n b <120>\r\n", "12", "-"},
        {" <0430>\r\n dieux <0430>\r\n", "0430", "dieux"},      // a line with the tag alone is too short
        {"x= y~ z\xB6 <5>\r\n", "5", "x y z"},                 // "=", "~" and "¶" removed
        {" premier <1>\r\n second <1>\r\n", "1", "premier"},  // the first line wins
        {"", "1", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrouveFrancais(c.list, c.number), c.gloss) << c.list;
}

TEST(InterlinearGloss, NewTestament1510IsLookedUpAs2258) {
    const std::string list = " \xE9tait <2258>\r\n (5713)\r\n je suis <1510>\r\n";
    EXPECT_EQ(fctTrouveFrancaisNT(list, "1510"), "\xE9tait");
    EXPECT_EQ(TrouveFrancais(list, "1510"), "je suis");
}

TEST(InterlinearPage, NewTestamentWidths) {
    const std::pair<std::size_t, const char*> cases[] = {{0, "400"}, {4, "400"}, {5, "600"}, {9, "600"},
                                                         {10, "900"}, {11, "900"}};
    for (const auto& [words, width] : cases) EXPECT_EQ(ntTableWidth(words), width) << words;
}

TEST(InterlinearPage, LayoutAndEscaping) {
    const std::vector<InterlinearColumn> columns{{"a<b&", "x", "430", "Dieu dieux"}};
    const std::string page = interlinearPage("1100", columns, InterlinearScript::Hebrew, true);
    EXPECT_EQ(page,
              "<html dir='rtl'><STYLE><!--a:link {color='black'; text-decoration: none}a:visited {color='black'; text-decoration: "
              "none}a:hover {color='red'; text-decoration: none}--></STYLE>"
              "<table dir='rtl' width='1100' height='20' border='0'><tr>"
              "\r\n<td dir='ltr' align='right'><font face = 'Bwhebb' size = '5'>a&lt;b&amp;</td><tr>"
              "\r\n<td><font face = 'Arial' size = '1'>x</td><tr>"
              "\r\n<td><font face = 'Arial' size = '1'><a href='#' title = 'Dieu dieux'>430</a></td></tr></table>");
    const std::string off = interlinearPage("400", columns, InterlinearScript::Greek, false);
    EXPECT_NE(off.find("<font face = 'Bwgrkn' size = '4'>"), std::string::npos);
    EXPECT_EQ(off.find("dir='rtl'"), std::string::npos);  // Greek reads left to right
    EXPECT_NE(off.find("</td><tr></tr></table>"), std::string::npos);
    // A title names the page in letters (a browser's caption), escaped like every text.
    EXPECT_TRUE(interlinearPage("1100", columns, InterlinearScript::Hebrew, true, "Gen\xE8se 1:1 <b>")
                    .starts_with("<html dir='rtl'><title>Gen\xE8se 1:1 &lt;b&gt;</title><STYLE>"));
    EXPECT_TRUE(interlinearPage("400", columns, InterlinearScript::Greek, false, "Jean 1:1")
                    .starts_with("<title>Jean 1:1</title><STYLE>"));
}

TEST(InterlinearBuild, OldTestamentPairsByPositionAndCleansGlosses) {
    Lexicons lex;
    // Four Hebrew words in display order (one line split at "-") for five Strong numbers: the
    // last word of the verse repeats.
    const std::string scratch = "Myhla\r\nta-ar'B'\r\ntyviareB\r\n";
    const std::string bhsPlus = "(1:1)\r\n<07225> tysarb\r\n<01254> arb\r\n<0853> ta\r\n<0430> Myhla\r\n<0776> Urah\r\n";
    const std::string list = kGenesisList + " Dieu; encore. <0776>\r\n";
    const InterlinearTable t = buildInterlinearOT(lex.data, StrongLexicon::Hebrew, scratch, bhsPlus, list, true);
    ASSERT_EQ(t.columns.size(), 5u);
    EXPECT_EQ(t.columns[0].word, "tyviareB");
    EXPECT_EQ(t.columns[2].word, "ta");
    EXPECT_EQ(t.columns[4].word, "Myhla");
    EXPECT_EQ(t.columns[2].gloss, "-");      // "ta": whatever the list says
    EXPECT_EQ(t.columns[1].gloss, "cr\xE9" "a");
    EXPECT_EQ(t.columns[4].gloss, "la terre");
    EXPECT_EQ(t.columns[3].strong, "430");   // leading zeros removed
    EXPECT_EQ(t.columns[3].definition, "Dieu, dieux ");
    EXPECT_NE(t.page.find("title = 'Dieu, dieux '>430</a>"), std::string::npos);

    // Fewer Strong numbers than words: the extra words are not shown; "." and ";" go.
    const InterlinearTable few =
        buildInterlinearOT(lex.data, StrongLexicon::Hebrew, "c\r\nb\r\na\r\n", "<0776> x\r\n", " Dieu; encore. <0776>\r\n", false);
    ASSERT_EQ(few.columns.size(), 1u);
    EXPECT_EQ(few.columns[0].word, "a");
    EXPECT_EQ(few.columns[0].gloss, "Dieu encore");
    EXPECT_EQ(few.page.find("<a href"), std::string::npos);
}

TEST(InterlinearBuild, NothingReadGivesAnEmptyTable) {
    Lexicons lex;
    EXPECT_TRUE(buildInterlinearOT(lex.data, StrongLexicon::Hebrew, "a\r\n", "<0430> x\r\n", "", true).columns.empty());
    EXPECT_TRUE(buildInterlinearOT(lex.data, StrongLexicon::Hebrew, "", "", kGenesisList, true).columns.empty());
    // A lexicon that cannot be read ends the table.
    TempDir empty;
    const DataFolder none(empty.path(), empty.path() / "user");
    EXPECT_TRUE(buildInterlinearOT(none, StrongLexicon::Hebrew, "a\r\n", "<0430> x\r\n", kGenesisList, true)
                    .columns.empty());
}

TEST(InterlinearBuild, NewTestamentStopsAtTheLastStrongNumber) {
    Lexicons lex;
    const std::vector<std::string> words{"VEn", "avrch/|", "h+n", "o`"};
    const std::string wh = "en 1722 {PREP}\r\narch 746 {N-DSF}\r\nhn 1510 {V}\r\n";
    const std::string list = " Au commencement <746>\r\n \xE9tait. <2258>\r\n";
    const InterlinearTable t = buildInterlinearNT(lex.data, StrongLexicon::Greek, words, wh, list, true);
    ASSERT_EQ(t.columns.size(), 3u);
    EXPECT_EQ(t.columns[0].gloss, "-");
    EXPECT_EQ(t.columns[1].gloss, "Au commencement");
    EXPECT_EQ(t.columns[2].gloss, "\xE9tait.");  // "." stays in the New Testament
    EXPECT_EQ(t.columns[2].strong, "1510");      // shown as the W/H list gives it
    EXPECT_EQ(t.columns[2].definition, "je suis ");
    EXPECT_NE(t.page.find("<table width='400'"), std::string::npos);  // four Greek words
}

TEST(InterlinearExport, LeadingAndFinalLineBreakAndNoPrintCall) {
    EXPECT_EQ(exportedPageText("<body onload=\"imprim()\">\r\n\xE9"),
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n" "\r\n<body onload=\"\">\r\n\xE9\r\n");
    EXPECT_EQ(exportedPageText(""), "\r\n");
    // A page that names its code already keeps it.
    EXPECT_EQ(exportedPageText("<meta charset=\"utf-8\">"), "\r\n<meta charset=\"utf-8\">\r\n");
}
