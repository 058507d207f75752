#include "core/dictionaries/english/english_dictionaries.h"

#include <algorithm>

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

constexpr std::string_view kEaston =
    "\\Abrahams\\ Not this one.\r\n$$T0001\r\n"
    "\\Abraham-bosom\\ Nor this.\r\n$$T0002\r\n"
    "\\Abraham\\ Father of a multitude,\r\nthe son of Terah.\r\nLast body line.\r\n$$T0003\r\nafter\r\n"
    "\\Zion\\\r\nA hill.\r\n";

TEST(EnglishDollar, HeadWordMatchAndCases) {
    struct Case { std::string_view work, typed, head; };
    const Case cases[] = {{"Easton", "abraham", "ABRAHAM :\r\n"}, {"Easton", "ABRAHAM", "ABRAHAM :\r\n"},
                          {"Easton", "Abraham", "ABRAHAM :\r\n"}, {"Smith", "abraham", "ABRAHAM :\r\n"}};
    for (const auto& c : cases) {
        EXPECT_EQ(dollarEntry(kEaston, dollarSearchWord(c.work, c.typed)),
                  std::string(c.head) + "Father of a multitude, the son of Terah. Last body line.")
            << c.work << " " << c.typed;
    }
    // Smith keeps the typed case after the first character; ISBE upper-cases; Hitchcock as typed.
    EXPECT_EQ(dollarEntry(kEaston, dollarSearchWord("Smith", "ABRAHAM")), "ABRAHAM :\r\n");
    EXPECT_EQ(dollarSearchWord("ISBE", "abraham"), "ABRAHAM");
    EXPECT_EQ(dollarEntry(kEaston, dollarSearchWord("Hitchcock", "abraham")), "ABRAHAM :\r\n");
    EXPECT_EQ(dollarEntry(kEaston, "Abraham,"), "ABRAHAM, :\r\n");  // the comma is kept
    // A head mark alone on its line; the last entry runs to the end without "$$".
    EXPECT_EQ(dollarEntry(kEaston, "Zion"), "ZION :\r\nA hill.");
    EXPECT_EQ(dollarEntry(kEaston, "Abraham "), "ABRAHAM  :\r\n");  // a trailing blank finds nothing
}

TEST(EnglishLineScan, FourWorksTable) {
    struct Case { LineWork work; std::string_view file, word, shown; };
    const Case cases[] = {
        // ATSBD: head alone; lines joined by a blank, empty lines add nothing; a short line ends;
        // both MOSES entries shown, the second on its own line.
        {LineWork::ATSBD, "MOSES\r\nThe lawgiver of Israel, born in Egypt,\r\n\r\nraised by the daughter of Pharaoh.\r\nAARON\r\nx\r\nMOSES\r\nA second entry about Moses here.\r\n",
         "moses", "MOSES:\r\nThe lawgiver of Israel, born in Egypt, raised by the daughter of Pharaoh.\r\nMOSES:\r\nA second entry about Moses here."},
        {LineWork::ATSBD, "ABEL\r\nShort.\r\n", "abel", "ABEL:\r\n"},
        // Webster: consecutive lines beginning with the key, indented.
        {LineWork::Webster, "Abase v. To lower.\r\nAbbey n. A monastery.\r\nAbbey n. The church of one.\r\nAbbot n. Head.\r\n",
         "ABBEY", "Abbey n. A monastery.\r\n\r\n      Abbey n. The church of one."},
        // Nuttall: leading blank before the head line; ends at the empty line.
        {LineWork::Nuttall, "AARON, high priest,\r\nbrother of Moses.\r\n\r\nnot shown\r\n", "aaron",
         " AARON, high priest, brother of Moses."},
        // Wace: the head's four leading blanks go; fourteen blanks become one; a short line ends.
        {LineWork::Wace, "   Arius, a presbyter of Alexandria.\r\nHe taught that              the Son was made.\r\nEnd.\r\n",
         "Arius", "Arius, a presbyter of Alexandria. He taught that the Son was made."},
        {LineWork::Wace, "   Arius, x\r\n", "arius", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lineScanEntries(c.work, c.file, c.word), c.shown) << c.word;
    EXPECT_EQ(websterFile("Abbey"), "\\modules\\dictionnaires\\WBST\\a.txt");
    EXPECT_EQ(websterFile("1abbey"), "");
    EXPECT_EQ(websterFile("\xC9lie"), "");
}

constexpr std::string_view kVine =
    "Word: Love (Noun and Verb)\r\nA-1 Verb\r\nagapao (G25, g25,)\r\nto love.\r\n\xAB\r\nskipped\r\n"
    "Word: Other\r\nB-1 Verb\r\nG125, something\r\nx\r\n\xAB\r\nWord: Love, brotherly\r\nphilia\r\n";

TEST(EnglishVine, WordAndStrongModes) {
    EXPECT_EQ(vineLookUp(kVine, "LOVE"),
              "Love (Noun and Verb)\r\nA-1 Verb\r\nagapao (G25, g25,)\r\nto love.\r\n\xAB\r\nskipped");
    EXPECT_EQ(vineLookUp(kVine, "25"), "\r\nWord: Love (Noun and Verb)\r\nagapao (G25, g25,)\r\nto love.");
    EXPECT_EQ(vineLookUp(kVine, "125"), "\r\nWord: Other\r\nG125, something\r\nx");
    EXPECT_EQ(vineLookUp(kVine, "025"), "");  // a leading zero is a word
    EXPECT_EQ(vineLookUp(kVine, "nothing"), "");
}

constexpr std::string_view kNelsonList = "ABIDE\r\nABOMINATION\r\nGOD\r\n";
constexpr std::string_view kNelson =
    "the verb ABIDE is cited here first\r\n"
    "TO ABIDE\r\nyashab (3427), to dwell? sit\r\nmore <text> & so\r\nTO ABOMINATION\r\nto'ebah\r\n"
    "GOD\r\n'elohim (430), God\r\nplural of majesty\r\n(433), another\r\n"
    "last line\r\n\r\nafter\r\n";

TEST(EnglishNelson, WordMode) {
    auto r = fctRechercherNelson(kNelsonList, kNelson, "ABIDE");
    EXPECT_EQ(r.boxText, "yashab (3427), to dwell  sit\r\nmore <text> & so\r\n");
    EXPECT_NE(r.page.find("<body>\r\nyashab (3427), to dwell  sit<br>more &lt;text&gt; &amp; so<br></html>\r\n"),
              std::string::npos);
    // The last listed entry has no next one: its text ends at a short line.
    r = fctRechercherNelson(kNelsonList, kNelson, "GOD");
    EXPECT_EQ(r.lines.front(), "'elohim (430), God");
    EXPECT_EQ(r.lines.back(), "last line");
    EXPECT_EQ(fctRechercherNelson(kNelsonList, kNelson, "ZZZ").boxText, "");
}

TEST(EnglishNelson, StrongMode) {
    for (std::string_view n : {"430", "0430", "0000430"}) {
        auto r = fctRechercherNelson(kNelsonList, kNelson, n);
        EXPECT_TRUE(r.strongMode) << n;
        // Another citation ends the passage; the citing line stands on its own line.
        EXPECT_EQ(r.boxText, "'elohim (430), God\r\nplural of majesty\r\n") << n;
        EXPECT_NE(r.page.find("<body>\r\n\r\n'elohim (430), God<br>plural of majesty<br></html>"), std::string::npos);
    }
    EXPECT_FALSE(fctRechercherNelson(kNelsonList, kNelson, "00000430").strongMode);
    EXPECT_EQ(nelsonEntries(kNelsonList).size(), 3u);
}

TEST(EnglishSearch, MissingFilesAndUnknownWork) {
    DataFolder data("/nonexistent-orvanel-data", "");
    auto r = searchEnglishDictionary(data, "Easton", "abraham");
    EXPECT_NE(r.error.find("est introuvable ou vide."), std::string::npos);
    EXPECT_EQ(r.text, r.error);
    EXPECT_FALSE(searchEnglishDictionary(data, "Nelson", "god").error.empty());
    EXPECT_EQ(searchEnglishDictionary(data, "Webster", "1x").text, "Aucune entr\xE9" "e pour \xAB 1x \xBB dans Webster.");
    EXPECT_EQ(searchEnglishDictionary(data, "Unknown", "abel").text,
              "Aucune entr\xE9" "e pour \xAB abel \xBB dans Unknown.");
    EXPECT_EQ(searchEnglishDictionary(data, "Easton", "").text, "");
}

TEST(EnglishSearch, ReSearchWords) {
    EXPECT_EQ(englishDblClickWord(" (Moses. "), "Moses");
    EXPECT_EQ(englishRightClickWord("Aaron; "), "aaron");
    EXPECT_EQ(englishRightClickWord(" "), "");
}

// The hand-made samples of data/: one search per work.
TEST(EnglishSearch, SampleData) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    struct Case { std::string_view work, word, begins; };
    const Case cases[] = {
        {"Easton", "abraham", "ABRAHAM :\r\nfather of a multitude"}, {"Smith", "moses", "MOSES :\r\nthe legislator"},
        {"ISBE", "abel", "ABEL :\r\na'-bel"}, {"Hitchcock", "Aaron", "AARON :\r\na teacher"},
        {"ATSBD", "moses", "MOSES:\r\nThe great lawgiver"}, {"Webster", "abbey", "Abbey n. A monastery"},
        {"Nuttall", "aaron", " AARON, the elder"}, {"Wace", "Arius", "Arius, a presbyter"},
        {"Vine", "25", "\r\nWord: Love (Noun and Verb)\r\n[ A-1, Verb, G25, agapao ]"},
        {"Vine", "love", "Love (Noun and Verb)"}, {"Nelson", "0430", "'elohim (430), God, gods."},
        {"Nelson", "ABIDE", "yashab (3427)"}};
    for (const auto& c : cases) {
        const auto r = searchEnglishDictionary(data, c.work, c.word);
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.text.starts_with(c.begins)) << c.work << " " << c.word << ": " << r.text;
    }
    const std::string vine = searchEnglishDictionary(data, "Vine", "25").text;
    EXPECT_EQ(std::count(vine.begin(), vine.end(), 'W'), 2);  // two citing entries, not G125
    EXPECT_NE(searchEnglishDictionary(data, "Webster", "zeal").error.find("z.txt"), std::string::npos);
}

// A word the work does not hold: the result says there is no entry, from its first line (the
// dollar-separated works write no head line for an entry that is not there).
TEST(EnglishSearch, NoEntrySaysSo) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    struct Case { std::string_view work, word, text; };
    const Case cases[] = {
        {"Easton", "beginning", "Aucune entr\xE9" "e pour \xAB beginning \xBB dans Easton."},
        {"ISBE", "beginning", "Aucune entr\xE9" "e pour \xAB beginning \xBB dans ISBE."},
        {"ATSBD", "beginning", "Aucune entr\xE9" "e pour \xAB beginning \xBB dans ATSBD."},
        {"Vine", "beginning", "Aucune entr\xE9" "e pour \xAB beginning \xBB dans Vine."},
        {"Vine", "99999", "Aucune entr\xE9" "e pour \xAB 99999 \xBB dans Vine."},
        {"Nelson", "BEGINNING", "Aucune entr\xE9" "e pour \xAB BEGINNING \xBB dans Nelson."},
    };
    for (const auto& c : cases) {
        const auto r = searchEnglishDictionary(data, c.work, c.word);
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.text, c.text) << c.work;
    }
}

}  // namespace
}  // namespace orvanel
