// Every reader of a data file goes through the reading checks: a file linked to a device or
// put there as a fifo is said, never read without end nor opened to block. A text whose bytes
// are no text (empty, UTF-16, binary) is said by the searches, not counted as holding nothing.
#include "core/concordance/concordance.h"
#include "core/concordance/concordance_pages.h"
#include "core/corpora/talmud.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/search/finds.h"
#include "core/search/french_search.h"
#include "core/search/greek_hebrew_search.h"
#include "core/search/scan_text.h"
#include "core/studytools/text_pdf.h"
#include "core/text/big_buffer.h"
#include "core/text/datafolder.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace orvanel {
namespace {

namespace fs = std::filesystem;
using test::W;

// Ends the run when a reader does not come back: a reader blocked on a fifo or reading a device
// without end would otherwise hang the suite.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            std::fprintf(stderr, "%s did not come back: blocked, or reading without end\n", what_.c_str());
            std::abort();
        }
    }
    std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

search::SearchRequest request(std::string_view words) { return search::makeRequest(words, "", false, "bible"); }

// Each reader: the data file it reads, and what it says (its message, or its text when it has no
// message of its own).
struct Reader {
    const char* name;
    std::string_view file;
    std::function<std::string(const DataFolder&)> said;
};

const std::vector<Reader>& readers() {
    static const std::vector<Reader> table = {
        {"DataFolder::read", "\\lex\\liste.txt",
         [](const DataFolder& d) { return d.read("\\lex\\liste.txt") ? "read" : d.notFoundMessage("\\lex\\liste.txt"); }},
        {"readIntoBigBuffer", "\\lex\\liste.txt",
         [](const DataFolder& d) {
             return readIntoBigBuffer(*d.find("\\lex\\liste.txt")) ? "read" : d.notFoundMessage("\\lex\\liste.txt");
         }},
        {"chapter reader", "\\modules\\Vg\\vulgate.txt",
         [](const DataFolder& d) { return fctLireVUL2008(d, "Jean", "1", "1").problem; }},
        {"French search", search::kFrenchText,
         [](const DataFolder& d) { return search::fctRechLSG1(d, request("dieu")).message; }},
        {"Greek search", search::kGreekText,
         [](const DataFolder& d) { return search::fctRechNA271(d, request("logos")).message; }},
        {"find", search::kFrenchText, [](const DataFolder& d) { return search::fctFindLSG(d, "dieu").message; }},
        {"list concordance", "\\modules\\LSG\\lsgfr.txt",
         [](const DataFolder& d) { return concordance::concordanceSearch(d, "LSG", "dieu").label; }},
        {"concordance page", "\\modules\\Vg\\vulgate.txt",
         [](const DataFolder& d) { return concordance::fctConcordanceVulgate(d, "deus").failure; }},
        {"Talmud search", corpora::kTalmudText, [](const DataFolder& d) { return fctConcordanceTAL(d, "red").problem; }},
        {"text to PDF", "\\tools\\texte.txt",
         [](const DataFolder& d) {
             const fs::path in = *d.find("\\tools\\texte.txt");
             return convertFileToPdf(in, d.userDir() / "out.pdf", "texte.txt", PdfOptions{}, PdfDateTime{});
         }},
    };
    return table;
}

TEST(GuardedReads, EveryReaderSaysADeviceOrAFifoAndComesBack) {
    const std::string notAFile = " ne peut pas \xEAtre lu : ce n'est pas un fichier ordinaire.";
    for (const Reader& r : readers()) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (fifo ? " / fifo" : " / link to /dev/zero"));
            test::TempDir dir;
            const DataFolder data(dir.path() / "data", dir.path() / "user");
            const fs::path place = data.pathForWrite(r.file);
            fs::remove(place);
            if (fifo) ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0);
            else fs::create_symlink("/dev/zero", place);
            std::string said;
            {
                const Watchdog watchdog(r.name);
                said = r.said(data);
            }
            EXPECT_NE(said.find(notAFile), std::string::npos) << said;
        }
    }
}

TEST(GuardedReads, AFileLargerThanTheBoundIsSaidUnread) {
    test::TempDir dir;
    const fs::path big = dir.path() / "big.txt";
    {
        std::FILE* f = std::fopen(big.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    fs::resize_file(big, kMaxReadBytes + 1);  // sparse: nothing is written
    EXPECT_EQ(readFileBytes(big), std::nullopt);
    EXPECT_EQ(unreadableFileMessage(big), "Le fichier " + W(big.string()) + " ne peut pas \xEAtre lu : il d\xE9passe 1024 Mo.");
    EXPECT_EQ(unreadableFileMessage(big, kMaxDocumentBytes), std::nullopt);
}

TEST(DamagedText, ReasonsOfBytesThatAreNoText) {
    const std::string random = [] {
        std::string s;
        std::uint32_t x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1103515245u + 12345u;
            s += static_cast<char>((x >> 16) & 0xFF);
        }
        s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());  // no null byte: the control characters tell
        return s;
    }();
    const struct {
        std::string bytes;
        std::optional<std::string> reason;
    } cases[] = {
        {"Gen 1:1 Au commencement, Dieu cr\xE9" "a\tles cieux\r\nGen 1:2 \x1A", std::nullopt},
        {"", "il est vide"},
        {"\xFF\xFEG\0e\0n\0", "il est en UTF-16"},
        {std::string("G\0e\0n\0 \0\x31\0", 10), "il contient des octets nuls"},
        {std::string(1000, '\0'), "il contient des octets nuls"},
        {random, "ce n'est pas un texte"},
        // A stray null byte (one in a line, or a few in a short text) leaves it a text.
        {std::string("Gen 1:1 Au commencement\0Dieu\r\n", 31), std::nullopt},
        {std::string("Dieu\0cr\xE9" "a\0les cieux et la terre", 28), std::nullopt},
        {std::string("Gen 1:1 Dieu\0\0\0\0\0\0\0\0\0\0\0\0", 24), "il contient des octets nuls"},
    };
    for (const auto& c : cases) EXPECT_EQ(damagedTextReason(c.bytes), c.reason) << c.bytes.size();
}

// The four damaged forms of a text, and what the message says of each.
const struct {
    const char* name;
    std::string bytes;
    const char* reason;
} kDamaged[] = {
    {"empty", "", "il est vide"},
    {"UTF-16", std::string("\xFF\xFEG\0e\0n\0 \0\x31\0:\0\x31\0 \0D\0i\0e\0u\0", 24), "il est en UTF-16"},
    {"null bytes", std::string(5000, '\0'), "il contient des octets nuls"},
    {"random bytes", std::string(
         "\x8f\x13\xa7\x02\xc4\x1b\x7f\x05\x91\x0e\xd3\x16\x04\xe8\x1f\x3c\x11\x99\x07\x18\xb2\x0b\x1c\x06", 24),
     "ce n'est pas un texte"},
};

TEST(DamagedText, SearchesConcordancesAndFindsSayTheTextCannotBeRead) {
    struct Search {
        const char* name;
        std::string_view file;  // as found in the data folder
        std::function<std::string(const DataFolder&)> said;
    };
    const Search searches[] = {
        {"lsg dieu", "modules/LSG/lsgfr.txt",
         [](const DataFolder& d) { return concordance::concordancePageFor(d, concordance::PageText::LSG, "dieu", false).failure; }},
        {"LSG list concordance", "modules/LSG/lsgfr.txt",
         [](const DataFolder& d) { return concordance::concordanceSearch(d, "LSG", "dieu").label; }},
        {"French search", "modules/LSG/lsgfr.txt",
         [](const DataFolder& d) { return search::fctRechLSG5(d, request("dieu")).message; }},
        {"LSG find", "modules/LSG/lsgfr.txt", [](const DataFolder& d) { return search::fctFindLSG(d, "dieu").message; }},
        {"na", "modules/NA27/na27.txt",
         [](const DataFolder& d) { return concordance::concordancePageFor(d, concordance::PageText::NA27, "logos", false).failure; }},
        {"Greek search", "modules/NA27/na27.txt",
         [](const DataFolder& d) { return search::fctRechNA271(d, request("logos")).message; }},
        {"lxx", "modules/LXX/lxxt.txt",
         [](const DataFolder& d) { return concordance::concordancePageFor(d, concordance::PageText::LXX, "logos", false).failure; }},
        {"Septuagint search", "modules/LXX/lxx.txt",
         [](const DataFolder& d) { return search::fctConcordanceLXXR1(d, "logos").message; }},
        {"tm", "modules/bhs/tm.txt",
         [](const DataFolder& d) { return concordance::concordancePageFor(d, concordance::PageText::TM, "brA", false).failure; }},
        {"TM find", "modules/bhs/tm.txt", [](const DataFolder& d) { return search::fctFindTM(d, "brA").message; }},
        {"vul", "modules/Vg/vulgate.txt",
         [](const DataFolder& d) { return concordance::concordancePageFor(d, concordance::PageText::Vulgate, "deus", false).failure; }},
        {"tal", "modules/BVT/bvt.txt", [](const DataFolder& d) { return fctConcordanceTAL(d, "red").problem; }},
        {"tmn", "modules/TMN/TMN.txt", [](const DataFolder& d) { return search::fctFindTMN(d, "shalom").message; }},
        {"Tresmontant list concordance", "modules/TRES/Tresmontant.txt",
         [](const DataFolder& d) { return concordance::concordanceSearch(d, "Tresmontant", "dieu").label; }},
    };
    for (const Search& s : searches) {
        for (const auto& damaged : kDamaged) {
            SCOPED_TRACE(std::string(s.name) + " / " + damaged.name);
            test::TempDir dir;
            dir.write("data/" + std::string(s.file), damaged.bytes);
            const DataFolder data(dir.path() / "data", dir.path() / "user");
            EXPECT_EQ(s.said(data), "Le fichier " + std::string(s.file) + " ne peut pas \xEAtre lu : " + damaged.reason + ".");
        }
    }
}

TEST(DamagedText, ChapterReadersSayItToo) {
    for (const auto& damaged : kDamaged) {
        SCOPED_TRACE(damaged.name);
        test::TempDir dir;
        dir.write("data/modules/Vg/vulgate.txt", damaged.bytes);
        const DataFolder data(dir.path() / "data", dir.path() / "user");
        const std::string said = fctLireVUL2008(data, "Jean", "1", "1").problem;
        // An empty text keeps the message of a text that must hold something.
        EXPECT_EQ(said, std::string_view(damaged.name) == "empty"
                            ? "Le fichier modules/Vg/vulgate.txt est introuvable ou vide."
                            : "Le fichier modules/Vg/vulgate.txt ne peut pas \xEAtre lu : " + std::string(damaged.reason) + ".");
    }
}

// The null bytes of a file are counted as it is read, piece by piece: the count of a file
// larger than a piece, with null bytes at its ends and around the pieces' bounds, is whole, and
// decides alone whether the text is damaged or its null bytes are blanks. Its line feeds are
// counted with them.
TEST(DamagedText, TheNullBytesAreCountedAsTheFileIsRead) {
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    std::string stray(3 * kPiece + 100, 'a');
    for (std::size_t line = 80; line < stray.size(); line += 81) stray[line] = '\n';
    for (const std::size_t at : {std::size_t{0}, kPiece - 1, kPiece, 2 * kPiece + 7, stray.size() - 1}) stray[at] = '\0';
    const std::string none(kPiece + 1, 'a');
    std::string many = stray;
    for (std::size_t at = 2 * kPiece; at < many.size(); at += 3) many[at] = '\0';
    const struct {
        const char* name;
        const std::string& bytes;
        std::size_t nulls;
        bool damaged;
    } cases[] = {
        {"five stray", stray, 5, false},
        {"a third of the last piece", many, static_cast<std::size_t>(std::count(many.begin(), many.end(), '\0')), true},
        {"none", none, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("data/modules/LSG/lsgfr.txt", c.bytes);
        const fs::path path = dir.path() / "data/modules/LSG/lsgfr.txt";
        std::size_t nulls = 99;
        ASSERT_TRUE(readFileBytes(path, &nulls));
        EXPECT_EQ(nulls, c.nulls);
        nulls = 99;
        const auto buffer = readIntoBigBuffer(path, &nulls);
        ASSERT_TRUE(buffer);
        EXPECT_EQ(nulls, c.nulls);
        // The line feeds are counted in the same pass.
        EXPECT_EQ(buffer->lineFeeds(), static_cast<std::size_t>(std::count(c.bytes.begin(), c.bytes.end(), '\n')));
        EXPECT_EQ(damagedTextReason(c.bytes, nulls).has_value(), c.damaged);
        // Read through the data folder's cache and as a prepared text, the stray null bytes
        // are blanks; the damaged text is not taken.
        const DataFolder data(dir.path() / "data", dir.path() / "user");
        const auto cached = data.read("\\modules\\LSG\\lsgfr.txt");
        ASSERT_TRUE(cached);
        EXPECT_EQ(std::count(cached->begin(), cached->end(), '\0'), c.damaged ? static_cast<long>(c.nulls) : 0);
        const auto prepared = search::preparedBytes(data, "\\modules\\LSG\\lsgfr.txt");
        EXPECT_EQ(prepared == nullptr, c.damaged);
        if (prepared) {
            EXPECT_EQ(prepared->raw().find('\0'), std::string_view::npos);
        }
    }
}

// A Vulgate and an LSG text with one null byte near their end (in the place of the blank of
// their last verse): every reader and search reads them whole, the byte as a blank.
TEST(DamagedText, AStrayNullByteReadsAsABlankInEveryReaderAndSearch) {
    const auto sample = [](std::string_view file) {
        return *readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / std::string(file));
    };
    const auto withNull = [](std::string text, std::string_view at) {
        const std::size_t blank = text.rfind(std::string(at));
        EXPECT_NE(blank, std::string::npos) << at;
        text[blank + at.find(' ')] = '\0';
        return text;
    };
    test::TempDir dir;
    dir.write("data/modules/Vg/vulgate.txt", withNull(sample("modules/Vg/vulgate.txt"), "vitam \xE6ternam"));
    dir.write("data/modules/LSG/lsgfr.txt", withNull(sample("modules/LSG/lsgfr.txt"), "vie \xE9ternelle"));
    dir.write("data/tools/stylelien.txt", sample("tools/stylelien.txt"));
    const DataFolder data(dir.path() / "data", dir.path() / "user");

    const ChapterPage chapter = fctLireVUL2008(data, "Jean", "3", "16");
    EXPECT_EQ(chapter.problem, "");
    ASSERT_FALSE(chapter.path.empty());
    const std::string page = *readFileBytes(chapter.path);
    EXPECT_NE(page.find("vitam \xE6ternam"), std::string::npos);
    EXPECT_EQ(page.find('\0'), std::string::npos);

    const concordance::ConcordancePage vulgate =
        concordance::concordancePageFor(data, concordance::PageText::Vulgate, "vitam \xE6ternam", false);
    EXPECT_EQ(vulgate.failure, "");
    EXPECT_EQ(vulgate.verses, 1);

    // Joh 3:16 holds "Dieu" once, as in the undamaged text: 51 verses.
    const FindResult found = search::fctFindLSG(data, "dieu");
    EXPECT_EQ(found.message, "");
    EXPECT_EQ(found.verses, 51);
    const FindResult phrase = search::fctFindLSG(data, "vie \xE9ternelle");
    EXPECT_EQ(phrase.verses, 1);
    const concordance::ConcordanceResult listed = concordance::concordanceSearch(data, "LSG", "\xE9ternelle");
    EXPECT_EQ(listed.label, " 1 occurrence dans  1 verset (d\xE9" "but de mot)");
}

}  // namespace
}  // namespace orvanel
