#include "core/text/datafolder.h"
#include "core/text/settings.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <set>

namespace orvanel {
namespace {

using test::W;

TEST(Settings, TableKeysAreUniqueWithDescriptions) {
    std::set<std::string> seen;
    for (const SettingInfo& row : kSettings) {
        EXPECT_TRUE(seen.insert(std::string(row.key)).second) << row.key;
        EXPECT_FALSE(row.description.empty()) << row.key;
        EXPECT_EQ(findSetting(row.key), &row);
    }
    EXPECT_EQ(findSetting("BUG_REPORT_ADDRESS"), findSetting("bug_report_address"));
    EXPECT_EQ(findSetting("no_such_key"), nullptr);
}

TEST(Settings, MissingFileGivesEveryDefault) {
    test::TempDir data, user;
    const Settings s = Settings::load(DataFolder(data.path(), user.path()));
    for (const SettingInfo& row : kSettings) {
        EXPECT_EQ(s.value(row.key), row.defaultValue) << row.key;
        EXPECT_FALSE(s.isSet(row.key));
    }
    EXPECT_EQ(s.value("no_such_key"), "");
}

TEST(Settings, MalformedAndUnknownLinesAreIgnoredAndKept) {
    const std::string file =
        "# comment=not a key\r\n"
        "[section]\r\n"
        "no equals sign\r\n"
        "=no key\r\n"
        "  Bug_Report_Address =  moi@example.org  \r\n"
        "future_key=kept \xC3\xA9 \xCE\xBB\r\n"  // a character outside Windows-1252
        "\r\n"
        "net_interlinear_page=https://first.example/\r\n"
        "net_interlinear_page=https://last.example/\r\n"
        "\x01 garbage\r\n";
    Settings s = Settings::parse(file);
    EXPECT_EQ(s.value("bug_report_address"), "moi@example.org");
    EXPECT_EQ(s.value("net_interlinear_page"), "https://last.example/");
    EXPECT_EQ(s.value("future_key"), W("kept é ?"));
    EXPECT_EQ(s.value("# comment"), "");
    EXPECT_EQ(s.toFileBytes(), file);  // unchanged, it is written back as it was read

    s.set("bug_report_address", W("vous@exemple.fr é\r\nsecond"));
    s.set("net_interlinear_page", "https://new.example/");
    const std::string out = s.toFileBytes();
    EXPECT_NE(out.find("# comment=not a key\r\n[section]\r\nno equals sign\r\n=no key\r\n"), std::string::npos);
    EXPECT_NE(out.find("Bug_Report_Address=vous@exemple.fr \xC3\xA9  second\r\n"), std::string::npos);
    EXPECT_NE(out.find("net_interlinear_page=https://first.example/\r\nnet_interlinear_page=https://new.example/\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("future_key=kept \xC3\xA9 \xCE\xBB\r\n\r\n"), std::string::npos);
    EXPECT_NE(out.find("\x01 garbage\r\n"), std::string::npos);
    EXPECT_EQ(Settings::parse(out).value("bug_report_address"), W("vous@exemple.fr é  second"));
}

TEST(Settings, FileInEitherEncodingReadsAsCoreText) {
    EXPECT_EQ(Settings::parse("\xEF\xBB\xBFkey=Gen\xC3\xA8se\n").value("key"), W("Genèse"));
    // Not UTF-8: read as Windows-1252, and saved back as UTF-8 without loss.
    const Settings legacy = Settings::parse("key=Gen\xE8se\n\xFF\x81\n");
    EXPECT_EQ(legacy.value("key"), W("Genèse"));
    EXPECT_EQ(legacy.toFileBytes(), "key=Gen\xC3\xA8se\n\xC3\xBF\xC2\x81\n");
    EXPECT_EQ(Settings::parse("").value("bug_report_address"), "bogue@orvanel.org");
}

TEST(Settings, ValueSetIsTheValueReadBack) {
    Settings s = Settings::parse("maker_site=a\n");
    s.set("maker_site", "  https://x.example/\r\n ");
    s.set("maker_mail", "\nmoi@example.fr ");
    const Settings back = Settings::parse(s.toFileBytes());
    for (const char* key : {"maker_site", "maker_mail"}) EXPECT_EQ(s.value(key), back.value(key)) << key;
    EXPECT_EQ(back.value("maker_site"), "https://x.example/");
    EXPECT_EQ(back.value("maker_mail"), "moi@example.fr");
}

TEST(Settings, SaveWritesTheUserLayerAndLoadReadsItBack) {
    test::TempDir data, user;
    data.write("tools/orvanel.ini", "bug_report_address=data@example.org\n");
    const DataFolder df(data.path(), user.path());
    Settings s = Settings::load(df);
    EXPECT_EQ(s.value("bug_report_address"), "data@example.org");
    s.set("net_interlinear_page", "https://x.example/");
    ASSERT_TRUE(s.save(df));
    EXPECT_EQ(*readFileBytes(user.path() / "tools/orvanel.ini"),
              "bug_report_address=data@example.org\nnet_interlinear_page=https://x.example/\n");
    EXPECT_EQ(*readFileBytes(data.path() / "tools/orvanel.ini"), "bug_report_address=data@example.org\n");
    EXPECT_EQ(Settings::load(df).value("net_interlinear_page"), "https://x.example/");

    // A folder where the file should be: save fails and says so, nothing is lost.
    test::TempDir user2;
    std::filesystem::create_directories(user2.path() / "tools/orvanel.ini");
    EXPECT_FALSE(s.save(DataFolder(data.path(), user2.path())));
    EXPECT_EQ(*readFileBytes(data.path() / "tools/orvanel.ini"), "bug_report_address=data@example.org\n");
}

}  // namespace
}  // namespace orvanel
