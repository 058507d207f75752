// The Greek, Hebrew and Septuagint searches and the lemma search over a fuzzed text, with fuzzed
// words, exclusion, partial flag and book key.
#include "core/search/dispatch.h"
#include "core/search/greek_hebrew_search.h"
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
    const unsigned pick = (choice & 0x7F) % 12;
    if (pick < 10) {
        const DispatchRow& row = kSearchDispatch[12 + pick];
        folder.put(row.version == "NA27" ? kGreekText : kMasoreticText, text);
        const SearchResults r =
            row.run(folder.data(), makeRequest(words, excluded, (choice & 0x80) != 0, std::string(key)));
        fuzz::check(r.lines.strings() == r.labels.strings());
        fuzz::check(static_cast<std::int64_t>(r.lines.size()) == r.passages);
        fuzz::check(r.message.empty());
        if (row.version == "NA27" && row.type == SearchType::AllWords) fuzz::check(r.occurrences >= r.passages);
    } else if (pick == 10) {
        folder.put(kSeptuagintText, text);
        const SearchResults r = fctConcordanceLXXR1(folder.data(), words);
        fuzz::check(static_cast<std::int64_t>(r.lines.size()) == r.passages && r.occurrences >= r.passages);
    } else {
        folder.put(kParsedGreekText, text);
        const LemmaResults r = fctRechercheLemmatiqueNA27F(folder.data(), words);
        fuzz::check(r.lemma.empty() ? r.found.lines.empty() : r.found.occurrences >= r.found.passages);
    }
    return 0;
}
