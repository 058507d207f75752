#include "core/corpora/homer.h"

#include "core/catalogue/references.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class Homer : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/HHG/hhg.txt", "ILI 1:1 mh=nin a)/eide\r\nILI 1:10 de/ka\r\nILI 1:1 u(/steron\r\n");
        dir.write("data/modules/HH/hhj.txt",
                  "Tgn 1:1 qeo/s qeou=s, lo/gos. a)/nqrwpos\r\n"
                  "TGN 1:2 capitales\r\n"
                  "Tgn 1:1 deu/teros\r\n");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Homer, HomerShowsTheLastLineAsStored) {
    const VerseResult r = fctLireHomere(data, "Iliade", "1", "1");
    EXPECT_EQ(r.text, "u(/steron");
    EXPECT_EQ(r.font, "SPIonic");
    EXPECT_EQ(r.fontSize, 12);
    EXPECT_EQ(*r.heading, "Iliade 1:1");
    EXPECT_EQ(fctLireHomere(data, "Iliade", "1", "01").text, "");
    EXPECT_EQ(fctLireHomere(data, W("Homère - Iliade"), "1", "1").text, "");
}

TEST_F(Homer, HomerHesiodWritesFinalSigmas) {
    const std::string theogony = W("Hésiode - Théogonie");
    const VerseResult r = fctLireHH(data, theogony, "1", "1");
    // before a blank, a comma and at the line end "j"; before "." the "s" stays; first match
    EXPECT_EQ(r.text, " qeo/j qeou=j, lo/gos. a)/nqrwpoj ");
    EXPECT_EQ(r.font, "SPIonic");
    EXPECT_EQ(r.fontSize, 14);
    EXPECT_EQ(*r.heading, theogony + " 1:1");
    EXPECT_FALSE(fctLireHH(data, theogony, "1", "2").found());  // "TGN" is not "Tgn"
    EXPECT_TRUE(fctLireHH(data, "Tgn", "1", "1").found());       // a title outside the table is a code
}

TEST(HomerTables, AgreeWithTheKeyTable) {
    for (const corpora::Work& w : corpora::kHomerHesiod)
        EXPECT_EQ(bookTitleForKey(w.code, KeyRows::WithCorpora), w.title) << w.code;
}

}  // namespace
}  // namespace orvanel
