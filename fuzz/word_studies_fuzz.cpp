// The entry cut of Vincent's word studies over any chapter page and verse box.
#include "core/library/word_studies.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines verse, reference, then the chapter page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view verse = fields.line();
    const std::string_view reference = fields.line();
    const std::string page(fields.rest());

    const std::string entry = vincentEntry(&page, verse, reference);
    fuzz::check(entry.size() <= page.size() || entry.starts_with("Pas de r\xE9sultat pour <strong>"));
    return 0;
}
