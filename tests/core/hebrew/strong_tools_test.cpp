#include "core/hebrew/strong_tools.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel {
namespace {

using test::W;

// ---- LSG verses ----------------------------------------------------------------------------

const std::string kLsg =
    "Gen 1-1 Au commencement <07225>~ Dieu <0430> cr\xE9" "a <01254> (8804) les cieux <08064>.\r\n"
    "Gen 1-2 Dieu <0430> dit: Dieu <0430> le fit.\n"
    "Psa 119-105 Ta parole <01697> est une lampe <05216> \xE0 mes pieds.\n"
    "Psa 119-106 <0430> <0430> <0430> <0430> <0430> <0430>\n"
    "Joh 1-1 Au commencement <746> \xE9tait <2258> (5713) Dieu <2316>.\n"
    "Act 2-1 Dieu <04300> n'est pas le m\xEAme.";

TEST(LsgOccurrences, EachVerseListedAndCountedOnce) {
    const LsgOccurrences hits = lsgStrongOccurrences(kLsg, "0430");
    EXPECT_EQ(hits.references, (std::vector<std::string>{"Gen 1:1", "Gen 1:2", "Psa 119:106"}));
    EXPECT_EQ(hits.list, "Gen 1:1,Gen 1:2,Psa 119:106");
    EXPECT_EQ(lsgOccurrenceCaption(hits.references.size()), W("3 versets trouvés (LSG)"));

    const LsgOccurrences lamp = lsgStrongOccurrences(kLsg, "05216");
    EXPECT_EQ(lamp.list, "Psa 119:105");
    EXPECT_EQ(lsgStrongOccurrences(kLsg, "07225").list, "Gen 1:1");  // CR LF line, first of the file
    EXPECT_EQ(lsgStrongOccurrences(kLsg, "2316").list, "Joh 1:1");

    for (std::string_view none : {"9999", "(strong)", "043", ""}) {
        const LsgOccurrences miss = lsgStrongOccurrences(kLsg, none);
        EXPECT_TRUE(miss.references.empty()) << none;
        EXPECT_EQ(miss.list, "") << none;
    }
    EXPECT_TRUE(lsgStrongOccurrences("", "0430").references.empty());
}

TEST(LsgOccurrences, HitGoesToItsVerse) {
    const LsgVerse psalm = lsgHitVerse(" Psa 119:105 ");
    EXPECT_EQ(psalm.book, "Psaumes");
    EXPECT_EQ(psalm.chapter, "119");
    EXPECT_EQ(psalm.verse, "105");

    struct Case {
        const char* key;
        std::string book;
    };
    const Case cases[] = {
        {"Sol", "Cantique des cantiques"}, {"Phm", W("Philémon")},   {"Phi", "Philippiens"},
        {"Isa", W("Esaïe")},               {"Ant", W("Antiquités judaïques")}, {"Rev", W("Révélation")},
        {"Bel", "Bel et Draco"},           {"Xyz", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lsgHitVerse(std::string(c.key) + " 1:2").book, c.book) << c.key;
    EXPECT_EQ(lsgHitVerse("Gen").chapter, "");
    EXPECT_EQ(lsgHitVerse("").book, "");
}

TEST(StrongEntry, NumberAndOnlineAddress) {
    EXPECT_EQ(strongEntryNumber("<07225>"), "07225");
    EXPECT_EQ(strongOnlineAddress("https://lex.example/", "07225"),
              "https://lex.example/cgi-bin/words.pl?strongs=7225&page=1&flag_full=1");
    EXPECT_EQ(strongOnlineAddress("https://lex.example", "0430"),
              "https://lex.example/cgi-bin/words.pl?strongs=430&page=1&flag_full=1");
    // Whatever the box holds stays inside the query.
    EXPECT_EQ(strongOnlineAddress("https://lex.example", "1&x=#"),
              "https://lex.example/cgi-bin/words.pl?strongs=%26x%3D%23&page=1&flag_full=1");
}

// ---- Tagged French word --------------------------------------------------------------------

TEST(TaggedFrenchWord, NumberOfTheWordBeforeItsTag) {
    const std::string list =
        "Au commencement <07225>~\n"
        "Dieu <0430>\n"
        "les cieux <08064>\n"
        "Dieu <2316>\n"
        "lumi\xE8re <0216>\n"
        "de l'ab\xEEme <08415>~\n";
    struct Case {
        std::string word, number;
    };
    const Case cases[] = {
        {"commencement", "07225"}, {"Au", ""},         // two words before one tag: only the last
        {"Dieu", "2316"},                               // twice: the last wins
        {"cieux", "08064"},        {"les cieux", "08064"},
        {"ieux", ""},                                   // the end of a tagged word is no match
        {"ab\xEEme", "08415"},                          // after an elided article
        {"dieu", ""},                                   // case-sensitive
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(strongOfTaggedWord(list, c.word), c.number) << c.word;
    EXPECT_EQ(strongOfTaggedWord("", "Dieu"), "");
}

// ---- Forms ---------------------------------------------------------------------------------

TEST(StrongForms, FormAfterTheFirstTagOfEachLine) {
    const std::string olb =
        "Genesis 1\n"
        "(1:1) <0430> Myhla <01254> arb\n"
        "(1:2) <0430> Myhlaw <0430> Myhlah\n"  // twice: only the first counts
        "<0430> Myhla (1:3) <0559> rmayw\n"   // cut before the verse marker
        "(1:4) <0776> Urah <0430>\n";         // tag ending its line: empty form
    const std::vector<std::string> forms = olbFormsOfStrong(olb, "0430");
    EXPECT_EQ(forms, (std::vector<std::string>{"Myhla", "Myhlaw", "Myhla", ""}));
    EXPECT_EQ(distinctForms(forms), (std::vector<std::string>{"Myhla", "Myhlaw"}));
    EXPECT_TRUE(olbFormsOfStrong(olb, "9999").empty());
    EXPECT_EQ(formsCaption(2), " 2 formes");
    EXPECT_EQ(formsCaption(0), " 0 forme");
}

TEST(StrongForms, MasoreticCodeOfAForm) {
    EXPECT_EQ(olbFormToMasoretic("Myhla"), "~yhla");
    EXPECT_EQ(olbFormToMasoretic("NKPU"), "!$@#");
    EXPECT_EQ(olbFormToMasoretic("seu"), "v[c");
    // Samekh after shin: the shin's "v" is not turned again.
    EXPECT_EQ(olbFormToMasoretic("ows"), "swv");
    EXPECT_EQ(olbFormToMasoretic("abg"), "abg");
}

// ---- Word in its chapter -------------------------------------------------------------------

class WordInChapter : public ::testing::Test {
protected:
    test::TempDir dir;
    DataFolder folder() const { return DataFolder(dir.path() / "data", dir.path() / "user"); }
    void data(const std::string& path, std::string_view bytes) const { dir.write("data/" + path, bytes); }
};

const std::string kOlb =
    "Genesis 1\n"
    "(1:1) <07225> tysarb <01254> arb <0430> Myhla\n"
    "(1:2) <0776> Urahw <01961> htyh <0776> Urah\n"
    "Genesis 2\n"
    "(2:1) <03615> wlkyw <08064> Mymsh\n"
    "Exodus 1\n"
    "(1:1) <0428> hlaw <08034> twms\n";

TEST_F(WordInChapter, TokenOfTheChapter) {
    struct Case {
        std::string book, chapter, word, number;
    };
    const Case cases[] = {
        {"Genesis", "1", "Myhla", "0430"},    // last in its line
        {"Genesis", "1", "Urah", "0776"},     // prefix of an earlier longer word
        {"Genesis", "1", "tysarb", "07225"},
        {"Genesis", "2", "Mymsh", "08064"},
        {"Genesis", "2", "hlaw", ""},         // last chapter of the book: no search on
        {"Genesis", "1", "wlkyw", ""},        // stops at the next chapter
        {"Genesis", "3", "Myhla", ""},
        {"Exodus", "1", "twms", "08034"},
        {"Genesis", "1", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strongInChapter(kOlb, c.book, c.chapter, c.word), c.number) << c.book << " " << c.word;
}

TEST_F(WordInChapter, ChapterThenDictionary) {
    data("modules/bhs/olb.txt", kOlb + "Leviticus 1\n(1:1) <04325> Mymh <0430> Mynhm <0776> Urah\n");
    std::string word = "Urah";
    EXPECT_EQ(fctMotHebreuStrong(folder(), W("Genèse"), "1", word), "0776");
    EXPECT_EQ(word, "Urah");

    // Not in the chapter: the dictionary's answer gets its "0" (four digits and three), a
    // first "m" becomes "M" in the caller's word.
    word = "mymh";
    EXPECT_EQ(fctMotHebreuStrong(folder(), W("Genèse"), "1", word), "04325");
    EXPECT_EQ(word, "Mymh");
    word = "Mynhm";
    EXPECT_EQ(fctMotHebreuStrong(folder(), W("Genèse"), "2", word), "0430");
    word = "zzz";
    EXPECT_EQ(fctMotHebreuStrong(folder(), W("Genèse"), "2", word), "");

    word = "Myhla";
    EXPECT_EQ(fctMotHebreuStrong(folder(), "Matthieu", "1", word), std::nullopt);
    EXPECT_EQ(fctMotHebreuStrong(folder(), "Tobie", "1", word), std::nullopt);
    EXPECT_EQ(word, "Myhla");

    EXPECT_EQ(hebrewTagNumber("430"), "0430");
    EXPECT_EQ(hebrewTagNumber("7225"), "07225");
    EXPECT_EQ(hebrewTagNumber(""), "");
}

TEST_F(WordInChapter, MissingTextLeavesTheNumber) {
    std::string word = "Myhla";
    EXPECT_EQ(fctMotHebreuStrong(folder(), W("Genèse"), "1", word), std::nullopt);
}

// ---- BHS word ------------------------------------------------------------------------------

TEST(BhsWord, FixedTextsAndMaqqef) {
    const BhsWord selah = classifyBhsWord("hls");
    EXPECT_EQ(selah.kind, BhsWordKind::Selah);
    EXPECT_EQ(selah.definition, W("Sélah (Pause) ; p.ê. 'Elevez vos yeux et bénissez'"));
    const BhsWord s = classifyBhsWord("s");
    EXPECT_EQ(s.kind, BhsWordKind::Paragraph);
    EXPECT_EQ(s.analysis, W("Fin de paragraphe (section massorétique)"));
    EXPECT_EQ(s.definition, "Samek");
    EXPECT_EQ(classifyBhsWord("p").definition, W("Pé"));
    const BhsWord other = classifyBhsWord("x");
    EXPECT_EQ(other.kind, BhsWordKind::Paragraph);
    EXPECT_EQ(other.analysis, "");
    EXPECT_EQ(classifyBhsWord("Nb-la").kind, BhsWordKind::Maqqef);
    EXPECT_EQ(classifyBhsWord("Nb\x83la").kind, BhsWordKind::Maqqef);
    EXPECT_EQ(classifyBhsWord("Myhla").kind, BhsWordKind::LookUp);
    EXPECT_EQ(classifyBhsWord("Myhla").word, "myhla");

    EXPECT_EQ(maqqefParts("Nb-la"), (std::vector<std::string>{"Nb", "la"}));
    EXPECT_EQ(maqqefParts("Nb-la-"), (std::vector<std::string>{"Nb", "la"}));
    EXPECT_EQ(maqqefParts("-"), std::vector<std::string>{});
}

TEST(BhsWord, PassesOverTheVerseLines) {
    // Display order: a word's first letter is the string's last character.
    const std::string verse =
        "tysarb@Np\n"
        "\n"
        "arb@Vqp3ms\n"
        "Myhla@Ncmpa\n"
        "ta@To\n"
        "Mymsh@Td/Ncmpa\n"
        "rwa@Ncbsa\n";
    struct Case {
        std::string word;
        int index;  // -1: not found
        std::string code;
    };
    const Case cases[] = {
        {"myhla", 2, "Ncmpa"},        // whole word, line lower-cased
        {"myhlaw", 2, "Ncmpa"},       // one prefix
        {"myhlawl", 2, "Ncmpa"},      // two prefixes, pass 3 on the candidates
        {"arb", 0, "Np"},             // a short word held by an earlier line: the first wins
        {"rwaw", 5, "Ncbsa"},
        {"xxysarb", 0, "Np"},         // candidate D
        {"jz", -1, ""},               // candidates of two characters never match alone
        {"raa", 5, "Ncbsa"},          // F ("a" read as "w", last letter off) at any length
        {"qqqq", -1, ""},
        {"kw", -1, ""},               // both prefixes stripped: nothing is left, nothing matches
    };
    for (const Case& c : cases) {
        const auto hit = findBhsWord(verse, c.word);
        if (c.index < 0) {
            EXPECT_FALSE(hit) << c.word;
            continue;
        }
        ASSERT_TRUE(hit) << c.word;
        EXPECT_EQ(hit->index, c.index) << c.word;
        EXPECT_EQ(hit->code, c.code) << c.word;
    }
    EXPECT_FALSE(findBhsWord("", "myhla"));
}

}  // namespace
}  // namespace orvanel
