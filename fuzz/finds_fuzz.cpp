// The main window's finds and the TMN pages over a fuzzed text and word.
#include "core/search/finds.h"
#include "fuzz_support.h"

using namespace orvanel;
using namespace orvanel::search;

// Input: byte choosing the find, a line with the word, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view word = fields.line();
    const std::string_view text = fields.rest();

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    switch (choice % 4) {
    case 0: {
        folder.put("\\modules\\lsg\\lsgfr.txt", text);
        const FindResult r = fctFindLSG(folder.data(), word);
        fuzz::check(r.occurrences >= r.verses && (r.verses == 0) == r.references.empty());
        break;
    }
    case 1: {
        folder.put(kJosephusText, text);
        const FindResult r = fctFindNA27(folder.data(), word, true);
        fuzz::check(r.occurrences >= r.verses);
        break;
    }
    default: {
        folder.put(kTmnText, text);
        const TmnPage page = choice % 4 == 2 ? fctFindTMN(folder.data(), word) : fctFindTMNT(folder.data(), word);
        fuzz::check(page.occurrences >= page.verses && !page.html.empty());
        break;
    }
    }
    return 0;
}
