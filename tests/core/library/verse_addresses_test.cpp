#include "core/library/verse_addresses.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace orvanel;
using orvanel::test::W;

namespace {

constexpr std::string_view kSite = "http://en.example/";

TEST(EnglishVersions, PassageAddresses) {
    struct Case {
        std::string book, chapter, verse, query;
    };
    const Case cases[] = {
        {"Jean", "3", "16", "book_id=50&chapter=3&verse=16"},
        {W("Genèse"), "1", "1", "book_id=1&chapter=1&verse=1"},
        {"Esther", "1", "1", "book_id=19&chapter=1&verse=1"},
        {"Nahoum", "1", "1", "book_id=41&chapter=1&verse=1"},
        {W("Ezéchiel"), "1", "1", "book_id=33&chapter=1&verse=1"},
        {W("Révélation"), "22", "21", "book_id=73&chapter=22&verse=21"},
        // Unknown, other capitals, trailing blank: no number.
        {"Judith", "1", "1", "book_id=&chapter=1&verse=1"},
        {"jean", "1", "1", "book_id=&chapter=1&verse=1"},
        {"Jean ", "", "", "book_id=&chapter=&verse="},
        {"Jean", "3&x=1", "1 6", "book_id=50&chapter=3%26x%3D1&verse=1%206"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fctNIV(kSite, c.book, c.chapter, c.verse), "http://en.example/passage/?" + c.query + "&version=31")
            << c.book;

    using Builder = std::string (*)(std::string_view, std::string_view, std::string_view, std::string_view);
    const std::pair<Builder, std::string_view> versions[] = {
        {fctHCSB, "77"}, {fctTheMessage, "65"}, {fctAmplified, "45"}, {fctESV, "47"},
        {fctNIV, "31"},  {fctNASB, "49"},       {fctCEV, "46"},       {fctNLV, "74"},
    };
    for (const auto& [builder, number] : versions)
        EXPECT_EQ(builder(kSite, "Jean", "3", "16"),
                  "http://en.example/passage/?book_id=50&chapter=3&verse=16&version=" + std::string(number));
}

TEST(JewishLibraries, AddressesAndLibraryNames) {
    struct Case {
        bool first;
        std::string book, address, libraryBook;
    };
    const std::string cahen = "&Language=Fran%E7ais&Version=Samuel%20Cahen";
    const Case cases[] = {
        {false, "1 Samuel", "/?Library=Proph%C3%A8tes&Book=Samuel%201&Chapter=3&Verse=4", "Samuel 1"},
        // A second call with the library's name: not a Prophets name any more.
        {false, "Samuel 1", "/?Library=Hagiographes&Book=Samuel%201&Chapter=3&Verse=4", "Samuel 1"},
        {true, "1 Samuel", "/?Library=Corpus%20biblique&Category=Bible&Collection=Proph%E8tes&Book=Samuel%201"
                           "&Chapter=3&Verse=4" + cahen, "Samuel 1"},
        {true, W("Genèse"), "/?Library=Corpus%20biblique&Category=Bible&Collection=Torah&Book=Gen%E8se"
                            "&Chapter=3&Verse=4" + cahen, W("Genèse")},
        {false, W("Genèse"), "/?Library=Pentateuque&Book=Gen%C3%A8se&Chapter=3&Verse=4", W("Genèse")},
        {true, W("Esaïe"), "/?Library=Corpus%20biblique&Category=Bible&Collection=Proph%E8tes&Book=Isa%EFe"
                           "&Chapter=3&Verse=4" + cahen, W("Isaïe")},
        {false, "Esdras", "/?Library=Hagiographes&Book=Ezra&Chapter=3&Verse=4", "Ezra"},
        {false, "Matthieu", "/?Library=Hagiographes&Book=Matthieu&Chapter=3&Verse=4", "Matthieu"},
        {false, "Amos ", "/?Library=Hagiographes&Book=Amos%20&Chapter=3&Verse=4", "Amos "},
        {false, "Cantique des cantiques", "/?Library=Hagiographes&Book=Cantique%20des%20cantiques&Chapter=3&Verse=4",
         "Cantique des cantiques"},
    };
    for (const Case& c : cases) {
        const std::string book = c.book;
        const LibraryVerse v = c.first ? fctSefarim("http://lib.example", book, "3", "4")
                                       : fctSefarim2("http://lib.example", book, "3", "4");
        EXPECT_EQ(v.address, "http://lib.example" + c.address) << c.book;
        EXPECT_EQ(v.book, c.libraryBook) << c.book;
        EXPECT_EQ(book, c.book);
    }
}

TEST(GreekNewTestament, VerseAddresses) {
    struct Case {
        std::string book, chapter, verse, ref;
    };
    const Case cases[] = {
        {"Jean", "3", "16", "John+3%3A16"},
        {W("Genèse"), "1", "1", "Genesis+1%3A1"},
        {"1 Pierre", "1", "1", "1Peter+1%3A1"},
        {"2 Pierre", "1", "1", "2%20Peter+1%3A1"},
        {"Cantique des cantiques", "2", "1", "Song%20of%20Solomon+2%3A1"},
        {"Judith", "1", "1", "Judith+1%3A1"},
        {"Jean", "", "", "John+%3A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fctQuellorAddress("http://gnt.example", c.book, c.chapter, c.verse),
                  "http://gnt.example/bible?source=greek&verseref=" + c.ref)
            << c.book;
}

}  // namespace
