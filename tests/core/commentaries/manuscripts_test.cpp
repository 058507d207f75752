#include "core/commentaries/manuscripts.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(ManuscriptCategory, ChainThenSingleLetters) {
    struct Case {
        const char* english;
        std::string french;
    } cases[] = {
        {"M", "mixte"},
        {"Mixed", "Mixte"},
        {"B", "byzantin"},
        {"c", W("césaréen")},
        {"Alexandrian in the gospels", W("Alexandrian dans  évangiles")},
        {"B in the gospels, A in the rest", W("byzantin dans  évangiles, alexandrin dans  reste")},
        // Whole words only: "Giuda" keeps its "a ", " Western" its " W", "other" its "the".
        {"Giuda fragments", "Jude fragments"},
        {"Western", "Western"},
        {"often Western", "comme  Western"},
        {"other rest", "autre reste"},
        {"A and B", "alexandrin et B"},
        {"northern", "northern"},
        {"M: A mostly", "Mixte: alexandrin essentiellement"},
    };
    for (const Case& c : cases) EXPECT_EQ(frenchCategory(c.english), c.french) << c.english;
}

TEST(ManuscriptRecord, MainListFields) {
    const std::string list = W(
        "p1;III;A;e;Philadelphie;Pennsylvanie\r\n"
        "p45;III;Alexandrian in the gospels;\"Mt 20-26; Jn 10-11\";Dublin;Chester Beatty\r\n"
        "p52;II;A;\"Jn 18,31-33\";\r\n"
        "032;V;Mixed;e;\r\n"
        "044;VIII;;\"eapc; Hb\";Athos\r\n"
        "099;VII;\"Mixed; B\";e;Paris\r\n");
    struct Case {
        const char* key;
        ManuscriptRecord r;
    } cases[] = {
        // Unquoted contents followed by fields: each field in its own box.
        {"p1", {"III", "alexandrin", "e", "Philadelphie Pennsylvanie"}},
        // A quoted contents field keeps its inner ";"; the further fields become the name.
        {"p45", {"III", W("Alexandrian dans  évangiles"), "Mt 20-26; Jn 10-11", " Dublin Chester Beatty"}},
        // A quoted field closing the line.
        {"p52", {"II", "alexandrin", "Jn 18,31-33", " "}},
        {"032", {"V", "Mixte", "e", ""}},
        // An empty category.
        {"044", {"VIII", "", "eapc; Hb", " Athos"}},
        // A quoted category: the fields after its closing quote.
        {"099", {"VII", "Mixte; B", "e", "Paris"}},
        {"p", {"", "", "", ""}},
        {"p4", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const ManuscriptRecord r = fctNtPap(list, c.key);
        EXPECT_EQ(r.date, c.r.date) << c.key;
        EXPECT_EQ(r.category, c.r.category) << c.key;
        EXPECT_EQ(r.contents, c.r.contents) << c.key;
        EXPECT_EQ(r.name, c.r.name) << c.key;
    }
}

TEST(ManuscriptRecord, CompleteListClassesAndChoices) {
    const std::string list = W(
        "P52;P. Rylands 457;II;-;A;\"Jn 18,31-33;37-38\";Manchester;John Rylands\r\n"
        "03;Codex Vaticanus;IV;I;A;eap<p>sans Hb;Rome;Vaticane\r\n"
        ";\r\n"
        "0171;;IV;II;W;\"Lc 22\";Florence\r\n"
        "Sans cote\r\n");
    const auto p52 = completeListRecord(list, "P52");
    ASSERT_TRUE(p52);
    EXPECT_EQ(p52->name, "Nom : P. Rylands 457\r\nManchester\r\nJohn Rylands");
    EXPECT_EQ(p52->date, "II");
    EXPECT_EQ(p52->category, "-, A");
    EXPECT_EQ(p52->contents, "\r\nJn 18,31-33;37-38");

    const auto b = completeListRecord(list, "03");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->category, "A, I");
    EXPECT_EQ(b->contents, "eap sans Hb");
    EXPECT_EQ(b->name, "Nom : Codex Vaticanus\r\nRome\r\nVaticane");

    // A line with ";;" is not offered, but typing its abbreviation still finds it.
    EXPECT_EQ(completeListChoices(list), (std::vector<std::string>{"P52", "03"}));
    EXPECT_TRUE(completeListRecord(list, "0171"));
    EXPECT_FALSE(completeListRecord(list, "P5"));

    EXPECT_EQ(mainListChoices("p1;III\r\nno field\r\n;\r\np2;IV\r\n"), (std::vector<std::string>{"p1", "", "p2"}));
}

TEST(PapyrusRecord, FieldsCodesAndContentsBlocks) {
    const std::string papyri = W(
        "p1;1-n;III;Mt 1,1-9; *;Philadelphie;Pennsylvanie\r\n"
        "p5;2-fe;III;Jn 1,23-31;; ;Londres;British Library\r\n"
        "p52;\"3-fr\";II;\"Jn 18,31-33\"; *;Manchester;\"John Rylands\"\r\n"
        "p98;4;II;*;Lyon\r\n"
        "p99;5;IV;; ;Paris\r\n");
    const std::string contents =
        "P5;Jean\r\nJn 1,23-31;\r\n;\r\n  Jn 1,33 ;\r\nNumber of verses;17\r\n"
        "P52;Jean\r\nJn 18,31;\r\nNumber;\r\n"
        "P5;Jean, second fragment\r\nJn 16,14-30;\r\nNumber;\r\n";

    // "5" is typed before "52": each has its own record, neither takes the other's lines.
    const auto p5 = papyrusRecord(papyri, contents, "5");
    ASSERT_TRUE(p5);
    EXPECT_EQ(p5->fields.category, W("Texte de bonne qualité, fixé"));
    EXPECT_EQ(p5->fields.date, "III");
    EXPECT_EQ(p5->fields.contents, "Jn 1,23-31");
    EXPECT_EQ(p5->fields.name, "Londres\r\nBritish Library");
    EXPECT_EQ(p5->contentsLines, (std::vector<std::string>{"Jn 1,23-31", "Jn 1,33", "Jn 16,14-30"}));

    const auto p52 = papyrusRecord(papyri, contents, "52");
    ASSERT_TRUE(p52);
    EXPECT_EQ(p52->fields.category, "Texte mixte, de moyenne qualit\xE9, libre");
    EXPECT_EQ(p52->fields.contents, "Jn 18,31-33");
    EXPECT_EQ(p52->fields.name, "\r\nManchester\r\nJohn Rylands");
    EXPECT_EQ(p52->contentsLines, (std::vector<std::string>{"Jn 18,31"}));

    const auto p1 = papyrusRecord(papyri, contents, "1");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->fields.category, W("Texte de très bonne qualité, normal"));
    EXPECT_EQ(p1->fields.contents, "Mt 1,1-9");
    EXPECT_TRUE(p1->contentsLines.empty());

    // Contents too short for their cut are empty, not cut to a negative length.
    EXPECT_EQ(papyrusRecord(papyri, contents, "98")->fields.contents, "");
    EXPECT_EQ(papyrusRecord(papyri, contents, "98")->fields.name, "\r\nLyon");
    EXPECT_EQ(papyrusRecord(papyri, contents, "99")->fields.contents, "");
    EXPECT_EQ(papyrusRecord(papyri, contents, "99")->fields.name, "Paris");

    EXPECT_FALSE(papyrusRecord(papyri, contents, "2"));
    EXPECT_EQ(missingPapyrusMessage("2"), "Le papyrus 2 n'existe pas !");
}

TEST(TextTypes, FourWordsAnyCase) {
    EXPECT_TRUE(textTypeDescription("Alexandrian")->starts_with("The Alexandrian branch is characterized as: "));
    EXPECT_TRUE(textTypeDescription("BYZANTINE")->starts_with("The Byzantine branch is characterized as: "));
    EXPECT_TRUE(textTypeDescription("caesarean")->starts_with("The Caesarean branch is characterized as: "));
    EXPECT_TRUE(textTypeDescription("western")->starts_with("The Western branch is characterized as: "));
    EXPECT_FALSE(textTypeDescription("western "));
    EXPECT_FALSE(textTypeDescription(""));
}

}  // namespace
}  // namespace orvanel
