// The corpus record finder, the chapter run and the morphology split over a fuzzed file.
#include "core/corpora/records.h"
#include "fuzz_support.h"

using namespace orvanel;
using namespace orvanel::corpora;

namespace {
constexpr Work kWorks[] = {{"a", "Ant"}, {"b", "Jwr"}, {"c", "Tgn"}};
}

// Input: policy byte, lines book and verse, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view book = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view file = fields.rest();

    const RecordPolicy policy{.works = kWorks,
                              .match = (choice & 1) ? Match::Last : Match::First,
                              .continuation = (choice & 2) != 0,
                              .joinWithBlank = (choice & 4) != 0};
    const std::string_view code = kWorks[(choice >> 3) % 3].code;
    const std::string key = recordKey(code, book, verse);
    const auto found = findRecord(file, key, policy);
    if (found) fuzz::check(found->firstLine.starts_with(key));
    const auto run = chapterRun(file, key, chapterPrefix(code, book), policy);
    fuzz::check(run.empty() != found.has_value());
    if (!run.empty()) fuzz::check(run.front().starts_with(key));
    (void)isRecordStart(file, kWorks);
    for (const MorphToken& t : splitMorphology(file)) fuzz::check(t.lemma.find(' ') == std::string_view::npos);
    return 0;
}
