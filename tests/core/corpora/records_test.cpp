#include "core/corpora/records.h"
#include "core/text/lines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

namespace orvanel::corpora {
namespace {

constexpr Work kWorks[] = {{"Hésiode - Théogonie", "Tgn"}, {"Antiquités", "Ant"}, {"Guerre", "Jwr"}};

// Two works, one line and multi-line records, a duplicate key, an empty line, a line that
// begins with the letters of a code, no final line break.
constexpr std::string_view kFile =
    "Tgn 1:1 un\r\n"
    "Tgn 1:10 dix\r\n"
    "Tgn 11:1 onze\r\n"
    "TGN 1:2 capitales\r\n"
    "Ant 1:1 premier\r\n"
    "suite du premier\r\n"
    "\r\n"
    "Antiochus fin\r\n"
    "Ant 1:2 second\r\n"
    "Ant 1:2 doublon\r\n"
    "Ant 1:3 dernier d'Ant\r\n"
    "Jwr 1:1 guerre\r\n"
    "Jwr 1:2 dernier\r\n"
    "sans fin de ligne";

const RecordPolicy kOneLine{.works = kWorks};
const RecordPolicy kRunOn{.works = kWorks, .continuation = true, .joinWithBlank = true};

TEST(CorpusRecords, FindsTheRecordOfAKey) {
    struct Case {
        std::string_view code, book, verse;
        const RecordPolicy* policy;
        Match match;
        std::optional<std::string_view> text;
    };
    const Case cases[] = {
        {"Tgn", "1", "1", &kOneLine, Match::First, "un"},
        {"Tgn", "1", "10", &kOneLine, Match::First, "dix"},
        {"Tgn", "11", "1", &kOneLine, Match::First, "onze"},
        {"Tgn", "01", "1", &kOneLine, Match::First, std::nullopt},
        {"Tgn", "1", "2", &kOneLine, Match::First, std::nullopt},  // "TGN" is another code
        {"Ant", "1", "2", &kOneLine, Match::First, "second"},
        {"Ant", "1", "2", &kOneLine, Match::Last, "doublon"},
        // continuation lines joined with one blank; the empty line adds nothing, and
        // "Antiochus" does not end the record
        {"Ant", "1", "1", &kRunOn, Match::First, "premier suite du premier Antiochus fin"},
        {"Ant", "1", "1", &kRunOn, Match::Last, "premier suite du premier Antiochus fin"},
        // a work's last record ends at the next work's first line
        {"Ant", "1", "3", &kRunOn, Match::First, "dernier d'Ant"},
        // the last record of the file takes its last line even without a line break
        {"Jwr", "1", "2", &kRunOn, Match::Last, "dernier sans fin de ligne"},
        {"", "1", "1", &kRunOn, Match::First, std::nullopt},
    };
    for (const Case& c : cases) {
        RecordPolicy policy = *c.policy;
        policy.match = c.match;
        const auto found = findRecord(kFile, recordKey(c.code, c.book, c.verse), policy);
        SCOPED_TRACE(std::string(c.code) + " " + std::string(c.book) + ":" + std::string(c.verse));
        ASSERT_EQ(found.has_value(), c.text.has_value());
        if (found) {
            EXPECT_EQ(found->text, *c.text);
        }
    }
}

// The record as a reading of the file line by line finds it.
std::optional<std::string> lineByLine(std::string_view file, std::string_view key, const RecordPolicy& policy) {
    std::optional<std::string> found;
    bool inRecord = false;
    LineCursor lines(file);
    std::string_view line;
    while (lines.next(line)) {
        if (policy.continuation && !isRecordStart(line, policy.works)) {
            if (inRecord && !line.empty()) {
                if (policy.joinWithBlank && !found->empty() && found->back() != ' ') *found += ' ';
                *found += line;
            }
            continue;
        }
        if (inRecord && policy.match == Match::First) break;
        inRecord = false;
        if (line.starts_with(key)) {
            found = std::string(line.substr(key.size()));
            inRecord = true;
        }
    }
    return found;
}

// Keys standing at line starts, inside lines, after every kind of line break, on lines that
// begin no record: the record found is the one a line-by-line reading finds.
TEST(CorpusRecords, FindsWhatALineByLineReadingFinds) {
    std::mt19937 random(3);
    static const char* const kFragments[] = {"Ant 1:1 ", "Ant 1:12 ", "Tgn 1:1 ", "Ant 1:1", "x Ant 1:1 ", "Antiochus ",
                                          "suite ", "", "a"};
    static const char* const kBreaks[] = {"\r\n", "\n", "\r", ""};
    static const std::string_view kKeys[] = {"Ant 1:1 ", "Tgn 1:1 ", "Ant 1:12 ", "Ant 1:2 "};
    for (int round = 0; round < 300; ++round) {
        std::string file;
        const int lines = static_cast<int>(random() % 12);
        for (int l = 0; l < lines; ++l) {
            file += kFragments[random() % std::size(kFragments)];
            file += kFragments[random() % std::size(kFragments)];
            file += kBreaks[random() % std::size(kBreaks)];
        }
        for (const std::string_view key : kKeys)
            for (const RecordPolicy* base : {&kOneLine, &kRunOn})
                for (const Match match : {Match::First, Match::Last}) {
                    RecordPolicy policy = *base;
                    policy.match = match;
                    const auto found = findRecord(file, key, policy);
                    const auto expected = lineByLine(file, key, policy);
                    SCOPED_TRACE(file + "|" + std::string(key));
                    ASSERT_EQ(found.has_value(), expected.has_value());
                    if (found) {
                        EXPECT_EQ(found->text, *expected);
                    }
                }
    }
}

TEST(CorpusRecords, JoinsWithoutBlankWhenAsked) {
    RecordPolicy policy = kRunOn;
    policy.joinWithBlank = false;
    EXPECT_EQ(findRecord("Ant 1:1 a \r\nb\r\nc", "Ant 1:1 ", policy)->text, "a bc");
    policy.joinWithBlank = true;
    EXPECT_EQ(findRecord("Ant 1:1 a \r\nb\r\nc", "Ant 1:1 ", policy)->text, "a b c");
}

TEST(CorpusRecords, RecognisesRecordStarts) {
    EXPECT_TRUE(isRecordStart("Ant 18:63 x", kWorks));
    for (std::string_view line : {"Antiochus 1:1 x", "Ant 1:1", "Ant 1: x", "Ant :1 x", "ant 1:1 x", "Ant 1-3 x", ""})
        EXPECT_FALSE(isRecordStart(line, kWorks)) << line;
}

TEST(CorpusRecords, ChapterRunEndsAtTheFirstLineWithoutThePrefix) {
    constexpr std::string_view file =
        "Tgn 1:4 a\n"
        "Tgn 1:5 b\n"
        "Tgn 1:6 c\n"
        "Tgn 2:1 d\n"
        "Tgn 1:7 e\n";
    EXPECT_EQ(chapterRun(file, "Tgn 1:5 ", "Tgn 1:", kOneLine),
              (std::vector<std::string>{"Tgn 1:5 b", "Tgn 1:6 c"}));
    // the last line of the file is a chapter of its own
    EXPECT_EQ(chapterRun(file, "Tgn 1:7 ", "Tgn 1:", kOneLine), (std::vector<std::string>{"Tgn 1:7 e"}));
    EXPECT_TRUE(chapterRun(file, "Tgn 1:8 ", "Tgn 1:", kOneLine).empty());
}

TEST(CorpusRecords, ChapterRunTakesContinuationLinesAndTheLastMatch) {
    constexpr std::string_view file =
        "Ant 1:1 a\r\n"
        "suite\r\n"
        "Ant 1:2 b\r\n"
        "Ant 2:1 c\r\n"
        "Ant 1:1 again\r\n";
    EXPECT_EQ(chapterRun(file, "Ant 1:1 ", "Ant 1:", kRunOn),
              (std::vector<std::string>{"Ant 1:1 a suite", "Ant 1:2 b"}));
    RecordPolicy last = kRunOn;
    last.match = Match::Last;
    EXPECT_EQ(chapterRun(file, "Ant 1:1 ", "Ant 1:", last), (std::vector<std::string>{"Ant 1:1 again"}));
}

TEST(CorpusRecords, SplitsMorphologyTokens) {
    const auto tokens = splitMorphology(" mh/nis@N-ASF a)ei/dw@V-PAM-2S qea/ ");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].lemma, "mh/nis");
    EXPECT_EQ(tokens[0].code, "N-ASF");
    EXPECT_EQ(tokens[1].lemma, "a)ei/dw");
    EXPECT_EQ(tokens[2].code, "");
    EXPECT_TRUE(splitMorphology("   ").empty());
}

}  // namespace
}  // namespace orvanel::corpora
