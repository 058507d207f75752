#include "core/morphology/greek/word_analysis.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;

TEST(WordAnalysis, Routes) {
    TempDir dir;
    dir.write("data/modules/WHpars/morphwh.txt",
              "lo,goj lo,goj (nnmsc)\r\nlo,gou lo,goj (ngmsc)\r\nh+n eivmi, (viia3s)\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    std::string cle;
    auto definir = [&](std::string_view k) {
        cle = std::string(k);
        return std::string("parole");
    };
    auto a = analyserMotGrec(data, "lo,goj", RouteAnalyse::NA27, definir);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lblVientde, "lo,goj");
    EXPECT_EQ(a->lblanalyse2, "nnmsc");
    EXPECT_EQ(cle, "lo/goj");
    EXPECT_FALSE(a->lblAnalyse.empty());
    EXPECT_EQ(*data.read("\\tools\\temp.txt"), "lo,goj\r\nlo,goj\r\nnnmsc\r\nparole\r\n");

    // New Testament, no item: nothing, and the scratch list stays.
    EXPECT_FALSE(analyserMotGrec(data, "lo,g", RouteAnalyse::NA27, definir));
    EXPECT_EQ(*data.read("\\tools\\temp.txt"), "lo,goj\r\nlo,goj\r\nnnmsc\r\nparole\r\n");

    // Septuagint, no item: the word with an empty lemma, code and analysis.
    auto x = analyserMotGrec(data, "qeo,j", RouteAnalyse::LXX);
    ASSERT_TRUE(x);
    EXPECT_FALSE(x->trouve);
    EXPECT_EQ(x->lblMot, "qeo,j");
    EXPECT_EQ(x->lblVientde, "");
    EXPECT_EQ(x->lblAnalyse, "");
    EXPECT_EQ(x->lblDefinition, kPasDeDefinition);

    auto c = analyserMotGrec(data, "h+n", RouteAnalyse::Contextuelle);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lblanalyse2, "viia3s");
    EXPECT_FALSE(analyserMotGrec(DataFolder(dir.path() / "a", dir.path() / "b"), "h+n", RouteAnalyse::LXX));
}

}  // namespace
}  // namespace orvanel
