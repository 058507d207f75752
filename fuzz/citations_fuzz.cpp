// The citation look-up over any citation list, for a fuzzed reference.
#include "core/display/citations.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, verse, then the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view list = fields.rest();
    folder.put(kCitationListPath, list);

    fctCitationNT(folder.data(), book, chapter, verse);
    for (std::size_t from = 0; from <= list.size(); ++from) {
        const std::size_t at = findWholeReference(list, book, from);
        if (at == std::string_view::npos) break;
        fuzz::check(at >= from && list.substr(at, book.size()) == book);
        from = at;
    }
    return 0;
}
