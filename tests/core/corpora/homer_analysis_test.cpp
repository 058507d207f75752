#include "core/corpora/homer_analysis.h"

#include "core/wordstudy/zarudov_searches.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class HomerAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/HH/hjm.txt",
                  "Tgn 1:1 qeo/s@nnmsc lo/gos@nnmsc a)/nqrwpos@nnmsc ei)mi/@vipa3s\r\n"
                  "Tgn 1:2 qeo/s@nnmsc\r\n"
                  "Tgn 1:3 ba/sis@nnfsc basileu/s@nnmsc noun\r\n"
                  "ILI 1:10 a)/nqrwpos@nnmsc\r\n");
    }
    HomerWordAnalysis analyse(std::string_view verse, std::string_view line, std::string_view selection) {
        return fctMorphoHH(data, W("Hésiode - Théogonie"), "1", line, verse, selection);
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(HomerAnalysis, PairsWordsAndTokensByPosition) {
    const HomerWordAnalysis third = analyse(" qeo/j lo/goj a)/nqrwpoj ", "1", "a)/nqrwpoj ");
    EXPECT_EQ(third.code, "Tgn");
    EXPECT_TRUE(third.shown);
    EXPECT_EQ(third.index, 2);
    EXPECT_EQ(third.lemma, "a)/nqrwpoj");  // final sigma before "@" written "j"
    EXPECT_FALSE(third.analysis.empty());
    EXPECT_EQ(third.message, "");
    EXPECT_EQ(third.tokens.size(), 4u);  // the extra token is listed, never paired

    // The same word twice: the first occurrence's token.
    EXPECT_EQ(analyse("qeo/j lo/goj qeo/j", "1", "qeo/j").index, 0);
}

TEST_F(HomerAnalysis, StopsWithoutAnalysis) {
    const auto partOfWord = analyse("qeo/j lo/goj", "1", "qeo");
    EXPECT_TRUE(partOfWord.shown);
    EXPECT_EQ(partOfWord.message, "Pas d'analyse");
    EXPECT_EQ(partOfWord.lemma, "");

    // Fewer tokens than words: the second word has none, silently.
    const auto beyond = analyse("qeo/j lo/goj", "2", "lo/goj");
    EXPECT_EQ(beyond.index, 1);
    EXPECT_EQ(beyond.lemma, "");
    EXPECT_EQ(beyond.message, "");
    // A token without "@".
    EXPECT_EQ(analyse("a b c", "3", "c").lemma, "");

    const auto noRecord = analyse("qeo/j", "01", "qeo/j");
    EXPECT_FALSE(noRecord.shown);
    EXPECT_EQ(noRecord.message, W("Un problème s'est produit."));
}

TEST_F(HomerAnalysis, MissingMorphologySaysSo) {
    test::TempDir empty;
    DataFolder none{empty.path() / "data", empty.path() / "user"};
    const auto r = fctMorphoHH(none, "Tgn", "1", "1", "qeo/j", "qeo/j");
    EXPECT_FALSE(r.shown);
    EXPECT_NE(r.message.find("hjm.txt"), std::string::npos);
}

TEST_F(HomerAnalysis, LemmaLinesMatchWholeTokens) {
    EXPECT_EQ(homerLabelLemma("a)/nqrwpoj"), "anqrwpoj");
    EXPECT_EQ(homerLabelLemma("i+/sos"), "isos");
    // "sis" ends "basis": the short lemma does not find the longer one.
    dir.write("data/modules/HH/hjm.txt", "Tgn 1:1 ba/sis@nnfsc\r\nTgn 1:2 si/s@nnfsc\r\nTgn 1:3 a)/nqrwpos@nnmsc\r\n");
    EXPECT_EQ(homerSpionicLemmaLines(data, "si/j").entries, std::vector<std::string>{"Tgn 1:2"});
    EXPECT_EQ(homerSpionicLemmaLines(data, "a)/nqrwpoj").entries, std::vector<std::string>{"Tgn 1:3"});
}

class HomerConcordanceTest : public ::testing::Test {
protected:
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

std::vector<std::string> referencesOf(const HomerConcordance& r) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < r.found.size(); ++i) out.emplace_back(r.reference(i));
    return out;
}

TEST_F(HomerConcordanceTest, FindsWholeWordsIgnoringSigns) {
    dir.write("data/modules/HH/hhj.txt",
              "ILI 1:1 mh=nin a)/eide qea/\r\n"        // line end
              "ILI 1:2 mh=nin, a)/eide\r\n"           // before a comma
              "ILI 1:3 mh=nin. a)/eide\r\n"           // before a full stop: not found
              "ILI 1:4 mh=ninos a)mh=nin\r\n"         // inside longer words: not found
              "ILI 1:5 qeo/s qeo/s lo/gos qeo/s\r\n"  // two side by side and a third
              "ILI 1:6 mh=nin\r\n");
    const HomerConcordance r = fctConcordanceHH(data, " mhnin");
    EXPECT_EQ(referencesOf(r), (std::vector<std::string>{"ILI 1:1 ", "ILI 1:2 ", "ILI 1:6 "}));
    EXPECT_EQ(r.label, "3 occurrences dans 3 versets.");

    const HomerConcordance three = fctConcordanceHH(data, " qeoj");  // final sigma typed "j"
    EXPECT_EQ(referencesOf(three), std::vector<std::string>{"ILI 1:5 "});
    EXPECT_EQ(three.occurrences, 3);
    EXPECT_EQ(three.lines, 1);

    // Typed with its accents (Bwgrkn), the word is stripped as the lines are.
    EXPECT_EQ(fctConcordanceHH(data, " mh=nin").label, r.label);
    EXPECT_EQ(fctConcordanceHH(data, " qea,").occurrences, 1);
    EXPECT_EQ(fctConcordanceHH(data, " qea").occurrences, 1);
}

TEST_F(HomerConcordanceTest, CountsBeyondSixteenBitsAndReportsAMissingText) {
    std::string text;
    for (int i = 1; i <= 40000; ++i) text += "ILI 1:" + std::to_string(i) + " lo/gos\r\n";
    dir.write("data/modules/HH/hhj.txt", text);
    const HomerConcordance r = fctConcordanceHH(data, "logoj");
    EXPECT_EQ(r.lines, 40000);
    EXPECT_EQ(r.reference(r.found.size() - 1), "ILI 1:40000 ");

    test::TempDir empty;
    DataFolder none{empty.path() / "data", empty.path() / "user"};
    const HomerConcordance missing = fctConcordanceHH(none, "logoj");
    EXPECT_NE(missing.message.find("hhj.txt"), std::string::npos);
    EXPECT_TRUE(missing.found.empty());
}

}  // namespace
}  // namespace orvanel
