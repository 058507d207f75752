#include "core/analysis/book_lists.h"
#include "core/analysis/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace orvanel {
namespace {

using test::W;

bool holds(std::span<const std::string_view> list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(BookLists, ListsOfTheFamilies) {
    const std::map<BookFamily, std::size_t> sizes = {
        {BookFamily::Septuagint, 53}, {BookFamily::HomerHesiod, 6},        {BookFamily::Tresmontant, 4},
        {BookFamily::Josephus, 4},    {BookFamily::ApostolicFathers, 42},  {BookFamily::AnteNiceneFathers, 74},
        {BookFamily::Fillion, 72},    {BookFamily::Bible, 66},             {BookFamily::Hebrew, 39},
        {BookFamily::NtAnnote, 7},    {BookFamily::NewTestament, 27},      {BookFamily::EnglishNewTestament, 27},
        {BookFamily::Philo, 34},      {BookFamily::Plato, 55},
    };
    std::set<std::string_view> codes;
    std::size_t codeCount = 0;
    for (const FamilyBookList& f : familyBookLists()) {
        EXPECT_EQ(f.books.size(), sizes.at(f.family)) << int(f.family);
        for (std::string_view code : f.versions) codes.insert(code);
        codeCount += f.versions.size();
    }
    EXPECT_EQ(codes.size(), codeCount);  // no code in two families

    const auto books = [](BookFamily family) {
        for (const FamilyBookList& f : familyBookLists())
            if (f.family == family) return f.books;
        return std::span<const std::string_view>();
    };
    const auto lxx = books(BookFamily::Septuagint);
    for (const char* name : {"Micah", "Nahum", "Habbacuc", "Susanna", "Bel et Draco"}) EXPECT_TRUE(holds(lxx, name));
    EXPECT_TRUE(holds(lxx, W("Isaïe")));
    EXPECT_TRUE(holds(lxx, W("Ezéchiel")));
    EXPECT_FALSE(holds(lxx, W("Michée")));
    EXPECT_FALSE(holds(lxx, "Matthieu"));
    const auto fillion = books(BookFamily::Fillion);
    EXPECT_TRUE(holds(fillion, W("Ezékiel")));
    EXPECT_TRUE(holds(fillion, W("Michée")));
    EXPECT_FALSE(holds(fillion, W("Ezéchiel")));
    EXPECT_FALSE(holds(fillion, "Siracide"));
    EXPECT_EQ(fillion[45], "Matthieu");
    EXPECT_EQ(fillion.back(), W("Révélation"));
    EXPECT_EQ(books(BookFamily::Hebrew).back(), "Malachie");
    EXPECT_EQ(books(BookFamily::NewTestament).front(), "Matthieu");
    EXPECT_EQ(books(BookFamily::EnglishNewTestament).front(), "Matthew");
    EXPECT_EQ(books(BookFamily::EnglishNewTestament).back(), "Revelation");
    // the list is the work table: "Lettre à Diognète" is offered
    EXPECT_EQ(books(BookFamily::ApostolicFathers)[3], W("Lettre à Diognète"));
    EXPECT_EQ(books(BookFamily::ApostolicFathers)[12], "Polycarpe - aux Philippiens");
    EXPECT_EQ(books(BookFamily::AnteNiceneFathers)[72], W("Hippolyte - Réfutation de toutes les hérésies"));
    EXPECT_EQ(books(BookFamily::AnteNiceneFathers)[73], "Anonyme - Canon de Muratori");
}

TEST(BookLists, BookBoxOnFocus) {
    const std::string genesis = W("Genèse");
    const struct {
        std::string version, book;
        std::string versionAfter;
        BookFamily family;
        std::string bookAfter;
        bool rightToLeft;
    } cases[] = {
        {"g", genesis, "NA27", BookFamily::NewTestament, genesis, false},
        {"BHS", "Matthieu", "BHS", BookFamily::Hebrew, "Matthieu", true},
        {"ZK", "Job", "ZK", BookFamily::Hebrew, "Job", true},
        {"JPS", "Job", "JPS", BookFamily::Bible, "Job", false},
        {"Tresmontant", "Marc", "Tresmontant", BookFamily::Tresmontant, "Jean", false},
        {W("Flavius Josèphe - Fr"), "Vie de FJ", W("Flavius Josèphe - Fr"), BookFamily::Josephus,
         W("Antiquités judaïques"), false},
        {"Lightfoot", "x", "Lightfoot", BookFamily::ApostolicFathers, W("1ère de Clément"), false},
        {"ANF", "x", "ANF", BookFamily::AnteNiceneFathers, "Justin - Apologie", false},
        {W("Homère / Hésiode"), "x", W("Homère / Hésiode"), BookFamily::HomerHesiod, W("Homère - Iliade"), false},
        {"LXX", W("Michée"), "LXX", BookFamily::Septuagint, W("Michée"), false},
        {"The Emphatic Diaglott", "Luc", "The Emphatic Diaglott", BookFamily::EnglishNewTestament, "Luc", false},
        {"Philon - Gr", "x", "Philon - Gr", BookFamily::Philo, "De opificio mundi", false},
        {"Platon - En", "x", "Platon - En", BookFamily::Plato, "Apologie de Socrate", false},
        {"G", "Luc", "G", BookFamily::None, "Luc", false},
        {" g", "Luc", " g", BookFamily::None, "Luc", false},
        {"", "Luc", "", BookFamily::None, "Luc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const BookBoxRefill r = bookBoxOnFocus(c.version, c.book);
        EXPECT_EQ(r.version, c.versionAfter);
        EXPECT_EQ(r.caption, W("Menu Général - ") + c.versionAfter);
        EXPECT_EQ(r.family, c.family);
        EXPECT_EQ(r.refill, c.family != BookFamily::None);
        EXPECT_EQ(r.bookText, c.bookAfter);
        EXPECT_EQ(r.switchRightToLeftOn, c.rightToLeft);
    }
}

// A version the user picks or types: the book list of its family, and a book the family does
// not hold gives way to its first book.
TEST(BookLists, ChosenVersionBringsItsBooks) {
    const struct {
        std::string version, book, bookAfter;
    } cases[] = {
        {"APF-G", "Jean", W("1ère de Clément")},
        {W("Flavius Josèphe"), "Jean", W("Antiquités judaïques")},
        {"ANF", "Jean", "Justin - Apologie"},
        {"LXX", "Matthieu", W("Genèse")},
        {"LXX", "Amos", "Amos"},
        {"NA27", "Jean", "Jean"},
        {"NA27", W("Genèse"), "Matthieu"},
        {"XYZ", "Jean", "Jean"},  // no family: the book box as it was
        {"BHS/LXX", "Jean", "Jean"},  // its display says it is for the Old Testament only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(bookBoxOnVersionChange(c.version, c.book).bookText, c.bookAfter);
    }
}

// Every version the show operation serves with a reader or window has a book list, and
// every version of a family is one the show operation knows (or "NEG+", offered though unread).
TEST(BookLists, FamiliesAndDispatchAgree) {
    for (const FamilyBookList& f : familyBookLists())
        for (std::string_view code : f.versions)
            if (code != "NEG+" && code != "The Emphatic Diaglott") {
                EXPECT_NE(dispatchRowFor(code), nullptr) << code;
            }
    for (const DispatchRow& row : dispatchTable())
        for (std::string_view code : row.codes) {
            const bool unlisted = code == "NOV" || code == "CLEM" || code == "TM" || code == "Aleppo" ||
                                  code == "DLZ" || code == "NJB" || code == "Onciales" || code == W("Homère") ||
                                  code == "WTM";
            if (!unlisted) {
                EXPECT_NE(familyOfVersion(code), nullptr) << code;
            }
        }
}

}  // namespace
}  // namespace orvanel
