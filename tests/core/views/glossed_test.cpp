#include "core/views/glossed.h"
#include "core/text/html.h"

#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvanel;
using orvanel::test::TempDir;
using orvanel::test::W;

namespace {

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A data folder holding the parsed verses and the Greek lexicon of the fixtures.
struct GlossFolder {
    TempDir dir;
    DataFolder data;
    explicit GlossFolder(bool withTexts = true) : data(dir.path() / "data", dir.path() / "user") {
        const auto src = test::fixtures() / "glossed";
        dir.write("data/lex/DicogrNT2.csv", readBytes(src / "DicogrNT2.csv"));
        if (withTexts) {
            dir.write("data/modules/NA27/na27p.txt", readBytes(src / "na27p.txt"));
            dir.write("data/modules/LXX/lxx.txt", readBytes(src / "lxx.txt"));
        }
    }
    std::string written(std::string_view legacy) const { return readBytes(data.fullPath(legacy)); }
};

int boxes(const std::string& page) {
    int n = 0;
    for (std::size_t at = page.find("<a class='info'"); at != std::string::npos; at = page.find("<a class='info'", at + 1)) ++n;
    return n;
}

}  // namespace

TEST(GlossedFormat, StyleBlocksDifferInTheirTwoVariableLines) {
    const std::string na27 = glossStyleBlock(kNa27Style);
    const std::string lxx = glossStyleBlock(kLxxStyle);
    EXPECT_TRUE(na27.starts_with("<style>\r\na.info {\r\n"));
    EXPECT_TRUE(na27.ends_with("padding: 2px;\r\n}\r\n</style>"));
    EXPECT_NE(na27.find("position: absolute;\r\ntop: 2em;\r\nleft: 1em;\r\nbackground: #FFFFCE;\r\ntext-align: left;"),
              std::string::npos);
    EXPECT_NE(lxx.find("left: 1em;\r\nbackground: #FFFFCC;\r\n"), std::string::npos);
    EXPECT_NE(na27.find("text-align: left;\r\nwhite-space: nowrap;\r\n"), std::string::npos);
    EXPECT_EQ(std::count(na27.begin(), na27.end(), '\n'), 25);
}

TEST(GlossedFormat, AbbreviationsAreAppliedInOrderAndDifferBetweenTexts) {
    const std::string decoded = W("verbe (indicatif) 3ème personne singulier masculin neutre aoriste nom commun propre");
    EXPECT_EQ(abbreviateNa27Analysis(decoded), W("verbe indicatif 3 personne sg. masc. neut. aor. nom commun propre"));
    EXPECT_EQ(abbreviateLxxAnalysis(decoded), W("verbe indicatif 3 p. sg. masc. neutre aoriste nom com. pr."));
    EXPECT_EQ(abbreviateNa27Analysis(W("1ère pluriel féminin")), W("1 pl. fém."));
}

TEST(GlossedFormat, ItemListAndItems) {
    const std::string list = glossItemListText("  VEn evn (pd) h+n eivmi, (viia3s) amhn amhn (x) amhn amhn (x)  ");
    EXPECT_EQ(list, "VEn evn (pd)\r\n h+n eivmi, (viia3s)\r\n amhn amhn (x)\r\n amhn amhn (x)\r\n\r\n");
    const auto items = glossItems(list);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].form, "h+n");
    EXPECT_EQ(items[1].lemma, "eivmi,");
    EXPECT_EQ(items[1].code, "viia3s");
    EXPECT_EQ(items[2].form, items[3].form);  // a doubled word stays two items

    // An item lacking its lemma or code shows empty values, not the previous item's.
    const auto odd = glossItems("a b (pd)\r\n c\r\n d (x)\r\n e f\r\n");
    ASSERT_EQ(odd.size(), 4u);
    EXPECT_EQ(odd[1].lemma, "");
    EXPECT_EQ(odd[1].code, "");
    EXPECT_EQ(odd[2].lemma, "");
    EXPECT_EQ(odd[2].code, "x");
    EXPECT_EQ(odd[3].lemma, "f");
    EXPECT_EQ(odd[3].code, "");
}

TEST(GlossedFormat, VerseLabelMatchesOnlyItsOwnVerse) {
    const std::string text = "Joh 3:1  a a (x)\r\nJoh 3:16  b b (x)\r\nJoh 3:16  c c (x)\r\nJoh 1:10  d d (x)\r\n";
    struct Case {
        const char* label;
        const char* items;
    } cases[] = {{"Joh 3:1 ", " a a (x)"}, {"Joh 3:16 ", " b b (x)"}, {"Joh 1:1 ", nullptr}, {"Joh 9:9 ", nullptr}};
    for (const auto& c : cases) {
        const auto found = glossVerseItems(text, c.label);
        if (c.items) {
            ASSERT_TRUE(found) << c.label;
            EXPECT_EQ(*found, c.items);
        } else {
            EXPECT_FALSE(found) << c.label;
        }
    }
}

TEST(GlossedFormat, ShownFormForCapitalLemmas) {
    EXPECT_EQ(glossShownForm("VAbraa.m", ")Abraa/m"), "a)braa.m");
    EXPECT_EQ(glossShownForm("VEn", ")En"), "e)n");
    EXPECT_EQ(glossShownForm("evn", "e)n"), "evn");
}

TEST(GlossedNa27, JohnOneOneEqualsItsGoldenPage) {
    GlossFolder f;
    const GlossedPage r = fctLemmatiserNA27(f.data, "Jean", "1", "1");
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    const std::string golden = readBytes(test::fixtures() / "glossed" / "na27-jean-1-1.htm");
    EXPECT_EQ(r.page + "\r\n", golden);
    EXPECT_EQ(f.written("\\modules\\TC\\na27.htm"), withEncodingDeclared(golden));
    EXPECT_EQ(boxes(r.page), 17);
    const std::string list = f.written("\\tools\\temp.txt");
    EXPECT_TRUE(list.starts_with("VEn evn (pd)\r\n avrch/| avrch, (ndfsc)\r\n"));
    EXPECT_TRUE(list.ends_with("(nnmsc)\r\n\r\n"));
}

TEST(GlossedNa27, DefinitionsCutAtFortyAndAnalysisWhole) {
    GlossFolder f;
    const std::string page = fctLemmatiserNA27(f.data, "Jean", "1", "1").page;
    // "parole, discours, récit, compte rendu, raison" is cut at 40 with no mark.
    EXPECT_NE(page.find(W("<i>parole, discours, récit, compte rendu, r</i>")), std::string::npos);
    EXPECT_NE(page.find("<i>Dieu</i>"), std::string::npos);
}

TEST(GlossedNa27, VerseOutsideTheTextGivesTheStyleBlockAlone) {
    GlossFolder f;
    using Ref = std::tuple<std::string, std::string, std::string>;
    for (const auto& [book, chapter, verse] : {Ref{"Jean", "1", "2"}, Ref{W("Genèse"), "1", "1"}, Ref{"Livre", "1", "1"}}) {
        const GlossedPage r = fctLemmatiserNA27(f.data, book, chapter, verse);
        EXPECT_EQ(r.page, glossStyleBlock(kNa27Style)) << book << chapter << verse;
        EXPECT_EQ(f.written("\\modules\\TC\\na27.htm"), r.page + "\r\n");
    }
}

TEST(GlossedNa27, MissingTextStillWritesThePageAndNamesTheFile) {
    GlossFolder f(false);
    fctLemmatiserNA27(f.data, "Jean", "1", "1");  // no other verse's page may stay behind
    const GlossedPage r = fctLemmatiserNA27(f.data, "Jean", "1", "10");
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("na27p.txt"), std::string::npos);
    EXPECT_TRUE(r.page.starts_with(glossStyleBlock(kNa27Style)));
    EXPECT_EQ(boxes(r.page), 0);
    EXPECT_EQ(f.written("\\modules\\TC\\na27.htm"), r.page + "\r\n");
}

TEST(GlossedLxx, GenesisOneOneEqualsItsGoldenPage) {
    GlossFolder f;
    const GlossedPage r = fctLemmatiserLXX(f.data, W("Genèse"), "1", "1");
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    const std::string golden = readBytes(test::fixtures() / "glossed" / "lxx-genese-1-1.htm");
    EXPECT_EQ(r.page + "\r\n", golden);
    EXPECT_EQ(f.written("\\modules\\TC\\lxx.htm"), withEncodingDeclared(golden));
    EXPECT_EQ(boxes(r.page), 10);
    EXPECT_EQ(r.page.find("<strong>"), std::string::npos);
}

TEST(GlossedLxx, AnalysisIsCutAtFortyAndStillFollowedByDots) {
    GlossFolder f;
    const std::string page = fctLemmatiserLXX(f.data, W("Genèse"), "1", "2").page;
    EXPECT_NE(page.find("Analyse : verbe indicatif imparfait actif 3 p. sg....</font>"), std::string::npos);
    EXPECT_NE(page.find("Analyse : nom nominatif f\xE9m. sg. nom com. ...</font>"), std::string::npos);
}

TEST(GlossedLxx, BookNamesSharingAKeyFindTheSameVerse) {
    GlossFolder f;
    const std::string genesis = fctLemmatiserLXX(f.data, W("Genèse"), "1", "1").page;
    EXPECT_EQ(boxes(fctLemmatiserLXX(f.data, W("Esther grec"), "1", "1").page), 0);
    const std::string song = fctLemmatiserLXX(f.data, "Cantique des cantiques", "1", "1").page;
    EXPECT_EQ(boxes(song), 1);
    EXPECT_EQ(fctLemmatiserLXX(f.data, "Chant de Salomon", "1", "1").page, song);
    const std::string isaiah = fctLemmatiserLXX(f.data, W("Esaïe"), "1", "1").page;
    EXPECT_EQ(boxes(isaiah), 2);
    EXPECT_EQ(fctLemmatiserLXX(f.data, W("Isaïe"), "1", "1").page, isaiah);
    EXPECT_EQ(boxes(genesis), 10);
}

TEST(GlossedNa27, InsertedTextsAreEscaped) {
    GlossFolder f;
    f.dir.write("data/modules/NA27/na27p.txt", "Joh 1:3  a<b c&d (x)\r\n");
    const std::string page = fctLemmatiserNA27(f.data, "Jean", "1", "3").page;
    EXPECT_NE(page.find("size ='4'>a&lt;b</font>"), std::string::npos);
    EXPECT_NE(page.find("<strong>c&amp;d</strong>"), std::string::npos);
}
