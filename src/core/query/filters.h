// What the query window does with its result references: the six corpus filters, the corpus
// suffix of a query, the statistics per group, the copy text and the passage a click shows.
#pragma once

#include "core/query/evaluation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::query {

enum class CorpusFilter { Evangiles, Luc, Jean, Paul, PaulHb, EC };

// Each keeps, in order and with duplicates, the references whose book key (the text before
// the first blank) is one of its keys. The Gospels filter stops at the first "Act" reference.
std::vector<std::string> fctFiltreEvangiles(const std::vector<std::string>& references);
std::vector<std::string> fctFiltreLuc(const std::vector<std::string>& references);
std::vector<std::string> fctFiltreJean(const std::vector<std::string>& references);
std::vector<std::string> fctFiltrePaul(const std::vector<std::string>& references);
std::vector<std::string> fctFiltrePaulHb(const std::vector<std::string>& references);
std::vector<std::string> fctFiltreEC(const std::vector<std::string>& references);
std::vector<std::string> applyFilter(CorpusFilter filter, const std::vector<std::string>& references);

// The filter a query's suffix names (compared whole, exactly), and the note it adds to the
// help line (" Aucun filtre." for none).
std::optional<CorpusFilter> filterForSuffix(const std::optional<std::string>& suffix);
std::string_view filterNote(std::optional<CorpusFilter> filter);

// "12 versets."
std::string versesText(std::size_t count);

// The statistics of a query over "NA27": the search once (narrowed by its suffix), then the
// count of each of the five groups, in the order of the window's bars.
inline constexpr std::array<CorpusFilter, 5> kStatisticsGroups = {
    CorpusFilter::Evangiles, CorpusFilter::Luc, CorpusFilter::Jean, CorpusFilter::Paul, CorpusFilter::EC};
struct Statistics {
    std::size_t total = 0;
    std::array<std::size_t, 5> groups{};  // in the order of kStatisticsGroups
    std::string message;                  // set when nothing was counted
};
Statistics groupCounts(const std::vector<std::string>& references);
Statistics queryStatistics(const DataFolder& data, std::string_view corpusName, std::string_view queryText);

// The copy: "Matthieu 1:1, 1:2, Marc 2:3." (French book names, each named once per run).
std::string copyText(const std::vector<std::string>& references);

// The passage a clicked reference shows in the analysis window; nullopt for an entry without
// a reference or with a key no catalogue row holds.
struct QueryHit {
    std::string version;  // "NA27", "LXX", "APF-G", "Flavius Jos\xE8phe", "Philon - Gr"
    std::string book;
    std::string chapter;
    std::string verse;
};
std::optional<QueryHit> queryHit(std::string_view entry, std::string_view corpusName);

}  // namespace orvanel::query
