#include "core/morphology/hebrew/wtm_code.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orvanel {
namespace {

using test::W;

const std::string kSixBlanks = "      ";

struct Case {
    std::string_view entry;
    std::string_view text;  // UTF-8
};

TEST(WtmCode, PartOfSpeechDecoders) {
    const Case cases[] = {
        {"ncmsa+)", "nom commun masculin singulier absolu"},
        {"npfpc+)", "nom propre féminin pluriel construit"},
        {"ngbdd+)", "nom gentilique (des deux genres) duel déterminé (araméen)"},
        {"ncmsn+)", "nom commun masculin singulier (état non déterminé)"},
        {"afpc+)", "adjectif féminin pluriel construit"},
        {"amsn+)", "adjectif masculin singulier "},  // no "n" state for adjectives
        {"ucmsa+)", "adjectif cardinal masculin singulier absolu"},
        {"uofpd+)", "adjectif ordinal féminin pluriel déterminé (araméen)"},
        {"uxmsa+)", "masculin singulier absolu"},
        {"Pp+)", "particule, préposition"},
        {"Pc+)", "particule, conjonction "},
        {"Ps+)", "particule, article, avec préposition inséparable"},
        {"Po+)", "particule, marqueur de l'object direct"},
        {"Pz+)", "particule, "},
        // The number term begins with a blank: two blanks after the gender.
        {"pi2ms+)", "pronom indépendant 2e personne masculin  singulier"},
        {"pi3cp+)", "pronom indépendant 3e personne commun  pluriel"},
        {"pqms+)", "pronom interrogatif"},
        {"pd+)", "pronom "},
        {"vqw3ms+)", "verbe qal wayyiqtol (waw conversif, inaccompli) 3ème personne masculin singulier "},
        {"vhq2fp+)", "verbe hifil weqatal (waw conversif, accompli) 2ème personne féminin pluriel "},
        {"vqPmsa+)", "verbe qal participe masculin singulier absolu "},
        {"vpPcs+)", "verbe piel participe singulier "},  // no common gender in participles
        // An aspect outside the table adds nothing; the next letters are the person ...
        {"vqs3ms+)", "verbe qal 3ème personne masculin singulier "},
        {"vqa+)", "verbe qal absolu "},
        {"vyi1cpd+)", "verbe qal passif inaccompli 1ère personne commun pluriel déterminé (araméen) "},
        {"vzp+)", "verbe accompli "},
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.entry.front()) {
            case 'n': got = fctWTM_Nom(c.entry); break;
            case 'a': got = fctWTM_Adjectif(c.entry); break;
            case 'u': got = fctWTM_Nombre(c.entry); break;
            case 'P': got = fctWTM_Particule(c.entry); break;
            case 'p': got = fctWTM_Pronom(c.entry); break;
            case 'v': got = fctWTM_Verbe(c.entry); break;
        }
        EXPECT_EQ(got, W(c.text)) << c.entry;
    }
}

TEST(WtmCode, ShortCodesAddNothingForMissingPositions) {
    EXPECT_EQ(fctWTM_Nom("n+"), "nom ");
    EXPECT_EQ(fctWTM_Nom(""), "nom ");
    EXPECT_EQ(fctWTM_Verbe("v"), "verbe ");
    EXPECT_EQ(fctWTM_Verbe("vqP+)"), W("verbe qal participe "));
    EXPECT_EQ(fctWTM_Pronom("p"), "pronom ");
    EXPECT_EQ(fctWTM_Pronom(""), "pronom ");
    EXPECT_EQ(fctWTM_Nombre("u+"), "");
    EXPECT_EQ(fctWTM_Particule("P"), "particule, ");
    // Letters after the "+" are not code letters.
    EXPECT_EQ(fctWTM_Nom("nc+msa)"), "nom commun ");
}

TEST(WtmCode, ExtraField) {
    const Case cases[] = {
        {"", "      "},
        {"Jb", " jussif en forme et en sens     "},
        // The last mark in table order wins within a group.
        {"JbJm", " jussif en sens, mais pas forme unique pour le jussif     "},
        {"JmJb", " jussif en sens, mais pas forme unique pour le jussif     "},
        {"EhEd", "    hé directionnel  "},
        {"CfAxRk", "  cohortatif en forme mais non en sens non apocopé  (Ketib) "},
        {"Hj", "      (HALOT, entrée 10)"},
        {"Ha", "      (HALOT, entrée 1)"},
        {"S3ms", "        + suffixe  3ème personne masculin singulier"},
        {"S1cp", "        + suffixe  1ère personne commun pluriel"},
        // Characters 2 to 4 of the field are read even when another mark comes first.
        {"JbS3ms", " jussif en forme et en sens       + suffixe "},
        {"S2f", "        + suffixe  2ème personne féminin"},
    };
    for (const Case& c : cases) EXPECT_EQ(fctWTM_Suffixe(c.entry), W(c.text)) << c.entry;
}

TEST(WtmCode, CodeEntrySplitAndFullAnalysis) {
    const WtmCodeEntry e = splitCodeEntryWTM("vqi3ms+JbS3ms)");
    EXPECT_EQ(e.letters, "vqi3ms");
    EXPECT_EQ(e.extra, "JbS3ms");
    EXPECT_EQ(splitCodeEntryWTM("Pp+)").extra, "");

    EXPECT_EQ(decodeCodeEntryWTM("vqw3ms+)"),
              W("verbe qal wayyiqtol (waw conversif, inaccompli) 3ème personne masculin singulier ") +
                  kSixBlanks);
    EXPECT_EQ(decodeCodeEntryWTM("ncmsa+Rq)"), W("nom commun masculin singulier absolu     (Qere) "));
    EXPECT_EQ(decodeCodeEntryWTM("x+)"), "indicateur de paragraphe" + kSixBlanks);
    // A first letter that names no part of speech keeps only the extra field's terms.
    EXPECT_EQ(decodeCodeEntryWTM("z+Jb)"), W(" jussif en forme et en sens     "));
    EXPECT_EQ(decodeCodeEntryWTM(""), kSixBlanks);
    // An entry without "+": the code letters alone, no extra marks.
    EXPECT_EQ(decodeCodeEntryWTM("ncmsa)"), "nom commun masculin singulier absolu" + kSixBlanks);
}

}  // namespace
}  // namespace orvanel
