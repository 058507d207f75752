// Word look-ups over any selection and word list, and verse pages over any typed reference:
// no crash; a refusal sends nothing; an address keeps the row's fixed text around its value;
// a verse page's values are digits (and one "-" in the verse).
#include "core/launchers/web_lookups.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

bool digitsOrRange(std::string_view s) {
    for (char c : s)
        if ((c < '0' || c > '9') && c != '-') return false;
    return !s.empty();
}

}  // namespace

// Input: lines book, chapter, verse, the selection, then the Strong-tagged word list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view selection = fields.line();
    const std::string_view list = fields.rest();

    for (const WebLookUp& row : webLookUps()) {
        const WebAddressParts parts = webLookUpAddress(row, selection, list);
        if (!parts.message.empty() || parts.empty()) {
            fuzz::check(parts.fixed.empty() && parts.values.empty());
            continue;
        }
        fuzz::check(parts.fixed.size() == 2 && parts.values.size() == 1);
        fuzz::check(parts.fixed[0] == row.before && parts.fixed[1] == row.after);
    }
    for (NtVersePage page : {NtVersePage::Transcripts, NtVersePage::Apparatus}) {
        const WebAddressParts parts = ntVersePageAddress(page, book, chapter, verse);
        if (!parts.message.empty()) {
            fuzz::check(parts.fixed.empty());
            continue;
        }
        fuzz::check(parts.fixed.size() == parts.values.size() + 1);
        for (const std::string& value : parts.values) fuzz::check(digitsOrRange(value));
    }
    return 0;
}
