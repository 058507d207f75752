#include "core/corpora/fathers.h"

#include "core/catalogue/references.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class Fathers : public ::testing::Test {
protected:
    void SetUp() override {
        // "IIEp" with two continuation lines (one empty) before its next section; "IEp" whose
        // last section is followed by another work; a duplicate "1Cl 1:1" later in the file.
        dir.write("data/modules/APF/apfg.txt",
                  "1Cl 1:1 prw/toj\r\n"
                  "1Cl 1:10 de,katoj\r\n"
                  "IIEp 1:1 a\r\n"
                  "b\r\n"
                  "\r\n"
                  "c~\r\n"
                  "IIEp 1:2 d\r\n"
                  "IEp 1:1 e\r\n"
                  "Dio 1:1 f\r\n"
                  "1Cl 1:1 u[steroj");
        dir.write("data/modules/APF/ape.txt", "1Cl 1:1 Owing, dear brethren\r\n");
        dir.write("data/modules/APF/Lightfoot.txt", "1Cl 1:1 By reason of the sudden\r\n");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Fathers, GreekReaderFindsTheLastRecordWithItsContinuation) {
    struct Case {
        std::string title;
        std::string_view chapter, verse, text;
    };
    const Case cases[] = {
        {W("1ère de Clément"), "1", "1", "u[steroj"},           // the last of a duplicate
        {W("1ère de Clément"), "1", "10", "de,katoj"},
        {W("Ignace - 2ème Ephésiens"), "1", "1", "a b c~"},  // stored text, "~" kept
        {W("Ignace - 1ère Ephésiens"), "1", "1", "e"},       // the next work ends it
        {W("Lettre à Diognète"), "1", "1", "f"},
        {W("1ère de Clément"), "01", "1", ""},
        {W("1ère de clément"), "1", "1", ""},
        {"Ignace - aux Philippiens", "1", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const VerseResult r = fctLirePereGrecs(data, c.title, c.chapter, c.verse);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.font, "Bwgrkn");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(*r.heading, c.title + " " + std::string(c.chapter) + ":" + std::string(c.verse));
    }
}

TEST_F(Fathers, EnglishVersionsReadTheirOwnFiles) {
    const std::string clement = W("1ère de Clément");
    EXPECT_EQ(fctLirePeresEn(data, "Lightfoot", clement, "1", "1").text, "By reason of the sudden");
    const VerseResult ape = fctLirePeresEn(data, "APF-E", clement, "1", "1");
    EXPECT_EQ(ape.text, "Owing, dear brethren");
    EXPECT_EQ(ape.font, "Times");
    EXPECT_EQ(ape.fontSize, 12);
    // no French file: the font and heading stay as they were
    const VerseResult fr = fctLirePeresFr(data, clement, "1", "1");
    EXPECT_EQ(fr.status, ReadStatus::FileMissing);
    EXPECT_FALSE(fr.heading.has_value());
}

TEST(FathersTable, AgreesWithTheKeyTable) {
    for (const corpora::Work& w : corpora::kApostolicFathers)
        EXPECT_EQ(bookTitleForKey(w.code, KeyRows::WithCorpora), w.title) << w.code;
}

}  // namespace
}  // namespace orvanel
