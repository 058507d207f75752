#include "core/library/net_notes.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace orvanel;
using orvanel::test::W;

namespace {

const std::string kNotes =
    "Gen 1:1 {first <N1>}\r\n"
    "Gen 1:10 {ten}\r\n"
    "Gen 1:2 {old}\r\n"
    "Gen 1:2 {new}\r\n"
    "Gen 1:3 no braces here\r\n"
    "Phi 1:1 {philippians}\r\n"
    "Phm 1:1 {philemon}";

std::string page(std::string_view book, std::string_view chapter, std::string_view verse) {
    return netNotesPage(&kNotes, {book, chapter, verse, book, chapter, verse});
}

}  // namespace

TEST(NetNotes, LookUp) {
    EXPECT_EQ(page(W("Genèse"), "1", "1"), "first <sup>1</sup>");
    EXPECT_EQ(page(W("Genèse"), "1", "10"), "ten");
    EXPECT_EQ(page(W("Genèse"), "1", "2"), "new");  // the later line wins
    EXPECT_EQ(page("Philippiens", "1", "1"), "philippians");
    EXPECT_EQ(page(W("Philémon"), "1", "1"), "philemon");  // last line, no line end
    for (const auto& [book, verse] : {std::pair{W("Genèse"), "3"}, {W("Genèse"), "4"}, {W("Genèse"), "1-3"},
                                      {std::string("Tobie"), "1"}, {std::string(), "1"}})
        EXPECT_EQ(page(book, "1", verse), "Pas de notes pour <strong>" + book + " 1:" + verse + "</strong>.")
            << book << verse;
}

TEST(NetNotes, Conversion) {
    const struct {
        const char* notes;
        const char* html;
    } cases[] = {
        {"a<N12>b", "a<sup>12</sup>b"},
        {"<h3>x</h3> <font size=2>y</font> <N>", "<h3>x</h3> <font size=2>y</font> <N>"},
        {"<g>lo/gos & <a</g>", "<font face = 'Bwgrkn'>lo/gos &amp; &lt;a</font>"},
        {"<h>br>)</h>!", "<font face = 'Bwhebb'>br&gt;)</font></font>!"},
        {"x\x1Cy{z}", "xyz"},
        {"<g>open", "<font face = 'Bwgrkn'>open</font>"},
    };
    for (const auto& c : cases) EXPECT_EQ(netNotesHtml(c.notes), c.html) << c.notes;
}

TEST(NetNotes, MessagesAreEscapedAndMissingFileSaysSo) {
    EXPECT_EQ(netNotesPage(&kNotes, {"<b>", "1", "1", "<b>", "1", "1"}),
              "Pas de notes pour <strong>&lt;b&gt; 1:1</strong>.");
    const std::string missing = netNotesPage(nullptr, {"Jean", "1", "1", "Jean", "1", "1"}, "/data/modules/NET/notes.txt");
    EXPECT_NE(missing.find("introuvable"), std::string::npos);
    EXPECT_EQ(missing.find("Pas de notes"), std::string::npos);
}
