// The Strong lexicons of the sample data, when scripts/make-sample-data has made them.
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/studytools/word_of_day.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanel {
namespace {

DataFolder sampleData() { return DataFolder(ORVANEL_SOURCE_DATA_DIR, ::testing::TempDir() + "/strong-user"); }

TEST(StrongSampleData, EveryNumberHasRecordHeadWordAndDefinition) {
    const DataFolder data = sampleData();
    if (!data.exists(kStrongGreekDictionary) || !data.exists(kStrongHebrewDictionary))
        GTEST_SKIP() << "Strong lexicons not made: run scripts/make-sample-data";
    for (int n = 1; n <= 5624; ++n) {
        const std::string number = std::to_string(n);
        SCOPED_TRACE("G" + number);
        ASSERT_TRUE(strongRecord(data, StrongLexicon::Greek, strongRecordKey(number)));
        ASSERT_TRUE(greekHeadWord(data, number));
        ASSERT_TRUE(strongDefinitionLine(data, StrongLexicon::Greek, number));
        ASSERT_FALSE(fctLireThayer(data, number).text.empty());
    }
    for (int n = 1; n <= 8674; ++n) {
        const std::string number = std::to_string(n);
        SCOPED_TRACE("H" + number);
        ASSERT_TRUE(strongRecord(data, StrongLexicon::Hebrew, strongRecordKey(number)));
        ASSERT_TRUE(hebrewHeadWord(data, number));
        ASSERT_TRUE(hebrewEntryListWord(data, number));
        ASSERT_TRUE(strongDefinitionLine(data, StrongLexicon::Hebrew, number));
    }
    const auto elohim = fctLireATFrN(data, "0430");
    EXPECT_EQ(elohim.number, "430");
    EXPECT_EQ(elohim.word, "Myhla");
    EXPECT_NE(elohim.text.find("LSG - "), std::string::npos);
    EXPECT_EQ(fctLireATFrN(data, "1254").caption, "verbe");
    EXPECT_EQ(fctLireStrongFrN(data, "25", StrongLexicon::Greek).wordCaption, "a)gapa/w");
    EXPECT_EQ(greekNumberOfLemma(data, "a)gapa/w"), "25");
    EXPECT_NE(fctStrongSimplifie(data, "25", StrongLexicon::Greek).definition.find("love"), std::string::npos);
}

TEST(StrongSampleData, SplashShowsAWord) {
    const DataFolder data = sampleData();
    if (!data.exists(kStrongHebrewDefinitions)) GTEST_SKIP() << "Strong lexicons not made";
    for (const double r : {0.0, 0.5, 0.999}) {
        const auto word = splashWordOfTheDay(data, r);
        EXPECT_FALSE(word.word.empty());
        EXPECT_FALSE(word.gloss.empty());
    }
}

}  // namespace
}  // namespace orvanel
