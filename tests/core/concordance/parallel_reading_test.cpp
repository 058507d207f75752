// A whole parallel reading over the sample data set: rows read through the show operation and the
// direct readers, glossed pages written, the page on the scratch page.
#include "core/concordance/parallel_reading.h"
#include "core/text/html.h"

#include "core/concordance/concordance_pages.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvanel::concordance {
namespace {

using test::TempDir;
using test::W;

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SampleFolder {
    TempDir dir;
    DataFolder data;
    ParallelSettings settings{"http://bibles.example", "http://library.example", "mzr"};
    SampleFolder() : data(test::fixtures() / ".." / ".." / "data", dir.path() / "user") {}
    std::string scratch() const { return readBytes(data.fullPath(kScratchPage)); }
};

TEST(ParallelReading, FrenchPageIsWrittenAndLeavesTheLastVersion) {
    SampleFolder f;
    const ParallelReading r = readParallel(f.data, ReadingGroup::French, "Jean", "1", "1", f.settings);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(r.lastVersion, "Martin");
    EXPECT_EQ(r.caption, "Jean 1:1");
    const std::string page = f.scratch();
    EXPECT_TRUE(page.starts_with("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n<html><script"));
    EXPECT_TRUE(page.ends_with("</font></html>\r\n"));
    // Each row holds its own version's text, Fillion's line included.
    for (const char* tag : {"[LSG] </strong>", "[Fillion] </strong>", "[Darby] </strong>", "[BA]</a> </strong>",
                            "[Ostervald] </strong>", "[Crampon] </strong>", "[Martin] </strong>"}) {
        const std::size_t at = page.find(tag);
        ASSERT_NE(at, std::string::npos) << tag;
        EXPECT_NE(page.compare(at + std::string_view(tag).size(), 4, "<br>"), 0) << tag << " is empty";
    }
    // The library's link comes from its builder on the library's site.
    EXPECT_NE(page.find("<a href=\"http://library.example"), std::string::npos);
}

TEST(ParallelReading, DirectReadersStartFromAnEmptyVerse) {
    SampleFolder f;
    // Exode 3:2 is in LSG but not in the Fillion sample; Genese 2:1 not in the Masoretic sample.
    ASSERT_TRUE(readParallel(f.data, ReadingGroup::French, "Exode", "3", "2", f.settings).ok());
    EXPECT_NE(f.scratch().find("[Fillion] </strong><br>"), std::string::npos);
    ASSERT_TRUE(readParallel(f.data, ReadingGroup::Ancient, W("Genèse"), "2", "1", f.settings).ok());
    EXPECT_NE(f.scratch().find("TM</a>]</font> <font size='5' face=\"Bwhebb\"></font></p>"), std::string::npos);
}

TEST(ParallelReading, StudyTagsLeadToThePagesOfTheSameRun) {
    SampleFolder f;
    const ParallelReading old = readParallel(f.data, ReadingGroup::Study, W("Genèse"), "1", "1", f.settings);
    ASSERT_TRUE(old.ok()) << old.problem;
    EXPECT_EQ(old.lastVersion, "LSG");
    for (const char* page : {"\\modules\\TC\\txt.htm", "\\modules\\TC\\bhsp.htm", "\\modules\\TC\\bhslxx.htm",
                             "\\modules\\TC\\lxx.htm"})
        EXPECT_TRUE(f.data.exists(page)) << page;
    const std::string oldPage = f.scratch();
    // The glossed words go in as HTML behind their tag.
    const std::size_t tag = oldPage.find("BHS/LXX</a>]");
    ASSERT_NE(tag, std::string::npos);
    EXPECT_NE(oldPage.find("<a class='info'", tag), std::string::npos);
    EXPECT_TRUE(readParallel(f.data, ReadingGroup::Study, "Jean", "1", "1", f.settings).ok());
    EXPECT_TRUE(f.data.exists("\\modules\\TC\\na27.htm"));
    EXPECT_NE(f.scratch().find("<a href='na27.htm'"), std::string::npos);
}

TEST(ParallelReading, BadReferenceOrUnwritablePageShowsNothing) {
    SampleFolder f;
    for (const auto& [book, chapter, verse] : std::vector<std::array<std::string, 3>>{
             {"Jean", "1", ""}, {"", "1", "1"}, {"Jean", "x", "1"}}) {
        const ParallelReading r = readParallel(f.data, ReadingGroup::English, book, chapter, verse, f.settings);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.lastVersion.empty());
    }
    EXPECT_FALSE(f.data.exists(kScratchPage));

    // The scratch page's folder is a file: the page cannot be written, and says so.
    f.dir.write("user/modules/TC", "not a folder");
    const ParallelReading r = readParallel(f.data, ReadingGroup::English, "Jean", "1", "1", f.settings);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.problem.find("temp.htm"), std::string::npos);
}

TEST(ParallelReading, MissingTextsAreNamedOnceAndTheRowsStayEmpty) {
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    std::filesystem::create_directories(dir.path() / "data");
    // No text at all: the verse is said missing, with the texts that are.
    const ParallelReading none =
        readParallel(data, ReadingGroup::Ancient, W("Genèse"), "1", "1", ParallelSettings{});
    ASSERT_FALSE(none.ok());
    EXPECT_TRUE(none.problem.starts_with(W("Le verset Genèse 1:1 est introuvable.\n"))) << none.problem;
    EXPECT_NE(none.problem.find("tm.txt"), std::string::npos) << none.problem;
    EXPECT_FALSE(data.exists(kScratchPage));

    // One text there: its row is shown, the others empty, the missing texts named once each.
    std::filesystem::create_directories(dir.path() / "data" / "modules");
    std::filesystem::copy(test::fixtures() / ".." / ".." / "data" / "modules" / "LSG",
                          dir.path() / "data" / "modules" / "LSG");
    const ParallelReading r =
        readParallel(data, ReadingGroup::Ancient, W("Genèse"), "1", "1", ParallelSettings{});
    ASSERT_TRUE(r.ok()) << r.problem;
    std::size_t masoretic = 0;
    for (const std::string& m : r.messages) masoretic += m.find("tm.txt") != std::string::npos;
    EXPECT_EQ(masoretic, 1u);
    EXPECT_TRUE(data.exists(kScratchPage));
}

// A verse the texts lack is said in every group, the glossed rows (whose page is a style block
// and no word) included, and no page is written.
TEST(ParallelReading, AMissingVerseIsSaidInEveryGroup) {
    for (const ReadingGroup group : {ReadingGroup::French, ReadingGroup::English, ReadingGroup::Ancient,
                                     ReadingGroup::Study}) {
        SampleFolder f;
        const ParallelReading r = readParallel(f.data, group, W("Genèse"), "1", "99", f.settings);
        EXPECT_EQ(r.problem, W("Le verset Genèse 1:99 est introuvable.")) << int(group);
        EXPECT_FALSE(f.data.exists(kScratchPage)) << int(group);
    }
}

// A reading that shows nothing leaves the glossed pages of the page still shown as they were,
// whatever group failed; a page no reading wrote stays absent.
TEST(ParallelReading, AFailedReadingKeepsTheGlossedPagesOfTheShownPage) {
    SampleFolder f;
    const std::vector<std::string_view> pages = {"\\modules\\TC\\txt.htm", "\\modules\\TC\\bhsp.htm",
                                                 "\\modules\\TC\\bhslxx.htm", "\\modules\\TC\\lxx.htm"};
    ASSERT_TRUE(readParallel(f.data, ReadingGroup::Study, W("Genèse"), "1", "1", f.settings).ok());
    std::vector<std::string> before;
    for (std::string_view page : pages) before.push_back(readBytes(f.data.fullPath(page)));
    for (const ReadingGroup group : {ReadingGroup::Study, ReadingGroup::Ancient}) {
        const ParallelReading r = readParallel(f.data, group, W("Genèse"), "1", "999", f.settings);
        EXPECT_EQ(r.problem, W("Le verset Genèse 1:999 est introuvable.")) << int(group);
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(readBytes(f.data.fullPath(pages[i])), before[i]) << pages[i] << " after group " << int(group);
    }
    EXPECT_FALSE(readParallel(f.data, ReadingGroup::Study, "Jean", "1", "999", f.settings).ok());
    EXPECT_FALSE(f.data.exists("\\modules\\TC\\na27.htm"));
}

}  // namespace
}  // namespace orvanel::concordance
