// The occurrence charts: the lines of the scratch list \tools\temp.txt counted per book of the
// New Testament, the Old Testament or the whole Bible, the counts written to
// \tools\lstntvalue.txt and read back, and the book labels of the chart's categories.
#pragma once

#include "core/text/datafolder.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::concordance {

// The book keys each chart counts, in lower case and in chart order.
extern const std::array<std::string_view, 27> kNewTestamentChartKeys;
extern const std::array<std::string_view, 39> kOldTestamentChartKeys;
extern const std::array<std::string_view, 66> kWholeBibleChartKeys;

inline constexpr std::string_view kScratchListPath = "\\tools\\temp.txt";
inline constexpr std::string_view kBookCountsPath = "\\tools\\lstntvalue.txt";
inline constexpr std::string_view kChartWorkbookPath = "\\tools\\stats.xlsx";

enum class ChartTable { NewTestament, OldTestament, WholeBible };

std::span<const std::string_view> chartKeys(ChartTable table);
// \tools\lstnt.txt, \tools\lstat.txt or \tools\lstlsg.txt.
std::string_view chartLabelList(ChartTable table);

// One counter per key: a line counts for the key that its first word (the text before its
// first blank, lower-cased) equals exactly. A line with no blank counts nowhere.
std::vector<long> countBookHits(std::string_view scratchList, std::span<const std::string_view> keys);

// The book counts file: line k is a blank and count k, every line ended by CR LF.
std::string bookCountsText(std::span<const long> counts);
// Reads `n` counts back (a missing or unreadable line gives 0).
std::vector<double> readBookCounts(std::string_view text, std::size_t n);
// Line k of a label list for key k; the key itself where the list is missing or short.
std::vector<std::string> bookLabels(const std::string* labelList, std::span<const std::string_view> keys);

struct OccurrenceChart {
    std::vector<std::string> labels;  // Windows-1252, one per key
    std::vector<double> counts;       // one per key
    std::string message;              // French, when the counts file could not be written
};

// Counts the scratch list of `data`, rewrites the book counts file and reads it back.
OccurrenceChart countOccurrences(const DataFolder& data, ChartTable table);
inline OccurrenceChart fctGraphNT(const DataFolder& data) { return countOccurrences(data, ChartTable::NewTestament); }
inline OccurrenceChart fctGraphAT(const DataFolder& data) { return countOccurrences(data, ChartTable::OldTestament); }
inline OccurrenceChart fctGraphLSG(const DataFolder& data) { return countOccurrences(data, ChartTable::WholeBible); }

}  // namespace orvanel::concordance
