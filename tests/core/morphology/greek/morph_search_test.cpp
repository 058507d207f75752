#include "core/morphology/greek/morph_search.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

// Five parsed lines: qeo,j (nnmsc) twice in Joh 1:1 (the second at the line's end), once in
// Joh 1:2 and 1:3; "filoqeo,j" is a compound lemma that must not count.
const char* kTexte =
    "Joh 1:1  qeo.j qeo,j (nnmsc) kai. kai, (cc) qeo.j qeo,j (nnmsc)\r\n"
    "Joh 1:2  o` o` (dnms) qeo.j qeo,j (nnmsc) h+n eivmi, (viia3s)\r\n"
    "Joh 1:3  filoqeo.j filoqeo,j (nnmsc) kai. kai, (cc)\r\n"
    "Joh 1:4  qeo.j qeo,j (nnmsc)\r\n"
    "Joh 1:5  kai. kai, (cc)\r\n";

TEST(MorphSearch, CountsVersesAndEveryOccurrence) {
    const auto r = rechercheDansTexte(kTexte, "qeo,j (nnmsc)");
    EXPECT_EQ(r.versets, 3);
    EXPECT_EQ(r.occurrences, 4);
    EXPECT_EQ(r.lblOcc, " 4 occurrences, dans  3 versets.");
    EXPECT_EQ(r.passages, (std::vector<std::string>{"Joh 1:1 ", "Joh 1:2 ", "Joh 1:4 "}));
    EXPECT_FALSE(r.viderLabel1);
}

TEST(MorphSearch, Wording) {
    const auto rien = rechercheDansTexte(kTexte, "lo,goj (nnmsc)");
    EXPECT_EQ(rien.lblOcc, "0 passages");
    EXPECT_TRUE(rien.viderLabel1);
    EXPECT_TRUE(rien.passages.empty());
    // One verse holding the pattern twice.
    const auto un = rechercheDansTexte("Joh 1:1  a a (cc) a a (cc)\n", "a (cc)");
    EXPECT_EQ(un.occurrences, 2);
    EXPECT_EQ(un.lblOcc, "Une seule occurrence.");
    // Compound lemma alone: no hit.
    EXPECT_EQ(rechercheDansTexte("Joh 1:3  x filoqeo,j (nnmsc)", "qeo,j (nnmsc)").versets, 0);
    // A line without two blanks gives an empty item.
    EXPECT_EQ(rechercheDansTexte("Joh 1:1 a a (cc)", "a (cc)").passages.at(0), "");
}

TEST(MorphSearch, FileByVersion) {
    TempDir dir;
    dir.write("data/modules/NA27/na27p.txt", kTexte);
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    EXPECT_EQ(fctRechercheMorphologique(data, "NA27", "qeo,j (nnmsc)").occurrences, 4);
    EXPECT_EQ(fctRechercheMorphologique(data, "LSG", "qeo,j (nnmsc)").lblOcc, "0 passages");
    EXPECT_EQ(fctRechercheMorphologique(data, "LXX", "qeo,j (nnmsc)").lblOcc, "0 passages");  // no file
}

TEST(MorphSearch, HitParse) {
    struct Case {
        std::string item, livre, chapitre, verset;
    };
    const Case cases[] = {
        {"Psa 118:176 ", "Psaumes", "118", "176"},
        {"Joh 1:1 ", "Jean", "1", "1"},
        {"Isa 40:3 ", W("Esaïe"), "40", "3"},
        {"Phm 1:2 ", W("Philémon"), "1", "2"},
        {"Tob 1:1 ", "", "1", "1"},
    };
    for (const auto& c : cases) {
        const auto h = lireHit(c.item);
        ASSERT_TRUE(h) << c.item;
        EXPECT_EQ(h->livre, c.livre) << c.item;
        EXPECT_EQ(h->chapitre, c.chapitre) << c.item;
        EXPECT_EQ(h->verset, c.verset) << c.item;
    }
    EXPECT_FALSE(lireHit(""));
    // The older window: New Testament keys only, two verse digits.
    const auto ancien = lireHit("Gen 1:1 ", livresNouveauTestament(), 2);
    EXPECT_EQ(ancien->livre, "");
    EXPECT_EQ(lireHit("Rev 22:21 ", livresNouveauTestament(), 2)->livre, W("Révélation"));
    EXPECT_EQ(kLivresRecherche.size(), 66u);
}

TEST(MorphSearch, FormOfHitAndChartLines) {
    TempDir dir;
    dir.write("data/modules/WHpars/morphwh.txt", "o` o` (dnms)\r\nlo,goj lo,goj (nnmsc)\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    EXPECT_EQ(formeDuHit(data, "lo,goj"), "lo,goj ");
    EXPECT_FALSE(formeDuHit(data, "qeo,j"));
    EXPECT_FALSE(formeDuHit(DataFolder(dir.path() / "none", dir.path() / "none2"), "o`"));
    EXPECT_EQ(lignesGraphique({}), "\r\n");
    const std::vector<std::string> items{"Joh 1:1 ", "Joh 1:2 "};
    EXPECT_EQ(lignesGraphique(items), "Joh 1:1 \r\nJoh 1:2 \r\n");
}

}  // namespace
}  // namespace orvanel
