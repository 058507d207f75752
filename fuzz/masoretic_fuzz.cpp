// The Masoretic verse reader over any text file, for a fuzzed reference.
#include "core/concordance/parallel.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, verse, then the text file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();
    const VerseResult r = concordance::readMasoreticVerse(text, book, chapter, verse);
    fuzz::check(r.font == "Bwhebb" && r.fontSize == 14);
    fuzz::check(r.text.find('\n') == std::string::npos);
    fuzz::check(r.status == ReadStatus::Found || r.text.empty());
    return 0;
}
