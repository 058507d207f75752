#include "core/analysis/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace orvanel {
namespace {

using test::W;

// Every code of the show operation's table, with the row it reaches.
const std::map<std::string, int>& expectedRows() {
    static const std::map<std::string, int> rows = [] {
        std::map<std::string, int> m;
        const std::pair<int, std::vector<std::string>> table[] = {
            {1, {"TM*"}}, {2, {"BHS", "SG", "DLZ"}}, {3, {"NOV", "CLEM"}}, {4, {"WTT"}}, {5, {"ZK"}},
            {6, {"ESV", "NIV", "NAB", "NJB", "NLT", "NRS", "NKJ", "TNIV", "CSB", "NASB"}},
            {7, {W("Homère / Hésiode")}}, {8, {"CJB"}}, {9, {"BA"}}, {10, {"Saci"}}, {11, {"BRE"}},
            {12, {"BDL"}}, {13, {"PC"}}, {14, {"NS21"}}, {15, {"Platon", "Platon - En"}},
            {16, {"Philon - Gr"}}, {17, {"TMN"}}, {18, {W("NT hébreu")}}, {19, {"TM"}},
            {20, {"NET", "JPS"}}, {21, {"LSG & Strong"}}, {22, {"BHS/LXX"}}, {23, {"WLC"}},
            {24, {"Aleppo"}}, {25, {"Chouraqui"}}, {26, {"Tresmontant"}}, {27, {"WHM"}},
            {28, {"W/H & Strong", "Onciales"}}, {29, {"BHS+"}}, {30, {"Fillion"}}, {31, {"APF-G"}},
            {32, {"Lightfoot"}}, {33, {W("Homère")}}, {34, {"ANF"}}, {35, {"APF-F"}}, {36, {"APF-E"}},
            {37, {"Martin"}}, {38, {"Ostervald"}}, {39, {"Tischendorf+"}}, {40, {"WTM"}}, {41, {"NA27"}},
            {42, {"WH+"}}, {43, {"LXX"}}, {44, {"Stephanus"}}, {45, {"Scrivener"}}, {46, {"NA26+"}},
            {47, {"LSG"}}, {48, {"LSG+"}}, {49, {"JER"}}, {50, {"BFC"}}, {51, {"Darby"}}, {52, {"NBS"}},
            {53, {"TOB"}}, {54, {"DIAGLOTT"}}, {55, {W("NT Annoté")}}, {56, {"Vulgate"}},
            {57, {"Crampon"}}, {58, {"ASV"}}, {59, {"KJV"}}, {60, {"YLT"}}, {61, {"WEB"}},
            {62, {W("Flavius Josèphe"), W("Flavius Josèphe - En")}}, {63, {W("Flavius Josèphe - Fr")}},
            {64, {"BBE"}}, {65, {"DR"}}, {66, {"WBST"}},
        };
        for (const auto& [row, codes] : table)
            for (const auto& code : codes) m[code] = row;
        return m;
    }();
    return rows;
}

TEST(Dispatch, EveryVersionCodeResolvesToItsRow) {
    ASSERT_EQ(dispatchTable().size(), 66u);
    for (std::size_t i = 0; i < dispatchTable().size(); ++i) EXPECT_EQ(dispatchTable()[i].number, int(i) + 1);
    for (const auto& [code, row] : expectedRows()) {
        const DispatchRow* r = dispatchRowFor(code);
        ASSERT_NE(r, nullptr) << code;
        EXPECT_EQ(r->number, row) << code;
    }
    // Nothing more than these codes reaches a row.
    std::size_t codes = 0;
    for (const DispatchRow& r : dispatchTable()) codes += r.codes.size();
    EXPECT_EQ(codes, expectedRows().size());
    for (const char* none : {"**", "--", "NEG+", "G", "lsg", "LSG ", "", "g"})
        EXPECT_EQ(dispatchRowFor(none), nullptr) << none;
}

TEST(Dispatch, VersionListAndShortcutsReachTheirRows) {
    for (std::string_view item : kAnalysisVersionList) {
        if (item == "**" || item == "--" || item == "NEG+") continue;
        EXPECT_NE(dispatchRowFor(item), nullptr) << item;
    }
    const std::pair<const char*, int> shortcuts[] = {{"g", 41}, {"h", 2}, {"f", 21}, {"a", 20}, {"l", 56}};
    for (const auto& [letter, row] : shortcuts) {
        const DispatchRow* r = dispatchRowFor(expandVersionShortcut(letter));
        ASSERT_NE(r, nullptr) << letter;
        EXPECT_EQ(r->number, row) << letter;
    }
}

// Every row shows its verse through a reader, except the rows whose verse another window
// shows (or that show nothing); the WTT row runs a reader whose output is not shown.
TEST(Dispatch, RowsWithoutReaderAreTheCompanionRows) {
    std::set<int> withoutReader, showingNothing;
    for (const DispatchRow& r : dispatchTable()) {
        if (!r.read) withoutReader.insert(r.number);
        if (r.showsNothing) showingNothing.insert(r.number);
    }
    EXPECT_EQ(withoutReader, (std::set<int>{18, 19, 22, 23, 24, 40, 63}));
    EXPECT_EQ(showingNothing, (std::set<int>{4, 18, 19, 22, 23, 24, 40, 63}));
}

struct Display : testing::Test {
    test::TempDir user;
    DataFolder data{test::fixtures() / "readers/verse", user.path()};

    VerseDisplay show(std::string version, std::string book, std::string chapter, std::string verse) {
        return showVerse(data, Passage{std::move(version), std::move(book), std::move(chapter), std::move(verse)});
    }
    std::string userFile(const std::string& relative) {
        std::ifstream in(user.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Display, ReadyVersionsShowTheirVerse) {
    const std::string genesis = W("Genèse");
    const struct {
        const char* version;
        const char* textStart;
        bool heading;
    } cases[] = {
        {"LSG", "Au commencement~", true},  {"ASV", "In the beginning", true},
        {"TOB", "Lorsque Dieu", true},      {"NET", "In the beginning", true},
        {"JPS", "When God began", true},    {"a", "In the beginning", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const VerseDisplay d = show(c.version, genesis, "1", "1");
        EXPECT_TRUE(d.shown);
        EXPECT_EQ(d.verse.status, ReadStatus::Found);
        EXPECT_EQ(d.verse.text.rfind(c.textStart, 0), 0u) << d.verse.text;
        EXPECT_EQ(d.verse.font, "Times");
        EXPECT_EQ(d.verse.fontSize, 12);
        EXPECT_EQ(d.verse.heading, genesis + " 1:1");
        EXPECT_EQ(d.caption, W("Menu Général - ") + d.passage.version);
    }
    EXPECT_EQ(show("a", genesis, "1", "1").passage.version, "NET");
}

TEST_F(Display, NoRowEmptyVerseAndEmptyRows) {
    // No row: one blank in "Times New Roman".
    for (const char* version : {"**", "--", "G", "NEG+", ""}) {
        const VerseDisplay d = show(version, W("Genèse"), "1", "1");
        EXPECT_EQ(d.row, nullptr) << version;
        EXPECT_EQ(d.verse.text, " ");
        EXPECT_EQ(d.verse.font, "Times New Roman");
    }
    // Empty verse: only the shortcut and the caption.
    const VerseDisplay stopped = show("g", W("Genèse"), "1", "");
    EXPECT_FALSE(stopped.shown);
    EXPECT_EQ(stopped.passage.version, "NA27");
    EXPECT_EQ(stopped.caption, W("Menu Général - NA27"));
    // "WTM" and "WTT" show an empty verse, without a message.
    for (const char* version : {"WTM", "WTT"}) {
        const VerseDisplay d = show(version, W("Genèse"), "1", "1");
        EXPECT_EQ(d.verse.text, "") << version;
        EXPECT_EQ(d.verse.message, "");
        EXPECT_EQ(d.verse.font, "");
    }
}

// An empty verse box says why: where the verse is shown, that the verse or the text is not
// there; a verse shown, or a display stopped at an empty verse box, says nothing.
TEST_F(Display, EmptyVerseNotices) {
    const std::string genesis = W("Genèse");
    const struct {
        std::string version, book, verse, notice;
    } cases[] = {
        {"LSG", genesis, "1", ""},
        {"LSG", genesis, "99", W("Le verset Genèse 1:99 n'existe pas dans la version « LSG ».")},
        // A range of verses that exist is no missing verse: it opens the passage print window.
        {"LSG", "Jean", "3-5", W("Le passage Jean 1:3-5 s'ouvre dans la fenêtre d'impression par la touche Entrée.")},
        // Any other version shows one verse at a time: its verses are not said to be missing.
        {"BHS", genesis, "1-3", W("La version « BHS » affiche un seul verset à la fois : tapez un seul numéro de "
                                  "verset au lieu de « 1-3 ».")},
        {"TOB", genesis, "1-2", W("La version « TOB » affiche un seul verset à la fois : tapez un seul numéro de "
                                  "verset au lieu de « 1-2 ».")},
        {"WLC", genesis, "1", W("Le verset est affiché dans la fenêtre du texte hébreu.")},
        {"Aleppo", genesis, "1", W("Le verset est affiché dans la fenêtre du texte hébreu.")},
        {W("NT hébreu"), "Jean", "1", W("Le verset est affiché dans la fenêtre du texte hébreu.")},
        {"WTM", genesis, "1", W("La version « WTM » ne s'affiche pas dans le Mode Analyse.")},
        {"BFC", genesis, "1", W("Le texte de la version « BFC » est introuvable ou vide dans le dossier des données.")},
        {"LSG", genesis, "", ""},
        // The main window's chapter-only versions have no reader here; no version at all
        // (nothing remembered yet) says nothing.
        {"BHS*", genesis, "1", W("La version « BHS* » ne s'affiche pas dans le Mode Analyse.")},
        {"HH", W("Homère - Iliade"), "1", W("La version « HH » ne s'affiche pas dans le Mode Analyse.")},
        {"", genesis, "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " " + c.verse);
        EXPECT_EQ(emptyVerseNotice(show(c.version, c.book, "1", c.verse)), c.notice);
    }
}

// A version with no reader heads the verse box with the passage asked for, so the heading
// never names the verse shown before.
TEST_F(Display, NoRowHeadsThePassageAskedFor) {
    for (const char* version : {"NA27*", "VUL", "TAL", "JOS"}) {
        SCOPED_TRACE(version);
        const VerseDisplay d = show(version, "Jean", "3", "16");
        ASSERT_EQ(d.row, nullptr);
        EXPECT_EQ(d.verse.heading, "Jean 3:16");
        EXPECT_FALSE(d.unknownVersion);
    }
    // A code no text has (two codes run together, none) names no passage: the heading stays.
    for (const char* version : {"BHSNA27", ""}) {
        SCOPED_TRACE(version);
        const VerseDisplay d = show(version, W("GenèseJean"), "1", "1");
        ASSERT_EQ(d.row, nullptr);
        EXPECT_TRUE(d.unknownVersion);
        EXPECT_FALSE(d.verse.heading.has_value());
    }
}

// The reading order is part of every display: a Hebrew verse's direction does not stay on.
TEST_F(Display, DirectionIsSetForEveryVerse) {
    const VerseDisplay hebrew = show("BHS", W("Genèse"), "1", "1");
    EXPECT_TRUE(hebrew.verse.rightToLeft);
    EXPECT_EQ(hebrew.verse.alignment, Alignment::Right);
    EXPECT_EQ(hebrew.verse.font, "Bwhebb");
    const VerseDisplay french = show("LSG", W("Genèse"), "1", "1");
    EXPECT_FALSE(french.verse.rightToLeft);
    EXPECT_EQ(french.verse.alignment, Alignment::Left);
    for (const char* code : {"TM*", "SG", "DLZ", "WHM"})
        EXPECT_EQ(show(code, W("Genèse"), "1", "1").verse.alignment, Alignment::Right) << code;
}

TEST_F(Display, BookSwapsOfTheRows) {
    const std::string genesis = W("Genèse");
    const struct {
        const char* version;
        std::string book, boxAfter, readerBook;
    } cases[] = {
        {"TM*", "Matthieu", genesis, genesis},
        {"TM*", "Marc", "Marc", "Marc"},
        {"WH+", genesis, "Matthieu", "Matthieu"},
        {"NA26+", genesis, "Matthieu", "Matthieu"},
        {"Stephanus", genesis, "Matthieu", genesis},
        {"Scrivener", genesis, "Matthieu", genesis},
        {"WHM", "Matthieu", "Matthieu", genesis},
        {"LSG", "Matthieu", "Matthieu", "Matthieu"},
    };
    for (const auto& c : cases) {
        const VerseDisplay d = show(c.version, c.book, "1", "1");
        EXPECT_EQ(d.passage.book, c.boxAfter) << c.version;
        EXPECT_EQ(d.readerBook, c.readerBook) << c.version;
    }
}

// A version whose reader cannot give the verse leaves no working file of an earlier verse.
TEST_F(Display, WorkingFilesNeverDescribeAnotherVerse) {
    for (const char* file : {"tools/temp2.txt", "tools/bhsplus.txt", "modules/WHpars/morphwh.txt"})
        user.write(file, "stale words of the previous verse\r\n");
    show("BHS+", "Matthieu", "1", "1");
    show("NA27", "Matthieu", "1", "1");
    EXPECT_EQ(userFile("tools/temp2.txt"), "");
    EXPECT_EQ(userFile("tools/bhsplus.txt"), "");
    EXPECT_EQ(userFile("modules/WHpars/morphwh.txt"), "\r\n");  // no items: one empty line
}

TEST_F(Display, MissingFileKeepsHeadingLsgStillGetsItsFont) {
    test::TempDir empty;
    data = DataFolder(empty.path(), user.path());
    const VerseDisplay asv = show("ASV", W("Genèse"), "1", "1");
    EXPECT_EQ(asv.verse.status, ReadStatus::FileMissing);
    EXPECT_FALSE(asv.verse.heading.has_value());
    EXPECT_EQ(asv.verse.font, "");
    const VerseDisplay lsg = show("LSG", W("Genèse"), "1", "1");
    EXPECT_EQ(lsg.verse.text, "");
    EXPECT_EQ(lsg.verse.font, "Times");
    EXPECT_EQ(lsg.verse.fontSize, 12);
    // TOB writes its heading before its reader runs.
    EXPECT_EQ(show("TOB", W("Genèse"), "1", "1").verse.heading, W("Genèse 1:1"));
}

// "<" and ">" stay in the chapter: past a chapter's or a book's end the verse is not found.
TEST_F(Display, StepsAcrossChapterAndBookEnds) {
    const std::string genesis = W("Genèse");
    const struct {
        std::string version, book, chapter, verse;
        int step;
        std::string steppedVerse;
    } cases[] = {
        {"LSG", genesis, "1", "31", +1, "32"},         // end of a chapter: not Genèse 2:1
        {"LSG", genesis, "2", "1", -1, "0"},           // start of a chapter: not Genèse 1:31
        {"LSG", W("Révélation"), "22", "21", +1, "22"},  // end of the last book
        {"TOB", genesis, "1", "31", +1, "32"},
        {"ASV", genesis, "1", "31", +1, "32"},
        {"NET", genesis, "1", "31", +1, "32"},
        {"JPS", "Malachie", "3", "24", +1, "25"},      // end of a book: not Matthieu
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " " + c.book + " " + c.chapter + ":" + c.verse);
        ASSERT_EQ(show(c.version, c.book, c.chapter, c.verse).verse.status, ReadStatus::Found);
        const std::string next = steppedVerse(c.verse, c.step);
        EXPECT_EQ(next, c.steppedVerse);
        const VerseDisplay d = show(c.version, c.book, c.chapter, next);
        EXPECT_EQ(d.passage.chapter, c.chapter);
        EXPECT_EQ(d.passage.book, c.book);
        EXPECT_EQ(d.verse.status, ReadStatus::NotFound);
        EXPECT_EQ(d.verse.text, "");
        EXPECT_EQ(d.verse.heading, c.book + " " + c.chapter + ":" + next);
    }
}

// The French Josephus opens its PDF window: no verse, no message.
TEST_F(Display, FrenchJosephusLeavesTheVerseEmpty) {
    const VerseDisplay d = show(W("Flavius Josèphe - Fr"), "Contre Apion", "1", "1");
    ASSERT_TRUE(d.row);
    EXPECT_EQ(d.row->companion, Companion::JosephusPdf);
    EXPECT_EQ(d.verse.text, "");
    EXPECT_EQ(d.verse.message, "");
    EXPECT_EQ(d.readerBook, "Contre Apion");
}

TEST(Dispatch, JosephusPages) {
    EXPECT_EQ(josephusPdfPage(W("Antiquités judaïques")), 603);
    EXPECT_EQ(josephusPdfPage("Guerre des Juifs"), 22);
    EXPECT_EQ(josephusPdfPage("Contre Apion"), 1318);
    EXPECT_EQ(josephusPdfPage("Vie de FJ"), 0);
}

}  // namespace
}  // namespace orvanel
