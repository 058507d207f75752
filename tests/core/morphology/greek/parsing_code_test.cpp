#include "core/morphology/greek/parsing_code.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using test::W;

// nullopt in `presets` stands for a combo box left as it is.
struct Case {
    std::string code;
    std::string analyse;  // UTF-8
    std::vector<std::optional<std::string>> presets;  // cbo1 … cbo7, UTF-8
    bool popup = false;
    bool cbo7Visible = false;
};

void check(const Case& c) {
    SCOPED_TRACE(c.code);
    const CodeMorphResult r = fctLireCodeMorph(c.code);
    EXPECT_TRUE(r.handled);
    EXPECT_EQ(r.analyse, W(c.analyse));
    ASSERT_EQ(c.presets.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const auto want = c.presets[i] ? std::optional<std::string>(W(*c.presets[i])) : std::nullopt;
        EXPECT_EQ(r.presets[i], want) << "cbo" << i + 1;
    }
    EXPECT_EQ(r.showPopup, c.popup);
    EXPECT_EQ(r.showCbo7, c.cbo7Visible);
}

const auto kept = std::nullopt;

TEST(CodeMorph, NounsPronounsArticles) {
    const Case cases[] = {
        {"nnmsc", "nom nominatif masculin singulier (nom commun) ",
         {"nom (n)", "nominatif (n)", "masculin (m)", "singulier (s)", "(nom commun) (c)", "", kept}},
        {"ngfpp", "nom génitif féminin pluriel (nom propre) ",
         {"nom (n)", "génitif (g)", "féminin (f)", "pluriel (p)", "(nom propre) (p)", "", kept}},
        // No kind: the text cannot be composed.
        {"nnms", "", {"nom (n)", "nominatif (n)", "masculin (m)", "singulier (s)", "", "", kept}},
        // Later positions compare exactly: an upper-case letter stands bare.
        {"nNmsc", "", {"nom (n)", "N", "masculin (m)", "singulier (s)", "(nom commun) (c)", "", kept}},
        // Characters past the read positions are ignored.
        {"nnmscZZ", "nom nominatif masculin singulier (nom commun) ",
         {"nom (n)", "nominatif (n)", "masculin (m)", "singulier (s)", "(nom commun) (c)", "", kept}},
        {"rxg-s", "pronom réfléchi génitif commun singulier ",
         {"pronom (r)", "réfléchi (x)", "génitif (g)", "commun (-)", "singulier (s)", "", kept}},
        {"reanp", "pronom réciproque accusatif neutre pluriel ",
         {"pronom (r)", "réciproque (e)", "accusatif (a)", "neutre (n)", "pluriel (p)", "", kept}},
        {"rpgs", "", {"pronom (r)", "personnel (p)", "génitif (g)", "s", "", "", kept}},
        {"dnms", "article défini nominatif masculin singulier ",
         {"article défini (d)", "nominatif (n)", "masculin (m)", "singulier (s)", "", "", kept}},
        // The article's gender has no "-".
        {"dd-p", "", {"article défini (d)", "datif (d)", "-", "pluriel (p)", "", "", kept}},
    };
    for (const auto& c : cases) check(c);
}

TEST(CodeMorph, Verbs) {
    const Case cases[] = {
        {"vipa3s", "verbe indicatif présent actif 3ème personne singulier ",
         {"verbe (v)", "indicatif (i)", "présent (p)", "actif (a)", "3ème personne (3)", "singulier (s)", kept},
         true, false},
        {"vdam2p", "verbe impératif aoriste moyen 2ème personne pluriel ",
         {"verbe (v)", "impératif (d)", "aoriste (a)", "moyen (m)", "2ème personne (2)", "pluriel (p)", kept},
         true, false},
        {"vozp1s", "verbe optatif futur du parfait passif 1ère personne singulier ",
         {"verbe (v)", "optatif (o)", "futur du parfait (z)", "passif (p)", "1ère personne (1)", "singulier (s)", kept},
         true, false},
        // Six characters that do not compose: still the pop-up, text empty.
        {"vipa4s", "", {"verbe (v)", "indicatif (i)", "présent (p)", "actif (a)", "4", "singulier (s)", kept},
         true, false},
        {"vppanms", "verbe participe présent actif nominatif masculin singulier ",
         {"verbe (v)", "participe (p)", "présent (p)", "actif (a)", "nominatif (n)", "masculin (m)", "singulier (s)"},
         false, true},
        {"vpyegfp", "verbe participe plusqueparfait moyen ou passif génitif féminin pluriel ",
         {"verbe (v)", "participe (p)", "plusqueparfait (y)", "moyen ou passif (e)", "génitif (g)", "féminin (f)", "pluriel (p)"},
         false, true},
        // Seven characters are always read as a participle, whatever the mood.
        {"vixadns", "verbe indicatif parfait actif datif neutre singulier ",
         {"verbe (v)", "indicatif (i)", "parfait (x)", "actif (a)", "datif (d)", "neutre (n)", "singulier (s)"},
         false, true},
        {"vnpa", "verbe infinitif présent actif ",
         {"verbe (v)", "infinitif (n)", "présent (p)", "actif (a)", "", "", ""}, false, true},
        // A two-character tense leaves no analysis (never the previous word's).
        {"vi2aa3s", "",
         {"verbe (v)", "indicatif (i)", "2", "actif (a)", "accusatif (a)", "3", "singulier (s)"}, false, true},
        // Five characters and other lengths: no text at all.
        {"vipa3", "", {"verbe (v)", "indicatif (i)", "présent (p)", "actif (a)", "3", "", ""}, false, true},
        {"vi", "", {"verbe (v)", "indicatif (i)", "", "", "", "", ""}, false, true},
        {"vppanmsx", "", {"verbe (v)", "participe (p)", "présent (p)", "actif (a)", "nominatif (n)", "masculin (m)", "singulier (s)"},
         false, true},
    };
    for (const auto& c : cases) check(c);
}

TEST(CodeMorph, Adjectives) {
    const Case cases[] = {
        {"annmsn", "adjectif normal nominatif masculin singulier aucun ",
         {"adjectif (a)", "normal (n)", "nominatif (n)", "masculin (m)", "singulier (s)", "", kept}},
        {"aoafps", "adjectif ordinal accusatif féminin pluriel superlatif ",
         {"adjectif (a)", "ordinal (o)", "accusatif (a)", "féminin (f)", "pluriel (p)", "superlatif (s)", kept}},
        // Five characters: no type, which adds a second blank.
        {"anmsc", "adjectif  nominatif masculin singulier comparatif ",
         {"adjectif (a)", "    ", "nominatif (n)", "masculin (m)", "singulier (s)", "comparatif (c)", kept}},
        // A value outside its table: only the type and the adjective type.
        {"annmsz", "adjectif normal ",
         {"adjectif (a)", "normal (n)", "nominatif (n)", "masculin (m)", "singulier (s)", "z", kept}},
        {"anmsz", "adjectif  ", {"adjectif (a)", "    ", "nominatif (n)", "masculin (m)", "singulier (s)", "z", kept}},
        {"a", "adjectif  ", {"adjectif (a)", "    ", "", "", "", "", kept}},
        {"anms", "adjectif  ", {"adjectif (a)", "    ", "", "", "", "", kept}},
        // A bare adjective type: nothing can be composed.
        {"aznmsn", "", {"adjectif (a)", "z", "nominatif (n)", "masculin (m)", "singulier (s)", "", kept}},
    };
    for (const auto& c : cases) check(c);
}

TEST(CodeMorph, InvariablePartsOfSpeech) {
    const Case cases[] = {
        {"pg", "préposition génitif ", {"préposition (p)", "génitif (g)", "", "", "", "", kept}},
        {"pp", "préposition indéterminé ", {"préposition (p)", "indéterminé (p)", "", "", "", "", kept}},
        {"pn", "", {"préposition (p)", "n", "", "", "", "", kept}},
        {"p", "", {"préposition (p)", "", "", "", "", "", kept}},
        {"cc", "conjonction de coordination ", {"conjonction (c)", "coordination (c)", "", "", "", "", kept}},
        {"cs", "conjonction de subordination ", {"conjonction (c)", "subordination (s)", "", "", "", "", kept}},
        {"c", "", {"conjonction (c)", "", "", "", "", "", kept}},
        {"b", "adverbe ", {"adverbe (b)", "", "", "", "", "", kept}},
        {"bg", "adverbe ", {"adverbe (b)", "", "", "", "", "", kept}},
        {"t", "indéclinable ", {"indéclinable (t)", "", "", "", "", "", kept}},
        {"x", "particule ", {"particule (x)", "", "", "", "", "", kept}},
        {"i", "interjection ", {"interjection (i)", "", "", "", "", "", kept}},
    };
    for (const auto& c : cases) check(c);
}

TEST(CodeMorph, CodesOutsideTheDispatchDoNothing) {
    for (const char* code : {"", "q", "qnms", "Nnmsc", "Vipa3s", "3", "-", " nnmsc"}) {
        const CodeMorphResult r = fctLireCodeMorph(code);
        EXPECT_FALSE(r.handled) << code;
        EXPECT_TRUE(r.analyse.empty()) << code;
        for (const auto& p : r.presets) EXPECT_FALSE(p.has_value()) << code;
        EXPECT_FALSE(r.showPopup);
        EXPECT_FALSE(r.showCbo7);
    }
}

}  // namespace
}  // namespace orvanel
