#include "core/grammars/references.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

TEST(References, PageSteps) {
    const struct {
        std::string page;
        std::optional<std::string> previous, next;
    } cases[] = {
        {"", std::nullopt, "1"},
        {"1", "0", "2"},
        {"0", std::nullopt, "1"},
        {"580", "579", "581"},
        {"581", "580", std::nullopt},
        {"900", "899", std::nullopt},
        {"abc", std::nullopt, "1"},
        {" 12abc", "11", "13"},
        {"-3", std::nullopt, "-2"},
        {"99999999999999999999999", "999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(referencesPreviousPage(c.page), c.previous);
        EXPECT_EQ(referencesNextPage(c.page), c.next);
    }
}

TEST(References, PictureNamesComeOnlyFromWholePagesOfGesenius) {
    const std::string ges(kGeseniusWork);
    EXPECT_EQ(referencesPictureNames(ges, "5"),
              (std::vector<std::string>{"\\ref\\ges\\ges_005_0001.jpg", "\\ref\\ges\\ges_05_0001.jpg"}));
    EXPECT_EQ(referencesPictureNames(ges, " 42 "),
              (std::vector<std::string>{"\\ref\\ges\\ges_042_0001.jpg"}));
    EXPECT_EQ(referencesPictureNames(ges, "100"), (std::vector<std::string>{"\\ref\\ges\\ges_100_0001.jpg"}));
    for (const char* bad : {"582", "abc", "../1", "", "-1", "1.5", "5/", "1e2", "0005"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(referencesPictureNames(ges, bad).empty());
    }
    for (const char* other : {"R\xE9""f\xE9rences", "gesenius's hebrew grammar", "Gesenius's Hebrew Grammar "})
        EXPECT_TRUE(referencesPictureNames(other, "5").empty());
}

TEST(References, PictureFallsBackToTheTwoDigitName) {
    test::TempDir dir;
    for (const char* name : {"000", "005", "042", "100", "581", "07"})
        dir.write(std::string("ref/ges/ges_") + name + "_0001.jpg", "jpg");
    const DataFolder data(dir.path(), dir.path() / "user");
    const std::string ges(kGeseniusWork);
    const struct {
        const char* page;
        const char* file;  // nullptr: no picture
    } cases[] = {
        {"0", "ges_000_0001.jpg"}, {"5", "ges_005_0001.jpg"}, {"7", "ges_07_0001.jpg"},
        {"42", "ges_042_0001.jpg"}, {"100", "ges_100_0001.jpg"}, {"581", "ges_581_0001.jpg"},
        {"8", nullptr}, {"582", nullptr}, {"abc", nullptr}, {"../1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const auto found = referencesPicture(data, ges, c.page);
        if (!c.file) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->filename(), c.file);
    }
}

}  // namespace
}  // namespace orvanel
