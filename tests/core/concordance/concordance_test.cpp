#include "core/concordance/concordance.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvanel::concordance {
namespace {

using test::W;

class Concordance : public ::testing::Test {
protected:
    void write(const std::string& path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += W(line) + "\r\n";
        dir_.write("data/modules/" + path, text);
    }
    DataFolder data() const { return DataFolder(dir_.path() / "data", dir_.path() / "user"); }
    test::TempDir dir_;
};

TEST_F(Concordance, VerseLabelsGiveTextLinesAndEveryOccurrenceCounts) {
    const std::string longText(120, 'x');
    write("LSG/lsgfr.txt", {
                               "Gen 1:1 Au commencement, Dieu cr\xC3\xA9" "a; dieu dit.",
                               "Gen 1:2 La terre.",
                               "d\xC3\xA9" "faite: Dieu en vrac",  // malformed: skipped
                               "Gen 1:3 Dieux " + longText,
                           });
    const auto r = concordanceSearch(data(), "LSG", "  Dieu ");
    ASSERT_TRUE(r.searched);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], W("Gen 1:1  Au commencement, Dieu créa; dieu dit...."));
    EXPECT_EQ(r.lines[1], "Gen 1:3  Dieux " + std::string(93, 'x') + "...");
    // 'dieu' finds its verse, but beyond the first only the letter case typed counts: 'Dieu'
    // and 'dieu' in one verse count one.
    EXPECT_EQ(r.occurrences, 2);
    EXPECT_EQ(r.verses, 2);
    EXPECT_EQ(r.label, W(" 2 occurrences dans  2 versets (début de mot)"));
}

// In a French text a word begins after an elision too, with a straight or a right quote
// (0x92); the letters before an apostrophe that are no elision begin no word.
TEST_F(Concordance, FrenchWordsAfterAnElisionAreWords) {
    write("LSG/lsgfr.txt", {
                               "Gen 1:2 surface de l'ab\xC3\xAEme, et L\xE2\x80\x99" "Abime",
                               "Gen 1:3 jusqu'au lorsqu\xE2\x80\x99" "au qu'au au",
                               "Gen 1:4 Que l'homme d'Isra\xC3\xABl qu'il n'ait aujourd'hui; c'est",
                           });
    const struct {
        const char* word;
        std::vector<std::string> lines;  // their references
        std::int64_t occurrences;
    } cases[] = {
        {"ab\xC3\xAEme", {"Gen 1:2"}, 1},
        {"abime", {"Gen 1:2"}, 1},                  // after "L’"
        {"au", {"Gen 1:3", "Gen 1:4"}, 5},          // after jusqu' lorsqu' qu', alone, and aujourd'hui
        {"hui", {}, 0},                             // "aujourd'" is no elision
        {"isra\xC3\xABl", {"Gen 1:4"}, 1},
        {"il", {"Gen 1:4"}, 1},
        {"est", {"Gen 1:4"}, 1},
        {"homme", {"Gen 1:4"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto r = concordanceSearch(data(), "LSG", W(c.word));
        std::vector<std::string> refs;
        for (const std::string& line : r.lines) refs.push_back(line.substr(0, 7));
        EXPECT_EQ(refs, c.lines);
        EXPECT_EQ(r.occurrences, c.occurrences);
    }
}

TEST_F(Concordance, DashLabelsAreListedUnderTheBookKey) {
    write("Darby/darby.txt", {"junk without label Paul", "Phi-1-5-Moi Paul prisonnier", "Phm-1-6-Et Paul", "Phi-1-x-Et Paul"});
    write("BFC/bfc.txt", {"Mat 1-1 Livre de Paul~ fils", "Mat 1-2 Paul"});
    write("Diaglott/Diaglott.txt",
          {"1 Corinthians 1:1 Paul called", "and Paul again", "1 Corinthians 1:2 To the church", "of Paul", "John 1:1 In"});
    const auto darby = concordanceSearch(data(), "Darby", "paul");
    // "Phi" is the French code of Philemon in the French labels.
    ASSERT_EQ(darby.lines.size(), 1u);
    EXPECT_EQ(darby.lines[0].substr(0, 9), "Phm 1:5  ");
    const auto bfc = concordanceSearch(data(), "BFC", "Paul");
    ASSERT_EQ(bfc.lines.size(), 2u);
    EXPECT_EQ(bfc.lines[0], "Mat 1:1  Livre de Paul, fils...");  // its "~" shown as the comma it is
    // A verse run onto a further line is one verse, listed once, at its first line holding the
    // word; a word on the further line alone is listed there, under its verse.
    const auto diag = concordanceSearch(data(), "DIAGLOTT", "Paul");
    ASSERT_EQ(diag.lines.size(), 2u);
    EXPECT_EQ(diag.lines[0], "1Co 1:1  Paul called...");
    EXPECT_EQ(diag.lines[1], "1Co 1:2  of Paul...");
    EXPECT_EQ(diag.occurrences, 3);
    EXPECT_EQ(diag.verses, 2);
}

// The first word of a verse follows its label without a blank in the dash-labelled texts; it
// counts like any other word, and no label is ever searched, whatever the layout.
TEST_F(Concordance, FirstWordsCountAndLabelsAreNeverSearched) {
    write("KJV/kjv.txt", {"Gen-4-3-And in process of time it came to pass, and Cain", "Gen-4-4-And Abel"});
    write("BFC/bfc.txt", {"Gen 4-3 Et il arriva", "Gen 4-4 Abel et"});
    write("LSG/lsgfr.txt", {"Gen 4:3 Au bout de quelque temps", "Gen 4:4 Abel, de son"});
    write("Diaglott/Diaglott.txt", {"Genesis 4:3 And it came", "and Cain", "Genesis 4:4 Abel"});
    struct Case {
        std::string code, word;
        std::int64_t verses, occurrences;
    };
    for (const Case& c : std::vector<Case>{
             {"KJV", "and", 2, 2},  // "And" opens both verses: one each, and one "and"
             {"KJV", "And", 2, 2},
             {"KJV", "and in process", 1, 1},
             {"KJV", "abel", 1, 1},
             {"KJV", "gen", 0, 0},
             {"KJV", "4", 0, 0},
             {"KJV", "3-and", 0, 0},
             {"BFC", "et", 2, 2},
             {"BFC", "gen", 0, 0},
             {"BFC", "4-3", 0, 0},
             {"LSG", "au", 1, 1},
             {"LSG", "abel", 1, 1},
             {"LSG", "gen", 0, 0},
             {"LSG", "4:3", 0, 0},
             {"DIAGLOTT", "and", 1, 1},  // one verse on two lines: "And", then "and"
             {"DIAGLOTT", "genesis", 0, 0},
         }) {
        const auto r = concordanceSearch(data(), c.code, c.word);
        EXPECT_EQ(r.verses, c.verses) << c.code << " " << c.word;
        EXPECT_EQ(r.occurrences, c.occurrences) << c.code << " " << c.word;
    }
    EXPECT_EQ(concordanceSearch(data(), "KJV", "and").lines,
              (std::vector<std::string>{"Gen 4:3  And in process of time it came to pass, and Cain...",
                                        "Gen 4:4  And Abel..."}));
}

// A word also begins after an opening bracket or quotation mark or a hyphen; a comma typed is
// found, in the texts that write it "~" too, and a term that opens with no letter is found
// wherever it stands.
TEST_F(Concordance, WordsAfterAnOpeningMarkAndTypedCommas) {
    write("ASV/asv.txt", {"Joh 1:38 They said unto him, Rabbi, (which is to say, Master,) where",
                          "Joh 1:39 He saith, [Come] and which"});
    write("Vg/vulgate.txt", {"Gen-1-2-terra autem erat inanis et vacua~ et tenebrae", "Gen-1-3-Dixitque Deus~ fiat lux"});
    write("LSG/lsgfr.txt", {"Gen 1:4 Dieu vit que la \u00ablumi\u00e8re\u00bb \u00e9tait bonne (lumi\u00e8re)",
                            "Gen 1:7 les eaux qui sont au-dessus de l'\u00e9tendue. Dessus"});
    write("NET/net.txt", {"Gen 1:10 God called the dry ground \u201cland\u201d~ and", "Gen 1:11 God said~ \u201cLet",
                          "Gen 4:22 Tubal-Cain"});
    struct Case {
        std::string code, word;
        std::int64_t verses, occurrences;
    };
    for (const Case& c : std::vector<Case>{
             {"ASV", "which", 2, 2},
             {"ASV", "come", 1, 1},
             {"ASV", ",", 2, 5},
             {"ASV", "rabbi,", 1, 1},
             {"Vulgate", "vacua,", 1, 1},
             {"Vulgate", "vacua, et", 1, 1},
             {"Vulgate", ",", 2, 2},
             {"Vulgate", "~", 2, 2},
             {"LSG", "lumi\u00e8re", 1, 2},
             {"LSG", "dessus", 1, 1},
             {"LSG", "Dessus", 1, 1},
             {"LSG", "ssus", 0, 0},
             {"NET", "cain", 1, 1},
             {"NET", "land", 1, 1},
             {"NET", "let", 1, 1},
             {"NET", ",", 2, 0},
         }) {
        const auto r = concordanceSearch(data(), c.code, W(c.word));
        EXPECT_EQ(r.verses, c.verses) << c.code << " " << c.word;
        if (c.occurrences) {
            EXPECT_EQ(r.occurrences, c.occurrences) << c.code << " " << c.word;
        }
    }
}

// The whole King James text of the sample data (made by set-up).
TEST(ConcordanceKjv, EveryVerseOfAPhraseIsFound) {
    const std::filesystem::path data = ORVANEL_SOURCE_DATA_DIR;
    if (!std::filesystem::exists(data / "modules/KJV/kjv.txt")) GTEST_SKIP() << "no data/modules/KJV/kjv.txt";
    const test::TempDir user;
    const auto r = concordanceSearch(DataFolder(data, user.path()), "KJV", "and it came to pass");
    EXPECT_EQ(r.verses, 396);
}

TEST_F(Concordance, FailuresSaySoAndEmptyBoxDoesNothing) {
    EXPECT_FALSE(concordanceSearch(data(), "KJV", "").searched);
    const auto missing = concordanceSearch(data(), "KJV", "God");
    EXPECT_TRUE(missing.failed);
    EXPECT_NE(missing.label.find("introuvable"), std::string::npos);
    EXPECT_TRUE(missing.lines.empty());
    write("KJV/kjv.txt", {"Gen-1-1-In the beginning God"});
    EXPECT_EQ(concordanceSearch(data(), "KJV", "God").verses, 1);
    std::filesystem::remove(dir_.path() / "data/modules/KJV/kjv.txt");
    const auto gone = concordanceSearch(data(), "KJV", "God");
    EXPECT_TRUE(gone.failed);
    EXPECT_TRUE(gone.lines.empty());
    EXPECT_TRUE(concordanceSearch(data(), "NA26+", "x").failed);
    EXPECT_TRUE(concordanceSearch(data(), "NET", "x").failed);
}

TEST_F(Concordance, LargeCountsAreWholeAndBlanksOnlyMatchesEveryVerse) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40000; ++i) lines.push_back("Gen 1:" + std::to_string(i) + " the word");
    write("KJV/kjv.txt", {});
    write("ASV/asv.txt", lines);
    const auto r = concordanceSearch(data(), "ASV", "word");
    EXPECT_EQ(r.verses, 40000);
    EXPECT_EQ(r.occurrences, 40000);
    EXPECT_EQ(concordanceSearch(data(), "ASV", "   ").verses, 40000);
}

TEST(ConcordanceHit, CutsKeyChapterAndTheWholeVerse) {
    struct Case {
        std::string line, key, chapter, verse;
    };
    for (const Case& c : std::vector<Case>{
             {"Psa 119:176  I have gone astray...", "Psa", "119", "176"},
             {"Ant 1:1234 ", "Ant", "1", "1234"},
             {"Joh 3:16 For God so loved the world, that he gave...", "Joh", "3", "16"},
             {"  Phm 1:5", "Phm", "1", "5"},
             {"Mat", "", "", ""},
             {"Mat 1", "Mat", "", ""},
         }) {
        const HitReference hit = cutHit(c.line);
        EXPECT_EQ(hit.key, c.key) << c.line;
        EXPECT_EQ(hit.chapter, c.chapter) << c.line;
        EXPECT_EQ(hit.verse, c.verse) << c.line;
    }
}

TEST(ConcordanceCopy, GroupsReferencesByBook) {
    EXPECT_EQ(copyText("x", " 3 occurrences dans  3 versets", {"Mat 1:1 ", "Mat 1:5 ", "Mar 2:3 "}),
              W("Résultats pour \"x\"\r\n 3 occurrences dans  3 versets\r\n\r\nMatthieu 1:1, 1:5, Marc 2:3."));
}

}  // namespace
}  // namespace orvanel::concordance
