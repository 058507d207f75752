#include "core/catalogue/books.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanel {
namespace {

using test::W;

TEST(BookKeys, EveryCanonBookHasItsOwnKey) {
    std::set<std::string_view> keys;
    for (const Book& book : kBooks) {
        EXPECT_EQ(fctLivresBW(book.french), book.key);
        EXPECT_EQ(canonBookKey(book.french), book.key);
        EXPECT_EQ(fctSetRange(book.french), book.key);
        keys.insert(book.key);
    }
    EXPECT_EQ(keys.size(), kBooks.size());
    EXPECT_EQ(fctLivresBW("Philippiens"), "Phi");
    EXPECT_EQ(fctLivresBW(W("Philémon")), "Phm");
    EXPECT_EQ(fctLivresBW(W("Esaïe")), "Isa");
    EXPECT_EQ(fctLivresBW("Cantique des cantiques"), "Sol");
}

TEST(BookKeys, FurtherBooksAndJosephusHaveKeysOutsideTheCanon) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Esther grec", "Esg"}, {"Judith", "Jdt"}, {"Tobit", "Tob"},
        {"1 Maccabées", "1Ma"}, {"2 Maccabées", "2Ma"}, {"3 Maccabées", "3Ma"},
        {"4 Maccabées", "4Ma"}, {"Sagesse", "Wis"}, {"Siracide", "Sir"},
        {"Prologue du Siracide", "Sip"}, {"Baruch", "Bar"}, {"Lettre de Jérémie", "Epj"},
        {"Daniel grec", "Dng"},
        {"Antiquités judaïques", "Ant"}, {"aj", "Ant"}, {"AJ", "Ant"},
        {"Guerre des Juifs", "Jwr"}, {"gj", "Jwr"}, {"bj", "Jwr"}, {"GJ", "Jwr"},
        {"Vie de FJ", "Lif"}, {"Vita", "Lif"}, {"vita", "Lif"},
        {"Contre Apion", "Apn"}, {"Apion", "Apn"}, {"apion", "Apn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fctLivresBW(W(c.name)), c.key);
        // Texts holding only the 66 books give them no key, and the search range keeps them.
        EXPECT_EQ(canonBookKey(W(c.name)), "");
        EXPECT_EQ(fctSetRange(W(c.name)), W(c.name));
    }
}

TEST(BookKeys, NamesOutsideTheTablesGiveNoKey) {
    for (const std::string& name :
         {std::string(), W("genèse"), W("GENÈSE"), W("Genèse "), W(" Genèse"), W("Gen"),
          std::string("BJ"), std::string("Psaumes de Salomon"), std::string("\xFF\x80\xE8"),
          std::string("Gen\0se", 6)}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fctLivresBW(name), "");
        EXPECT_EQ(canonBookKey(name), "");
        EXPECT_EQ(bookIndex(name), -1);
        EXPECT_EQ(fctSetRange(name), name);
    }
}

TEST(TestamentTest, NewTestamentBooksAnswerNtOthersTheirName) {
    int nt = 0;
    for (const Book& book : kBooks) {
        const std::string answer = fctVerseGlossorFr(book.french);
        if (answer == "nt")
            ++nt;
        else
            EXPECT_EQ(answer, book.french);
    }
    EXPECT_EQ(nt, 27);
    EXPECT_EQ(fctVerseGlossorFr("Matthieu"), "nt");
    EXPECT_EQ(fctVerseGlossorFr(W("Révélation")), "nt");
    EXPECT_EQ(fctVerseGlossorFr("Malachie"), "Malachie");
    // Exact comparison: other case, blanks, other books and odd bytes are not New Testament.
    for (const std::string& name :
         {std::string(), std::string("matthieu"), std::string(" Jean"), std::string("Tobit"),
          std::string("Vita"), std::string("\x80\xFF")})
        EXPECT_EQ(fctVerseGlossorFr(name), name);
}

}  // namespace
}  // namespace orvanel
