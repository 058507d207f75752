#include "core/commentaries/apparatus_page.h"
#include "core/text/html.h"

#include "core/text/cp1252.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

// A data folder with John's three works: NA27 entries for 1:3 and 1:31 (the last, to the end
// of the file), Metzger's 1.3 and 1.31, UBS4's 1:3.
struct JohnFolder {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    JohnFolder() {
        dir.write("data/tools/stylelien.txt", "<style>b{}</style>\r\n<body>\r\n");
        dir.write("data/modules/na27app/JOHN.htm",
                  "<html>\r\n"
                  "<a href=\"javascript:BwRef('Joh 1:3')\">1:3</a>\r\n"
                  "skipped\r\n"
                  "<p>three</p>\r\n"
                  "<p>more</p> tail\r\n"
                  "<a href=\"javascript:BwRef('Joh 1:31')\">1:31</a>\r\n"
                  "<p>thirty-one</p>\r\n"
                  "</html>\r\n");
        dir.write("data/ref/grk/TC/Jean.htm",
                  "<B><P>1.3</B> three <DIR>\r\n"
                  "<P>why</P></DIR>\r\n"
                  "<B><FONT COLOR=\"#000080\">1.31</FONT></B>\r\n"
                  "<P>end</P>\r\n");
        dir.write("data/modules/TC/jean.htm", "<p><b>1:3</b> {B} p66</p>\r\n<p><b>1:4</b></p>\r\n");
    }
    std::string folder() const { return programFolderText(data); }
};

const ApparatusHosts kHosts{"https://transcripts.example", "https://papyri.example/"};

TEST(ApparatusPage, GoldenBytesWithAllThreeEntries) {
    JohnFolder j;
    // The page's links hold no place on the disk: the page's scheme serves relative links only.
    const std::string F = "..";
    const std::string U = F + "/modules/TC/introubs4.htm";
    const std::string expected =
        "<font color = 'red' face = 'Arial' size='1'><strong>NA27 : Apparatum Criticum </strong></font><br><br>"
        "\r\n<style>b{}</style>\r\n<body>"
        "<p>three</p>\r\n<p>more</p>"
        "<font face = 'Arial' size='1'><a href='" + F + "/modules/na27app/Introduction.htm#signes'>[Signes "
        "critiques]</a>-<a href='" + F + "/modules/na27app/Introduction.htm#versions'>[Versions anciennes]</a></font>"
        "<br><br><hr></font><strong><font color = 'red' face = 'Arial' size='1'>Metzger : TC</font><br></strong>"
        "<B><P>1.3</B> three \r\n<P>why</P>"
        "<br><font face = 'Arial' size='1'><a href='" + F + "/ref/grk/TC/preface.htm'>[Pr\xE9" "face]</a> - <a href='" +
        F + "/ref/grk/TC/introduction.htm'>[Introduction]</a> - <a href='" + F +
        "/ref/grk/TC/abreviations.htm'>[Abr\xE9viations]</a> - <a href='" + F +
        "/ref/grk/TC/manuscrits.htm'>[Manuscrits]</a></font>"
        "<br><br><hr></font><strong><font color = 'red' face = 'Arial' size='1'>UBS4 : Apparatum Criticum</font>"
        "<br></strong>"
        "<b>1:3</b> {B} p66"
        "<br><font face = 'Arial' size = '1'><a href='" + U + "#intro'>[Introduction]</a> - <a href='" + U +
        "#abreviations'>[Abr\xE9viations]</a> - <a href='" + U + "#papyri'>[Papyri]</a> - <a href='" + U +
        "#onciaux'>[Onciaux]</a> - <a href='" + U + "#minuscules'>[Minuscules]</a> - <a href='" + U +
        "#lectionnaires'>[Lectionnaires]</a> - <a href='" + U + "#peres'>[P\xE8res]</a></font>"
        "<br><hr><br><br><font face = 'Arial' color = 'red' size = '3'><a href = '../ref/grk/Tischendorf.chm'>"
        "<strong>&#8226; Tischendorf, <i>Textual Apparatus</i></strong><a/>"
        "<br><a href = '../ref/djvu/Merk.djvu'><strong>&#8226; Merk, <i>Novum Testamentum Graece et Latine</i>"
        "</strong></a>"
        "<br><a href = '../ref/grk/TC.djvu'><strong>&#8226; Metzger, <i>A Textual Commentary on the Greek New "
        "Testament</i></strong></a>"
        "<br><a href = '../ref/grk/atextualcommentary.chm'><strong>&#8226; Willker, <i>An Online Textual "
        "Commentary on the Greek Gospels</i></strong></a>"
        "<br><a href = '../ref/sup/Bibli/vonsoden.chm'><strong>&#8226; von Soden, <i>Die Schriften des Neuen "
        "Testaments, vol. 2: Text mit Apparat</i></strong></a>"
        "<br><a href = 'https://transcripts.example/AnaServer?NTtranscripts+0+wordcoll.anv+book=4&amp;chapter=1"
        "&amp;verse=3'><strong>&#8226; University of M\xFCnster, Institute for New Testament Textual Research, "
        "<i>Digital Nestle-Aland</i></strong></a>"
        "<br><a href = '" + F + "/modules/TC/mantext2.chm'><strong>&#8226; Direzev Rodeza, <i>New Testament "
        "Manuscripts : </i></strong></a><a href='mk:@MSITStore:/modules/TC/mantext2.chm::/John%20001.htm'>"
        "Jean 1:3</a>"
        "<br><a href = 'https://papyri.example/ldpd/app/apis/search?mode=search&amp;allNoTrans=John&amp;sort=date"
        "&amp;resPerPage=25&amp;action=search&amp;p=1'><strong>&#8226; APIS : Advanced Payrological Information "
        "System : <i>John</i></strong></a><br><hr>"
        "<br><a href = '" + F + "/ref/sup/Bibli/vaticanus_NT.djvu'><strong>&#8226; Graecus Codex Vaticanus : "
        "<i>Novum Testamentum </i></strong></a>"
        "<br></a><strong><font color = 'black'>&#8226; Codex Bezae Cantabrigensis : <a href='" + F +
        "/ref/sup/Bibli/bezaegreek.chm'>Grec </a> - <a href='" + F + "/ref/sup/Bibli/bezaelatin.chm'>Latin</a>"
        "</strong></a>"
        "<br></a><strong><font color = 'black'>&#8226; <a href = '" + F +
        "/ref/sup/Bibli/alexandrinus.chm'>Codex Codex Alexandrinus</a></strong>\r\n";

    const ApparatusResult r = fctApparatNA27(j.data, kHosts, "Jean", "1", "3");
    ASSERT_TRUE(r.message.empty()) << r.message;
    EXPECT_EQ(r.path, j.dir.path() / "user/tools/temp2.html");
    const auto written = readFileBytes(r.path);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, withEncodingDeclared(expected));
}

TEST(ApparatusPage, VerseThreeIsNotThirtyOneAndTheLastEntryRunsToTheEnd) {
    JohnFolder j;
    const std::string F = j.folder();
    const std::string na31 = fctConsultNA27(j.data, F, "Jean", "1", "31");
    EXPECT_NE(na31.find("<p>thirty-one</p>\r\n</html>"), std::string::npos) << na31;
    EXPECT_EQ(na31.find("three"), std::string::npos);

    const std::string tc31 = fctMetzgerTC(j.data, F, "Jean", "1", "31");
    EXPECT_TRUE(tc31.starts_with("<B><FONT COLOR=\"#000080\">1.31</FONT></B>\r\n<P>end</P><br>")) << tc31;

    EXPECT_EQ(fctUBS4(j.data, "Jean", "1", "31"),
              "<br><br><hr></font><strong><font color = 'red' face = 'Arial' size='1'>UBS4 : Apparatum Criticum</font>"
              "<br></strong>");
}

TEST(ApparatusPage, NoEntriesGiveEachSectionsNoEntryText) {
    JohnFolder j;
    const std::string F = j.folder();
    const std::string na = fctConsultNA27(j.data, F, "Jean", "2", "<1>");
    EXPECT_NE(na.find("<body><font face = 'Arial' size='1'>Pas de r\xE9sultat pour <strong> Jean 2:&lt;1&gt;."
                      "</strong></font><br><font face = 'Arial' size='1'><a href='"),
              std::string::npos)
        << na;
    const std::string tc = fctMetzgerTC(j.data, F, "Jean", "2", "1");
    EXPECT_TRUE(tc.starts_with("<br></strong><font face = 'Arial' size = '1'>Pas de r\xE9sultat pour <strong>Jean "
                               "2:1</strong> dans le <i>Textual Commentary</i> de Metzger.<br><font face = 'Arial' "
                               "size='1'><a href='"))
        << tc;

    // Each section stands alone: the other books' files are missing here.
    const std::string page = apparatusPage(j.data, kHosts, "Marc", "1", "1");
    EXPECT_NE(page.find("Pas de r\xE9sultat pour <strong> Marc 1:1."), std::string::npos);
    EXPECT_NE(page.find("Pas de r\xE9sultat pour <strong>Marc 1:1</strong> dans le"), std::string::npos);
    EXPECT_NE(page.find("UBS4 : Apparatum Criticum</font><br></strong><br><font"), std::string::npos);
}

TEST(ApparatusPage, PhilemonUsesTheKeyPhiInItsOwnFile) {
    TempDir dir;
    dir.write("data/modules/na27app/PHILIPPIANS.htm", "<a href=\"javascript:BwRef('Phi 1:2')\">\r\n<p>philippians</p>\r\n");
    dir.write("data/modules/na27app/PHILEMON.htm", "<a href=\"javascript:BwRef('Phi 1:2')\">\r\n<p>philemon</p>\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const std::string na = fctConsultNA27(data, "", W("Philémon"), "1", "2");
    EXPECT_NE(na.find("<p>philemon</p>"), std::string::npos) << na;
    const auto file = fctFichierChercher(W("Philémon"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->anchor, "Phi");
    EXPECT_EQ(fctFichierChercher("1 Corinthiens")->file, "1 Corinthians.htm");
    EXPECT_FALSE(fctFichierChercher("jean"));
}

TEST(ApparatusPage, ChapterPageAddressAndTranscriptionAddress) {
    struct Case {
        const char* chapter;
        const char* page;
    } cases[] = {{"5", "John%20005.htm"}, {"12", "John%20012.htm"}, {"150", "John%20150.htm"}, {"1000", "John%201000.htm"}};
    for (const Case& c : cases)
        EXPECT_EQ(fctLaParola("/p", "Jean", c.chapter), std::string("mk:@MSITStore:/p/modules/TC/mantext2.chm::/") + c.page);
    EXPECT_EQ(fctLaParola("/p", "1 Corinthiens", "5"), "mk:@MSITStore:/p/modules/TC/mantext2.chm::/1%20Corinthians%20005.htm");
    // A name of its own letters is written as UTF-8, as the help reader reads page names.
    EXPECT_EQ(fctLaParola("/p", W("Genèse"), "1"), "mk:@MSITStore:/p/modules/TC/mantext2.chm::/Gen%C3%A8se%20001.htm");

    EXPECT_EQ(fctMunster("https://t.example/", W("Révélation"), " 2 ", "1&x"),
              "https://t.example/AnaServer?NTtranscripts+0+wordcoll.anv+book=27&chapter=2&verse=1%26x");
    EXPECT_EQ(fctMunster("https://t.example", W("Genèse"), "1", "1"),
              "https://t.example/AnaServer?NTtranscripts+0+wordcoll.anv+book=&chapter=1&verse=1");
}

TEST(ApparatusPage, BookOutsideTheNewTestamentWritesNoPage) {
    JohnFolder j;
    const ApparatusResult r = fctApparatNA27(j.data, kHosts, W("Genèse"), "1", "1");
    EXPECT_TRUE(r.path.empty());
    EXPECT_EQ(r.message, kNewTestamentOnlyMessage);
    EXPECT_FALSE(j.data.exists(kApparatusPage));
}

TEST(ApparatusPage, UbsTextIsCutAtItsLastTag) {
    EXPECT_EQ(ubs4PageText("<p>abc</p>"), "abc");
    EXPECT_EQ(ubs4PageText("<p>abc"), "abc");
    EXPECT_EQ(ubs4PageText(""), "");
}

}  // namespace
}  // namespace orvanel
