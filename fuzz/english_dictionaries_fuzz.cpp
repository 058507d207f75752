// The English dictionaries' look-ups over any dictionary text, for a fuzzed word: the
// dollar-separated entry, the four line-scanned works, Vine's, Nelson's, ISBE and Fausset's.
#include "core/dictionaries/english/english_dictionaries.h"
#include "core/dictionaries/english/isbe_fausset.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines word, then a list (up to a line "@@"), then the dictionary text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view word = fields.line();
    const std::string_view rest = fields.rest();
    const std::size_t cut = rest.find("\n@@\n");
    const std::string_view list = rest.substr(0, cut);
    const std::string_view text = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 4);

    fuzz::check(dollarEntry(text, dollarSearchWord("Easton", word)).find(" :\r\n") != std::string::npos);
    for (LineWork w : {LineWork::ATSBD, LineWork::Webster, LineWork::Nuttall, LineWork::Wace})
        (void)lineScanEntries(w, text, word);
    (void)vineLookUp(text, word);
    const NelsonLookUp n = fctRechercherNelson(list, text, word);
    fuzz::check(n.page.ends_with("</html>\r\n"));
    fuzz::check(n.page.find("<br>") == std::string::npos || !n.lines.empty());
    if (const auto w = isbeWord(list, word)) fuzz::check(isbeArticlePage(text, *w).ends_with("\r\n"));
    if (const auto f = fbdLookUp(list, text, word)) fuzz::check(!f->text.empty());
    (void)nelsonEntries(list);
    (void)fbdListItems(list);
    return 0;
}
