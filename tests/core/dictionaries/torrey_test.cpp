#include "core/dictionaries/english/torrey.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(Torrey, TopicFragmentByteForByte) {
    const auto r = fctTorrey("ALMS\r\nALTAR\r\n",
                             "ALMS\r\n  Giving to the poor \r\n- Commanded\r\n. See Charity\r\nALTAR\r\nStone\r\n", "alms");
    EXPECT_EQ(r.word, "ALMS");
    EXPECT_EQ(r.html, "<strong>ALMS</strong><br>Giving to the poor<br>&#8226; Commanded<br><i> See Charity</i>");
}

TEST(Torrey, ListLinesHoldingTheWordTakeOver) {
    const std::string list = "ABEL\r\nBROTHERLY LOVE\r\nCHARITY\r\nLOVE\r\nLOVE OF GOD\r\nMERCY\r\n";
    const std::string text = "BROTHERLY LOVE\r\nOne\r\nCHARITY\r\nTwo\r\nLOVE\r\nThree\r\n";
    // BROTHERLY LOVE comes first; no later line holds "BROTHERLY LOVE".
    auto r = fctTorrey(list, text, "love");
    EXPECT_EQ(r.word, "BROTHERLY LOVE");
    EXPECT_EQ(r.html, "<strong>BROTHERLY LOVE</strong><br>One");
    // The line after a taken-over line is the end marker and is not tested itself.
    r = fctTorrey("A\r\nBA\r\nC\r\n", "A\r\na1\r\nBA\r\nba1\r\n", "a");
    EXPECT_EQ(r.word, "A");
    EXPECT_EQ(r.html, "<strong>A</strong><br>a1");
    EXPECT_EQ(fctTorrey("A\r\nX\r\nXA\r\n", "", "a").word, "XA");
    r = fctTorrey("LOVE\r\nLOVE OF GOD\r\n", "LOVE OF GOD\r\nG1\r\n\r\nG2\r\n", "love of");
    EXPECT_EQ(r.html, "<strong>LOVE OF GOD</strong><br>G1");  // last topic: ends at the empty line
}

TEST(Torrey, UnlistedEmptyAndEscaped) {
    // Not in the list: looked up as a head line; ends at the first empty line.
    auto r = fctTorrey("A\r\n", "ZED\r\nz <1> & 2\r\n\r\nmore\r\n", "zed");
    EXPECT_EQ(r.html, "<strong>ZED</strong><br>z &lt;1&gt; &amp; 2");
    EXPECT_EQ(fctTorrey("A\r\n", "A\r\n", "none").html, "");
    r = fctTorrey("A\r\nB\r\n", "A\r\na\r\nB\r\n", "");
    EXPECT_EQ(r.html, "");
    EXPECT_EQ(r.word, "");
}

TEST(Torrey, MissingFilesAreReported) {
    test::TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    auto r = fctTorrey(data, "aaron");
    EXPECT_EQ(r.html, "");
    EXPECT_NE(r.error.find("listetorrey.txt"), std::string::npos) << r.error;
    EXPECT_TRUE(fctTorrey(data, "").error.empty());
    dir.write("data/modules/dictionnaires/torrey/listetorrey.txt", "AARON\r\n");
    EXPECT_NE(fctTorrey(data, "aaron").error.find("torrey.txt"), std::string::npos);
}

// The real index, when make-sample-data has exported it.
TEST(Torrey, NavesSampleData) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    if (!data.exists(kTorreyText)) GTEST_SKIP() << "no exported topical index";
    struct Case {
        const char* word;
        const char* topic;
    } cases[] = {{"aaron", "AARON"}, {"abel", "ABEL-MEHOLAH"}, {"love", "LOVERS"}, {"zuzims", "ZUZIMS"}};
    for (const Case& c : cases) {
        const auto r = fctTorrey(data, c.word);
        EXPECT_EQ(r.word, c.topic) << c.word;
        EXPECT_TRUE(r.html.starts_with("<strong>" + std::string(c.topic) + "</strong><br>")) << c.word;
    }
    EXPECT_EQ(fctTorrey(data, "zuzims").html, "<strong>ZUZIMS</strong><br><i> See ZAMZUMMIMS</i>");
    EXPECT_EQ(fctTorrey(data, "").html, "");
}

}  // namespace
}  // namespace orvanel
