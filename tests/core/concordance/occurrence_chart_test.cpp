#include "core/concordance/occurrence_chart.h"
#include "core/search/results.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvanel::concordance {
namespace {

long countOf(ChartTable table, std::string_view list, std::string_view key) {
    const auto keys = chartKeys(table);
    const auto counts = countBookHits(list, keys);
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k] == key) return counts[k];
    return -1;  // the key is not in the table
}

long total(ChartTable table, std::string_view list) {
    long sum = 0;
    for (long c : countBookHits(list, chartKeys(table))) sum += c;
    return sum;
}

TEST(OccurrenceChart, TablesHoldTheirKeysInOrder) {
    EXPECT_EQ(chartKeys(ChartTable::NewTestament).size(), 27u);
    EXPECT_EQ(chartKeys(ChartTable::OldTestament).size(), 39u);
    const auto all = chartKeys(ChartTable::WholeBible);
    ASSERT_EQ(all.size(), 66u);
    EXPECT_EQ(all[0], "gen");
    EXPECT_EQ(all[38], "mal");
    EXPECT_EQ(all[39], "mat");
    EXPECT_EQ(all[65], "rev");
}

TEST(OccurrenceChart, CountsTheFirstWordOfEachLine) {
    using T = ChartTable;
    const struct {
        const char* list;
        T table;
        const char* key;
        long expected;  // -1: the key is not in that table
        long total;
    } cases[] = {
        {"Mat 1:1\r\n", T::NewTestament, "mat", 1, 1},
        {"MAT 1:1 Livre de la g\xE9n\xE9" "alogie\r\n", T::NewTestament, "mat", 1, 1},
        {"Matthieu 1:1\r\n", T::NewTestament, "mat", 0, 0},
        {"Mat1:1\r\n", T::NewTestament, "mat", 0, 0},
        {" Mat 1:1\r\n", T::NewTestament, "mat", 0, 0},
        {"Mat\r\n", T::NewTestament, "mat", 0, 0},
        {"Tob 1:1\r\n", T::NewTestament, "tob", -1, 0},
        {"Tob 1:1\r\n", T::OldTestament, "tob", -1, 0},
        {"Tob 1:1\r\n", T::WholeBible, "tob", -1, 0},
        {"Jud 1:3\r\n", T::NewTestament, "jud", 1, 1},
        {"Jud 1:3\r\n", T::WholeBible, "jud", 1, 1},
        {"Jud 1:3\r\n", T::OldTestament, "jdg", 0, 0},
        {"Jdg 1:3\r\n", T::OldTestament, "jdg", 1, 1},
        {"Jdg 1:3\r\n", T::WholeBible, "jdg", 1, 1},
        {"Jdg 1:3\r\n", T::NewTestament, "jud", 0, 0},
        {"Joh 3:16\r\nJoh 3:16\r\n", T::NewTestament, "joh", 2, 2},
        {"Rev 22:21", T::WholeBible, "rev", 1, 1},  // last line without its CR LF
        {"Gen 1:1\nExo 2:2\n", T::OldTestament, "exo", 1, 2},
        {"\r\n", T::WholeBible, "gen", 0, 0},
        {"", T::WholeBible, "gen", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countOf(c.table, c.list, c.key), c.expected) << c.list << " / " << c.key;
        EXPECT_EQ(total(c.table, c.list), c.total) << c.list;
    }
}

TEST(OccurrenceChart, CountsFileRoundTrips) {
    const std::vector<long> counts{0, 12, 3};
    const std::string text = bookCountsText(counts);
    EXPECT_EQ(text, " 0\r\n 12\r\n 3\r\n");
    EXPECT_EQ(readBookCounts(text, 3), (std::vector<double>{0, 12, 3}));
    // A short or damaged file gives zeros, never fewer rows.
    EXPECT_EQ(readBookCounts(" 5\r\nx\r\n", 4), (std::vector<double>{5, 0, 0, 0}));
}

TEST(OccurrenceChart, LabelsFallBackToKeys) {
    const std::array<std::string_view, 3> keys{"mat", "mar", "luk"};
    const std::string list = "Matthieu\r\nMarc\r\n";
    EXPECT_EQ(bookLabels(&list, keys), (std::vector<std::string>{"Matthieu", "Marc", "luk"}));
    EXPECT_EQ(bookLabels(nullptr, keys), (std::vector<std::string>{"mat", "mar", "luk"}));
}

TEST(OccurrenceChart, EmptyListGivesNZeroLines) {
    test::TempDir data, user;
    const DataFolder folder(data.path(), user.path());
    ASSERT_TRUE(folder.writeWhole(kScratchListPath, search::scratchList({})));
    EXPECT_EQ(readFileBytes(user.path() / "tools/temp.txt").value_or(""), "\r\n");

    const OccurrenceChart chart = fctGraphNT(folder);
    EXPECT_TRUE(chart.message.empty());
    std::string expected;
    for (int k = 0; k < 27; ++k) expected += " 0\r\n";
    EXPECT_EQ(readFileBytes(user.path() / "tools/lstntvalue.txt").value_or(""), expected);
    EXPECT_EQ(chart.counts, std::vector<double>(27, 0));
    ASSERT_EQ(chart.labels.size(), 27u);
}

TEST(OccurrenceChart, ChartsReadTheListAndLabelsOfTheirTable) {
    test::TempDir data, user;
    data.write("tools/LSTAT.TXT", "Gen\xE8se\r\nExode\r\n");
    const DataFolder folder(data.path(), user.path());
    ASSERT_TRUE(folder.writeWhole(kScratchListPath, "Gen 1:1\r\nExo 3:14\r\nGen 2:3\r\nMat 1:1\r\n"));
    const OccurrenceChart ot = fctGraphAT(folder);
    ASSERT_EQ(ot.counts.size(), 39u);
    EXPECT_EQ(ot.counts[0], 2);
    EXPECT_EQ(ot.counts[1], 1);
    EXPECT_EQ(ot.labels[0], "Gen\xE8se");
    EXPECT_EQ(ot.labels[2], "lev");

    // A second chart in a row counts the new list, not the old counts.
    ASSERT_TRUE(folder.writeWhole(kScratchListPath, "Mat 1:1\r\n"));
    const OccurrenceChart all = fctGraphLSG(folder);
    EXPECT_EQ(all.counts[0], 0);
    EXPECT_EQ(all.counts[39], 1);
}

TEST(OccurrenceChart, FailedCountsWriteIsReported) {
    test::TempDir data, user;
    const DataFolder folder(data.path(), user.path());
    ASSERT_TRUE(folder.writeWhole(kScratchListPath, "Mat 1:1\r\n"));
    // A folder in the counts file's place: the write fails.
    std::filesystem::create_directories(user.path() / "tools/lstntvalue.txt/x");
    const OccurrenceChart chart = fctGraphNT(folder);
    EXPECT_NE(chart.message.find("lstntvalue.txt"), std::string::npos);
    EXPECT_EQ(chart.counts[0], 1);
}

}  // namespace
}  // namespace orvanel::concordance
