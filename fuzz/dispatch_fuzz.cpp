// The analysis window's show operation on every code of the dispatch table: the input is the
// verse-per-line text the readers read, shown for a fuzzed book, chapter and verse.
#include "core/analysis/dispatch.h"
#include "fuzz_support.h"

#include <vector>

using namespace orvanel;

namespace {

// Every code of the table; one more choice takes the code from the input.
const std::vector<std::string_view>& codes() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> all;
        for (const DispatchRow& row : dispatchTable()) all.insert(all.end(), row.codes.begin(), row.codes.end());
        return all;
    }();
    return list;
}

constexpr std::string_view kVerseTexts[] = {
    "\\modules\\lsg\\lsgfr.txt", "\\modules\\ASV\\asv.txt", "\\modules\\TOB\\tob.txt",
    "\\modules\\NET\\net.txt",   "\\modules\\JPS\\jps.txt",
};

}  // namespace

// Input: code byte, then lines version (used by the last choice), book, chapter, verse, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::size_t choice = fields.byte() % (codes().size() + 1);
    Passage passage;
    passage.version = fields.line();
    if (choice < codes().size()) passage.version = codes()[choice];
    passage.book = fields.line();
    passage.chapter = fields.line();
    passage.verse = fields.line();
    const std::string_view text = fields.rest();
    for (std::string_view path : kVerseTexts) folder.put(path, text);

    const VerseDisplay shown = showVerse(folder.data(), passage);
    fuzz::check(shown.shown == !passage.verse.empty());
    return 0;
}
