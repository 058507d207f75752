#include "core/studytools/word_of_day.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvanel {
namespace {

using test::W;

struct LexFolder {
    test::TempDir user;
    DataFolder folder{test::fixtures() / "shell", user.path()};
};

TEST(WordOfDay, LanguageFromVocabIni) {
    const struct {
        const char* bytes;  // nullptr: no file
        VocabLanguage language;
    } cases[] = {
        {nullptr, VocabLanguage::Greek},     {"", VocabLanguage::Greek},
        {"hebreu", VocabLanguage::Hebrew},   {"hebreu\r\ngrec\r\n", VocabLanguage::Hebrew},
        {"Hebreu\r\n", VocabLanguage::Greek}, {"hebreu \r\n", VocabLanguage::Greek},
        {"grec\r\n", VocabLanguage::Greek},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes ? c.bytes : "(none)");
        test::TempDir data, user;
        if (c.bytes) data.write("vocab.ini", c.bytes);
        EXPECT_EQ(readVocabLanguage(DataFolder(data.path(), user.path())), c.language);
    }
}

TEST(WordOfDay, DrawnNumberStaysInRange) {
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Hebrew, 0.0), 1);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Hebrew, 0.5), 4337);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Hebrew, 0.9999999999), 8673);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Greek, 0.0), 1);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Greek, 0.9999999999), 5624);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Greek, 1.0), 5624);  // out of [0, 1): clamped
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Greek, -0.5), 1);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Hebrew, 1e300), 8673);
    EXPECT_EQ(drawStrongNumber(VocabLanguage::Greek, std::numeric_limits<double>::infinity()), 5624);
}

TEST(WordOfDay, HebrewCards) {
    LexFolder f;
    const struct {
        int number;
        const char* word;
        const char* font;
        const char* gloss;
    } cases[] = {
        // Word from the word file, its letters rewritten; gloss cut at its first comma.
        {1, "apnkx", "Gideon-Medium", "père"},
        {430, "Myhla", "Gideon-Medium", "Dieu"},
        // No word in the word file: the entry list's headword in the card's own font.
        {2, ")ab", "HebrewUniversal", "père (araméen) "},
        {43, ")alah", "HebrewUniversal", "Elah "},  // not the entry of 430
        {6, "", "HebrewUniversal", ""},            // headword line without "Pronunc"
        {9999, "", "HebrewUniversal", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const WordCard card = drawWordCard(f.folder, VocabLanguage::Hebrew, c.number);
        EXPECT_EQ(card.word, W(c.word));
        EXPECT_EQ(card.font, c.font);
        EXPECT_EQ(card.gloss, W(c.gloss));
        EXPECT_EQ(card.number, std::to_string(c.number));
    }
}

TEST(WordOfDay, GreekCards) {
    LexFolder f;
    const struct {
        int number;
        const char* word;
        const char* gloss;
    } cases[] = {
        {3, "abaddwn", "Abaddon "},
        {40, "agioj", "saint, sacré "},  // final sigma; commas kept; not the line of 140
        {1, "a", "alpha "},
        {7, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const WordCard card = drawWordCard(f.folder, VocabLanguage::Greek, c.number);
        EXPECT_EQ(card.word, c.word);
        EXPECT_EQ(card.font, "SPIonic");
        EXPECT_EQ(card.gloss, W(c.gloss));
    }
}

TEST(WordOfDay, SplashDrawsInTheStoredLanguageAndWritesItBack) {
    test::TempDir data, user;
    const std::filesystem::path lex = test::fixtures() / "shell" / "lex";
    for (const char* name : {"nstrong.txt", "StrongNTfr.txt", "nstrongot.txt", "StrongATfr.txt", "lststrongheb.txt"})
        data.write(std::string("lex/") + name, *readFileBytes(lex / name));
    const DataFolder folder(data.path(), user.path());

    // No vocab.ini: Greek, and the file then holds "grec". 39/5624 draws number 40.
    const SplashWord greek = splashWordOfTheDay(folder, 39.5 / 5624);
    EXPECT_EQ(greek.word, "agioj");
    EXPECT_EQ(greek.font, "SPIonic");
    EXPECT_EQ(greek.gloss, W("saint, sacré "));
    EXPECT_EQ(*folder.read(kVocabSettingsPath), "grec\r\n");

    ASSERT_TRUE(writeVocabLanguage(folder, VocabLanguage::Hebrew));
    const SplashWord hebrew = splashWordOfTheDay(folder, 429.5 / 8673);
    EXPECT_EQ(hebrew.word, "Myhla");
    EXPECT_EQ(hebrew.font, "Gideon-Medium");
    EXPECT_EQ(hebrew.gloss, "Dieu");
    EXPECT_EQ(*folder.read(kVocabSettingsPath), "hebreu\r\n");
}

}  // namespace
}  // namespace orvanel
