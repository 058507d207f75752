// The verse readers' scans and helpers called directly: the field and line scans for a fuzzed
// key, the record starts and headings, the book-file paths, and the word lists the
// W/H, LSG+ and parsed-Greek readers build from a verse. Fast: no file but the W/H word list.
#include "core/readers/verse/chapter_files.h"
#include "core/readers/verse/older_greek.h"
#include "core/readers/verse/parsed_greek.h"
#include "core/readers/verse/per_book.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/readers/verse/tischendorf_diaglott.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/readers/verse/verse_scan.h"
#include "core/readers/verse/wh_strong.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

// A found field or line is a part of the text that follows the key.
void checkInside(std::string_view text, std::string_view key, const std::optional<std::string_view>& found) {
    if (!found) return;
    fuzz::check(found->data() >= text.data() + key.size() && found->data() + found->size() <= text.data() + text.size());
    fuzz::check(std::string_view(found->data() - key.size(), key.size()) == key);
}

}  // namespace

// Input: byte choosing what runs, lines key, chapter, verse, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view key = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();

    switch (choice % 4) {
    case 0: {
        const auto last = lastFieldWithKey(text, key);
        const auto first = firstFieldWithKey(text, key);
        fuzz::check(last.has_value() == first.has_value());
        if (!key.empty()) {
            checkInside(text, key, last);
            checkInside(text, key, first);
        }
        const auto firstLine = firstLineWithKey(text, key);
        const auto lastLine = lastLineWithKey(text, key);
        fuzz::check(firstLine.has_value() == lastLine.has_value());
        if (!key.empty()) {
            checkInside(text, key, firstLine);
            checkInside(text, key, lastLine);
        }
        (void)beginsWithVerseNumber(text, verse);
        (void)allDigits(key);
        break;
    }
    case 1:
        (void)na26Number(text);
        (void)isDiaglottRecordStart(text);
        (void)isZkHeading(text);
        for (std::string_view folder : {"\\modules\\NBS\\", "\\modules\\DF\\"}) {
            const std::string path = perBookPath(folder, key);
            fuzz::check(path.empty() || path.starts_with(folder));
        }
        (void)lsgStrongFileBook(key);
        break;
    case 2: {
        (void)fctCorrigerWH(text, chapter, verse);
        (void)fctEpurerLSG(text);
        (void)frenchStrongVerse(frenchStrongWordList(text));
        (void)formsOfParsedVerse(parsedVerseScratch(text));
        (void)formsOfParsedVerse(text);
        break;
    }
    default: {
        // A clicked word looked up in a W/H word list (and the Robinson codes it names).
        fuzz::Folder& folder = fuzz::Folder::instance();
        folder.clear();
        folder.put(kWhWordListFile, text);
        const WhStrongLookUp found = fctCorrigerWHStrong(folder.data(), key);
        fuzz::check(found.listRead || !found.found);
        break;
    }
    }
    return 0;
}
