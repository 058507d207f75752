// The verse pages of the UTF-8 Hebrew texts and the WTT verse lines: the Leningrad Codex blocks,
// the Masoretic, Hebrew New Testament and Aleppo lines, the WTT label lines.
#include "core/dictionaries/scratch_buffers.h"
#include "core/hebrew/verse_pages.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: line book, line chapter, line verse, then the file text (every file at once).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    lstHebreu().clear();  // the WTT reader appends to it
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();

    folder.put("\\modules\\WLC\\WLC.htm", text);
    folder.put("\\modules\\MT\\Genesis.html", text);
    folder.put("\\modules\\HM\\hm.txt", text);
    folder.put("\\modules\\Aleppo\\aleppo_utf8.txt", text);
    folder.put("\\modules\\BHSv\\wtt.htm", text);
    for (std::string_view b : {book, std::string_view("Gen\xE8se"), std::string_view("Jean")}) {
        fctLireWLC(folder.data(), b, chapter, verse);
        fctLireMT(folder.data(), b, chapter, verse);
        fctHebreuModerne(folder.data(), b, chapter, verse);
        fctLireAleppo(folder.data(), b, chapter, verse);
        fctLireWTT2(folder.data(), b, chapter, verse);
    }
    return 0;
}
