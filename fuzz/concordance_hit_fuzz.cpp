// A clicked concordance result line: the passage it names and the selection of the searched
// text in the verse shown.
#include "core/catalogue/references.h"
#include "core/concordance/concordance_window.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: the result line, the search text, then the verse text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view line = fields.line();
    const std::string_view searched = fields.line();
    const std::string_view verse = fields.rest();

    if (const auto hit = concordance::hitPassage(line)) {
        fuzz::check(!hit->title.empty() && !hit->chapter.empty() && !hit->verse.empty());
        fuzz::check(hit->verse.find(' ') == std::string::npos);
    }
    const std::size_t start = concordance::selectionStart(verse, searched);
    fuzz::check(start == 0 || start + searched.size() <= verse.size());
    bookTitleForKey(line, KeyRows::WithCorpora);
    return 0;
}
