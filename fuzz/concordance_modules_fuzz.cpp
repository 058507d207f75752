// The concordance modules and the lemma searches over a fuzzed text.
#include "core/concordance/concordance.h"
#include "fuzz_support.h"

#include <string>
#include <vector>

using namespace orvanel;

// Input: a line with the word, then the file's bytes (also the parsed-verse scratch file).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view file = fields.rest();

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    std::vector<std::string> paths;
    for (const auto& text : concordance::kModuleTexts) paths.emplace_back(text.file);
    paths.emplace_back("\\modules\\NA27\\na27p.txt");
    paths.emplace_back("\\modules\\WHpars\\morphwh.txt");
    folder.putShared(paths, file);
    for (const auto& text : concordance::kModuleTexts) {
        const auto result = concordance::concordanceSearch(folder.data(), text.code, word);
        fuzz::check(result.verses == static_cast<std::int64_t>(result.lines.size()));
        fuzz::check(result.occurrences >= result.verses);
        // A reference line always cuts to its key (a short text line may hold a long label only).
        if (text.result == concordance::ResultLayout::Reference)
            for (const std::string& line : result.lines) fuzz::check(!concordance::cutHit(line).key.empty());
    }
    for (const auto search : {concordance::fctRechercheLemmatiqueNA27, concordance::fctRechercheLemmatiqueLXX}) {
        const auto lemma = search(folder.data(), word);
        fuzz::check(lemma.result.failed == lemma.lemma.empty());
        fuzz::check(lemma.result.verses == static_cast<std::int64_t>(lemma.result.lines.size()));
    }
    return 0;
}
