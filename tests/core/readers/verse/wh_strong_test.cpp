#include "core/morphology/greek/robinson.h"
#include "core/readers/verse/wh_strong.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

struct WestcottHort : testing::Test {
    test::TempDir user;
    DataFolder data{test::fixtures() / "readers/verse", user.path()};

    std::string content(const VerseResult& r, std::string_view path) {
        for (const WorkingFile& f : r.workingFiles)
            if (f.path == path) return f.content;
        ADD_FAILURE() << "no working file " << path;
        return {};
    }
};

TEST_F(WestcottHort, FindsTheVerseWithinItsBook) {
    const struct {
        const char* book;
        const char* chapter;
        const char* verse;
        const char* text;  // nullptr: not found
    } cases[] = {
        // Two blanks between word and number, a "|", theta and psi exchanged, final sigma.
        {"Jean", "1", "1", "en arch hn o logoV kai qeoV"},
        {"Jean", "11", "1", "hn de tiV"},
        // A marked item: "*" twice, then the item up to its "]".
        {"Jean", "1", "2", "outoV * * hn]"},
        // The reference after blanks; the next book's line is not part of the verse.
        {"Jean", "11", "26", "kai paV"},
        // Chapter 1 has no verse 26: never the verse 11:26.
        {"Jean", "1", "26", nullptr},
        // Past the end of the book: never 1 Jean 1:5.
        {"Jean", "1", "5", nullptr},
        {"1 Jean", "1", "5", "kai"},
        // The file's last verse, with no line after it.
        {"1 Jean", "1", "1", "o hn ap archV"},
        {"JEAN", "1", "2", "outoV * * hn]"},
        {"Jea", "1", "2", "outoV * * hn]"},  // the book line begins with the name
        {"jea", "1", "2", nullptr},
        {"Jean", "1", "1-2", nullptr},
        {"", "1", "1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter + ":" + c.verse);
        const VerseResult r = fctLireWestcottHortParsed(data, "W/H & Strong", c.book, c.chapter, c.verse);
        EXPECT_EQ(r.status, c.text ? ReadStatus::Found : ReadStatus::NotFound);
        EXPECT_EQ(r.text, c.text ? c.text : "");
        EXPECT_EQ(r.font, c.text ? "Symbol" : "");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(r.heading, std::string(c.book) + " " + c.chapter + ":" + c.verse);
        if (!c.text) {
            EXPECT_EQ(content(r, "\\tools\\corrwh.txt"), "\r\n");
            EXPECT_EQ(content(r, "\\tools\\temp.txt"), "\r\n");
        }
    }
}

TEST_F(WestcottHort, WordListAndScratchList) {
    const VerseResult r = fctLireWestcottHortParsed(data, "W/H & Strong", "Jean", "1", "1");
    EXPECT_EQ(content(r, "\\tools\\corrwh.txt"),
              "en 1722 {PREP}\r\n arch 746 {N-DSF}\r\n hn 2258 5713 {V-IXI-3S}\r\n o 3588 {T-NSM}\r\n"
              " logov3056 {N-NSM}\r\n kai 2532 {CONJ}\r\nyeov 2316 {N-NSM}\r\n\r\n");
    EXPECT_EQ(content(r, "\\tools\\temp.txt"), "en\r\narch\r\nhn\r\no\r\nlogov\r\nkai\r\nyeov\r\n\r\n");
}

TEST_F(WestcottHort, UncialsAndMissingFile) {
    const VerseResult uncials = fctLireWestcottHortParsed(data, "Onciales", "Jean", "1", "1");
    EXPECT_EQ(uncials.text, "enarchhnologoskaiqeos");
    EXPECT_EQ(uncials.font, "Koptos");
    EXPECT_EQ(uncials.fontSize, 14);
    EXPECT_EQ(fctLireWestcottHortParsed(data, "Onciales", "Jean", "3", "1").font, "Koptos");

    test::TempDir none;
    const VerseResult missing =
        fctLireWestcottHortParsed(DataFolder(none.path(), user.path()), "W/H & Strong", "Jean", "1", "1");
    EXPECT_EQ(missing.status, ReadStatus::FileMissing);
    EXPECT_FALSE(missing.heading.has_value());
    EXPECT_TRUE(missing.workingFiles.empty());
}

TEST_F(WestcottHort, WordListOfMarkedItemsAndLoneCodes) {
    const WhWords w = fctCorrigerWH("2:3 * nai]  1 {X} |  kai 2532 {CONJ} {V-PAI-3S}", "2", "3");
    EXPECT_EQ(w.list, "* nai]1 {X}\r\n kai 2532 {CONJ}\r\n {V-PAI-3S}\r\n\r\n");
    EXPECT_EQ(w.words, "* * nai]kai ");
    EXPECT_TRUE(w.anyItem);
    const WhWords none = fctCorrigerWH("", "2", "3");
    EXPECT_EQ(none.list, "\r\n");
    EXPECT_FALSE(none.anyItem);
}

TEST_F(WestcottHort, ClickedWordGivesNumberAndAnalysis) {
    test::TempDir listDir;
    const DataFolder noList(listDir.path(), listDir.path());
    EXPECT_FALSE(fctCorrigerWHStrong(noList, "logov").listRead);

    const VerseResult r = fctLireWestcottHortParsed(data, "W/H & Strong", "Jean", "1", "1");
    ASSERT_TRUE(data.writeWhole("\\tools\\corrwh.txt", content(r, "\\tools\\corrwh.txt")));
    const auto analysis = [&](const char* code) { return fctLireComplement(data, code).description; };
    const struct {
        const char* word;
        const char* number;
        std::string analysis;
    } cases[] = {
        {"en", "1722", analysis("PREP")},
        {"logoV", "3056", analysis("N-NSM")},  // the number written against the word
        {"hn", "2258", analysis("V-IXI-3S")},  // a second number of four digits is dropped
        {"qeoV", "2316", analysis("N-NSM")},   // shown with theta, listed with "y"
        {"pneuma", "", ""},                    // not in the list: neither number nor analysis
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const WhStrongLookUp l = fctCorrigerWHStrong(data, c.word);
        EXPECT_TRUE(l.listRead);
        EXPECT_EQ(l.found, *c.number != '\0');
        EXPECT_EQ(l.number, c.number);
        EXPECT_EQ(l.analysis, c.analysis);
    }
    EXPECT_FALSE(analysis("N-NSM").empty());
}

}  // namespace
}  // namespace orvanel
