#include "core/morphology/greek/hover.h"

#include "core/dictionaries/strong/strong_lookups.h"
#include "core/morphology/greek/robinson.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <array>

namespace orvanel {

namespace {

constexpr std::string_view kListeWH = "\\tools\\corrwh.txt";
constexpr std::string_view kListeStrong = "\\tools\\temp2.txt";
constexpr std::string_view kItemsLXX = "\\modules\\LXX\\temp.txt";

void retirerChiffres(std::string& s) {
    std::erase_if(s, [](char c) { return c >= '0' && c <= '9'; });
}

std::string remplace(std::string_view s, std::string_view from, std::string_view to) {
    std::string r(s);
    replaceAll(r, from, to);
    return r;
}

bool estLettreDeMot(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

RechercheStrong rechercheStrongLexique(const DataFolder& data, StrongLexicon lexicon) {
    return [&data, lexicon](std::string& numero) {
        const StrongEntry entry = fctLireStrongFrN(data, numero, lexicon);
        // Written even when empty: the renderings are never an earlier entry's.
        writeStrongEntryFiles(data, entry);
        if (!entry.key.empty()) numero = entry.key;
    };
}

std::string lireRenduLSG(const DataFolder& data) {
    const auto file = data.read(kListeStrong);
    if (!file) return {};
    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t at = line.find("LSG -");
        if (at == std::string_view::npos) continue;
        std::string_view t = at + 6 <= line.size() ? line.substr(at + 6) : std::string_view{};
        t = t.substr(0, t.find(';'));
        std::string r(t);
        retirerChiffres(r);
        return r;
    }
    return {};
}

AnalyseSurvol fctAutomatosWH(const DataFolder& data, std::string_view word, const RechercheStrong& strong) {
    AnalyseSurvol r;
    if (word.empty()) return r;
    const std::array<std::string, 3> formes{lowerCp1252(word), lowerCp1252(remplace(word, "y", "\xA7")),
                                            lowerCp1252(remplace(word, "q", "y"))};
    const auto file = data.read(kListeWH);
    if (!file) return r;

    const std::size_t L = word.size();
    std::string partStrong, reste, temps, code;
    bool trouve = false;
    LineCursor lines(*file);
    std::string_view brute;
    while (lines.next(brute)) {
        const std::string_view line = trimView(brute);
        // The item's form, whole, must be one of the forms.
        const std::string_view forme = line.substr(0, line.find(' '));
        if (forme != formes[0] && forme != formes[1] && forme != formes[2]) continue;
        trouve = true;
        const std::size_t acc = line.find('{');
        std::string_view s = L < line.size() ? line.substr(L) : std::string_view{};
        if (acc != std::string_view::npos) s = acc > L ? line.substr(L, acc - L) : std::string_view{};
        std::string sp = trim(s);
        if (sp.size() == 9)
            sp = sp.substr(0, 4);
        else if (const auto b = sp.find(' '); b != std::string::npos)
            sp = sp.substr(0, b);
        const std::size_t debutReste = L + sp.size() + 1;
        const std::string rs = debutReste < line.size() ? trim(line.substr(debutReste)) : std::string();
        partStrong = sp;
        if (const auto b = rs.find(' '); b != std::string::npos) {
            temps = rs.substr(0, b);
            code = rs.substr(b + 1);
            reste.clear();
            break;
        }
        reste = rs;
        code = rs;
    }
    // A word that is not in the list shows nothing, not an earlier entry's renderings.
    if (!trouve) return r;

    partStrong = trim(partStrong);
    const std::size_t n = partStrong.size();
    if (n >= 8) partStrong.resize(4);
    else if (n >= 5) partStrong.resize(n - 4);
    if (!partStrong.empty() && strong) strong(partStrong);

    r.analyse = true;
    r.lblStrong = temps.empty() ? partStrong : partStrong + ", temps : " + temps;
    // No number, no entry: no renderings of an earlier one.
    r.lblResultat = partStrong.empty() ? std::string() : lireRenduLSG(data);
    std::string copie = code;
    retirerChiffres(copie);
    const ComplementResult c = fctLireComplement(data, copie);
    const std::string morpho = c.description.empty() ? copie + "- ?" : c.description;
    r.infobulle = r.lblResultat.substr(0, 35) + " - " + morpho;
    r.lblMorpho = morpho;
    r.morphoVisible = true;
    return r;
}

AnalyseSurvol fctAutomatosBHS(const DataFolder& data, std::string_view word, const RechercheStrong& strong) {
    AnalyseSurvol r;
    if (word.empty()) return r;
    std::string numero;
    if (const auto file = data.read(kListeStrong)) {
        LineCursor lines(*file);
        std::string_view line;
        while (lines.next(line)) {
            if (!contains(line, word) || !contains(line, "<")) continue;
            const std::size_t fin = line.find('>');
            if (fin != std::string_view::npos && fin > 1) numero = std::string(line.substr(1, fin - 1));
            break;
        }
    }
    r.analyse = true;
    // A word without its Strong tag shows no renderings of an earlier entry.
    if (numero.empty()) return r;
    const std::string trouve = numero;
    if (strong) strong(numero);
    r.lblStrong = trouve;
    r.lblResultat = lireRenduLSG(data);
    r.infobulle = r.lblResultat.substr(0, r.lblResultat.find(','));
    r.morphoVisible = false;
    return r;
}

AnalyseSurvol fctAutomatosLXX(const DataFolder& data, std::string_view word, const RechercheStrong& strong) {
    AnalyseSurvol r;
    const std::string mot = motDepuisSymbole(word);
    std::string item;
    if (const auto file = data.read(kItemsLXX); file && !mot.empty()) {
        const std::string debut = mot + " ";
        LineCursor lines(*file);
        std::string_view line;
        while (lines.next(line))
            if (startsWith(line, debut)) {
                item = std::string(line);
                break;
            }
    }
    if (item.empty()) return r;

    // The Strong number stands between "<" and ">", the code between "{" and "}".
    std::string numero, code;
    if (const auto lt = item.find('<'); lt != std::string::npos) {
        const auto gt = item.find('>', lt);
        if (gt != std::string::npos) numero = item.substr(lt + 1, gt - lt - 1);
    }
    if (const auto acc = item.find('{'); acc != std::string::npos) {
        code = item.substr(acc + 1);
        deleteChars(code, "{}");
    }
    r.analyse = true;
    r.lblStrong = numero;
    if (!numero.empty() && strong) {
        std::string copie = numero;
        strong(copie);
    }
    r.lblResultat = numero.empty() ? std::string() : lireRenduLSG(data);
    const ComplementResult c = fctLireComplement(data, code);
    r.lblMorpho = c.description;
    std::string glose;
    if (r.lblResultat != "non traduit") {
        std::string s = r.lblResultat;
        deleteChars(s, ",");
        const auto b = s.find(' ');
        if (b != std::string::npos) glose = s.substr(0, b + 1);
    }
    r.infobulle = c.description.empty() ? glose : glose + " - " + c.description;
    r.morphoVisible = true;
    return r;
}

std::string motSymbole(std::string_view word) {
    std::string s(word);
    replaceAll(s, "v", "V");
    replaceAll(s, "y", "q");
    return s;
}

std::string motDepuisSymbole(std::string_view word) {
    std::string s(word);
    replaceAll(s, "V", "v");
    replaceAll(s, "q", "y");
    return s;
}

std::string motSousIndex(std::string_view text, long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return {};
    std::size_t i = static_cast<std::size_t>(index);
    if (!estLettreDeMot(text[i])) return {};
    std::size_t debut = i, fin = i;
    while (debut > 0 && estLettreDeMot(text[debut - 1])) --debut;
    while (fin + 1 < text.size() && estLettreDeMot(text[fin + 1])) ++fin;
    return std::string(text.substr(debut, fin - debut + 1));
}

std::string codeWHM(const DataFolder& data, std::string_view word) {
    const auto file = data.read("\\modules\\WHM\\temp2.txt");
    if (!file) return {};
    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        // An empty line contains no word, not even the empty one.
        if (line.empty() || !contains(line, word)) continue;
        const std::size_t at = line.find('@');
        return at == std::string_view::npos ? std::string() : std::string(line.substr(at + 1));
    }
    return {};
}

}  // namespace orvanel
