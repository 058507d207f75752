// The Ecclesiastical History look-up over any text file, book and chapter.
#include "core/library/eusebius.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, unit, section, then the text file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view unit = fields.line();
    const std::string_view section = fields.line();
    const std::string file(fields.rest());

    const std::string page = historyPage(&file, book, unit, section);
    fuzz::check(page.starts_with("<strong>"));
    return 0;
}
