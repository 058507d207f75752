// The chapter readers: the input is the text file of one row of the version table (the first
// byte picks the row), read for a fuzzed book, chapter and verse through readChapter.
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "fuzz_support.h"

#include <set>

using namespace orvanel;

// Input: row byte, then lines book, chapter, verse, then the text file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const auto rows = chapter::kChapterVersions;
    const chapter::ChapterVersion& row = rows[fields.byte() % rows.size()];
    const std::string_view book = fields.line();
    const std::string_view chapterText = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view file = fields.rest();

    folder.put("\\tools\\stylelien.txt", "<style>p{}</style>\r\n");
    const std::string path = chapter::chapterFilePath(row, book);
    if (!path.empty()) folder.put(path, file);

    // A verse stored twice is listed once.
    const auto verses = chapter::extractChapterFromText(file, row, book, chapterText);
    std::set<std::string_view> numbers;
    for (const auto& v : verses) fuzz::check(numbers.insert(v.number).second);
    readChapter(folder.data(), row.code, book, chapterText, verse);
    return 0;
}
