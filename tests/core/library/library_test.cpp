#include "core/library/library.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace orvanel;
using orvanel::test::W;

TEST(Library, RowsHeadingsOpenersAndWebTitles) {
    const auto rows = libraryRows();
    ASSERT_EQ(rows.size(), 219u);
    std::map<LibraryOpener, int> openers;
    std::set<std::string_view> titles;
    int starred = 0;
    for (const LibraryRow& row : rows) {
        ++openers[row.opener];
        if (row.opener == LibraryOpener::Heading) continue;
        EXPECT_TRUE(titles.insert(row.title).second) << row.title;
        const bool star = row.title.ends_with('*');
        starred += star;
        // The starred titles are exactly the web pages (the four commands open one each).
        EXPECT_EQ(star, row.kind == LibraryTarget::Web || row.kind == LibraryTarget::Command) << row.title;
        EXPECT_EQ(findLibraryWork(row.title), &row);
    }
    EXPECT_EQ(openers[LibraryOpener::Heading], 16);
    EXPECT_EQ(openers[LibraryOpener::Shell], 100);
    EXPECT_EQ(openers[LibraryOpener::Document], 99);
    EXPECT_EQ(openers[LibraryOpener::AnalysisCommand], 4);
    EXPECT_EQ(starred, 18);
    EXPECT_EQ(libraryRowText(rows[0]), std::string(62, '-') + " Bibles " + std::string(62, '-'));
    EXPECT_EQ(libraryCaption(), W("Bibliothèque :  203 références"));
}

TEST(Library, LookUpIsExact) {
    EXPECT_NE(findLibraryWork("Biblia Sacra"), nullptr);
    EXPECT_NE(findLibraryWork("Colwell - A definite rule for the use of the Article in the Greek  New Testament"),
              nullptr);
    for (const char* notAWork : {"biblia sacra", "Biblia Sacra ", "Bibles", "", " Choisissez l'ouvrage"})
        EXPECT_EQ(findLibraryWork(notAWork), nullptr) << notAWork;
    EXPECT_EQ(findLibraryWork(kLibraryPrompt), nullptr);
    EXPECT_EQ(findLibraryWork(libraryRowText(libraryRows()[0])), nullptr);
}

TEST(Library, Addresses) {
    const DataFolder folder("/data", "/user");
    const auto at = [&](std::string_view title, std::string_view site = {}) {
        const LibraryRow* row = findLibraryWork(W(std::string(title)));
        EXPECT_NE(row, nullptr) << title;
        return row ? libraryAddress(*row, folder, site) : std::string();
    };
    EXPECT_EQ(at("Westphal - Dictionnaire Encyclopédique de la Bible"),
              "mk:@MSITStore:/user/ref/bibli/Westphal.chm::/westphal.htm");
    // "%20" of a compiled-help file name is the blank on disk.
    EXPECT_EQ(at("The Catholic Encyclopedia"), "mk:@MSITStore:/user/ref/sup/Catholic Encyclopedia.chm::/cathen.htm");
    EXPECT_EQ(at("Aid to Bible Understanding"), "/user/ref/ency/Aid To Bible Understanding.pdf");
    // The Tischendorf pair: one file, two openers.
    const LibraryRow* three = findLibraryWork("Tischendorf - Novum Testamentum Graece (3 vol.)");
    const LibraryRow* one = findLibraryWork("Tischendorf - Novum Testamentum Graece");
    ASSERT_TRUE(three && one);
    EXPECT_EQ(three->opener, LibraryOpener::Shell);
    EXPECT_EQ(one->opener, LibraryOpener::Document);
    EXPECT_EQ(three->target, one->target);
    // The Hastings pair: the same page; the site comes from its setting, trailing "/" dropped.
    const std::string hastings = "Hastings - Dictionary of Christ and the Gospels*";
    EXPECT_EQ(at(hastings, "https://c.example/"), "https://c.example/h/hastings/?show=worksBy");
    EXPECT_EQ(at("Hastings - Dictionary of the Bible Dealing with its Language, Literature, and Contents*",
                 "https://c.example"),
              at(hastings, "https://c.example"));
    EXPECT_EQ(at(hastings, ""), "");
    const LibraryRow* holman = findLibraryWork("The Holman Bible Dictionary*");
    ASSERT_TRUE(holman);
    EXPECT_EQ(holman->opener, LibraryOpener::AnalysisCommand);
    EXPECT_EQ(holman->target, "mnuHolman_Click");
}
