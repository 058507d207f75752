// The readers on the program's sample data: the KJV and WEB generated at set-up, and the
// hand-made sample of every other version the analysis window reads.
#include "core/analysis/dispatch.h"
#include "core/readers/verse/french_label.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "verse_cases.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

struct VerseSampleData : testing::Test {
    test::TempDir user;
    DataFolder data{ORVANEL_SOURCE_DATA_DIR, user.path()};
};

TEST_F(VerseSampleData, KjvAndWebAsPublished) {
    ASSERT_TRUE(data.exists("\\modules\\KJV\\kjv.txt")) << "run scripts/make-sample-data";
    ASSERT_TRUE(data.exists("\\modules\\WEB\\web.txt")) << "run scripts/make-sample-data";
    const struct {
        test::BookReader read;
        const char *book, *chapter, *verse, *text;
        bool whole;  // false: the verse begins with the text
    } cases[] = {
        {fctLireKJV, "Genèse", "1", "1", "In the beginning God created the heaven and the earth.", true},
        {fctLireKJV, "Jean", "3", "16",
         "For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should "
         "not perish, but have everlasting life.",
         true},
        {fctLireKJV, "Révélation", "22", "21", "The grace of our Lord Jesus Christ be with you all. Amen.", true},
        {fctLireKJV, "3 Jean", "1", "14",
         "But I trust I shall shortly see thee, and we shall speak face to face. Peace be to thee.", false},
        {fctLireWEB, "Genèse", "1", "1", "In the beginning, God created the heavens and the earth.", true},
        {fctLireWEB, "Jean", "3", "16",
         "For God so loved the world, that he gave his only born Son, that whoever believes in him should not "
         "perish, but have eternal life.",
         true},
        {fctLireWEB, "Révélation", "22", "21", "The grace of the Lord Jesus Christ be with all the saints. Amen.",
         false},
        {fctLireWEB, "3 Jean", "1", "14", "but I hope to see you soon. Then we will speak face to face.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter + ":" + c.verse);
        const VerseResult r = c.read(data, W(c.book), c.chapter, c.verse);
        ASSERT_EQ(r.status, ReadStatus::Found);
        if (c.whole) EXPECT_EQ(r.text, c.text);
        else EXPECT_EQ(r.text.substr(0, std::string_view(c.text).size()), c.text);
        EXPECT_EQ(r.heading, W(c.book) + " " + c.chapter + ":" + c.verse);
    }
    EXPECT_EQ(fctLireKJV(data, W("Genèse"), "1", "10").text.rfind("And God called the dry land Earth", 0), 0u);
    EXPECT_EQ(fctLireKJV(data, W("Genèse"), "1", "32").status, ReadStatus::NotFound);
}

// Every version of these readers shows a verse of its hand-made sample through the window's
// show operation.
TEST_F(VerseSampleData, EveryHandMadeSampleShowsAVerse) {
    const struct {
        const char* version;
        const char* book;
        const char* verse;
    } cases[] = {
        {"NOV", "Genèse", "1"},        {"CLEM", "Jean", "1"},        {"ZK", "Genèse", "1"},
        {"ESV", "Jean", "1"},          {"NASB", "Genèse", "1"},      {"CJB", "Jean", "1"},
        {"BA", "Genèse", "1"},         {"Saci", "Genèse", "1"},      {"Saci", "Jean", "1"},
        {"BRE", "Genèse", "1"},        {"BDL", "Jean", "1"},         {"PC", "Jean", "1"},
        {"NS21", "Jean", "1"},         {"TMN", "Genèse", "1"},       {"TMN", "Jean", "2"},
        {"Chouraqui", "Genèse", "1"},  {"Tresmontant", "Jean", "1"}, {"Fillion", "Genèse", "1"},
        {"Martin", "Genèse", "1"},     {"Ostervald", "Jean", "1"},   {"Crampon", "Genèse", "2"},
        {"Tischendorf+", "Jean", "1"}, {"Stephanus", "Jean", "1"},   {"Scrivener", "Jean", "1"},
        {"NA26+", "Jean", "1"},        {"JER", "Genèse", "1"},       {"BFC", "Jean", "1"},
        {"Darby", "Genèse", "1"},      {"NBS", "Genèse", "1"},       {"DIAGLOTT", "Jean", "1"},
        {"NT Annoté", "Jean", "1"},    {"Vulgate", "Jean", "1"},     {"YLT", "Genèse", "1"},
        {"BBE", "Jean", "1"},          {"DR", "Genèse", "1"},        {"WBST", "Jean", "1"},
        {"KJV", "Jean", "1"},          {"WEB", "Genèse", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.book + " 1:" + c.verse);
        const VerseDisplay d = showVerse(data, Passage{W(c.version), W(c.book), "1", c.verse});
        ASSERT_NE(d.row, nullptr);
        EXPECT_EQ(d.verse.status, ReadStatus::Found);
        EXPECT_GT(d.verse.text.size(), 5u) << d.verse.text;
        EXPECT_EQ(d.verse.message, "");
    }
}

// A parsed sample holds every verse of its plain text: the analysis window reads the parsed one
// ("NA27", "WH+"), the main window and the searches the plain one.
TEST_F(VerseSampleData, EveryVerseOfAPlainSampleIsInItsParsedCompanion) {
    const struct {
        const char* plain;
        const char* parsed;
        const char* version;
    } pairs[] = {
        {"\\modules\\NA27\\na27.txt", "\\modules\\NA27\\na27p.txt", "NA27"},
        {"\\modules\\WHpars\\wh.txt", "\\modules\\WHpars\\whm.txt", "WH+"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.plain);
        const auto plain = data.read(pair.plain);
        const auto parsed = data.read(pair.parsed);
        ASSERT_TRUE(plain && parsed);
        LineCursor lines(*plain);
        std::string_view line;
        int verses = 0;
        while (lines.next(line)) {
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            const std::string label(line.substr(0, line.find(' ', colon) + 1));
            EXPECT_TRUE(parsed->starts_with(label) || contains(*parsed, "\n" + label)) << label;
            ++verses;
        }
        EXPECT_GT(verses, 1);
    }
    // The verse the plain text shows is shown by the analysis window too.
    const VerseDisplay d = showVerse(data, Passage{"NA27", "Jean", "3", "16"});
    EXPECT_EQ(d.verse.status, ReadStatus::Found);
    EXPECT_NE(d.verse.text.find("monogenh="), std::string::npos) << d.verse.text;
}

// What a reader puts in the caption and the book box reaches the display.
TEST_F(VerseSampleData, ReaderCaptionAndBookBox) {
    const VerseDisplay diaglott = showVerse(data, Passage{"DIAGLOTT", "Jean", "1", "1"});
    EXPECT_EQ(diaglott.caption, "The Emphatic Diaglott, Benjamin Rodeza [1942]");
    EXPECT_EQ(showVerse(data, Passage{"KJV", "Jean", "1", "1"}).caption, W("Menu Général - KJV"));
    const VerseDisplay acts = showVerse(data, Passage{"Tresmontant", "Actes", "1", "1"});
    EXPECT_EQ(acts.passage.book, "Jean");
    EXPECT_EQ(acts.verse.message, "Cette version ne contient que les Evangiles !");
    EXPECT_EQ(acts.verse.heading, W("Iôhanan 1:1"));
    EXPECT_EQ(acts.verse.status, ReadStatus::Found);
    const VerseDisplay exodus = showVerse(data, Passage{"Scrivener", "Exode", "1", "1"});
    EXPECT_EQ(exodus.passage.book, "Matthieu");
    EXPECT_EQ(exodus.verse.heading, "Matthieu 1:1");
    EXPECT_EQ(showVerse(data, Passage{"Scrivener", "Jean", "1", "1"}).passage.book, "Jean");
}

// The samples' verses over two lines are shown whole.
TEST_F(VerseSampleData, ContinuationLinesOfTheSamples) {
    const std::string tail = W("afin que quiconque croit en lui ne périsse point");
    const struct {
        const char *version, *book, *chapter, *verse;
        std::string joint;  // what stands between the two lines' words
        std::string second;
    } cases[] = {
        {"NBS", "Genèse", "1", "26", "\r\n", "sur les oiseaux du ciel"},
        {"NS21", "Jean", "3", "16", "\r\n", tail},
        {"BDL", "Jean", "3", "16", " ", tail},
        {"BA", "Jean", "3", "16", " ", tail},
        {"Tresmontant", "Jean", "3", "16", "\r\n", tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const VerseDisplay d = showVerse(data, Passage{c.version, W(c.book), c.chapter, c.verse});
        EXPECT_EQ(d.verse.status, ReadStatus::Found);
        EXPECT_NE(d.verse.text.find(c.joint + c.second), std::string::npos) << d.verse.text;
    }
    const VerseDisplay nbs = showVerse(data, Passage{"NBS", W("Révélation"), "22", "21"});
    EXPECT_EQ(nbs.verse.text, W("Que la grâce du Seigneur Jésus soit avec tous!"));
    EXPECT_EQ(nbs.verse.heading, "Apocalypse 22:21");
}

}  // namespace
}  // namespace orvanel
