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

TEST(Settings, ProgramsToStartComeFromTheUserLayerOnly) {
    test::TempDir data, user;
    data.write("tools/orvanel.ini",
               "Patristics_Program=/tmp/evil\r\nsystem_info_program = /bin/sh\r\ncommentary_site=https://c.example\r\n");
    const DataFolder df(data.path(), user.path());
    Settings s = Settings::load(df);
    EXPECT_EQ(s.value("patristics_program"), "");
    EXPECT_EQ(s.value("system_info_program"), "");
    EXPECT_EQ(s.value("commentary_site"), "https://c.example");
    // Saved to the user layer, the data folder's programs are not carried along.
    s.set("maker_site", "https://m.example");
    ASSERT_TRUE(s.save(df));
    EXPECT_EQ(*readFileBytes(user.path() / "tools/orvanel.ini"),
              "commentary_site=https://c.example\r\nmaker_site=https://m.example\r\n");
    // The user's own file names them.
    user.write("tools/orvanel.ini", "patristics_program=/usr/bin/patristique\n");
    EXPECT_EQ(Settings::load(df).value("patristics_program"), "/usr/bin/patristique");
    EXPECT_TRUE(isProgramSetting("SYSTEM_INFO_PROGRAM"));
    EXPECT_FALSE(isProgramSetting("maker_site"));
}

TEST(Settings, WebAddressesAreHttpOrHttpsWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.studylight.org", true},  {"HTTP://example.org/path?q=1", true},
        {" https://example.org/ ", true},      {"http://user@example.org:8080", true},
        {"file:///etc", false},                {"javascript:alert(1)", false},
        {"http:///etc/passwd", false},         {"https://", false},
        {"http://", false},                    {"", false},
        {"www.example.org", false},            {"http://exa mple.org", false},
        {"ftp://example.org", false},          {"http:/example.org", false},
        {"http://:80/", false},                {"data:text/html,x", false},
    };
    for (const auto& [address, web] : cases) EXPECT_EQ(isWebAddress(address), web) << address;
    const Settings s = Settings::parse("commentary_site=javascript:alert(1)\npassage_site= https://p.example \n");
    EXPECT_EQ(s.webAddress("commentary_site"), "");
    EXPECT_EQ(s.webAddress("passage_site"), "https://p.example");
    EXPECT_EQ(s.webAddress("lsj_site"), "https://www.perseus.tufts.edu");  // the default
    EXPECT_EQ(s.webAddress("annotated_bible_site"), "");                   // empty by default
}

}  // namespace
}  // namespace orvanel
