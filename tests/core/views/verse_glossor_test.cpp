#include "core/views/verse_glossor.h"

#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orvanel;
using orvanel::test::TempDir;

TEST(VerseGlossor, RowsByExactVersionThenTestament) {
    const struct {
        std::string_view version, testament;
        GlossorRow row;
        std::string_view prepared;
    } cases[] = {
        {"Vulgate", "nt", GlossorRow::Vulgate, ""},
        {"vulgate", "nt", GlossorRow::GreekStrong, "W/H & Strong"},
        {"NOV", "at", GlossorRow::HebrewStrong, "BHS+"},
        {"CLEM", "nt", GlossorRow::GreekStrong, "W/H & Strong"},
        {"BHS/LXX", "at", GlossorRow::HebrewGreek, ""},
        {"LXX", "nt", GlossorRow::Lxx, ""},
        {"NA27", "nt", GlossorRow::GreekStrong, "W/H & Strong"},
        {"LSG", "", GlossorRow::HebrewStrong, "BHS+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glossorRow(c.version, c.testament), c.row) << c.version;
        EXPECT_EQ(glossorPreparedVersion(c.row), c.prepared) << c.version;
    }
}

TEST(VerseGlossor, MissingTextsStillWriteThePageAndNameTheFile) {
    TempDir dir;
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const struct {
        std::string_view version, book, page, file;
    } cases[] = {
        {"NA27", "Jean", "<p align='left'></p>", "whpar.txt"},
        {"LSG", "Psaumes", "<p align='right'></p>", "olb.txt"},
        {"LXX", "Gen\xE8se", "", "lxxm.dat"},
    };
    for (const auto& c : cases) {
        const VerseGlossorPage r = buildVerseGlossorPage(data, c.version, c.book, "1", "1", "");
        if (c.version == "LXX") EXPECT_TRUE(r.page.ends_with(kLinkStyleBlock)) << r.page;
        else EXPECT_EQ(r.page, std::string(kLinkStyleBlock) + std::string(c.page));
        bool named = false;
        for (const std::string& m : r.messages) named = named || m.find(c.file) != std::string::npos;
        EXPECT_TRUE(named) << c.version;
    }
}

TEST(VerseGlossor, AVerseTheStrongTextLacksIsSaid) {
    TempDir dir;
    dir.write("data/modules/WHpars/whpar.txt", "Jean\r\n1:1 en 1722 {PREP} arch 746 {N-DSF}\r\n");
    dir.write("data/modules/Strong/sgf.dat", "01722\r\nen\r\nin\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const VerseGlossorPage r = buildVerseGlossorPage(data, "LSG", "Jean", "3", "16", "");
    EXPECT_EQ(r.page, std::string(kLinkStyleBlock) + "<p align='left'></p>");
    ASSERT_EQ(r.messages.size(), 1u) << (r.messages.empty() ? std::string() : r.messages[0]);
    // No LSG text here to say the verse missing from: the glossed text is said to lack it.
    EXPECT_TRUE(r.messages[0].starts_with("Le Verse Glossor n'a pas de mots glos\xE9s pour Jean 3:16 : ")) << r.messages[0];
    EXPECT_FALSE(r.showsWords);
}

// Over the sample texts: a verse a row's text lacks gives no word and one message, whatever the
// row; the verse it holds gives words and no message. The message names the version chosen
// (the Strong-tagged texts glossed for another version are never named as if chosen).
TEST(VerseGlossor, AVerseAnyRowLacksIsSaidOnce) {
    TempDir dir;
    const DataFolder data(test::fixtures() / ".." / ".." / "data", dir.path() / "user");
    const struct {
        std::string_view version, book, verseText, text;
    } cases[] = {
        {"Vulgate", "Gen\xE8se", "", "Vulgate"},
        {"BHS/LXX", "Gen\xE8se", "", "BHS/LXX"},
        {"LXX", "Gen\xE8se", "", "LXX"},
        {"NA27", "Jean", "", "NA27"},
        {"LSG", "Gen\xE8se", "", "LSG"},
        {"W/H & Strong", "Jean", "", "W/H & Strong"},
    };
    for (const auto& c : cases) {
        const VerseGlossorPage missing = buildVerseGlossorPage(data, c.version, c.book, "1", "999", c.verseText);
        EXPECT_FALSE(missing.showsWords) << c.version;
        EXPECT_EQ(missing.messages, std::vector<std::string>{"Le verset " + std::string(c.book) +
                                                             " 1:999 est introuvable dans la version \xAB " +
                                                             std::string(c.text) + " \xBB."})
            << c.version;
        const VerseGlossorPage held = buildVerseGlossorPage(data, c.version, c.book, "1", "1",
                                                            c.version == "Vulgate" ? "In principio creavit Deus" : "");
        EXPECT_TRUE(held.showsWords) << c.version;
        EXPECT_TRUE(held.messages.empty()) << c.version << ": " << (held.messages.empty() ? "" : held.messages[0]);
    }
}

// A verse the chosen version holds but the Strong-tagged text it is glossed from lacks (whpar.txt
// holds Jean 1:1-5, olb.txt no Psalm; na27.txt and lsg.txt hold these verses): the Verse Glossor
// says it has no glossed words for it, and why.
TEST(VerseGlossor, AVerseOnlyTheGlossedTextLacksIsSaidSo) {
    TempDir dir;
    const DataFolder data(test::fixtures() / ".." / ".." / "data", dir.path() / "user");
    const struct {
        std::string_view version, book, chapter, verse, message;
    } cases[] = {
        {"NA27", "Jean", "1", "14",
         "Le Verse Glossor n'a pas de mots glos\xE9s pour Jean 1:14 : il glose le Nouveau Testament dans le texte "
         "grec \xE0 num\xE9ros Strong (\xAB W/H & Strong \xBB), qui n'a pas ce verset."},
        {"LSG", "Psaumes", "119", "105",
         "Le Verse Glossor n'a pas de mots glos\xE9s pour Psaumes 119:105 : il glose l'Ancien Testament dans le texte "
         "h\xE9" "breu \xE0 num\xE9ros Strong (\xAB BHS+ \xBB), qui n'a pas ce verset."},
    };
    for (const auto& c : cases) {
        const VerseGlossorPage r = buildVerseGlossorPage(data, c.version, c.book, c.chapter, c.verse, "");
        EXPECT_FALSE(r.showsWords) << c.version;
        EXPECT_EQ(r.messages, std::vector<std::string>{std::string(c.message)}) << c.version;
    }
}

TEST(VerseGlossor, SideViewJoinsThePageLinesAndAddsTheVersionLinks) {
    const std::array<std::string, 6> texts{"l'a", "b", "c", "d", "e", "f<"};
    const std::string side = verseGlossorSideView("one\r\ntwo", texts);
    EXPECT_TRUE(side.starts_with(" one two<font face='Arial' size = '2'><a href='#' title='l a'>NBS -</a></font>"))
        << side;
    EXPECT_TRUE(side.ends_with("<font face='Arial' size = '2'><a href='#' title='f&lt;'> JER</a></font>")) << side;
}
