#include "core/morphology/hebrew/whm_code.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orvanel {
namespace {

using test::W;

struct TextCase {
    std::string_view code;
    std::string_view analysis;  // UTF-8
};

void expectAnalyses(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases)
        EXPECT_EQ(fctDecoderWHM(c.code).analysis, W(c.analysis)) << "code \"" << c.code << '"';
}

TEST(WhmCode, NounsAndAdjectives) {
    expectAnalyses({
        {"ncmsa", "nom commun, masculin singulier absolu"},
        {"npmsa", "nom propre masculin singulier absolu"},
        {"ngmpa", "nom gentilique (araméen) masculin pluriel absolu"},
        {"ncfscX3ms", "nom commun, féminin singulier construit + suffixe 3e pers. masc. sing."},
        {"ncmsaXd", "nom commun, masculin singulier absolu + hé directionnel"},
        {"ncmsaXa", "nom commun, masculin singulier absolu apocopé"},
        // The last five suffix terms keep one of their two blanks.
        {"ncmscX3cp", "nom commun, masculin singulier construit + suffixe 3e pers. plur. - commun "},
        {"ncmscX1cs", "nom commun, masculin singulier construit + suffixe 1ère pers. sing. - commun"},
        {"ncmxa", "nom commun, masculin absolu"},
        // The suffix token is the four characters at the first "X": here "XhX3".
        {"ncmsaXhX3ms", "nom commun, masculin singulier absolu + hé paragogique"},
        // Markers follow the table's order, not the code's.
        {"ncmsaXeXa", "nom commun, masculin singulier absolu apocopé + nun énergique"},
        {"afsa", "adjectif féminin singulier absolu"},
        {"ucmpa", "adjectif cardinal masculin pluriel absolu"},
        {"uofsa", "adjectif ordinal féminin singulier absolu"},
        {"amsaX3ms", "adjectif masculin singulier absolu"},
        {"amsaXh", "adjectif masculin singulier absolu hé paragogique"},
    });
}

TEST(WhmCode, Verbs) {
    expectAnalyses({
        {"vqp3ms", "verbe qal parfait [accompli] 3e pers. masc. sing."},
        {"vqw3ms", "verbe qal waw consécutif (wayyiqtol) 3e pers. masc. sing."},
        {"vHp3ms", "verbe hofal parfait [accompli] 3e pers. masc. sing."},
        {"vhp3ms", "verbe hifil parfait [accompli] 3e pers. masc. sing."},
        {"vqp3cp", "verbe qal parfait [accompli] 3e pers. commun. plur."},
        {"vqvms", "verbe qal impératif masc. sing."},
        // The group "msX" matches no row; the suffix stands alone.
        {"vqvmsX1cs", "verbe qal impératif + suffixe 1ère pers. sing. - commun"},
        {"vqPmsa", "verbe qal participe masculin singulier absolu"},
        {"vqPmscX3ms", "verbe qal participe masculin singulier construit"},
        {"vqsmsa", "verbe qal qal participe passif masc. sing. absolu"},
        {"vqc", "verbe qal infinitif construit"},
        {"vqcX3ms", "verbe qal infinitif construit + suffixe 3e pers. masc. sing."},
        {"vqi3ms{1}Jt",
         "verbe qal imparfait [inaccompli] 3e pers. masc. sing. jussif en forme et sens"},
        {"vqi1cs{1}Cm",
         "verbe qal imparfait [inaccompli] 1e pers. commun sing. cohortatif en sens uniquement"},
        // A mark that is not at the very end adds nothing.
        {"vqi3ms{1}Jtx", "verbe qal imparfait [inaccompli] 3e pers. masc. sing."},
        {"vqp3ms{2}", "verbe qal parfait [accompli] 3e pers. masc. sing. [parfait consécutif]"},
        {"vqi3msX3ms{1}Jt",
         "verbe qal imparfait [inaccompli] 3e pers. masc. sing. + suffixe 3e pers. masc. sing. "
         "jussif en forme et sens"},
        {"vqw3msXa", "verbe qal waw consécutif (wayyiqtol) 3e pers. masc. sing. apocopé"},
        {"vzp3ms", "verbe parfait [accompli] 3e pers. masc. sing."},
        // The whole suffix up to the end is compared: "X3msXh" is no suffix.
        {"vqp3msX3msXh", "verbe qal parfait [accompli] 3e pers. masc. sing. hé paragogique"},
    });
}

TEST(WhmCode, ParticlesAndPronouns) {
    expectAnalyses({
        {"Pp", "particule, préposition"},
        {"Pa", "particule, article"},
        {"Po", "particule, marque le COD"},
        {"Pn", "particule, négation"},
        {"PpX3ms", "particule, préposition, + suffixe 3e pers. masc. sing."},
        {"PpX2cs", "particule, préposition, + suffixe 2e pers. sing. - commun "},
        {"P", "particule"},
        {"Pz", "particule"},
        {"PdXa", "particule, adverbe apocopé"},
        {"pmsa", "pronom masculin singulier absolu"},
        {"pfpc", "pronom féminin pluriel construit"},
        {"pbsd", "pronom (deux genres) singulier déterminé"},
        {"p3ms", "pronom"},
        {"pmsaX3ms", "pronom masculin singulier absolu"},
        // Case decides the part of speech.
        {"Ppp", "particule, préposition"},
        {"ppp", "pronom pluriel"},
    });
}

TEST(WhmCode, ShortMalformedAndUnknownCodes) {
    expectAnalyses({
        // A code shorter than its layout leaves the missing positions out.
        {"nc", "nom commun,"},
        {"n", "nom"},
        {"a", "adjectif"},
        {"uc", "adjectif cardinal"},
        {"v", "verbe"},
        {"vq", "verbe qal"},
        {"vqp3m", "verbe qal parfait [accompli]"},  // "3m" is no group
        {"p", "pronom"},
        {"vqiX", "verbe qal imparfait [inaccompli]"},
        {"ncmsaX", "nom commun, masculin singulier absolu"},
        {"ncmsaX{", "nom commun, masculin singulier absolu"},
        // No part of speech: the code itself.
        {"u", "u"},
        {"ux", "ux"},
        {"r", "r"},
        {"", ""},
        {"N", "N"},
    });
}

// Combo contents and visibility: "U" unchanged, "S" shown, "H" hidden.
struct ComboCase {
    std::string_view code;
    std::array<std::string_view, 6> combos;  // UTF-8
    std::string_view visibility;
};

TEST(WhmCode, ComboBoxes) {
    const ComboCase cases[] = {
        {"ncmsa", {"nom (n)", "commun, (c)", "masculin (m)", "singulier (s)", "absolu (a)", ""}, "UUUUUH"},
        {"ncfscX3ms",
         {"nom (n)", "commun, (c)", "féminin (f)", "singulier (s)", "construit (c)", ""}, "UUUUUH"},
        {"ncmxa", {"nom (n)", "commun, (c)", "masculin (m)", "x", "absolu (a)", ""}, "UUUUUH"},
        {"nc", {"nom (n)", "commun, (c)", "", "", "", ""}, "UUUUUH"},
        {"ucmpa", {"adjectif cardinal (uc)", "masculin (m)", "pluriel (p)", "absolu (a)", "", ""}, "UUUUHH"},
        {"afza", {"adjectif (a)", "féminin (f)", "z", "absolu (a)", "", ""}, "UUUUHH"},
        {"vqp3ms", {"verbe (v)", "qal (q)", "parfait [accompli] (p)", "3e pers. masc. sing. (3ms)", "", ""}, "SSSSSH"},
        {"vqvmsX1cs", {"verbe (v)", "qal (q)", "impératif (v)", "+suffixe 1cs", "", ""}, "SSSSSH"},
        {"vqPmsa", {"verbe (v)", "qal (q)", "masculin singulier absolu (msa)", "", "", ""}, "SSSSSH"},
        {"vqPzz", {"verbe (v)", "qal (q)", "zz", "", "", ""}, "SSSSSH"},
        {"vqsmsa", {"verbe (v)", "qal (q)", "qal participe passif (s)", "masc. sing. absolu (msa)", "", ""}, "SSSSSH"},
        {"vqw3msXa", {"verbe (v)", "qal (q)", "waw consécutif (wayyiqtol) (w)", "+suffixe a", "", ""}, "SSSSSH"},
        {"vqi3msX3ms{1}Jt",
         {"verbe (v)", "qal (q)", "imparfait [inaccompli] (i)", "+suffixe 3ms", "", ""}, "SSSSSH"},
        {"vzp3ms", {"verbe (v)", "z", "parfait [accompli] (p)", "3e pers. masc. sing. (3ms)", "", ""}, "SSSSSH"},
        {"Pp", {"particule", "préposition", "", "", "", ""}, "UUUUUU"},
        {"PpX3ms", {"particule", "préposition", "+suffixe 3ms", "", "", ""}, "UUUUUU"},
        {"Pz", {"particule", "", "", "", "", ""}, "UUUUUU"},
        {"PdXa", {"particule", "adverbe", "+suffixe a", "", "", ""}, "UUUUUU"},
        {"PpX3{", {"particule", "préposition", "", "", "", ""}, "UUUUUU"},
        {"pmsa", {"pronom (p)", "masculin (m)", "singulier (s)", "absolu (a)", "", ""}, "UUUUHH"},
        {"p3ms", {"pronom (p)", "3", "m", "s", "", ""}, "UUUUHH"},
        {"r", {"", "", "", "", "", ""}, "UUUUUU"},
        {"", {"", "", "", "", "", ""}, "UUUUUU"},
    };
    for (const ComboCase& c : cases) {
        const WhmAnalysis r = fctDecoderWHM(c.code);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(r.combos[i].text, W(c.combos[i])) << c.code << " cbo" << i + 1;
            const ComboVisibility want = c.visibility[i] == 'S'   ? ComboVisibility::Shown
                                         : c.visibility[i] == 'H' ? ComboVisibility::Hidden
                                                                  : ComboVisibility::Unchanged;
            EXPECT_EQ(r.combos[i].visibility, want) << c.code << " cbo" << i + 1;
        }
    }
}

TEST(WhmCode, EachCallStartsAfresh) {
    // A decoded word never leaks into the next one's analysis or combo boxes.
    (void)fctDecoderWHM("vqi3msX3ms{1}Jt");
    const WhmAnalysis r = fctDecoderWHM("zz");
    EXPECT_EQ(r.analysis, "zz");
    EXPECT_EQ(fctDecoderWHM("\xE9\x83").analysis, "\xE9\x83");  // bytes pass through as they are
    for (const WhmCombo& c : r.combos) EXPECT_EQ(c.text, "");
}

TEST(WhmCode, BareTerms) {
    EXPECT_EQ(bareTermWHM("commun, (c)"), "commun,");
    EXPECT_EQ(bareTermWHM(W("gentilique (araméen) (g)")), W("gentilique (araméen)"));
    EXPECT_EQ(bareTermWHM("+ suffixe 2e pers. sing. - commun  (X2cs)"),
              "+ suffixe 2e pers. sing. - commun ");
}

}  // namespace
}  // namespace orvanel
