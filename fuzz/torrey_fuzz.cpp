// The topical index look-up over any topic list and topic text, for a fuzzed word.
#include "core/dictionaries/english/torrey.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines word, then the list (up to a line "@@"), then the topic text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view list = fields.upToMark();
    const std::string_view text = fields.rest();
    const TorreyTopic r = fctTorrey(list, text, word);
    fuzz::check(r.html.empty() || r.html.starts_with("<strong>"));
    fuzz::check(r.html.find('\n') == std::string::npos);
    return 0;
}
