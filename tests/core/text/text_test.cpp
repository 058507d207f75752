#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/html.h"
#include "core/text/html_append.h"
#include "core/text/page_bytes.h"
#include "core/text/lines.h"
#include "core/text/url.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvanel {
namespace {

using test::W;

TEST(Cp1252, LowerAndUpperKeepSignsWithoutCase) {
    EXPECT_EQ(lowerCp1252(W("GENÈSE Œuvre ÉÀÇ")), W("genèse œuvre éàç"));
    EXPECT_EQ(upperCp1252(W("genèse œuvre")), W("GENÈSE ŒUVRE"));
    // × ÷ ß and the punctuation of the upper half have no case.
    EXPECT_EQ(lowerCp1252(W("×ß÷‹»")), W("×ß÷‹»"));
    EXPECT_EQ(upperCp1252(W("×ß÷")), W("×ß÷"));
}

TEST(Cp1252, TrimRemovesBlanksOnly) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trim(""), "");
}

TEST(Cp1252, AllBytesRoundTripThroughUtf8) {
    std::string all;
    for (int i = 1; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("\x80\xE8"), "€è");
    EXPECT_EQ(utf8ToCp1252("λ"), "?");
}

TEST(Url, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncodeBytes("Jean 3:16"), "Jean%203%3A16");
    EXPECT_EQ(percentEncodeBytes("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(percentEncodeBytes("&?=/#\"\x01"), "%26%3F%3D%2F%23%22%01");
    EXPECT_EQ(percentEncodeBytes("Gen\xE8se"), "Gen%E8se");
    EXPECT_EQ(percentEncodeText("Gen\xE8se"), "Gen%C3%A8se");
    EXPECT_EQ(percentEncodeText(""), "");
}

TEST(Chain, StepsRunInOrderOverWholeText) {
    // Each step sees the previous step's output: "ab" -> "bb" -> "cc".
    constexpr std::array<ChainStep, 2> chain{{{"a", "b"}, {"b", "c"}}};
    EXPECT_EQ(applied("ab", chain), "cc");
    constexpr std::array<ChainStep, 2> reversed{{{"b", "c"}, {"a", "b"}}};
    EXPECT_EQ(applied("ab", reversed), "bc");
}

TEST(Chain, ReplaceAllDoesNotRescanReplacedText) {
    EXPECT_EQ(replaced("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaced("--x--", "--", "-"), "-x-");
    EXPECT_EQ(replaced("abc", "", "x"), "abc");
    EXPECT_EQ(replaced("abcabc", "bc", ""), "aa");
}

TEST(Chain, DeleteChars) {
    std::string s = W("a,b/c`dÅe");
    deleteChars(s, W(",/`Å"));
    EXPECT_EQ(s, "abcde");
}

TEST(Lines, TerminatorsAndLastLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        // Lines longer than the sixteen bytes looked at together, each kind of break.
        {std::string(20, 'x') + "\r" + std::string(17, 'y') + "\n" + std::string(33, 'z') + "\r\n" +
             std::string(16, 'w') + "\n\r" + std::string(15, 'v'),
         {std::string(20, 'x'), std::string(17, 'y'), std::string(33, 'z'), std::string(16, 'w'), "",
          std::string(15, 'v')}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (auto l : splitLines(c.text)) got.emplace_back(l);
        EXPECT_EQ(got, c.lines) << "text: " << c.text;
    }
}

TEST(Lines, CommaFields) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"Gen-1-1-Au commencement~ Dieu\r\nGen-1-2-La terre", {"Gen-1-1-Au commencement~ Dieu", "Gen-1-2-La terre"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\r\na", {"", "a"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        FieldCursor f(c.text);
        std::string_view field;
        while (f.next(field)) got.emplace_back(field);
        EXPECT_EQ(got, c.fields) << "text: " << c.text;
    }
}

TEST(Lines, SplitHelpers) {
    auto s = splitAt("Gen 1:1 Au", ' ');
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.head, "Gen");
    EXPECT_EQ(s.rest, "1:1 Au");
    EXPECT_FALSE(splitAt("Gen", ' ').found);
    EXPECT_EQ(splitAll("a,,b", ',').size(), 3u);
    EXPECT_EQ(tildeToComma("a~ b~"), "a, b,");
}

TEST(DataFolder, FindsPathsWhateverTheLetterCase) {
    test::TempDir data, user;
    data.write("Tools/Prefs.INI", "BFC\r\n");
    data.write("modules/NP/Genèse 1-1.txt", "note");
    DataFolder df(data.path(), user.path());
    ASSERT_TRUE(df.find("\\tools\\prefs.ini"));
    EXPECT_EQ(*df.read("\\TOOLS\\prefs.ini"), "BFC\r\n");
    EXPECT_EQ(*df.read("/tools/PREFS.ini"), "BFC\r\n");
    EXPECT_TRUE(df.exists(W("\\modules\\np\\GENÈSE 1-1.txt")));
    EXPECT_FALSE(df.exists("\\tools\\missing.txt"));
    EXPECT_FALSE(df.exists("\\tools\\..\\tools\\prefs.ini"));
    EXPECT_EQ(df.read("\\tools\\missing.txt"), nullptr);
}

TEST(DataFolder, WritesLandInUserLayerAndShadowTheData) {
    test::TempDir data, user;
    data.write("tools/prefs.ini", "BFC\r\n");
    DataFolder df(data.path(), user.path());
    ASSERT_TRUE(df.writeWhole("\\TOOLS\\PREFS.INI", "LSG\r\n"));
    // The data folder keeps its file; the user layer takes the data layer's spelling.
    EXPECT_EQ(*readFileBytes(data.path() / "tools/prefs.ini"), "BFC\r\n");
    EXPECT_TRUE(std::filesystem::exists(user.path() / "tools/prefs.ini"));
    EXPECT_EQ(*df.read("\\tools\\prefs.ini"), "LSG\r\n");
    // A rewrite of the same size is seen (the cache checks the file on disk).
    ASSERT_TRUE(df.writeWhole("\\tools\\prefs.ini", "KJV\r\n"));
    EXPECT_EQ(*df.read("\\tools\\prefs.ini"), "KJV\r\n");
}

TEST(DataFolder, AppendCopiesTheDataFileUpFirst) {
    test::TempDir data, user;
    data.write("lex/mine.txt", "one\r\n");
    DataFolder df(data.path(), user.path());
    ASSERT_TRUE(df.append("\\lex\\mine.txt", "two\r\n"));
    ASSERT_TRUE(df.append("\\lex\\mine.txt", "three\r\n"));
    EXPECT_EQ(*df.read("\\lex\\mine.txt"), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(*readFileBytes(data.path() / "lex/mine.txt"), "one\r\n");
}

TEST(DataFolder, PlacesLookedInNameTheFileOnceInsideTheDataFolder) {
    test::TempDir data, user;
    data.write("Modules/NP/x.txt", "");
    const DataFolder df(data.path(), user.path());
    // Missing: its path inside the data folder, the folders on disk spelled as there.
    EXPECT_EQ(df.placesLookedIn(W("\\modules\\np\\Genèse.txt")), W("Modules/NP/Genèse.txt"));
    // Found: its path inside the layer that holds it.
    user.write("modules/np/Genèse.txt", "");
    EXPECT_EQ(df.placesLookedIn(W("\\modules\\np\\genèse.txt")), W("modules/np/Genèse.txt"));
    EXPECT_EQ(DataFolder({}, user.path()).placesLookedIn("\\a.txt"), "a.txt");
    EXPECT_EQ(df.notFoundMessage("\\tools\\none.txt"), "Le fichier tools/none.txt est introuvable.");
}

// The folder's entries, names only, to see that a failed append leaves no temporary file.
std::vector<std::string> entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every page written names its encoding: the program's own Windows-1252, or UTF-8 for a page
// in UTF-8; a page that names one already, and files that are no page, are written as given.
TEST(DataFolder, PagesWrittenDeclareTheirEncoding) {
    test::TempDir user;
    const DataFolder df({}, user.path());
    const std::string meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    struct Case { std::string_view path; std::string bytes, written; };
    const std::string cp1252Page = "<html>Liste compl\xE8te</html>";
    const std::string utf8Page = "<p>\xD7\x91\xD7\xA8</p>";
    const std::string declared = "<html><head><meta charset='iso-8859-1'></head>\xE9</html>";
    const Case cases[] = {
        {"\\modules\\TC\\temp.htm", cp1252Page, meta + "windows-1252\">\r\n" + cp1252Page},
        {"\\tools\\temp.HTML", utf8Page, meta + "utf-8\">\r\n" + utf8Page},
        {"\\tools\\plain.htm", "<b>ASCII</b>", "<b>ASCII</b>"},
        {"\\tools\\temp2.html", declared, declared},
        {"\\tools\\temp.txt", cp1252Page, cp1252Page},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(df.writeWhole(c.path, c.bytes));
        EXPECT_EQ(*readFileBytes(df.userPath(c.path)), c.written) << c.path;
    }
    // A cut UTF-8 sequence is no UTF-8.
    EXPECT_NE(withEncodingDeclared("\xC3").find("windows-1252"), std::string::npos);
}

// Escaping into a page being built gives what escapeHtml gives, wherever the markup bytes
// stand among the runs; the page grows past the room it was given.
TEST(Html, EscapedIntoAPageAsEscapeHtmlEscapes) {
    std::mt19937 random(7);
    PageBytes page(16);
    std::string whole;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const std::size_t n = random() % 40;
        for (std::size_t k = 0; k < n; ++k) text += "ab &<>\xE9\""[random() % 8];
        std::string out = "x";
        appendEscapedHtml(out, text);
        EXPECT_EQ(out, "x" + escapeHtml(text)) << text;
        appendEscapedHtml(page, text);
        whole += escapeHtml(text);
    }
    EXPECT_EQ(page.view(), whole);
}

// UTF-8 typed by the user, for a Windows-1252 page: the code page's characters as its bytes,
// Greek and Hebrew as references the page shows as those letters, markup escaped; a byte that
// starts no character does not swallow the ones after it.
TEST(Html, Utf8EscapedForAWindows1252Page) {
    const struct {
        const char* utf8;
        const char* html;
    } cases[] = {
        {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", "&#955;&#972;&#947;&#959;&#962;"},  // λόγος
        {"\xD7\x90\xD7\x95\xD7\xA8", "&#1488;&#1493;&#1512;"},                          // אור
        {"l'ab\xC3\xAEme \xE2\x82\xAC <b>&", "l'ab\xEEme \x80 &lt;b&gt;&amp;"},
        {"a\xCE" "b\xFF" "c", "a&#65533;b&#65533;c"},
        {"\xF0\x9F\x93\x96", "&#128214;"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeHtmlFromUtf8(c.utf8), c.html) << c.utf8;
}

TEST(DataFolder, AppendThatFailsHalfWayLeavesTheFileAsItWas) {
    test::TempDir data, user;
    DataFolder df(data.path(), user.path());
    const std::string earlier = "one\r\ntwo \xE9\r\n";
    ASSERT_TRUE(df.append("\\lex\\mine.txt", earlier));
    const auto file = user.path() / "lex/mine.txt";

    // The disk refuses the bytes part way through the new record (a file-size limit stops
    // root too): in place, half the record would stay behind.
    {
        const std::string record(4096, 'x');
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = earlier.size() + record.size() / 2;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool appended = df.append("\\lex\\mine.txt", record);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(appended);
    }
    EXPECT_EQ(*readFileBytes(file), earlier);
    EXPECT_EQ(entries(file.parent_path()), std::vector<std::string>{"mine.txt"});

    // The file replaced by a folder: nothing is written into or over it.
    test::TempDir user2;
    DataFolder df2(data.path(), user2.path());
    std::filesystem::create_directories(user2.path() / "lex/mine.txt");
    user2.write("lex/mine.txt/inside", earlier);
    EXPECT_FALSE(df2.append("\\lex\\mine.txt", "three\r\n"));
    EXPECT_EQ(*readFileBytes(user2.path() / "lex/mine.txt/inside"), earlier);
    EXPECT_EQ(entries(user2.path() / "lex"), std::vector<std::string>{"mine.txt"});

    // The user folder cannot take the file (a file stands where its folder should be): the
    // data layer's file stays as it is.
    test::TempDir data3, user3;
    data3.write("lex/mine.txt", earlier);
    user3.write("lex", "not a folder");
    DataFolder df3(data3.path(), user3.path());
    EXPECT_FALSE(df3.append("\\lex\\mine.txt", "three\r\n"));
    EXPECT_EQ(*readFileBytes(data3.path() / "lex/mine.txt"), earlier);
    EXPECT_EQ(*readFileBytes(user3.path() / "lex"), "not a folder");
}

TEST(DataFolder, AtomicWriteLeavesNoTemporaryFile) {
    test::TempDir dir;
    const auto p = dir.path() / "a" / "temp.html";
    ASSERT_TRUE(writeFileAtomic(p, "<html>"));
    EXPECT_EQ(*readFileBytes(p), "<html>");
    std::size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(p.parent_path())) { (void)e; ++n; }
    EXPECT_EQ(n, 1u);
    // Written over: the new bytes under the name, its permissions kept, nothing else left in
    // the folder; a second name of the old file keeps the old bytes.
    std::filesystem::permissions(p, std::filesystem::perms(0640));
    std::filesystem::create_hard_link(p, dir.path() / "old.html");
    ASSERT_TRUE(writeFileAtomic(p, "<html><body>"));
    EXPECT_EQ(*readFileBytes(p), "<html><body>");
    EXPECT_EQ(std::filesystem::status(p).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(*readFileBytes(dir.path() / "old.html"), "<html>");
    n = 0;
    for (auto& e : std::filesystem::directory_iterator(p.parent_path())) { (void)e; ++n; }
    EXPECT_EQ(n, 1u);
    // A folder in the way: the write fails and reports it.
    std::filesystem::create_directories(dir.path() / "blocked");
    EXPECT_FALSE(writeFileAtomic(dir.path() / "blocked", "x"));
}

TEST(DataFolder, TwoProcessesAppendingAtOnceLoseNothing) {
    test::TempDir data, user;
    data.write("lex/mine.dic", "\"d\xE9" "j\xE0\"\r\n");
    const DataFolder df(data.path(), user.path());
    constexpr int kEach = 300;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            bool ok = true;
            for (int i = 0; i < kEach; ++i)
                ok = df.append("\\lex\\mine.dic", "\"" + std::to_string(c) + "-" + std::to_string(i) + "\"\r\n") && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string all = *readFileBytes(user.path() / "lex/mine.dic");
    EXPECT_TRUE(all.starts_with("\"d\xE9" "j\xE0\"\r\n"));
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 2 * kEach);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kEach; ++i)
            EXPECT_NE(all.find("\"" + std::to_string(c) + "-" + std::to_string(i) + "\"\r\n"), std::string::npos);
}

TEST(DataFolder, AUserFileThatIsALinkIsWrittenThroughIt) {
    test::TempDir data, user, elsewhere;
    const auto target = elsewhere.write("notes/mine.txt", "one\r\n");
    std::filesystem::create_directories(user.path() / "modules/NP");
    const auto link = user.path() / "modules/NP/Gen.txt";
    std::filesystem::create_symlink(std::filesystem::relative(target, link.parent_path()), link);
    ::chmod(target.c_str(), 0640);
    const DataFolder df(data.path(), user.path());
    ASSERT_TRUE(df.append("\\modules\\NP\\Gen.txt", "two\r\n"));
    ASSERT_TRUE(df.writeUserFile("\\modules\\NP\\gen.txt", *df.read("\\modules\\NP\\Gen.txt") + "three\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(*readFileBytes(target), "one\r\ntwo\r\nthree\r\n");
    // The target keeps its permissions; nothing is left beside it.
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(entries(target.parent_path()), std::vector<std::string>{"mine.txt"});
}

TEST(DataFolder, StaleTemporaryFilesGoAtStart) {
    test::TempDir user;
    // A process that has ended, and this one, which runs.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended), alive = std::to_string(::getpid());
    user.write("modules/NP/Gen 1-1.txt.tmp" + dead + "-0", std::string(1000, 'x'));
    user.write("tools/deep/prefs.ini.tmp" + dead + "-12", "x");
    user.write("tools/temp.html.tmp" + alive + "-3", "being written");
    const auto old = user.write("tools/old.txt.tmp" + alive + "-4", "a day old");
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
    user.write("tools/mine.tmp", "a user's file");
    user.write("tools/notes.tmp1-x", "not ours either");
    EXPECT_EQ(removeStaleTemporaryFiles(user.path()), 3u);
    EXPECT_EQ(entries(user.path() / "tools"), (std::vector<std::string>{"deep", "mine.tmp", "notes.tmp1-x",
                                                                       "temp.html.tmp" + alive + "-3"}));
    EXPECT_EQ(entries(user.path() / "modules/NP"), std::vector<std::string>{});
}

TEST(DataFolder, FullPathsStayInsideTheirLayer) {
    test::TempDir data, user;
    const DataFolder df(data.path(), user.path());
    const auto p = df.fullPath("\\modules\\dictionnaires\\vincent\\..\\..\\..\\..\\secret.htm");
    EXPECT_EQ(p, user.path() / "modules/dictionnaires/vincent/secret.htm");
    EXPECT_EQ(df.fullPath("..\\..\\etc\\passwd"), user.path() / "etc/passwd");
}

TEST(DataFolder, AFileThatIsThereButCannotBeReadSaysSo) {
    test::TempDir data, user;
    std::filesystem::create_directories(data.path() / "lex/dico.txt");
    data.write("lex/empty.txt", "");
    const DataFolder df(data.path(), user.path());
    EXPECT_EQ(df.read("\\lex\\dico.txt"), nullptr);
    const std::string folder = "Le fichier lex/dico.txt ne peut pas \xEAtre lu : c'est un dossier.";
    EXPECT_EQ(df.missingOrEmptyMessage("\\lex\\dico.txt"), folder);
    EXPECT_EQ(df.notFoundMessage("\\lex\\dico.txt"), folder);
    // Missing and empty files keep their messages.
    EXPECT_TRUE(df.missingOrEmptyMessage("\\lex\\empty.txt").ends_with(" est introuvable ou vide."));
    EXPECT_TRUE(df.notFoundMessage("\\lex\\none.txt").ends_with(" est introuvable."));
    if (::geteuid() != 0) {  // root reads whatever the permissions
        const auto locked = data.write("lex/locked.txt", "x");
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(df.notFoundMessage("\\lex\\locked.txt"),
                  "Le fichier lex/locked.txt existe mais ne peut pas \xEAtre lu : acc\xE8s refus\xE9.");
    }
}

TEST(DataFolder, MessagesShowUserPathsAsWindows1252Text) {
    test::TempDir base;
    const DataFolder df({}, base.path() / "donn\xC3\xA9" "es");
    EXPECT_EQ(df.shownUserPath("\\lex\\mine.dic"), W((base.path() / "données/lex/mine.dic").string()));
}

TEST(FileCache, HoldsAtMostItsLimitLeastRecentlyUsedOut) {
    test::TempDir dir;
    const auto a = dir.write("a", std::string(60, 'a'));
    const auto b = dir.write("b", std::string(30, 'b'));
    const auto c = dir.write("c", std::string(30, 'c'));
    const auto big = dir.write("big", std::string(200, 'x'));
    const std::size_t previous = setFileCacheLimit(100);
    const auto a1 = readFileCached(a);
    const auto b1 = readFileCached(b);
    EXPECT_EQ(readFileCached(a), a1);  // kept, and now the most recently used
    readFileCached(c);                 // 120 bytes: the least recently used goes
    EXPECT_EQ(readFileCached(a), a1);
    EXPECT_NE(readFileCached(b), b1);  // read again, and kept in place of "a"
    EXPECT_EQ(*readFileCached(b), std::string(30, 'b'));
    const auto c1 = readFileCached(c);
    EXPECT_EQ(readFileCached(c), c1);
    // A file larger than the whole limit is read each time, never kept.
    const auto big1 = readFileCached(big);
    EXPECT_EQ(big1->size(), 200u);
    EXPECT_NE(readFileCached(big), big1);
    // A smaller limit drops files at once.
    setFileCacheLimit(0);
    EXPECT_NE(readFileCached(c), c1);
    setFileCacheLimit(previous);
}

}  // namespace
}  // namespace orvanel
