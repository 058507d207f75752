#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace orvanel {
namespace {

using test::W;

// Every scheme gives each of the 66 books a value of its own.
TEST(BookSchemes, EachCanonBookHasADistinctValue) {
    const struct {
        const char* scheme;
        std::function<std::string(std::string_view)> value;
    } schemes[] = {
        {"ZK", fctLivresZK},
        {"number", fctNETChiffre},
        {"English", fctLivresFRtoEN},
        {"scripture search", fctVerseFRtoEN},
        {"study site", [](std::string_view b) { return fctConvStudyLight(b, "", "").book; }},
        {"numbered", fctLireUnbound},
        {"French code", fctLivresFrCode},
    };
    for (const auto& s : schemes) {
        SCOPED_TRACE(s.scheme);
        std::set<std::string> values;
        for (const Book& book : kBooks) {
            const std::string v = s.value(book.french);
            EXPECT_FALSE(v.empty()) << book.key;
            values.insert(v);
        }
        EXPECT_EQ(values.size(), kBooks.size());
    }
}

TEST(BookSchemes, EnglishNamesRoundTrip) {
    for (const Book& book : kBooks)
        EXPECT_EQ(fctLivresENtoFR(fctLivresFRtoEN(book.french)), book.french) << book.key;
    EXPECT_EQ(fctLivresFRtoEN("Cantique des cantiques"), "Song of Solomon");
    EXPECT_EQ(fctLivresENtoFR("Song of Solomon"), "Cantique des cantiques");
    EXPECT_EQ(fctLivresFRtoEN(W("Néhémie")), "Nehemiah");
    EXPECT_EQ(fctLivresFRtoEN("1 Pierre"), "1 Peter");
    EXPECT_EQ(fctLivresENtoFR("Revelation"), W("Révélation"));
}

TEST(BookSchemes, EnglishNamesOfUnknownBooks) {
    // French to English passes an unknown name through; English to French gives nothing.
    for (const std::string& name :
         {std::string(), std::string("Tobit"), W("genèse"), std::string("Genesis"),
          std::string("\xFF\x80")})
        EXPECT_EQ(fctLivresFRtoEN(name), name);
    for (const std::string& name :
         {std::string(), std::string("genesis"), std::string("Genesis "),
          std::string("Song of Salomon"), W("Genèse"), std::string("Tobit"),
          std::string("\xFF\x80")})
        EXPECT_EQ(fctLivresENtoFR(name), "") << name;
}

TEST(BookSchemes, ScriptureSearchSpellings) {
    EXPECT_EQ(fctVerseFRtoEN("Cantique des cantiques"), "Song of Salomon");
    EXPECT_EQ(fctVerseFRtoEN("Philippiens"), "Phillipians");
    EXPECT_EQ(fctVerseFRtoEN(W("Philémon")), "Philemon");
    EXPECT_EQ(fctVerseFRtoEN(W("Genèse")), "Genesis");
    EXPECT_EQ(fctVerseFRtoEN("Tobit"), "Tobit");
    EXPECT_EQ(fctVerseFRtoEN(""), "");
}

TEST(BookSchemes, CanonicalNumbersFollowTheCanon) {
    const struct {
        const char* book;
        const char* number;
    } cases[] = {
        {"Genèse", "1"},   {"Malachie", "39"}, {"Nahoum", "34"}, {"Habaquq", "35"},
        {"Sophonie", "36"}, {"Aggée", "37"},   {"Matthieu", "40"}, {"Révélation", "66"},
        {"Tobit", ""},     {"", ""},           {"genèse", ""},    {"\x80", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fctNETChiffre(W(c.book)), c.number) << c.book;
}

TEST(BookSchemes, ZkCodes) {
    EXPECT_EQ(fctLivresZK(W("Genèse")), "Ge");
    EXPECT_EQ(fctLivresZK(W("Lévitique")), "Le");
    EXPECT_EQ(fctLivresZK(W("Révélation")), "Apo");
    for (const char* name : {"", "Tobit", "genèse", "Ge", "\xE8\xFF"})
        EXPECT_EQ(fctLivresZK(W(name)), "") << name;
}

TEST(BookSchemes, StudySitePadsChapterAndVerse) {
    const struct {
        const char* book;
        const char* chapter;
        const char* verse;
        const char* outBook;
        const char* outChapter;
        const char* outVerse;
    } cases[] = {
        {"Genèse", "5", "12", "ge", "005", "012"},
        {"Psaumes", "119", "176", "ps", "119", "176"},
        {"Matthieu", "1", "1", "mt", "001", "001"},
        {"Marc", "16", "9", "mr", "016", "009"},
        {"Jean", "3", "16", "joh", "003", "016"},
        {"Actes", "2", "1", "ac", "002", "001"},
        {"Romains", "1", "1", "ro", "001", "001"},
        {"Révélation", "22", "21", "re", "022", "021"},
        {"Jude", "1", "1234", "jude", "001", "1234"},
        // Unknown book: left as it is, chapter and verse padded all the same.
        {"Tobit", "3", "", "Tobit", "003", ""},
        {"", "ab", "1-2", "", "0ab", "1-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        const StudySiteRef r = fctConvStudyLight(W(c.book), c.chapter, c.verse);
        EXPECT_EQ(r.book, W(c.outBook));
        EXPECT_EQ(r.chapter, c.outChapter);
        EXPECT_EQ(r.verse, c.outVerse);
    }
}

TEST(BookSchemes, BiblicalStudiesPages) {
    const std::string root(kBiblicalStudiesRoot);
    const struct {
        const char* book;
        const char* page;
    } cases[] = {
        {"Genèse", "genesis"},          {"1 Samuel", "samuel"},
        {"2 Samuel", "samuel"},         {"2 Rois", "kings"},
        {"1 Chroniques", "chronicles"}, {"Cantique des cantiques", "song"},
        {"1 Corinthiens", "1corinthians"}, {"2 Pierre", "2peter"},
        {"1 Jean", "123john"},          {"3 Jean", "123john"},
        {"Révélation", "revelation"},
    };
    for (const auto& c : cases) EXPECT_EQ(fctBiblicalStudies(W(c.book)), root + c.page + ".php");
    for (const char* name : {"", "Tobit", "genèse", "\xFF"})
        EXPECT_EQ(fctBiblicalStudies(W(name)), "") << name;
}

TEST(BookSchemes, NumberedBookCodes) {
    const struct {
        const char* book;
        const char* code;
    } cases[] = {
        {"Genèse", "01O"},     {"Malachie", "39O"},   {"Matthieu", "40N"},
        {"Révélation", "66N"}, {"Tobit", "67A"},      {"Sagesse", "70A"},
        {"1 Maccabées", "77A"}, {"Odes", "86A"},
        {"Daniel grec", ""},   {"", ""},              {"genèse", ""}, {"\xFF", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fctLireUnbound(W(c.book)), c.code) << c.book;
}

TEST(BookSchemes, FrenchBookCodesOnlyForTheExactNames) {
    const struct {
        const char* book;
        const char* code;
    } cases[] = {
        {"Genèse", "Gen"},   {"2 Samuel", "Samde"}, {"1 Chroniques", "UnCr"},
        {"Jean", "Jea"},     {"1 Jean", "UnJn"},    {"3 Jean", "TrJn"},
        {"Philippiens", "Php"}, {"Philémon", "Phi"}, {"Jude", "Jude"},
        {"Tobit", ""},       {"genèse", ""},        {"Genèse ", ""}, {"", ""}, {"\x80", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fctLivresFrCode(W(c.book)), c.code) << c.book;
}

}  // namespace
}  // namespace orvanel
