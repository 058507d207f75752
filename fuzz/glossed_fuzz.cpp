// The glossed verse pages over any parsed verse text and lexicon, for a fuzzed passage.
#include "core/views/glossed.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, verse, lexicon line, then the verse text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view lexicon = fields.line();
    const std::string_view text = fields.rest();
    folder.put(kGreekLexicon, lexicon);
    folder.put(kNa27ParsedText, text);
    folder.put(kLxxParsedText, text);

    const GlossedPage nt = fctLemmatiserNA27(folder.data(), book, chapter, verse);
    fuzz::check(nt.page.starts_with(glossStyleBlock(kNa27Style)));
    const GlossedPage lxx = fctLemmatiserLXX(folder.data(), book, chapter, verse);
    fuzz::check(lxx.page.starts_with(glossStyleBlock(kLxxStyle)));
    for (const GlossItem& item : glossItems(text)) fuzz::check(item.code.find('(') == std::string::npos);
    return 0;
}
