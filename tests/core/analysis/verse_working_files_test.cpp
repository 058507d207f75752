// The working files that the tagged versions leave for the word commands, as the show operation
// writes them: the verse shown, one empty line for a verse that is not there, nothing of an
// earlier verse when the text file is missing.
#include "core/analysis/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvanel {
namespace {

using test::W;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Version {
    const char* code;
    std::string book;
    const char* chapter;
    std::vector<const char*> files;  // user-layer paths of the row's working files
    const char* firstFileFound;      // start of the first file's content for verse 1
    const char* firstFileMissingVerse;
};

std::vector<Version> versions() {
    return {
        {"NA27", "Jean", "1", {"modules/WHpars/morphwh.txt"}, "VEn evn (pd)\r\n", "\r\n"},
        {"WH+", "Jean", "1", {"modules/WHpars/morphwh.txt"}, "VEn evn (pd)\r\n", "\r\n"},
        {"LXX", W("Genèse"), "1", {"modules/WHpars/morphwh.txt"}, "evn evn (pd)\r\n", "\r\n"},
        {"BHS", W("Genèse"), "1", {"tools/temp.txt"}, "`#r,a'h'\r\n", ""},
        {"LSG & Strong", W("Genèse"), "1", {"tools/temp2.txt"}, "Au commencement <07225>\r\n", "\r\n"},
        {"BHS+", W("Genèse"), "1", {"tools/temp2.txt", "tools/bhsplus.txt"}, "(1:1)\r\n", "\r\n"},
        {"LSG+", W("Genèse"), "1", {"tools/corrigerneg.txt"}, "Au commencement <07225>,\r\n", "\r\n"},
        {"W/H & Strong", "Jean", "1", {"tools/corrwh.txt", "tools/temp.txt"}, "en 1722 {PREP}\r\n", "\r\n"},
    };
}

TEST(VerseWorkingFiles, SuccessMissingVerseAndMissingFile) {
    test::TempDir none;
    for (const Version& v : versions()) {
        SCOPED_TRACE(v.code);
        test::TempDir user;
        const auto stale = [&] {
            for (const char* f : v.files) user.write(f, "stale words of an earlier verse\r\n");
        };
        const auto show = [&](const std::filesystem::path& dataDir, const char* verse) {
            stale();
            return showVerse(DataFolder(dataDir, user.path()), Passage{v.code, v.book, v.chapter, verse});
        };
        const auto first = [&] { return fileText(user.path() / v.files[0]); };

        const VerseDisplay found = show(test::fixtures() / "readers/verse", "1");
        EXPECT_EQ(found.verse.status, ReadStatus::Found);
        EXPECT_EQ(first().rfind(v.firstFileFound, 0), 0u) << first();
        if (std::string(v.code) == "BHS+") {
            EXPECT_EQ(fileText(user.path() / v.files[1]), first());  // the copy of the word list
        }

        const VerseDisplay missingVerse = show(test::fixtures() / "readers/verse", "99");
        EXPECT_EQ(missingVerse.verse.status, ReadStatus::NotFound);
        EXPECT_EQ(first(), v.firstFileMissingVerse);

        const VerseDisplay missingFile = show(none.path(), "1");
        EXPECT_EQ(missingFile.verse.status, ReadStatus::FileMissing);
        for (const char* f : v.files) EXPECT_EQ(fileText(user.path() / f), "") << f;
    }
}

// The row's font steps around the readers of the tagged texts.
TEST(VerseWorkingFiles, FontsOfTheTaggedRows) {
    test::TempDir user;
    const DataFolder data(test::fixtures() / "readers/verse", user.path());
    const struct {
        const char* code;
        std::string book;
        const char* font;
        int size;
        bool right;
    } cases[] = {
        {"NA27", "Jean", "Bwgrkn", 14, false},   {"WH+", W("Genèse"), "Bwgrkn", 14, false},
        {"LXX", W("Genèse"), "Bwgrkn", 14, false}, {"BHS", W("Genèse"), "Bwhebb", 18, true},
        {"TM*", "Matthieu", "OLBHEB", 14, true},  {"BHS+", W("Genèse"), "OLBHEB", 14, true},
        {"LSG+", W("Genèse"), "Times", 12, false}, {"LSG & Strong", W("Genèse"), "Times", 12, false},
        {"W/H & Strong", "Jean", "Symbol", 14, false}, {"Onciales", "Jean", "Koptos", 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const VerseDisplay d = showVerse(data, Passage{c.code, c.book, "1", "1"});
        EXPECT_EQ(d.verse.status, ReadStatus::Found);
        EXPECT_FALSE(d.verse.text.empty());
        EXPECT_EQ(d.verse.font, c.font);
        EXPECT_EQ(d.verse.fontSize, c.size);
        EXPECT_EQ(d.verse.alignment, c.right ? Alignment::Right : Alignment::Left);
        EXPECT_EQ(d.verse.message, "");
    }
    // "WH+" shows Matthieu for Genèse; "TM*" Genèse for Matthieu, with its tool tip.
    EXPECT_EQ(showVerse(data, Passage{"WH+", W("Genèse"), "1", "1"}).verse.heading, "Matthieu 1:1");
    const VerseDisplay tm = showVerse(data, Passage{"TM*", "Matthieu", "1", "1"});
    EXPECT_EQ(tm.verse.heading, W("Genèse 1:1"));
    EXPECT_EQ(tm.verse.tip, W("Double-cliquez sur un mot pour l'analyser ou le définir"));
    // "BHS+" outside the 39 books: the message with its title, the heading on the passage asked for.
    const VerseDisplay acts = showVerse(data, Passage{"BHS+", "Actes", "1", "1"});
    EXPECT_EQ(acts.verse.message, W("Vous n'avez pas sélectionné de livre !"));
    EXPECT_EQ(acts.verse.messageTitle, W("Quel verset désirez-vous ?"));
    EXPECT_TRUE(acts.verse.messageIsWarning);
    EXPECT_EQ(acts.verse.heading, "Actes 1:1");
}

}  // namespace
}  // namespace orvanel
