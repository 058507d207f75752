#include "core/studytools/passage_print.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

using test::TempDir;

std::string chapter(std::string_view key, int chapter, int verses, bool accents = false) {
    std::string out;
    for (int v = 1; v <= verses; ++v)
        out += std::string(key) + " " + std::to_string(chapter) + ":" + std::to_string(v) + " w" +
               std::to_string(chapter) + "." + std::to_string(v) + (accents ? " a/b, [c]~v" : "") + "\r\n";
    return out;
}

// Matthieu 5 (48 verses), 9 (38), 10, 28; Marc 1; Philippiens 1 and Philémon 1 in the LSG.
struct PassageFolder {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    PassageFolder() {
        const std::string na27 = chapter("Mat", 5, 48, true) + chapter("Mat", 9, 38) + chapter("Mat", 10, 42) +
                                 chapter("Mat", 28, 20) + chapter("Mar", 1, 45);
        dir.write("data/modules/NA27/na27.txt", na27);
        dir.write("data/modules/lsg/lsgfr.txt", chapter("Gen", 1, 31) + chapter("Phi", 1, 30) +
                                                    chapter("Phm", 1, 25) + "Phm 1:30 ~tilde 3\r\n");
    }
};

// The Greek verse pieces: "." and the diacritic signs (among them "v") deleted.
std::string verses(int chapter, int first, int last) {
    std::string out;
    for (int v = first; v <= last; ++v)
        out += (out.empty() ? "" : " ") + std::to_string(v) + " w" + std::to_string(chapter) + std::to_string(v) +
               (chapter == 5 ? " ab c" : "");
    return out;
}

TEST(PassageText, RangesOfTheNa27Text) {
    PassageFolder f;
    const struct {
        PassageRange range;
        std::string expected;
    } cases[] = {
        // Diacritics and "." go, the verse numbers stay.
        {{"Matthieu", "5", "3", "5", "13"}, verses(5, 3, 13)},
        // Past the end of a 48-verse chapter: the next chapter stops the scan.
        {{"Matthieu", "5", "45", "5", "55"}, verses(5, 45, 48)},
        // Across chapters with different numbers of digits: numbers restart at 1.
        {{"Matthieu", "9", "35", "10", "2"}, verses(9, 35, 38) + " " + verses(10, 1, 2)},
        // The ending blank keeps verse 3 from verse 30 and verse 1 from verse 12.
        {{"Matthieu", "9", "3", "9", "4"}, verses(9, 3, 4)},
        {{"Matthieu", "10", "11", "10", "12"}, verses(10, 11, 12)},
        // Leading zero: first verse found nowhere; last verse runs to the chapter's end.
        {{"Matthieu", "5", "05", "5", "8"}, ""},
        {{"Matthieu", "10", "40", "10", "043"}, verses(10, 40, 42)},
        // Empty last chapter counts as 0: the first verse only.
        {{"Matthieu", "5", "3", "", "13"}, verses(5, 3, 3)},
        // The end of a book: Marc's first line stops the scan.
        {{"Matthieu", "28", "18", "28", "30"}, verses(28, 18, 20)},
        // Old Testament and unknown books: empty.
        {{"Gen\xE8se", "1", "1", "1", "3"}, ""},
        {{"Mathieu", "5", "3", "5", "4"}, ""},
        // A last verse that is no number: empty, not the chapter to its end.
        {{"Matthieu", "5", "3", "5", "zz"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(passageCaption(c.range));
        const PassageText t = fctPassageNA27(f.data, c.range);
        EXPECT_EQ(t.failure, "");
        EXPECT_EQ(t.text, c.expected);
    }
}

TEST(PassageText, LsgKeepsEveryCharacterAndTellsPhilemonFromPhilippians) {
    PassageFolder f;
    EXPECT_EQ(fctPassageLSG(f.data, {"Phil\xE9mon", "1", "24", "1", "30"}).text,
              "24 w1.24 25 w1.25 30 ~tilde 3");
    EXPECT_EQ(fctPassageLSG(f.data, {"Philippiens", "1", "29", "1", "30"}).text, "29 w1.29 30 w1.30");
    EXPECT_EQ(fctPassageLSG(f.data, {"Gen\xE8se", "1", "30", "1", "31"}).text, "30 w1.30 31 w1.31");
}

// What the text lacks of a range is said: all of it, or the verses after the last one found.
TEST(PassageText, WhatTheTextLacksIsSaid) {
    PassageFolder f;
    const struct {
        PassageRange range;
        std::string missing;
    } cases[] = {
        {{"Matthieu", "5", "3", "5", "13"}, ""},
        {{"Matthieu", "5", "45", "5", "55"}, "Les versets Matthieu 5:49-55 sont introuvables dans la version \xAB NA27 \xBB."},
        {{"Matthieu", "5", "45", "5", "49"}, "Le verset Matthieu 5:49 est introuvable dans la version \xAB NA27 \xBB."},
        // The text ends in an earlier chapter than the range: from the next chapter on.
        {{"Matthieu", "28", "18", "29", "3"}, "Les versets Matthieu 29:1-3 sont introuvables dans la version \xAB NA27 \xBB."},
        // A verse or chapter box that holds no number: nothing of it is there.
        {{"Matthieu", "5", "3", "5", "zz"}, "Le passage Matthieu 5:3-zz est introuvable dans la version \xAB NA27 \xBB."},
        {{"Matthieu", "5", "3", "5", "-4"}, "Le passage Matthieu 5:3--4 est introuvable dans la version \xAB NA27 \xBB."},
        {{"Matthieu", "x", "3", "x", "4"}, "Le passage Matthieu x:3-4 est introuvable dans la version \xAB NA27 \xBB."},
        {{"Matthieu", "5", "05", "5", "8"}, "Le passage Matthieu 5:05-8 est introuvable dans la version \xAB NA27 \xBB."},
        {{"Mathieu", "5", "3", "5", "4"}, "Le passage Mathieu 5:3-4 est introuvable dans la version \xAB NA27 \xBB."},
        {{"Gen\xE8se", "1", "1", "1", "3"}, "Le passage Gen\xE8se 1:1-3 est introuvable dans la version \xAB NA27 \xBB."},
        // An end before the start, in the chapter or in an earlier one: said reversed, nothing read.
        {{"Matthieu", "5", "5", "5", "1"},
         "Le passage Matthieu 5:5-1 est \xE0 l'envers : le dernier verset (5:1) vient avant le premier (5:5)."},
        {{"Matthieu", "9", "3", "5", "40"},
         "Le passage Matthieu 9:3-5:40 est \xE0 l'envers : le dernier verset (5:40) vient avant le premier (9:3)."},
        // One verse, present or named alone.
        {{"Matthieu", "5", "3", "5", "3"}, ""},
        {{"Matthieu", "5", "99", "5", "99"}, "Le verset Matthieu 5:99 est introuvable dans la version \xAB NA27 \xBB."},
        {{"Matthieu", "5", "zz", "5", "zz"}, "Le verset Matthieu 5:zz est introuvable dans la version \xAB NA27 \xBB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(passageCaption(c.range));
        const PassageText t = fctPassageNA27(f.data, c.range);
        EXPECT_EQ(t.missing, c.missing);
        if (c.missing.find("l'envers") != std::string::npos) {
            EXPECT_EQ(t.text, "");
        }
    }
    EXPECT_EQ(fctPassageLSG(f.data, {"Phil\xE9mon", "1", "24", "1", "30"}).missing, "");
    EXPECT_EQ(fctPassageLSG(f.data, {"Matthieu", "1", "3", "1", "5"}).missing,
              "Le passage Matthieu 1:3-5 est introuvable dans la version \xAB LSG \xBB.");
}

// The sample's Jean 1:1-2 writes "h+n" (with breathing and circumflex in one sign) and "ou_toj":
// those signs go like the others, so no word keeps an accent and each is one run of letters.
TEST(PassageText, Na27SampleLosesEveryBreathingAndAccent) {
    TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    EXPECT_EQ(fctPassageNA27(data, {"Jean", "1", "1", "1", "2"}).text,
              "1 En arch hn o logoj( kai o logoj hn proj ton qeon( kai qeoj hn o logoj "
              "2 outoj hn en arch proj ton qeon");
    EXPECT_EQ(printedGreek("VEn avrch/| h+n ou_toj e[n ei:j oi'j pa{j oi}j \"a> b"), "En arch hn outoj en eij oij paj oij a b");
}

TEST(PassageText, MissingFileIsAFailure) {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    const PassageText t = fctPassageNA27(data, {"Matthieu", "5", "3", "5", "4"});
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(t.failure, "Le fichier \\modules\\NA27\\na27.txt est introuvable ou vide.");
}

TEST(PassagePrint, CaptionTitleAndPage) {
    const PassageRange same{"Matthieu", "5", "3", "5", "13"};
    const PassageRange across{"Matthieu", "3", "16", "4", "16"};
    EXPECT_EQ(passageCaption(same), "Matthieu 5:3-13");
    EXPECT_EQ(passageCaption(across), "Matthieu 3:16-4:16");
    // The context of a chapter's only verse is that verse: no range to itself.
    EXPECT_EQ(passageCaption(PassageRange{"Jean", "3", "16", "3", "16"}), "Jean 3:16");
    EXPECT_EQ(passagePrintTitle("NA27", same), "NA27: Matthieu 5:3 - 5:13");

    EXPECT_EQ(passagePrintPage("NA27", "NA27: J 1:2", "3 a<b & c"),
              "<strong><div align='center'>NA<strong>2</strong><strong>7</strong>: J <strong>1</strong>:"
              "<strong>2</strong></div></strong><p><font face ='Bwgrkn'><div align='justify'>"
              "<strong>3</strong> a&lt;b &amp; c</div></font></html></font><html>");
    EXPECT_NE(passagePrintPage("LSG", "t", "x").find("<font face ='Times'>"), std::string::npos);
}

// A parsed W/H text, its Robinson codes and Strong renderings.
struct GreekFolder {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    GreekFolder() {
        dir.write("data/modules/WHpars/whpar.txt",
                  "no brace line logov 3056\r\n"
                  "en 1722 {PREP} arch 746 {N-DSF} hn 1510 {V-IXI-3S} logov 3056 {N-NSM} o 3588 {T-NSM}\r\n"
                  "kai 2532 {CONJ} yeov 2316 {N-NSM} a 1 {N-LI}\r\n"
                  "uiov 5207 {X-UNK} evdomhkonta 1440 {A-NUI} ton 3588\r\n"
                  " {N-NSM}\r\n");
        dir.write("data/modules/Strong/sgf.dat",
                  "00001\r\nalpha\r\nLSG - alpha 3\r\n"
                  "00746\r\narche\r\nLSG - commencement 40\r\n"
                  "01722\r\nen\r\nLSG - dans 2000\r\n"
                  "01440\r\nhebdomekonta\r\nLSG - soixante-dix 2\r\n"
                  "02316\r\ntheos\r\nLSG - Dieu 1300\r\n"
                  "03056\r\nlogos\r\nLSG - parole 218\r\n"
                  "03588\r\nho\r\nLSG - le 1\r\n"
                  "05207\r\nhuios\r\nLSG - fils 300\r\n");
        dir.write("data/lex/robinson.dat", "N-NSM\r\nnoun nominative singular masculine\r\nN-DSF\r\nnoun\r\n"
                                           "N-LI\r\nletter\r\nA-NUI\r\nadjective\r\n");
    }
};

TEST(GreekAnalysis, ItemOfTheWordUnderThePointer) {
    GreekFolder f;
    const std::string noResult = "<font name='Arial' size = '2'>Pas de r\xE9sultat.</font>";
    const struct {
        std::string_view word;
        std::string_view shown;       // empty: "Pas de résultat."
        std::string_view definition;
        bool analysed;                // the "Analyse: " line holds a description
    } cases[] = {
        // "q" looked up as "y", shown as "q"; "j" as "v"; capitals lowered.
        {"qeoj", "qeoj", "Dieu", true},
        {"Logoj", "logoj", "parole", true},
        // A one-digit and a four-digit number; "ebdomhkonta" is in no item.
        {"a", "a", "alpha", true},
        {"evdomhkonta", "ejdomhkonta", "soixante-dix", true},
        {"ebdomhkonta", "", "", false},
        // Mid-line: its own item, not that of "logov" before it, which holds "o".
        {"arch", "arch", "commencement", true},
        {"o", "o", "le", false},
        // Unknown parsing code: empty analysis, the rest built.
        {"uiov", "uioj", "fils", false},
        {"en", "en", "dans", false},  // at the line start
        // The item wraps: its code stands on the next line.
        {"ton", "ton", "le", true},
        {"zzz", "", "", false},
        {"", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        const std::string page = fctPrintNA27(f.data, c.word);
        if (c.shown.empty()) {
            EXPECT_EQ(page, noResult);
            continue;
        }
        EXPECT_NE(page.find("<font face='Bwgrkn'><strong>" + std::string(c.shown) + "</strong>"), std::string::npos);
        EXPECT_NE(page.find("finition: </strong>" + std::string(c.definition) + "</font>"), std::string::npos);
        EXPECT_EQ(page.find("Analyse: </strong><br />") == std::string::npos, c.analysed);
    }
}

TEST(VulgateAnalysis, SecondLinesUpToAnEmptyOrStarLine) {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    dir.write("data/lex/LVD.raw", "*verbum\r\nx\r\nnom neutre\r\ny\r\nacc sg\r\n*Verbum\r\n"
                                  "*lux\r\nx\r\n\r\n*deus\r\nx\r\nnom\r\nz\r\n*");
    EXPECT_EQ(fctPrintVulgate(data, "verbum").text, "\r\nnom neutre\r\nacc sg");
    EXPECT_EQ(fctPrintVulgate(data, "lux").text, "");
    EXPECT_EQ(fctPrintVulgate(data, "deus").text, "\r\nnom");
    EXPECT_EQ(fctPrintVulgate(data, "Lux").text, "");
    dir.write("data/lex/LVD.raw", "*amo\r\nx\r\naime\r\n*amas\r\nq\r\ntu aimes\r\n");
    EXPECT_EQ(fctPrintVulgate(DataFolder(dir.path() / "data", dir.path() / "user"), "amo").text, "\r\naime");
    EXPECT_EQ(fctPrintVulgate(DataFolder(dir.path() / "none", dir.path() / "user"), "x").failure,
              "Le fichier \\lex\\lvd.raw est introuvable ou vide.");
}

TEST(LexiconLine, WordBeforeASemicolonAnywhere) {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    dir.write("data/lex/dicogrnt.csv", "no field here\r\nA)/GAPH;amour\r\nlo/goj;Parole\r\n");
    const struct {
        std::string_view word, normalised;
        std::optional<std::string> line;
    } cases[] = {
        {"lo/goj", "logoj", "lo/goj;Parole"},
        {"goj", "goj", "lo/goj;Parole"},           // the end of a longer head word
        {"a)gaph", "a)gaph", "A)/GAPH;amour"},     // the line comes back as read
        {"A)GAPH", "A)GAPH", std::nullopt},        // the word is not lower-cased
        {"", "", "A)/GAPH;amour"},                 // the first line holding ";"
        {"xyz.", "xyz", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        const LexiconLine l = fctNouveauLexiqueGrec(data, c.word);
        EXPECT_EQ(l.word, c.normalised);
        EXPECT_EQ(l.line, c.line);
    }
}

}  // namespace
}  // namespace orvanel
