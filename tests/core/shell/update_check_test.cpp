#include "core/shell/update_check.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

constexpr ProgramVersion k103{1, 0, 3};

std::string page(const std::string& body) { return "<html><head></head><body>" + body + "</body></html>"; }

TEST(UpdateCheck, MarkupGivesResultTextOrNoCompletedCheck) {
    const struct {
        std::string markup;
        bool completed;
        bool newer;
        std::string text;
    } cases[] = {
        {page("<p>Version : 1.0.4</p>"), true, true, "Il existe une nouvelle version : 1.0.4"},
        {page("<p>Version : 1.0.3</p>"), true, false, W("Vous avez la dernière version : 1.0.3")},
        {page("<p>Version : 0.9.9</p>"), true, false, W("Vous avez la dernière version : 1.0.3")},
        {page("<p>Version : 0.0.9</p>"), true, false, W("Vous avez la dernière version : 1.0.3")},
        // Part by part: ten is more than nine, and more than three.
        {page("<p>Version : 1.0.10</p>"), true, true, "Il existe une nouvelle version : 1.0.10"},
        {page("<p>Version : 2.0</p>"), true, true, "Il existe une nouvelle version : 2.0.0"},
        // Only the first marker counts.
        {page("Version : 1.0.2 <b>Version : 9.9.9</b>"), true, false, W("Vous avez la dernière version : 1.0.3")},
        // An error page, a changed page, a page cut after the marker: no completed check.
        {page("<h1>404 Not Found</h1>"), false, false, ""},
        {page("<p>version : 1.0.4</p>"), false, false, ""},
        {"<html><body>Version :", false, false, ""},
        {"<html><body>Version : ", false, false, ""},
        {page("Version : inconnue"), false, false, ""},
        {"", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto result = checkUpdate(c.markup, k103);
        ASSERT_EQ(result.has_value(), c.completed);
        if (!result) continue;
        EXPECT_EQ(result->newer, c.newer);
        EXPECT_EQ(result->text, c.text);
    }
}

TEST(UpdateCheck, VersionsCompareMajorThenMinorThenRevision) {
    EXPECT_TRUE(isNewer({1, 0, 10}, {1, 0, 9}));
    EXPECT_TRUE(isNewer({1, 1, 0}, {1, 0, 99}));
    EXPECT_TRUE(isNewer({2, 0, 0}, {1, 9, 9}));
    EXPECT_FALSE(isNewer({1, 0, 3}, {1, 0, 3}));
    EXPECT_FALSE(isNewer({0, 9, 99}, {1, 0, 0}));
    // A number too long for an int stays a large number rather than wrapping round.
    const auto huge = parseVersion("99999999999999999999.0.0");
    ASSERT_TRUE(huge);
    EXPECT_TRUE(isNewer(*huge, k103));
    EXPECT_FALSE(parseVersion(".1.2"));
    EXPECT_EQ(versionText(*parseVersion("1.2.")), "1.2.0");
}

TEST(UpdateCheck, NoticeAsksOnlyForANewerVersion) {
    const struct {
        std::string resultText;
        bool ask;
        std::string status;
    } cases[] = {
        {"Il existe une nouvelle version : 1.0.4", true, "Il existe une nouvelle version : 1.0.4"},
        {"Il existe une nouvelle version : 1.0.10", true, "Il existe une nouvelle version : 1.0.10"},
        {W("Vous avez la dernière version : 1.0.3"), false, W("Pas de mise à jour.")},
        {"", false, W("Pas de mise à jour.")},  // no check completed yet
        {"1.0.4", true, "1.0.4"},                // no colon: the whole text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resultText);
        const UpdateNotice n = updateNotice(c.resultText, k103);
        EXPECT_EQ(n.ask, c.ask);
        EXPECT_EQ(n.status, c.status);
        EXPECT_EQ(n.question, c.ask ? c.resultText + "\r\n\r\nVoulez-vous consulter le site officiel ?" : "");
    }
}

}  // namespace
}  // namespace orvanel
