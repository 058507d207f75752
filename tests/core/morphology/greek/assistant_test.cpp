#include "core/morphology/greek/assistant.h"
#include "core/morphology/greek/older_search.h"
#include "core/morphology/greek/parsing_code.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

// The boxes after a decoder preset, applied as the window applies it (cbo7 shown only for a
// participle, a nullopt leaving the box as it is).
void appliquer(std::array<BoiteCode, 7>& b, const CodeMorphResult& r) {
    for (std::size_t i = 0; i < 7; ++i)
        if (r.presets[i]) b[i].texte = *r.presets[i];
    b[6].visible = r.showCbo7;
}

TEST(AssistantCode, FromDecoderPresets) {
    struct Case {
        std::vector<std::string> codes;  // analysed in turn
        std::string attendu;
    };
    const Case cases[] = {
        {{"vipa3s"}, "vipa3s"},
        {{"vipa3s", "nnmsc"}, "nnmsc"},          // noun after a verb: its own five letters
        {{"vppanms", "nnmsc"}, "nnmsc"},         // the participle's hidden number box adds nothing
        {{"vppanms"}, "vppanms"},
        {{"annmsn"}, "annmsn"},                  // degree "aucun": n kept
        {{"anmsn"}, "anmsn"},                    // five letters: blank type box skipped
    };
    for (const auto& c : cases) {
        std::array<BoiteCode, 7> b{};
        b[6].visible = false;
        for (const auto& code : c.codes) appliquer(b, fctLireCodeMorph(code));
        EXPECT_EQ(codeDesBoites(b), c.attendu) << c.codes.back();
    }
}

TEST(AssistantCode, LoadPresets) {
    const auto p = presetsChargement("vi2aa3s");
    EXPECT_EQ(p.textes[0], "verbe (v)");
    EXPECT_EQ(p.textes[1], "indicatif (i)");
    EXPECT_EQ(p.textes[2], "2a");
    EXPECT_EQ(p.textes[3], "actif (a)");
    EXPECT_EQ(p.textes[4], W("3ème personne (3)"));
    EXPECT_EQ(p.textes[5], "singulier (s)");
    ASSERT_TRUE(p.listeCbo2);
    EXPECT_EQ(p.listeCbo2->size(), 6u);
    std::array<BoiteCode, 7> b{};
    for (std::size_t i = 0; i < 6; ++i) b[i].texte = *p.textes[i];
    b[6].visible = false;
    EXPECT_EQ(codeDesBoites(b), "vi2aa3s");

    const auto n = presetsChargement("nnmsc");
    EXPECT_EQ(n.textes[3], "sc");
    EXPECT_EQ(n.textes[5], "");
    EXPECT_FALSE(presetsChargement("cc").textes[0]);
    EXPECT_FALSE(presetsChargement("").textes[0]);
    // An unknown person pair leaves boxes 5 and 6 alone.
    EXPECT_FALSE(presetsChargement("vipa9s").textes[4]);
}

TEST(AssistantCode, PartLists) {
    const auto* verbe = listesPourPartie("verbe (v)");
    ASSERT_TRUE(verbe);
    EXPECT_EQ(verbe->listes[1].size(), 7u);  // tenses
    EXPECT_TRUE(listesPourPartie(W("article défini (d)"))->listes[0].empty());
    EXPECT_FALSE(listesPourPartie("conjonction ou conjonctif (q)"));
    EXPECT_TRUE(estParticipe("verbe (v)", "participe (p)"));
    EXPECT_EQ(kListePartiesDuDiscours.size(), 12u);
}

TEST(OlderSearch, TypedWordsBuildCode) {
    LettresAnciennes l;
    EXPECT_EQ(codeNouveau(l, "nnms", ""), "nnms");
    LettresAnciennes g;
    noterLettre(g, BoiteAncienne::TempsCas, "nnms", W("génitif"));
    EXPECT_EQ(codeNouveau(g, "nnms", ""), "ngms");
    LettresAnciennes v;
    noterLettre(v, BoiteAncienne::Genre, "vipa3s", "aoriste");
    noterLettre(v, BoiteAncienne::Genre, "vipa3s", "inconnu");  // leaves the letter
    EXPECT_EQ(codeNouveau(v, "vipa3s", "3s"), "viaa3s");
    LettresAnciennes a;
    EXPECT_EQ(codeNouveau(a, "annms", ""), "");
    EXPECT_EQ(codeNouveau(a, "tp", ""), "tp");
    EXPECT_EQ(lettreTapee(BoiteAncienne::TempsCas, "v", W("impératif")), 'm');
    EXPECT_EQ(lettreTapee(BoiteAncienne::Nombre, "a", "duel"), 'd');
    EXPECT_FALSE(lettreTapee(BoiteAncienne::Nombre, "c", "duel"));
}

}  // namespace
}  // namespace orvanel
