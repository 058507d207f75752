#include "core/readers/verse/verse_per_line.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvanel {
namespace {

using test::W;

DataFolder fixtureData(const test::TempDir& user) {
    return DataFolder(test::fixtures() / "readers/verse", user.path());
}

TEST(VerseLines, LastLineWithKey) {
    const struct {
        const char* text;
        const char* key;
        const char* expected;  // nullptr: no line
    } cases[] = {
        {"Gen 1:1 a\r\nGen 1:10 b\r\n", "Gen 1:1 ", "a"},
        {"Gen 1:10 b\r\nGen 1:1 a\r\n", "Gen 1:10 ", "b"},
        {"Gen 1:10 b\n", "Gen 1:1 ", nullptr},
        {"Gen 1:1 first\nGen 1:1 second\n", "Gen 1:1 ", "second"},  // the last line wins
        {"x Gen 1:1 inside\nGen 1:1 own", "Gen 1:1 ", "own"},          // no final line break
        {"Exo 2:3 Gen 1:1 inside\n", "Gen 1:1 ", nullptr},             // only at a line's start
        {"Gen 1:1 a\rGen 1:2 b\rGen 1:3 c", "Gen 1:2 ", "b"},          // CR ends a line too
        {"Gen 1:1 \r\n", "Gen 1:1 ", ""},
        {"", "Gen 1:1 ", nullptr},
        {"Gen 1\n1:1 a\n", "Gen 1\n1:1 ", nullptr},                    // a key cannot span lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.key);
        const auto hit = lastLineWithKey(c.text, c.key);
        if (c.expected) {
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(*hit, c.expected);
        } else {
            EXPECT_FALSE(hit.has_value());
        }
    }
    EXPECT_EQ(verseSearchKey("Gen", "1", "10"), "Gen 1:10 ");
}

using Reader = std::function<VerseResult(const DataFolder&, std::string_view, std::string_view, std::string_view)>;

struct ReaderCase {
    const char* name;
    Reader read;
    bool setsFont;  // fctLireLSG leaves the font to the show operation
    std::string verse1, verse10, lastOfBook;
};

std::vector<ReaderCase> readerCases() {
    return {
        {"LSG", fctLireLSG, false, W("Au commencement~ Dieu créa les cieux et la terre."),
         "Dieu appela le sec terre~ et il appela l'amas des eaux mers.",
         W("Que la grâce du Seigneur Jésus soit avec tous !")},
        {"ASV", fctLireASV, true, "In the beginning God created the heavens and the earth.",
         "And God called the dry land Earth; and the gathering together of the waters called he Seas.",
         "The grace of the Lord Jesus be with the saints. Amen."},
        {"TOB", fctLireTOB, true, W("Lorsque Dieu commença la création du ciel et de la terre,"),
         W("Dieu appela « terre » le continent, il appela « mer » l'amas des eaux."),
         W("Que la grâce du Seigneur Jésus soit avec tous !")},
        {"NET",
         [](const DataFolder& d, std::string_view b, std::string_view c, std::string_view v) {
             return fctLireNET(d, "NET", b, c, v);
         },
         true, "In the beginning God created the heavens and the earth.",
         "God called the dry ground ,land, and the gathered waters he called ,seas.,",
         "The grace of the Lord Jesus be with all."},
    };
}

TEST(VersePerLineReaders, FindVersesOfTheirFile) {
    test::TempDir user;
    const DataFolder data = fixtureData(user);
    const std::string genesis = W("Genèse"), revelation = W("Révélation");
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        const struct {
            std::string book, chapter, verse, expected;
        } verses[] = {
            {genesis, "1", "1", c.verse1},
            {genesis, "1", "10", c.verse10},
            {revelation, "22", "21", c.lastOfBook},
        };
        for (const auto& v : verses) {
            const VerseResult r = c.read(data, v.book, v.chapter, v.verse);
            EXPECT_EQ(r.status, ReadStatus::Found) << v.verse;
            EXPECT_EQ(r.text, v.expected);
            EXPECT_EQ(r.heading, v.book + " " + v.chapter + ":" + v.verse);
            EXPECT_EQ(r.font, c.setsFont ? "Times" : "");
            EXPECT_EQ(r.fontSize, c.setsFont ? 12 : 0);
            EXPECT_FALSE(r.rightToLeft);
        }
    }
}

// A verse the file lacks gives an empty text under the wanted heading, never a neighbour.
TEST(VersePerLineReaders, MissingVerseGivesNothing) {
    test::TempDir user;
    const DataFolder data = fixtureData(user);
    const std::string genesis = W("Genèse");
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        const struct {
            std::string book, chapter, verse;
        } missing[] = {
            {genesis, "1", "32"},   // past the chapter's last verse
            {genesis, "1", "0"},    // before its first
            {genesis, "01", "1"},   // chapter with a leading zero
            {genesis, "1", "1-2"},  // a range
            {W("Révélation"), "22", "22"},
            {"Genese", "1", "1"},  // no book key
            {"", "1", "1"},
        };
        for (const auto& m : missing) {
            const VerseResult r = c.read(data, m.book, m.chapter, m.verse);
            EXPECT_EQ(r.status, ReadStatus::NotFound) << m.book << " " << m.chapter << ":" << m.verse;
            EXPECT_EQ(r.text, "");
            EXPECT_EQ(r.heading, m.book + " " + m.chapter + ":" + m.verse);
            EXPECT_EQ(r.fontSize, c.setsFont ? 12 : 0);
        }
    }
}

// A missing or empty file stops the reader before font and heading.
TEST(VersePerLineReaders, MissingOrEmptyFile) {
    test::TempDir dataDir, user;
    const DataFolder none(dataDir.path(), user.path());
    test::TempDir emptyDir;
    for (const char* file : {"modules/lsg/lsgfr.txt", "modules/ASV/asv.txt", "modules/TOB/tob.txt",
                             "modules/NET/net.txt"})
        emptyDir.write(file, "");
    const DataFolder empty(emptyDir.path(), user.path());
    for (const ReaderCase& c : readerCases()) {
        for (const DataFolder* data : {&none, &empty}) {
            SCOPED_TRACE(c.name);
            const VerseResult r = c.read(*data, W("Genèse"), "1", "1");
            EXPECT_EQ(r.status, ReadStatus::FileMissing);
            EXPECT_EQ(r.text, "");
            EXPECT_EQ(r.font, "");
            EXPECT_EQ(r.fontSize, 0);
            EXPECT_FALSE(r.heading.has_value());
        }
    }
}

TEST(VersePerLineReaders, BookKeysAndCleanUp) {
    test::TempDir user;
    const DataFolder data = fixtureData(user);
    // Philippiens and Philémon have keys of their own; LSG drops a blank before "'" and "-".
    EXPECT_EQ(fctLireLSG(data, "Philippiens", "1", "1").text, W("Paul et Timothée~ serviteurs de Jésus-Christ."));
    EXPECT_EQ(fctLireLSG(data, W("Philémon"), "1", "1").text, W("Paul~ prisonnier de Jésus-Christ."));
    // The last of two lines with one label wins.
    EXPECT_EQ(fctLireASV(data, W("Genèse"), "1", "31").text.substr(0, 29), "And God saw every thing that ");
    // ASV knows every book key of the catalogue; TOB only its ten further books.
    EXPECT_EQ(fctLireASV(data, "Prologue du Siracide", "1", "1").status, ReadStatus::Found);
    EXPECT_EQ(fctLireTOB(data, "Prologue du Siracide", "1", "1").status, ReadStatus::NotFound);
    EXPECT_EQ(fctLireTOB(data, "Tobit", "1", "1").text, "Livre des paroles de Tobit, fils de Tobiel.");
    EXPECT_EQ(fctLireLSG(data, "Tobit", "1", "1").status, ReadStatus::NotFound);
    // "JPS" reads its own file with the same keys; another code names no file.
    EXPECT_EQ(fctLireNET(data, "JPS", W("Genèse"), "1", "1").text, "When God began to create heaven and earth,");
    EXPECT_EQ(fctLireNET(data, "JPS", "Malachie", "3", "24").status, ReadStatus::Found);
    EXPECT_EQ(fctLireNET(data, "NET", "Malachie", "3", "24").status, ReadStatus::NotFound);
    EXPECT_EQ(fctLireNET(data, "net", W("Genèse"), "1", "1").status, ReadStatus::FileMissing);
}

// The text is kept in memory between displays but a file changed on disk is read again.
TEST(VersePerLineReaders, ChangedFileIsReadAgain) {
    test::TempDir dataDir, user;
    dataDir.write("modules/ASV/asv.txt", "Gen 1:1 old\r\n");
    const DataFolder data(dataDir.path(), user.path());
    EXPECT_EQ(fctLireASV(data, W("Genèse"), "1", "1").text, "old");
    dataDir.write("modules/ASV/asv.txt", "Gen 1:1 the new text\r\n");
    EXPECT_EQ(fctLireASV(data, W("Genèse"), "1", "1").text, "the new text");
}

}  // namespace
}  // namespace orvanel
