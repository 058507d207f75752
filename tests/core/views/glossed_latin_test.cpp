#include "core/views/glossed_latin.h"

#include "core/text/html.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace orvanel;
using orvanel::test::TempDir;

namespace {

const std::string kLong(200, 'm');

struct LatinFolder {
    TempDir dir;
    DataFolder data;
    LatinFolder() : data(dir.path() / "data", dir.path() / "user") {
        dir.write("data/lex/LVD.raw",
                  "*Deus\r\nde-us N 2 1 NOM S M\r\n\r\ndeus, dei  N M\r\nde-us N 2 1 VOC S M\r\n"
                  "*terram.\r\nterr-am N 1 1 ACC S F\r\n"
                  "*lux\r\nlux, lucis  N F\r\n"
                  "*longa\r\nlonga, longae N F\r\n"
                  "*quid\r\nTACKON X\r\n\r\n");
        dir.write("data/lex/fralat.raw", "deus, dei, m. : dieu, divinit\xE9 l'\r\nlux, lucis, f. : lumi\xE8re\r\nlonga, longae : " +
                                             kLong + "\r\n");
    }
};

}  // namespace

TEST(LatinGloss, FormsAreLookedUpAsWrittenAndReadUpToTheDictionaryLine) {
    LatinFolder f;
    const std::string deus = fctMorphoLat(f.data, "Deus");
    // The analysis worded, then the meaning; the analysis after the dictionary line is not shown.
    EXPECT_EQ(deus, "de-us Nom nominatif masculin singulier\r\ndeus, dei, m. : dieu, divinit\xE9 l'");
    EXPECT_EQ(fctMorphoLat(f.data, "deus"), "");  // capital counts
    EXPECT_EQ(fctMorphoLat(f.data, "terram"), "");  // punctuation counts
    EXPECT_EQ(fctMorphoLat(f.data, "terram."), "terr-am Nom accusatif f\xE9minin singulier");
    EXPECT_EQ(fctMorphoLat(f.data, "lux"), "lux, lucis, f. : lumi\xE8re");  // one line: the meaning
    EXPECT_EQ(fctMorphoLat(f.data, "longa").size(), kLatinMeaningCut);
    EXPECT_EQ(fctMorphoLat(f.data, "quid").find("(?)"), std::string::npos);
}

TEST(LatinGloss, VerseWordsSplitAtBlanksAndLineBreaks) {
    const std::vector<std::string_view> expected{"In", "", "Deus", "lux", ""};
    EXPECT_EQ(vulgateWords("In  Deus\r\nlux "), expected);
    EXPECT_TRUE(vulgateWords("").empty());
}

TEST(LatinGloss, LinksCarryEscapedTooltips) {
    LatinFolder f;
    const LatinGlossLinks r = fctLemmatiserVulgate(f.data, "Deus <x>");
    EXPECT_TRUE(r.links.starts_with("<a href='#' title='" + escapeHtmlAttribute(fctMorphoLat(f.data, "Deus")) +
                                    "'>Deus </a>"));
    EXPECT_NE(r.links.find("l&#39;'>Deus </a>"), std::string::npos) << r.links;
    EXPECT_TRUE(r.links.ends_with("<a href='#' title=''>&lt;x&gt; </a>")) << r.links;
    EXPECT_TRUE(r.messages.empty());
}
