#include "core/corpora/fathers_analysis.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class FathersAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/APF/apm.txt",
                  "1CL 1:1 o( @tnmsc) lo/goj @nnmsc) e)stin @vipa3s)\r\n"  // key in capitals
                  "1Cl 1:2 kai/ @cc)\r\n"
                  "lo/goj @nnmsc)\r\n"                                     // continuation line
                  "1Cl 1:3 aivfni,dioj @aafpn) peri,ptwsij @nafpc)\r\n"
                  "IIEp 1:1 qeo/j @nnmsc)\r\n"
                  "IIEp 1:2 a)/nqrwpoj @nnmsc)\r\n"
                  "Dio 1:1 lo/goj @nnmsc) lo/gioj @anmsc)\r\n");
    }
    FathersWordAnalysis analyse(std::string_view title, std::string_view verse, std::string_view text,
                                std::string_view word) {
        return fctRechercheMorphAPFG(data, title, "1", verse, text, word);
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(FathersAnalysis, FindsTheWordWithoutAccentsOrPunctuation) {
    const std::string clement = W("1ère de Clément");
    const auto r = analyse(clement, "1", "o( lo/goj, e)sti/n.", "logoj");
    EXPECT_EQ(r.index, 1);
    EXPECT_TRUE(r.popup.trouve);
    EXPECT_EQ(r.popup.lblMot, "lo/goj,");  // as the verse shows it
    EXPECT_EQ(r.popup.lblVientde, "lo/goj");
    EXPECT_EQ(r.popup.lblanalyse2, "nnmsc");  // the code without the ")" that closes it in the file
    EXPECT_EQ(r.popup.lblAnalyse, "nom nominatif masculin singulier (nom commun) ");
    EXPECT_EQ(r.lemmas.size(), 3u);
    EXPECT_EQ(r.codes.size(), 3u);

    // A word twice: the first occurrence.
    EXPECT_EQ(analyse(clement, "1", "lo/goj lo/goj", "lo/goj").index, 0);
    // The texts' own comma "(" attached to a word; an adjective's code decoded.
    const auto comma = analyse(clement, "3", "aivfnidi,ouj periptw,seij(", "periptw,seij");
    EXPECT_EQ(comma.index, 1);
    EXPECT_EQ(comma.popup.lblMot, "periptw,seij(");
    EXPECT_EQ(comma.popup.lblVientde, "peri,ptwsij");
    EXPECT_EQ(comma.popup.lblAnalyse, "nom accusatif f\xE9minin pluriel (nom commun) ");
    EXPECT_EQ(analyse(clement, "3", "aivfnidi,ouj periptw,seij(", "aivfnidi,ouj").popup.lblAnalyse,
              "adjectif  accusatif f\xE9minin pluriel aucun ");
    // Continuation lines belong to the record.
    EXPECT_EQ(analyse(clement, "2", "kai\\ lo/goj", "lo/goj").popup.lblVientde, "lo/goj");
}

TEST_F(FathersAnalysis, FourLetterCodeAndLastRecordOfAWork) {
    const std::string second = W("Ignace - 2ème Ephésiens");
    // "IIEp 1:2" ends the record of 1:1.
    const auto first = analyse(second, "1", "qeo/j", "qeoj");
    EXPECT_EQ(first.lemmas, std::vector<std::string>{"qeo/j"});
    // The last record of a work runs on over the next work's line; its own words come first.
    const auto last = analyse(second, "2", "a)/nqrwpoj", "a)nqrwpoj");
    EXPECT_EQ(last.popup.lblVientde, "a)/nqrwpoj");
    EXPECT_EQ(last.lemmas.size(), 5u);  // "Dio" and "1:1" of the next work's line read as lemmas too
}

TEST_F(FathersAnalysis, Failures) {
    const std::string clement = W("1ère de Clément");
    const auto notThere = analyse(clement, "1", "o( lo/goj", "qeoj");
    EXPECT_EQ(notThere.message, "Pas d'analyse");
    EXPECT_FALSE(notThere.popup.trouve);

    const auto noRecord = analyse(clement, "9", "o( lo/goj", "logoj");
    EXPECT_EQ(noRecord.message, W("Un problème s'est produit."));
    EXPECT_EQ(noRecord.words.size(), 2u);
    EXPECT_TRUE(noRecord.lemmas.empty());

    test::TempDir empty;
    DataFolder none{empty.path() / "data", empty.path() / "user"};
    EXPECT_NE(fctRechercheMorphAPFG(none, clement, "1", "1", "lo/goj", "logoj").message.find("apm.txt"),
              std::string::npos);
    EXPECT_NE(fathersLemmaLines(none, "lo/goj").message.find("apm.txt"), std::string::npos);
}

TEST_F(FathersAnalysis, LemmaLinesMatchWholeTokensUnderTheirRecord) {
    const FathersLemmaLines r = fathersLemmaLines(data, "lo/goj");
    // 1Cl 1:2 through its continuation line; "lo/gioj" is another lemma; Dio once.
    EXPECT_EQ(r.references, (std::vector<std::string>{"1CL 1:1", "1Cl 1:2", "Dio 1:1"}));
    EXPECT_EQ(r.label, "3 versets.");
    EXPECT_TRUE(fathersLemmaLines(data, "go/j").references.empty());
}

}  // namespace
}  // namespace orvanel
