// The concordance modules and the lemma searches over a fuzzed text.
#include "core/concordance/concordance.h"
#include "fuzz_support.h"

#include <string>
#include <utility>
#include <vector>

using namespace orvanel;

namespace {

// The concordance's own message for a text that is missing.
std::string notFound(std::string_view path) {
    return "Fichier introuvable : " + fuzz::Folder::instance().data().placesLookedIn(path) + ".";
}

}  // namespace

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
        // A text that cannot be searched (fuzzed bytes are often not a text) is said, and finds nothing.
        if (result.failed) {
            fuzz::check(fuzz::isFileMessage(folder.data(), result.label, text.file, notFound(text.file)));
            fuzz::check(result.lines.size() == 0);
        }
        // A reference line always cuts to its key (a short text line may hold a long label only).
        if (text.result == concordance::ResultLayout::Reference)
            for (const std::string& line : result.lines) fuzz::check(!concordance::cutHit(line).key.empty());
    }
    constexpr std::string_view kScratch = "\\modules\\WHpars\\morphwh.txt";
    const std::pair<concordance::LemmaSearch (*)(const DataFolder&, std::string_view), std::string_view> lemmaSearches[] = {
        {concordance::fctRechercheLemmatiqueNA27, "\\modules\\NA27\\na27p.txt"},
        {concordance::fctRechercheLemmatiqueLXX, "\\modules\\LXX\\lxx.txt"}};
    for (const auto& [search, file] : lemmaSearches) {
        const auto lemma = search(folder.data(), word);
        fuzz::check(lemma.result.verses == static_cast<std::int64_t>(lemma.result.lines.size()));
        // No lemma in the scratch file is said; a lemma found may still meet a text that cannot be
        // searched, and that is said too. Either way nothing is listed.
        if (lemma.lemma.empty()) fuzz::check(lemma.result.failed);
        if (lemma.result.failed) {
            fuzz::check(lemma.result.lines.size() == 0);
            fuzz::check(lemma.lemma.empty()
                            ? lemma.result.label == "Aucun lemme trouv\xE9 pour \"" + std::string(trimView(word)) + "\"." ||
                                  lemma.result.label == notFound(kScratch)
                            : fuzz::isFileMessage(folder.data(), lemma.result.label, file, notFound(file)));
        }
    }
    return 0;
}
