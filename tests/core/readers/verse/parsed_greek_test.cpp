#include "core/readers/verse/parsed_greek.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvanel {
namespace {

using test::W;

using Reader = std::function<VerseResult(const DataFolder&, std::string_view, std::string_view, std::string_view)>;

struct Case {
    const char* name;
    Reader read;
    std::string book, chapter, verse;
    const char* forms;    // nullptr: not found
    const char* scratch;  // the parsed-verse scratch file; nullptr: not checked
};

TEST(ParsedGreekReaders, FindTheirVerses) {
    test::TempDir user;
    const DataFolder data(test::fixtures() / "readers/verse", user.path());
    const Case cases[] = {
        // Two lines with one label are joined in file order; verse 10 lies between them.
        {"NA27", fctLireNA27, "Jean", "1", "1", "VEn avrch/| h+n o` lo,goj ",
         "VEn evn (pd)\r\navrch/| avrch, (ndfsc)\r\nh+n eivmi, (viia3s)\r\no` o` (dnms)\r\nlo,goj lo,goj (nnmsc)\r\n"},
        {"NA27", fctLireNA27, "Jean", "1", "10", "evn tw/| ko,smw| ",
         "evn evn (pd)\r\ntw/| o` (ddms)\r\nko,smw| ko,smoj (ndmsc)\r\n"},
        {"NA27", fctLireNA27, "Jean", "21", "25", "e;stin ", "e;stin eivmi, (vipa3s)\r\n"},
        {"NA27", fctLireNA27, "Jean", "21", "26", nullptr, "\r\n"},
        {"NA27", fctLireNA27, "Philippiens", "1", "1", "Pau/loj kai. Timo,qeoj ", nullptr},
        {"NA27", fctLireNA27, W("Philémon"), "1", "1", "Pau/loj de,smioj ", nullptr},
        {"NA27", fctLireNA27, "1 Jean", "1", "1", "}O h+n ", nullptr},
        {"NA27", fctLireNA27, W("Genèse"), "1", "1", nullptr, "\r\n"},
        {"NA27", fctLireNA27, "Jean", "01", "1", nullptr, nullptr},
        {"NA27", fctLireNA27, "Jean", "1", "1-2", nullptr, nullptr},
        {"WH+", fctLireWHPlus, "Matthieu", "1", "1", "Bi,bloj gene,sewj ", nullptr},
        {"WH+", fctLireWHPlus, "Jean", "1", "1", "VEn avrch/| ", nullptr},
        {"LXX", fctLireLXX, W("Genèse"), "1", "1", "evn avrch/| evpoi,hsen ", nullptr},
        {"LXX", fctLireLXX, W("Genèse"), "1", "10", "kai. evka,lesen ", nullptr},
        // The key further into a line: the items after it.
        {"LXX", fctLireLXX, W("Genèse"), "2", "1", "kai. sunetele,sqhsan ",
         "kai. kai, (cc)\r\nsunetele,sqhsan suntele,w (viap3p)\r\n"},
        {"LXX", fctLireLXX, W("Esaïe"), "1", "1", "o[rasij ", nullptr},
        {"LXX", fctLireLXX, W("Isaïe"), "1", "1", "o[rasij ", nullptr},
        {"LXX", fctLireLXX, W("Michée"), "1", "1", "kai. lo,goj ", nullptr},
        {"LXX", fctLireLXX, "Micah", "1", "1", "kai. lo,goj ", nullptr},
        {"LXX", fctLireLXX, "Tobit", "1", "1", "bi,bloj ", nullptr},
        // A book outside the table finds nothing, not the verse 1:1 of every book.
        {"LXX", fctLireLXX, "Matthieu", "1", "1", nullptr, "\r\n"},
        {"LXX", fctLireLXX, "Jean", "1", "1", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.book + " " + c.chapter + ":" + c.verse);
        const VerseResult r = c.read(data, c.book, c.chapter, c.verse);
        EXPECT_EQ(r.status, c.forms ? ReadStatus::Found : ReadStatus::NotFound);
        EXPECT_EQ(r.text, c.forms ? c.forms : "");
        EXPECT_EQ(r.heading, c.book + " " + c.chapter + ":" + c.verse);
        EXPECT_EQ(r.font, "");
        ASSERT_EQ(r.workingFiles.size(), 1u);
        EXPECT_EQ(r.workingFiles[0].path, kParsedVerseFile);
        if (c.scratch) {
            EXPECT_EQ(r.workingFiles[0].content, c.scratch);
        }
    }
}

TEST(ParsedGreekReaders, MissingOrEmptyFile) {
    test::TempDir dir, user;
    dir.write("modules/NA27/na27p.txt", "");
    const DataFolder data(dir.path(), user.path());
    for (const Reader& read : {Reader(fctLireNA27), Reader(fctLireWHPlus), Reader(fctLireLXX)}) {
        const VerseResult r = read(data, "Jean", "1", "1");
        EXPECT_EQ(r.status, ReadStatus::FileMissing);
        EXPECT_EQ(r.text, "");
        EXPECT_FALSE(r.heading.has_value());
        EXPECT_TRUE(r.workingFiles.empty());
    }
}

TEST(ParsedGreekReaders, ScratchFileAndForms) {
    EXPECT_EQ(parsedVerseScratch("  a b (x) c d (y)  "), "a b (x)\r\nc d (y)\r\n");
    EXPECT_EQ(parsedVerseScratch(""), "\r\n");
    EXPECT_EQ(formsOfParsedVerse("a b (x)\r\nc d (y)\r\n"), "a c ");
    EXPECT_EQ(formsOfParsedVerse("\r\n"), "");
    // A line without a blank is a form alone, not the end of the verse.
    EXPECT_EQ(formsOfParsedVerse("a b (x)\r\nlone\r\nc d (y)\r\n"), "a lone c ");
}

}  // namespace
}  // namespace orvanel
