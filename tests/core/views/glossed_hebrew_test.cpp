#include "core/views/glossed_hebrew.h"
#include "core/text/html.h"

#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvanel;
using orvanel::test::TempDir;

namespace {

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample data set, written to a user layer of the test's own.
struct SampleFolder {
    TempDir dir;
    DataFolder data;
    SampleFolder() : data(test::fixtures() / ".." / ".." / "data", dir.path() / "user") {}
};

constexpr std::string_view kKey = "mzr";  // the sample set's WHM line key (a setting)

}  // namespace

TEST(HebrewGlossedPage, BoxesRunFromTheLastWordToTheFirst) {
    const std::vector<HebrewGlossWord> words{{"a<", "l1", "an1", "d1"}, {"b", "l2", "an2", "d2"}, {"b", "l2", "an2", "d2"}};
    const std::string page = hebrewGlossedPage(words);
    const std::string style = glossStyleBlock(kHebrewStyle);
    EXPECT_EQ(page, style + hebrewHoverBox(words[2]) + " " + hebrewHoverBox(words[1]) + " " +
                        hebrewHoverBox(words[0]) + " ");
    EXPECT_NE(style.find("top: 3em;\r\nleft: 1em;\r\nbackground: #FFFFCE;"), std::string::npos);
    EXPECT_EQ(hebrewHoverBox(words[0]),
              "<a class='info' href='#'><font face='Bwhebb' size='6'> a&lt; </font><span><font face='Arial' "
              "size ='1'>Vient de : <font face = 'Bwhebb' size ='5'>l1</font><br><font face='Arial' "
              "size='1'>Analyse : an1<br>Definition : d1</font></span></a>");
    EXPECT_EQ(hebrewGlossedPage({}), style);
}

TEST(HebrewGlossedPage, GenesisOneOneEqualsItsGoldenPage) {
    SampleFolder f;
    const GlossedPage page = fctLemmatiserBHS(f.data, "Gen\xE8se", "1", "1", kKey);
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(page.page + "\r\n", readBytes(test::fixtures() / "glossed" / "bhs-genese-1-1.htm"));
    EXPECT_EQ(readBytes(f.data.fullPath(kHebrewGlossedPage)), withEncodingDeclared(page.page + "\r\n"));
}

TEST(HebrewGlossedPage, MissingVerseOrTextGivesTheStyleBlockAlone) {
    SampleFolder f;
    const std::string style = glossStyleBlock(kHebrewStyle);
    EXPECT_EQ(fctLemmatiserBHS(f.data, "Gen\xE8se", "99", "1", kKey).page, style);
    const GlossedPage other = fctLemmatiserBHS(f.data, "Exode", "1", "1", kKey);
    EXPECT_EQ(other.page, style);
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_NE(other.messages[0].find("ex.whm"), std::string::npos) << other.messages[0];
    EXPECT_EQ(readBytes(f.data.fullPath(kHebrewGlossedPage)), style + "\r\n");
}
