// The chapter readers over the sample data set: every version code of the version table
// (and of the main window's version list) finds its sample chapter in the file and the
// layout the table names.
#include "core/readers/chapter/page.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace orvanel {
namespace {

using test::W;

// The codes of the main window's version list, separators left out.
constexpr std::string_view kMainList[] = {"BHS*", "TM*", "NA27", "NA27*", "TC",  "GRK", "LXX",
                                          "BHS/LXX", "VUL", "BA", "DRB", "LSG", "OST", "CRP",
                                          "MRT", "FIL", "NET", "JOS", "JOS-E"};

// Codes served by the apparatus page, the parallel window and the corpus readers.
const std::set<std::string_view> kDelegated = {"TC", "BHS/LXX", "JOS", "JOS-E", "HH", "TAL"};

struct Sample {
    std::string_view code;
    std::string_view book;  // UTF-8
    std::string_view verse1;  // start of verse 1 as displayed (UTF-8; legacy codes as stored)
};

constexpr std::string_view kSegond = "Au commencement, Dieu créa les cieux et la terre.";
constexpr std::string_view kSegondJean = "Au commencement était la Parole, et la Parole était avec Dieu";
constexpr std::string_view kKjv = "In the beginning God created the heaven and the earth.";
constexpr std::string_view kWeb = "In the beginning, God created the heavens and the earth.";
constexpr std::string_view kVulgate = "In principio creavit Deus cælum et terram.";
// Greek and Hebrew as stored; Hebrew lines run from the last word to the first.
constexpr std::string_view kGreekJean = "VEn avrch/| h+n o` lo,goj( kai. o` lo,goj";
constexpr std::string_view kGreekGenese = "evn avrch/| evpoi,hsen o` qeo.j";
constexpr std::string_view kHebrewGenese = "`#r,a'h' taew> ~yim;V'h; tae ~yhil{a/ ar'B' tyviareB>";
constexpr std::string_view kHebrewJean = "`rb'D'h; hy'h' ~yhil{awe ~yhil{a/h' tae";

constexpr Sample kSamples[] = {
    {"NA27", "Jean", kGreekJean},
    {"NA27*", "Jean", kGreekJean},
    {"GRK", "Jean", kGreekJean},
    {"LXX", "Genèse", kGreekGenese},
    {"BHS", "Genèse", kHebrewGenese},
    {"BHS*", "Genèse", kHebrewGenese},
    {"TM", "Genèse", kHebrewGenese},
    {"TM*", "Genèse", ":Urah taw Mymsh ta Myhla arb tysarb"},
    {"SG", "Jean", kHebrewJean},
    {"DLZ", "Jean", kHebrewJean},
    {"TR", "Genèse", "bere'shit bara' 'elohim"},
    {"TRANS", "Jean", "en arche en ho logos"},
    {"DRB", "Genèse", kSegond},
    {"JER", "Genèse", kSegond},
    {"VUL", "Genèse", kVulgate},
    {"BFC", "Genèse", kSegond},
    {"TOB", "Genèse", kSegond},
    {"NET", "Genèse", kWeb},
    {"LSG", "Genèse", kSegond},
    {"JPS", "Genèse", kKjv},
    {"NIB", "Genèse", kWeb},
    {"NIV", "Genèse", kWeb},
    {"NASB", "Genèse", kWeb},
    {"CSB", "Genèse", kWeb},
    {"ESV", "Genèse", kWeb},
    {"NKJ", "Genèse", kWeb},
    {"NRS", "Genèse", kWeb},
    {"NJB", "Genèse", kWeb},
    {"NLT", "Genèse", kWeb},
    {"TNIV", "Genèse", kWeb},
    {"NAB", "Genèse", kWeb},
    {"BRE", "Genèse", kKjv},
    {"CJB", "Genèse", kWeb},
    {"NEG", "Genèse", "Au commencement <07225>, Dieu <0430> créa"},
    {"PES", "Genèse", kKjv},
    {"SEM", "Genèse", kSegond},
    {"CLEM", "Genèse", kVulgate},
    {"NOVA", "Genèse", kVulgate},
    {"FIL", "Genèse", kSegond},
    {"NS21", "Jean", kSegondJean},
    {"NBS", "Genèse", kSegond},
    {"TRES", "Jean", kSegondJean},
    {"OST", "Genèse", kSegond},
    {"CRP", "Genèse", kSegond},
    {"MRT", "Genèse", kSegond},
    {"ZK", "Genèse", kSegond},
    {"ZK", "Jean", kSegondJean},
    {"PC", "Genèse", kSegond},
    {"PC", "Jean", kSegondJean},
    {"BA", "Genèse", kSegond},
    {"BDL", "Genèse", kSegond},
    {"SACI", "Genèse", kSegond},
    {"SACI", "Jean", kSegondJean},
    {"CHOU", "Genèse", kSegond},
    {"TMN", "Genèse", kSegond},
};

// The sample data folder with a fresh user layer for the pages.
class SampleData : public ::testing::Test {
protected:
    DataFolder folder() const { return DataFolder(ORVANEL_SOURCE_DATA_DIR, user.path()); }
    test::TempDir user;
};

TEST_F(SampleData, EveryCodeShowsVerseOneOfItsSampleChapter) {
    for (const auto& sample : kSamples) {
        SCOPED_TRACE(std::string(sample.code) + " " + std::string(sample.book));
        const auto result = readChapter(folder(), sample.code, W(sample.book), "1", "1");
        const std::string expected = W(sample.verse1);
        switch (result.kind) {
        case ChapterResult::Kind::Page: {
            ASSERT_FALSE(result.pagePath.empty());
            const auto html = readFileBytes(result.pagePath);
            ASSERT_TRUE(html);
            // The bold verse 1, blanks after the verse label aside.
            auto at = html->find("<font face = 'Arial'>1</font> <strong>");
            if (at == std::string::npos) at = html->find("<font face = 'Arial'>1</font> <bdo dir='ltr'><strong>");
            ASSERT_NE(at, std::string::npos) << cp1252ToUtf8(html->substr(0, 2000));
            const auto text = trimView(std::string_view(*html).substr(html->find("<strong>", at) + 8));
            EXPECT_TRUE(startsWith(text, chapter::escapeHtml(expected))) << cp1252ToUtf8(text.substr(0, 300));
            break;
        }
        case ChapterResult::Kind::PlainText:
            EXPECT_TRUE(startsWith(result.text, "1 " + expected)) << cp1252ToUtf8(result.text.substr(0, 300));
            break;
        default:
            ADD_FAILURE() << "no page and no plain text: " << result.message;
        }
    }
}

TEST_F(SampleData, EveryCodeOfTheTableAndTheMainListHasASampleOrIsDelegated) {
    std::set<std::string_view> sampled;
    for (const auto& sample : kSamples) sampled.insert(sample.code);
    std::set<std::string_view> codes(std::begin(kMainList), std::end(kMainList));
    for (const auto& row : chapter::kChapterVersions) codes.insert(row.code);
    for (std::string_view code : codes) {
        SCOPED_TRACE(std::string(code));
        const auto* row = chapter::findChapterVersion(code);
        ASSERT_NE(row, nullptr);
        if (kDelegated.count(code)) {
            EXPECT_EQ(row->display, chapter::Display::Delegated);
            // The Josephus, Homer and Hesiod and Talmud rows write their own page.
            const bool corpus = code == "JOS" || code == "JOS-E" || code == "HH" || code == "TAL";
            EXPECT_EQ(readChapter(folder(), code, W("Genèse"), "1", "1").kind,
                      corpus ? ChapterResult::Kind::Page : ChapterResult::Kind::Delegated);
        } else {
            EXPECT_TRUE(sampled.count(code));
        }
    }
}

}  // namespace
}  // namespace orvanel
