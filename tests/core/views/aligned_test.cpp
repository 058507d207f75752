#include "core/views/aligned.h"

#include "core/catalogue/encodings.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace orvanel;
using orvanel::test::TempDir;
using orvanel::test::W;

namespace {

// Gen 1:10 comes first, so a key matched on its first characters alone would take it for
// Gen 1:1. Gen 1:3 ends at the end of the file.
const std::string kGenese =
    "Gen 1:10 ten\r\n"
    "ZZZ\tDEKA\r\n"
    "\r\n"
    "Gen 1:1 Bereshit\r\n"
    "B.:R)\"$IYT/1\tEN ARXH|=%p+2\r\n"
    "B.FRF)\tEPOIHSEN{#}{g}\r\n"
    ")E:LOHIYM[[]]\tO QEOS\r\n"
    ")\"ET\tTON OURANON []\r\n"
    "HA\tKAI THS ---{x}\r\n"
    "W:)ET\tLOGOS KAIS'\r\n"
    "\r\n"
    "Gen 1:2\n"
    "W:HF)FREC\tH DE GH\n"
    "NOTAB\n"
    "\n"
    "Gen 1:3\n"
    "WA\tKAI\n"
    "Y.O)MER\tEIPEN";

struct AlignedFolder {
    TempDir dir;
    DataFolder data;
    AlignedFolder() : data(dir.path() / "data", dir.path() / "user") {
        dir.write("data/modules/parallel/Genese", kGenese);
    }
    std::string written(std::string_view legacy) const {
        std::ifstream in(data.fullPath(legacy), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The Hebrew item of a transliterated column (markers already out).
std::string hebrew(std::string column) {
    std::reverse(column.begin(), column.end());
    return fctConvBHSLXX(column);
}

std::string box(const std::string& bwHebrew, const std::string& greek) {
    return "<a class='info' href='#'><font face='OLBHEB' size='4'> " + fctBWtoOLB(bwHebrew) +
           " </font><span><font face='Grenet' size ='3'>" + greek + "</font></span></a>";
}

}  // namespace

TEST(AlignedBooks, KeysAndFiles) {
    struct Case {
        const char* book;
        const char* chapter;
        const char* verse;
        const char* key;
        const char* file;
    };
    const Case cases[] = {
        {"Genèse", "1", "1", "Gen 1:1", "Genese"},
        {"Psaume 151", "7", "2", "Ps151 2", "Ps151"},
        {"Abdias", "1", "5", "Obad 5", "Abdias"},
        {"Isaïe", "40", "3", "Isa 40:3", "Esaie"},
        {"Esaïe", "40", "3", "Isa 40:3", "Esaie"},
        {"Josué [A]", "2", "1", "JoshA 2:1", "JoshA"},
        {"Josué [B]", "2", "1", "JoshB 2:1", "Josue"},
        {"Juges [A]", "1", "1", "JudgA 1:1", "JudgesA"},
        {"Juges [B]", "1", "1", "JudgB 1:1", "Juges"},
        {"Micah", "2", "3", "Mic 2:3", "Michee"},
        {"Michée", "2", "3", "Mic 2:3", "Michee"},
        {"1 Rois", "3", "01", "1/3Kgs 3:01", "1Rois"},
        {"Genèse", " 1", "1-3", "Gen  1:1-3", "Genese"},
    };
    for (const Case& c : cases) {
        const auto f = fctBhsLxxDefFichier(W(c.book), c.chapter, c.verse);
        ASSERT_TRUE(f) << c.book;
        EXPECT_EQ(f->key, c.key) << c.book;
        EXPECT_EQ(f->path, std::string("\\modules\\parallel\\") + c.file) << c.book;
    }
    // No guess between the two Greek texts, nothing for the New Testament, letter case counts.
    for (const char* book : {"Josué", "Juges", "Jean", "genèse", "", "Isaie"})
        EXPECT_FALSE(fctBhsLxxDefFichier(W(book), "1", "1")) << book;
}

TEST(AlignedBooks, TheWindowListNamesEveryRowOnce) {
    const auto names = alignedWindowBooks();
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ(names[0], W("Genèse"));
    EXPECT_EQ(names[5], W("Josué [B]"));
    EXPECT_EQ(names.back(), "Daniel Th");
    std::set<std::string_view> rows;
    for (const AlignedBook& b : alignedBooks()) rows.insert(b.name);
    EXPECT_EQ(rows, std::set<std::string_view>(names.begin(), names.end()));
    EXPECT_EQ(alignedBooks().size(), 45u);
}

TEST(AlignedText, GreekConversion) {
    const std::pair<const char*, const char*> cases[] = {
        {"logos kais", "logoj kaij"},  {" logos ", "logoj"},     {"epoihsen", "epoihsen"},
        {"ths  gns", "thj  gnj"},       {"", ""},                 {"s", "j"},
        {"ws\tas", "ws\taj"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(fctConvBHSLXXGrec(in), out) << in;
}

TEST(AlignedText, NotesTakeTheFirstMarkerFoundAndLinesLoseTheirMarkers) {
    struct Case {
        const char* line;
        int number;
        const char* note;
        const char* left;
    };
    const Case cases[] = {
        {"A\tB{#}{g}", 3, "3-Passage en astérix", "A\tB"},
        {"A\tB{g}", 5, "5Diff. de l'éd. Göttingen", "A\tB"},
        {"A[[]]\tB", 1, "1numérotation du verset différent dans le TM", "A\tB"},
        {"A\tB[]", 2, "2numérotation du verset différent dans la LXX", "A\tB"},
        {"A\tB---{x}", 4, "4Apparent minus", "A\tB"},
        {"A\tB--+{x}", 4,
         "4Apparent plus created by lack of equivalence between long stretches of text in the LXX and MT", "A\tB"},
        {"A~~~\tB", 6, "6transposition (équivalent trouvé dans le contexte)", "A\tB"},
        {"A{..~}\tB", 6, "6transposition stylistique ou grammaticale", "A\tB"},
        {"A~\tB", 6, "6séquence différente entre le TM et la LXX", "A\tB"},
        // No note: only the removal list works, a longer item before a shorter one inside it.
        {"A=%p+\tB=%p", 1, "", "A\tB"},
        {"A1\"2\tB'3''<sp>.]", 1, "", "A\tB"},
        {"A{**}{..d}\tB?^.rd", 1, "", "A\tB"},
        // A marker whose row did not make the note keeps what the removal list leaves of it.
        {"A{#}[]\tB", 7, "7-Passage en astérix", "A[]\tB"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(fctNotesBHSLXX(line, c.number), W(c.note)) << c.line;
        EXPECT_EQ(line, c.left) << c.line;
    }
}

TEST(AlignedText, ReadsTheBlockOfTheKeyWithItsNotes) {
    AlignedFolder f;
    const AlignedVerse v = fctLectureBhsLxx(f.data, "\\modules\\parallel\\Genese", "Gen 1:1");
    const std::vector<std::string> greek = {"en arxh|", "epoihsen", "o qeoj", "ton ouranon", "kai thj",
                                            "logoj kaij"};
    const std::vector<std::string> heb = {hebrew("B.:R)$IYT/"), hebrew("B.FRF)"), hebrew(")E:LOHIYM"),
                                          hebrew(")ET"), hebrew("HA"), hebrew("W:)ET")};
    EXPECT_EQ(v.greek, greek);
    EXPECT_EQ(v.hebrew, heb);
    EXPECT_EQ(v.notes, W("2-Passage en astérix\r\n"
                         "3numérotation du verset différent dans le TM\r\n"
                         "4numérotation du verset différent dans la LXX\r\n"
                         "5Apparent minus"));
    EXPECT_TRUE(v.message.empty());
    EXPECT_EQ(v.hebrew[0], "tyivar:b");  // reversed, then in the Bwhebb code
}

TEST(AlignedText, BlockEndsAndMissingVerses) {
    AlignedFolder f;
    const std::string path = "\\modules\\parallel\\Genese";
    // The key's last number must end: Gen 1:1 is not Gen 1:10, nor is Gen 1:10 Gen 1:1.
    EXPECT_EQ(fctLectureBhsLxx(f.data, path, "Gen 1:10").greek, std::vector<std::string>{"deka"});
    // The last block ends at the end of the file; its last line is read once.
    EXPECT_EQ(fctLectureBhsLxx(f.data, path, "Gen 1:3").greek, (std::vector<std::string>{"kai", "eipen"}));
    // A line without a tab is all Greek, with an empty Hebrew item beside it.
    const AlignedVerse noTab = fctLectureBhsLxx(f.data, path, "Gen 1:2");
    EXPECT_EQ(noTab.greek, (std::vector<std::string>{"h de gh", "notab"}));
    EXPECT_EQ(noTab.hebrew.size(), 2u);
    EXPECT_EQ(noTab.hebrew[1], "");

    for (const char* key : {"Gen 1:4", "Gen 1:0", "Gen 1:1-3", "Gen 2:1"}) {
        const AlignedVerse v = fctLectureBhsLxx(f.data, path, key);
        EXPECT_TRUE(v.hebrew.empty() && v.greek.empty() && v.notes.empty() && v.message.empty()) << key;
    }
    const AlignedVerse none = fctLectureBhsLxx(f.data, "", "Gen 1:1");
    EXPECT_TRUE(none.hebrew.empty() && none.message.empty());
    const AlignedVerse missing = fctLectureBhsLxx(f.data, "\\modules\\parallel\\Exode", "Exod 1:1");
    EXPECT_TRUE(missing.hebrew.empty() && missing.greek.empty());
    EXPECT_NE(missing.message.find("introuvable"), std::string::npos);
}

TEST(AlignedPage, BoxesInReverseOrderEachFollowedByABlank) {
    const std::vector<std::string> heb = {"bra", "bra", "", "~yhla"};
    const std::vector<std::string> greek = {"epoihsen", "epoihsen", "o qeoj", ""};
    const std::string page = bhsLxxPage(heb, greek);
    EXPECT_EQ(page, glossStyleBlock(kNa27Style) + box("~yhla", "") + " " + box("", "o qeoj") + " " +
                        box("bra", "epoihsen") + " " + box("bra", "epoihsen") + " ");
    EXPECT_NE(page.find("</style><a class='info'"), std::string::npos);
    EXPECT_NE(page.find("<font face='OLBHEB' size='4'> Myhla </font>"), std::string::npos);
    EXPECT_NE(page.find("<font face='OLBHEB' size='4'>  </font>"), std::string::npos);
    EXPECT_EQ(bhsLxxPage({}, {}), glossStyleBlock(kNa27Style));
    // The legacy codes use "<" and "&" as letters.
    EXPECT_NE(bhsLxxPage({"b<"}, {"<a&"}).find("> b&lt; </font><span><font face='Grenet' size ='3'>&lt;a&amp;</font>"),
              std::string::npos);
}

TEST(AlignedPage, TheBuilderReturnsAndWritesThePage) {
    AlignedFolder f;
    const GlossedPage first = fctLemmatiserBHSLXX(f.data, W("Genèse"), "1", "3");
    EXPECT_EQ(first.page, glossStyleBlock(kNa27Style) + box(hebrew("Y.O)MER"), "eipen") + " " +
                              box(hebrew("WA"), "kai") + " ");
    EXPECT_EQ(f.written(kBhsLxxGlossedPage), first.page + "\r\n");
    EXPECT_TRUE(first.messages.empty());

    // Another verse in between changes nothing of the next build.
    fctLemmatiserBHSLXX(f.data, W("Genèse"), "1", "1");
    EXPECT_EQ(fctLemmatiserBHSLXX(f.data, W("Genèse"), "1", "3").page, first.page);

    // No row, no verse, no file: the style block alone, returned and written.
    const std::pair<const char*, const char*> empties[] = {{"Josué", "1"}, {"Genèse", "9"}, {"Exode", "1"}};
    for (const auto& [book, verse] : empties) {
        const GlossedPage p = fctLemmatiserBHSLXX(f.data, W(book), "1", verse);
        EXPECT_EQ(p.page, glossStyleBlock(kNa27Style)) << book;
        EXPECT_EQ(f.written(kBhsLxxGlossedPage), p.page + "\r\n") << book;
    }
    EXPECT_FALSE(fctLemmatiserBHSLXX(f.data, W("Exode"), "1", "1").messages.empty());
}
