#include "core/search/scan_text.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orvanel::search {
namespace {

// Lines of random bytes from a small alphabet (letters of both cases, accented capitals, signs
// the strippers delete, blanks), some with a verse label, ended by CR LF, LF or nothing.
std::string randomText(std::mt19937& random, int lines) {
    static const std::string kBytes = "aAbBeEzZ \xC9\xE9\xC5\xC8.,;:~-vV()'\x83";
    std::string text;
    for (int l = 0; l < lines; ++l) {
        if (random() % 2) text += "Gen " + std::to_string(random() % 50) + ":" + std::to_string(random() % 30) + " ";
        const int n = static_cast<int>(random() % 40);
        for (int k = 0; k < n; ++k) text += kBytes[random() % kBytes.size()];
        if (l + 1 < lines || random() % 2) text += random() % 2 ? "\r\n" : "\n";
    }
    return text;
}

TEST(ScanText, EachLineCopyIsItsVerseTextInTheFormAndLabelsAreLeftOut) {
    std::mt19937 random(11);
    for (const CopyForm form : {CopyForm::Folded, CopyForm::StrippedNA7, CopyForm::StrippedNA27,
                                CopyForm::StrippedNA27Folded, CopyForm::HebrewLetters, CopyForm::AsRead}) {
        for (int round = 0; round < 20; ++round) {
            const std::string raw = randomText(random, 1 + round * 3);
            const ScanText scan(raw, form, verseTextOffset);
            const bool inPlace = form == CopyForm::Folded;
            std::vector<bool> inCopy(scan.searchable().size(), false);
            for (std::size_t i = 0; i < scan.lineCount(); ++i) {
                const std::string_view line = scan.line(i);
                EXPECT_EQ(scan.text(i), line.substr(verseTextOffset(line)));
                const std::string blank = inPlace && scan.textOffset(i) > 0 ? " " : "";
                EXPECT_EQ(scan.copy(i), blank + copyOf(scan.text(i), form)) << static_cast<int>(form) << " " << line;
                for (std::size_t k = scan.copyStart(i); k < scan.copyEnd(i); ++k) inCopy[k] = true;
            }
            // Outside the lines' copies there are line breaks only.
            if (form == CopyForm::AsRead) continue;
            for (std::size_t k = 0; k < inCopy.size(); ++k) {
                if (inCopy[k]) continue;
                EXPECT_EQ(scan.searchable()[k], '\n') << k;
            }
        }
    }
}

TEST(ScanText, FinderFindsWhatFindFinds) {
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        std::string hay, needle;
        const std::size_t n = random() % 80, m = 1 + random() % 6;
        for (std::size_t k = 0; k < n; ++k) hay += "ab \xE9"[random() % 4];
        for (std::size_t k = 0; k < m; ++k) needle += "ab \xE9"[random() % 4];
        const Finder finder(needle);
        for (std::size_t from = 0; from <= n + 1; from += 1 + random() % 7)
            EXPECT_EQ(finder.find(hay, from), std::string_view(hay).find(needle, from)) << hay << "|" << needle << "|" << from;
    }
    EXPECT_EQ(Finder("").find("abc", 2), 2u);
    EXPECT_EQ(Finder("").find("abc", 4), std::string_view::npos);
}

// The line holding a place, found by galloping, is the one a walk line by line finds: starts
// that repeat (empty lines), places before the first start and after the last.
TEST(ScanText, LastStartingByIsWhereAWalkStops) {
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::size_t> starts(1 + random() % 70);
        for (std::size_t i = 1; i < starts.size(); ++i) starts[i] = starts[i - 1] + random() % 3;
        const auto start = [&](std::size_t i) { return starts[i]; };
        for (std::size_t from = 0; from < starts.size(); ++from)
            for (std::size_t at = 0; at <= starts.back() + 1; ++at) {
                std::size_t walk = from;
                while (walk + 1 < starts.size() && starts[walk + 1] <= at) ++walk;
                ASSERT_EQ(lastStartingBy(from, starts.size(), at, start), walk) << round << " " << from << " " << at;
            }
    }
}

// A run is counted in sixteen slices of 4 KB spread over a long text (the whole of a short
// one), none overlapping; a prepared text keeps the counts of its copy.
TEST(ScanText, SampledCountsAreTakenInSlicesOfTheText) {
    // 128 KB: the slices start every (128 KB - 4 KB) / 15 bytes; "zz" only between them.
    std::string longText(std::size_t{128} << 10, 'a');
    const std::size_t step = (longText.size() - 4096) / 15;
    for (std::size_t k = 0; k < 16; ++k) longText.replace(k * step + 100, 6, "xxxxxx");
    longText.replace(4096 + 50, 2, "zz");
    const struct {
        std::string hay;
        const char* run;
        std::size_t count;
    } cases[] = {
        {"aaaaa", "aa", 2},
        {"of man of man", "man", 2},
        {"", "a", 0},
        {"abc", "", 0},
        {longText, "xxx", 32},
        {longText, "zz", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(sampledCount(c.hay, c.run), c.count) << c.run;
    const ScanText scan("Gen 1:1 the man and THE son\r\nGen 1:2 the end\r\n", CopyForm::Folded, verseTextOffset);
    EXPECT_EQ(scan.sampledCount("the"), 3u);
    EXPECT_EQ(scan.sampledCount("the"), 3u);
    EXPECT_EQ(scan.sampledCount("gen"), 0u);  // labels are no part of the copy
}

TEST(ScanText, NeedlesAreFoundInVerseTextsOnly) {
    const std::string raw = "Gen 1:1 In the beginning\r\nGen 1:2 And the earth\r\nno label gen\n";
    for (const CopyForm form : {CopyForm::Folded, CopyForm::AsRead, CopyForm::StrippedNA7}) {
        const ScanText scan(raw, form, verseTextOffset);
        EXPECT_EQ(scan.linesHolding("gen"), std::vector<std::size_t>{2});
        EXPECT_EQ(scan.linesHoldingAsRead("1:"), std::vector<std::size_t>{});
    }
    // In place, a blank stands before the first word of a labelled verse.
    EXPECT_EQ(ScanText(raw, CopyForm::Folded, verseTextOffset).linesHolding(" and"), std::vector<std::size_t>{1});
}

TEST(ScanText, AFileHoldsOnePreparedFormAtATime) {
    test::TempDir dir;
    dir.write("data/modules/t.txt", "Gen 1:1 a\r\n");
    const DataFolder data(dir.path() / "data", dir.path() / "user");
    const auto folded = scanText(data, "\\modules\\t.txt", CopyForm::Folded);
    ASSERT_TRUE(folded);
    EXPECT_EQ(scanText(data, "\\modules\\t.txt", CopyForm::Folded), folded);
    // The lines as read come from the form held.
    EXPECT_EQ(scanText(data, "\\modules\\t.txt", CopyForm::AsRead)->raw().data(), folded->raw().data());
    const auto stripped = scanText(data, "\\modules\\T.TXT", CopyForm::StrippedNA7);
    EXPECT_NE(scanText(data, "\\modules\\t.txt", CopyForm::Folded), folded);
    EXPECT_FALSE(scanText(data, "\\modules\\none.txt", CopyForm::Folded));
}

}  // namespace
}  // namespace orvanel::search
