#include "core/display/citations.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

struct CitationFolder {
    test::TempDir user;
    DataFolder folder{test::fixtures() / "display", user.path()};
};

TEST(CitationLookUp, MatchesTheReferenceOnlyWhereItStandsWhole) {
    CitationFolder f;
    const struct {
        const char* book;
        const char* chapter;
        const char* verse;
        const char* text;  // UTF-8
    } cases[] = {
        // Not "Jean 3:16", "Jean 3:14", "1 Jean 3:1" nor "2 Jean 3:1".
        {"Jean", "3", "1", "Nombres 21:8, 9"},
        {"Jean", "3", "16", "Genèse 22:2"},
        {"1 Jean", "3", "1", "Deutéronome 14:1"},
        {"Matthieu", "2", "15", "Osée 11:1"},
        // Two lines joined by a blank; the reference and every ";" removed.
        {"Romains", "3", "10", "Psaumes 14:1, 3Ecclésiaste 7:20 Psaumes 53:2, 4"},
        {"Hébreux", "1", "5", "Psaumes 2:7 2 Samuel 7:14"},
        // An Old Testament reference is found where it stands too.
        {"Psaumes", "2", "7", "Hébreux 1:5"},
        {"Actes", "2", "25", "Psaumes 16:8-11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter + ":" + c.verse);
        const CitationResult r = fctCitationNT(f.folder, W(c.book), c.chapter, c.verse);
        EXPECT_EQ(r.text, W(c.text));
        EXPECT_EQ(r.status, W("Citation de ") + W(c.text));
    }
}

TEST(CitationLookUp, MenuCaptionKeepsTheCommasAsTheListHasThem) {
    CitationFolder f;
    const CitationResult r = fctCitationNT(f.folder, "Jean", "3", "1");
    EXPECT_EQ(r.menuCaption, W(">> Citation ou allusion à Nombres 21:8,9"));
    EXPECT_EQ(r.text, "Nombres 21:8, 9");
}

TEST(CitationLookUp, NothingFoundGivesSeparatorsAndEtat) {
    CitationFolder f;
    test::TempDir emptyData, user2;
    emptyData.write("tools/Citations_AT.csv", "");
    const DataFolder noList(test::fixtures() / "nowhere", user2.path());
    const DataFolder emptyList(emptyData.path(), user2.path());
    const struct {
        const char* name;
        const DataFolder* folder;
        const char* book;
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"no line", &f.folder, "Jean", "2", "1"},
        {"only longer verses", &f.folder, "Romains", "3", "1"},
        {"other case", &f.folder, "jean", "3", "16"},
        {"missing file", &noList, "Jean", "3", "16"},
        {"empty file", &emptyList, "Jean", "3", "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CitationResult r = fctCitationNT(*c.folder, c.book, c.chapter, c.verse);
        EXPECT_EQ(r.text, "");
        EXPECT_EQ(r.menuCaption, "-");
        EXPECT_EQ(r.status, W("État"));
    }
}

TEST(CitationLookUp, LineHoldingOnlyTheReferenceCollectsNothing) {
    test::TempDir data, user;
    data.write("tools/Citations_AT.csv", "Luc 4:18 ;\r\nLuc 4:18;;\r\n");
    const CitationResult r = fctCitationNT(DataFolder(data.path(), user.path()), "Luc", "4", "18");
    EXPECT_EQ(r.menuCaption, "-");
    EXPECT_EQ(r.status, W("État"));
}

TEST(CitationLookUp, EachLineIsTrimmedAsItJoins) {
    // Leading and trailing blanks go line by line, so the third line's reference follows
    // "2 " as a book number would and stays, while the second one's (after "3:2 ") goes.
    test::TempDir data, user;
    data.write("tools/Citations_AT.csv",
               W("  Jude 1:9;Zacharie 3:2 \r\nJude 1:9;2 \r\nJude 1:9;Deutéronome 34:6\r\n"));
    const CitationResult r = fctCitationNT(DataFolder(data.path(), user.path()), "Jude", "1", "9");
    EXPECT_EQ(r.text, W("Zacharie 3:2 2 Jude 1:9Deutéronome 34:6"));
}

TEST(WholeReference, BoundariesOfTheMatch) {
    const struct {
        const char* line;
        const char* reference;
        bool found;
    } cases[] = {
        {"Jean 3:1", "Jean 3:1", true},
        {"Jean 3:16", "Jean 3:1", false},
        {"Jean 3:1-5;Psaumes 2:7", "Jean 3:1", true},
        {"1 Jean 3:1", "Jean 3:1", false},
        {"Psaumes 2:7;1 Jean 3:1", "Jean 3:1", false},
        {"Psaumes 2:7 1 Jean 3:1", "Jean 3:1", false},
        {"Psaumes 2:7 Jean 3:1", "Jean 3:1", true},  // "7" is a verse, not a book number
        {"Psaumes 2:7,1 Jean 3:1", "Jean 3:1", true},
        {"SJean 3:1", "Jean 3:1", false},
        {"1 Jean 3:16;1 Jean 3:1", "1 Jean 3:1", true},
        {"11 Jean 3:1", "1 Jean 3:1", false},
        {"Jean 3:16;Jean 3:1", "Jean 3:1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + c.reference);
        EXPECT_EQ(findWholeReference(c.line, c.reference) != std::string_view::npos, c.found);
    }
    EXPECT_EQ(findWholeReference("Jean 3:16;Jean 3:1", "Jean 3:1"), 10u);
    // A letter of an accented name glued before the reference.
    EXPECT_EQ(findWholeReference(W("éJean 3:1"), "Jean 3:1"), std::string_view::npos);
}

}  // namespace
}  // namespace orvanel
