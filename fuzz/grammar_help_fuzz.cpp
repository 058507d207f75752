// The grammar help on a fuzzed analysis: the keywords of both modes (code page and UTF-8), the look-up of the
// selected keyword in every grammar of both languages and what a click on each title opens.
#include "core/grammars/extraction.h"
#include "core/grammars/members.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: one byte of flags (bit 0: exact mode), then the analysis.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const bool exact = fields.byte() & 1;
    const std::string_view analysis = fields.rest();

    const GrammarKeywords found = extractKeywords(analysis, exact);
    if (exact) fuzz::check(found.keywords.size() == 1 && !found.selected);
    for (const std::string& keyword : found.keywords) fuzz::check(exact || keyword.size() > 1);
    fuzz::check(!found.selected || *found.selected < found.keywords.size());

    // The same analysis read as typed UTF-8: as many selections, never an empty keyword.
    const GrammarKeywords typed = extractKeywordsUtf8(analysis, exact);
    if (exact) fuzz::check(typed.keywords.size() == 1 && !typed.selected);
    for (const std::string& keyword : typed.keywords) fuzz::check(exact || keyword.size() > 1);
    fuzz::check(!typed.selected || *typed.selected < typed.keywords.size());
    if (!found.selected) return 0;

    const std::string& keyword = found.keywords[*found.selected];
    for (const GrammarLanguage language : {GrammarLanguage::Greek, GrammarLanguage::Hebrew}) {
        for (const GrammarMember* m : grammarsForKeyword(grammarMembers(), language, keyword, "https://x.example")) {
            fuzz::check(m->language == language);
            const GrammarOpening o = grammarOpening(grammarMembers(), m->title, keyword, "https://x.example");
            // A listed title always opens something.
            fuzz::check(o.kind != GrammarOpening::Kind::Nothing);
            if (o.kind == GrammarOpening::Kind::PdfPage) fuzz::check(o.page >= 0 && o.document == m->document);
        }
    }
    return 0;
}
