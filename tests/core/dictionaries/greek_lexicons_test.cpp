#include "core/dictionaries/greek/greek_lexicons.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvanel {
namespace {

using test::W;

TEST(GreekWordPairs, LastMatchWinsInAnyCase) {
    const std::string pairs = W("\"lo/goj\",\"Parole\"\r\nr(h=ma,parole\r\nfw=j, lumière \r\n\"a,b\",\"x, y\"\r\nseul\r\n");
    const struct {
        const char* french;
        const char* greek;
    } cases[] = {{"parole", "r(h=ma"}, {"PAROLE", "r(h=ma"}, {"Lumière", "fw=j"}, {"x, y", "a,b"},
                 {"seul", "Pas de définition disponible"}, {"nuit", "Pas de définition disponible"}};
    for (const auto& c : cases) EXPECT_EQ(frenchGreekDefinition(pairs, W(c.french)).definition, W(c.greek)) << c.french;
}

const std::string kForms = "EN<PREP>e)n\r\nLOGOS<N   NSM>lo/gos\r\n*QEOS<N  NSM>qeo/S\r\nKAI<X>kai/\r\n";
const std::string kPackard = "N NSM,nom,nominatif\r\nsingulier\r\nmasculin\r\n\r\nPREP,\"pr\xE9position, invariable\"\r\n\r\nX\r\n";

TEST(NtFormAnalysis, FormsCodesAndLemmas) {
    const NtFormAnalysis logos = ntFormAnalysis(kForms, kPackard, "LOGOS");
    EXPECT_TRUE(logos.found);
    EXPECT_EQ(logos.greek, "logoj");
    EXPECT_EQ(logos.code, "N   NSM");
    EXPECT_EQ(logos.lemma, "lo/goj");
    EXPECT_EQ(logos.analysis, "nom\r\nnominatif\r\nsingulier\r\nmasculin");

    const NtFormAnalysis qeos = ntFormAnalysis(kForms, kPackard, "QEOS");  // star removed, capital S of the lemma
    EXPECT_EQ(qeos.lemma, "qeo/j");
    EXPECT_EQ(qeos.analysis, "nom\r\nnominatif\r\nsingulier\r\nmasculin");

    EXPECT_EQ(ntFormAnalysis(kForms, kPackard, "EN").analysis, "pr\xE9position, invariable");
    EXPECT_EQ(ntFormAnalysis(kForms, kPackard, "KAI").analysis, "X");

    const NtFormAnalysis logo = ntFormAnalysis(kForms, kPackard, "LOGO");
    EXPECT_FALSE(logo.found);
    EXPECT_EQ(logo.greek, "logo");
    EXPECT_EQ(logo.lemma + logo.code + logo.analysis, "");
}

TEST(GreekLexiconRecords, LayoutKeptQuotesAndBreaksReplaced) {
    EXPECT_EQ(greekLexiconRecord({"lo/goj", "parole, verbe", "3 fois, 2 fois"}),
              "\"lo/goj  parole~ verbe    3/3 fois~ 2 fois\"\r\n");
    EXPECT_EQ(greekLexiconRecord({"a\"b", "dit \"oui\"", "ligne 1\r\nligne 2\nfin"}),
              "\"a'b  dit 'oui'    3/ligne 1 ligne 2 fin\"\r\n");
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GreekLexiconRecords, AppendedToTheUserLayer) {
    test::TempDir data, user;
    data.write("tools/lexiquegr.dic", "\"old  x    3/\"");
    DataFolder folder{data.path(), user.path()};
    EXPECT_TRUE(appendGreekLexiconRecord(folder, {"fw=j", "lumi\xE8re", ""}).ok);
    EXPECT_EQ(readAll(user.path() / "tools" / "lexiquegr.dic"), "\"old  x    3/\"\r\n\"fw=j  lumi\xE8re    3/\"\r\n");
    EXPECT_FALSE(appendGreekLexiconRecord(folder, {" ", "y", "z"}).ok);

    const auto blocker = data.write("blocker", "a file");
    const LexiconAppend failed = appendGreekLexiconRecord(DataFolder{data.path(), blocker / "user"}, {"a", "b", "c"});
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("n'a pas pu"), std::string::npos);
}

TEST(Equivalences, NumbersAndWords) {
    const std::string list =
        "OOO25,\"x y a b c d\",\"p q e, f g\"\r\n"
        "OO100,u v mot\r\n"
        "OOO25,seul\r\n"
        "OO250,w z alpha beta\r\n";
    using V = std::vector<std::string>;
    // Number mode: the padded key, both entries of a key given twice, commas as further lines.
    EXPECT_EQ(equivalenceLines(list, "25", EquivalenceList::GreekHebrew),
              (V{"1)  a b c d", "2)  e", "3) g", "4) seul"}));
    EXPECT_EQ(equivalenceLines(list, "25", EquivalenceList::HebrewGreek),
              (V{"1) y a b c d", "2) q e", "3) g", "4) seul"}));
    EXPECT_EQ(equivalenceLines(list, "250", EquivalenceList::HebrewGreek), (V{"1) z alpha beta"}));
    EXPECT_TRUE(equivalenceLines(list, "7", EquivalenceList::GreekHebrew).empty());
    // Word mode: the fields beginning with the word.
    EXPECT_EQ(equivalenceLines(list, "U", EquivalenceList::GreekHebrew), (V{"1)  mot"}));
    EXPECT_EQ(equivalenceLines(list, "w", EquivalenceList::HebrewGreek), (V{"1) z alpha beta"}));
    EXPECT_TRUE(equivalenceLines(list, "", EquivalenceList::GreekHebrew).empty());
}

}  // namespace
}  // namespace orvanel

namespace orvanel {
namespace {

TEST(GreekLexicons, MissingListsAreSaid) {
    test::TempDir data, user;
    DataFolder folder{data.path(), user.path()};
    const FrenchGreekDefinition pairs = fctDefinirFrancais(folder, "parole");
    EXPECT_NE(pairs.message.find("lexiquegr.txt"), std::string::npos);
    EXPECT_EQ(pairs.definition, "Pas de d\xE9" "finition disponible");
    const NtFormAnalysis form = fctLexiqueNTMorph(folder, "LOGOS");
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_NE(form.messages[0].find("greeknt.txt"), std::string::npos);
    EXPECT_EQ(form.greek, "logoj");
    EXPECT_NE(fctCorrespondants(folder, "25", EquivalenceList::HebrewGreek).message.find("hebreugrec.txt"),
              std::string::npos);
}

}  // namespace
}  // namespace orvanel
