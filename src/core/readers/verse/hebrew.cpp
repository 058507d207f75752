#include "core/readers/verse/hebrew.h"

#include "core/catalogue/books.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/readers/chapter/bookschemes.h"
#include "core/readers/verse/tm_olb.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/text/chain.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

struct VersionFile {
    std::string_view version;
    std::string_view path;
};
constexpr VersionFile kBhsvFiles[] = {
    {"BHS", "\\modules\\BHSv\\wtt.txt"},
    {"SG", "\\modules\\NTH\\sg.txt"},
    {"DLZ", "\\modules\\NTH\\dlz.txt"},
};

// The maqqef of the Bwhebb files is shown as a hyphen.
constexpr ChainStep kBwhebbDisplay[] = {{"\x83", "-"}};

}  // namespace

std::string wordsOneALine(std::string_view verseText) {
    std::string words = replaced(verseText, " ", "\r\n");
    words.append("\r\n");
    return words;
}

VerseResult fctLireBHSV(const DataFolder& data, std::string_view version, std::string_view book,
                        std::string_view chapter, std::string_view verse) {
    VerseResult result;
    result.rightToLeft = true;
    result.alignment = Alignment::Right;
    result.hebrewLines = HebrewLineOrder::Display;
    lstHebreu().clear();

    std::string_view path;
    for (const VersionFile& f : kBhsvFiles)
        if (f.version == version) path = f.path;
    const auto file = path.empty() ? nullptr : data.read(path);
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }

    const std::string bookKey = canonBookKey(book);
    if (!bookKey.empty()) {
        if (auto rest = lastLineWithKey(*file, verseSearchKey(bookKey, chapter, verse))) {
            result.status = ReadStatus::Found;
            result.workingFiles.push_back({std::string(kScratchListFile), wordsOneALine(*rest)});
            for (std::string_view word : splitAll(*rest, ' '))
                if (!word.empty()) lstHebreu().append(word);
            result.text.assign(*rest);
            applyChain(result.text, kBwhebbDisplay);
        }
    }
    result.font = "Bwhebb";
    result.fontSize = 18;
    result.heading = verseHeading(book, chapter, verse);
    return result;
}

VerseResult fctLireBHS(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse) {
    VerseResult result;
    result.font = "OLBHEB";
    result.fontSize = 14;
    result.alignment = Alignment::Right;
    result.hebrewLines = HebrewLineOrder::Display;
    const std::string code = chapter::bookPart(chapter::BookScheme::MasoreticCode, book);
    if (code.empty()) {
        result.status = ReadStatus::NotFound;
        result.message = kNoBookMessage;
        result.messageTitle = kNoBookTitle;
        result.messageIsWarning = true;
        return result;
    }
    const auto file = data.read("\\modules\\bhs\\bhs.txt");
    if (!file || file->empty()) {
        result.status = ReadStatus::FileMissing;
        return result;
    }
    std::string label = code;
    label.append("-").append(chapter).append("-").append(verse).append("-");
    std::string_view stored;
    FieldCursor fields(*file);
    std::string_view field;
    while (fields.next(field)) {
        if (field.starts_with(label)) {
            stored = field.substr(label.size());
            result.status = ReadStatus::Found;
            break;
        }
    }
    result.text = tmVerseForDisplay(stored);
    result.heading = verseHeading(book, chapter, verse);
    return result;
}

}  // namespace orvanel
