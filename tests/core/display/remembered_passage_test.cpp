#include "core/display/remembered_passage.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

struct PrefsFolder {
    test::TempDir data;
    test::TempDir user;
    DataFolder folder{data.path(), user.path()};
};

TEST(RememberedPassage, WrittenPassageReadsBackAndIsFourCrLfLines) {
    PrefsFolder f;
    const Passage passage{"NA27", "Matthieu", "5", "3"};
    ASSERT_TRUE(writeRememberedPassage(f.folder, passage));
    EXPECT_EQ(*f.folder.read(kRememberedPassagePath), "NA27\r\nMatthieu\r\n5\r\n3\r\n");
    EXPECT_EQ(readRememberedPassage(f.folder), passage);

    // Accented names and blanks inside the texts come back byte for byte; a rewrite
    // replaces the whole file.
    const Passage other{"TM*", W("Ezéchiel"), " 37", "1-14 "};
    ASSERT_TRUE(writeRememberedPassage(f.folder, other));
    EXPECT_EQ(passageAtStart(f.folder), other);
}

TEST(RememberedPassage, UnreadableOrShortFileGivesTheDefaultPassage) {
    const Passage bfc{"BFC", W("Genèse"), "1", "1"};
    EXPECT_EQ(defaultPassage(), bfc);
    const struct {
        const char* name;
        const char* bytes;  // nullptr: no file
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"three lines", "LSG\r\nJean\r\n3\r\n"},
        {"three lines, no last break", "LSG\r\nJean\r\n3"},
        {"one line", "LSG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsFolder f;
        if (c.bytes) f.data.write("tools/prefs.ini", c.bytes);
        EXPECT_EQ(readRememberedPassage(f.folder), std::nullopt);
        EXPECT_EQ(passageAtStart(f.folder), bfc);
    }
}

TEST(RememberedPassage, FourLinesAreTakenAsTheyStand) {
    const struct {
        const char* name;
        const char* bytes;
        Passage expected;
    } cases[] = {
        {"empty fourth line", "LSG\r\nJean\r\n3\r\n\r\n", {"LSG", "Jean", "3", ""}},
        {"no final break", "LSG\r\nJean\r\n3\r\n16", {"LSG", "Jean", "3", "16"}},
        {"LF only", "TM\nPsaumes\n23\n1\n", {"TM", "Psaumes", "23", "1"}},
        {"blanks kept, extra lines ignored", " LSG \r\nJean \r\n3\r\n16\r\nmore\r\n",
         {" LSG ", "Jean ", "3", "16"}},
        {"unknown texts unchecked", "XYZ\r\nLivre\r\nabc\r\n0\r\n", {"XYZ", "Livre", "abc", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsFolder f;
        f.data.write("tools/prefs.ini", c.bytes);
        EXPECT_EQ(passageAtStart(f.folder), c.expected);
    }
}

TEST(RememberedPassage, UserLayerFileWinsOverTheShippedOne) {
    PrefsFolder f;
    f.data.write("tools/prefs.ini", "BFC\r\nMarc\r\n1\r\n1\r\n");
    ASSERT_TRUE(writeRememberedPassage(f.folder, {"LSG", "Luc", "2", "7"}));
    EXPECT_EQ(passageAtStart(f.folder), (Passage{"LSG", "Luc", "2", "7"}));
    EXPECT_EQ(*readFileBytes(f.data.path() / "tools/prefs.ini"), "BFC\r\nMarc\r\n1\r\n1\r\n");
}

TEST(RememberedPassage, GoTrimsTheReferenceAndCloseStoresTmAsBhsStar) {
    const Passage selectors{" TM ", " Jean ", " 3 ", " 16 "};
    EXPECT_EQ(passageForGo(selectors), (Passage{" TM ", "Jean", "3", "16"}));
    EXPECT_EQ(passageForClose(selectors), selectors);

    const struct {
        const char* version;
        const char* stored;
    } cases[] = {
        {"TM", "BHS*"}, {"TM*", "TM*"}, {"tm", "tm"}, {"TM ", "TM "}, {"BHS", "BHS"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const Passage closed = passageForClose({c.version, " Jean", "3 ", "16"});
        EXPECT_EQ(closed, (Passage{c.stored, " Jean", "3 ", "16"}));
    }
    // The go button stores "TM" as it is.
    EXPECT_EQ(passageForGo({"TM", "Psaumes", "1", "1"}).version, "TM");
}

TEST(RememberedPassage, ResetIsLsgGenesisOneOne) {
    EXPECT_EQ(resetPassage(), (Passage{"LSG", W("Genèse"), "1", "1"}));
}

}  // namespace
}  // namespace orvanel
