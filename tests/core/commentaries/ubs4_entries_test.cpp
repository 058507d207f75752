#include "core/commentaries/ubs4_entries.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::TempDir;
using test::W;

// A book file as the word processor writes it: entries headed by their verse in bold, lines
// wrapped inside tags.
constexpr std::string_view kBook =
    "<p class=MsoNormal><b><span style='x'>1:1</span></b> first of 1:1</p>\r\n"
    "<p>1:1 goes on</p>\r\n"
    "<p class=MsoNormal><b><span>1:10</span></b> ten</p>\r\n"
    "<p class=MsoNormal><b><span>11:1</span></b> eleven</p>\r\n"
    "<p class=MsoNormal><b><span>1:3-4</span></b> range</p>\r\n"
    "<p class=MsoNormal><b><span>2:5</span></b> early 2:5</p>\r\n"
    "<p class=MsoNormal><b><span>2:4</span></b> four</p>\r\n"
    "<p class=MsoNormal><b><span>2:5</span></b> late 2:5</p>\r\n"
    "<p>still 2:5</p>\r\n"
    "<p class=MsoNormal><b><span>2:6</span></b> six</p>\r\n"
    "<p class=MsoNormal><b><span>2:4-7</span></b> span</p>\r\n"
    "<p>span goes on</p>\r\n"
    "<p class=MsoNormal><b><span>3:1</span></b> last</p>\r\n"
    "</body>\r\n";

// A verse without an entry of its own is shown the entry of a range that covers it; its own
// entry wins over a range's.
TEST(Ubs4Entries, KeyMatchesTheWholeNumberLastMatchWinsAndTheLastEntryRunsToTheEnd) {
    struct Case {
        const char* chapter;
        const char* verse;
        std::string entry;
    } cases[] = {
        {"1", "1", "<p class=MsoNormal><b><span style='x'>1:1</span></b> first of 1:1</p>\r\n<p>1:1 goes on</p>"},
        {"1", "10", "<p class=MsoNormal><b><span>1:10</span></b> ten</p>"},
        {"11", "1", "<p class=MsoNormal><b><span>11:1</span></b> eleven</p>"},
        {"1", "3-4", "<p class=MsoNormal><b><span>1:3-4</span></b> range</p>"},
        {"1", "3", "<p class=MsoNormal><b><span>1:3-4</span></b> range</p>"},
        {"1", "4", "<p class=MsoNormal><b><span>1:3-4</span></b> range</p>"},
        {"1", "2", ""},
        {"1", "5", ""},
        {"1", "03", ""},
        {"2", "4", "<p class=MsoNormal><b><span>2:4</span></b> four</p>"},
        {"2", "6", "<p class=MsoNormal><b><span>2:6</span></b> six</p>"},
        {"2", "7", "<p class=MsoNormal><b><span>2:4-7</span></b> span</p>\r\n<p>span goes on</p>"},
        {"2", "8", ""},
        {"11", "3", ""},
        {"3", "4", ""},
        {"2", "5", "<p class=MsoNormal><b><span>2:5</span></b> late 2:5</p>\r\n<p>still 2:5</p>"},
        {"3", "1", "<p class=MsoNormal><b><span>3:1</span></b> last</p>\r\n</body>"},
        {"9", "9", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ubs4EntryIn(kBook, c.chapter, c.verse), c.entry) << c.chapter << ":" << c.verse;
}

TEST(Ubs4Entries, CutEdgesAreRepairedInOrder) {
    const std::string pl = "\"Palatino Linotype\"";
    const std::string para = "<p class=MsoNormal style='mso-pagination:none;mso-layout-grid-align:none;\r\n"
                             "Text -autospace: none '><b><span ";
    struct Case {
        std::string entry;
        std::string repaired;
    } cases[] = {
        {pl + "'>1:1</b>", "<p style='text-autospace:none'><b><span style='font-family:" + pl + ";" + pl + "'>1:1</b>"},
        {"mso-bidi-font-family:" + pl + "'>1:1</b>",
         para + "style='font-family:" + pl + ";mso-bidi-font-family:" + pl + "'>1:1</b>"},
        {"mso-bidi-font-family:" + pl + ";mso-ansi-language:EN-GB'>1:1</b>",
         para + "lang=EN-GB style='font-family:" + pl + ";mso-bidi-font-family:" + pl +
             ";mso-ansi-language:EN-GB'>1:1</b>"},
        {"<b>1:1</b> text</p><p><b><span style='font-family:" + pl + ";", "<b>1:1</b> text</p><p><b>"},
        {"<b>1:1</b> text</p><p><b><span lang=EN-GB style='font-family:" + pl + ";", "<b>1:1</b> text</p><p><b>"},
        // Both edges cut: the start restored and the end dropped.
        {pl + "'>1:1</b><span style='font-family:" + pl + ";",
         "<p style='text-autospace:none'><b><span style='font-family:" + pl + ";" + pl + "'>1:1</b>"},
        {"<p>whole</p>", "<p>whole</p>"},
    };
    for (const Case& c : cases) EXPECT_EQ(repairEntryEdges(c.entry), c.repaired) << c.entry;
}

TEST(Ubs4Entries, LookUpByBookGivesTheWindowPage) {
    TempDir dir;
    dir.write("data/modules/TC/jean.htm", std::string(kBook));
    dir.write("data/modules/TC/Philemon.htm", "<b>1:1</b> Philemon's 1:1\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");

    const Ubs4LookUp found = lookUpUbs4(data, "Jean", "1", "10");
    ASSERT_TRUE(found.newTestament);
    EXPECT_EQ(apparatusWindowPage(found, "Jean", "1", "10"), "<p class=MsoNormal><b><span>1:10</span></b> ten</p>\r\n");

    // Titus has no file of its own: its verses have no entry, Philemon's are not shown.
    const Ubs4LookUp titus = lookUpUbs4(data, "Tite", "1", "1");
    EXPECT_TRUE(titus.entry.empty());
    EXPECT_EQ(apparatusWindowPage(titus, "Tite", "1", "1"), W("Pas d'entrée pour Tite 1:1\r\n"));

    // The typed reference is escaped in the no-entry page.
    EXPECT_EQ(apparatusWindowPage(lookUpUbs4(data, "Jean", "1", "<b>"), "Jean", "1", "<b>"),
              W("Pas d'entrée pour Jean 1:&lt;b&gt;\r\n"));

    // A missing book file: the no-entry page says where it was looked for.
    const Ubs4LookUp missing = lookUpUbs4(data, "Marc", "1", "1");
    EXPECT_TRUE(missing.fileMissing);
    const std::string page = apparatusWindowPage(missing, "Marc", "1", "1");
    EXPECT_TRUE(page.starts_with(W("Pas d'entrée pour Marc 1:1 (fichier introuvable : "))) << page;
    EXPECT_NE(page.find("marc.htm"), std::string::npos);

    // A book outside the New Testament shows nothing.
    EXPECT_FALSE(lookUpUbs4(data, W("Genèse"), "1", "1").newTestament);
    EXPECT_EQ(apparatusWindowPage(lookUpUbs4(data, W("Genèse"), "1", "1"), W("Genèse"), "1", "1"), "");
}

// The sample's Jean 1:1 wraps its variant between "ἀρχῇ" and "ἠν": the two words stay apart.
TEST(Ubs4Entries, WrappedLinesKeepTheBlankBetweenTheirWords) {
    TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const std::string entry = lookUpUbs4(data, "Jean", "1", "1").entry;
    EXPECT_NE(entry.find("{A} &#7952;&#957; &#7936;&#961;&#967;&#8135;\r\n&#7968;&#957; &#8001; "
                         "&#955;&#8057;&#947;&#959;&#962; p66 p75"),
              std::string::npos)
        << entry;
    EXPECT_EQ(entry.find("&#8135;&#7968;"), std::string::npos) << entry;
}

}  // namespace
}  // namespace orvanel
