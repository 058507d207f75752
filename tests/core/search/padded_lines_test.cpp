#include "core/search/padded_lines.h"
#include "core/text/lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace orvanel::search {
namespace {

// Lines of random bytes (letters of both cases, accented letters, signs, blanks) ended by
// CR LF, LF, a lone CR or nothing.
std::string randomText(std::mt19937& random, int lines) {
    static const std::string kBytes = "aAtTeE \xC9\xE9/\\=(),+:^@";
    static const char* const kEnds[] = {"\r\n", "\n", "\r", ""};
    std::string text;
    for (int l = 0; l < lines; ++l) {
        const int n = static_cast<int>(random() % 70);
        for (int k = 0; k < n; ++k) text += kBytes[random() % kBytes.size()];
        text += kEnds[random() % 4];
    }
    return text;
}

std::shared_ptr<const BigBuffer> bufferOf(const std::string& bytes) {
    auto buffer = std::make_shared<BigBuffer>(bytes.size());
    if (!bytes.empty()) std::memcpy(buffer->data(), bytes.data(), bytes.size());
    return buffer;
}

// The lines are those LineCursor gives, each copied through the table between blanks, and each
// offset of the copy belongs to the line lineAt names.
TEST(PaddedLines, LinesAsLineCursorCutsThemEachCopiedBetweenBlanks) {
    std::mt19937 random(5);
    // The signs deleted; letters lowered; a deleted byte beyond ASCII.
    const ByteTable tables[] = {deleting("/\\=(),+:^"), lowering(), deleting("/\\=\xE9")};
    for (const ByteTable& table : tables) {
        for (int round = 0; round < 30; ++round) {
            const std::string raw = randomText(random, round * 2);
            const PaddedLines padded(bufferOf(raw), table);
            std::string copy;
            std::size_t count = 0;
            LineCursor lines(raw);
            std::string_view line;
            while (lines.next(line)) {
                ASSERT_LT(count, padded.lineCount());
                EXPECT_EQ(padded.line(count), line);
                EXPECT_EQ(padded.copyStart(count), copy.size() + 1);
                copy += ' ';
                for (const char c : line)
                    if (table.kept[static_cast<unsigned char>(c)]) copy += table.to[static_cast<unsigned char>(c)];
                copy += " \n";
                ++count;
            }
            EXPECT_EQ(padded.lineCount(), count);
            EXPECT_EQ(padded.searchable(), copy);
            std::size_t at = 0;
            for (std::size_t i = 0; i < count; ++i)
                for (; at + 1 < copy.size() && (i + 1 == count || at < padded.copyStart(i + 1) - 1); ++at)
                    EXPECT_EQ(padded.lineAt(at, i > 0 ? i - 1 : 0), i);
        }
    }
}

}  // namespace
}  // namespace orvanel::search
