// The Hebrew, Strong-tagged, analytic Septuagint and Latin glossed verses over any word lists and
// lexicons.
#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/views/glossed_hebrew.h"
#include "core/views/glossed_latin.h"
#include "core/views/glossed_strong.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines number, Hebrew lexicon line, Greek lexicon line, Latin analysis line, BHS+
// word list line, then the rest used as every word list and verse text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view number = fields.line();
    const std::string_view hebrew = fields.line();
    const std::string_view greek = fields.line();
    const std::string_view latin = fields.line();
    const std::string_view plus = fields.line();
    const std::string_view text = fields.rest();
    folder.put(kStrongHebrewDictionary, hebrew);
    folder.put(kStrongGreekDictionary, greek);
    folder.put(kLatinAnalyses, latin);
    folder.put("\\modules\\WHM\\gn.whm", text);

    fctDefStrongAT(folder.data(), number);
    fctDefStrongNT(folder.data(), number);
    const StrongGlossLinks bhsp = strongHebrewLinks(folder.data(), plus, text);
    fuzz::check(bhsp.links.empty() ||
                (bhsp.links.starts_with("<span dir='rtl'>") && bhsp.links.ends_with("</span>")));
    for (const WhGlossItem& item : whGlossItems(text))
        fuzz::check(item.strong.size() <= 4 && item.code.find_first_of("{}") == std::string::npos);
    strongGreekLinks(folder.data(), text);
    const StrongGlossLinks lxx = fctLemmatiserLXX2(folder.data(), text);
    fuzz::check(lxx.links.starts_with(glossStyleBlock(kLxxAnalyticStyle)));
    const LatinGlossLinks vul = fctLemmatiserVulgate(folder.data(), text);
    fuzz::check(vul.links.empty() || vul.links.starts_with("<a href='#' title='"));
    fctMorphoLat(folder.data(), number);
    const GlossedPage whmPage = fctLemmatiserBHS(folder.data(), "Gen\xE8se", number, "1", "mzr");
    fuzz::check(whmPage.page.starts_with(glossStyleBlock(kHebrewStyle)));
    return 0;
}
