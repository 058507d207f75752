// The French text search over a fuzzed text: every procedure, with fuzzed words, exclusion,
// partial flag and book key; then the clicks, the chart list and the copy of its results.
#include "core/search/dispatch.h"
#include "core/search/french_search.h"
#include "core/search/results.h"
#include "fuzz_support.h"

using namespace orvanel;
using namespace orvanel::search;

// Input: byte choosing the procedure and the partial flag, lines words, exclusion, book key,
// then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view words = fields.line();
    const std::string_view excluded = fields.line();
    const std::string_view key = fields.line();
    const std::string_view text = fields.rest();

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.put(kFrenchText, text);

    const DispatchRow& row = kSearchDispatch[choice % 12];
    const SearchRequest request = makeRequest(words, excluded, (choice & 0x80) != 0, std::string(key));
    const SearchResults r = row.run(folder.data(), request);
    fuzz::check(r.lines.size() == r.labels.size());
    fuzz::check(static_cast<std::int64_t>(r.lines.size()) == r.passages);
    // A text that cannot be searched (fuzzed bytes are often not a text) is said, and finds nothing.
    if (!r.message.empty()) {
        const std::string notFound = "Le texte fran\xE7" "ais de la recherche est introuvable : " +
                                     folder.data().placesLookedIn(kFrenchText);
        fuzz::check(fuzz::isFileMessage(folder.data(), r.message, kFrenchText, notFound));
        fuzz::check(r.lines.size() == 0 && r.occurrences == 0);
    }
    if (row.run == &fctRechLSG1) fuzz::check(r.occurrences >= r.passages);
    for (const std::string& line : r.lines) {
        fuzz::check(line.size() <= 58 && line.ends_with("..."));
        parseResultLine(line);
    }
    scratchList(r.lines.strings());
    copiedText(words, rangePhrase(RangeOption::Book, key), r.summary, r.lines.strings());
    return 0;
}
