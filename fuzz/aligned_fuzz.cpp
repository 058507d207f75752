// The aligned Hebrew-Greek text over any book file, for a fuzzed passage: the reading, the
// notes of every line and the glossed page.
#include "core/views/aligned.h"
#include "fuzz_support.h"

#include <algorithm>

using namespace orvanel;

// Input: lines book, chapter, verse, then the book's file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();
    const std::optional<AlignedVerseFile> file = fctBhsLxxDefFichier(book, chapter, verse);
    if (file) folder.put(file->path, text);

    const AlignedVerse v = readAlignedVerse(folder.data(), book, chapter, verse);
    fuzz::check(v.hebrew.size() == v.greek.size());
    for (const std::string& g : v.greek) fuzz::check(g == fctConvBHSLXXGrec(g));

    const GlossedPage page = fctLemmatiserBHSLXX(folder.data(), book, chapter, verse);
    const std::string style = glossStyleBlock(kNa27Style);
    fuzz::check(page.page.starts_with(style));
    fuzz::check(page.page == bhsLxxPage(v.hebrew, v.greek));

    std::string line(text.substr(0, std::min<std::size_t>(text.size(), 200)));
    const std::string note = fctNotesBHSLXX(line, 7);
    fuzz::check(note.empty() || note.front() == '7');
    return 0;
}
