#include "core/display/chooser.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>

namespace orvanel {
namespace {

using test::W;
using Kind = ChooserChoice::Kind;

struct ChooserFolder {
    test::TempDir user;
    DataFolder folder{test::fixtures() / "display", user.path()};
};

std::vector<std::string> upTo(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i));
    return out;
}

TEST(ChooserTable, FortySevenRowsEightOpenedByTheChooser) {
    ASSERT_EQ(kChooserVersions.size(), 47u);
    int pages = 0;
    std::set<std::string_view> names;
    for (const ChooserVersion& row : kChooserVersions) {
        pages += row.pageRoute;
        names.insert(row.longName);
        EXPECT_EQ(findChooserVersion(row.longName), &row);
    }
    EXPECT_EQ(pages, 8);
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(findChooserVersion("Pirot - Clamer")->code, "PC");
    EXPECT_EQ(findChooserVersion("Pirot Clamer")->code, "PC");
    EXPECT_EQ(findChooserVersion(" Darby ")->builder, PageBuilder::Darby);
    EXPECT_EQ(findChooserVersion("darby"), nullptr);
    EXPECT_EQ(findChooserVersion(""), nullptr);
}

TEST(ChooserVersionList, EveryLineUntrimmedInFileOrder) {
    ChooserFolder f;
    EXPECT_EQ(readChooserVersionList(f.folder),
              (std::vector<std::string>{"Louis Segond", "Darby", " Darby ", "darby", "", W("Nestle-Aland, 27 éd."),
                                        "The NET Bible", "Une version inconnue"}));
    test::TempDir user;
    EXPECT_TRUE(readChooserVersionList(DataFolder(test::fixtures() / "nowhere", user.path())).empty());
}

TEST(ChooserPreset, ReadFromTheActiveWindowCaption) {
    const struct {
        const char* caption;
        bool found;
        const char* book;
        const char* chapter;
        const char* verse;
    } cases[] = {
        {"Louis Segond - 1 Samuel 3:4", true, "1 Samuel", "3", "4"},
        {"Nestle-Aland 27 - Jean 3:16", true, "Jean", "3", "16"},
        {"Darby - Jean 3:16-18", true, "Jean", "3", "16-18"},
        {"Pirot - Clamer - Cantique des cantiques 2:1", true, "Cantique des cantiques", "2", "1"},
        {"Jean 3:16", true, "Jean", "3", "16"},
        {"NET Bible Notes", false, "", "", ""},
        {"Apparat - Jean3:16", false, "", "", ""},
        {"Apparat critique pour Jean 3:16", false, "", "", ""},
        {"Analyse syntaxique de Jean 1:1", false, "", "", ""},
        {"Darby - Judith 2:3", true, "Judith", "2", "3"},
        {"Louis Segond - Jean 1", true, "Jean", "1", ""},  // a chapter shown without a verse
        {"Louis Segond - Jean abc", false, "", "", ""},
        {"Nestle-Aland 27 / lemmatis\xE9", false, "", "", ""},
        {"Analyse morphologique de Jean 1", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto preset = chooserPresetFromCaption(c.caption);
        ASSERT_EQ(preset.has_value(), c.found);
        if (!c.found) continue;
        EXPECT_EQ(preset->book, c.book);
        EXPECT_EQ(preset->chapter, c.chapter);
        EXPECT_EQ(preset->verse, c.verse);
        EXPECT_EQ(preset->caption, std::string(c.book) + " " + c.chapter + (*c.verse ? std::string(":") + c.verse : ""));
    }
}

TEST(ChooserLists, ChapterListCountsRunsOfTheBooksLines) {
    ChooserFolder f;
    const struct {
        const char* book;
        int chapters;
    } cases[] = {
        {"Genèse", 4},        // 1, 2, 10, 11: runs, whatever the numbers
        {"Judith", 3},        // a further book, by its key Jdt
        {"Jean", 3},          // the line without ":" is passed over
        {"Philémon", 1},      // Phm lines only, never Phi
        {"Philippiens", 4},
        {"genèse", 0},        // exact, untrimmed name
        {"Genèse ", 0},
        {"Exode", 0},         // no line of the book
        {"Antiquités judaïques", 0},  // a key, but not one the chapter list knows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        EXPECT_EQ(chooserChapterList(f.folder, W(c.book)), upTo(c.chapters));
    }
}

TEST(ChooserLists, VerseListCountsTheLinesOfTheChapter) {
    ChooserFolder f;
    const struct {
        const char* book;
        const char* chapter;
        int verses;
    } cases[] = {
        {"Genèse", "1", 3},   // not the Gen 10: and Gen 11: lines
        {"Genèse", " 1 ", 3},  // the chapter is trimmed
        {"Genèse", "01", 0},
        {"Jean", "3", 3},
        {"Philémon", "1", 1},
        {"Judith", "1", 0},   // not one of the 66 books
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter);
        EXPECT_EQ(chooserVerseList(f.folder, W(c.book), c.chapter), upTo(c.verses));
    }
    test::TempDir user;
    EXPECT_TRUE(chooserVerseList(DataFolder(test::fixtures() / "nowhere", user.path()), "Jean", "3").empty());
}

TEST(ChooserChoice, RoutesOfAClick) {
    const struct {
        const char* entry;
        const char* book;
        const char* chapter;
        const char* verse;
        Kind kind;
        Passage passage;  // UTF-8 texts
        const char* caption;
    } cases[] = {
        {"Louis Segond", " Jean", "3", "16-18", Kind::MainWindow, {"LSG", " Jean", "3", "16-18"}, ""},
        {"Nouvelle Segond 21", " Jean", " 3", "16 ", Kind::MainWindow, {"NS21", "Jean", "3", "16"}, ""},
        {"Pirot - Clamer", "Jean", "3", "16", Kind::MainWindow, {"PC", "Jean", "3", "16"}, ""},
        {"Pirot Clamer", "Jean", "3", "16", Kind::MainWindow, {"PC", "Jean", "3", "16"}, ""},
        {"  Crampon", " Marc ", "1", "1", Kind::MainWindow, {"CRP", " Marc ", "1", "1"}, ""},
        {"Traduction Oecuménique de la Bible", "Jean", "3", "16-18", Kind::Page, {"", "Jean", "3", "16-18"},
         "Traduction Oecuménique de la Bible - Jean 3:16"},
        {"Darby", "Jean", "3", "16-18", Kind::Page, {"", "Jean", "3", "16-18"}, "Darby - Jean 3:16-18"},
        {" Darby ", " Jean ", "3", "16", Kind::Page, {"", "Jean", "3", "16"}, " Darby  - Jean 3:16"},
        {"NA27/Apparat", "Jean", "3", "16", Kind::Page, {"", "Jean", "3", "16"}, "NA27/Apparat - Jean 3:16"},
        {"The NET Bible", "Jean", "3", "16-18", Kind::Page, {"", "Jean", "3", "16-18"}, "The NET Bible - Jean 3:16"},
        {"darby", "Jean", "3", "16", Kind::NoRow, {}, ""},
        {"Une version inconnue", "Jean", "3", "16", Kind::NoRow, {}, ""},
        {"Darby", "Jean", "", "16", Kind::Incomplete, {}, ""},
        {"Darby", "", "3", "16", Kind::Incomplete, {}, ""},
        {"darby", "Jean", "3", "", Kind::Incomplete, {}, ""},
        {"Darby", " ", " ", " ", Kind::Page, {"", "", "", ""}, "Darby -  :"},  // blanks are not empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " | " + c.book + " " + c.chapter + ":" + c.verse);
        const ChooserChoice choice = chooseVersion(W(c.entry), W(c.book), c.chapter, c.verse);
        ASSERT_EQ(choice.kind, c.kind);
        if (c.kind == Kind::MainWindow || c.kind == Kind::Page) {
            EXPECT_EQ(choice.passage, (Passage{c.passage.version, W(c.passage.book), c.passage.chapter, c.passage.verse}));
        }
        if (c.kind == Kind::Page) {
            EXPECT_EQ(chooserPageCaption(W(c.entry), choice), W(c.caption));
        }
        EXPECT_EQ(choice.opensNetNotes, std::string(c.entry) == "The NET Bible");
    }
}

TEST(ChooserChoice, BuildersThatCutARange) {
    EXPECT_EQ(verseAfterBuilder(PageBuilder::NA27, "16-18"), "16");
    EXPECT_EQ(verseAfterBuilder(PageBuilder::TOB, "16-18"), "16");
    EXPECT_EQ(verseAfterBuilder(PageBuilder::NET, "16"), "16");
    for (PageBuilder b : {PageBuilder::Darby, PageBuilder::Apparatus, PageBuilder::Jerusalem, PageBuilder::Vulgate,
                          PageBuilder::BFC})
        EXPECT_EQ(verseAfterBuilder(b, "16-18"), "16-18");
}

}  // namespace
}  // namespace orvanel
