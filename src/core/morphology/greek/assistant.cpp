#include "core/morphology/greek/assistant.h"

#include "core/text/cp1252.h"

namespace orvanel {

namespace {

using SV = std::string_view;

constexpr std::array<SV, 12> kParties{
    "nom (n)", "verbe (v)", "adjectif (a)", "pronom (r)", "conjonction (c)",
    "ind\xE9\x63linable (t)", "particule ou part. disjonctive (x)",
    "conjonction ou conjonctif (q)", "interjection (i)", "pr\xE9position (p)", "adverbe (b)",
    "article d\xE9\x66ini (d)"};

constexpr std::array<SV, 5> kCas{"nominatif (n)", "accusatif (a)", "g\xE9nitif (g)", "datif (d)",
                                 "vocatif (v)"};
constexpr std::array<SV, 6> kCasTous{"nominatif (n)", "accusatif (a)", "g\xE9nitif (g)",
                                     "datif (d)", "vocatif (v)", "tous (*)"};
constexpr std::array<SV, 3> kGenres{"masculin (m)", "f\xE9minin (f)", "neutre (n)"};
constexpr std::array<SV, 4> kGenresCommun{"masculin (m)", "f\xE9minin (f)", "neutre (n)",
                                          "commun (-)"};
constexpr std::array<SV, 2> kNombres{"singulier (s)", "pluriel (p)"};
constexpr std::array<SV, 2> kSortesNom{", nom commun (c)", ", nom propre (p)"};
constexpr std::array<SV, 6> kModes{"indicatif (i)", "imp\xE9ratif (d)", "subjonctif (s)",
                                   "optatif (o)", "participe (p)", "infinitif (n)"};
constexpr std::array<SV, 7> kTemps{"pr\xE9sent (p)", "futur (f)", "aoriste (a)",
                                   "imparfait (i)", "parfait (x)", "plusqueparfait (y)",
                                   "futur du parfait (z)"};
constexpr std::array<SV, 4> kVoix{"actif (a)", "moyen (m)", "passif (p)", "moyen/passif (e)"};
constexpr std::array<SV, 3> kPersonnes{"1\xE8re personne (1)", "2\xE8me personne (2)",
                                       "3\xE8me personne (3)"};
constexpr std::array<SV, 9> kTypesAdjectif{
    "normal (n)", "possessif (s)", "d\xE9monstratif (d)", "interrogatif (q)", "ind\xE9\x66ini (i)",
    "intensif (t)", "cardinal (c)", "ordinal (o)", "nombre (m)"};
constexpr std::array<SV, 3> kDegres{"simple (n)", "comparatif (c)", "superlatif (s)"};
constexpr std::array<SV, 8> kTypesPronom{
    "personnel (p)", "relatif (r)", "d\xE9monstratif (d)", "interrogatif (q)",
    "ind\xE9\x66ini (i)", "intensif (t)", "r\xE9\x66l\xE9\x63hi (x)", "r\xE9\x63iproque (e)"};
constexpr std::array<SV, 2> kConjonctions{"subordination (s)", "coordination (c)"};
constexpr std::array<SV, 4> kPrepositions{"accusatif (a)", "g\xE9nitif (g)", "datif (d)",
                                          "ind\xE9termin\xE9 (p)"};

constexpr std::span<const SV> kVide{};

const std::array<ListesPartie, 10> kListes{{
    {"nom (n)", {kCas, kGenres, kNombres, kSortesNom, kVide}},
    {"verbe (v)", {kModes, kTemps, kVoix, kPersonnes, kNombres}},
    {"adjectif (a)", {kTypesAdjectif, kCasTous, kGenres, kNombres, kDegres}},
    {"pronom (r)", {kTypesPronom, kCasTous, kGenresCommun, kNombres, kVide}},
    {"conjonction (c)", {kConjonctions, kVide, kVide, kVide, kVide}},
    {"pr\xE9position (p)", {kPrepositions, kVide, kVide, kVide, kVide}},
    {"ind\xE9\x63linable (t)", {kVide, kVide, kVide, kVide, kVide}},
    {"particule (x)", {kVide, kVide, kVide, kVide, kVide}},
    {"interjection (i)", {kVide, kVide, kVide, kVide, kVide}},
    {"adverbe (b)", {kVide, kVide, kVide, kVide, kVide}},
}};
// "article défini (d)" also empties every box.
constexpr ListesPartie kArticle{"article d\xE9\x66ini (d)", {kVide, kVide, kVide, kVide, kVide}};

// The mood and tense lists the window opens with, in their own order.
constexpr std::array<SV, 6> kModesChargement{"indicatif (i)", "imp\xE9ratif (d)", "subjonctif (s)",
                                             "optatif (o)", "infinitif (n)", "participe (p)"};
constexpr std::array<SV, 6> kTempsChargement{"pr\xE9sent (p)", "futur (f)", "aoriste (a)",
                                             "imparfait (i)", "parfait (x)", "plusqueparfait (y)"};
constexpr std::array<SV, 8> kVoixChargement{
    "actif (a)", "moyen (m)", "passif (p)", "moyen ou passif (e)", "d\xE9ponent moyen (d)",
    "d\xE9ponent passif (o)", "impersonnel actif (q)", "non indiqu\xE9 (x)"};

// The tagged term of a letter in a list, or the letter bare.
std::string terme(std::span<const SV> liste, std::string_view lettre) {
    for (SV t : liste)
        if (t.size() >= 3 && t.substr(t.size() - 2, 1) == lettre && lettre.size() == 1)
            return std::string(t);
    return std::string(lettre);
}

std::string_view car(std::string_view s, std::size_t pos1, std::size_t n = 1) {
    return pos1 - 1 < s.size() ? s.substr(pos1 - 1, n) : std::string_view{};
}

bool estTerme(std::string_view t) {
    return t.size() >= 4 && t.back() == ')' && t[t.size() - 3] == '(';
}

}  // namespace

const std::span<const std::string_view> kListePartiesDuDiscours{kParties};
const std::array<std::span<const std::string_view>, 3> kListesParticipe{kCas, kGenres, kNombres};

const ListesPartie* listesPourPartie(std::string_view cbo1) {
    for (const auto& l : kListes)
        if (l.partie == cbo1) return &l;
    if (kArticle.partie == cbo1) return &kArticle;
    return nullptr;
}

bool estParticipe(std::string_view cbo1, std::string_view cbo2) {
    return cbo1 == "verbe (v)" && cbo2 == "participe (p)";
}

PresetsChargement presetsChargement(std::string_view code) {
    PresetsChargement p;
    if (code.empty()) return p;
    if (code[0] == 'v') {
        const SV t34 = car(code, 3, 2);
        const std::size_t largeur = (t34 == "2f" || t34 == "2a" || t34 == "2r" || t34 == "2l") ? 2 : 1;
        const SV mode = car(code, 2);
        const SV temps = car(code, 3, largeur);
        const SV voix = car(code, 3 + largeur);
        const SV pn = car(code, 4 + largeur, 2);
        p.listeCbo2 = std::vector<std::string>(kModesChargement.begin(), kModesChargement.end());
        p.textes[0] = "verbe (v)";
        p.textes[1] = terme(kModesChargement, mode);
        p.textes[2] = largeur == 2 ? std::string(temps) : terme(kTempsChargement, temps);
        p.textes[3] = terme(kVoixChargement, voix);
        if (pn.size() == 2 && (pn[0] == '1' || pn[0] == '2' || pn[0] == '3') &&
            (pn[1] == 's' || pn[1] == 'p')) {
            p.textes[4] = std::string(kPersonnes[static_cast<std::size_t>(pn[0] - '1')]);
            p.textes[5] = std::string(kNombres[pn[1] == 's' ? 0 : 1]);
        }
    } else if (code[0] == 'n') {
        p.textes[0] = "nom (n)";
        p.textes[1] = std::string(car(code, 2));
        p.textes[2] = std::string(car(code, 3));
        p.textes[3] = std::string(car(code, 4, 4));
        p.textes[4] = "";
        p.textes[5] = "";
    } else if (code[0] == 'a') {
        const SV type = car(code, 2);
        for (SV t : kTypesAdjectif)
            if (type.size() == 1 && t.substr(t.size() - 2, 1) == type)
                p.listeCbo2 = std::vector<std::string>{std::string(t)};
        p.textes[0] = "adjectif (a)";
        p.textes[1] = std::string(car(code, 3));
        p.textes[2] = std::string(car(code, 4));
        p.textes[3] = std::string(car(code, 5, 4));
        p.textes[4] = "";
        p.textes[5] = "";
    }
    return p;
}

std::string codeDesBoites(std::span<const BoiteCode, 7> boites) {
    std::string code;
    for (std::size_t i = 0; i < 7; ++i) {
        const BoiteCode& b = boites[i];
        const std::string_view t = trimView(b.texte);
        if (!b.visible || t.empty()) continue;
        if (i >= 4 && b.texte.size() <= 2) continue;
        if (estTerme(t))
            code += t[t.size() - 2];
        else
            code += t;  // a bare preset ("2a", "sc") stands for itself
    }
    if (boites[0].texte == "adjectif (a)" && boites[5].visible && trimView(boites[5].texte).empty())
        code += 'n';
    return code;
}

}  // namespace orvanel
