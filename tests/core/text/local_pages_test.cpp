// The addresses of local pages: only plain names of the two layers, and a file read only when
// what was opened is a regular file inside them, whatever was put in its place.
#include "core/text/local_pages.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orvanel {
namespace {

namespace fs = std::filesystem;

TEST(LocalPages, AddressesNameOnlyPlainFilesOfALayer) {
    struct Case {
        const char* host;
        const char* path;
        bool ok;
    };
    for (const Case& c : {Case{"data", "/modules/TC/page.htm", true}, Case{"USER", "/a//b/./c.htm", true},
                          Case{"data", "/modules/../../etc/passwd", false}, Case{"data", "/a\\..\\b", false},
                          Case{"other", "/a.htm", false},
                          Case{"data", "/", false}, Case{"data", "/a\x01.htm", false}}) {
        EXPECT_EQ(parseLocalPageAddress(c.host, c.path).has_value(), c.ok) << c.host << c.path;
    }
    // A NUL byte in the path is no plain name.
    EXPECT_FALSE(parseLocalPageAddress("data", std::string_view("/a\0b", 4)));
    const auto a = parseLocalPageAddress("USER", "/a//b/./c.htm");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->layer, PageLayer::User);
    EXPECT_EQ(localPagePath(*a), "/a/b/c.htm");
}

TEST(LocalPages, FilesOfTheLayersBecomeAddressesAndOthersDoNot) {
    test::TempDir data, user;
    const DataFolder folder(data.path(), user.path());
    const auto inData = localPageOfFile(folder, data.path() / "modules" / "x.htm");
    ASSERT_TRUE(inData);
    EXPECT_EQ(inData->layer, PageLayer::Data);
    EXPECT_EQ(localPagePath(*inData), "/modules/x.htm");
    EXPECT_EQ(localPageOfFile(folder, user.path() / "tools" / "temp.htm")->layer, PageLayer::User);
    EXPECT_FALSE(localPageOfFile(folder, "/etc/passwd"));
    EXPECT_FALSE(localPageOfFile(folder, data.path() / ".." / "secret.txt"));
    EXPECT_FALSE(localPageOfFile(folder, data.path()));
}

TEST(LocalPages, ReadsOnlyRegularFilesInsideTheLayers) {
    test::TempDir data, user, outside;
    const DataFolder folder(data.path(), user.path());
    data.write("modules/Page.htm", "<p>page</p>");
    data.write("tools/style.css", "p{}");
    outside.write("secret.txt", "SECRET");
    fs::create_symlink(outside.path() / "secret.txt", data.path() / "modules" / "lien.htm");
    fs::create_symlink("/dev/zero", data.path() / "modules" / "zero.htm");
    ASSERT_EQ(::mkfifo((data.path() / "modules" / "fifo.htm").c_str(), 0644), 0);
    fs::create_directories(data.path() / "modules" / "dossier.htm");
    // A second name in the data folder of a file outside: the same file by every other check.
    fs::create_hard_link(outside.path() / "secret.txt", data.path() / "modules" / "double.htm");

    const auto read = [&](const char* host, const char* path) {
        return readLocalPage(folder, *parseLocalPageAddress(host, path));
    };
    // Letter case does not matter, and a file missing from the user layer is the data folder's.
    const LocalPageRead page = read("data", "/MODULES/page.htm");
    EXPECT_EQ(page.status, LocalPageRead::Status::Served);
    EXPECT_EQ(page.bytes, "<p>page</p>");
    EXPECT_EQ(read("user", "/tools/style.css").bytes, "p{}");
    EXPECT_EQ(read("data", "/modules/none.htm").status, LocalPageRead::Status::Missing);

    struct Refused {
        const char* path;
        const char* why;
    };
    for (const Refused& r : {Refused{"/modules/lien.htm", "hors du dossier du programme"},
                             Refused{"/modules/zero.htm", "n'est pas un fichier ordinaire"},
                             Refused{"/modules/fifo.htm", "n'est pas un fichier ordinaire"},
                             Refused{"/modules/dossier.htm", "c'est un dossier"},
                             Refused{"/modules/double.htm", "plusieurs liens"}}) {
        const LocalPageRead got = read("data", r.path);
        EXPECT_EQ(got.status, LocalPageRead::Status::Refused) << r.path;
        EXPECT_TRUE(got.bytes.empty());
        EXPECT_NE(got.problem.find(r.why), std::string::npos) << got.problem;
        EXPECT_NE(got.problem.find(fs::path(r.path).filename().string()), std::string::npos) << got.problem;
    }
    // Beyond the bound.
    EXPECT_EQ(readLocalPage(folder, *parseLocalPageAddress("data", "/modules/page.htm"), 4).status,
              LocalPageRead::Status::Refused);
}

TEST(LocalPages, ThePolicyComesFirstButAfterTheDoctype) {
    const std::string policy = "default-src 'none'";
    EXPECT_TRUE(withPagePolicy("<p>x</p>", policy).starts_with("<meta http-equiv=\"Content-Security-Policy\""));
    const std::string typed = withPagePolicy("\xEF\xBB\xBF  <!DOCTYPE html><p>x</p>", policy);
    EXPECT_TRUE(typed.starts_with("\xEF\xBB\xBF  <!DOCTYPE html><meta http-equiv")) << typed;
    EXPECT_TRUE(typed.ends_with("<p>x</p>"));
}

}  // namespace
}  // namespace orvanel
