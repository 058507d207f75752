// Every corpus version of the analysis window shows a passage of the sample data in its font.
#include "core/analysis/dispatch.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(CorpusSamples, EveryCorpusVersionShowsAPassage) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    struct Case {
        std::string version, book;
        std::string_view chapter, verse, font, start;
    };
    const Case cases[] = {
        {W("Homère"), "Iliade", "1", "1", "SPIonic", "mh=nin"},
        {W("Homère / Hésiode"), W("Hésiode - Théogonie"), "1", "1", "SPIonic", " Mousa/wn"},  // the capital as the font writes it
        {"APF-G", W("1ère de Clément"), "1", "1", "Bwgrkn", "Dia."},
        {"APF-F", W("1ère de Clément"), "1", "1", "Times New Roman", "L'"},  // the row's step after
        {"APF-E", W("1ère de Clément"), "1", "1", "Times", "Owing"},
        {"Lightfoot", W("1ère de Clément"), "1", "1", "Times", "By reason"},
        {W("Flavius Josèphe"), W("Antiquités judaïques"), "1", "1", "Bwgrkn", "Toi/j"},
        {W("Flavius Josèphe - En"), W("Antiquités judaïques"), "1", "1", "Times", "Those who"},
        {"Platon", "Apologie de Socrate", "1", "1", "Bwgrkn", "1 {Oti"},
        {"Platon - En", "Apologie de Socrate", "1", "1", "Times", "1 How you"},
        {"Philon - Gr", "De opificio mundi", "1", "1", "Bwgrkn", "Tw/n"},
        {"ANF", "Justin - Apologie", "1", "1", "Times", "To the Emperor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const VerseDisplay d = showVerse(data, {c.version, c.book, std::string(c.chapter), std::string(c.verse)});
        EXPECT_TRUE(d.verse.text.starts_with(c.start)) << d.verse.text;
        EXPECT_EQ(d.verse.font, c.font);
    }
}

}  // namespace
}  // namespace orvanel
