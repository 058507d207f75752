// The Westphal look-up over any head-word list, letter file and licence, the licence page's
// rich text and the atlas caption, for a fuzzed word.
#include "core/dictionaries/french/rtf_text.h"
#include "core/dictionaries/french/westphal.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines word, then the head-word list (up to a line "@@"), then the text read as every
// letter file, the licence text, the licence page and an atlas caption.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view list = fields.upToMark();
    const std::string_view text = fields.rest();
    folder.put(kWestphalList, list);
    for (std::string_view file : {"A.TXT", "E.TXT", "O.TXT", "XYZ.TXT", "copyright.txt"})
        folder.put(std::string(kWestphalFolder) + std::string(file), text);

    const WestphalLookUp r = fctRechercherWestphalNew(folder.data(), word);
    fuzz::check(!r.writesPage || r.error.empty());
    rtfToText(text);
    if (const auto picture = westphalAtlasPicture(word)) fuzz::check(picture->ends_with(".jpg"));
    return 0;
}
