#include "core/launchers/reference_documents.h"
#include "core/catalogue/books.h"
#include "core/morphology/greek/lookup_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orvanel;

namespace {

// The page a word of the verse (Bwgrkn) opens; 0 when it opens nothing.
int baillyPageOf(std::string_view word) {
    const std::string key = fctInitialeBailly(word);
    const BaillyLetter* row = key.size() == 1 ? findBaillyLetter(key[0]) : nullptr;
    return row ? row->page : 0;
}

TEST(BaillyLetters, FirstLetterOfTheWordGivesItsPage) {
    const struct {
        std::string_view word;
        int page;
    } cases[] = {
        {"avgaqo,j", 2},    {"ba,lle", 146},  {"gh/", 163},      {"dou/loj", 179},  {"evn", 239},
        {"zwh,", 398},      {"h`me,ra", 398}, {"qeo,j", 411},    {"i`ma,tion", 429}, {"kai,", 445},
        {"lo,goj", 523},    {"me,n", 544},    {"nu/x", 584},     {"xe,noj", 597},   {"o`do,j", 600},
        {"pneu/ma", 642},   {"r`h/ma", 773},  {"sa,rx", 780},    {"to,te", 852},    {"u`dwr", 892},
        {"fw/j", 922},      {"Cristo,j", 949}, {"yuch,", 972},   {"w`j", 977},
        // A capital after its breathing, the capital alone, final sigma.
        {"VIhsou/j", 429},  {"`Agar", 2},     {"Xe,noj", 597},   {"j", 780},
        // Nothing: empty, a digit, an accent in front.
        {"", 0},            {"12", 0},        {",a", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(baillyPageOf(c.word), c.page) << c.word;
}

TEST(BaillyLetters, TableInAlphabetOrderWithDistinctKeys) {
    const auto rows = baillyLetters();
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows.front().operation, "mnuAlpha_Click");
    EXPECT_EQ(rows.back().operation, "mnuOmega_Click");
    std::string keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys += rows[i].key;
        if (i > 0) {
            EXPECT_GE(rows[i].page, rows[i - 1].page) << rows[i].letter;
        }
        EXPECT_EQ(findBaillyLetter(rows[i].key), &rows[i]);
    }
    EXPECT_EQ(keys, "abgdezhqiklmncoprstufxyw");
    EXPECT_EQ(findBaillyLetter('j'), nullptr);
}

TEST(Wordsworth, BooksToDocumentAndPage) {
    using D = WordsworthDocument;
    const struct {
        std::string_view book;
        D document;
        int page;
    } cases[] = {
        {"Matthieu", D::Gospels, 55},         {"Luc", D::Gospels, 225},           {"Actes", D::Acts, 47},
        {"2 Jean", D::GeneralEpistles, 149},  {"3 Jean", D::GeneralEpistles, 149},
        {"R\xE9v\xE9lation", D::GeneralEpistles, 184},
        {"1 Thessaloniciens", D::Pauline, 27}, {"Romains", D::Pauline, 225},      {"2 Timoth\xE9" "e", D::Pauline, 479},
    };
    for (const auto& c : cases) {
        const WordsworthBook* row = findWordsworthBook(c.book);
        ASSERT_NE(row, nullptr) << c.book;
        EXPECT_EQ(row->document, c.document) << c.book;
        EXPECT_EQ(row->page, c.page) << c.book;
    }
    // Outside the table: another testament, another spelling.
    for (std::string_view book : {"Gen\xE8se", "luc", "Revelation", ""}) EXPECT_EQ(findWordsworthBook(book), nullptr) << book;
    EXPECT_EQ(wordsworthBooks().size(), 27u);
    EXPECT_EQ(wordsworthFile(D::Pauline), "\\ref\\djvu\\Wordsworth\\Wordsworth_EpitresPaul.pdf");
    EXPECT_TRUE(isDjvu(D::Acts));
    EXPECT_FALSE(isDjvu(D::Pauline));
}

TEST(AudioHebrew, ChapterRecordingPathsAndRefusals) {
    const struct {
        std::string_view book, chapter, path;
        std::string_view message;
    } cases[] = {
        {"Gen\xE8se", "1", "\\ref\\heb\\Audio\\01-Gen_01.mp3", ""},
        {"Ruth", "2", "\\ref\\heb\\Audio\\30-Ruth_02.mp3", ""},
        {"1 Chroniques", "10", "\\ref\\heb\\Audio\\38-1Chron_10.mp3", ""},
        {"Psaumes", "9", "\\ref\\heb\\Audio\\27-Psa_09.mp3", ""},
        {"Psaumes", "23", "\\ref\\heb\\Audio\\27-Psa_23.mp3", ""},
        {"Psaumes", "119", "\\ref\\heb\\Audio\\27-Psa_119.mp3", ""},
        {"Gen\xE8se", "07", "\\ref\\heb\\Audio\\01-Gen_07.mp3", ""},
        {"Malachie", "3", "\\ref\\heb\\Audio\\26-Malachi_03.mp3", ""},
        {"Matthieu", "5", "", kAudioBookRefusal},
        {"Isa\xEF" "e", "5", "", kAudioBookRefusal},
        {"gen\xE8se", "1", "", kAudioBookRefusal},
        {"Gen\xE8se", "", "", kAudioChapterRefusal},
        {"Gen\xE8se", "0", "", kAudioChapterRefusal},
        {"Gen\xE8se", "1a", "", kAudioChapterRefusal},
        {"Gen\xE8se", "../1", "", kAudioChapterRefusal},
        {"Gen\xE8se", " 1", "", kAudioChapterRefusal},
    };
    for (const auto& c : cases) {
        const AudioChapter a = fctAudioHebrew(c.book, c.chapter);
        EXPECT_EQ(a.path, c.path) << c.book << " " << c.chapter;
        EXPECT_EQ(a.message, c.message) << c.book << " " << c.chapter;
    }
}

TEST(AudioHebrew, PrefixesNumberThe39BooksOnceEach) {
    std::set<std::string> numbers;
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        const std::string_view prefix = kBooks[i].audio;
        EXPECT_EQ(prefix.empty(), isNewTestament(static_cast<int>(i))) << kBooks[i].french;
        if (!prefix.empty()) numbers.emplace(prefix.substr(0, 3));
    }
    ASSERT_EQ(numbers.size(), 39u);
    EXPECT_EQ(*numbers.begin(), "01-");
    EXPECT_EQ(*numbers.rbegin(), "39-");
}

}  // namespace
