#include "core/concordance/occurrence_chart.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace orvanel::concordance {

const std::array<std::string_view, 27> kNewTestamentChartKeys{
    "mat", "mar", "luk", "joh", "act", "rom", "1co", "2co", "gal", "eph", "phi", "col", "1th", "2th",
    "1ti", "2ti", "tit", "phm", "heb", "jam", "1pe", "2pe", "1jo", "2jo", "3jo", "jud", "rev"};

const std::array<std::string_view, 39> kOldTestamentChartKeys{
    "gen", "exo", "lev", "num", "deu", "jos", "jdg", "rut", "1sa", "2sa", "1ki", "2ki", "1ch",
    "2ch", "ezr", "neh", "est", "job", "psa", "pro", "ecc", "sol", "isa", "jer", "lam", "eze",
    "dan", "hos", "joe", "amo", "oba", "jon", "mic", "nah", "hab", "zep", "hag", "zec", "mal"};

const std::array<std::string_view, 66> kWholeBibleChartKeys = [] {
    std::array<std::string_view, 66> keys{};
    auto end = std::copy(kOldTestamentChartKeys.begin(), kOldTestamentChartKeys.end(), keys.begin());
    std::copy(kNewTestamentChartKeys.begin(), kNewTestamentChartKeys.end(), end);
    return keys;
}();

std::span<const std::string_view> chartKeys(ChartTable table) {
    switch (table) {
    case ChartTable::NewTestament: return kNewTestamentChartKeys;
    case ChartTable::OldTestament: return kOldTestamentChartKeys;
    case ChartTable::WholeBible: break;
    }
    return kWholeBibleChartKeys;
}

std::string_view chartLabelList(ChartTable table) {
    switch (table) {
    case ChartTable::NewTestament: return "\\tools\\lstnt.txt";
    case ChartTable::OldTestament: return "\\tools\\lstat.txt";
    case ChartTable::WholeBible: break;
    }
    return "\\tools\\lstlsg.txt";
}

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Every key is three bytes: a word and a key compare as one 24-bit number.
std::uint32_t packed(std::string_view word) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[0]))) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[1]))) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[2]))) << 16;
}

std::string_view lineAt(std::string_view text, std::size_t& pos) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<long> countBookHits(std::string_view scratchList, std::span<const std::string_view> keys) {
    std::vector<long> counts(keys.size(), 0);
    std::vector<std::uint32_t> packedKeys;
    packedKeys.reserve(keys.size());
    for (std::string_view key : keys) packedKeys.push_back(key.size() == 3 ? packed(key) : 0);

    std::size_t pos = 0;
    while (pos < scratchList.size()) {
        const std::string_view line = lineAt(scratchList, pos);
        // The text before the first blank; a line that begins with a blank or has none gives
        // the empty word, which no key equals.
        const std::size_t blank = line.find(' ');
        if (blank != 3) continue;
        const std::uint32_t word = packed(line);
        for (std::size_t k = 0; k < packedKeys.size(); ++k) {
            if (packedKeys[k] == word) {
                ++counts[k];
                break;
            }
        }
    }
    return counts;
}

std::string bookCountsText(std::span<const long> counts) {
    std::string text;
    text.reserve(counts.size() * 6);
    for (long count : counts) text.append(" ").append(std::to_string(count)).append("\r\n");
    return text;
}

std::vector<double> readBookCounts(std::string_view text, std::size_t n) {
    std::vector<double> counts(n, 0);
    std::size_t pos = 0;
    for (std::size_t k = 0; k < n && pos < text.size(); ++k) {
        std::string_view line = lineAt(text, pos);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        double value = 0;
        const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (ec == std::errc()) counts[k] = value;
    }
    return counts;
}

std::vector<std::string> bookLabels(const std::string* labelList, std::span<const std::string_view> keys) {
    std::vector<std::string> labels;
    labels.reserve(keys.size());
    std::size_t pos = 0;
    for (std::string_view key : keys) {
        if (labelList && pos < labelList->size()) labels.emplace_back(lineAt(*labelList, pos));
        else labels.emplace_back(key);
    }
    return labels;
}

OccurrenceChart countOccurrences(const DataFolder& data, ChartTable table) {
    const std::span<const std::string_view> keys = chartKeys(table);
    OccurrenceChart chart;
    // The scratch list is rewritten by every caller: read it fresh, not through the cache.
    std::optional<std::string> list;
    if (const auto file = data.find(kScratchListPath)) list = readFileBytes(*file);
    const std::vector<long> counts = countBookHits(list ? std::string_view(*list) : std::string_view(), keys);

    const std::string countsText = bookCountsText(counts);
    std::optional<std::string> readBack;
    if (data.writeWhole(kBookCountsPath, countsText)) {
        if (const auto file = data.find(kBookCountsPath)) readBack = readFileBytes(*file);
    } else {
        chart.message = "Le fichier " + std::string(kBookCountsPath) +
                        " n'a pas pu \xEAtre \xE9" "crit ; l'ancien fichier est conserv\xE9.";
    }
    chart.counts = readBookCounts(readBack ? std::string_view(*readBack) : std::string_view(countsText), keys.size());

    const auto labels = data.read(chartLabelList(table));
    chart.labels = bookLabels(labels.get(), keys);
    return chart;
}

}  // namespace orvanel::concordance
