#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/dictionaries/shared/occurrences.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace orvanel {
namespace {

using test::W;

struct Folder {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    void write(const std::string& relative, std::string_view bytes) const { data.write(relative, bytes); }
};

constexpr std::string_view kOlb =
    "Genesis 1\r\n"
    "(1:1) <07225> tysarb <01254> arb <0430> Myhla <0853> ta <08064> Mymsh\r\n"
    "(1:2) <0776> Urahw <01961> htyh <08414> wht <0430> Myhlaw <0430> Myhla <0216> rwa\r\n"
    "(1:3) <0559> rmayw <0430> Myhla <0216> rwa\r\n";

constexpr std::string_view kNeg =
    "Gen 1-1 Au commencement <07225>~ Dieu <0430> cr\xE9" "a <01254>.\r\n"
    "Gen 1-12 La terre <0776> produisit <03318> (8686)\r\n"
    "Psa 119-100 J'ai plus d'intelligence <0995> que les vieillards <02205>, Dieu <0430>\r\n"
    "Gen 1-3 Dieu <0430> dit <0559>: Que la lumi\xE8re <0216> soit!\r\n"
    "Gen 1-4 Dieu <04300> vit\r\n";

constexpr std::string_view kDefinitions =
    "1;chief (fore-) father ([-less]) patrimony principal; 1212\r\n"
    "2;father again; 9\r\n"
    "2;father ancestor; 9\r\n"
    "216;light, lumi\xE8re; 120\r\n"
    "430;dieux, Dieu; 2606\r\n"
    "999;word ending father\r\n"
    "7000;a father,son; 3\r\n"
    "7001;father; 3\r\n"
    "7002;Father; 3\r\n"
    "7003;grand-father; 3\r\n";

constexpr std::string_view kEntryList =
    "Word: ba Pronunc: awb\r\n"
    "Strong: #H1 'M-bb\r\n"
    "Word: ba Pronunc: ab\r\n"
    "Strong: #H2 'ab\r\n"
    "Word: Myhla   Pronunc: el-o-heem\r\n"
    "Strong: #H430 'M-bb\r\n"
    "Word: nbx Pronunc: x\r\n"
    "Strong: #H7000 'M\r\n";

TEST(Occurrences, NegReferenceRule) {
    const struct {
        const char* line;
        const char* reference;
    } cases[] = {
        {"Gen 1-1 Au commencement", "Gen 1:1"},   {"Gen 1-12 La terre", "Gen 1:12"},
        {"Psa 119-176 J'ai", "Psa 119:176"},      {"Psa 119-9 Comment", "Psa 119:9"},
        {"Gen 1-1", "Gen 1:1"},                   {"no dash here", ""},
        {"1Sa 2-10 Les ennemis", "1Sa 2:10"},
    };
    for (const auto& c : cases) EXPECT_EQ(negOccurrenceReference(c.line), c.reference) << c.line;
    EXPECT_EQ(negOccurrences(kNeg, "430"), (std::vector<std::string>{"Gen 1:1", "Psa 119:100", "Gen 1:3"}));
    EXPECT_TRUE(negOccurrences(kNeg, "").empty());
}

// A verse tagged twice is one reference and two occurrences; the label says both.
TEST(Occurrences, EveryTagCountsAndTheLabelSaysWhat) {
    std::int64_t n = -1;
    const std::string neg = "Gen 1-3 lumi\xE8re <0216> soit! lumi\xE8re <0216> fut\r\nGen 1-4 <02160> la lumi\xE8re <0216>\r\n";
    EXPECT_EQ(negOccurrences(neg, "216", &n), (std::vector<std::string>{"Gen 1:3", "Gen 1:4"}));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(negOccurrences(neg, "7", &n).empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(occurrencesInVersesLabel(3, 2), "3 occ. dans 2 versets");
    EXPECT_EQ(occurrencesInVersesLabel(2, 1), "2 occ. dans 1 verset");
    EXPECT_EQ(occurrencesInVersesLabel(0, 0), "0 occ. dans 0 verset");
    EXPECT_EQ(occurrencesInVersesLabel(3, 3, "NEG"), "3 occ. dans 3 versets (NEG)");
}

TEST(Occurrences, BookTableAndEntries) {
    const struct {
        const char* entry;
        const char* book;
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"Re 22:21", "Révélation", "22", "21"},   {"Rev 22:21", "Révélation", "22", "21"},
        {"Phi 4:13  ", "Philippiens", "4", "13"}, {"Phm 1:6", "Philémon", "1", "6"},
        {"Gen 1:1", "Genèse", "1", "1"},          {"Psa 119:176", "Psaumes", "119", "176"},
        {"Mat 5:3  ", "Matthieu", "5", "3"},      {"Spj 1:1", "Lettre de Jérémie", "1", "1"},
        {"Sol 2:1", "Cantique des cantiques", "2", "1"},
    };
    for (const auto& c : cases) {
        const auto verse = parseOccurrenceReference(W(c.entry));
        ASSERT_TRUE(verse) << c.entry;
        EXPECT_EQ(verse->book, W(c.book));
        EXPECT_EQ(verse->chapter, c.chapter);
        EXPECT_EQ(verse->verse, c.verse);
    }
    for (const char* bad : {"Esg 1:1", "rev 1:1", "Gen", "Gen 1", "Gen 1:", "", "Gen x:1"})
        EXPECT_FALSE(parseOccurrenceReference(bad)) << bad;
}

TEST(Occurrences, CopyTextsOfBothLayouts) {
    EXPECT_EQ(hebrewOccurrenceListText({}), "\r\n");
    EXPECT_EQ(hebrewOccurrenceCopyText(hebrewOccurrenceListText({})), ".");
    EXPECT_EQ(hebrewOccurrenceCopyText(hebrewOccurrenceListText({"Gen 1:1", "Psa 119:100"})), "Gen 1:1, Psa 119:100.");
    EXPECT_EQ(hebrewOccurrenceCopyText(""), ".");
    EXPECT_EQ(greekOccurrenceCopyText("Mat 5:3   ,Mat 5:4  \r\n"), "Mat 5:3  , Mat 5:4.");
    EXPECT_EQ(greekOccurrenceCopyText("\r\n"), ".");
}

TEST(HebrewSearch, NumberDefinitionAndOccurrences) {
    Folder f;
    f.write("modules/bhs/olb.txt", kOlb);
    f.write("modules/NEG/neg.txt", kNeg);
    f.write("lex/StrongATfr.txt", kDefinitions);

    // Found whole, zero-padded tag, after a longer word beginning the same way.
    auto found = fctHebreuFrancaisStrong(f.folder, "Myhla");
    EXPECT_EQ(found.number, "430");
    EXPECT_EQ(found.definition, "dieux, Dieu ");  // the count's digits are deleted
    EXPECT_EQ(found.references, (std::vector<std::string>{"Gen 1:1", "Psa 119:100", "Gen 1:3"}));
    EXPECT_EQ(found.occurrences, 3);
    EXPECT_TRUE(found.message.empty());

    // Only inside a longer word, or absent: no number, no stale definition, no occurrences.
    for (const char* word : {"yhl", "Myh", "zzz"}) {
        const auto none = fctHebreuFrancaisStrong(f.folder, word);
        EXPECT_EQ(none.number, "") << word;
        EXPECT_EQ(none.definition, "pas de d\xE9" "finition disponible");
        EXPECT_TRUE(none.references.empty());
    }
    // The tag is the word's own even when an earlier word of the verse begins like it.
    EXPECT_EQ(olbTagOfWord("(1:2) <0430> Myhlaw <0431> Myhla <0216> rwa", "Myhla"), "431");
    EXPECT_EQ(olbTagOfWord("(1:2) <0430> Myhlaw", "Myhla"), "");
    EXPECT_EQ(olbTagOfWord("(1:2) <0430 Myhla", "Myhla"), "");
    EXPECT_EQ(hebrewDictionarySearchWord("  Myhla-ta "), "Myhla");
    EXPECT_EQ(hebrewDictionarySearchWord(" - "), "");
}

TEST(HebrewSearch, MissingFilesAreReported) {
    Folder f;
    const auto result = fctHebreuFrancaisStrong(f.folder, "Myhla");
    EXPECT_NE(result.message.find("olb.txt est introuvable ou vide."), std::string::npos);
    EXPECT_TRUE(result.references.empty());
    const auto french = fctFrancaisHebreuStrong(f.folder, "father");
    EXPECT_NE(french.message.find("StrongATfr.txt est introuvable ou vide."), std::string::npos);
    EXPECT_EQ(french.page, "<strong>0</strong> choix possibles.");
}

TEST(HebrewSearch, Pages) {
    EXPECT_EQ(hebrewSearchPage("Myhla", "dieux, Dieu"), "<strong>dieux</strong></li><br><li> Dieu");
    EXPECT_EQ(hebrewSearchPage("x", "a<b&c"), "<strong>a&lt;b&amp;c");
    EXPECT_EQ(hebrewSearchPage("p", "x").find("<strong>section ouverte </strong><br>(parmi les 54"), 0u);
    EXPECT_EQ(hebrewSearchPage("s", "x").find(W("<strong>section fermée </strong>")), 0u);
}

TEST(FrenchSearch, KeysDuplicatesAndHeadWords) {
    Folder f;
    f.write("lex/StrongATfr.txt", kDefinitions);
    f.write("lex/lststrongheb.txt", kEntryList);
    f.write("modules/NEG/neg.txt", kNeg);
    // A word matches after the number's ";" or a blank and before a blank or a comma, in its own
    // letter case; nothing else.
    const struct {
        const char* word;
        std::vector<std::string> numbers;
        std::vector<std::string> heads;
    } cases[] = {
        // 1 (" father "), 2 (";father ", twice in a row: listed once), 7000 (" father,"); not 999
        // (ends the line), 7001 (";father;"), 7002 (other case), 7003 ("-father").
        {"father", {"1", "2", "7000"}, {"ba", "ba", "nbx"}},
        {"dieux", {"430"}, {"Myhla"}},  // ";dieux,"
        {"Dieu", {}, {}},               // " Dieu;": followed by the ";" before the count
        {"Light", {}, {}},              // ";light,": other letter case
        // A number the entry list lacks is listed as its number, keeping both lists parallel.
        {"light", {"216"}, {"216"}},
    };
    for (const auto& c : cases) {
        const auto result = fctFrancaisHebreuStrong(f.folder, c.word);
        std::vector<std::string> numbers, heads;
        for (const auto& choice : result.choices) {
            numbers.push_back(choice.number);
            heads.push_back(choice.headWord);
        }
        EXPECT_EQ(numbers, c.numbers) << c.word;
        EXPECT_EQ(heads, c.heads) << c.word;
        EXPECT_EQ(result.page, "<strong>" + std::to_string(c.numbers.size()) + "</strong> choix possibles.") << c.word;
    }

    const auto choice = hebrewChoice(f.folder, "430");
    EXPECT_EQ(choice.page, "dieux</li><br><li> Dieu ");
    EXPECT_EQ(choice.references, (std::vector<std::string>{"Gen 1:1", "Psa 119:100", "Gen 1:3"}));
}

TEST(HebrewLexicon, RecordLayout) {
    const struct {
        HebrewLexiconEntry entry;
        const char* record;
    } cases[] = {
        {{"Myhla", "elohim", "Dieu, dieux 3", "Gen 1,1; 3 fois, 2"}, "\"Myhla1/elohim2/Dieu~ dieux 33/Gen 1~1; 3 fois~ 2\"\r\n"},
        {{"a\"b", "p\r\nq", "x\ny", "\"n\"\r"}, "\"a'b1/p q2/x y3/'n' \"\r\n"},
        {{"ba", "", "", ""}, "\"ba1/2/3/\"\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(hebrewLexiconRecord(c.entry), c.record);
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HebrewLexicon, AppendsWholeRecords) {
    Folder f;
    f.write("lex/lexiqueheb.dic", "\"old1/2/3/\"");  // no last line break
    EXPECT_TRUE(appendHebrewLexiconRecord(f.folder, {"ba", "ab", "p\xE8re", "n"}).ok);
    EXPECT_TRUE(appendHebrewLexiconRecord(f.folder, {"Mya", "", "", ""}).ok);
    EXPECT_EQ(readAll(f.user.path() / "lex" / "lexiqueheb.dic"),
              "\"old1/2/3/\"\r\n\"ba1/ab2/p\xE8re3/n\"\r\n\"Mya1/2/3/\"\r\n");

    const auto empty = appendHebrewLexiconRecord(f.folder, {"  ", "x", "y", "z"});
    EXPECT_FALSE(empty.ok);
    EXPECT_FALSE(empty.message.empty());
}

TEST(HebrewLexicon, FailedWriteSaysSo) {
    test::TempDir data;
    // A folder of the path with an accent: the message shows it as the text it is.
    const auto blocker = data.write("données", "file, not a folder");
    DataFolder folder{data.path(), blocker / "user"};
    const auto result = appendHebrewLexiconRecord(folder, {"ba", "", "", ""});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, W("L'entrée n'a pas pu être enregistrée dans " +
                                (blocker / "user/lex/lexiqueheb.dic").string() + "."));
}

TEST(HebrewLexicon, ReversedWords) {
    const struct {
        const char* word;
        const char* reversed;
    } cases[] = {{"m", "M"}, {"ab", "ba"}, {"alhym", "Myhla"}, {"1txeT", "Text1"}, {"", ""},
                 {"xp", "Px"}, {"au", "Ua"}, {"bk", "Kb"}, {"bn", "Nb"}, {"bM", "Mb"}};
    for (const auto& c : cases) EXPECT_EQ(reverseHebrewWord(c.word), c.reversed);
}

}  // namespace
}  // namespace orvanel

namespace orvanel {
namespace {

TEST(ReferenceLexicons, TableAndAddresses) {
    const auto works = referenceLexicons();
    std::size_t menu = 0, closing = 0;
    for (const auto& work : works) {
        if (!work.submenu.empty()) ++menu;
        if (work.closeAllFirst) ++closing;
        EXPECT_NE(work.localPath.empty(), work.hostSetting.empty()) << work.item;
    }
    EXPECT_EQ(menu, 17u);
    EXPECT_EQ(works.size(), 27u);
    EXPECT_EQ(closing, 3u);

    const auto find = [&](std::string_view procedure) {
        for (const auto& work : works)
            if (work.procedure == procedure) return work;
        return ReferenceLexicon{};
    };
    EXPECT_EQ(referenceLexiconAddress(find("mnuBiblos_Click"), "https://h.org/", "430"), "https://h.org/hebrew/430.htm");
    EXPECT_EQ(referenceLexiconAddress(find("mnuBiblos_Click"), "https://h.org", "4 3"), "https://h.org/hebrew/4%203.htm");
    EXPECT_EQ(referenceLexiconAddress(find("mnuST_Click"), "", "430"), "");  // unset host
    EXPECT_EQ(referenceLexiconAddress(works.back(), "https://h.org", "430"), "");  // a local document
    EXPECT_EQ(referenceLexiconAddress(works[17], "https://c.org", "43"),
              "https://c.org/Lexicons/Hebrew/heb.cgi?number=0043&version=nas");
    EXPECT_EQ(find("mnuSDBH_Click").arrangement, LexiconArrangement::Horizontal);
    EXPECT_EQ(strongNumberOfLabel("Strong : 430"), "430");
    EXPECT_EQ(strongNumberOfLabel(""), "");
}

}  // namespace
}  // namespace orvanel
