#include "core/morphology/hebrew/wtm_code.h"

#include "core/text/cp1252.h"

#include <initializer_list>
#include <span>

namespace orvanel {

namespace {

// One letter of a position and its term; terms carry their own blanks.
struct Term {
    char letter;
    std::string_view text;
};
using Table = std::span<const Term>;

constexpr Term kNounTypes[] = {{'c', "commun "}, {'p', "propre "}, {'g', "gentilique "}};
constexpr Term kGenders[] = {{'m', "masculin "}, {'f', "f\xE9minin "}, {'b', "(des deux genres) "}};
constexpr Term kNumbers[] = {{'s', "singulier "}, {'p', "pluriel "}, {'d', "duel "}};
constexpr Term kNounStates[] = {{'c', "construit"},
                                {'d', "d\xE9termin\xE9 (aram\xE9""en)"},
                                {'a', "absolu"},
                                {'n', "(\xE9tat non d\xE9termin\xE9)"}};
constexpr Term kAdjectiveStates[] = {{'c', "construit"}, {'d', "d\xE9termin\xE9 (aram\xE9""en)"}, {'a', "absolu"}};

constexpr Term kParticleTypes[] = {
    {'a', "article"},
    {'s', "article, avec pr\xE9position ins\xE9parable"},
    {'c', "conjonction "},
    {'d', "adverbe "},
    {'g', "interrogatif"},
    {'i', "interjection"},
    {'n', "n\xE9gation"},
    {'o', "marqueur de l'object direct"},
    {'p', "pr\xE9position"},
    {'r', "relatif"},
};

constexpr Term kPronounPersons[] = {{'1', "1\xE8re personne "}, {'2', "2e personne "}, {'3', "3e personne "}};
constexpr Term kPronounGenders[] = {{'m', "masculin "}, {'f', "f\xE9minin "}, {'c', "commun "}};
constexpr Term kPronounNumbers[] = {{'s', " singulier"}, {'p', " pluriel"}};

constexpr Term kStems[] = {
    {'q', "qal "},       {'p', "piel "},       {'u', "poual "},      {'n', "nifal "},
    {'h', "hifil "},     {'o', "hofal "},      {'t', "hitpael "},    {'s', "hishtafel "},
    {'r', "hothpaal "},  {'v', "hithpolel "},  {'w', "hitpalpel "},  {'x', "nithpael "},
    {'a', "palel "},     {'b', "pealal "},     {'c', "pilel "},      {'d', "pilpel "},
    {'e', "polel "},     {'f', "polal "},      {'g', "polpal "},     {'i', "pulal "},
    {'y', "qal passif "}, {'k', "poel "},      {'l', "poal "},       {'m', "tifil "},
};
constexpr char kParticiple = 'P';
constexpr Term kAspects[] = {
    {'p', "accompli "},
    {'i', "inaccompli "},
    {'v', "imp\xE9ratif "},
    {'c', "infinitif construit "},
    {'a', "absolu "},
    {'w', "wayyiqtol (waw conversif, inaccompli) "},
    {'q', "weqatal (waw conversif, accompli) "},
    {'P', "participe "},
};
constexpr Term kVerbPersons[] = {{'1', "1\xE8re personne "}, {'2', "2\xE8me personne "}, {'3', "3\xE8me personne "}};
constexpr Term kVerbGenders[] = {{'m', "masculin "}, {'f', "f\xE9minin "}, {'c', "commun "}};
constexpr Term kParticipleGenders[] = {{'m', "masculin "}, {'f', "f\xE9minin "}};
constexpr Term kVerbNumbers[] = {{'s', "singulier "}, {'p', "pluriel "}};
constexpr Term kVerbStates[] = {{'c', "construit "}, {'a', "absolu "}, {'d', "d\xE9termin\xE9 (aram\xE9""en) "}};

// Extra field: six groups; within a group the last mark (in table order) that the field
// holds gives the term.
struct Mark {
    std::string_view mark;
    std::string_view term;
};
constexpr Mark kJussive[] = {
    {"Jb", "jussif en forme et en sens"},
    {"Jf", "jussif en forme mais non en sens"},
    {"Jm", "jussif en sens, mais pas forme unique pour le jussif"},
};
constexpr Mark kCohortative[] = {
    {"Cb", "cohortatif en forme et en sens"},
    {"Cf", "cohortatif en forme mais non en sens"},
    {"Cm", "cohortatif en sens, mais pas forme unique pour le cohortatif"},
};
constexpr Mark kApocopation[] = {{"Aa", "apocop\xE9"}, {"Ax", "non apocop\xE9"}};
constexpr Mark kParagogic[] = {{"Eh", "h\xE9 paragogique"}, {"Ed", "h\xE9 directionnel"}, {"En", "nun paragogique"}};
constexpr Mark kReading[] = {{"Rq", "(Qere)"}, {"Rk", "(Ketib)"}};
constexpr Mark kLexiconEntry[] = {
    {"Ha", "(HALOT, entr\xE9""e 1)"}, {"Hb", "(HALOT, entr\xE9""e 2)"}, {"Hc", "(HALOT, entr\xE9""e 3)"},
    {"Hd", "(HALOT, entr\xE9""e 4)"}, {"He", "(HALOT, entr\xE9""e 5)"}, {"Hf", "(HALOT, entr\xE9""e 6)"},
    {"Hg", "(HALOT, entr\xE9""e 7)"}, {"Hh", "(HALOT, entr\xE9""e 8)"}, {"Hi", "(HALOT, entr\xE9""e 9)"},
    {"Hj", "(HALOT, entr\xE9""e 10)"},
};
constexpr std::span<const Mark> kGroups[] = {kJussive, kCohortative, kApocopation,
                                             kParagogic, kReading, kLexiconEntry};

constexpr std::string_view kSuffixMarks[] = {"S1", "S2", "S3"};
constexpr Term kSuffixPersons[] = {{'1', " 1\xE8re personne"}, {'2', " 2\xE8me personne"}, {'3', " 3\xE8me personne"}};
constexpr Term kSuffixGenders[] = {{'m', " masculin"}, {'f', " f\xE9minin"}, {'c', " commun"}};
constexpr Term kSuffixNumbers[] = {{'s', " singulier"}, {'p', " pluriel"}};

// The term of the letter at 1-based position `pos`, or empty (missing letter or no row).
std::string_view termAt(std::string_view letters, std::size_t pos, Table table) {
    if (pos == 0 || pos > letters.size()) return {};
    const char letter = letters[pos - 1];
    for (const Term& t : table)
        if (t.letter == letter) return t.text;
    return {};
}

// Appends the terms of consecutive positions, the first at `firstPos`.
void appendPositions(std::string& text, std::string_view letters, std::size_t firstPos,
                     std::initializer_list<Table> tables) {
    std::size_t pos = firstPos;
    for (Table table : tables) text += termAt(letters, pos++, table);
}

std::string_view codeLetters(std::string_view codeEntry) {
    return codeEntry.substr(0, codeEntry.find('+'));
}

}  // namespace

WtmCodeEntry splitCodeEntryWTM(std::string_view codeEntry) {
    WtmCodeEntry e;
    const auto plus = codeEntry.find('+');
    e.letters = codeEntry.substr(0, plus);
    if (plus != std::string_view::npos) {
        for (char ch : codeEntry.substr(plus + 1))
            if (ch != ')') e.extra += ch;
    }
    return e;
}

std::string fctWTM_Nom(std::string_view codeEntry) {
    std::string text = "nom ";
    appendPositions(text, codeLetters(codeEntry), 2, {kNounTypes, kGenders, kNumbers, kNounStates});
    return text;
}

std::string fctWTM_Adjectif(std::string_view codeEntry) {
    std::string text = "adjectif ";
    appendPositions(text, codeLetters(codeEntry), 2, {kGenders, kNumbers, kAdjectiveStates});
    return text;
}

std::string fctWTM_Nombre(std::string_view codeEntry) {
    const std::string_view letters = codeLetters(codeEntry);
    std::string text;
    const std::string_view kind = letters.substr(0, 2);
    if (kind == "uc")
        text = "adjectif cardinal ";
    else if (kind == "uo")
        text = "adjectif ordinal ";
    appendPositions(text, letters, 3, {kGenders, kNumbers, kAdjectiveStates});
    return text;
}

std::string fctWTM_Particule(std::string_view codeEntry) {
    std::string text = "particule, ";
    appendPositions(text, codeLetters(codeEntry), 2, {kParticleTypes});
    return text;
}

std::string fctWTM_Pronom(std::string_view codeEntry) {
    const std::string_view letters = codeLetters(codeEntry);
    std::string text = "pronom ";
    const std::string_view type = letters.substr(letters.empty() ? 0 : 1, 1);
    if (type == "i") {
        text += "ind\xE9pendant ";
        appendPositions(text, letters, 3, {kPronounPersons, kPronounGenders, kPronounNumbers});
    } else if (type == "q") {
        text += "interrogatif";
    }
    return text;
}

std::string fctWTM_Verbe(std::string_view codeEntry) {
    const std::string_view letters = codeLetters(codeEntry);
    std::string text = "verbe ";
    appendPositions(text, letters, 2, {kStems, kAspects});
    if (letters.size() >= 3 && letters[2] == kParticiple)
        appendPositions(text, letters, 4, {kParticipleGenders, kVerbNumbers, kVerbStates});
    else
        appendPositions(text, letters, 4, {kVerbPersons, kVerbGenders, kVerbNumbers, kVerbStates});
    return text;
}

std::string fctWTM_Suffixe(std::string_view extra) {
    std::string text;
    for (std::span<const Mark> group : kGroups) {
        std::string_view term;
        for (const Mark& m : group)
            if (contains(extra, m.mark)) term = m.term;
        text += ' ';
        text += term;
    }
    for (std::string_view mark : kSuffixMarks) {
        if (!contains(extra, mark)) continue;
        // The suffix mark is read from the start of the field, whatever comes first.
        std::string term = " + suffixe ";
        appendPositions(term, extra, 2, {kSuffixPersons, kSuffixGenders, kSuffixNumbers});
        text += ' ';
        text += term;
        break;
    }
    return text;
}

std::string decodeCodeEntryWTM(std::string_view codeEntry) {
    const WtmCodeEntry e = splitCodeEntryWTM(codeEntry);
    std::string text;
    switch (e.letters.empty() ? '\0' : e.letters.front()) {
        case 'n': text = fctWTM_Nom(codeEntry); break;
        case 'P': text = fctWTM_Particule(codeEntry); break;
        case 'p': text = fctWTM_Pronom(codeEntry); break;
        case 'x': text = "indicateur de paragraphe"; break;
        case 'a': text = fctWTM_Adjectif(codeEntry); break;
        case 'v': text = fctWTM_Verbe(codeEntry); break;
        case 'u': text = fctWTM_Nombre(codeEntry); break;
        default: break;
    }
    text += fctWTM_Suffixe(e.extra);
    return text;
}

}  // namespace orvanel
