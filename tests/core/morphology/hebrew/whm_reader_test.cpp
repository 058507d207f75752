#include "core/morphology/hebrew/whm_reader.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

constexpr std::string_view kKey = "abc";

std::string enciphered(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view l : lines) out += encipherWHM(l, kKey) + "\r\n";
    return out;
}

std::string readUser(const DataFolder& d, std::string_view path) {
    const auto f = d.read(path);
    return f ? *f : std::string("<missing>");
}

TEST(WhmDecipher, SubtractsTheKeyAndWrapsBy255) {
    // Equal codes give 0; one less gives 254 (255 is added, not 256); the key restarts.
    EXPECT_EQ(fctdecrypter("a", "a"), std::string(1, '\0'));
    EXPECT_EQ(fctdecrypter("`", "a"), "\xFE");
    EXPECT_EQ(fctdecrypter("bcdbcd", "abc"), "\x01\x01\x01\x01\x01\x01");
    EXPECT_EQ(fctdecrypter("", "abc"), "");
    // Each line starts the key over: the reader deciphers line by line.
    EXPECT_EQ(fctdecrypter("bc", "abc"), fctdecrypter("bcd", "abc").substr(0, 2));
}

TEST(WhmDecipher, EncipherRoundTrips) {
    std::string all;
    for (int c = 1; c < 255; ++c) all += static_cast<char>(c);
    for (std::string_view key : {"abc", "mzr", "zzz"}) EXPECT_EQ(fctdecrypter(encipherWHM(all, key), key), all);
}

class WhmReaderTest : public ::testing::Test {
protected:
    TempDir dataDir, userDir;
    DataFolder data{dataDir.path(), userDir.path()};
    void book(std::string_view bytes) { dataDir.write("modules/WHM/gn.whm", std::string(bytes)); }
};

TEST_F(WhmReaderTest, ReadsTheVerseBetweenTwoMarkers) {
    book(enciphered({">gn1:1", "x B:R)$YT R)$YT@ncfsa", ">gn1:10", "x W:L:M LM@Pp",
                     ">gn1:2", "x )ELEP )LP@ucmsa", "x W HW)@Pc", "x YAM YM@ncmsa"}));
    lstHebreu().clear();
    const WhmVerse v = fctLireWHM(data, W("Genèse"), "1", "2", kKey);
    EXPECT_EQ(v.book, "gn");
    ASSERT_TRUE(v.complete);
    // A word ending in pe shows the final pe "@" first: its form line holds two "@".
    EXPECT_EQ(v.lstWHM, (std::vector<std::string>{"@la", "w", "~y"}));
    EXPECT_EQ(v.lstWHM2, (std::vector<std::string>{" )LP@ucmsa", " HW)@Pc", " YM@ncmsa"}));
    EXPECT_EQ(readUser(data, kWhmFormScratch3), "\r\n@la@ucmsa\r\nw@Pc\r\n~y@ncmsa\r\n");
    EXPECT_EQ(readUser(data, kWhmLemmaScratch), "\r\n )LP@ucmsa\r\n HW)@Pc\r\n YM@ncmsa\r\n");
    EXPECT_EQ(lstHebreu().size(), 3u);  // the word lines are appended
}

TEST_F(WhmReaderTest, LastVerseOfTheBookEndsAtTheEndOfTheFile) {
    book(enciphered({">gn1:1", "x B:R)$YT R)$YT@ncfsa", "x BFRF) BR)@vqp3ms"}));
    const WhmVerse v = fctLireWHM(data, W("Genèse"), "1", "1", kKey);
    EXPECT_EQ(v.lstWHM, (std::vector<std::string>{"tyvarb", "arb"}));
    EXPECT_EQ(readUser(data, kWhmFormScratch), "\r\ntyvarb@ncfsa\r\narb@vqp3ms\r\n");
}

TEST_F(WhmReaderTest, MissingMarkerMalformedLineAndUnknownBook) {
    book(enciphered({">gn1:1", "x BFRF) BR)@vqp3ms", "x nolemma", "x L L@Pp", ">gn1:1 "}));
    // The marker is compared with the whole line: "1:1 " does not match a read of "1:1 ".
    WhmVerse v = fctLireWHM(data, W("Genèse"), "1", "3", kKey);
    EXPECT_TRUE(v.fileFound);
    EXPECT_FALSE(v.markerFound);
    EXPECT_TRUE(v.lstWHM.empty());
    EXPECT_EQ(readUser(data, kWhmLemmaScratch), "\r\n");

    // A line without a second blank stops the verse; the scratch files stay emptied.
    v = fctLireWHM(data, W("Genèse"), "1", "1", kKey);
    EXPECT_FALSE(v.complete);
    EXPECT_EQ(v.lstWHM.size(), 1u);
    EXPECT_EQ(readUser(data, kWhmFormScratch), "\r\n");

    // Case or accents differ: not in the table, no file read, no earlier verse left behind.
    v = fctLireWHM(data, "Genese", "1", "1", kKey);
    EXPECT_EQ(v.book, "Genese");
    EXPECT_FALSE(v.fileFound);
    EXPECT_EQ(readUser(data, kWhmFormScratch3), "\r\n");
}

TEST(WhmBooks, FileCodesOfTheFrenchNames) {
    const struct { const char* utf8; std::optional<std::string_view> code; } cases[] = {
        {"Genèse", "gn"}, {"Esaïe", "is"}, {"Ezéchiel", "ek"}, {"Malachie", "ma"}, {"Psaumes", "ps"},
        {"esaïe", std::nullopt}, {"Matthieu", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(whmBookCode(W(c.utf8)), c.code) << c.utf8;
}

TEST(WhmWordChain, LemmaInHebrewLettersWithItsFinalFormsRepaired) {
    struct Case { std::string_view entry, lemma; };
    const Case cases[] = {
        {" )LHYM@ncmpa", "~yhla"},   // mem last letter: final, shown first
        {" MELEK@ncmsa", "$lm"},     // kaf final; the first letter mem back to plain
        {" NFTAN@vqp3ms", "!tn"},    // first nun plain again, last nun final
        {" W@Pc", "w"},              // one letter: no repair
        {" $FLOWM@ncmsa", "~wlv"},
    };
    for (const Case& c : cases) EXPECT_EQ(whmLemmaBW(c.entry), c.lemma) << c.entry;
    EXPECT_EQ(particleGlossWHM("w"), "et");
    EXPECT_EQ(particleGlossWHM("!m"), "de,depuis");
    EXPECT_EQ(particleGlossWHM("wl"), "");
}

TEST(WhmWordChain, StrongNumberFromTheWordList) {
    const std::string list = "<0430> Myhla\r\n<07225> tyvarb\r\n<0853> ta\r\n<08064> Mymsh\r\n<01254> arb\r\n";
    EXPECT_EQ(whmWordKey("-ta"), "ta");
    EXPECT_EQ(whmWordKey("~yhla"), "myhla");
    EXPECT_EQ(strongFromWordList(list, "myhla"), "0430");
    EXPECT_EQ(strongFromWordList(list, "ta"), "0853");       // two letters: found as it is
    EXPECT_EQ(strongFromWordList(list, "t"), "");            // one letter never matches
    EXPECT_EQ(strongFromWordList(list, "tysarb"), "07225");  // retried with "v" for "s"
    EXPECT_EQ(strongFromWordList(list, "ts"), "");           // two letters are not retried
    EXPECT_EQ(strongFromWordList("<0001> tv\r\n", "ts"), "");
    EXPECT_EQ(strongFromWordList(list, "arb"), "01254");     // whole word, not "tyvarb"
    EXPECT_EQ(strongFromWordList(list, "myh"), "");          // no longer word's beginning
}

TEST(WhmWordChain, GlossOfTheStrongEntryAndPsalmVerse) {
    const StrongGloss g = glossFromStrongEntry(
        "0430 Elohiym\r\nLSG - Dieu 2326, dieux 204; juge (5)\r\n1) (plural) rulers, judges\r\n");
    EXPECT_EQ(g.shortGloss, "Dieu");
    EXPECT_EQ(g.complete, "Dieu 2326, dieux 204; juge (5)");
    EXPECT_EQ(g.definition, "(plural) rulers, judges\r\n-LSG - Dieu 2326, dieux 204; juge (5)");
    EXPECT_EQ(glossFromStrongEntry("no renderings\r\n").shortGloss, "");
    EXPECT_EQ(whmBhsPlusVerse("Psaumes", "1"), "0");
    EXPECT_EQ(whmBhsPlusVerse("Psaumes", "23a"), "22");
    EXPECT_EQ(whmBhsPlusVerse(W("Genèse"), "1"), "1");
    EXPECT_EQ(whmCodeOfEntry(" )LP@ucmsa"), "ucmsa");
}

TEST(WhmLinks, InterlinearPageLastWordFirstEscaped) {
    const std::string page = whmInterlinearPage(
        {{"tyvarb", "commencement", "nom"}, {"arb", "", "verbe"}, {"~yhla", "l'\xE9lu <x>", "nom"}});
    const std::size_t third = page.find(">~yhla<"), second = page.find(">arb<"), first = page.find(">tyvarb<");
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(third, second);
    EXPECT_LT(second, first);
    EXPECT_NE(page.find("title = 'l&#39;\xE9lu &lt;x&gt;\r\nnom'"), std::string::npos);
    EXPECT_NE(page.find(" <a href='#' title = '\r\nverbe'>arb</a>"), std::string::npos);  // empty gloss
}

TEST(WhmLinks, StrongNumbersPaddedToFourDigits) {
    EXPECT_EQ(padStrongNumber("7"), "0007");
    EXPECT_EQ(padStrongNumber("57"), "0057");
    EXPECT_EQ(padStrongNumber("430"), "0430");
    EXPECT_EQ(padStrongNumber("1234"), "1234");
    EXPECT_EQ(padStrongNumber("07225"), "7225");
    EXPECT_EQ(padStrongNumber(""), "");
    EXPECT_EQ(strongLexiconUrl("https://lex.example/", "0430"),
              "https://lex.example/cgi-bin/words.pl?strongs=H0430&page=1&flag_full=1");
}

// The sample WHM book lines up with the sample BHS text: the display forms of each verse,
// from the last word to the first, are the BHS words without their marks.
TEST(WhmSampleData, DisplayFormsMatchTheBhsWords) {
    TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const auto wtt = data.read("\\modules\\BHSv\\wtt.txt");
    ASSERT_TRUE(wtt);
    int verse = 0;
    for (std::string_view line : splitLines(*wtt)) {
        ++verse;
        const WhmVerse v = fctLireWHM(data, W("Genèse"), "1", std::to_string(verse), "mzr");
        ASSERT_TRUE(v.complete) << verse;
        std::string forms;
        for (auto it = v.lstWHM.rbegin(); it != v.lstWHM.rend(); ++it) forms += *it;
        std::string bhs;
        for (char c : fctEnleverCantillation(line.substr(line.find(' ', 4) + 1)))
            if (c != ' ') bhs += c;
        EXPECT_EQ(forms, bhs) << verse;
    }
    EXPECT_EQ(verse, 5);
}

}  // namespace
}  // namespace orvanel
