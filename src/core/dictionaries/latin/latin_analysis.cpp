#include "core/dictionaries/latin/latin_analysis.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"

#include <array>

namespace orvanel {

namespace {

// Steps whose find text keeps its blanks: " NOM " meets a code between blanks only, " NOM" one
// at the end of the line too, "PRON " one glued to what stands before it. " ABL ", " PACK " and
// "PACK " drop the blank that followed, so the next code is glued to the word put in; the
// later steps without a leading blank ("S F"…) catch it.
constexpr std::array kChain = std::to_array<ChainStep>({
    // cases
    {" NOM ", " nominatif "},
    {" ACC ", " accusatif "},
    {" GEN ", " g\xE9nitif "},
    {" DAT ", " datif "},
    {" VOC ", " vocatif "},
    {" LOC ", " locatif "},
    {" ABL ", " ablatif"},
    {" NOM", " nominatif "},
    {" ACC", " accusatif "},
    {" GEN", " g\xE9nitif "},
    {" DAT", " datif "},
    {" LOC", " locatif "},
    {" ABL", " ablatif"},
    // verbs and nouns with their conjugation or declension number
    {" V 0", " Verbe "}, {" V 1", " Verbe "}, {" V 2", " Verbe "}, {" V 3", " Verbe "}, {" V 4", " Verbe "},
    {" V 5", " Verbe "}, {" V 6", " Verbe "}, {" V 7", " Verbe "}, {" V 8", " Verbe "}, {" V 9", " Verbe "},
    {"V 0", " Verbe "}, {"V 1", " Verbe "}, {"V 2", " Verbe "}, {"V 3", " Verbe "}, {"V 4", " Verbe "},
    {"V 5", " Verbe "}, {"V 6", " Verbe "}, {"V 7", " Verbe "}, {"V 8", " Verbe "}, {"V 9", " Verbe "},
    {" N 0", " Nom "}, {" N 1", " Nom "}, {" N 2", " Nom "}, {" N 3", " Nom "}, {" N 4", " Nom "},
    {" N 5", " Nom "}, {" N 6", " Nom "}, {" N 7", " Nom "}, {" N 8", " Nom "}, {" N 9", " Nom "},
    {" N N", " Nom neutre"},
    {" N M", " Nom masculin"},
    {" N F", " Nom f\xE9minin"},
    {" N X", " Nom "},
    {" N 0", " Nom "},
    // parts of speech
    {" X ", " (?) "},
    {" ADJ ", " Adjectif "},
    {" PRON ", " Pronom "},
    {" ADV ", " Adverbe "},
    {" NUM ", " num\xE9ral "},
    {" SUPINE ", " supin "},
    {" CONJ ", " Conjonction "},
    {" INTERJ ", " Interjection "},
    {" TACKON ", " (?) "},
    {" PREFIX ", " Pr\xE9" "fixe "},
    {" SUFFIX ", " Suffixe "},
    {" PACK ", " (?)"},
    {" VPAR ", " Participe "},
    {" PREP ", " Pr\xE9position "},
    {" X ", " (?) "},
    {" ADJ ", " Adjectif "},
    {"PRON ", " Pronom "},
    {"ADV ", " Adverbe "},
    {"NUM ", " num\xE9ral "},
    {"SUPINE ", " supin "},
    {"CONJ ", " Conjonction "},
    {"INTERJ ", " Interjection "},
    {"TACKON ", " (?) "},
    {"PREFIX ", " Pr\xE9" "fixe "},
    {"SUFFIX ", " Suffixe "},
    {"PACK ", " (?)"},
    {"VPAR ", " Participe "},
    {"PREP ", " Pr\xE9position "},
    // number and gender
    {" S M", " masculin singulier "}, {" P M", " masculin pluriel "}, {" N M", " masculin neutre "},
    {" X M", " masculin "},
    {"S M", " masculin singulier "}, {"P M", " masculin pluriel "}, {"N M", " masculin neutre "},
    {"X M", " masculin "},
    {" S F", " f\xE9minin singulier "}, {" P F", " f\xE9minin pluriel "}, {" N F", " f\xE9minin neutre "},
    {" X F", " f\xE9minin "},
    {"S F", " f\xE9minin singulier "}, {"P F", " f\xE9minin pluriel "}, {"N F", " f\xE9minin neutre "},
    {"X F", " f\xE9minin "},
    {" S N", " neutre singulier "}, {" P N", " neutre pluriel "}, {" X N", " neutre "},
    {"S N ", " neutre singulier "}, {"P N ", " neutre pluriel "}, {"X N ", " neutre "},
    {"S N", " neutre singulier "}, {"P N", " neutre pluriel "},
    {" P C", " pluriel (commun) "},
    {" S C", " singulier (commun) "},
    {" S X", " singulier"},
    {" P X", " pluriel"},
    // tenses; the longer PERFDEF first, or " PERF" would take its head
    {" PERFDEF ", " verbe d\xE9" "fini parfait "},
    {" PERFDEF", " verbe d\xE9" "fini parfait "},
    {" PRES ", " pr\xE9sent "}, {" IMPF ", " imparfait "}, {" FUT ", " futur "}, {" PERF ", " parfait "},
    {" PLUP ", " plus-que-parfait "}, {" FUTP ", " futur du parfait "},
    {" PRES", " pr\xE9sent "}, {" IMPF", " imparfait "}, {" FUT", " futur "}, {" PERF", " parfait "},
    {" PLUP", " plus-que-parfait "}, {" FUTP", " futur du parfait "},
    // voices
    {" ACTIVE ", " actif "}, {" PASSIVE ", " passif "}, {" ACTIVE", " actif "}, {" PASSIVE", " passif "},
    // moods; INDEF and IMPERS before " IND" and " IMP" take their heads
    {" INDEF ", " ind\xE9" "fini "}, {" INDEF", " ind\xE9" "fini "},
    {" IMPERS ", " impersonnel "}, {" IMPERS", " impersonnel "},
    {" IND ", " indicatif "}, {" SUB ", " subjonctif "}, {" IMP ", " imp\xE9ratif "}, {" INF ", " infinitif "},
    {" PPL ", " participe "}, {" DEP ", " d\xE9ponent "}, {" SEMIDEP ", " semid\xE9ponent "},
    {" PERFDEF ", " verbe d\xE9" "fini parfait "},
    {" PPL", " participe "}, {" IND", " indicatif "}, {" SUB", " subjonctif "}, {" IMP", " imp\xE9ratif "},
    {" INF", " infinitif "}, {" PPL", " participe "}, {" DEP", " d\xE9ponent "},
    {" SEMIDEP", " semid\xE9ponent "}, {" PERFDEF", " verbe d\xE9" "fini parfait "},
    {" unkown ", " ? "},
    // kinds of pronouns and verbs
    {" PERS ", " personnel "}, {" REL ", " relatif "}, {" REFLEX ", " r\xE9" "flexif "},
    {" DEMONS ", " d\xE9monstratif "}, {" INTERR ", " interrogatif "}, {" INDEF ", " ind\xE9" "fini "},
    {" ADJECT ", " adjectival "},
    {" TO_BE ", " verbe \xEAtre "},
    {" TO_BEING ", " (d\xE9riv\xE9 du verbe \xEAtre) "},
    {" PRES ", " pr\xE9sent "},
    {" TRANS ", " transitif "},
    {" INTRANS ", " intransitif "},
    // persons
    {" 1 S", " 1\xE8re pers. sing. "}, {" 2 S", " 2\xE8me pers. sing. "}, {" 3 S", " 3\xE8me pers. sing. "},
    {" 1 P", " 1\xE8re pers. plur. "}, {" 2 P", " 2\xE8me pers. plur. "}, {" 3 P", " 3\xE8me pers. plur. "},
    // numerals and degrees
    {" NUM ", " num\xE9ral "},
    {" ORD ", " ordinal "}, {" CARD ", " cardinal "}, {" COMP ", " comparatif "}, {" SUPER ", " superlatif "},
    {" DIST ", " distributif "},
    // the numeric codes left, once the persons are worded
    {"0 ", ""}, {"1 ", ""}, {"2 ", ""}, {"3 ", ""}, {"4 ", ""},
    {"5 ", ""}, {"6 ", ""}, {"7 ", ""}, {"8 ", ""}, {"9 ", ""},
    {"  ", " "},  // one pass: a run of blanks is halved
    {" X", ""},
    {" POS", " positif "},
    {" Late", " (tardif) "},
});

}  // namespace

void fctAnalyseMorphoLatin(std::string& line) {
    applyChain(line, kChain);
    line = trim(line);
}

std::string latinAnalysisWording(std::string_view line) {
    std::string s(line);
    fctAnalyseMorphoLatin(s);
    return s;
}

}  // namespace orvanel
