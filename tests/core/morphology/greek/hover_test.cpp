#include "core/morphology/greek/analytic_lxx.h"
#include "core/morphology/greek/hover.h"
#include "core/morphology/greek/robinson.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

const char* kRobinson = "N-NSM\r\nnoun nominative singular masculine\r\nV-PAI-S\r\nverb present active indicative\r\n";

struct Dossier {
    TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
    Dossier() { dir.write("data/lex/robinson.dat", kRobinson); }
    // A Strong look-up that pads to five digits and writes an entry with its renderings.
    RechercheStrong strong(std::string rendus) {
        return [this, rendus](std::string& n) {
            n.insert(0, 5 - std::min<std::size_t>(5, n.size()), '0');
            data.writeWhole("\\tools\\temp2.txt", "G" + n + "\r\nLSG - " + rendus + "\r\n");
        };
    }
};

TEST(HoverWH, VerbNounAndUnknownWord) {
    Dossier d;
    d.dir.write("data/tools/corrwh.txt",
                " legei 3004 5719 {V-PAI-3S}\r\n logov 3056 {N-NSM}\r\n o 3588 {T-NSM}\r\n");
    // Verb: 9-character Strong part, tense, digits dropped from the code.
    auto v = fctAutomatosWH(d.data, "legei", d.strong("dire, 12 parler; appeler"));
    EXPECT_TRUE(v.analyse);
    EXPECT_EQ(v.lblStrong, "03004, temps : 5719");
    EXPECT_EQ(v.lblResultat, "dire,  parler");
    EXPECT_EQ(v.lblMorpho, traduireDescriptionRobinson("verb present active indicative"));
    EXPECT_EQ(v.infobulle, "dire,  parler - " + v.lblMorpho);
    EXPECT_TRUE(v.morphoVisible);
    // Noun: no tense.
    auto n = fctAutomatosWH(d.data, "logov", d.strong("parole"));
    EXPECT_EQ(n.lblStrong, "03056");
    EXPECT_EQ(n.lblResultat, "parole");
    // "o" is inside "logov" but is its own item: exact forms.
    EXPECT_EQ(fctAutomatosWH(d.data, "o", d.strong("le")).lblStrong, "03588");
    // A word not in the list shows nothing (not the last entry's renderings).
    auto x = fctAutomatosWH(d.data, "lego", d.strong("x"));
    EXPECT_FALSE(x.analyse);
    EXPECT_EQ(x.lblResultat, "");
    // Unknown code: the code and "- ?".
    d.dir.write("data/tools/corrwh.txt", "kai 2532 {CONJ}\r\n");
    EXPECT_EQ(fctAutomatosWH(d.data, "kai", d.strong("et")).lblMorpho, "{CONJ}- ?");
}

TEST(HoverLXX, ItemsAndGloss) {
    Dossier d;
    d.dir.write("data/modules/LXX/temp.txt", "yeov <2316> {N-NSM}\r\nkai <2532> {CONJ}\r\n");
    auto r = fctAutomatosLXX(d.data, motSymbole("yeov"), d.strong("Dieu, dieux"));
    EXPECT_TRUE(r.analyse);
    EXPECT_EQ(r.lblStrong, "2316");
    EXPECT_EQ(r.lblResultat, "Dieu, dieux");
    EXPECT_EQ(r.infobulle, "Dieu " + std::string(" - ") + r.lblMorpho);
    // "non traduit": no gloss; an undescribed code: the gloss alone.
    auto k = fctAutomatosLXX(d.data, "kai", d.strong("non traduit"));
    EXPECT_EQ(k.lblMorpho, "");
    EXPECT_EQ(k.infobulle, "");
    auto m = fctAutomatosLXX(d.data, "kai", d.strong("et"));  // one word, no blank
    EXPECT_EQ(m.infobulle, "");
    // No item: nothing shown.
    EXPECT_FALSE(fctAutomatosLXX(d.data, "arch", d.strong("x")).analyse);
}

TEST(HoverBHS, TagLineAndMissingWord) {
    Dossier d;
    d.dir.write("data/tools/temp2.txt", "tyvar\r\n<7225> tyvar\r\n<1254> arb\r\n");
    auto r = fctAutomatosBHS(d.data, "arb", d.strong(W("créer, faire")));
    EXPECT_EQ(r.lblStrong, "1254");
    EXPECT_EQ(r.infobulle, W("créer"));
    EXPECT_FALSE(r.morphoVisible);
    d.dir.write("data/tools/temp2.txt", "<7225> tyfarb\r\nLSG - vieux\r\n");
    auto x = fctAutomatosBHS(d.data, "Myhla", d.strong("x"));
    EXPECT_EQ(x.lblStrong, "");
    EXPECT_EQ(x.lblResultat, "");
}

// The lexicons' own look-up: the number padded as the lexicon keys it, the renderings of its
// entry, never those a scratch file kept from an earlier look-up.
TEST(HoverWH, LexiconLookUpPadsAndWritesTheEntry) {
    Dossier d;
    d.dir.write("data/modules/Strong/sgf.dat", "01722\r\nen \\en\\n\r\ndans\r\nLSG - dans, en; 2800\r\n");
    d.dir.write("data/tools/corrwh.txt", " en 1722 {PREP}\r\n arch 746 {N-DSF}\r\n");
    d.data.writeWhole("\\tools\\temp2.txt", "LSG - vieux\r\n");
    const RechercheStrong lexique = rechercheStrongLexique(d.data, StrongLexicon::Greek);
    const auto en = fctAutomatosWH(d.data, "en", lexique);
    EXPECT_EQ(en.lblStrong, "01722");
    EXPECT_EQ(en.lblResultat, "dans, en");
    // A number the lexicon lacks: no renderings, not the last entry's.
    const auto arch = fctAutomatosWH(d.data, "arch", lexique);
    EXPECT_EQ(arch.lblStrong, "00746");
    EXPECT_EQ(arch.lblResultat, "");
}

TEST(HoverWord, UnderIndexAndWhmCode) {
    const std::string t = "en arch, hn";
    EXPECT_EQ(motSousIndex(t, 0), "en");
    EXPECT_EQ(motSousIndex(t, 3), "arch");
    EXPECT_EQ(motSousIndex(t, 2), "");   // the blank after a word
    EXPECT_EQ(motSousIndex(t, 7), "");   // punctuation
    EXPECT_EQ(motSousIndex(t, -1), "");
    EXPECT_EQ(motSousIndex(t, 99), "");
    EXPECT_EQ(motSymbole("yeov"), "qeoV");
    EXPECT_EQ(motDepuisSymbole("qeoV"), "yeov");
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    EXPECT_EQ(codeWHM(data, "tyvarb"), "");  // no file
    dir.write("data/modules/WHM/temp2.txt", "\r\ntyvar@Pp Ncfsa\r\narb@Vqp3ms\r\n");
    EXPECT_EQ(codeWHM(data, "arb"), "Vqp3ms");
    EXPECT_EQ(codeWHM(data, ""), "Pp Ncfsa");  // the empty word: the first non-empty line
}

const char* kLxxm =
    "Genesis 1\r\n"
    "1 en <1722> {PREP} arch <746> {N-DSF}\r\n"
    "2 h <3588> {T-NSF} de <1161> {CONJ}\r\n"
    "11 kai <2532> {CONJ}\r\n"
    "Genesis 2\r\n"
    "1 kai <2532> {CONJ} sunetelesyhsan <4931> {V-API-3P}\r\n"
    "1 Samuel 1\r\n"
    "1 anyrwpov <444> {N-NSM}\r\n"
    "Isaiah  1\r\n"
    "1 orasiv <3706> {N-NSF}\r\n";

TEST(AnalyticLXX, Verses) {
    TempDir dir;
    dir.write("data/modules/LXX/lxxm.dat", kLxxm);
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    auto g = fctAnalyticLXX(data, W("Genèse"), "1", "1");
    EXPECT_EQ(g.cleVerset, "1 ");
    EXPECT_EQ(g.resultat, "en <1722> {PREP}\r\narch <746> {N-DSF}");
    EXPECT_EQ(fctAnalyticLXX(data, W("Genèse"), "2", "1").resultat,
              "kai <2532> {CONJ}\r\nsunetelesyhsan <4931> {V-API-3P}");
    // The header line "1 Samuel 1" holds the key, yet the verse line is found.
    EXPECT_EQ(fctAnalyticLXX(data, "1 Samuel", "1", "1").resultat, "anyrwpov <444> {N-NSM}");
    EXPECT_EQ(fctAnalyticLXX(data, W("Esaïe"), "1", "1").resultat, "orasiv <3706> {N-NSF}");
    // A verse its chapter lacks is not taken from the next chapter.
    EXPECT_EQ(fctAnalyticLXX(data, W("Genèse"), "2", "2").resultat, "");
    EXPECT_EQ(fctAnalyticLXX(data, "Jean", "1", "1").resultat, "");
    EXPECT_EQ(nomAnglaisLXX(W("Néhémie")), "Nehemia");
    auto manque = fctAnalyticLXX(DataFolder(dir.path() / "x", dir.path() / "y"), W("Genèse"), "1", "1");
    EXPECT_FALSE(manque.fichierLu);
    EXPECT_EQ(manque.resultat, "");
    // The hover window's item file.
    EXPECT_TRUE(ecrireItemsLXX(data, W("Genèse"), "1", "2"));
    EXPECT_EQ(*data.read("\\modules\\LXX\\temp.txt"), "h <3588> {T-NSF}\r\nde <1161> {CONJ}\r\n");
    EXPECT_FALSE(ecrireItemsLXX(data, W("Genèse"), "1", "9"));
}

}  // namespace
}  // namespace orvanel
