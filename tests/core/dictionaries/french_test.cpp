#include "core/dictionaries/french/encyclopedias.h"
#include "core/text/html.h"
#include "core/dictionaries/french/rtf_text.h"
#include "core/dictionaries/french/westphal.h"
#include "core/dictionaries/french/word_cleanup.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(WordCleanup, Table) {
    struct Case {
        const char* version;
        const char* word;
        const char* expected;
    } cases[] = {
        {"LSG", "l'homme,", "homme"},
        {"LSG", "(J\xC3\xA9sus).", "J\xC3\xA9sus"},
        {"LSG", "aujourd'hui", "aujourd'hui"},
        {"LSG", "l'd'x", "x"},
        {"LSG", "d'l'x", "l'x"},
        {"LSG", "L\xE2\x80\x99\xC3\x89ternel!", "\xC3\x89ternel"},
        {"LSG", "[50%]\xC2\xA7*?\xE2\x82\xAC;", "50"},
        {"LSG", "", ""},
        {"NA27", "l'homme,", "l'homme,"},
        {"BHS", "d'x.", "d'x."},
        {"Flavius Jos\xC3\xA8phe", "(x)", "(x)"},
        {"W/H & Strong", "a,", "a,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fctEnleverPonctuation(W(c.word), W(c.version)), W(c.expected)) << c.version << " " << c.word;
}

// A small encyclopedia: the ABRA… group, a Y after the X group, a listed word missing from
// its file, the B group followed by a head word of another file.
class Westphal : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string f = "data/modules/dictionnaires/West/";
        dir.write(f + "liste.txt", W("AARON\r\nABRAHAM\r\nABRAHAM (SEIN D')\r\nABRAM\r\nAGAR\r\n\xC3\x82NE\r\n"
                                     "BABEL\r\nBETHEL\r\nDAN\r\n\xC3\x89T\xC3\x89\r\n\xC3\x88VE\r\nEZ\xC3\x89" "CHIAS\r\n"
                                     "\xC3\x94TER\r\nXERX\xC3\x88S\r\nYAH\r\nZACHARIE\r\n"));
        dir.write(f + "a.txt", W("AARON\r\nfr\xC3\xA8re de Mo\xC3\xAFse.\r\nABRAHAM\r\npatriarche.\r\nP\xC3\xA8re.\r\n"
                                 "ABRAHAM (SEIN D')\r\nimage.\r\nABRAM\r\nvoir Abraham.\r\nAGAR\r\nservante.\r\n"
                                 "\xC3\x82NE\r\nanimal.\r\n\r\nAPPENDICE\r\nfin.\r\n"));
        dir.write(f + "b.txt", W("BABEL\r\ntour.\r\nBETHEL\r\nlieu.\r\n"));
        dir.write(f + "e.txt", W("\xC3\x89T\xC3\x89\r\nsaison.\r\n\xC3\x88VE\r\nfemme.\r\n"));
        dir.write(f + "o.txt", W("\xC3\x94TER\r\nenlever.\r\nOBED\r\nfils.\r\n\r\nOG\r\nroi.\r\n"));
        dir.write(f + "xyz.txt", W("XERX\xC3\x88S\r\nroi.\r\nYAH\r\nnom.\r\nZACHARIE\r\nproph\xC3\xA8te.\r\nZ\xC3\x89" "BUL\r\nlieu.\r\n"));
        dir.write(f + "copyright.txt",
                  W("Licence du dictionnaire.\r\nArticles : 1. Copie libre 2. Pas de vente\r\n10. Dix 11. Onze\r\n"));
    }
    WestphalLookUp look(const char* utf8) { return fctRechercherWestphalNew(data, W(utf8)); }

    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Westphal, LetterFileTable) {
    struct Case {
        const char* word;
        const char* file;
    } cases[] = {{"\xC3\xA9t\xC3\xA9", "e.txt"}, {"\xC3\xA8ve", "e.txt"}, {"\xC3\xB4ter", "o.txt"}, {"\xC3\xA2ne", "a.txt"},
                 {"\xC3\xAAtre", ""},        {"\xC3\xAEle", ""},      {"\xC3\xA7" "a", ""},    {"w", ""},
                 {"yah", "xyz.txt"},         {"7", ""}};
    for (const Case& c : cases) EXPECT_EQ(westphalLetterFile(W(c.word)), c.file) << c.word;
    EXPECT_EQ(look("\xC3\xA9t\xC3\xA9").article, W("\xC3\x89T\xC3\x89 saison."));
    EXPECT_EQ(look("\xC3\xA8ve").article, W("\xC3\x88VE femme."));
    EXPECT_EQ(look("\xC3\xB4ter").article, W("\xC3\x94TER enlever. OBED fils.  OG roi."));
    EXPECT_EQ(look("\xC3\xA2ne").article, W("\xC3\x82NE animal.  APPENDICE fin."));
    for (const char* none : {"\xC3\xAAtre", "\xC3\xAEle", "\xC3\xA7" "a", "wagon"}) {
        const auto r = look(none);
        EXPECT_TRUE(r.article.empty()) << none;
        EXPECT_TRUE(r.writesPage) << none;
        EXPECT_TRUE(r.error.empty()) << none;
        EXPECT_TRUE(r.page.starts_with(W("Pas de r\xC3\xA9sultat pour : <strong>"))) << none;
    }
}

TEST_F(Westphal, PrefixWidensToTheGroup) {
    const auto a = look("abraham"), b = look("Abraham");
    // Each entry of the group begins after an empty line.
    EXPECT_EQ(a.article, W("ABRAHAM patriarche. P\xC3\xA8re.\r\n\r\nABRAHAM (SEIN D') image."));
    EXPECT_EQ(a.article, b.article);
    EXPECT_EQ(a.word, "ABRAHAM");
    EXPECT_EQ(look("ABRA").article,
              W("ABRAHAM patriarche. P\xC3\xA8re.\r\n\r\nABRAHAM (SEIN D') image.\r\n\r\nABRAM voir Abraham."));
    EXPECT_EQ(a.page, W("ABRAHAM patriarche. P&egrave;re.<br><br>ABRAHAM (SEIN D') image."));
    // The B group ends at DAN, which b.txt does not hold: the file's end closes the article.
    EXPECT_EQ(look("b").article, "BABEL tour.\r\n\r\nBETHEL lieu.");
    // x stops at the first Y head word.
    EXPECT_EQ(look("x").article, W("XERX\xC3\x88S roi."));
}

TEST_F(Westphal, ArticlesWithoutEndMarker) {
    // ZACHARIE is the list's last line: the article runs to the file's end.
    EXPECT_EQ(look("zacharie").article, W("ZACHARIE proph\xC3\xA8te. Z\xC3\x89" "BUL lieu."));
    // OBED is not listed: found in o.txt, it ends at the first empty line.
    const auto obed = look("obed");
    EXPECT_EQ(obed.word, "OBED");
    EXPECT_EQ(obed.article, "OBED fils.");
    // APPENDICE: not listed either, runs to the end of a.txt.
    EXPECT_EQ(look("appendice").article, "APPENDICE fin.");
}

TEST_F(Westphal, ListedWordMissingFromItsFile) {
    const auto r = look("ez\xC3\xA9");
    EXPECT_EQ(r.word, W("EZ\xC3\x89" "CHIAS"));
    EXPECT_EQ(r.article, "");
    EXPECT_EQ(r.page, W("Pas de r\xC3\xA9sultat pour : <strong>EZ\xC3\x89" "CHIAS</strong>.<br>Reportez-vous \xC3\xA0 la liste des entr\xC3\xA9" "es."));
}

TEST_F(Westphal, NoResultLineIsExactAndEscaped) {
    EXPECT_EQ(look("xyzzy").page,
              W("Pas de r\xC3\xA9sultat pour : <strong>XYZZY</strong>.<br>Reportez-vous \xC3\xA0 la liste des entr\xC3\xA9" "es."));
    EXPECT_EQ(look("a<b&").page,
              W("Pas de r\xC3\xA9sultat pour : <strong>A&lt;B&amp;</strong>.<br>Reportez-vous \xC3\xA0 la liste des entr\xC3\xA9" "es."));
    ASSERT_TRUE(saveWestphalPage(data, look("xyzzy")));
    EXPECT_EQ(*data.read(kWestphalPagePath),
              withEncodingDeclared(W("Pas de r\xC3\xA9sultat pour : <strong>XYZZY</strong>.<br>Reportez-vous \xC3\xA0 la "
                                     "liste des entr\xC3\xA9" "es.\r\n")));
}

TEST_F(Westphal, EmptyWordAndLicenceWriteNoPage) {
    const auto empty = look("");
    EXPECT_FALSE(empty.writesPage);
    EXPECT_EQ(empty.article, "");
    for (const char* w : {"copyright", "Copyright", "COPYRIGHT"}) {
        const auto r = look(w);
        EXPECT_FALSE(r.writesPage) << w;
        EXPECT_EQ(r.word, "copyright");
        EXPECT_EQ(r.article, "\r\nLicence du dictionnaire.\r\nArticles :\r\n1. Copie libre\r\n2. Pas de vente\r\n10. Dix\r\n11. Onze") << w;
        EXPECT_EQ(westphalPageOrMessage(r), "");
    }
    EXPECT_FALSE(saveWestphalPage(data, look("copyright")));
}

TEST(WestphalFiles, MissingFilesAreReported) {
    test::TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    auto r = fctRechercherWestphalNew(data, "abel");
    EXPECT_FALSE(r.writesPage);
    EXPECT_TRUE(r.error.starts_with("Le fichier ")) << r.error;
    EXPECT_NE(r.error.find("liste.txt"), std::string::npos);
    EXPECT_TRUE(r.error.ends_with(" est introuvable ou vide."));
    EXPECT_EQ(westphalPageOrMessage(r).substr(0, 11), "Le fichier ");
    EXPECT_NE(fctRechercherWestphalNew(data, "copyright").error.find("copyright.txt"), std::string::npos);
    dir.write("data/modules/dictionnaires/West/liste.txt", "ABEL\r\n");
    r = fctRechercherWestphalNew(data, "abel");
    EXPECT_NE(r.error.find("A.TXT"), std::string::npos) << r.error;
}

TEST(WestphalAtlas, PictureOnlyFromAMapNumber) {
    EXPECT_EQ(westphalAtlasPicture(kWestphalAtlas[11]), "\\modules\\dictionnaires\\West\\Atlas\\12.jpg");
    EXPECT_EQ(westphalAtlasPicture("36. x"), "\\modules\\dictionnaires\\West\\Atlas\\36.jpg");
    for (const char* bad : {"abc", "", ".", "0. x", "37. x", "-1. x", "..\\..\\etc. x", "12a. x", "99999999999999. x"})
        EXPECT_EQ(westphalAtlasPicture(bad), std::nullopt) << bad;
    EXPECT_EQ(kWestphalAtlas[35], W("36. Fa\xC3\xA7" "ade du Temple de Salomon "));
}

TEST(RtfText, ControlWordsDroppedParagraphsKept) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\generator Writer;}\\pard\\qc\\b\\fs28 Dictionnaire\\b0\\par\r\n"
        "\\pard Licence \\'e9" "dition\\~1\\par 1. Libre \\{x\\} \\\\ fin\\line\\u233?t\\'e9}";
    EXPECT_EQ(rtfToText(rtf), "Dictionnaire\r\nLicence \xE9" "dition\xA0" "1\r\n1. Libre {x} \\ fin\r\n\xE9t\xE9");
    for (const char* cut : {"{\\rtf1 a\\", "{\\rtf1 a\\'e", "}}}", "{\\*", "\\u-4064?"}) rtfToText(cut);

    // The styles: a centred bold title, a group's bold ending with the group, "\pard" back to
    // the left; a control word glued to the next word ("\parPage") is one unknown word.
    using A = RtfParagraph::Align;
    const auto p = rtfParagraphs("{\\rtf1\\pard\\qc\\b\\fs28 Titre\\par\\pard\\b0\\fs20 a {\\b gras} b\\par\\qr\\i c\\parPage\\par d}");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].align, A::Centre);
    ASSERT_EQ(p[0].runs.size(), 1u);
    EXPECT_EQ(p[0].runs[0].text, "Titre");
    EXPECT_TRUE(p[0].runs[0].bold);
    EXPECT_EQ(p[0].runs[0].halfPoints, 28);
    EXPECT_EQ(p[1].align, A::Left);
    ASSERT_EQ(p[1].runs.size(), 3u);
    EXPECT_EQ(p[1].runs[1].text, "gras");
    EXPECT_TRUE(p[1].runs[1].bold);
    EXPECT_FALSE(p[1].runs[2].bold);
    EXPECT_EQ(p[1].runs[2].halfPoints, 20);
    EXPECT_EQ(p[2].align, A::Right);
    EXPECT_EQ(p[2].runs.at(0).text, "c");
    EXPECT_TRUE(p[2].runs[0].italic);
    EXPECT_EQ(p[3].runs.at(0).text, "d");
}

class Calmet : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/tools/stylelien.txt", "<html><head>\r\n<body>\r\n");
        dir.write("data/ref/bibli/calmet/A/abraham.htm", "<p>Abraham gray</p>\r\n<p>fin</p>\r\n");
        dir.write("data/ref/bibli/calmet/XYZ/zacharie.htm", "Zacharie\r\n");
        dir.write("data/ref/bibli/calmet/N/noel.htm", "Noel\r\n");
        dir.write("data/ref/bibli/calmet/\xC3\x89/elie.htm", "Elie\r\n");
        dir.write("data/ref/bibli/x.htm", "secret\r\n");
        dir.write("data/ref/bibli/calmet/E/empty.htm", "");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Calmet, ArticlePaths) {
    EXPECT_EQ(calmetArticlePath("Abraham"), "\\ref\\bibli\\calmet\\A\\abraham.htm");
    EXPECT_EQ(calmetArticlePath("Zacharie"), "\\ref\\bibli\\calmet\\XYZ\\zacharie.htm");
    EXPECT_EQ(calmetArticlePath(W("No\xC3\xABl")), "\\ref\\bibli\\calmet\\N\\noel.htm");
    EXPECT_EQ(calmetArticlePath(W("\xC3\x89lie")), W("\\ref\\bibli\\calmet\\\xC3\x89\\elie.htm"));
    for (const char* bad : {"..\\x", "../x", "a/b", "a\\b", ""}) EXPECT_EQ(calmetArticlePath(bad), std::nullopt) << bad;
}

TEST_F(Calmet, PageHoldsBothSections) {
    const std::string page = fctEncyFr(data, "Abraham", "ABRAHAM, gray.");
    EXPECT_EQ(page,
              "\r\n<html><head>\r\n<body>\r\n"
              "<strong><a href = '#Calmet'>Calmet</a> - <a href = '#Westphal'>Westphal</a></strong><br><hr>"
              "<br><font color ='red'><a name = 'Calmet' id='Calmet'></a><strong>CALMET / MIGNE, <i>Dictionnaire de la "
              "Bible</i></strong><br></font>\r\n<p>Abraham black</p>\r\n<p>fin</p>"
              "<br><font color ='red'><hr><a name = 'Westphal' id='Westphal'></a><strong>WESTPHAL (dir.), "
              "<i>Dictionnaire encyclop\xE9" "dique de la Bible</i></strong><br></font>"
              "\r\n<font name='Trebuchet MS' color = 'black'>ABRAHAM, black.</font>\r\n");
    EXPECT_NE(fctEncyFr(data, "Zacharie", "").find("\r\nZacharie<br>"), std::string::npos);
    EXPECT_NE(fctEncyFr(data, W("No\xC3\xABl"), "").find("\r\nNoel<br>"), std::string::npos);
    EXPECT_NE(fctEncyFr(data, W("\xC3\x89lie"), "").find("\r\nElie<br>"), std::string::npos);
    EXPECT_NE(fctEncyFr(data, "empty", "").find("</font>\r\n<br><font"), std::string::npos);
}

TEST_F(Calmet, NoArticleMessages) {
    EXPECT_NE(fctEncyFr(data, "Foo", "").find("</font>Pas de r\xE9sultat pour <strong>\"FOO\"</strong><br>"), std::string::npos);
    const std::string outside = fctEncyFr(data, "..\\x", "");
    EXPECT_EQ(outside.find("secret"), std::string::npos);
    EXPECT_NE(outside.find("<strong>\"..\\X\"</strong>"), std::string::npos);
    const std::string empty = fctEncyFr(data, "", "");
    EXPECT_NE(empty.find("<strong>\"\"</strong>"), std::string::npos);
    EXPECT_TRUE(empty.ends_with("Bible</i></strong><br></font>\r\n"));
    EXPECT_NE(fctEncyFr(data, "<b>", "").find("\"&lt;B&gt;\""), std::string::npos);
    EXPECT_EQ(encyFrCaption(W("Mo\xC3\xAFse")), W("\"Mo\xC3\xAFse\" dans Encyclop\xC3\xA9" "dies FR"));
}

}  // namespace
}  // namespace orvanel
