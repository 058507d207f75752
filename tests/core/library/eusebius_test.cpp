#include "core/library/eusebius.h"

#include <gtest/gtest.h>

using namespace orvanel;

namespace {

// Book 1 with two chapters (sections as further headers), a page line, book 10 at the end.
const std::string kHistory =
    "<BODY>\r\n"
    "<P align = justify>\r\n"
    "<I>2018, Eccl Hist, 1, 1, 1, </I>\r\n"
    "first   words\r\n"
    "<P align = justify>\r\n"
    "<I>2018, Eccl Hist, 1, 1, 2, </I>\r\n"
    "<I>2018, p. 12</I>\r\n"
    "<font color = #008000>more\r\n"
    "<I>2018, Eccl Hist, 1, 2, 1, </I>\r\n"
    "second chapter\r\n"
    "X Eccl Hist, 1, Pin, 3, 4, \r\n"
    "after a page header\r\n"
    "<I>2018, Eccl Hist, 10, 5, 1, </I>\r\n"
    "last\r\n"
    "unit";

}  // namespace

TEST(Eusebius, UnitKey) {
    EXPECT_EQ(historyUnitKey("Livre X", "5"), "Eccl Hist, 10, 5, ");
    EXPECT_EQ(historyUnitKey("Livre I", "1"), "Eccl Hist, 1, 1, ");
    EXPECT_EQ(historyUnitKey("3", "2"), "Eccl Hist, 3, 2, ");  // typed book kept as it is
    EXPECT_EQ(historyUnitKey("livre i", "1"), "Eccl Hist, livre i, 1, ");
}

TEST(Eusebius, Passages) {
    // The opening markup goes through the clean-up too: its colour tag becomes a blank.
    const std::string opening = "</font></font><font face = 'graece20'><font size = 3> <I>2018,";
    const struct {
        const char* book;
        const char* unit;
        std::string passage;
    } cases[] = {
        // Every section of the chapter, up to the next chapter's header; the page line skipped;
        // the paragraph line becomes one blank; runs of blanks and the colour tag cleaned; each
        // line of the file on a line of its own, so that the words they end and begin stay apart.
        {"Livre I", "1", opening + "first words\r\n  \r\n<I>2018, Eccl Hist, 1, 1, 2, </I>\r\n more"},
        // A unit running to the end of the file.
        {"Livre X", "5", opening + "last\r\nunit"},
        {"10", "5", opening + "last\r\nunit"},
        // Case matters: nothing found, the opening alone.
        {"livre i", "1", opening},
        {"Livre XI", "1", opening},
        // A header holding "Pin, " is tested without " Pin, ": it reads "Eccl Hist, 1,3, 4, ".
        {"1,3", "4", opening + "after a page header"},
        {"1", "Pin", opening},
    };
    for (const auto& c : cases) EXPECT_EQ(historyPassage(kHistory, c.book, c.unit), c.passage) << c.book << c.unit;
    // The chapter's end is the next header of another unit, "Pin" or not.
    EXPECT_EQ(historyPassage(kHistory, "Livre I", "2"), opening + "second chapter");
}

// No section shows the chapter whole; a section opens it at its header, up to the chapter's
// end; a section that no header of the chapter names (one of another chapter, past the last,
// not a number) is said alone.
TEST(Eusebius, SectionAskedFor) {
    const std::string opening = "<strong></font></font><font face = 'graece20'><font size = 3> <I>2018,";
    const std::string chapter = "<strong>" + historyPassage(kHistory, "Livre I", "1");
    for (const char* held : {"", "1", " 1 "}) EXPECT_EQ(historyPage(&kHistory, "Livre I", "1", held), chapter) << held;
    for (const char* held : {"2", " 2 "}) EXPECT_EQ(historyPage(&kHistory, "Livre I", "1", held), opening + " more") << held;
    // Section headers written with their page numbers.
    const std::string paged = "<I>2018, Eccl Hist, 2, 1, 1, Pin, 41, </I>\r\nfirst\r\n"
                              "<I>2018, Eccl Hist, 2, 1, 2, Pin, 42, </I>\r\nsecond\r\n";
    EXPECT_EQ(historyPage(&paged, "Livre II", "1", "2"), opening + "second");
    EXPECT_NE(historyPage(&paged, "Livre II", "1", "1").find("first"), std::string::npos);
    for (const char* missing : {"3", "999", "a<b"})
        EXPECT_EQ(historyPage(&kHistory, "Livre I", "2", missing).find("second chapter"), std::string::npos) << missing;
    EXPECT_EQ(historyPage(&kHistory, "Livre I", "2", "3"),
              "<strong>La section 3 du chapitre 2 du Livre I n'existe pas dans l'Histoire eccl\xE9siastique.");
    EXPECT_NE(historyPage(&kHistory, "Livre I", "2", "a<b").find("a&lt;b"), std::string::npos);
}

TEST(Eusebius, Page) {
    EXPECT_EQ(historyPage(&kHistory, "Livre X", "5"), "<strong>" + historyPassage(kHistory, "Livre X", "5"));
    EXPECT_TRUE(historyPage(&kHistory, "Livre X", "5").ends_with("> <I>2018,last\r\nunit"));
    // A unit the text does not hold is said, not shown as the opening markup alone.
    EXPECT_EQ(historyPage(&kHistory, "Livre I", "999"),
              "<strong>Le chapitre 999 du Livre I n'existe pas dans l'Histoire eccl\xE9siastique.");
    EXPECT_EQ(historyPage(&kHistory, "Livre XI", "<1>"),
              "<strong>Le chapitre &lt;1&gt; du Livre XI n'existe pas dans l'Histoire eccl\xE9siastique.");
    const std::string empty;
    for (const std::string* file : {static_cast<const std::string*>(nullptr), &empty})
        EXPECT_EQ(historyPage(file, "Livre I", "1", "1", "/data/modules/HE/HE.HTM"),
                  "<strong>Le fichier de l'Histoire eccl\xE9siastique est introuvable ou vide : "
                  "/data/modules/HE/HE.HTM.");
}
