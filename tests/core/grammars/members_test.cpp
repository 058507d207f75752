#include "core/grammars/members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvanel {
namespace {

// Fake keyword tables: their answers depend on the keyword only.
std::string answersIndicatif(std::string_view k) { return k == "indicatif" ? "140" : ""; }
std::string answersCellerierStyle(std::string_view k) { return k == "indicatif" ? " 174" : ""; }
std::string answersEverything(std::string_view) { return "12"; }
std::string answersNothing(std::string_view) { return {}; }
std::string answersWords(std::string_view k) { return k == "participe" ? "page" : ""; }
std::string answersAddress(std::string_view k, std::string_view site) {
    return k == "indicatif" ? std::string(site) + "/syntax#ind" : "";
}

using L = GrammarLanguage;
const GrammarMember kFake[] = {
    {L::Greek, "G1", "g1", answersIndicatif, nullptr, "\\ref\\g1.pdf", ""},
    {L::Greek, "G2", "g2", answersNothing, nullptr, "\\ref\\g2.pdf", ""},
    {L::Greek, "G3", "g3", answersCellerierStyle, nullptr, "\\ref\\g3.pdf", "Long caption of G3"},
    {L::Greek, "Online", "online", nullptr, answersAddress, "", ""},
    {L::Hebrew, "H1", "h1", answersEverything, nullptr, "\\ref\\h1.pdf", ""},
    {L::Hebrew, "H2", "h2", answersWords, nullptr, "\\ref\\h2.pdf", ""},
    {L::Hebrew, "Whole", "whole", answersNothing, nullptr, "\\ref\\whole.djvu", "", true},
};

std::vector<std::string_view> titles(const std::vector<const GrammarMember*>& members) {
    std::vector<std::string_view> t;
    for (const GrammarMember* m : members) t.push_back(m->title);
    return t;
}

TEST(GrammarMembers, TableHoldsTheGreekThenTheHebrewGrammars) {
    const auto members = grammarMembers();
    ASSERT_EQ(members.size(), 27u);
    const std::vector<std::string_view> greek{
        "fctGrammaireAbel", "fctGrammaireBoxus", "fctGrammaireBDF", "fctGrammaireWallaceGGBB",
        "fctGrammaireRobertson", "fctGrammaireWallace", "fctGrammaireGreenlee", "fctGrammaireSmyth",
        "fctGrammaireBurnouf", "fctGrammaireBurton", "fctGrammaireConybeare", "fctGrammaireEulalie",
        "fctGrammaireBotte", "fctGrammaireThrall", "fctGrammaireVotaw", "fctGrammaireCox",
        "fctGrammaireGildersleeve"};
    const std::vector<std::string_view> hebrew{
        "fctGrammaireJouon", "fctGrammaireWeingreen", "fctGrammaireGesenius", "fctGrammaireWaltke",
        "fctGrammaireCellerier", "fctGrammaireAuvray", "fctGrammaireScott", "fctGrammaireIngelaere",
        "fctGrammaireGuide", "fctGrammaireDriver"};
    std::set<std::string_view> seenTitles, seenDocuments;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GrammarMember& m = members[i];
        SCOPED_TRACE(m.function);
        const bool isGreek = i < greek.size();
        EXPECT_EQ(m.function, isGreek ? greek[i] : hebrew[i - greek.size()]);
        EXPECT_EQ(m.language, isGreek ? L::Greek : L::Hebrew);
        EXPECT_TRUE(seenTitles.insert(m.title).second);
        // Exactly one kind of table; the online grammars have no document.
        EXPECT_NE(m.pages == nullptr, m.address == nullptr);
        if (m.address) {
            EXPECT_TRUE(m.document.empty());
        } else {
            EXPECT_TRUE(m.document.starts_with("\\ref\\"));
            EXPECT_TRUE(seenDocuments.insert(m.document).second);
        }
        EXPECT_EQ(m.wholeDocument, m.function == "fctGrammaireDriver");
    }
    EXPECT_EQ(members[1].title, "Boxus, Grammaire grecque");
    EXPECT_EQ(members[1].document, "\\ref\\boxus\\Boxus.pdf");
    EXPECT_EQ(members[26].document, "\\ref\\heb\\Driver_Tenses.djvu");
    EXPECT_EQ(members[15].title, "Jeffrey A. Rydberg-Cox, Overview of Greek Syntax");
    EXPECT_EQ(members[16].title, "Basil Lanneau Gildersleeve, Syntax of Classical Greek");
}

TEST(GrammarMembers, LookUpListsAnsweringMembersOfTheLanguageInOrder) {
    const struct {
        L language;
        std::string keyword;
        std::string site;
        std::vector<std::string_view> titles;
    } cases[] = {
        {L::Greek, "indicatif", "https://lib.example", {"G1", "G3", "Online"}},
        // Without a site the online grammar is not offered.
        {L::Greek, "indicatif", "", {"G1", "G3"}},
        {L::Greek, "Indicatif", "https://lib.example", {}},
        {L::Hebrew, "indicatif", "https://lib.example", {"H1"}},
        {L::Hebrew, "participe", "", {"H1", "H2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword + " / " + c.site);
        EXPECT_EQ(titles(grammarsForKeyword(kFake, c.language, c.keyword, c.site)), c.titles);
    }
}

TEST(GrammarMembers, OpeningAClickedTitle) {
    using K = GrammarOpening::Kind;
    const struct {
        std::string title;
        std::optional<std::string> keyword;
        std::string site;
        K kind;
        std::string document, caption;
        std::int32_t page;
        std::string address;
    } cases[] = {
        {"G1", "indicatif", "", K::PdfPage, "\\ref\\g1.pdf", "G1", 140, ""},
        // The leading blank of the answer is skipped; the caption differs from the title.
        {"G3", "indicatif", "", K::PdfPage, "\\ref\\g3.pdf", "Long caption of G3", 174, ""},
        // A title left from an earlier look-up whose table does not answer the keyword now.
        {"G1", "aoriste", "", K::Nothing, "", "", 0, ""},
        {"G1", std::nullopt, "", K::Nothing, "", "", 0, ""},
        // A non-numeric answer opens nothing.
        {"H2", "participe", "", K::Nothing, "", "", 0, ""},
        {"Online", "indicatif", "https://lib.example", K::WebAddress, "", "", 0, "https://lib.example/syntax#ind"},
        {"Online", "indicatif", "", K::Nothing, "", "", 0, ""},
        // The whole document whatever the keyword, even none, captioned with the work.
        {"Whole", std::nullopt, "", K::Document, "\\ref\\whole.djvu", "Whole", 0, ""},
        {"Whole", "anything", "", K::Document, "\\ref\\whole.djvu", "Whole", 0, ""},
        {"Unknown", "indicatif", "", K::Nothing, "", "", 0, ""},
        {"", "indicatif", "", K::Nothing, "", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " / " + c.keyword.value_or("(none)"));
        std::optional<std::string_view> keyword;
        if (c.keyword) keyword = *c.keyword;
        const GrammarOpening o = grammarOpening(kFake, c.title, keyword, c.site);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.document, c.document);
        EXPECT_EQ(o.caption, c.caption);
        EXPECT_EQ(o.page, c.page);
        EXPECT_EQ(o.address, c.address);
    }
}

TEST(GrammarMembers, PageNumbers) {
    const struct {
        std::string answer;
        std::optional<std::int32_t> page;
    } cases[] = {
        {"140", 140}, {" 174", 174}, {"3332", 3332}, {"12abc", 12}, {"", std::nullopt},
        {"  ", std::nullopt}, {"-5", std::nullopt}, {"x1", std::nullopt}, {"99999999999999", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(grammarPageNumber(c.answer), c.page);
    }
}

}  // namespace
}  // namespace orvanel
