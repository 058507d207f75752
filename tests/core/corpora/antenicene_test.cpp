#include "core/corpora/antenicene.h"

#include "core/analysis/book_lists.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvanel {
namespace {

using test::W;

class AnteNicene : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/ANF/anf.txt",
                  "CS7 1:1 seventh\r\n"
                  "CS8 1:1 eighth\r\n"
                  "CI5 1:1 fifth\r\n"
                  "TM2 1:1 marcion\r\n"
                  "and no code\r\n"
                  "TPl 1:1 pallium\r\n"
                  "HRH 1:1 refutation\r\n"
                  "CS7 1:1 second seventh");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(AnteNicene, ShowsTheLastLineOfTheKey) {
    struct Case {
        std::string title;
        std::string_view verse, text;
    };
    const std::string stromata = W("Clément d'Alexandrie - Stromates Livre ");
    const Case cases[] = {
        {stromata + "7", "1", "second seventh"},  // the second of two lines
        {stromata + "8", "1", "eighth"},
        {W("Clément d'Alexandrie - Pédagogue Livre 5"), "1", "fifth"},  // typed, not listed
        {"Tertullien - Contre Marcion Livre 2", "1", "marcion"},        // no continuation
        {"Tertullien - Sur le Pallium", "1", "pallium"},
        {W("Origène - Réfutation de toutes les hérésies"), "1", "refutation"},
        {W("Hippolyte - Réfutation de toutes les hérésies"), "1", "refutation"},
        {"tertullien - Sur le Pallium", "1", ""},
        {stromata + "7", "01", ""},
        {stromata + "7", "1-2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const VerseResult r = fctLireANF(data, c.title, "1", c.verse);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.font, "Times");
        EXPECT_EQ(r.fontSize, 12);
        EXPECT_EQ(*r.heading, c.title + " 1:" + std::string(c.verse));
    }
}

TEST(AnteNiceneTable, ListOffersTheMarkedTitles) {
    std::set<std::string_view> titles, codes;
    for (const corpora::Work& w : corpora::kAnteNicene) {
        titles.insert(w.title);
        codes.insert(w.code);
    }
    EXPECT_EQ(titles.size(), 80u);
    EXPECT_EQ(codes.size(), 79u);  // "HRH" under two titles
    const BookBoxRefill r = bookBoxOnFocus("ANF", "x");
    ASSERT_EQ(r.books.size(), 74u);
    EXPECT_EQ(r.bookText, "Justin - Apologie");
    const auto offered = [&](std::string_view t) { return std::find(r.books.begin(), r.books.end(), t) != r.books.end(); };
    EXPECT_FALSE(offered(W("Clément d'Alexandrie - Pédagogue Livre 4")));
    EXPECT_FALSE(offered(W("Origène - Réfutation de toutes les hérésies")));
    EXPECT_EQ(r.books[72], W("Hippolyte - Réfutation de toutes les hérésies"));
    EXPECT_EQ(r.books[73], "Anonyme - Canon de Muratori");
}

}  // namespace
}  // namespace orvanel
