#include "core/views/glossed_strong.h"

#include "core/morphology/greek/robinson.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace orvanel;
using orvanel::test::TempDir;
using orvanel::test::W;

namespace {

// Two small Strong lexicons and a Robinson table.
struct StrongFolder {
    TempDir dir;
    DataFolder data;
    StrongFolder() : data(dir.path() / "data", dir.path() / "user") {
        dir.write("data/modules/Strong/shf.dat",
                  "00430\r\n'elohiym\r\nPlural of H433\r\nLSG - Dieu 2346, dieux 244; 2605\r\n"
                  "00853\r\n'eth\r\nLSG - non traduit; 0\r\n"
                  "07225\r\nre'shiyth\r\nLSG - commencement 18 ; 51\r\n"
                  "07226\r\nno rendering here\r\n"
                  "07227\r\nLSG - next entry\r\n");
        dir.write("data/modules/Strong/sgf.dat",
                  "00009\r\nA\r\nLSG - un 1\r\n"
                  "00099\r\nB\r\nLSG - le jour de l'an 2\r\n"
                  "00976\r\nbiblos\r\nLSG - livre 13\r\n"
                  "03056\r\nlogos\r\nLSG - parole 218, discours 10; 330\r\n");
        dir.write("data/lex/robinson.dat", "N-NSM\r\nnoun nominative singular masculine\r\nT-NSM\r\ndefinite article\r\n");
    }
    std::string analysis(std::string_view code) const { return fctLireComplement(data, code).description; }
};

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(StrongRenderings, KeysArePaddedByValueInBothTestaments) {
    StrongFolder f;
    const struct {
        bool hebrew;
        std::string_view number, expected;
    } cases[] = {
        {false, "9", "un"},
        {false, "99", "le jour de l'an"},
        {false, "976", "livre"},
        {false, "0976", "livre"},
        {false, "3056", "parole , discours "},
        {true, "0430", "Dieu , dieux "},
        {true, "430", "Dieu , dieux "},
        {true, "07225", "commencement  "},
        {true, "853", "---"},
        {true, "8000", "8000"},       // no record: the number itself
        {true, "7226", "7226"},       // a record without rendering line stops at its end
        {false, "", ""},
    };
    for (const auto& c : cases) {
        const std::string got = c.hebrew ? fctDefStrongAT(f.data, c.number) : fctDefStrongNT(f.data, c.number);
        EXPECT_EQ(got, c.expected) << c.number;
    }
}

TEST(StrongRenderings, GreekNonTraduitIsAnOrdinaryRendering) {
    EXPECT_EQ(strongRenderings("LSG - non traduit; 0"), "non traduit");
    EXPECT_EQ(strongRenderings("x LSG - a 1; b ;2"), "a  b ");
    EXPECT_EQ(strongRenderings("no mark"), "");
}

std::string hebrewLink(std::string_view title, std::string_view word) {
    return " <a dir='ltr' href='#' title='" + std::string(title) + "'><font face= 'Bwhebb' size='5'>" +
           std::string(word) + "</font></a>";
}

TEST(StrongHebrewPage, PairsNumbersWithWordsByPosition) {
    StrongFolder f;
    const std::string plus = "<0430>Myhla\r\n<07225>tyvarb(x)\r\nnot a tag\r\n<0853>ta\r\n";
    // The word file is in display order; "-" splits a word; a fragment under three characters
    // is dropped; the last word of the verse takes the numbers left over.
    const StrongGlossLinks more = strongHebrewLinks(f.data, plus, "tyvar-b\r\narb\r\n");
    EXPECT_EQ(more.links, "<span dir='rtl'>" + hebrewLink("Dieu , dieux ", "arb") +
                              hebrewLink("commencement  ", "tyvar") + hebrewLink("---", "tyvar") + "</span>");
    const StrongGlossLinks fewer = strongHebrewLinks(f.data, "<0430>Myhla\r\n", "one\r\ntwo\r\n");
    EXPECT_EQ(fewer.links, "<span dir='rtl'>" + hebrewLink("Dieu , dieux ", "two") + "</span>");
    EXPECT_EQ(strongHebrewLinks(f.data, plus, "").links, "");
    EXPECT_EQ(bhsWordFileSplit("ab-cd\r\n"), "ab\r\ncd\r\n");
}

TEST(StrongHebrewPage, EachWordCarriesItsOwnNumberInReadingOrder) {
    StrongFolder f;
    // Genesis 1:1's first words as the BHS reader leaves them: last word first.
    const StrongGlossLinks verse = strongHebrewLinks(f.data, "<07225> tysarb\r\n<0430> Myhla\r\n<0853> ta\r\n",
                                                     "`tae\r\n~yhil{a/\r\ntyviareB>\r\n");
    EXPECT_EQ(verse.links, "<span dir='rtl'>" + hebrewLink("commencement  ", "tyviareB&gt;") +
                               hebrewLink("Dieu , dieux ", "~yhil{a/") + hebrewLink("---", "`tae") + "</span>");
    // A maqqef (byte 0x83) joins two words, written in display order too: each its own link, once.
    const StrongGlossLinks joined = strongHebrewLinks(
        f.data, "<0559> rmayw\r\n<0430> Myhla\r\n<01961> yhyw\r\n<0216> rwa\r\n",
        "`rAa\x83yhiy>w;\r\n~yhil{a/\r\nrm,aY{w;\r\n");
    EXPECT_EQ(joined.links, "<span dir='rtl'>" + hebrewLink("0559", "rm,aY{w;") +
                                hebrewLink("Dieu , dieux ", "~yhil{a/") + hebrewLink("01961", "yhiy&gt;w;") +
                                hebrewLink("0216", "`rAa") + "</span>");
}

// The sample's Genèse 1:1: seven links in verse order, each word alone in its link and one
// blank between two links in the right-to-left span, so a wrapped line never ends a word
// against the next one (the blank inside a left-to-right link fell at the line's end).
TEST(StrongHebrewPage, SampleVerseWordsStandApartInTheRightToLeftSpan) {
    TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const StrongGlossLinks page = fctLemmatiserBHSP(data, W("Genèse"), "1", "1");
    const std::regex link(" <a dir='ltr' href='#' title='[^']*'><font face= 'Bwhebb' size='5'>([^< ]+)</font></a>");
    std::vector<std::string> words;
    std::string rest = page.links;
    ASSERT_TRUE(rest.starts_with("<span dir='rtl'>") && rest.ends_with("</span>")) << rest;
    rest = rest.substr(16, rest.size() - 16 - 7);
    for (std::smatch m; std::regex_search(rest, m, link, std::regex_constants::match_continuous);
         rest = m.suffix().str())
        words.push_back(m[1]);
    EXPECT_EQ(rest, "") << page.links;
    EXPECT_EQ(words, (std::vector<std::string>{"tyviareB&gt;", "ar'B'", "~yhil{a/", "tae", "~yim;V'h;", "taew&gt;",
                                               "`#r,a'h'"}));
}

TEST(StrongGreekPage, ReadsWordStrongAndCodeOfEachLine) {
    const struct {
        std::string_view line;
        WhGlossItem expected;
    } cases[] = {
        {"  logos 3056 {N-NSM}  ", {"logos", "3056", "N-NSM"}},
        {"logos3056 {N-NSM}", {"logos", "3056", "N-NSM"}},
        {"kai 2532 5037 {CONJ}", {"kai", "2532", "CONJ"}},
        {"o {T-NSM}", {"o", "", "T-NSM"}},
    };
    for (const auto& c : cases) {
        const auto items = whGlossItems(c.line);
        ASSERT_EQ(items.size(), 1u) << c.line;
        EXPECT_EQ(items[0].word, c.expected.word) << c.line;
        EXPECT_EQ(items[0].strong, c.expected.strong) << c.line;
        EXPECT_EQ(items[0].code, c.expected.code) << c.line;
    }
    EXPECT_TRUE(whGlossItems("\r\n   \r\n").empty());
}

TEST(StrongGreekPage, TooltipHoldsRenderingsThenAnalysisEscaped) {
    StrongFolder f;
    const std::string links = strongGreekLinks(f.data, "lo\xA7goj 99 {N-NSM}\r\n<o& {T-NSM}\r\n").links;
    ASSERT_NE(f.analysis("N-NSM"), "");
    EXPECT_TRUE(links.starts_with(" <a href='#' title='le jour de l an\r\n" + f.analysis("N-NSM") + "'>")) << links;
    EXPECT_NE(links.find("<font face= 'OLBGRK' size='4'>loqgoj </font>"), std::string::npos) << links;
    EXPECT_NE(links.find("&lt;o&amp; </font>"), std::string::npos) << links;
}

TEST(StrongGreekPage, AnApostropheInTheAnalysisNoLongerEndsTheTooltip) {
    StrongFolder f;
    f.dir.write("data/lex/robinson.dat", "X-Q\r\nl'article\r\n");
    const std::string links = strongGreekLinks(f.data, "o 3056 {X-Q}").links;
    EXPECT_EQ(links.find("l'"), std::string::npos) << links;
    EXPECT_NE(links.find("l&#39;"), std::string::npos) << links;
}

TEST(AnalyticLxxPage, ItemsWithAndWithoutStrongNumbers) {
    const struct {
        std::string_view line;
        WhGlossItem expected;
    } cases[] = {
        {"logos <3056> {N-NSM}", {"logos", "3056", "{N-NSM"}},
        {"kai <26> {CONJ}", {"kai", "26", "{CONJ"}},
        {"Mwush {N-PRI}", {"Mwush", "-", "{N-PRI"}},
        {"amhn", {"", "-", ""}},
    };
    for (const auto& c : cases) {
        const auto items = lxxAnalyticItems(c.line);
        ASSERT_EQ(items.size(), 1u) << c.line;
        EXPECT_EQ(items[0].word, c.expected.word) << c.line;
        EXPECT_EQ(items[0].strong, c.expected.strong) << c.line;
        EXPECT_EQ(items[0].code, c.expected.code) << c.line;
    }
}

TEST(AnalyticLxxPage, StyleBlockThenLinksAndTheItemFile) {
    StrongFolder f;
    const StrongGlossLinks r = fctLemmatiserLXX2(f.data, "logos <3056> {N-NSM}\r\nMwush {N-PRI}");
    const std::string style = glossStyleBlock(kLxxAnalyticStyle);
    ASSERT_TRUE(r.links.starts_with(style + " <a href='#' title='parole , discours \r\n" + f.analysis("N-NSM") + "'>"))
        << r.links;
    EXPECT_NE(r.links.find(" <a href='#' title='(pas de d\xE9" "finition)\r\n'><font face= 'OLBGRK' size='4'>Mwush </font>"),
              std::string::npos)
        << r.links;
    EXPECT_EQ(readBytes(f.data.fullPath(kLxxAnalyticItemFile)), "logos <3056> {N-NSM}\r\nMwush {N-PRI}\r\n");
    // An empty verse: the style block alone.
    EXPECT_EQ(fctLemmatiserLXX2(f.data, "").links, style);
}
