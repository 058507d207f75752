// The tagged and Hebrew versions of the analysis window over the sample data set: each shows
// its sample verse through the show operation.
#include "core/analysis/dispatch.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/readers/verse/wh_strong.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(TaggedSampleData, EveryTaggedVersionShowsItsSampleVerse) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    const struct {
        const char* code;
        const char* book;  // UTF-8
        const char* chapter;
        const char* verse;
        const char* start;  // start of the verse shown (UTF-8; legacy codes as stored)
    } cases[] = {
        {"NA27", "Jean", "1", "1", "VEn avrch/| h+n o` lo,goj kai. "},
        {"WH+", "Jean", "1", "5", "kai. to. fw=j evn th/| skoti,a| "},
        {"LXX", "Genèse", "1", "1", "evn avrch/| evpoi,hsen o` qeo.j "},
        {"BHS", "Genèse", "1", "1", "`#r,a'h' taew> ~yim;V'h; tae"},
        {"SG", "Jean", "1", "3", "`hy'h>ni rv,a]-lK' "},
        {"DLZ", "Jean", "1", "2", "`~yhil{a/h' tae"},
        {"TM*", "Genèse", "1", "1", ""},  // reversed and repaired: the reader tests check the letters
        {"BHS+", "Genèse", "1", "1", " tysarb arb Myhla ta"},
        {"LSG & Strong", "Genèse", "1", "1", "Au commencement, Dieu créa les cieux et la terre."},
        {"LSG & Strong", "Jean", "1", "3", "Toutes choses ont été faites par elle, et rien"},
        {"LSG+", "Jean", "1", "1", "Au commencement était  la Parole "},
        {"W/H & Strong", "Jean", "1", "1", "en arch hn o logoV kai o logoV hn proV ton qeon"},
        {"W/H & Strong", "Jean", "1", "5", "kai to fwV en th skotia fainei"},  // the file's last verse
        {"Onciales", "Jean", "1", "1", "enarchhnologos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.book + " " + c.verse);
        const VerseDisplay d = showVerse(data, Passage{c.code, W(c.book), c.chapter, c.verse});
        EXPECT_EQ(d.verse.status, ReadStatus::Found);
        EXPECT_EQ(d.verse.message, "");
        EXPECT_EQ(d.verse.text.rfind(W(c.start), 0), 0u) << d.verse.text;
    }
}

// After a "W/H & Strong" display, a clicked word of the verse gives its number and analysis.
TEST(TaggedSampleData, WestcottHortWordLookUp) {
    test::TempDir user;
    const DataFolder data(ORVANEL_SOURCE_DATA_DIR, user.path());
    showVerse(data, Passage{"W/H & Strong", "Jean", "1", "1"});
    const WhStrongLookUp logos = fctCorrigerWHStrong(data, "logoV");
    EXPECT_EQ(logos.number, "3056");
    EXPECT_FALSE(logos.analysis.empty());
    EXPECT_EQ(fctCorrigerWHStrong(data, "hn").number, "2258");
}

}  // namespace
}  // namespace orvanel
