// The query language: parsing a fuzzed query, then evaluating it over a fuzzed corpus file in
// each of the five corpora, with the statistics and the hit of every reference found.
#include "core/query/evaluation.h"
#include "core/query/filters.h"
#include "core/query/query_language.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the query, then the bytes of every corpus file (the word identification
// reads the same bytes as its New Testament and Septuagint).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view text = fields.line();
    const std::string_view file = fields.rest();

    const query::ParsedQuery parsed = query::parseQuery(text);
    fuzz::check(parsed.query.has_value() != !parsed.error.empty());
    if (!parsed.query) return 0;
    fuzz::check(parsed.query->terms.size() == 1 || parsed.query->terms.size() == 2);

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    std::vector<std::string> paths;
    for (const query::Corpus& corpus : query::kCorpora) paths.emplace_back(corpus.file);
    folder.putShared(paths, file);
    for (const query::Corpus& corpus : query::kCorpora) {
        const query::SearchResult result = query::runQuery(folder.data(), corpus.name, *parsed.query);
        fuzz::check(!result.stopped || (result.references.empty() && !result.message.empty()));
        for (const std::string& reference : result.references) {
            fuzz::check(reference.find(':') != std::string::npos);
            query::queryHit(reference, corpus.name);
        }
        query::copyText(result.references);
    }
    query::queryStatistics(folder.data(), "NA27", text);
    return 0;
}
