#include "core/shell/dictionary_box.h"

#include "core/text/cp1252.h"

namespace orvanel {

namespace {

constexpr DictionaryOptionRow kRows[] = {
    {DictionaryOption::Grec, "optGrec", "SPIONIC", "Consulter le Dictionnaire Grec > Fran\xE7""ais + Concordance"},
    {DictionaryOption::Hebreu, "optHebreu", "OLBHEB",
     "Consulter le Dictionnaire H\xE9""breu > Fran\xE7""ais + Concordance"},
    {DictionaryOption::Latin, "optLatin", "Times New Roman",
     "Consulter le Dictionnaire Latin > Fran\xE7""ais + Analyse Morphologique"},
    {DictionaryOption::Zarudov, "optZarudov", "Bwgrkn", "Zarudov : outil de recherche ex\xE9g\xE9tique"},
    {DictionaryOption::Ency, "optEncy", "Times New Roman",
     "1. Consulter Westphal & Migne uniquement 2. Faire pr\xE9""c\xE9""der la recherche d'un '.' pour une recherche "
     "compl\xE8te (+ r\xE9""f\xE9rences anglaises)."},
};

}  // namespace

const std::span<const DictionaryOptionRow> kDictionaryOptions{kRows};

const DictionaryOptionRow& dictionaryOption(DictionaryOption option) {
    for (const DictionaryOptionRow& row : kRows)
        if (row.option == option) return row;
    return kRows[4];
}

EncyclopediaRequest encyclopediaRequest(std::string_view typed) {
    if (!typed.empty() && typed.front() == '.') return {std::string(typed.substr(1)), true};
    return {std::string(typed), false};
}

bool nothingToLookUp(DictionaryOption option, std::string_view typed) {
    if (option == DictionaryOption::Ency) return trimView(encyclopediaRequest(typed).word).empty();
    return trimView(typed).empty();
}

}  // namespace orvanel
