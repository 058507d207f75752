#include "core/morphology/hebrew/whm_code.h"

#include "core/text/cp1252.h"

#include <span>

namespace orvanel {

namespace {

// One row of a code table: the code letters and the tagged term the combo boxes show.
struct Tagged {
    std::string_view code;
    std::string_view tagged;
};

// Category terms.
constexpr std::string_view kNoun = "nom (n)";
constexpr std::string_view kAdjective = "adjectif (a)";
constexpr std::string_view kCardinal = "adjectif cardinal (uc)";
constexpr std::string_view kOrdinal = "adjectif ordinal (uo)";
constexpr std::string_view kVerb = "verbe (v)";
constexpr std::string_view kParticle = "particule (P)";
constexpr std::string_view kPronoun = "pronom (p)";

constexpr Tagged kNounTypes[] = {
    {"p", "propre (p)"},
    {"c", "commun, (c)"},
    {"g", "gentilique (aram\xE9""en) (g)"},
};

constexpr Tagged kGenders[] = {
    {"f", "f\xE9minin (f)"},
    {"m", "masculin (m)"},
    {"b", "(deux genres) (b)"},
};

constexpr Tagged kNumbers[] = {
    {"s", "singulier (s)"},
    {"p", "pluriel (p)"},
    {"d", "duel (d)"},
};

constexpr Tagged kStates[] = {
    {"a", "absolu (a)"},
    {"c", "construit (c)"},
    {"d", "d\xE9termin\xE9 (d)"},
};

// Pronominal suffixes; the last five terms carry two blanks before the parenthesis.
constexpr Tagged kSuffixes[] = {
    {"X1ms", "+ suffixe 1\xE8re pers. masc. sing. (X1ms)"},
    {"X2ms", "+ suffixe 2e pers. masc. sing. (X2ms)"},
    {"X3ms", "+ suffixe 3e pers. masc. sing. (X3ms)"},
    {"X1mp", "+ suffixe 1\xE8re pers. masc. plur. (X1mp)"},
    {"X2mp", "+ suffixe 2e pers. masc. plur. (X2mp)"},
    {"X3mp", "+ suffixe 3e pers. masc. plur. (X3mp)"},
    {"X1fs", "+ suffixe 1\xE8re pers. f\xE9m. sing. (X1fs)"},
    {"X2fs", "+ suffixe 2e pers. f\xE9m. sing. (X2fs)"},
    {"X3fs", "+ suffixe 3e pers. f\xE9m. sing. (X3fs)"},
    {"X1fp", "+ suffixe 1\xE8re pers. f\xE9m. plur. (X1fp)"},
    {"X2fp", "+ suffixe 2e pers. f\xE9m. plur. (X2fp)"},
    {"X3fp", "+ suffixe 3e pers. f\xE9m. plur. (X3fp)"},
    {"X1cs", "+ suffixe 1\xE8re pers. sing. - commun (X1cs)"},
    {"X2cs", "+ suffixe 2e pers. sing. - commun  (X2cs)"},
    {"X3cs", "+ suffixe 3e pers. sing. - commun  (X3cs)"},
    {"X1cp", "+ suffixe 1\xE8re pers. plur. - commun  (X1cp)"},
    {"X2cp", "+ suffixe 2e pers. plur. - commun  (X2cp)"},
    {"X3cp", "+ suffixe 3e pers. plur. - commun  (X3cp)"},
};

// Markers found anywhere in a code, in the order their texts are appended.
struct Marker {
    std::string_view code;
    std::string_view nounText;
    std::string_view otherText;
};
constexpr Marker kMarkers[] = {
    {"Xa", " apocop\xE9", " apocop\xE9"},
    {"Xh", " + h\xE9 paragogique", " h\xE9 paragogique"},
    {"Xn", " + nun paragogique", " nun paragogique"},
    {"Xd", " + h\xE9 directionnel", " h\xE9 directionnel"},
    {"Xe", " + nun \xE9nergique", " nun \xE9nergique"},
};

constexpr Tagged kStems[] = {
    {"q", "qal (q)"},       {"p", "piel (p)"},        {"P", "pual (P)"},
    {"n", "nifal (n)"},     {"h", "hifil (h)"},       {"H", "hofal (H)"},
    {"Q", "qal passif (Q)"}, {"t", "hitpael (t)"},    {"a", "palel (a)"},
    {"b", "pealal (b)"},    {"c", "pilel (c)"},       {"d", "pilpel (d)"},
    {"e", "polel (e)"},     {"k", "poel (k)"},        {"m", "tifil (m)"},
    {"f", "polal (f)"},     {"g", "polpal (g)"},      {"i", "pulal (i)"},
    {"l", "poal (l)"},      {"u", "hotpaal (u)"},     {"v", "hitpolel (v)"},
    {"w", "hitpalpel (w)"}, {"s", "hishtafel (s)"},   {"x", "nitpael (x)"},
};

constexpr std::string_view kActiveParticiple = "P";
constexpr Tagged kConjugations[] = {
    {"p", "parfait [accompli] (p)"},
    {"i", "imparfait [inaccompli] (i)"},
    {"w", "waw cons\xE9""cutif (wayyiqtol) (w)"},
    {"v", "imp\xE9ratif (v)"},
    {"c", "infinitif construit (c)"},
    {"a", "infinitif absolu (a)"},
    {"P", "participe (P)"},
    {"s", "qal participe passif (s)"},
};

// Person-gender-number groups, with the periods as the window has always shown them
// ("commun." in five rows only).
constexpr Tagged kPersonGroups[] = {
    {"1ms", "1e pers. masc. sing. (1ms)"},
    {"2ms", "2e pers. masc. sing. (2ms)"},
    {"3ms", "3e pers. masc. sing. (3ms)"},
    {"1mp", "1e pers. masc. plur. (1mp)"},
    {"2mp", "2e pers. masc. plur. (2mp)"},
    {"3mp", "3e pers. masc. plur. (3mp)"},
    {"1fs", "1e pers. f\xE9m. sing. (1fs)"},
    {"2fs", "2e pers. f\xE9m. sing. (2fs)"},
    {"3fs", "3e pers. f\xE9m. sing. (3fs)"},
    {"1fp", "1e pers. f\xE9m. plur. (1fp)"},
    {"2fp", "2e pers. f\xE9m. plur. (2fp)"},
    {"3fp", "3e pers. f\xE9m. plur. (3fp)"},
    {"1ds", "1e pers. duel sing. (1ds)"},
    {"2ds", "2e pers. duel sing. (2ds)"},
    {"3ds", "3e pers. duel sing. (3ds)"},
    {"1dp", "1e pers. duel plur. (1dp)"},
    {"2dp", "2e pers. duel plur. (2dp)"},
    {"3dp", "3e pers. duel plur. (3dp)"},
    {"1cs", "1e pers. commun sing. (1cs)"},
    {"2cs", "2e pers. commun. sing. (2cs)"},
    {"3cs", "3e pers. commun. sing. (3cs)"},
    {"1cp", "1e pers. commun. plur. (1cp)"},
    {"2cp", "2e pers. commun. plur. (2cp)"},
    {"3cp", "3e pers. commun. plur. (3cp)"},
    {"ms", "masc. sing. (ms)"},
    {"mp", "masc. plur. (mp)"},
    {"fs", "f\xE9m. sing. (fs)"},
    {"fp", "f\xE9m. plur. (fp)"},
    {"cs", "commun sing. (cs)"},
    {"cp", "commun plur. (cp)"},
    {"msa", "masc. sing. absolu (msa)"},
    {"mpa", "masc. plur. absolu (mpa)"},
    {"fsa", "f\xE9m. sing. absolu (fsa)"},
    {"fpa", "f\xE9m. plur. absolu (fpa)"},
    {"csa", "commun sing. absolu (csa)"},
    {"cpa", "commun plur. absolu (cpa)"},
    {"msc", "masc. sing. construit (msc)"},
    {"mpc", "masc. plur. construit (mpc)"},
    {"fsc", "f\xE9m. sing. construit (fsc)"},
    {"fpc", "f\xE9m. plur. construit (fpc)"},
    {"csc", "commun sing. construit (csc)"},
    {"cpc", "commun plur. construit (cpc)"},
    {"msd", "masc. sing. d\xE9termin\xE9 (msd)"},
    {"mpd", "masc. plur. d\xE9termin\xE9 (mpd)"},
    {"fsd", "f\xE9m. sing. d\xE9termin\xE9 (fsd)"},
    {"fpd", "f\xE9m. plur. d\xE9termin\xE9 (fpd)"},
    {"csd", "commun sing. d\xE9termin\xE9 (csd)"},
    {"cpd", "commun plur. d\xE9termin\xE9 (cpd)"},
};

// Gender-number-state groups of the active participle.
constexpr Tagged kParticipleGroups[] = {
    {"fsa", "f\xE9minin singulier absolu (fsa)"},
    {"fsc", "f\xE9minin singulier construit (fsc)"},
    {"fsd", "f\xE9minin singulier d\xE9termin\xE9 (fsd)"},
    {"fpa", "f\xE9minin pluriel absolu (fpa)"},
    {"fpc", "f\xE9minin pluriel construit (fpc)"},
    {"fpd", "f\xE9minin pluriel d\xE9termin\xE9 (fpd)"},
    {"msa", "masculin singulier absolu (msa)"},
    {"msc", "masculin singulier construit (msc)"},
    {"msd", "masculin singulier d\xE9termin\xE9 (msd)"},
    {"mpa", "masculin pluriel absolu (mpa)"},
    {"mpc", "masculin pluriel construit (mpc)"},
    {"mpd", "masculin pluriel d\xE9termin\xE9 (mpd)"},
    {"dsa", "duel singulier absolu (dsa)"},
    {"dsc", "duel singulier construit (dsc)"},
    {"dsd", "duel singulier d\xE9termin\xE9 (dsd)"},
    {"dpa", "duel pluriel absolu (dpa)"},
    {"dpc", "duel pluriel construit (dpc)"},
    {"dpd", "duel pluriel d\xE9termin\xE9 (dpd)"},
};

// Jussive and cohortative marks, compared with the last five characters of a verb code.
struct VerbMark {
    std::string_view code;
    std::string_view text;
};
constexpr VerbMark kModeMarks[] = {
    {"{1}Jt", " jussif en forme et sens"},
    {"{1}Jf", " jussif en forme uniquement"},
    {"{1}Jm", " jussif en sens uniquement"},
    {"{1}Ct", " cohortatif en forme et sens"},
    {"{1}Cf", " cohortatif en forme uniquement"},
    {"{1}Cm", " cohortatif en sens uniquement"},
};
constexpr std::string_view kConsecutivePerfect = "{2}";
constexpr std::string_view kConsecutivePerfectText = " [parfait cons\xE9""cutif]";

constexpr std::string_view kSuffixComboPrefix = "+suffixe ";

constexpr Tagged kParticleTypes[] = {
    {"a", "article (a)"},
    {"c", "conjonction (c)"},
    {"d", "adverbe (d)"},
    {"g", "interrogatif (g)"},
    {"i", "interjection (i)"},
    {"n", "n\xE9gation (n)"},
    {"o", "marque le COD (o)"},
    {"p", "pr\xE9position (p)"},
};

// The row whose code equals `code` exactly (a prefix never matches), or null. An empty
// value matches no row.
const Tagged* lookup(std::span<const Tagged> table, std::string_view code) {
    if (code.empty()) return nullptr;
    for (const Tagged& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

// The characters from 1-based position `pos`, at most `len`; empty beyond the end.
std::string_view mid(std::string_view code, std::size_t pos, std::size_t len = 1) {
    if (pos == 0 || pos > code.size()) return {};
    return code.substr(pos - 1, len);
}

// What a combo box shows for a looked-up value: the tagged term, or the raw value.
std::string comboText(const Tagged* row, std::string_view raw) {
    return std::string(row ? row->tagged : raw);
}

void appendBare(std::string& text, std::string_view separator, const Tagged* row) {
    if (!row) return;
    text += separator;
    text += bareTermWHM(row->tagged);
}

enum class MarkerColumn { Noun, Other };

void appendMarkers(std::string& text, std::string_view code, MarkerColumn column) {
    for (const Marker& m : kMarkers)
        if (code.find(m.code) != std::string_view::npos)
            text += column == MarkerColumn::Noun ? m.nounText : m.otherText;
}

// From the first "X" of the code, at most `len` characters; empty when there is no "X".
std::string_view fromFirstX(std::string_view code, std::size_t len = std::string_view::npos) {
    const auto x = code.find('X');
    if (x == std::string_view::npos) return {};
    return code.substr(x, len);
}

bool holdsBrace(std::string_view s) { return s.find('{') != std::string_view::npos; }

// The suffix token of nouns and particles: four characters from the first "X", looked up
// only when it holds no "{".
const Tagged* fourCharacterSuffix(std::string_view token) {
    if (token.empty() || holdsBrace(token)) return nullptr;
    return lookup(kSuffixes, token);
}

// Gender, number and state read from `first` on into the combo boxes `box`, `box`+1, `box`+2,
// and their bare terms appended to the analysis.
void genderNumberState(std::string_view code, std::size_t first, WhmAnalysis& r, std::size_t box,
                       std::string& text) {
    const std::string_view gender = mid(code, first), number = mid(code, first + 1),
                           state = mid(code, first + 2);
    const Tagged* genderRow = lookup(kGenders, gender);
    const Tagged* numberRow = lookup(kNumbers, number);
    const Tagged* stateRow = lookup(kStates, state);
    r.combos[box].text = comboText(genderRow, gender);
    r.combos[box + 1].text = comboText(numberRow, number);
    r.combos[box + 2].text = comboText(stateRow, state);
    appendBare(text, " ", genderRow);
    appendBare(text, " ", numberRow);
    appendBare(text, " ", stateRow);
}

// Adjectives and pronouns: a category, then gender, number and state; two boxes hidden.
WhmAnalysis categoryGenderNumberState(std::string_view code, std::string_view category, std::size_t first) {
    WhmAnalysis r;
    r.combos[0].text = category;
    std::string text(bareTermWHM(category));
    genderNumberState(code, first, r, 1, text);
    appendMarkers(text, code, MarkerColumn::Other);
    r.analysis = std::move(text);
    r.combos[4].visibility = ComboVisibility::Hidden;
    r.combos[5].visibility = ComboVisibility::Hidden;
    return r;
}

}  // namespace

std::string_view bareTermWHM(std::string_view tagged) {
    const auto cut = tagged.rfind(" (");
    return cut == std::string_view::npos ? tagged : tagged.substr(0, cut);
}

WhmAnalysis fctLireCodeMorphNomWHM(std::string_view code) {
    WhmAnalysis r;
    auto& c = r.combos;
    c[0].text = kNoun;

    const std::string_view type = mid(code, 2);
    const Tagged* typeRow = lookup(kNounTypes, type);
    c[1].text = comboText(typeRow, type);

    std::string text(bareTermWHM(kNoun));
    appendBare(text, " ", typeRow);
    genderNumberState(code, 3, r, 2, text);
    appendBare(text, " ", fourCharacterSuffix(fromFirstX(code, 4)));
    appendMarkers(text, code, MarkerColumn::Noun);

    r.analysis = std::move(text);
    c[5].visibility = ComboVisibility::Hidden;
    return r;
}

WhmAnalysis fctLireCodeMorphAdjectifWHM(std::string_view code) {
    if (startsWith(code, "uc")) return categoryGenderNumberState(code, kCardinal, 3);
    if (startsWith(code, "uo")) return categoryGenderNumberState(code, kOrdinal, 3);
    return categoryGenderNumberState(code, kAdjective, 2);
}

WhmAnalysis fctLireCodeMorphVerbeWHM(std::string_view code) {
    WhmAnalysis r;
    auto& c = r.combos;
    c[0].text = kVerb;

    const std::string_view stem = mid(code, 2), conjugation = mid(code, 3),
                           group = mid(code, 4, 3);
    std::string_view suffix = fromFirstX(code);
    for (auto& combo : c) combo.visibility = ComboVisibility::Shown;

    const Tagged* stemRow = lookup(kStems, stem);
    const Tagged* conjugationRow = lookup(kConjugations, conjugation);
    c[1].text = comboText(stemRow, stem);
    c[2].text = comboText(conjugationRow, conjugation);

    const Tagged* personRow = nullptr;
    const Tagged* participleRow = nullptr;
    const Tagged* suffixRow = nullptr;
    if (conjugation == kActiveParticiple) {
        // The participle's group replaces the conjugation; its suffix is never decoded.
        participleRow = lookup(kParticipleGroups, group);
        c[2].text = comboText(participleRow, group);
    } else {
        personRow = lookup(kPersonGroups, group);
        c[3].text = comboText(personRow, group);
        if (!suffix.empty()) {
            suffix = suffix.substr(0, suffix.find('{'));
            suffixRow = lookup(kSuffixes, suffix);
            c[3].text = std::string(kSuffixComboPrefix).append(suffix.substr(1, 3));
        }
    }

    std::string text(bareTermWHM(kVerb));
    appendBare(text, " ", stemRow);
    appendBare(text, " ", conjugationRow);
    appendBare(text, " ", personRow);
    appendBare(text, " ", participleRow);
    appendBare(text, " ", suffixRow);
    for (const VerbMark& m : kModeMarks) {
        if (endsWith(code, m.code)) {
            text += m.text;
            break;
        }
    }
    if (code.find(kConsecutivePerfect) != std::string_view::npos) text += kConsecutivePerfectText;
    appendMarkers(text, code, MarkerColumn::Other);

    r.analysis = std::move(text);
    c[5].visibility = ComboVisibility::Hidden;
    return r;
}

WhmAnalysis fctLireCodeMorphParticuleWHM(std::string_view code) {
    WhmAnalysis r;
    auto& c = r.combos;
    // This decoder writes bare terms into its combo boxes and sets no visibility.
    c[0].text = bareTermWHM(kParticle);

    const Tagged* typeRow = lookup(kParticleTypes, mid(code, 2));
    if (typeRow) c[1].text = bareTermWHM(typeRow->tagged);

    const std::string_view token = fromFirstX(code, 4);
    const Tagged* suffixRow = nullptr;
    if (!token.empty() && !holdsBrace(token)) {
        suffixRow = lookup(kSuffixes, token);
        c[2].text = std::string(kSuffixComboPrefix).append(token.substr(1, 3));
    }

    std::string text(bareTermWHM(kParticle));
    appendBare(text, ", ", typeRow);
    appendBare(text, ", ", suffixRow);
    appendMarkers(text, code, MarkerColumn::Other);

    r.analysis = std::move(text);
    return r;
}

WhmAnalysis fctLireCodeMorphPronomWHM(std::string_view code) {
    return categoryGenderNumberState(code, kPronoun, 2);
}

WhmAnalysis fctDecoderWHM(std::string_view code) {
    const std::string_view first = code.substr(0, 1);
    if (first == "n") return fctLireCodeMorphNomWHM(code);
    if (first == "P") return fctLireCodeMorphParticuleWHM(code);
    if (first == "v") return fctLireCodeMorphVerbeWHM(code);
    if (first == "a" || startsWith(code, "uc") || startsWith(code, "uo"))
        return fctLireCodeMorphAdjectifWHM(code);
    if (first == "p") return fctLireCodeMorphPronomWHM(code);
    WhmAnalysis r;
    r.analysis = std::string(code);
    return r;
}

}  // namespace orvanel
