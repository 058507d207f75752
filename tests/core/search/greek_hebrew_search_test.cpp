#include "core/search/greek_hebrew_search.h"
#include "core/search/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanel::search {
namespace {

using Labels = std::vector<std::string>;

class GreekHebrewSearch : public ::testing::Test {
protected:
    void write(const std::string& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        dir_.write("data/modules/" + path, text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    SearchResults run(SearchProcedure p, const std::string& words, const std::string& excluded = "",
                      const std::string& range = "nt", bool partial = false) const {
        return p(data(), makeRequest(words, excluded, partial, range));
    }
    test::TempDir dir_;
};

// ---- Greek New Testament -------------------------------------------------------------------

class GreekSearch : public GreekHebrewSearch {
protected:
    void SetUp() override {
        write("NA27/na27.txt", {
                                   "Mrk 9:9 qeou logoj",             // before the first line of Matthew
                                   "Mat 1:1 Bi,bloj gene,sewj VIhsou/",
                                   "Joh 1:1 logoj kai. o` logoj( h+n",  // verse start, "(" word end
                                   "Joh 1:2 o` LOGOJ h+n qeou",         // another letter case
                                   "Joh 1:3 o` logojton pa,nta logoj",  // inside a longer word; at the end
                                   "Joh 1:4 pro.j to.n qeo,n\\ kai. qeo.j",
                                   "Rev 1:1 VApoka,luyij logoj",
                               });
    }
};

TEST_F(GreekSearch, FirstWordTestAndCountingTakeTheVerseTextOnly) {
    // Found at the verse start, before each word end, with letter case ignored between blanks;
    // an occurrence that ends the line is counted.
    const SearchResults r = run(fctRechNA272, "logoj");
    EXPECT_EQ(r.labels, (Labels{"Joh 1:1", "Joh 1:2", "Joh 1:3", "Rev 1:1"}));
    EXPECT_EQ(r.lines, r.labels);
    EXPECT_EQ(r.summary, "1 mot, 0 occurrence, 4 passages trouv\xE9s.");  // first-word hits count none

    // The all-words search checks the word again as typed, between blanks or at the verse's ends.
    const SearchResults all = run(fctRechNA271, "logoj");
    EXPECT_EQ(all.labels, (Labels{"Mrk 9:9", "Joh 1:1", "Joh 1:3", "Rev 1:1"}));
    EXPECT_EQ(all.occurrences, 1 + 2 + 1 + 1);

    // A word-end sign after the word: found by the first-word test, checked with blanks.
    EXPECT_EQ(run(fctRechNA272, "qeo,n").labels, Labels{"Joh 1:4"});
    EXPECT_TRUE(run(fctRechNA271, "qeo,n").labels.empty());
    // The label's letters are no Greek word.
    EXPECT_TRUE(run(fctRechNA271, "Joh").labels.empty());
}

TEST_F(GreekHebrewSearch, EachWordEndSignClosesTheFirstWord) {
    for (const char* end : {"\xC5", "(", ";", "\xC8", "\xD0", "\\", "\xCE", "&", " ", ""}) {
        write("NA27/na27.txt", {"Mat 1:1 logoj" + std::string(end), "Mat 1:2 logojx"});
        EXPECT_EQ(run(fctRechNA272, "logoj").labels, Labels{"Mat 1:1"}) << end;
    }
}

TEST_F(GreekSearch, OneOfTheWordsTriesTheFirstTwoWordsFromMatthew) {
    const SearchResults r = run(fctRechNA272, "Bi,bloj qeou logojton");
    EXPECT_EQ(r.labels, (Labels{"Mat 1:1", "Joh 1:2"}));  // not Mrk 9:9 (before Matthew) nor the third word
    EXPECT_EQ(r.occurrences, 1);                           // the second word's hit
    // A line excluded is never taken as the start.
    EXPECT_EQ(run(fctRechNA272, "logoj", "h+n").labels, (Labels{"Joh 1:3", "Rev 1:1"}));
    EXPECT_EQ(run(fctRechNA273, "logoj", "", "Rev").labels, Labels{"Rev 1:1"});
}

TEST_F(GreekSearch, AllWordsNeedsEveryWordAndLeavesOutTheExcludedText) {
    EXPECT_EQ(run(fctRechNA271, "logoj kai.").labels, Labels{"Joh 1:1"});
    EXPECT_TRUE(run(fctRechNA271, "logoj kai.", "o`").labels.empty());
    EXPECT_EQ(run(fctRechNA271b, "logoj", "", "Joh").labels, (Labels{"Joh 1:1", "Joh 1:3"}));
    // Partially: the first word in any letter case, checked again as typed.
    EXPECT_EQ(run(fctRechNA271, "logo", "", "nt", true).labels, (Labels{"Mrk 9:9", "Joh 1:1", "Joh 1:3", "Rev 1:1"}));
}

TEST_F(GreekSearch, ExactPhraseComparesStrippedText) {
    // Accents, breathings and punctuation go from both sides; letter case does not count.
    const SearchResults r = run(fctRechNA274, "O` Logoj h+n");
    EXPECT_EQ(r.labels, (Labels{"Joh 1:1", "Joh 1:2"}));
    EXPECT_EQ(r.summary, "3 mots, 2 occurrences, 2 versets.");
    EXPECT_EQ(r.wordsBox, "o logoj hn");
    // The book search strips the phrase too; a phrase that stripping empties finds nothing.
    EXPECT_EQ(run(fctRechNA275, "qeo.j", "", "Joh").labels, Labels{"Joh 1:4"});
    EXPECT_TRUE(run(fctRechNA274, ",. /").labels.empty());
    EXPECT_TRUE(run(fctRechNA275, "\\ (", "", "Joh").labels.empty());
}

// The window's searches are phrases, compared stripped: the excluded text leaves out the verses
// that hold it as typed or stripped the same way, so it may be typed without accents or case.
TEST_F(GreekSearch, ThePhraseSearchesExcludeTheTextStrippedAsThePhraseIs) {
    const std::pair<const char*, Labels> cases[] = {
        {"", Labels{"Joh 1:1", "Joh 1:2"}},
        {"lo,goj", Labels{}},           // accented as the text is not, any letter case
        {"qeou", Labels{"Joh 1:1"}},
        {"(", Labels{"Joh 1:2"}},       // nothing left once stripped: compared as typed
    };
    for (const auto& [excluded, labels] : cases)
        EXPECT_EQ(run(fctRechNA274, "h+n", excluded).labels, labels) << excluded;
    EXPECT_EQ(run(fctRechNA275, "kai.", "qeo,j", "Joh").labels, Labels{"Joh 1:1"});
}

TEST_F(GreekHebrewSearch, AMissingTextGivesAnEmptyResultAndAMessage) {
    const SearchResults r = run(fctRechNA271, "logoj");
    EXPECT_TRUE(r.labels.empty());
    EXPECT_NE(r.message.find("na27.txt"), std::string::npos);
    EXPECT_NE(run(fctRechTM10, "x").message.find("tm.txt"), std::string::npos);
    EXPECT_NE(fctConcordanceLXXR1(data(), "x").message.find("lxx.txt"), std::string::npos);
}

// ---- Masoretic text ------------------------------------------------------------------------

class MasoreticSearch : public GreekHebrewSearch {
protected:
    void SetUp() override {
        write("bhs/tm.txt", {
                                "Gen 1:1 `#r,a'h' taew> ~yim;V'h; tae ~yhil{a/ ar'B' tyviareB>",
                                "Gen 1:2",                           // a label alone
                                "Gen 1:3 `rAa\x83yhiy>w; ~yhil{a/",  // at the line's end; a maqaf
                                "Exo 3:4 ~yhil{a/, h,v{m yna",       // "," is a vowel point
                                "Exo 3:5 ~yhil{a/wa",                // a longer word
                            });
    }
};

TEST_F(MasoreticSearch, UnpointedWordsCompareByLettersPointedAsTheyStand) {
    EXPECT_EQ(run(fctRechTM10, "~yhla", "", "at").labels, (Labels{"Gen 1:1", "Gen 1:3", "Exo 3:4"}));
    EXPECT_EQ(run(fctRechTM10, "~yhil{a/", "", "at").labels, (Labels{"Gen 1:1", "Gen 1:3"}));
    EXPECT_EQ(run(fctRechTM10, "~yhil{a/,", "", "at").labels, Labels{"Exo 3:4"});
    EXPECT_EQ(run(fctRechTM10, "rAa", "", "at").labels, Labels{"Gen 1:3"});  // before the maqaf
    EXPECT_EQ(run(fctRechTM1, "~yhla", "", "at", true).labels.size(), 4u);
    EXPECT_TRUE(run(fctRechTM1, "Gen", "", "at").labels.empty());
    const SearchResults r = run(fctRechTM12, "~yhla", "", "Exo");
    EXPECT_EQ(r.lines, Labels{"Exo 3:4"});
    EXPECT_EQ(r.summary, "1 mot, 1 passage trouv\xE9.");
}

// The verse is stored last word first: its last word stands after the label and the sof pasuq,
// its first word at the line's end.
TEST_F(MasoreticSearch, AVerseFirstAndLastWordsAreWholeWords) {
    const std::pair<const char*, Labels> cases[] = {
        {"#rah", Labels{"Gen 1:1"}},        // right after the label
        {"`#r,a'h'", Labels{"Gen 1:1"}},    // pointed, with its sof pasuq
        {"tyvarb", Labels{"Gen 1:1"}},      // at the line's end
        {"tyviareB>", Labels{"Gen 1:1"}},   // pointed, at the line's end
        {"~yhla", Labels{"Gen 1:1", "Gen 1:3", "Exo 3:4"}},  // last on Gen 1:3's line
        {"rah", Labels{}},                  // part of the first word only
    };
    for (const auto& [word, labels] : cases) {
        EXPECT_EQ(run(fctRechTM1, word, "", "at").labels, labels) << word;
        EXPECT_EQ(run(fctRechTM10, word, "", "at").labels, labels) << word;
    }
}

TEST_F(MasoreticSearch, AllWordsAndTheExcludedText) {
    EXPECT_EQ(run(fctRechTM1, "~yhla ar'B'", "", "at").labels, Labels{"Gen 1:1"});
    // Only the one-book search ignores letter case in the excluded text.
    EXPECT_EQ(run(fctRechTM1, "~yhla", "TAE", "at").labels.size(), 3u);
    EXPECT_EQ(run(fctRechTM4, "~yhla", "TAE", "Gen").labels, Labels{"Gen 1:3"});
}

// An excluded word typed without points is sought among the verse's letters, as the words are.
TEST_F(MasoreticSearch, AnUnpointedExcludedWordIsComparedByItsLetters) {
    const std::pair<const char*, Labels> cases[] = {
        {"arb", Labels{"Gen 1:3", "Exo 3:4"}},
        {"ar'B'", Labels{"Gen 1:3", "Exo 3:4"}},
        {"hvm", Labels{"Gen 1:1", "Gen 1:3"}},
        {"h,v{m", Labels{"Gen 1:1", "Gen 1:3"}},
    };
    for (const auto& [excluded, labels] : cases) {
        EXPECT_EQ(run(fctRechTM10, "~yhla", excluded, "at").labels, labels) << excluded;
        EXPECT_EQ(run(fctRechTM1, "~yhla", excluded, "at").labels, labels) << excluded;
    }
}

// ---- Septuagint and lemma --------------------------------------------------------------------

// A word is counted once by the parsed words it names, by form, lemma or code, and the summary
// says so; several words are a phrase, counted by its occurrences.
TEST_F(GreekHebrewSearch, SeptuagintCountsTheParsedWordsTheTermNames) {
    write("LXX/lxx.txt", {
                             "Gen 1:1  evn evn (pd) qeo.j qeo,j (nnmsc) qeo.j qeo,j (nnmsc)",
                             "Gen 1:2  qeou/ qeo,j (ngmsc) pneu/ma pneu/ma (nnnsc)",
                             "Gen 1:3  qeo,thj qeo,thj (nnfsc)",
                         });
    const SearchResults r = fctConcordanceLXXR1(data(), "QEO/J");
    EXPECT_EQ(r.lines, (Labels{"Gen 1:1 ", "Gen 1:2 "}));
    EXPECT_TRUE(r.labels.empty());
    EXPECT_EQ(r.summary, " 3 mots (forme, lemme ou code) dans  2 versets.");
    EXPECT_EQ(fctConcordanceLXXR1(data(), "nnmsc").summary, " 2 mots (forme, lemme ou code) dans  1 verset.");
    EXPECT_EQ(fctConcordanceLXXR1(data(), "qeoj ngmsc").summary, " 1 occurrence dans  1 verset.");
    EXPECT_TRUE(fctConcordanceLXXR1(data(), "(/)").lines.empty());
}

TEST_F(GreekHebrewSearch, SeptuagintCountsPastTheSixteenBitLimit) {
    std::string many = "Gen 1:1 ";
    for (int i = 0; i < 20000; ++i) many += " kai. kai, (cc)";
    write("LXX/lxx.txt", {many, "Gen 1:2  kai. kai, (cc)"});
    const SearchResults r = fctConcordanceLXXR1(data(), "kai");
    EXPECT_EQ(r.occurrences, 20001);
    EXPECT_EQ(r.passages, 2);
}

TEST_F(GreekHebrewSearch, LemmaSearchListsEveryFormOfTheLemma) {
    write("NA27/na27p.txt", {
                                "Joh 1:1  o` o` (dnms) lo,goj lo,goj (nnmsc) h+n eivmi, (viia3s)",
                                "Joh 1:2  lo,gou lo,goj (ngmsc) lo,gwn lo,goj (ngmpc) lo,goj lo,goj (nnmsc)",
                                "Joh 1:3  h+n eivmi, (viia3s)",
                                "Rev 1:1  o[ o[j (rrnsn) lo,goj ble,pw (vpaa3s)",  // the lemma as a form
                            });
    const LemmaResults r = fctRechercheLemmatiqueNA27F(data(), ")logou");
    EXPECT_EQ(r.lemma, "logoj");
    EXPECT_EQ(r.found.lines, (Labels{"Joh 1:1 ", "Joh 1:2 ", "Rev 1:1 "}));
    EXPECT_EQ(r.found.summary, " 5 occurrences dans  3 versets.");  // 1 + 3 items + 1
    // The lemma follows the form where it stands as an item's form, not as a lemma.
    EXPECT_EQ(fctRechercheLemmatiqueNA27F(data(), ")h+n").lemma, "eimi");
    EXPECT_EQ(fctRechercheLemmatiqueNA27F(data(), ")o").lemma, "o");
    // A form typed with its accents and breathings is the same form.
    EXPECT_EQ(fctRechercheLemmatiqueNA27F(data(), ")lo,gou").found.lines, r.found.lines);
    EXPECT_EQ(fctRechercheLemmatiqueNA27F(data(), ")o`").lemma, "o");
    // Not found.
    for (const char* typed : {")logoi", ")", ")eimi"}) {  // "eimi" is a lemma only
        const LemmaResults none = fctRechercheLemmatiqueNA27F(data(), typed);
        EXPECT_TRUE(none.lemma.empty()) << typed;
        EXPECT_EQ(none.found.message, kNoResult);
    }
}

TEST_F(GreekHebrewSearch, LemmaFollowsTheWholeFormNotAnEarlierPartOfAWord) {
    write("NA27/na27p.txt", {"Luk 1:3  kata,logoj katalogoj (x) lo,goj lo,goj (y) lo,gon lo,goj (z)"});
    const LemmaResults r = fctRechercheLemmatiqueNA27F(data(), ")logoj");
    EXPECT_EQ(r.lemma, "logoj");
    EXPECT_EQ(r.found.summary, " 2 occurrences dans  1 verset.");
}

TEST_F(GreekHebrewSearch, LemmaBParenthesisStandsForTheTypedForm) {
    write("NA27/na27p.txt", {"Mat 1:1  ab b) (x) ab ab (y)"});
    const LemmaResults r = fctRechercheLemmatiqueNA27F(data(), ")ab");
    EXPECT_EQ(r.lemma, "ab");
    EXPECT_EQ(r.found.lines, Labels{"Mat 1:1 "});
}

TEST(SearchDispatch, EveryRowHasItsProcedure) {
    for (const DispatchRow& row : kSearchDispatch) EXPECT_NE(row.run, nullptr) << row.procedure;
}

}  // namespace
}  // namespace orvanel::search
