#include "core/morphology/greek/parsing_code.h"

#include "core/text/chain.h"

#include <array>
#include <initializer_list>
#include <span>

namespace orvanel {

namespace {

struct Term {
    char letter;
    std::string_view tagged;
};
using Table = std::span<const Term>;

// Type terms of the parts of speech.
constexpr std::string_view kNom = "nom (n)";
constexpr std::string_view kVerbe = "verbe (v)";
constexpr std::string_view kAdjectif = "adjectif (a)";
constexpr std::string_view kPronom = "pronom (r)";
constexpr std::string_view kConjonction = "conjonction (c)";
constexpr std::string_view kIndeclinable = "ind\xE9""clinable (t)";
constexpr std::string_view kParticule = "particule (x)";
constexpr std::string_view kInterjection = "interjection (i)";
constexpr std::string_view kPreposition = "pr\xE9position (p)";
constexpr std::string_view kAdverbe = "adverbe (b)";
constexpr std::string_view kArticle = "article d\xE9""fini (d)";

constexpr std::array<Term, 5> kCas{{
    {'n', "nominatif (n)"},
    {'g', "g\xE9nitif (g)"},
    {'a', "accusatif (a)"},
    {'d', "datif (d)"},
    {'v', "vocatif (v)"},
}};

constexpr std::array<Term, 3> kGenre{{
    {'m', "masculin (m)"},
    {'f', "f\xE9minin (f)"},
    {'n', "neutre (n)"},
}};

// The pronoun's gender table: the shared one plus "-".
constexpr std::array<Term, 4> kGenrePronom{{
    {'m', "masculin (m)"},
    {'f', "f\xE9minin (f)"},
    {'n', "neutre (n)"},
    {'-', "commun (-)"},
}};

constexpr std::array<Term, 2> kNombre{{
    {'s', "singulier (s)"},
    {'p', "pluriel (p)"},
}};

constexpr std::array<Term, 2> kSorteNom{{
    {'c', "(nom commun) (c)"},
    {'p', "(nom propre) (p)"},
}};

constexpr std::array<Term, 6> kMode{{
    {'i', "indicatif (i)"},
    {'s', "subjonctif (s)"},
    {'o', "optatif (o)"},
    {'d', "imp\xE9ratif (d)"},
    {'n', "infinitif (n)"},
    {'p', "participe (p)"},
}};

constexpr std::array<Term, 7> kTemps{{
    {'p', "pr\xE9sent (p)"},
    {'i', "imparfait (i)"},
    {'f', "futur (f)"},
    {'a', "aoriste (a)"},
    {'x', "parfait (x)"},
    {'y', "plusqueparfait (y)"},
    {'z', "futur du parfait (z)"},
}};

constexpr std::array<Term, 4> kVoix{{
    {'a', "actif (a)"},
    {'m', "moyen (m)"},
    {'p', "passif (p)"},
    {'e', "moyen ou passif (e)"},
}};

constexpr std::array<Term, 3> kPersonne{{
    {'1', "1\xE8re personne (1)"},
    {'2', "2\xE8me personne (2)"},
    {'3', "3\xE8me personne (3)"},
}};

constexpr std::array<Term, 9> kTypeAdjectif{{
    {'n', "normal (n)"},
    {'s', "possessif (s)"},
    {'d', "d\xE9monstratif (d)"},
    {'q', "interrogatif (q)"},
    {'i', "ind\xE9""fini (i)"},
    {'t', "intensif (t)"},
    {'c', "cardinal (c)"},
    {'o', "ordinal (o)"},
    {'m', "nombre (m)"},
}};

constexpr std::string_view kDegreAucun = "aucun (n)";
constexpr std::array<Term, 3> kDegre{{
    {'n', kDegreAucun},
    {'c', "comparatif (c)"},
    {'s', "superlatif (s)"},
}};

constexpr std::array<Term, 8> kTypePronom{{
    {'p', "personnel (p)"},
    {'r', "relatif (r)"},
    {'d', "d\xE9monstratif (d)"},
    {'q', "interrogatif (q)"},
    {'i', "ind\xE9""fini (i)"},
    {'t', "intensif (t)"},
    {'x', "r\xE9""fl\xE9""chi (x)"},
    {'e', "r\xE9""ciproque (e)"},
}};

constexpr std::array<Term, 4> kCasPreposition{{
    {'g', "g\xE9nitif (g)"},
    {'a', "accusatif (a)"},
    {'d', "datif (d)"},
    {'p', "ind\xE9termin\xE9 (p)"},
}};

constexpr std::array<Term, 2> kSorteConjonction{{
    {'c', "coordination (c)"},
    {'s', "subordination (s)"},
}};

// The literal that the conjunction's analysis puts between its type and its kind.
constexpr std::string_view kLitteralDe = "de ";

// Stands for an absent adjective type; passes the length test and adds one blank.
constexpr std::string_view kTypeAdjectifAbsent = "    ";

// Value of the 1-based position `pos`: its tagged term, the bare character when the table
// lacks it, empty when the code is too short.
std::string valeur(std::string_view code, std::size_t pos, Table table) {
    if (code.size() < pos) return {};
    const char c = code[pos - 1];
    for (const auto& t : table)
        if (t.letter == c) return std::string(t.tagged);
    return std::string(1, c);
}

// Joins the values, each without its last three characters. Any value shorter than three
// characters (bare character or empty) makes the whole text fail: empty result.
std::string composer(std::initializer_list<std::string_view> values) {
    std::string out;
    for (auto v : values) {
        if (v.size() < 3) return {};
        out.append(v.substr(0, v.size() - 3));
    }
    return out;
}

CodeMorphResult resultat(std::string analyse) {
    CodeMorphResult r;
    r.handled = true;
    r.analyse = std::move(analyse);
    return r;
}

void presets(CodeMorphResult& r, std::initializer_list<std::string_view> texts) {
    std::size_t i = 0;
    for (auto t : texts) r.presets[i++] = std::string(t);
}

// Decoders that read nothing after the part of speech.
CodeMorphResult typeSeul(std::string_view type) {
    CodeMorphResult r = resultat(composer({type}));
    presets(r, {type, "", "", "", "", ""});
    return r;
}

}  // namespace

CodeMorphResult fctLireCodeMorphNom(std::string_view code) {
    const std::string cas = valeur(code, 2, kCas);
    const std::string genre = valeur(code, 3, kGenre);
    const std::string nombre = valeur(code, 4, kNombre);
    const std::string sorte = valeur(code, 5, kSorteNom);
    CodeMorphResult r = resultat(composer({kNom, cas, genre, nombre, sorte}));
    presets(r, {kNom, cas, genre, nombre, sorte, ""});
    return r;
}

CodeMorphResult fctLireCodeMorphVerbe(std::string_view code) {
    const std::string mode = valeur(code, 2, kMode);
    const std::string temps = valeur(code, 3, kTemps);
    const std::string voix = valeur(code, 4, kVoix);
    CodeMorphResult r;
    if (code.size() == 6) {
        // Finite verb: person and number.
        const std::string personne = valeur(code, 5, kPersonne);
        const std::string nombre = valeur(code, 6, kNombre);
        r = resultat(composer({kVerbe, mode, temps, voix, personne, nombre}));
        presets(r, {kVerbe, mode, temps, voix, personne, nombre});
        r.showPopup = true;
    } else {
        // Participle or infinitive: case, gender and number.
        const std::string cas = valeur(code, 5, kCas);
        const std::string genre = valeur(code, 6, kGenre);
        const std::string nombre = valeur(code, 7, kNombre);
        std::string analyse;
        if (code.size() == 7)
            analyse = composer({kVerbe, mode, temps, voix, cas, genre, nombre});
        else if (code.size() == 4)
            analyse = composer({kVerbe, mode, temps, voix});
        r = resultat(std::move(analyse));
        presets(r, {kVerbe, mode, temps, voix, cas, genre, nombre});
        r.showCbo7 = true;
    }
    replaceAll(r.analyse, "  ", " ");
    return r;
}

CodeMorphResult fctLireCodeMorphAdjectif(std::string_view code) {
    std::string type, cas, genre, nombre, degre;
    if (code.size() > 5) {
        type = valeur(code, 2, kTypeAdjectif);
        cas = valeur(code, 3, kCas);
        genre = valeur(code, 4, kGenre);
        nombre = valeur(code, 5, kNombre);
        degre = valeur(code, 6, kDegre);
    } else if (code.size() == 5) {
        cas = valeur(code, 2, kCas);
        genre = valeur(code, 3, kGenre);
        nombre = valeur(code, 4, kNombre);
        degre = valeur(code, 5, kDegre);
    }
    if (type.empty()) type = kTypeAdjectifAbsent;

    const bool complet = type.size() > 3 && cas.size() > 3 && genre.size() > 3 &&
                         nombre.size() > 3 && degre.size() > 3;
    CodeMorphResult r = resultat(complet ? composer({kAdjectif, type, cas, genre, nombre, degre})
                                         : composer({kAdjectif, type}));
    presets(r, {kAdjectif, type, cas, genre, nombre, degre == kDegreAucun ? "" : degre});
    return r;
}

CodeMorphResult fctLireCodeMorphPronom(std::string_view code) {
    const std::string type = valeur(code, 2, kTypePronom);
    const std::string cas = valeur(code, 3, kCas);
    const std::string genre = valeur(code, 4, kGenrePronom);
    const std::string nombre = valeur(code, 5, kNombre);
    CodeMorphResult r = resultat(composer({kPronom, type, cas, genre, nombre}));
    presets(r, {kPronom, type, cas, genre, nombre, ""});
    return r;
}

CodeMorphResult fctLireCodeMorphArticle(std::string_view code) {
    const std::string cas = valeur(code, 2, kCas);
    const std::string genre = valeur(code, 3, kGenre);
    const std::string nombre = valeur(code, 4, kNombre);
    CodeMorphResult r = resultat(composer({kArticle, cas, genre, nombre}));
    presets(r, {kArticle, cas, genre, nombre, "", ""});
    return r;
}

CodeMorphResult fctLireCodeMorphPreposition(std::string_view code) {
    const std::string cas = valeur(code, 2, kCasPreposition);
    CodeMorphResult r = resultat(composer({kPreposition, cas}));
    presets(r, {kPreposition, cas, "", "", "", ""});
    return r;
}

CodeMorphResult fctLireCodeMorphConjonction(std::string_view code) {
    const std::string sorte = valeur(code, 2, kSorteConjonction);
    // The literal is taken whole, its blank included.
    std::string analyse = composer({kConjonction, sorte});
    if (!analyse.empty())
        analyse = std::string(kConjonction.substr(0, kConjonction.size() - 3)) +
                  std::string(kLitteralDe) + sorte.substr(0, sorte.size() - 3);
    CodeMorphResult r = resultat(std::move(analyse));
    presets(r, {kConjonction, sorte, "", "", "", ""});
    return r;
}

CodeMorphResult fctLireCodeMorphAdverbe(std::string_view) { return typeSeul(kAdverbe); }
CodeMorphResult fctLireCodeMorphIndeclinable(std::string_view) { return typeSeul(kIndeclinable); }
CodeMorphResult fctLireCodeMorphParticule(std::string_view) { return typeSeul(kParticule); }
CodeMorphResult fctLireCodeMorphInterjection(std::string_view) { return typeSeul(kInterjection); }

CodeMorphResult fctLireCodeMorph(std::string_view code) {
    using Decoder = CodeMorphResult (*)(std::string_view);
    struct Entry {
        char letter;
        Decoder decoder;
    };
    static constexpr std::array<Entry, 11> kDispatch{{
        {'n', fctLireCodeMorphNom},
        {'v', fctLireCodeMorphVerbe},
        {'a', fctLireCodeMorphAdjectif},
        {'r', fctLireCodeMorphPronom},
        {'c', fctLireCodeMorphConjonction},
        {'t', fctLireCodeMorphIndeclinable},
        {'x', fctLireCodeMorphParticule},
        {'i', fctLireCodeMorphInterjection},
        {'p', fctLireCodeMorphPreposition},
        {'b', fctLireCodeMorphAdverbe},
        {'d', fctLireCodeMorphArticle},
    }};
    if (code.empty()) return {};
    for (const auto& e : kDispatch)
        if (e.letter == code[0]) return e.decoder(code);
    return {};
}

}  // namespace orvanel
