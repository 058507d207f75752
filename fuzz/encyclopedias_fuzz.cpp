// The French encyclopedias page for a fuzzed word over any Calmet article and Westphal page.
#include "core/dictionaries/french/encyclopedias.h"
#include "core/dictionaries/french/word_cleanup.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines word, version, then the text read as the word's Calmet article and as the
// Westphal entry page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view version = fields.line();
    const std::string_view text = fields.rest();
    const auto path = calmetArticlePath(word);
    if (path) {
        // The article never leaves the Calmet folder.
        for (const std::string& part : legacyPathComponents(*path)) fuzz::check(part != "..");
        folder.put(*path, text);
    }
    fctEncyFr(folder.data(), word, text);
    const std::string clean = fctEnleverPonctuation(word, version);
    fuzz::check(clean.size() <= word.size());
    return 0;
}
