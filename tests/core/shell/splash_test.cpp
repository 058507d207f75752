#include "core/shell/splash.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(Splash, VersionAndDateLabels) {
    EXPECT_EQ(versionLabel(kProgramVersion), "Version 1.0.3");
    EXPECT_EQ(versionLabel({10, 0, 12}), "Version 10.0.12");
    EXPECT_EQ(dateLabel("05/03/2024"), "Nous sommes le 05/03/2024");
}

TEST(Splash, GlossOfThirtyCharactersOrMoreIsCut) {
    const std::string g29 = W("éééééééééééééééééééééééééééé."), g30 = g29 + "x";
    ASSERT_EQ(g29.size(), 29u);  // one byte per character
    const struct {
        std::string gloss;
        std::string shown;
    } cases[] = {
        {"", ""},
        {g29, g29},
        {g30, g30.substr(0, 15) + "..."},
        {"fils, petit-fils, descendant, jeune homme", "fils, petit-fil..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gloss);
        EXPECT_EQ(splashGloss(c.gloss), c.shown);
    }
    EXPECT_EQ(splashGloss(g30).size(), 18u);
}

}  // namespace
}  // namespace orvanel
