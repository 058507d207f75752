#include "core/search/dispatch.h"

#include "core/catalogue/books.h"
#include "core/search/greek_hebrew_search.h"
#include "core/text/cp1252.h"

#include <array>

namespace orvanel::search {
namespace {

using T = SearchType;
using R = RangeOption;

constexpr std::array<DispatchRow, 22> kRows = {{
    {"LSG", T::AllWords, R::Bible, "fctRechLSG1", &fctRechLSG1},
    {"LSG", T::AllWords, R::AT, "fctRechLSG2", &fctRechLSG2},
    {"LSG", T::AllWords, R::NT, "fctRechLSG3", &fctRechLSG3},
    {"LSG", T::AllWords, R::Book, "fctRechLSG4", &fctRechLSG4},
    {"LSG", T::OneOfWords, R::Bible, "fctRechLSG5", &fctRechLSG5},
    {"LSG", T::OneOfWords, R::AT, "fctRechLSG6", &fctRechLSG6},
    {"LSG", T::OneOfWords, R::NT, "fctRechLSG7", &fctRechLSG7},
    {"LSG", T::OneOfWords, R::Book, "fctRechLSG8", &fctRechLSG8},
    {"LSG", T::ExactPhrase, R::Bible, "fctRechLSG9", &fctRechLSG9},
    {"LSG", T::ExactPhrase, R::AT, "fctRechLSG10", &fctRechLSG10},
    {"LSG", T::ExactPhrase, R::NT, "fctRechLSG11", &fctRechLSG11},
    {"LSG", T::ExactPhrase, R::Book, "fctRechLSG12", &fctRechLSG12},
    {"NA27", T::AllWords, R::NT, "fctRechNA271", &fctRechNA271},
    {"NA27", T::OneOfWords, R::NT, "fctRechNA272", &fctRechNA272},
    {"NA27", T::AllWords, R::Book, "fctRechNA271b", &fctRechNA271b},
    {"NA27", T::OneOfWords, R::Book, "fctRechNA273", &fctRechNA273},
    {"NA27", T::ExactPhrase, R::NT, "fctRechNA274", &fctRechNA274},
    {"NA27", T::ExactPhrase, R::Book, "fctRechNA275", &fctRechNA275},
    {"TM*", T::AllWords, R::AT, "fctRechTM1", &fctRechTM1},
    {"TM*", T::AllWords, R::Book, "fctRechTM4", &fctRechTM4},
    {"TM*", T::ExactPhrase, R::AT, "fctRechTM10", &fctRechTM10},
    {"TM*", T::ExactPhrase, R::Book, "fctRechTM12", &fctRechTM12},
}};

struct SetupRow {
    std::string_view version;  // empty: any other text
    VersionSetup setup;
};
constexpr std::array<SetupRow, 3> kSetups = {{
    {"NA27", {"Bwgrkn", 14, false, false, true, R::NT, "Matthieu", BookList::NewTestament}},
    {"TM*", {"Bwhebb", 16, false, true, false, R::AT, "Gen\xE8se", BookList::OldTestament}},
    {"", {"MS Sans Serif", 10, true, true, true, R::Bible, "Gen\xE8se", BookList::All}},
}};

struct InfoRow {
    std::string_view control;
    const char* text;
};
constexpr std::array<InfoRow, 13> kInfo = {{
    {"btnFermer", "Fermer la Recherche multicrit\xE8res"},
    {"btnGo", "Lancer la recherche"},
    {"btnStats", "Editer un tableau de statistiques"},
    {"Command1", "Copier la liste des versets dans Notepad et l'ouvrir."},
    {"Command2", "Afficher les claviers grec/h\xE9""breu pour faciliter la saisie"},
    {"chkRacine", "Recherche lemmatique. Attention, les options Limites et Exclure sont d\xE9""sactiv\xE9""es."},
    {"txtMots", "Saisissez un ou plusieurs mots \xE0 rechercher"},
    {"txtExclure", "Indiquez un mot ou un groupe de mot (ordre respect\xE9) \xE0 exclure des r\xE9sultats de recherche"},
    {"optAT", "Ne rechercher que dans l'Ancien Testament"},
    {"optNT", "Ne rechercher que dans le Nouveau Testament"},
    {"optTous", "Tous les mots figurent dans le verset, pas n\xE9""cessairement dans le m\xEAme ordre."},
    {"optExact", "Recherche l'expression exacte (casse et ordre respect\xE9s)"},
    {"Form", ""},
}};

}  // namespace

const std::span<const DispatchRow> kSearchDispatch{kRows};

const DispatchRow* findProcedure(std::string_view version, SearchType type, RangeOption range) {
    for (const DispatchRow& row : kRows)
        if (row.version == version && row.type == type && row.range == range) return &row;
    return nullptr;
}

std::string rangeValue(RangeOption range, std::string_view bookName) {
    switch (range) {
    case R::Bible: return "bible";
    case R::AT: return "at";
    case R::NT: return "nt";
    case R::Book: return fctSetRange(bookName);
    case R::None: break;
    }
    return {};
}

VersionSetup versionSetup(std::string_view version) {
    for (const SetupRow& row : kSetups)
        if (row.version == version || row.version.empty()) return row.setup;
    return kSetups.back().setup;
}

std::vector<std::string_view> bookNames(BookList list) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        const bool nt = isNewTestament(static_cast<int>(i));
        if (list == BookList::All || (list == BookList::NewTestament) == nt) names.push_back(kBooks[i].french);
    }
    return names;
}

std::string_view listedBook(std::string_view version, std::string_view typed) {
    const std::string sought = lowerCp1252(trimView(typed));
    if (sought.empty()) return {};
    for (std::string_view name : bookNames(versionSetup(version).books))
        if (lowerCp1252(name) == sought) return name;
    return {};
}

std::string unlistedBookMessage(std::string_view version, std::string_view typed) {
    const std::string_view name = trimView(typed);
    if (name.empty()) return "Choisissez dans la liste le livre o\xF9 chercher.";
    return "Le livre " + std::string(name) + " n'existe pas dans la version " + std::string(version) +
           " : choisissez un livre de la liste.";
}

WordsFont wordsFont(std::string_view version) {
    if (version == "LXX" || version == "NA27") return {"Bwgrkn", 14, true};
    if (version == "TM*") return {"Bwhebb", 14, false};
    return {"MS Sans Serif", 10, false};
}

WordsFont excludeFont(std::string_view version) {
    if (version == "NA27") return {"Bwgrkn", 14, false};
    if (version == "TM*") return {"Bwhebb", 14, false};
    return {"MS Sans Serif", 10, false};
}

std::string_view versionAtLoad(std::string_view analysisVersion) {
    if (analysisVersion == "NA27") return "NA27";
    if (analysisVersion == "BHS") return "TM*";
    return "LSG";
}

std::string_view versionForClick(std::string_view searchVersion) {
    if (searchVersion == "NA27") return "NA27";
    if (searchVersion == "TM*") return "BHS";
    if (searchVersion == "LXX") return "LXX";
    return "LSG";
}

const char* infoLine(std::string_view control) {
    for (const InfoRow& row : kInfo)
        if (row.control == control) return row.text;
    return nullptr;
}

}  // namespace orvanel::search
