// The occurrence chart's readers: the scratch list counted per book, the book counts file read
// back and a book label list, each always giving one value per key.
#include "core/concordance/occurrence_chart.h"
#include "fuzz_support.h"

#include <algorithm>
#include <numeric>

using namespace orvanel;

// Input: the whole input is the scratch list, the counts file and the label list at once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto keys = concordance::chartKeys(concordance::ChartTable::WholeBible);
    const auto counts = concordance::countBookHits(text, keys);
    fuzz::check(counts.size() == keys.size());
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    fuzz::check(std::accumulate(counts.begin(), counts.end(), 0L) <= lines);
    fuzz::check(concordance::readBookCounts(text, keys.size()).size() == keys.size());
    fuzz::check(concordance::bookLabels(&text, keys).size() == keys.size());
    return 0;
}
