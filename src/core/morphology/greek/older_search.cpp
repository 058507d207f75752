#include "core/morphology/greek/older_search.h"

#include <array>
#include <span>

namespace orvanel {

namespace {

struct MotLettre {
    std::string_view mot;
    char lettre;
};

constexpr std::array<MotLettre, 5> kCas{{{"nominatif", 'n'}, {"g\xE9nitif", 'g'}, {"accusatif", 'a'},
                                         {"datif", 'd'}, {"vocatif", 'v'}}};
constexpr std::array<MotLettre, 3> kGenres{{{"f\xE9minin", 'f'}, {"masculin", 'm'}, {"neutre", 'n'}}};
constexpr std::array<MotLettre, 3> kNombres{{{"singulier", 's'}, {"pluriel", 'p'}, {"duel", 'd'}}};
constexpr std::array<MotLettre, 7> kModes{{{"indicatif", 'i'}, {"subjonctif", 's'}, {"optatif", 'o'},
                                           {"imp\xE9ratif", 'm'}, {"infinitif", 'n'}, {"participe", 'p'},
                                           {"participe (sens imp\xE9ratif)", 'r'}}};
constexpr std::array<MotLettre, 7> kTemps{{{"pr\xE9sent", 'p'}, {"imparfait", 'i'}, {"futur", 'f'},
                                           {"aoriste", 'a'}, {"parfait", 'r'}, {"pqp", 'l'}, {"-", 'x'}}};
constexpr std::array<MotLettre, 9> kVoix{{{"actif", 'a'}, {"moyen", 'm'}, {"passif", 'p'},
                                          {"moyen ou passif", 'e'}, {"d\xE9ponent moyen", 'd'},
                                          {"d\xE9ponent passif", 'o'}, {"d\xE9ponent moyen ou passif", 'n'},
                                          {"impersonnel actif", 'q'}, {"-", 'x'}}};

std::optional<char> chercher(std::span<const MotLettre> row, std::string_view texte) {
    for (const auto& m : row)
        if (m.mot == texte) return m.lettre;
    return std::nullopt;
}

char lettreDuCode(std::string_view code, std::size_t pos1) {
    return pos1 - 1 < code.size() ? code[pos1 - 1] : 0;
}

}  // namespace

std::optional<char> lettreTapee(BoiteAncienne boite, std::string_view code, std::string_view texte) {
    const char p = code.empty() ? 0 : code[0];
    if (p == 'n' || p == 'a') {
        switch (boite) {
            case BoiteAncienne::TempsCas: return chercher(kCas, texte);
            case BoiteAncienne::Genre: return chercher(kGenres, texte);
            case BoiteAncienne::Nombre: return chercher(kNombres, texte);
        }
    }
    if (p == 'v') {
        switch (boite) {
            case BoiteAncienne::TempsCas: return chercher(kModes, texte);
            case BoiteAncienne::Genre: return chercher(kTemps, texte);
            case BoiteAncienne::Nombre: return chercher(kVoix, texte);
        }
    }
    return std::nullopt;
}

void noterLettre(LettresAnciennes& l, BoiteAncienne boite, std::string_view code, std::string_view texte) {
    const auto lettre = lettreTapee(boite, code, texte);
    if (!lettre) return;
    const bool verbe = !code.empty() && code[0] == 'v';
    char* cible = nullptr;
    switch (boite) {
        case BoiteAncienne::TempsCas: cible = verbe ? &l.mode : &l.cas; break;
        case BoiteAncienne::Genre: cible = verbe ? &l.temps : &l.genre; break;
        case BoiteAncienne::Nombre: cible = verbe ? &l.voix : &l.nombre; break;
    }
    *cible = *lettre;
}

std::string codeNouveau(LettresAnciennes& l, std::string_view code, std::string_view personne) {
    auto remplir = [&](char& c, std::size_t pos1) {
        if (c == 0) c = lettreDuCode(code, pos1);
    };
    auto texte = [](char c) { return c ? std::string(1, c) : std::string(); };
    if (code == "tp") return "tp";
    if (!code.empty() && code[0] == 'n') {
        remplir(l.cas, 2);
        remplir(l.genre, 3);
        remplir(l.nombre, 4);
        return "n" + texte(l.cas) + texte(l.genre) + texte(l.nombre);
    }
    if (!code.empty() && code[0] == 'v') {
        remplir(l.mode, 2);
        remplir(l.temps, 3);
        remplir(l.voix, 4);
        return "v" + texte(l.mode) + texte(l.temps) + texte(l.voix) + std::string(personne);
    }
    return {};
}

}  // namespace orvanel
