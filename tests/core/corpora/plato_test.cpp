#include "core/corpora/plato.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

class Plato : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/modules/Platon/pto.txt",
                  "R01 1:1 Kate,bhn\r\n"
                  "R01 1:10 de,ka\r\n"
                  "Smp 1:1 Dokw/\r\n"
                  "Lvr 1:1 a;llo\r\n"
                  "Hmn 1:1 Su. de.\r\n"
                  "R01 1:1 deu,teron");
        dir.write("data/modules/Platon/pte.txt", "Smp 1:1 Concerning the things~\r\n");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Plato, ShowsTheFirstLineFromItsVerseNumber) {
    struct Case {
        std::string title;
        std::string_view chapter, verse, text;
    };
    const std::string republic = W("La République - Livre 1");
    const Case cases[] = {
        {republic, "1", "1", "1 Kate,bhn"},  // not verse 10; the first of two lines
        {republic, "1", "10", "10 de,ka"},
        {"Symposium", "1", "1", "1 Dokw/"},
        {"Le Banquet", "1", "1", "1 a;llo"},
        {"Hipias Mineur", "1", "1", "1 Su. de."},
        {"Hippias Mineur", "1", "1", "Livre non disponible."},
        {republic, "01", "1", "Livre non disponible."},
        {republic, "1", "1-2", "Livre non disponible."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + std::string(c.chapter) + ":" + std::string(c.verse));
        const VerseResult r = fctLirePlaton(data, "Platon", c.title, c.chapter, c.verse);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.font, "Bwgrkn");  // the verse box's font stays the text's
        // The message is said to be one: the window draws it in the interface's letters.
        EXPECT_EQ(r.textIsMessage, c.text == std::string_view("Livre non disponible."));
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(*r.heading, c.title + " " + std::string(c.chapter) + ":" + std::string(c.verse));
    }
    const VerseResult en = fctLirePlaton(data, "Platon - En", "Symposium", "1", "1");
    EXPECT_EQ(en.text, "1 Concerning the things~");  // stored text, "~" kept
    EXPECT_EQ(en.font, "Times");
    EXPECT_EQ(en.fontSize, 12);
}

TEST_F(Plato, NoFileLeavesTheBoxUntouched) {
    for (std::string_view version : {"Platon - En", "Platon - Fr"}) {
        if (version == "Platon - En") std::filesystem::remove(dir.path() / "data/modules/Platon/pte.txt");
        const VerseResult r = fctLirePlaton(data, version, "Symposium", "1", "1");
        EXPECT_EQ(r.status, ReadStatus::FileMissing);
        EXPECT_EQ(r.text, "");
        EXPECT_FALSE(r.heading.has_value());
        EXPECT_EQ(r.fontSize, 0);
    }
}

TEST(PlatoTables, CodesAndList) {
    std::string code = "kept";
    fctLivresPlaton("Ion", code);
    EXPECT_EQ(code, "Ion");
    fctLivresPlaton("ion", code);
    EXPECT_EQ(code, "Ion");  // unknown title: left as it was
    const corpora::CorpusBookList list = fctRemplirPlaton();
    ASSERT_EQ(list.titles.size(), 55u);
    EXPECT_EQ(list.text, "Apologie de Socrate");
    EXPECT_EQ(list.titles[54], W("Ménon"));
}

}  // namespace
}  // namespace orvanel
