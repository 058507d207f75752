#include "core/readers/verse/parsed_greek.h"

#include "core/catalogue/books.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

enum class KeyPlace { LineStart, Anywhere };

// The rest of every line that holds the key (at its start, or anywhere), after the key, joined
// in file order. One contribution per line: its first occurrence of the key.
bool joinRestsAfterKey(std::string_view text, std::string_view key, KeyPlace place, std::string& joined) {
    if (key.empty() || key.find_first_of("\r\n") != std::string_view::npos) return false;
    bool any = false;
    std::size_t pos = 0;
    while ((pos = text.find(key, pos)) != std::string_view::npos) {
        const bool atLineStart = pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
        if (place == KeyPlace::LineStart && !atLineStart) {
            ++pos;
            continue;
        }
        const std::size_t restBegin = pos + key.size();
        std::size_t end = text.find_first_of("\r\n", restBegin);
        if (end == std::string_view::npos) end = text.size();
        joined.append(text.substr(restBegin, end - restBegin));
        any = true;
        pos = end;
    }
    return any;
}

struct ParsedText {
    std::string_view path;
    KeyPlace place;
};

VerseResult readParsedGreek(const DataFolder& data, const ParsedText& source, const std::string& bookKey,
                            std::string_view book, std::string_view chapter, std::string_view verse) {
    VerseResult result;
    const auto file = data.read(source.path);
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    std::string items;
    const bool found = !bookKey.empty() &&
                       joinRestsAfterKey(*file, verseSearchKey(bookKey, chapter, verse), source.place, items);
    std::string scratch = parsedVerseScratch(items);
    result.status = found ? ReadStatus::Found : ReadStatus::NotFound;
    result.text = formsOfParsedVerse(scratch);
    result.heading = verseHeading(book, chapter, verse);
    result.workingFiles.push_back({std::string(kParsedVerseFile), std::move(scratch)});
    return result;
}

}  // namespace

std::string parsedVerseScratch(std::string_view items) {
    std::string scratch = trim(items);
    replaceAll(scratch, ") ", ")\r\n");
    scratch.append("\r\n");
    return scratch;
}

std::string formsOfParsedVerse(std::string_view scratch) {
    std::string forms;
    LineCursor lines(scratch);
    std::string_view line;
    while (lines.next(line)) {
        if (line.empty()) continue;
        forms.append(line.substr(0, line.find(' '))).append(" ");
    }
    return forms;
}

VerseResult fctLireNA27(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse) {
    static constexpr ParsedText source{"\\modules\\NA27\\na27p.txt", KeyPlace::LineStart};
    return readParsedGreek(data, source, canonBookKey(book), book, chapter, verse);
}

VerseResult fctLireWHPlus(const DataFolder& data, std::string_view book, std::string_view chapter,
                          std::string_view verse) {
    static constexpr ParsedText source{"\\modules\\WHpars\\whm.txt", KeyPlace::LineStart};
    return readParsedGreek(data, source, canonBookKey(book), book, chapter, verse);
}

VerseResult fctLireLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    static constexpr ParsedText source{"\\modules\\LXX\\lxx.txt", KeyPlace::Anywhere};
    return readParsedGreek(data, source, chapter::bookPart(chapter::BookScheme::LxxKey, book), book, chapter,
                           verse);
}

}  // namespace orvanel
