#include "core/corpora/philo.h"

#include "core/catalogue/references.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

class Philo : public ::testing::Test {
protected:
    void SetUp() override {
        // A section over two continuation lines (one empty), the last section of a treatise
        // before another treatise, a line that begins with the letters of a code, a repeated
        // key, and the file's last section running on to its end.
        dir.write("data/modules/PHIL/phi.txt",
                  "Opi 1:1 a\r\n"
                  "b\r\n"
                  "\r\n"
                  "Opinio c\r\n"
                  "Opi 1:2 d\r\n"
                  "Opi 1:10 e\r\n"
                  "Leg 1:1 f\r\n"
                  "Cut 1:1 g\r\n"
                  "Leg 1:1 h\r\n"
                  "Qge 1:1 i\r\n"
                  "j");
    }
    test::TempDir dir;
    DataFolder data{dir.path() / "data", dir.path() / "user"};
};

TEST_F(Philo, ShowsTheLastSectionWithItsContinuation) {
    struct Case {
        std::string title;
        std::string_view chapter, verse, text;
    };
    const Case cases[] = {
        {"De opificio mundi", "1", "1", "a b Opinio c"},
        {"De opificio mundi", "1", "10", "e"},  // the next treatise is not taken in
        {"Legum allegoriarum", "1", "1", "h"},
        {"De vita contemplative", "1", "1", "g"},
        {"Quaestiones in Genesim (fragmenta)", "1", "1", "i j"},
        {"de opificio mundi", "1", "1", ""},
        {"De opificio mundi", "01", "1", ""},
        {"De opificio mundi", "1", "1-2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + std::string(c.chapter) + ":" + std::string(c.verse));
        const VerseResult r = fctPhilonGr(data, c.title, c.chapter, c.verse);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.found(), !c.text.empty());
        EXPECT_EQ(r.font, "Bwgrkn");
        EXPECT_EQ(r.fontSize, 14);
        EXPECT_EQ(*r.heading, c.title + " " + std::string(c.chapter) + ":" + std::string(c.verse));
    }
    std::filesystem::remove(dir.path() / "data/modules/PHIL/phi.txt");
    const VerseResult missing = fctPhilonGr(data, "De cherubim", "1", "1");
    EXPECT_EQ(missing.status, ReadStatus::FileMissing);
    EXPECT_FALSE(missing.heading.has_value());
}

TEST(PhiloTables, ListAndKeyTableAgree) {
    const corpora::CorpusBookList list = fctRemplirPhilon();
    ASSERT_EQ(list.titles.size(), 34u);
    EXPECT_EQ(list.text, "De opificio mundi");
    // the morphology file's key table names the same treatises; only "Cut" is "Cnt" there
    for (const corpora::Work& w : corpora::kPhilo)
        EXPECT_EQ(bookTitleForKey(w.code == "Cut" ? "Cnt" : w.code, KeyRows::WithCorpora), w.title) << w.code;
}

}  // namespace
}  // namespace orvanel
