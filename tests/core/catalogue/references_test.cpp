#include "core/catalogue/books.h"
#include "core/catalogue/references.h"
#include "core/text/cp1252.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanel {
namespace {

using test::W;

TEST(RefVerset, EveryCanonKeyGivesBackItsBook) {
    for (const Book& book : kBooks) {
        SCOPED_TRACE(book.key);
        if (book.key == "Sol") continue;  // the short name, below
        EXPECT_EQ(fctRefVerset(book.key), book.french);
        EXPECT_EQ(bookTitleForKey(book.key), book.french);
        EXPECT_EQ(fctLivresBW(fctRefVerset(book.key)), book.key);
    }
}

TEST(RefVerset, KnowsShortLowerCaseJosephusAndSeptuagintKeys) {
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"Sol", "Cantique"},
        {"Le", "Lévitique"}, {"Re", "Révélation"},
        {"1sa", "1 Samuel"}, {"2ki", "2 Rois"}, {"1ch", "1 Chroniques"},
        {"2co", "2 Corinthiens"}, {"1th", "1 Thessaloniciens"}, {"2ti", "2 Timothée"},
        {"1pe", "1 Pierre"}, {"3jo", "3 Jean"},
        {"Mat", "Matthieu"}, {"Phi", "Philippiens"}, {"Phm", "Philémon"}, {"Isa", "Esaïe"},
        {"Ant", "Antiquités judaïques"}, {"Jwr", "Guerre des Juifs"}, {"Lif", "Vie de FJ"},
        {"Apn", "Contre Apion"},
        {"Jdt", "Judith"}, {"Tob", "Tobit"}, {"4Ma", "4 Maccabées"}, {"Ode", "Odes"},
        {"Wis", "Sagesse"}, {"Sir", "Siracide"}, {"Pss", "Psaumes de Salomon"},
        {"Bar", "Baruch"}, {"Spj", "Lettre de Jérémie"}, {"Sus", "Susanna"},
        {"Bel", "Bel et Draco"},
        // The key is trimmed of blanks first.
        {"  Gen ", "Genèse"}, {" 1co", "1 Corinthiens"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fctRefVerset(c.key), W(c.name));
    }
}

TEST(RefVerset, UnknownKeyComesBackTrimmed) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},          {"   ", ""},         {"Xyz", "Xyz"},    {" gen ", "gen"},
        {"GEN", "GEN"},    {"1SA", "1SA"},      {"Esg", "Esg"},    {"Lev\t", "Lev\t"},
        {"\xE9\xFF ", "\xE9\xFF"}, {"Genèse", "Genèse"},
    };
    for (const auto& c : cases) EXPECT_EQ(fctRefVerset(c.in), c.out);
}

TEST(BookTitleForKey, HasNoAlternativeKeysAndFullSongName) {
    EXPECT_EQ(bookTitleForKey("Sol"), "Cantique des cantiques");
    EXPECT_EQ(bookTitleForKey("Ant"), W("Antiquités judaïques"));
    EXPECT_EQ(bookTitleForKey("Bel"), "Bel et Draco");
    // The query's shortened keys of Leviticus and Revelation, and the treatises of Philo.
    EXPECT_EQ(bookTitleForKey("Le"), W("Lévitique"));
    EXPECT_EQ(bookTitleForKey("Re"), W("Révélation"));
    EXPECT_EQ(bookTitleForKey("Qge", KeyRows::WithCorpora), "Quaestiones in Genesim (fragmenta)");
    EXPECT_EQ(bookTitleForKey("Qge"), "");
    for (const char* key : {"1sa", "3jo", " Gen", "", "Xyz", "\x80"})
        EXPECT_EQ(bookTitleForKey(key), "") << key;
}

TEST(BookTitleForKey, CorpusWorkCodesOnlyForCallersThatAskForThem) {
    const struct {
        const char* key;
        const char* title;  // with the corpus rows; "" for none
    } cases[] = {
        {"1Cl", "1ère de Clément"},
        {"IEp", "Ignace - 1ère Ephésiens"},
        {"Iep", "Ignace - 1ère Ephésiens"},
        {"iep", ""},
        {"IIep", "Ignace - 2ème Ephésiens"},
        {"HV1", "Hermas - Vision 1"},
        {"Hv5", "Hermas - Vision 5"},
        {"H1", ""},
        {"HML", "Hermas - Précepte 12"},
        {"Hsj", "Hermas - Similitudes 10"},
        {"DJT", "Justin - Dialogue avec Tryphon"},
        {"Dtj", "Justin - Dialogue avec Tryphon"},
        {"Djt", ""},
        {"Tas", "Tertullien - Ad Nationes"},
        {"Cs8", "Clément d'Alexandrie - Stromates Livre 8"},
        {"TPI", "Tertullien - Sur le Pallium"},
        {"TMC", "Anonyme - Canon de Muratori"},
        {"Tgn", "Hésiode - Théogonie"},
        {"SHI", "Hésiode - Bouclier d'Héraklès"},
        {"Shi", "Hésiode - Bouclier d'Héraklès"},
        {"Sol", "Cantique des cantiques"},
        {"Epj", "Lettre de Jérémie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bookTitleForKey(c.key, KeyRows::WithCorpora), W(c.title)) << c.key;
        if (*c.title && std::string_view(c.key) != "Sol" && std::string_view(c.key) != "Epj") {
            EXPECT_EQ(bookTitleForKey(c.key), "") << c.key;
        }
    }
}

TEST(RefversLivre, GivenAndCompletedAbbreviations) {
    const struct {
        const char* abbreviation;
        const char* name;
    } cases[] = {
        {"gn", "Genèse"}, {"ge", "Genèse"}, {"gen", "Genèse"}, {"jn", "Jean"},
        {"jea", "Jean"}, {"aj", "Antiquités judaïques"}, {"bj", "Guerre des Juifs"},
        {"gj", "Guerre des Juifs"}, {"1jn", "1 Jean"}, {"1co", "1 Corinthiens"},
        {"ap", "Révélation"}, {"hé", "Hébreux"}, {"ps", "Psaumes"}, {"phm", "Philémon"},
        {"ph", "Philippiens"}, {"mc", "Marc"}, {"mk", "Marc"}, {"lc", "Luc"},
        {"qo", "Ecclésiaste"}, {"ct", "Cantique des cantiques"}, {"tob", "Tobit"},
        {"si", "Siracide"}, {"1m", "1 Maccabées"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        EXPECT_EQ(fctRefversLivre(W(c.abbreviation)), W(c.name));
    }
}

TEST(RefversLivre, EveryBookIsReachedByItsKeyInLowerCase) {
    for (const Book& book : kBooks)
        EXPECT_EQ(fctRefversLivre(lowerCp1252(book.key)), book.french) << book.key;
}

TEST(RefversLivre, TableRowsAreUniqueShortLowerCaseAndLeadToKnownBooks) {
    std::set<std::string_view> seen;
    for (const KeyName& row : kBookAbbreviations) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(seen.insert(row.key).second) << "duplicate";
        EXPECT_FALSE(row.key.empty());
        // Only book parts of at most three characters reach the table.
        EXPECT_LE(row.key.size(), 3u);
        EXPECT_EQ(lowerCp1252(row.key), row.key);
        EXPECT_NE(fctLivresBW(row.name), "");
    }
}

TEST(RefversLivre, UnknownAbbreviationGivesEmpty) {
    for (const std::string& in :
         {std::string(), std::string("GN"), std::string("Jn"), std::string("gn "),
          std::string(" gn"), std::string("zz"), std::string("1"), std::string("\xE9"),
          std::string("\xFF\xFE\x80"), std::string("genese")})
        EXPECT_EQ(fctRefversLivre(in), "") << in;
}

}  // namespace
}  // namespace orvanel
