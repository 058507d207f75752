#include "core/readers/verse/verse_per_line.h"

#include "core/catalogue/books.h"
#include "core/text/chain.h"

#include <algorithm>
#include <span>

namespace orvanel {

std::string verseSearchKey(std::string_view bookKey, std::string_view chapter, std::string_view verse) {
    std::string key;
    key.reserve(bookKey.size() + chapter.size() + verse.size() + 3);
    key.append(bookKey).append(" ").append(chapter).append(":").append(verse).append(" ");
    return key;
}

std::optional<std::string_view> lastLineWithKey(std::string_view text, std::string_view key) {
    // A line cannot hold a line break, so such a key begins no line.
    if (key.empty() || key.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    std::optional<std::string_view> hit;
    std::size_t pos = 0;
    while ((pos = text.find(key, pos)) != std::string_view::npos) {
        const bool atLineStart = pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
        const std::size_t restBegin = pos + key.size();
        if (atLineStart) {
            std::size_t end = text.find_first_of("\r\n", restBegin);
            if (end == std::string_view::npos) end = text.size();
            hit = text.substr(restBegin, end - restBegin);
            pos = end;
        } else {
            pos = restBegin;
        }
    }
    return hit;
}

namespace {

// The ten further books the TOB file keys, besides the 66.
constexpr std::string_view kTobFurtherBooks[] = {
    "Esther grec", "Judith", "Tobit", "1 Maccab\xE9""es", "2 Maccab\xE9""es", "Sagesse",
    "Siracide", "Baruch", "Lettre de J\xE9r\xE9mie", "Daniel grec",
};

constexpr ChainStep kLsgCleanUp[] = {{" '", "'"}, {" -", "-"}};
constexpr ChainStep kTildeToComma[] = {{"~", ","}};

struct LineReader {
    std::string_view path;
    std::span<const ChainStep> cleanUp;
    bool setsFont;  // false: fctLireLSG, whose font the show operation sets
};

// One read of a verse-per-line text: the last line with the verse's key wins. A missing or
// empty file stops the reader before its font and heading: the verse box keeps both.
VerseResult readVersePerLine(const DataFolder& data, const LineReader& reader, std::string_view bookKey,
                             std::string_view book, std::string_view chapter, std::string_view verse) {
    VerseResult result;
    const auto file = data.read(reader.path);
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    if (!bookKey.empty()) {
        if (auto rest = lastLineWithKey(*file, verseSearchKey(bookKey, chapter, verse))) {
            result.text.assign(*rest);
            applyChain(result.text, reader.cleanUp);
            result.status = ReadStatus::Found;
        }
    }
    if (reader.setsFont) {
        result.font = "Times";
        result.fontSize = 12;
    }
    result.heading = verseHeading(book, chapter, verse);
    return result;
}

std::string tobBookKey(std::string_view book) {
    std::string key = canonBookKey(book);
    if (key.empty() && std::find(std::begin(kTobFurtherBooks), std::end(kTobFurtherBooks), book) !=
                           std::end(kTobFurtherBooks))
        key = fctLivresBW(book);
    return key;
}

}  // namespace

VerseResult fctLireLSG(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    static constexpr LineReader reader{"\\modules\\lsg\\lsgfr.txt", kLsgCleanUp, false};
    return readVersePerLine(data, reader, canonBookKey(book), book, chapter, verse);
}

VerseResult fctLireASV(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    static constexpr LineReader reader{"\\modules\\ASV\\asv.txt", {}, true};
    return readVersePerLine(data, reader, fctLivresBW(book), book, chapter, verse);
}

VerseResult fctLireTOB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    static constexpr LineReader reader{"\\modules\\TOB\\tob.txt", kTildeToComma, true};
    return readVersePerLine(data, reader, tobBookKey(book), book, chapter, verse);
}

VerseResult fctLireNET(const DataFolder& data, std::string_view version, std::string_view book,
                       std::string_view chapter, std::string_view verse) {
    std::string_view path;
    if (version == "NET") path = "\\modules\\NET\\net.txt";
    else if (version == "JPS") path = "\\modules\\JPS\\jps.txt";
    else {
        VerseResult missing;
        missing.status = ReadStatus::FileMissing;
        return missing;
    }
    const LineReader reader{path, kTildeToComma, true};
    return readVersePerLine(data, reader, canonBookKey(book), book, chapter, verse);
}

}  // namespace orvanel
