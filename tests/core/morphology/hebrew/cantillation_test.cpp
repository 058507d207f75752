#include "core/morphology/hebrew/cantillation.h"
#include "core/text/html.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orvanel {
namespace {

using test::W;

const std::string kDisjunctive = "l'accent <strong>disjonctif</strong> :";
const std::string kConjunctive = "l'accent <strong>conjonctif</strong> :";

// The accent name the page explains, or empty.
std::string nameOn(const std::string& page) {
    const std::string open = "<font color='red'>";
    const auto from = page.find(open);
    if (from == std::string::npos) return {};
    const auto start = from + open.size();
    return page.substr(start, page.find("</font>", start) - start);
}

TEST(Cantillation, WholePageOfOneAccent) {
    const std::string word = "l`a";
    const CantillationPage p = fctLireAccentsBHS(word);
    EXPECT_EQ(p.page,
              "<font face='Bwhebb' size = '7'>l`a</font> <font face='Times' size='4'>" +
                  W("Présence de ") + kDisjunctive +
                  "  &curren;&curren;&curren;<font face='Bwhebb' size = '18' color = 'red'>` "
                  "<br></font><font face='Times' size='4'><font color='red'>sof passouq</font>"
                  "<font color='black'> : fin de verset. Pause = 7/7</font>");
    EXPECT_EQ(p.shownSign, "`");
    EXPECT_TRUE(p.disjunctive);
}

TEST(Cantillation, ProseLastMatchingRowWins) {
    struct Case {
        std::string_view word;
        std::string_view name;  // UTF-8
        std::string_view shown;
        bool disjunctive;
    };
    const Case cases[] = {
        // Sof passouq and a conjunctive sign: the conjunctive one, labelled disjunctive.
        {"`\xE5", "mounaH", "\xE5", true},
        {"(\xEB", "zaqef", "\xEB", true},
        {"(", "meteg", "(", false},
        {"_", "atnaH", "_", true},
        {"+", "atnaH", "_", true},
        {"\xA9", "rebia", "\xAA", true},
        {"\xF7", "geresh", "\xF8", true},
        {"=", "majela", "=", false},
        {"\xEE", "merkha", "\xEE", false},
        {"\xE4", "legarmëh", "\xE4", true},
        {"(-\xA2", "merkha kefoula", "\xA2", false},
    };
    for (const Case& c : cases) {
        const CantillationPage p = fctLireAccentsBHS(c.word);
        EXPECT_EQ(nameOn(p.page), W(c.name)) << c.word;
        EXPECT_EQ(p.shownSign, c.shown) << c.word;
        EXPECT_EQ(p.disjunctive, c.disjunctive) << c.word;
        EXPECT_NE(p.page.find(c.disjunctive ? kDisjunctive : kConjunctive), std::string::npos) << c.word;
    }
}

TEST(Cantillation, MaqefNoResultAndSectionMarks) {
    const CantillationPage maqef = fctLireAccentsBHS("a-b");
    EXPECT_EQ(nameOn(maqef.page), "maqef");
    EXPECT_NE(maqef.page.find(W("Présence de l'accent :  &curren;")), std::string::npos);

    const CantillationPage none = fctLireAccentsBHS("rb");
    EXPECT_EQ(none.page, W("Pas de résultat"));
    EXPECT_FALSE(none.matched);
    EXPECT_EQ(fctLireAccentsBHS("").page, W("Pas de résultat"));

    // Only the items exactly "p" and "s" are section marks, in either system.
    for (std::string_view mark : {"p", "s"}) {
        EXPECT_EQ(fctLireAccentsBHS(mark).page.rfind(W("Le Pentateuque, en vue"), 0), 0u) << mark;
        EXPECT_EQ(fctLireAccentsBHSPoesie(mark).page, fctLireAccentsBHS(mark).page) << mark;
        EXPECT_TRUE(endsWith(fctLireAccentsBHS(mark).page, W("Cf. Joüon §16 <i>c</i>")));
    }
    for (std::string_view notMark : {"pp", "sp", "P", " p"})
        EXPECT_EQ(fctLireAccentsBHS(notMark).page, W("Pas de résultat")) << notMark;
}

TEST(Cantillation, PoeticSystem) {
    struct Case {
        std::string_view word;
        std::string_view name;  // UTF-8
        std::string_view shown;
        bool disjunctive;
    };
    const Case cases[] = {
        {"\xA6", "petit shalshelet", "\xA6", false},
        {"\xA6\xAB", "tsinorit", "\xAB", false},
        {"\xAB", "tsinorit", "\xAB", false},
        {"\xE9", "tsinor", "\xE9", true},
        {"\xAA\xF7", "rebia mougrash", "\xAA \xF7", true},
        {"\xAA", "rebia gadol", "\xAA", true},
        {"=", "atnaH", "=", true},
        {"+", "atnaH", "=", true},
        {"\x9F", "mehouppakh legarmeh", "\x9F", true},
        // With the passeq and the second azla sign, the later azla row decides.
        {"\x9F\x93", "azla", "\x92", true},
        {"\x93", "azla", "\x92", false},
        // No poetic sign: the prose table explains it.
        {"\xEE", "merkha", "\xEE", false},
        {"_", "atnaH", "_", true},
        {"(", "meteg", "(", false},
    };
    for (const Case& c : cases) {
        const CantillationPage p = fctLireAccentsBHSPoesie(c.word);
        EXPECT_EQ(nameOn(p.page), W(c.name)) << c.word;
        EXPECT_EQ(p.shownSign, c.shown) << c.word;
        EXPECT_EQ(p.disjunctive, c.disjunctive) << c.word;
    }
    EXPECT_EQ(fctLireAccentsBHSPoesie("rb").page, W("Pas de résultat"));
    EXPECT_TRUE(usesPoeticAccents("Psaumes"));
    EXPECT_TRUE(usesPoeticAccents("Job"));
    EXPECT_FALSE(usesPoeticAccents("psaumes"));
    EXPECT_FALSE(usesPoeticAccents("Jo"));
}

// The signs in the 133-159 range of the code page, each alone in a word.
TEST(Cantillation, SignsOfTheUpperControlRange) {
    for (int b = 133; b <= 159; ++b) {
        const std::string word(1, static_cast<char>(b));
        std::string prose, poetic;
        switch (b) {
            case 133: prose = "jetib"; break;
            case 135: prose = "pazer"; break;
            case 145: prose = "pashta"; break;
            case 146: prose = "azla"; poetic = "azla"; break;
            case 147: poetic = "azla"; break;
            case 149: prose = "telisha qetana"; break;
            case 159: prose = "passeq"; poetic = "mehouppakh legarmeh"; break;
        }
        if (poetic.empty()) poetic = prose;  // the poetic reader hands over to the prose one
        const CantillationPage p = fctLireAccentsBHS(word);
        if (prose.empty())
            EXPECT_EQ(p.page, W("Pas de résultat")) << b;
        else
            EXPECT_EQ(nameOn(p.page), prose) << b;
        const CantillationPage q = fctLireAccentsBHSPoesie(word);
        if (poetic.empty())
            EXPECT_EQ(q.page, W("Pas de résultat")) << b;
        else
            EXPECT_EQ(nameOn(q.page), poetic) << b;
    }
}

TEST(Cantillation, PageFileIsOneLine) {
    test::TempDir data, user;
    const DataFolder df(data.path(), user.path());
    const std::string page = fctLireAccentsBHS("\x85").page;
    ASSERT_TRUE(writeCantillationPage(df, page));
    const auto written = df.read(kCantillationPagePath);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, withEncodingDeclared(page + "\r\n"));
}

}  // namespace
}  // namespace orvanel
