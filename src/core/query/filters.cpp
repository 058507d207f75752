#include "core/query/filters.h"
#include "core/text/counts.h"

#include "core/catalogue/references.h"
#include "core/concordance/concordance.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"

#include <span>

namespace orvanel::query {

namespace {

using Keys = std::span<const std::string_view>;

constexpr std::string_view kGospels[] = {"Mat", "Mar", "Luk", "Joh"};
constexpr std::string_view kLuke[] = {"Luk", "Act"};
constexpr std::string_view kJohn[] = {"Joh", "Re", "Rev", "1Jo", "2Jo", "3Jo"};
constexpr std::string_view kPaul[] = {"Rom", "1Co", "2Co", "Gal", "Eph", "Phi", "Col", "1Th", "2Th", "1Ti", "2Ti", "Tit", "Phm"};
constexpr std::string_view kPaulHebrews[] = {"Rom", "1Co", "2Co", "Gal", "Eph", "Phi", "Col", "1Th",
                               "2Th", "1Ti", "2Ti", "Tit", "Phm", "Heb"};
constexpr std::string_view kCatholic[] = {"Jam", "1Pe", "2Pe", "Jud"};

std::string_view keyOf(std::string_view reference) { return reference.substr(0, reference.find(' ')); }

std::vector<std::string> keep(const std::vector<std::string>& references, Keys keys, std::string_view stopKey = {}) {
    std::vector<std::string> kept;
    for (const std::string& reference : references) {
        const std::string_view key = keyOf(reference);
        if (!stopKey.empty() && key == stopKey) break;
        for (const std::string_view k : keys)
            if (k == key) {
                kept.push_back(reference);
                break;
            }
    }
    return kept;
}

struct SuffixRow {
    std::string_view suffix;
    CorpusFilter filter;
};
constexpr std::array<SuffixRow, 16> kSuffixes = {{
    {"\xE9vangiles", CorpusFilter::Evangiles},
    {"Evangiles", CorpusFilter::Evangiles},
    {"evangiles", CorpusFilter::Evangiles},
    {"Luc", CorpusFilter::Luc},
    {"luc", CorpusFilter::Luc},
    {"lc", CorpusFilter::Luc},
    {"Jean", CorpusFilter::Jean},
    {"jean", CorpusFilter::Jean},
    {"Jn", CorpusFilter::Jean},
    {"jn", CorpusFilter::Jean},
    {"Paul", CorpusFilter::Paul},
    {"paul", CorpusFilter::Paul},
    {"EC", CorpusFilter::EC},
    {"ec", CorpusFilter::EC},
    {"\xE9p\xEEtres catholiques", CorpusFilter::EC},
    {"epitres catholiques", CorpusFilter::EC},
}};

}  // namespace

std::vector<std::string> fctFiltreEvangiles(const std::vector<std::string>& r) { return keep(r, kGospels, "Act"); }
std::vector<std::string> fctFiltreLuc(const std::vector<std::string>& r) { return keep(r, kLuke); }
std::vector<std::string> fctFiltreJean(const std::vector<std::string>& r) { return keep(r, kJohn); }
std::vector<std::string> fctFiltrePaul(const std::vector<std::string>& r) { return keep(r, kPaul); }
std::vector<std::string> fctFiltrePaulHb(const std::vector<std::string>& r) { return keep(r, kPaulHebrews); }
std::vector<std::string> fctFiltreEC(const std::vector<std::string>& r) { return keep(r, kCatholic); }

std::vector<std::string> applyFilter(CorpusFilter filter, const std::vector<std::string>& references) {
    switch (filter) {
    case CorpusFilter::Evangiles: return fctFiltreEvangiles(references);
    case CorpusFilter::Luc: return fctFiltreLuc(references);
    case CorpusFilter::Jean: return fctFiltreJean(references);
    case CorpusFilter::Paul: return fctFiltrePaul(references);
    case CorpusFilter::PaulHb: return fctFiltrePaulHb(references);
    case CorpusFilter::EC: return fctFiltreEC(references);
    }
    return {};
}

std::optional<CorpusFilter> filterForSuffix(const std::optional<std::string>& suffix) {
    if (!suffix) return std::nullopt;
    for (const SuffixRow& row : kSuffixes)
        if (row.suffix == *suffix) return row.filter;
    return std::nullopt;
}

std::string_view filterNote(std::optional<CorpusFilter> filter) {
    if (!filter) return " Aucun filtre.";
    switch (*filter) {
    case CorpusFilter::Evangiles: return " Filtre : \xE9vangiles.";
    case CorpusFilter::Luc: return " Filtre : corpus lucanien (Luc, Actes).";
    case CorpusFilter::Jean: return " Filtre : corpus johannique (Jean, 1,2,3 Jn, R\xE9v\xE9lation).";
    case CorpusFilter::Paul:
        return " Filtre : corpus paulinien (Rm, 1,2 Co, Gal, Eph, Php, Col, 1,2Th, 1,2 Ti, Tite, Phm).";
    case CorpusFilter::PaulHb: return " Aucun filtre.";  // reached from the menu only
    case CorpusFilter::EC: return " Filtre : Jacques, Jude, 1,2 Pierre.";
    }
    return {};
}

std::string versesText(std::size_t count) { return counted(static_cast<std::int64_t>(count), "verset") + "."; }

Statistics queryStatistics(const DataFolder& data, std::string_view corpusName, std::string_view queryText) {
    Statistics statistics;
    const ParsedQuery parsed = parseQuery(queryText);
    if (!parsed.query) {
        statistics.message = parsed.error;
        return statistics;
    }
    SearchResult result = runQuery(data, corpusName, *parsed.query);
    if (result.stopped) {
        statistics.message = std::move(result.message);
        return statistics;
    }
    if (const auto filter = filterForSuffix(parsed.query->suffix))
        result.references = applyFilter(*filter, result.references);
    return groupCounts(result.references);
}

Statistics groupCounts(const std::vector<std::string>& references) {
    Statistics statistics;
    statistics.total = references.size();
    for (std::size_t i = 0; i < kStatisticsGroups.size(); ++i)
        statistics.groups[i] = applyFilter(kStatisticsGroups[i], references).size();
    return statistics;
}

std::string copyText(const std::vector<std::string>& references) {
    if (references.empty()) return {};
    std::string text;
    std::string previous;
    bool first = true;
    for (const std::string& reference : references) {
        const std::size_t blank = reference.find(' ');
        const std::string name = fctRefVerset(std::string_view(reference).substr(0, blank));
        const std::string place = blank == std::string::npos ? std::string() : reference.substr(blank + 1);
        if (first || name != previous) text += name + " " + place;
        else text += place;
        text += ", ";
        previous = name;
        first = false;
    }
    replaceAll(text, ",.", ".");
    if (!text.empty()) text.pop_back();
    text += ".";
    replaceAll(text, " ,", ", ");
    replaceAll(text, ", .", ".");
    replaceAll(text, ",.", ".");
    return text;
}

std::optional<QueryHit> queryHit(std::string_view entry, std::string_view corpusName) {
    const concordance::HitReference cut = concordance::cutHit(entry);
    if (cut.key.empty() || cut.verse.empty()) return std::nullopt;
    std::string book = bookTitleForKey(cut.key, KeyRows::WithCorpora);
    if (book.empty()) return std::nullopt;
    QueryHit hit;
    if (corpusName == "JOS") hit.version = "Flavius Jos\xE8phe";
    else if (corpusName == "PHIL") hit.version = "Philon - Gr";
    else hit.version = std::string(corpusName);
    hit.book = std::move(book);
    hit.chapter = cut.chapter;
    hit.verse = cut.verse;
    return hit;
}

}  // namespace orvanel::query
