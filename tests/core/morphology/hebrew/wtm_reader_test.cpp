#include "core/morphology/hebrew/wtm_reader.h"

#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

using Strings = std::vector<std::string>;

const std::string kWtm =
    "Gen 1:1  w+(@Pc+) arb(@vqp3ms+) ~yhla(@ncmpa+)\r\n"
    "Gen 1:10  arq(@vqw3ms+)\r\n"
    "Gen 1:2  w+(@Pc+) l+(@Pp+) $vx(@ncmsa+) @a(@Pd+)\r\n"
    "Gen 1:3  w+(@Pc+) l+(@Pp+) h+(@Pa+) rwa(@ncbsa+) yhy(@vqi3ms+)\r\n";

TEST(WtmReader, FindsTheVerseLineAndItsItems) {
    const WtmVerse v = parseWtmVerse(kWtm, W("Genèse"), " 1 ", "1");
    EXPECT_EQ(v.label, "Gen 1:1");  // verse 1 is not verse 10
    EXPECT_EQ(v.lstMots, (Strings{"w", "arb", "~yhla"}));
    EXPECT_EQ(v.lstCode, (Strings{"@Pc+", "@vqp3ms+", "@ncmpa+"}));
    EXPECT_EQ(v.itemList, "Gen 1:1\r\nw+(@Pc+)\r\narb(@vqp3ms+)\r\n~yhla(@ncmpa+)\r\n");
    EXPECT_EQ(parseWtmVerse(kWtm, W("Genèse"), "1", "10").lstMots, (Strings{"arq"}));
    // An empty verse: the key ends in ":", the chapter's first line.
    EXPECT_EQ(parseWtmVerse(kWtm, W("Genèse"), "1", "").label, "Gen 1:");
    // A book outside the table and a missing verse give nothing.
    EXPECT_TRUE(parseWtmVerse(kWtm, "Jean", "1", "1").items.empty());
    EXPECT_EQ(wtmBookKey(W("Esaïe")), "Isa");
    EXPECT_EQ(wtmBookKey(W("Cantique des cantiques")), "Sol");
    EXPECT_EQ(wtmBookKey("Jean"), "");
    EXPECT_EQ(parseWtmVerse(kWtm, W("Genèse"), "2", "1").itemList, "\r\n");
}

TEST(WtmReader, JoinsEveryPrefixWithItsHost) {
    // One, two and three prefixes: each word stays one entry, the verse does not shift.
    const Strings cases[][2] = {
        {{"w+(@Pc+)", "arb(@vqp3ms+)", "~yhla(@ncmpa+)"}, {"w+(@Pc+)arb(@vqp3ms+)", "~yhla(@ncmpa+)"}},
        {{"w+(@Pc+)", "l+(@Pp+)", "$vx(@ncmsa+)", "@a(@Pd+)"}, {"w+(@Pc+)l+(@Pp+)$vx(@ncmsa+)", "@a(@Pd+)"}},
        {{"w+(@Pc+)", "l+(@Pp+)", "h+(@Pa+)", "rwa(@ncbsa+)", "yhy(@vqi3ms+)"},
         {"w+(@Pc+)l+(@Pp+)h+(@Pa+)rwa(@ncbsa+)", "yhy(@vqi3ms+)"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fctAssocierBHS(c[0]), c[1]);
}

TEST(WtmReader, FileIsReadAndTheItemListWritten) {
    TempDir dataDir, user;
    dataDir.write("modules/BHSv/wtm.txt", kWtm);
    const DataFolder data(dataDir.path(), user.path());
    const WtmVerse v = fctLireWTM(data, W("Genèse"), "1", "2");
    EXPECT_EQ(v.items.size(), 4u);
    EXPECT_EQ(*data.read(kWtmItemList), v.itemList);
    TempDir empty;
    EXPECT_TRUE(fctLireWTM(DataFolder(empty.path(), user.path()), W("Genèse"), "1", "1").items.empty());
}

TEST(WtmWindow, WordsLemmasAndCodeEntries) {
    EXPECT_EQ(bhsWordList(" ~yhla arb  tyvarb"), (Strings{"tyvarb", "arb", "~yhla"}));
    const std::vector<WtmLemma> l = lemmasOfEntry("w+(@Pc+)arb(@vqp3ms+)");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].lemma, "w");
    EXPECT_EQ(l[0].codeEntry, "Pc+)");
    EXPECT_EQ(l[1].lemma, "arb");
    EXPECT_EQ(l[1].codeEntry, "vqp3ms+)");
    // A lemma beginning with "@" (final pe) takes its code from behind the "(".
    const std::vector<WtmLemma> pe = lemmasOfEntry("@a(@Pd+)");
    ASSERT_EQ(pe.size(), 1u);
    EXPECT_EQ(pe[0].codeEntry, "Pd+)");
    EXPECT_TRUE(lemmasOfEntry("").empty());
    EXPECT_EQ(itemLinesOfEntry("w+(@Pc+)arb(@vqp3ms+)"), "w+(@Pc+)\r\narb(@vqp3ms+)\r\n\r\n");
}

// Words joined by a maqqef are one listed entry: each lemma looks up its own word, a one-letter
// prefix going with the word after it; an entry whose words and lemmas do not pair up is whole.
TEST(WtmWindow, WordOfALemmaAcrossAMaqqef) {
    const struct {
        const char* entry;
        const char* joined;
        std::size_t row;
        const char* word;
    } cases[] = {
        {"yneP>\x83l[;", "l[+(@Pp+)hnp(@ncmpc+)", 0, "l[;"},
        {"yneP>\x83l[;", "l[+(@Pp+)hnp(@ncmpc+)", 1, "yneP>"},
        {"rAa\x83yhiy>w;", "w+(@Pc+)hyh+(@vqw3ms+)rwa(@ncbsa+)", 0, "yhiy>w;"},
        {"rAa\x83yhiy>w;", "w+(@Pc+)hyh+(@vqw3ms+)rwa(@ncbsa+)", 1, "yhiy>w;"},
        {"rAa\x83yhiy>w;", "w+(@Pc+)hyh+(@vqw3ms+)rwa(@ncbsa+)", 2, "rAa"},
        {"rAah'\x83ta,", "ta+(@Po+)h+(@Pa+)rwa(@ncbsa+)", 1, "rAah'"},
        {"~yhil{a/", "~yhla(@ncmpa+)", 0, "~yhil{a/"},
        {"yneP>\x83l[;", "hnp(@ncmpc+)", 0, "yneP>\x83l[;"},
        {"yneP>\x83l[;", "l[+(@Pp+)hnp(@ncmpc+)", 5, "yneP>\x83l[;"},
    };
    for (const auto& c : cases) EXPECT_EQ(wordOfLemma(c.entry, c.joined, c.row), c.word) << c.entry << " " << c.row;
}

TEST(WtmWindow, Preselection) {
    const Strings words{W("tyvi\xE0" "areB>"), "arb", "~yhla", "arb"};
    EXPECT_EQ(preselectIndex(words, "arb"), 1u);                      // first occurrence
    EXPECT_EQ(preselectIndex(words, "tyviareB>"), 0u);                // cantillation differs
    EXPECT_EQ(preselectIndex(words, "ar"), std::nullopt);             // whole words only
    EXPECT_EQ(preselectIndex(words, "xyz"), std::nullopt);
    EXPECT_EQ(preselectIndex(words, " "), std::nullopt);              // empty: no word at all
    EXPECT_EQ(preselectIndex({}, "arb"), std::nullopt);
}

TEST(WtmVersePage, BlocksEscapedAndDefinitions) {
    EXPECT_EQ(definitionFromDictionaryLine("<strong>cr\xE9" "er</strong></li><br><li>faire"), "cr\xE9" "er");
    EXPECT_EQ(definitionFromDictionaryLine("<strong></strong>"), "-");
    EXPECT_EQ(definitionFromDictionaryLine(""), "-");
    const std::string page = wtmVersePage(
        W("Genèse 1:1"), {{"arbw", {{"w", "particule, conjonction "}, {"arb", "verbe 'qal'"}}, "verbe", "cr\xE9" "er"},
                          {"~yhla", {}, "", "-"}});
    EXPECT_EQ(page.rfind("<font face = 'Arial' size = '3'><strong>Analyse morphologique de Gen\xE8se 1:1</font></strong><br><hr><br>"
                         "</strong><font face = 'Bwhebb' size = '6'>arbw</font><br>", 0), 0u);
    EXPECT_NE(page.find("Vient de : <font face = 'Bwhebb' size = '6'>   <a title='particule, conjonction'>w</a>"
                        "   <a title='verbe &#39;qal&#39;'>arb</a></font>"), std::string::npos);
    // The second word has no lemma: an empty "Vient de" line, not the first word's links.
    EXPECT_NE(page.find("<br><br></strong><font face = 'Bwhebb' size = '6'>~yhla</font><br></strong>"
                        "<font face = 'Arial' size = '2'>&#8212;&#8212; Vient de : <font face = 'Bwhebb' size = '6'></font>"),
              std::string::npos);
    EXPECT_TRUE(page.ends_with("D\xE9" "finition : -<br>\r\n"));
    EXPECT_EQ(wtmVersePage("a<b", {}), "<font face = 'Arial' size = '3'><strong>Analyse morphologique de a&lt;b</font></strong><br><hr><br>\r\n");
}

TEST(WtmSelectors, TobChaptersAndVerses) {
    const std::string tob = "Gen 1:1 a\r\nGen 1:2 b\r\nGen 11:1 c\r\nGen 2:1 d\r\nGen 1:9 e\r\nExo 1:1 f\r\n";
    EXPECT_EQ(tobChapters(tob, "Gen"), (Strings{"1", "11", "2", "1"}));  // repeats when apart
    EXPECT_EQ(tobVerses(tob, "Gen", "1"), (Strings{"1", "2", "9"}));     // not chapter 11
    EXPECT_TRUE(tobChapters(tob, "").empty());
}

TEST(WtmSampleData, EveryWordHasItsJoinedEntry) {
    TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const auto wtt = data.read("\\modules\\BHSv\\wtt.txt");
    ASSERT_TRUE(wtt);
    for (int verse = 1; verse <= 5; ++verse) {
        const WtmVerse v = fctLireWTM(data, W("Genèse"), "1", std::to_string(verse));
        const std::string label = "Gen 1:" + std::to_string(verse) + " ";
        const std::size_t at = wtt->find(label);
        ASSERT_NE(at, std::string::npos);
        const std::string line = wtt->substr(at + label.size(), wtt->find('\r', at) - at - label.size());
        EXPECT_EQ(fctAssocierBHS(v.items).size(), bhsWordList(line).size()) << verse;
    }
}

}  // namespace
}  // namespace orvanel
