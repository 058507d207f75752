#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/page.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using chapter::findChapterVersion;
using test::W;

constexpr std::string_view kHeader = "<style>p{}</style>\r\n<link rel='x'>\r\n";

// A data folder with the page header, a user layer for the pages, and text files.
class ChapterData {
public:
    ChapterData() { dir.write("data/tools/stylelien.txt", kHeader); }
    void text(const std::string& path, std::string_view utf8) { dir.write("data/" + path, W(utf8)); }
    DataFolder folder() const { return DataFolder(dir.path() / "data", dir.path() / "user"); }
    std::string page() const {
        auto bytes = readFileBytes(dir.path() / "user/tools/temp.html");
        return bytes ? *bytes : std::string();
    }
    test::TempDir dir;
};

constexpr std::string_view kNet =
    "Gen 1:1 In the beginning~ God\r\n"
    "Gen 1:2 Now the earth\r\n"
    "Gen 1:10 God called the dry ground\r\n"
    "Gen 2:1 The heavens\r\n"
    "Gen 50:26 So Joseph died\r\n"
    "Exo 1:1 These are the names\r\n";

TEST(ChapterPage, WholeChapterWithOnlyTheWantedVerseInBold) {
    ChapterData d;
    d.text("modules/NET/net.txt", kNet);
    const auto page = fctLireNET2008(d.folder(), W("Genèse"), "1", "1");
    ASSERT_EQ(page.path, d.dir.path() / "user/tools/temp.html");
    const std::string html = d.page();
    EXPECT_EQ(html,
              "\r\n<style>p{}</style>\r\n<link rel='x'>"
              "<font face = 'Times New Roman'>"
              "<a id='versetchoisi'></a><font face = 'Arial'>1</font> <strong>In the beginning, God</strong><br>"
              "<font face = 'Arial'>2</font> Now the earth<br>"
              "<font face = 'Arial'>10</font> God called the dry ground"
              "</font>\r\n");
}

TEST(ChapterPage, VerseTenAndRangesAreKeyedApartFromVerseOne) {
    ChapterData d;
    d.text("modules/lsg/lsgfr.txt", kNet);
    const auto data = d.folder();
    ASSERT_FALSE(readChapter(data, "LSG", W("Genèse"), "1", "10").pagePath.empty());
    EXPECT_NE(d.page().find("<strong>God called the dry ground</strong>"), std::string::npos);
    EXPECT_EQ(d.page().find("<strong>In the beginning"), std::string::npos);

    // A range stays whole for most versions: every verse inside it is bold.
    ASSERT_FALSE(readChapter(data, "LSG", W("Genèse"), "1", "1-2").pagePath.empty());
    EXPECT_NE(d.page().find("<strong>In the beginning, God</strong>"), std::string::npos);
    EXPECT_NE(d.page().find("<strong>Now the earth</strong>"), std::string::npos);
    EXPECT_EQ(d.page().find("<strong>God called"), std::string::npos);
    // One anchor, before the first verse of the range; none when no verse is wanted.
    const std::string anchor = "<a id='versetchoisi'></a>";
    EXPECT_NE(d.page().find(anchor + "<font face = 'Arial'>1</font>"), std::string::npos);
    EXPECT_EQ(d.page().find(anchor), d.page().rfind(anchor));
}

TEST(ChapterPage, TobAndNetCutARangeToItsFirstVerse) {
    ChapterData d;
    d.text("modules/TOB/tob.txt", "Tob 1:1 Livre~ de Tobit\r\nTob 1:2 Suite\r\n");
    const auto page = fctLireTOB2008(d.folder(), "Tobit", "1", "1-2");
    EXPECT_EQ(page.verse, "1");
    EXPECT_NE(d.page().find("<strong>Livre, de Tobit</strong>"), std::string::npos);
    EXPECT_EQ(d.page().find("<strong>Suite"), std::string::npos);

    const auto darby = readChapter(d.folder(), "DRB", W("Genèse"), "1", "1-2");
    EXPECT_EQ(darby.verse, "1-2");
}

TEST(ChapterPage, LastChapterOfABookStopsAtTheNextBook) {
    ChapterData d;
    d.text("modules/NET/net.txt", kNet);
    ASSERT_FALSE(fctLireNET2008(d.folder(), W("Genèse"), "50", "26").path.empty());
    const std::string html = d.page();
    EXPECT_NE(html.find("<strong>So Joseph died</strong>"), std::string::npos);
    EXPECT_EQ(html.find("These are the names"), std::string::npos);
}

// A passage the text does not hold writes no page and names the passage.
TEST(ChapterPage, PassageNotInTheTextWritesNoPageAndIsNamed) {
    ChapterData d;
    d.text("modules/NET/net.txt", kNet);
    d.text("modules/NA27/na27.txt", "Mat 1:1 a\r\n");
    d.text("modules/bhs/bhs.txt", "Gen-1-1-a\r\nGen-1-2-b\r\n");
    struct Case {
        const char* code;
        const char* book;  // UTF-8
        const char* chapter;
        const char* verse;
        const char* message;  // UTF-8
    };
    const Case cases[] = {
        {"NET", "Tobit", "1", "1", "Le passage Tobit 1:1 n'existe pas dans la version NET."},
        {"NET", "Genèse", "3", "1", "Le passage Genèse 3:1 n'existe pas dans la version NET."},
        {"NET", "Genèse", "0", "1", "Le passage Genèse 0:1 n'existe pas dans la version NET."},
        {"NET", "Genèse", "999", "", "Le passage Genèse 999 n'existe pas dans la version NET."},
        {"NET", "Genèse", "abc", "1", "Le passage Genèse abc:1 n'existe pas dans la version NET."},
        {"NET", "xyz", "1", "1", "Le passage xyz 1:1 n'existe pas dans la version NET."},
        {"NET", "genèse", "1", "1", "Le passage genèse 1:1 n'existe pas dans la version NET."},
        // The chapter is there, the verse is not: no bare chapter under the verse's title.
        {"NET", "Genèse", "1", "99", "Le passage Genèse 1:99 n'existe pas dans la version NET."},
        {"NET", "Genèse", "1", "abc", "Le passage Genèse 1:abc n'existe pas dans la version NET."},
        {"NET", "Genèse", "1", "98-99", "Le passage Genèse 1:98-99 n'existe pas dans la version NET."},
        // A book outside the version is not in its text either.
        {"NA27", "Genèse", "1", "1", "Le passage Genèse 1:1 n'existe pas dans la version NA27."},
        // Plain texts: a chapter not there, or nothing from the wanted verse on.
        {"TM*", "Genèse", "99", "1", "Le passage Genèse 99:1 n'existe pas dans la version TM*."},
        {"TM*", "Genèse", "1", "7", "Le passage Genèse 1:7 n'existe pas dans la version TM*."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.book + " " + c.chapter);
        const auto result = readChapter(d.folder(), c.code, W(c.book), c.chapter, c.verse);
        EXPECT_TRUE(result.pagePath.empty());
        EXPECT_EQ(result.text, "");
        EXPECT_EQ(result.message, W(c.message));
        EXPECT_EQ(d.page(), "");
    }
    // A range the chapter holds a part of opens, as does the chapter with no verse asked for.
    EXPECT_FALSE(readChapter(d.folder(), "NET", W("Genèse"), "1", "2-99").pagePath.empty());
    EXPECT_FALSE(readChapter(d.folder(), "NET", W("Genèse"), "1", "").pagePath.empty());
}

TEST(ChapterPage, MissingTextOrHeaderWritesNoPage) {
    {
        ChapterData d;  // no net.txt
        EXPECT_TRUE(fctLireNET2008(d.folder(), W("Genèse"), "1", "1").path.empty());
        d.text("modules/NET/net.txt", "");
        EXPECT_TRUE(fctLireNET2008(d.folder(), W("Genèse"), "1", "1").path.empty());
        EXPECT_EQ(d.page(), "");
    }
    for (bool headerExists : {false, true}) {
        test::TempDir dir;
        dir.write("data/modules/NET/net.txt", kNet);
        if (headerExists) dir.write("data/tools/stylelien.txt", "");
        const DataFolder data(dir.path() / "data", dir.path() / "user");
        EXPECT_TRUE(fctLireNET2008(data, W("Genèse"), "1", "1").path.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "user/tools/temp.html"));
    }
}

// When no page can be shown, the result says why: the missing file by the real places looked
// in, a book without its own file, or a user folder the page cannot be saved in.
TEST(ChapterPage, NoPageSaysWhichFileIsMissingOrThatThePageCannotBeSaved) {
    {
        ChapterData d;
        EXPECT_EQ(readChapter(d.folder(), "NET", W("Genèse"), "1", "1").message,
                  "Le fichier modules/NET/net.txt est introuvable ou vide.");
        EXPECT_EQ(readChapter(d.folder(), "NBS", "xyz", "1", "1").message, "Ce livre n'est pas disponible.");
        d.text("modules/BHS/other.txt", "");
        d.dir.write("user/Modules/x", "");
        EXPECT_EQ(readChapter(d.folder(), "TM*", W("Genèse"), "1", "1").message,
                  "Le fichier modules/BHS/bhs.txt est introuvable ou vide.");
    }
    {
        test::TempDir dir;  // no page header
        dir.write("data/modules/NET/net.txt", kNet);
        const DataFolder data(dir.path() / "data", dir.path() / "user");
        EXPECT_EQ(fctLireNET2008(data, W("Genèse"), "1", "1").problem,
                  "Le fichier tools/stylelien.txt est introuvable ou vide.");
        // An empty file is named where it was found.
        dir.write("user/tools/stylelien.txt", "");
        EXPECT_EQ(fctLireNET2008(data, W("Genèse"), "1", "1").problem,
                  "Le fichier tools/stylelien.txt est introuvable ou vide.");
    }
    {
        ChapterData d;  // the user folder is taken by a file: nothing can be saved there
        d.text("modules/NET/net.txt", kNet);
        d.dir.write("user", "");
        const auto result = readChapter(d.folder(), "NET", W("Genèse"), "1", "1");
        EXPECT_TRUE(result.pagePath.empty());
        EXPECT_EQ(result.message,
                  "La page " + (d.dir.path() / "user/tools/temp.html").string() + W(" ne peut pas être écrite."));
        // The page is kept, to be shown from memory in place of its working page.
        EXPECT_EQ(result.unwrittenPath, "\\tools\\temp.html");
        EXPECT_NE(result.unwrittenPage.find("Now the earth"), std::string::npos) << result.unwrittenPage;
    }
}

TEST(ChapterPage, GreekIsEscapedAndKeepsItsTildes) {
    ChapterData d;
    d.text("modules/NA27/na27.txt",
           "Mat 1:1 Bi,bloj gene,sewj VIhsou/ Cristou/ ui`ou/ Daui.d ui`ou/ VAbraa,m&\r\n"
           "Mat 1:2 VAbraa.m evge,nnhsen to.n VIsaa,k( ~ <\r\n");
    const auto page = fctLireNA272008(d.folder(), "Matthieu", "1", "2-3");
    ASSERT_FALSE(page.path.empty());
    EXPECT_EQ(page.verse, "2");
    const std::string html = d.page();
    EXPECT_NE(html.find("<font face = 'Bwgrkn'>"), std::string::npos);
    EXPECT_NE(html.find("VAbraa,m&amp;<br>"), std::string::npos);
    EXPECT_NE(html.find("<strong>VAbraa.m evge,nnhsen to.n VIsaa,k( ~ &lt;</strong>"), std::string::npos);
    // The fifth output: the plain chapter text from the wanted verse on.
    EXPECT_EQ(page.plainText, "2 VAbraa.m evge,nnhsen to.n VIsaa,k( ~ <");
}

TEST(ChapterPage, Na27RefusesTheOldTestament) {
    ChapterData d;
    d.text("modules/NA27/na27.txt", "Gen 1:1 x\r\n");
    const auto page = fctLireNA272008(d.folder(), W("Genèse"), "1", "1");
    EXPECT_TRUE(page.path.empty());
    EXPECT_EQ(d.page(), "");
}

TEST(ChapterPage, HebrewPagesReadRightToLeftAndTmGoesToItsOwnPage) {
    ChapterData d;
    d.text("modules/bhs/tm.txt", "Gen 1:1 tyviareB. ~yhil{a/\r\n");
    const auto result = readChapter(d.folder(), "TM", W("Genèse"), "1", "1");
    ASSERT_EQ(result.pagePath, d.dir.path() / "user/modules/TC/temp.html");
    const auto html = readFileBytes(result.pagePath).value_or("");
    EXPECT_NE(html.find("<div dir='rtl' align='right'>"), std::string::npos);
    // Stored in display order: the verse is drawn as stored, not reordered by the block.
    EXPECT_NE(html.find("<bdo dir='ltr'><strong>tyviareB. ~yhil{a/</strong></bdo>"), std::string::npos);
    EXPECT_EQ(result.caption, W("Texte Massorétique"));
}

// Each layout of the version table, read from a tiny text: the verses of one chapter.
struct LayoutCase {
    const char* code;
    const char* book;  // UTF-8
    const char* chapter;
    const char* text;  // UTF-8, the file's content
    std::vector<std::string> expected;  // "number|text", UTF-8
};

std::vector<std::string> verses(const std::vector<chapter::ChapterVerse>& list) {
    std::vector<std::string> out;
    for (const auto& v : list) out.push_back(cp1252ToUtf8(v.number) + "|" + cp1252ToUtf8(v.text));
    return out;
}

TEST(ChapterLayouts, EachLayoutTakesItsChapterOnly) {
    const std::vector<LayoutCase> cases = {
        {"DRB", "Genèse", "1",
         "Gen-1-1-Au commencement~ Dieu,Gen-1-10-Et Dieu appela,Gen-2-1-Ainsi\r\nGen-1-2-Et la terre, suite\r\n",
         {"1|Au commencement~ Dieu", "10|Et Dieu appela", "2|Et la terre"}},
        {"VUL", "Philémon", "1", "Php-1-1-Paulus\r\nPhi-1-1-Paulus vinctus\r\n", {"1|Paulus vinctus"}},
        {"JER", "Genèse", "1", "Gen 1-1 Au début\r\nGen 1-10 Dieu appela\r\nGen 11-1 Tout\r\n",
         {"1|Au début", "10|Dieu appela"}},
        {"TM*", "2 Samuel", "7", "Samede-7-1-wayhiy,Samede-7-12-kiy\r\nSamun-7-1-x\r\n",
         {"1|wayhiy", "12|kiy"}},
        {"CLEM", "Matthieu", "1", "40N-1-1-Liber generationis\r\n40N-1-2-Abraham\r\n01O-1-1-In principio\r\n",
         {"1|Liber generationis", "2|Abraham"}},
        {"FIL", "1 Corinthiens", "13", "I Cor 13,4. La charité\r\nI Cor 13,40. X\r\nII Cor 13,4. Y\r\n",
         {"4|La charité", "40|X"}},
        {"LXX", "Isaïe", "1", "Isa 1:1 o[rasij\r\nIsa 1:2 a;koue\r\n", {"1|o[rasij", "2|a;koue"}},
        {"TOB", "Prologue du Siracide", "1", "Sip 1:1 x\r\n", {}},
        // The numbered codes go on past the 66 books; the English texts know every book key.
        {"CLEM", "Tobit", "1", "67A-1-1-Tobias\r\n01O-1-1-In principio\r\n", {"1|Tobias"}},
        {"BRE", "Judith", "2", "Jdt 2:1 And in\r\nJdt 2:10 x\r\n", {"1|And in", "10|x"}},
        {"LSG", "Judith", "2", "Jdt 2:1 x\r\n", {}},
        {"NS21", "Matthieu", "5", "Mt 5:3*Heureux\r\nles pauvres\r\n\r\nMt 5:4*Heureux ceux\r\nMt 6:1*Gardez\r\n",
         {"3|Heureux les pauvres", "4|Heureux ceux"}},
        {"TRES", "Jean", "3", "Jn 3-16-Car ainsi\r\nil a aimé\r\nJn 3-17-Car\r\nJn 4-1-Quand\r\n",
         {"16|Car ainsi il a aimé", "17|Car"}},
        {"OST", "Genèse", "1",
         "Genèse\r\nChapitre 1\r\n1 Au commencement\r\n2 La terre\r\nétait informe\r\nChapitre 10\r\n1 Voici\r\n",
         {"1|Au commencement", "2|La terreétait informe"}},
        {"CRP", "Genèse", "50", "Genèse\r\nChapitre 50\r\n26 Joseph mourut\r\nExode\r\nChapitre 1\r\n1 Voici\r\n",
         {"26|Joseph mourut"}},
        // A chapter the book lacks is not taken from the next book.
        {"OST", "Ruth", "5", "Ruth\r\nChapitre 4\r\n22 Obed\r\n1 Samuel\r\nChapitre 5\r\n1 Les Philistins\r\n", {}},
        {"CRP", "Esdras", "2", "Esdras\r\nChapitre 1\r\n1 La\r\nTobit\r\nChapitre 2\r\n1 Sous\r\n", {}},
        {"SACI", "Ruth", "5", "RUTH\r\nCHAPITRE 4\r\n22 Obed\r\n1 SAMUEL\r\nCHAPITRE 5\r\n1 Les\r\n", {}},
        {"ZK", "Genèse", "1",
         "Ge 1:1\r\n\r\nAu commencement\r\n\r\nDieu créa\r\nGe 1:2\r\nLa terre\r\nGe 2:1\r\nAinsi\r\n",
         {"1|Au commencement Dieu créa", "2|La terre"}},
        {"ZK", "Lévitique", "1", "Le 1:1\r\nL'Éternel\r\nLe Seigneur parla\r\n", {"1|L'Éternel"}},
        {"PC", "Genèse", "1", "  Ge 1:1  \r\nAu commencement\r\nnote: 3\r\n", {"1|Au commencement"}},
        {"BA", "Révélation", "1",
         "(Apocalypse 1:1 FreBBB) -Révélation de Jésus\r\nsuite\r\n(Apocalypse 1:2 FreBBB) -Qui\r\nChapter 2\r\n"
         "(Apocalypse 2:1 FreBBB) Ecris\r\n",
         {"1|Révélation de Jésus suite", "2|Qui"}},
        {"BDL", "Genèse", "1", "(Genèse 1:1 Liturgie) -Au commencement\r\n", {"1|Au commencement"}},
        {"SACI", "Ésaïe", "1", "", {}},
        {"SACI", "Psaumes", "1", "PSAUMES\r\nPSAUME 1\r\n1. Heureux l'homme\r\n2 Mais\r\nPSAUME 2\r\n1 Pourquoi\r\n",
         {"1|Heureux l'homme", "2|Mais"}},
        {"SACI", "Révélation", "1", "Apocalypse 1\r\n1 Révélation\r\n2 Qui a\r\nApocalypse 2\r\n1 Ecrivez\r\n",
         {"1|Révélation", "2|Qui a"}},
        {"CHOU", "Révélation", "1", "Apocalypse 1\r\n1 Découvrement\r\n 2 Il témoigne\r\n\r\nApocalypse 2\r\n1 X\r\n",
         {"1|Découvrement", "2|Il témoigne"}},
        {"TMN", "Genèse", "1",
         "** Exode **\r\nChapitre_1 Voici\r\n** Genèse **\r\nChapitre_1 Au commencement\r\n  2 Or la terre\r\n"
         "Chapitre_10 Et voici\r\n",
         {"1|Au commencement", "2|Or la terre"}},
        // A continuation stops at the next verse line even where its own rule misses it.
        {"NBS", "Genèse", "1000", "1000-1 Au\r\ncommencement\r\n1000-2 La terre\r\n",
         {"1|Au commencement", "2|La terre"}},
        // A verse stored again keeps its later text in its first place, whatever the order;
        // "03" is another label than "3".
        {"LSG", "Genèse", "1", "Gen 1:5 a\r\nGen 1:3 b\r\nGen 1:5 c\r\nGen 1:03 d\r\nGen 1:4 e\r\nGen 1:3 f\r\n",
         {"5|c", "3|f", "03|d", "4|e"}},
        // A chapter typed with a record's end (comma, line break) names no record.
        {"DRB", "Genèse", "1,2", "Gen-1,2-1-x\r\n", {}},
        {"LSG", "Genèse", "1\n", "Gen 1\n:1 x\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.book + " " + c.chapter);
        const auto* version = findChapterVersion(c.code);
        ASSERT_NE(version, nullptr);
        std::string text = W(c.text);
        EXPECT_EQ(verses(chapter::extractChapterFromText(text, *version, W(c.book), c.chapter)), c.expected);
    }
}

TEST(ChapterLayouts, PerBookFilesAreNamedByTheBook) {
    ChapterData d;
    d.text("modules/NBS/Apocalypse.txt", "1-1 Révélation\r\nde Jésus\r\n1-10 Je fus\r\n11-1 X\r\n");
    const auto result = readChapter(d.folder(), "NBS", W("Révélation"), "1", "10");
    ASSERT_FALSE(result.pagePath.empty());
    EXPECT_NE(d.page().find(W("<font face = 'Arial'>1</font> Révélation de Jésus<br>")), std::string::npos);
    EXPECT_NE(d.page().find("<strong>Je fus</strong>"), std::string::npos);
    EXPECT_EQ(d.page().find("X"), std::string::npos);
}

TEST(PlainChapter, LinesBeginAtTheWantedVerse) {
    ChapterData d;
    d.text("modules/NA27/na27.txt", "Mat 1:1 a\r\nMat 1:2 b\r\nMat 1:3 c\r\n");
    d.text("modules/NTH/sg.txt", "Mat 1:1 x\r\nMat 1:2 y\r\nMat 1:10 z\r\n");
    const auto data = d.folder();

    const auto na = readChapter(data, "NA27*", "Matthieu", "1", "2");
    EXPECT_EQ(na.kind, ChapterResult::Kind::PlainText);
    EXPECT_EQ(na.text, "2 b\r\n\r\n3 c");
    EXPECT_EQ(na.font, "Bwgrkn");
    EXPECT_EQ(na.fontSize, 16);

    const auto sg = fctLireBHS2008H(data, "SG", "Matthieu", "1", "2");
    EXPECT_EQ(sg.text, "2 y\r\n10 z");
    EXPECT_EQ(readFileBytes(d.dir.path() / "user/tools/bhstxt.txt").value_or(""), "2 y\r\n10 z");
    EXPECT_TRUE(fctLireBHS2008H(data, "LSG", "Matthieu", "1", "1").text.empty());
}

// The stored Masoretic words are in reading order: each verse is turned for OLBHEB.
TEST(PlainChapter, MasoreticVersesAreTurnedForTheirFont) {
    ChapterData d;
    d.text("modules/bhs/bhs.txt", "Gen-1-1-br`syt br`.,Gen-1-2-,Gen-1-3-vyhy\r\nExo-1-1-v`lh\r\n");
    const auto tm = readChapter(d.folder(), "TM*", W("Genèse"), "1", "1");
    EXPECT_EQ(tm.kind, ChapterResult::Kind::PlainText);
    EXPECT_EQ(tm.text, "1  arb tysarb:\r\n2 :\r\n3 yhyw:");
    EXPECT_EQ(tm.font, "OLBHEB");
    EXPECT_EQ(tm.fontSize, 14);
}

TEST(PlainChapter, TransliteratedFontFollowsTheTestament) {
    ChapterData d;
    d.text("modules/TRANS/trans.txt", "Gen 1:1 bereshit\r\nMat 1:1 biblos\r\n");
    const auto ot = fctLireTrans2008(d.folder(), W("Genèse"), "1", "1");
    const auto nt = fctLireTrans2008(d.folder(), "Matthieu", "1", "1");
    EXPECT_EQ(ot.text, "1 bereshit");
    EXPECT_EQ(ot.font, "Bwtransh");
    EXPECT_EQ(nt.font, "BWSymbs");
    EXPECT_EQ(readChapter(d.folder(), "TR", W("Genèse"), "1", "1").caption, W("AT / NT Translitérés"));
    EXPECT_EQ(readChapter(d.folder(), "TRANS", W("Genèse"), "1", "1").caption, W("AT/NT Translittérés"));
    const auto masoretic = fctLireBHS2008(d.folder(), "Matthieu", "1", "1");
    EXPECT_FALSE(masoretic.found);
}

TEST(VersionTable, EveryCodeTheGoProcedureReceivesHasOneRow) {
    std::set<std::string_view> seen;
    for (const auto& row : chapter::kChapterVersions) {
        EXPECT_TRUE(seen.insert(row.code).second) << row.code;
        if (row.display == chapter::Display::Delegated) {
            EXPECT_FALSE(row.procedure.empty()) << row.code;
            continue;
        }
        EXPECT_FALSE(row.file.empty()) << row.code;
        EXPECT_FALSE(row.caption.empty()) << row.code;
        EXPECT_EQ(row.display == chapter::Display::Page, !row.pagePath.empty()) << row.code;
    }
    // The main window's version list, the chooser's codes and the search box's codes.
    for (const char* code :
         {"BHS*", "TM*", "NA27", "NA27*", "TC", "GRK", "LXX", "BHS/LXX", "VUL", "BA", "DRB", "LSG", "OST", "CRP",
          "MRT", "FIL", "NET", "JOS", "JOS-E", "NIB", "CLEM", "NOVA", "NASB", "NIV", "CSB", "SACI", "BDL", "NS21",
          "ESV", "NKJ", "NRS", "NJB", "NLT", "TNIV", "NAB", "BRE", "JPS", "TRANS", "PC", "CHOU", "ZK", "BHS",
          "CJB", "PES", "SEM", "NEG", "NBS", "TMN", "TRES", "TOB", "BFC", "TM", "SG", "DLZ", "TR", "JER"})
        EXPECT_NE(findChapterVersion(code), nullptr) << code;
}

TEST(VersionTable, UnknownCodesAndDelegatedRows) {
    ChapterData d;
    const auto unknown = readChapter(d.folder(), "---", W("Genèse"), "1", "1");
    EXPECT_EQ(unknown.kind, ChapterResult::Kind::Unavailable);
    EXPECT_EQ(unknown.message, "Fonction indisponible");
    EXPECT_EQ(readChapter(d.folder(), "lsg", W("Genèse"), "1", "1").kind, ChapterResult::Kind::Unavailable);

    const auto parallel = readChapter(d.folder(), "BHS/LXX", W("Genèse"), "1", "1");
    EXPECT_EQ(parallel.kind, ChapterResult::Kind::Delegated);
    EXPECT_EQ(parallel.procedure, "frmBible.mnuBHSLXX_Click");

    // The Talmud page is written here, captioned by the row; without its text, no page.
    const auto tal = readChapter(d.folder(), "TAL", W("Bénédictions"), "1", "1");
    EXPECT_EQ(tal.kind, ChapterResult::Kind::Page);
    EXPECT_EQ(tal.caption, "Le Talmud, trad. J. Barclay (1878)");
    EXPECT_TRUE(tal.pagePath.empty());
    EXPECT_NE(tal.message.find("bvt.txt"), std::string::npos) << tal.message;
}

}  // namespace
}  // namespace orvanel
