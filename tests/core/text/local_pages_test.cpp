// The addresses of local pages: only plain names of the two layers, and a file read only when
// what was opened is a regular file inside them, whatever was put in its place.
#include "core/text/local_pages.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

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
    EXPECT_FALSE(localPageOfFile(folder, data.path().string() + "/"));
    // A folder named with a final slash: the same address as without it.
    const auto folderWithSlash = localPageOfFile(folder, user.path().string() + "/tools/");
    ASSERT_TRUE(folderWithSlash);
    EXPECT_EQ(localPagePath(*folderWithSlash), "/tools");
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

// A page the engine would read in UTF-16 or UTF-32 gets the heading all the same, in UTF-8; an
// XML declaration stays before it, ending where the engine ends it (its first ">").
TEST(LocalPages, PolicyHeadingHoldsWhateverThePageEncoding) {
    const std::string policy = "connect-src 'none'";
    const std::string heading = "<meta http-equiv=\"Content-Security-Policy\" content=\"connect-src 'none'\">";
    const auto wide = [](std::string_view mark, std::u32string_view text, int width, bool little) {
        std::string out(mark);
        for (char32_t c : text) {
            std::vector<char32_t> units;
            if (width == 2 && c > 0xFFFF) units = {0xD800 + ((c - 0x10000) >> 10), 0xDC00 + ((c - 0x10000) & 0x3FF)};
            else units = {c};
            for (char32_t u : units)
                for (int k = 0; k < width; ++k)
                    out += static_cast<char>((u >> (8 * (little ? k : width - 1 - k))) & 0xFF);
        }
        return out;
    };
    const std::u32string text = U"<p>\u00E9\U0001D11E</p><script>x()</script>";
    const std::string utf8 = "\xEF\xBB\xBF" + heading + "<p>\xC3\xA9\xF0\x9D\x84\x9E</p><script>x()</script>";
    struct Case {
        const char* name;
        std::string page;
    };
    for (const Case& c : {Case{"utf-16le", wide("\xFF\xFE", text, 2, true)}, Case{"utf-16be", wide("\xFE\xFF", text, 2, false)},
                          Case{"utf-32le", wide(std::string_view("\xFF\xFE\0\0", 4), text, 4, true)},
                          Case{"utf-32be", wide(std::string_view("\0\0\xFE\xFF", 4), text, 4, false)}})
        EXPECT_EQ(withPagePolicy(c.page, policy), utf8) << c.name;
    // A lone surrogate and a cut last unit become U+FFFD.
    EXPECT_EQ(withPagePolicy(std::string("\xFF\xFE\x00\xD8<\0x", 7), policy), "\xEF\xBB\xBF" + heading + "\xEF\xBF\xBD<\xEF\xBF\xBD");
    EXPECT_EQ(withPagePolicy("<?xml version=\"1.0\"?>\n<!DOCTYPE html><html/>", policy),
              "<?xml version=\"1.0\"?>\n<!DOCTYPE html>" + heading + "<html/>");
    // The engine ends the declaration at its first ">": a script after it stays behind the heading.
    EXPECT_EQ(withPagePolicy("<?xml a=\"><script>x()</script>?>", policy), "<?xml a=\">" + heading + "<script>x()</script>?>");
}

}  // namespace
}  // namespace orvanel
