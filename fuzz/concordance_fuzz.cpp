// The concordance's inline scan over a fuzzed verse text, in each label layout.
#include "core/concordance/concordance.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the word, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view file = fields.rest();

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.putShared({"\\modules\\LSG\\lsgfr.txt", "\\modules\\Darby\\darby.txt", "\\modules\\BFC\\bfc.txt",
                      "\\modules\\Diaglott\\Diaglott.txt"},
                     file);
    for (const std::string_view code : {"LSG", "Darby", "BFC", "DIAGLOTT"}) {
        const auto result = concordance::concordanceSearch(folder.data(), code, word);
        fuzz::check(result.verses == static_cast<std::int64_t>(result.lines.size()));
        fuzz::check(result.occurrences >= result.verses);
        for (const std::string& line : result.lines) {
            fuzz::check(line.find(':') != std::string::npos);
            fuzz::check(!concordance::cutHit(line).verse.empty());
        }
    }
    return 0;
}
