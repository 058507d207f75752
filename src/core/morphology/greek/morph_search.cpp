#include "core/morphology/greek/morph_search.h"

#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

struct FichierVersion {
    std::string_view version;
    std::string_view fichier;
};

constexpr std::array<FichierVersion, 3> kFichiers{{
    {"WH+", "\\modules\\WHpars\\whm.txt"},
    {"NA27", "\\modules\\NA27\\na27p.txt"},
    {"LXX", "\\modules\\LXX\\lxx.txt"},
}};

constexpr std::array<LivreRecherche, 66> kLivres{{
    {"Gen", "Gen\xE8se"}, {"Exo", "Exode"}, {"Lev", "L\xE9vitique"}, {"Num", "Nombres"},
    {"Deu", "Deut\xE9ronome"}, {"Jos", "Josu\xE9"}, {"Jdg", "Juges"}, {"Rut", "Ruth"},
    {"1Sa", "1 Samuel"}, {"2Sa", "2 Samuel"}, {"1Ki", "1 Rois"}, {"2Ki", "2 Rois"},
    {"1Ch", "1 Chroniques"}, {"2Ch", "2 Chroniques"}, {"Ezr", "Esdras"}, {"Neh", "N\xE9h\xE9mie"},
    {"Est", "Esther"}, {"Job", "Job"}, {"Psa", "Psaumes"}, {"Pro", "Proverbes"},
    {"Ecc", "Eccl\xE9siaste"}, {"Sol", "Cantique des cantiques"}, {"Isa", "Esa\xEF" "e"},
    {"Jer", "J\xE9r\xE9mie"}, {"Lam", "Lamentations"}, {"Eze", "Ez\xE9\x63hiel"}, {"Dan", "Daniel"},
    {"Hos", "Os\xE9\x65"}, {"Joe", "Jo\xEBl"}, {"Amo", "Amos"}, {"Oba", "Abdias"}, {"Jon", "Jonas"},
    {"Mic", "Mich\xE9\x65"}, {"Hab", "Habaquq"}, {"Zep", "Sophonie"}, {"Hag", "Agg\xE9\x65"},
    {"Nah", "Nahoum"}, {"Zec", "Zacharie"}, {"Mal", "Malachie"},
    {"Mat", "Matthieu"}, {"Mar", "Marc"}, {"Luk", "Luc"}, {"Joh", "Jean"}, {"Act", "Actes"},
    {"Rom", "Romains"}, {"1Co", "1 Corinthiens"}, {"2Co", "2 Corinthiens"}, {"Gal", "Galates"},
    {"Eph", "Eph\xE9siens"}, {"Phi", "Philippiens"}, {"Col", "Colossiens"},
    {"1Th", "1 Thessaloniciens"}, {"2Th", "2 Thessaloniciens"}, {"1Ti", "1 Timoth\xE9\x65"},
    {"2Ti", "2 Timoth\xE9\x65"}, {"Tit", "Tite"}, {"Phm", "Phil\xE9mon"}, {"Heb", "H\xE9\x62reux"},
    {"Jam", "Jacques"}, {"1Pe", "1 Pierre"}, {"2Pe", "2 Pierre"}, {"1Jo", "1 Jean"},
    {"2Jo", "2 Jean"}, {"3Jo", "3 Jean"}, {"Jud", "Jude"}, {"Rev", "R\xE9v\xE9lation"},
}};

// Occurrences of the pattern in one line that stand after a blank or at the line's start.
std::int64_t occurrencesDansLigne(std::string_view line, std::string_view pattern) {
    std::int64_t n = 0;
    for (std::size_t pos = line.find(pattern); pos != std::string_view::npos;
         pos = line.find(pattern, pos + 1)) {
        if (pos == 0 || line[pos - 1] == ' ') ++n;
    }
    return n;
}

}  // namespace

const std::span<const LivreRecherche> kLivresRecherche{kLivres};

std::span<const LivreRecherche> livresNouveauTestament() { return kLivresRecherche.subspan(39); }

std::string_view fichierRechercheMorphologique(std::string_view version) {
    for (const auto& f : kFichiers)
        if (f.version == version) return f.fichier;
    return {};
}

std::string motifRecherche(std::string_view lemma, std::string_view code) {
    std::string s(lemma);
    s += " (";
    s += code;
    s += ')';
    return s;
}

std::string texteOccurrences(std::int64_t versets, std::int64_t occurrences) {
    if (versets == 0) return "0 passages";
    if (versets == 1) return "Une seule occurrence.";
    return " " + std::to_string(occurrences) + " occurrences, dans  " + std::to_string(versets) +
           " versets.";
}

std::string_view elementResultat(std::string_view line) {
    const std::size_t pair = line.find("  ");
    if (pair == std::string_view::npos) return {};
    return line.substr(0, pair + 1);
}

RechercheMorphologique rechercheDansTexte(std::string_view text, std::string_view pattern) {
    RechercheMorphologique r;
    if (!pattern.empty()) {
        LineCursor lines(text);
        std::string_view line;
        while (lines.next(line)) {
            if (line.find(pattern) == std::string_view::npos) continue;
            const std::int64_t n = occurrencesDansLigne(line, pattern);
            if (n == 0) continue;
            ++r.versets;
            r.occurrences += n;
            r.passages.emplace_back(elementResultat(line));
        }
    }
    r.lblOcc = texteOccurrences(r.versets, r.occurrences);
    r.viderLabel1 = r.versets == 0;
    return r;
}

RechercheMorphologique fctRechercheMorphologique(const DataFolder& data, std::string_view version,
                                                 std::string_view pattern) {
    const std::string_view fichier = fichierRechercheMorphologique(version);
    const auto text = fichier.empty() ? nullptr : data.read(fichier);
    return rechercheDansTexte(text ? std::string_view(*text) : std::string_view{}, pattern);
}

std::optional<LieuHit> lireHit(std::string_view item, std::span<const LivreRecherche> livres,
                               std::size_t chiffresVerset) {
    if (item.empty()) return std::nullopt;
    const std::string_view t = trimView(item);
    LieuHit h;
    const std::size_t blank = t.find(' ');
    h.cle = std::string(t.substr(0, blank));
    const std::string_view apres = blank == std::string_view::npos ? std::string_view{} : t.substr(blank + 1);
    const std::size_t colon = apres.find(':');
    h.chapitre = std::string(apres.substr(0, colon));
    if (colon != std::string_view::npos) {
        std::string v(apres.substr(colon + 1, chiffresVerset));
        std::erase(v, ' ');
        h.verset = std::move(v);
    }
    for (const auto& l : livres)
        if (l.cle == h.cle) h.livre = std::string(l.nom);
    return h;
}

std::optional<std::string> formeDuHit(const DataFolder& data, std::string_view lemma) {
    const auto file = data.read("\\modules\\WHpars\\morphwh.txt");
    if (!file) return std::nullopt;
    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        if (!contains(line, lemma)) continue;
        const std::size_t blank = line.find(' ');
        return std::string(blank == std::string_view::npos ? line : line.substr(0, blank + 1));
    }
    return std::nullopt;
}

std::string lignesGraphique(std::span<const std::string> items) {
    if (items.empty()) return "\r\n";
    std::string out;
    for (const auto& i : items) {
        out += i;
        out += "\r\n";
    }
    return out;
}

}  // namespace orvanel
