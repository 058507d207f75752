#include "core/wordstudy/phrase_pages.h"

#include "core/morphology/greek/lookup_keys.h"
#include "core/text/chain.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

const std::string kNominal = "</font><a title ='";

TEST(PhraseColour, EntryByAnalysis) {
    struct Case {
        const char* analysis;  // UTF-8
        std::string expected;  // UTF-8
    };
    const Case cases[] = {
        {"verbe participe présent actif génitif masculin singulier ",
         "<br></font><font face = 'Bwgrkn' size = '4' color = '#009900'><a  title='verbe participe présent actif "
         "génitif masculin singulier '><i>W</i> </a></font>"},
        {"verbe indicatif imparfait actif 3e personne singulier ",
         "</font><font face = 'Bwgrkn' size = '4' color = 'red'><a  title='verbe indicatif imparfait actif 3e "
         "personne singulier '>W </a></font>"},
        {"verbe infinitif aoriste actif ",
         "<br></font><font face = 'Bwgrkn' size = '4' color = 'red'><a  title='verbe infinitif aoriste actif '><i>W "
         "</i></a></font>"},
        {"adverbe ", "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='adverbe '>W </a>"},
        {"adverbe interjection ", ""},
        {"nom vocatif masculin singulier ",
         "<br></font><font face = 'Bwgrkn' size = '4' color = '#FFCC00'><a  title='nom vocatif masculin singulier "
         "'><i>W</i> </a></font>"},
        {"conjonction subordination ",
         "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='conjonction subordination '>W </a>"},
        {"conjonction coordination ",
         "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='conjonction coordination '><i>W </i></a>"},
        {"particule ", "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='particule '><i>W </i></a>"},
        {"interjection ", "<br></font><font face = 'Bwgrkn' size = '4' ><a  title='interjection '>W </a>"},
        {"préposition ",
         kNominal + "préposition \r\n'><font face = 'Bwgrkn' size = '4' color =''>W </a></font>"},
        {"pronom nominatif accusatif neutre ",
         kNominal + "pronom nominatif accusatif neutre \r\n'><font face = 'Bwgrkn' size = '4' color ='#CC6600'>W "
                    "</a></font>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analysis);
        EXPECT_EQ(colouredEntry("W", W(c.analysis)), W(c.expected));
    }
    EXPECT_EQ(colouredEntry("", "adverbe "), "");
}

TEST(PhraseColour, WordAndAnalysisEscaped) {
    const std::string e = colouredEntry("to.n<&", "article 'x' ");
    EXPECT_NE(e.find(">to.n&lt;&amp; </a>"), std::string::npos) << e;
    EXPECT_NE(e.find("title ='article &#39;x&#39; \r\n'"), std::string::npos) << e;
}

TEST(PhraseLemmaKey, ChainOrder) {
    // "/" becomes "=" before "," becomes "/"; "\" becomes "|" before "." becomes "\".
    EXPECT_EQ(applied("avrch/|", kChainCleLemme), "a)rch=|");
    EXPECT_EQ(applied("lo,goj", kChainCleLemme), "lo/goj");
    EXPECT_EQ(applied("kai.", kChainCleLemme), "kai\\");
    EXPECT_EQ(applied("e[n", kChainCleLemme), "e(/n");
    EXPECT_EQ(applied("ou_toj", kChainCleLemme), "ou(=toj");
}

TEST(PhraseStrong, NumbersOfEachLength) {
    const auto n = fctAjouterStrong("arch 746 {N-DSF}\r\n  hn 2258 5713 {V-IXI-3S}\r\nde 1161 {CONJ}\r\n"
                                    "x 25 {N-NSM}\r\ny 7 {PRT}\r\n\r\nlogov 3056 {N-NSM}\r\n");
    EXPECT_EQ(n, (std::vector<std::string>{"746", "2258", "1161", "25", "7", "", "3056"}));
}

TEST(PhraseWords, OneItemPerToken) {
    EXPECT_EQ(phraseWords("VEn avrch/|  h+n"), (std::vector<std::string>{"VEn", "avrch/|", "", "h+n"}));
}

// A parsed verse where "o`" is also the beginning of the earlier, longer form "o`j".
struct Verse {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    Verse() {
        dir.write("data/modules/WHpars/morphwh.txt",
                  "o`j o[j (rrnms)\r\no` o` (dnms)\r\nh+n eivmi, (viia3s)\r\nlo,goj lo,goj (nnmsc)\r\n"
                  "broken\r\n");
    }
};

TEST(PhraseColour, VersePageGolden) {
    Verse v;
    const std::string page = colouredVersePage(v.data, "Jean 1:1", {"o`", "", "h+n", "inconnu", "broken"});
    const std::string expected =
        "<STYLE><!--a:link {color='black'; text-decoration: none}a:visited {color='black'; text-decoration: none}"
        "a:hover {color='red'; text-decoration: none}--></STYLE>"
        "<font face = 'Arial' size='2'><strong> Analyse syntaxique de Jean 1:1</strong><hr>"
        "</font><a title ='article défini nominatif masculin singulier \r\n'><font face = 'Bwgrkn' size = '4' "
        "color ='#0000FF'>o` </a></font>"
        "</font><font face = 'Bwgrkn' size = '4' color = 'red'><a  title='verbe indicatif imparfait actif 3ème "
        "personne singulier '>h+n </a></font>"
        "<br><br><hr></font><font face = 'Arial' size = '2' color='#0000FF'>Nominatif</font>"
        " - </font><font face = 'Arial' size = '2' color='#CC6600'>Accusatif</font>"
        " - </font><font face = 'Arial' size = '2' color='#009900'>Génitif</font>"
        " - </font><font face = 'Arial' size = '2' color='#CC00CC'>Datif</font>"
        " - </font><font face = 'Arial' size = '2' color='#FFCC00'>Vocatif</font>"
        " - </font><font face = 'Arial' size = '2' color='#FF0000'>Verbe</font>";
    EXPECT_EQ(page, W(expected));

    // Without the parsed-verse file every word fails; the frame of the page stays.
    TempDir empty;
    const DataFolder none(empty.path() / "data", empty.path() / "user");
    EXPECT_EQ(colouredVersePage(none, "Jean 1:1", {"o`"}),
              std::string(kLinkStyleBlock) + phraseHeader("Jean 1:1") + std::string(kCaseLegend));
}

TEST(PhraseList, AppendedBelowThePageGolden) {
    Verse v;
    v.dir.write("data/lex/DicogrNT2.csv", "lo/goj;parole (du Christ);discours\r\n");
    const std::string shown = "<p>ligne 1\r\nligne 2</p>";
    const std::string page =
        greekWordListPage(v.data, shown, {"lo,goj", "", "o`", "absent"}, {"3056"});
    const std::string expected =
        " <p>ligne 1 ligne 2</p><br><br><hr>"
        "<font face = 'Bwgrkn' size='4'>lo,goj<br></font><font face = 'Arial' size ='1'>&#8212;&#8212; Vient de : "
        "</font><font face = 'Bwgrkn' size = '4'>lo,goj</font><br></font><font face = 'Arial' size ='1'>"
        "&#8212;&#8212; Analyse : nom nominatif masculin singulier (nom commun) </font><br></font>"
        "<font face = 'Arial' size ='1'>&#8212;&#8212; Traduction : parole </font><br>"
        "<font face = 'Bwgrkn' size='4'>o`<br></font><font face = 'Arial' size ='1'>&#8212;&#8212; Vient de : "
        "</font><font face = 'Bwgrkn' size = '4'>o`</font><br></font><font face = 'Arial' size ='1'>"
        "&#8212;&#8212; Analyse : article défini nominatif masculin singulier </font><br></font>"
        "<font face = 'Arial' size ='1'>&#8212;&#8212; Traduction : </font><br>";
    EXPECT_EQ(page, W(expected));
}

TEST(PhraseList, EntryEdgeCases) {
    Verse v;
    v.dir.write("data/modules/WHpars/morphwh.txt",
                "kai.j kai, (nnmsc)\r\nkai. kai, ()\r\n");
    // A code that decodes to nothing still gives the entry, with an empty analysis line.
    const std::string e = fctListeNA27(v.data, "kai.", "");
    EXPECT_NE(e.find("Analyse : </font>"), std::string::npos) << e;
    EXPECT_EQ(fctListeNA27(v.data, "", "1"), "");
    EXPECT_EQ(fctListeNA27(v.data, "ka", ""), "");  // no prefix match on "kai.j"
    // Escaped text.
    v.dir.write("data/modules/WHpars/morphwh.txt", "a<b a&b (nnmsc)\r\n");
    const std::string esc = fctListeNA27(v.data, "a<b", "");
    EXPECT_NE(esc.find("'4'>a&lt;b<br>"), std::string::npos) << esc;
    EXPECT_NE(esc.find("'4'>a&amp;b</font>"), std::string::npos) << esc;
}

TEST(PhraseHebrew, PageGolden) {
    const std::vector<HebrewWord> words{
        {"tyi$)rb", "ty$)r", "nom commun", "commencement", "Text1"},
        {")rb", ")rb", "verbe qal", "cr\xE9" "er", "cr\xE9" "er, faire"},
    };
    const std::string expected =
        std::string(kLinkStyleBlock) +
        "<font face = 'Arial' size='2'><strong> Analyse morphologique de Genèse 1:1</strong><hr>"
        "<br></font><font face = 'Bwhebb' size = '6'><strong>tyi$)rb </strong></font><br><font face = 'Arial' "
        "size = '1'>&#8212;&#8212; Vient de : </font><font face = 'Bwhebb' size = '4'>ty$)r</font><br><font "
        "face = 'Arial' size = '1'>&#8212;&#8212; Analyse : nom commun<br><font face = 'Arial' size = "
        "'1'>&#8212;&#8212; Définition : commencement</font>"
        "<br></font><font face = 'Bwhebb' size = '6'><strong>)rb </strong></font><br><font face = 'Arial' "
        "size = '1'>&#8212;&#8212; Vient de : </font><font face = 'Bwhebb' size = '4'>)rb</font><br><font "
        "face = 'Arial' size = '1'>&#8212;&#8212; Analyse : verbe qal<br><font face = 'Arial' size = "
        "'1'>&#8212;&#8212; Définition : créer, faire</font>";
    EXPECT_EQ(hebrewWordPage(W("Genèse 1:1"), words), W(expected));
    EXPECT_EQ(hebrewWordPage("x 1:1", {}).find("<br>"), std::string::npos);
}

TEST(PhraseExport, LinesEachAfterCrLf) {
    EXPECT_EQ(exportedPage("a\r\nb"), "\r\na\r\nb\r\n");
    EXPECT_EQ(exportedPage("\xE9"), "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n" "\r\n\xE9\r\n");
}

}  // namespace
}  // namespace orvanel
