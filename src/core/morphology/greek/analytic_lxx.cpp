#include "core/morphology/greek/analytic_lxx.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <array>

namespace orvanel {

namespace {

struct NomAnglais {
    std::string_view francais;
    std::string_view anglais;
};

// "Nehemia", "Song of Salomon" and "Isaiah " (trailing blank) are the headers' own spellings.
constexpr std::array<NomAnglais, 39> kNoms{{
    {"Gen\xE8se", "Genesis"}, {"Exode", "Exodus"}, {"L\xE9vitique", "Leviticus"},
    {"Nombres", "Numbers"}, {"Deut\xE9ronome", "Deuteronomy"}, {"Josu\xE9", "Joshua"},
    {"Juges", "Judges"}, {"Ruth", "Ruth"}, {"1 Samuel", "1 Samuel"}, {"2 Samuel", "2 Samuel"},
    {"1 Rois", "1 Kings"}, {"2 Rois", "2 Kings"}, {"1 Chroniques", "1 Chronicles"},
    {"2 Chroniques", "2 Chronicles"}, {"Esdras", "Ezra"}, {"N\xE9h\xE9mie", "Nehemia"},
    {"Esther", "Esther"}, {"Job", "Job"}, {"Psaumes", "Psalms"}, {"Proverbes", "Proverbs"},
    {"Eccl\xE9siaste", "Ecclesiastes"}, {"Cantique des cantiques", "Song of Salomon"},
    {"Esa\xEF" "e", "Isaiah "}, {"J\xE9r\xE9mie", "Jeremiah"}, {"Lamentations", "Lamentations"},
    {"Ez\xE9\x63hiel", "Ezekiel"}, {"Daniel", "Daniel"}, {"Os\xE9\x65", "Hosea"}, {"Jo\xEBl", "Joel"},
    {"Amos", "Amos"}, {"Abdias", "Obadiah"}, {"Jonas", "Jonah"}, {"Mich\xE9\x65", "Micah"},
    {"Nahoum", "Nahum"}, {"Habaquq", "Habakkuk"}, {"Sophonie", "Zephaniah"}, {"Agg\xE9\x65", "Haggai"},
    {"Zacharie", "Zechariah"}, {"Malachie", "Malachi"},
}};

bool chiffres(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A chapter header: one of the English names, one blank and a number.
bool estEnTete(std::string_view line) {
    for (const auto& n : kNoms)
        if (startsWith(line, n.anglais) && line.size() > n.anglais.size() + 1 &&
            line[n.anglais.size()] == ' ' && chiffres(line.substr(n.anglais.size() + 1)))
            return true;
    return false;
}

}  // namespace

std::string_view nomAnglaisLXX(std::string_view livre) {
    for (const auto& n : kNoms)
        if (n.francais == livre) return n.anglais;
    return {};
}

VersetAnalytique fctAnalyticLXX(const DataFolder& data, std::string_view livre, std::string_view chapitre,
                                std::string_view verset) {
    VersetAnalytique v;
    std::string entete(nomAnglaisLXX(livre));
    entete += ' ';
    entete += chapitre;
    v.cleVerset = std::string(verset) + " ";

    const auto file = data.read("\\modules\\LXX\\lxxm.dat");
    if (!file) return v;
    v.fichierLu = true;

    LineCursor lines(*file);
    std::string_view line;
    bool dansChapitre = false;
    while (lines.next(line)) {
        if (line == entete) {
            dansChapitre = true;
            continue;
        }
        if (!dansChapitre) continue;
        if (estEnTete(line)) {
            dansChapitre = false;
            continue;
        }
        if (!contains(line, v.cleVerset)) continue;
        v.texte = trim(line.size() > v.cleVerset.size() ? line.substr(v.cleVerset.size()) : std::string_view{});
        dansChapitre = false;  // a repeated header starts the search again
    }
    v.resultat = v.texte;
    replaceAll(v.resultat, "} ", "}\r\n");
    return v;
}

bool ecrireItemsLXX(const DataFolder& data, std::string_view livre, std::string_view chapitre,
                    std::string_view verset) {
    const VersetAnalytique v = fctAnalyticLXX(data, livre, chapitre, verset);
    if (v.resultat.empty()) return false;
    return data.writeWhole("\\modules\\LXX\\temp.txt", v.resultat + "\r\n");
}

}  // namespace orvanel
