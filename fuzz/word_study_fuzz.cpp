// The Greek word studies over any text: the parsed NA27 text, the NT and LXX parsing lists, the
// parsed W/H text, the analytic Septuagint, the word lists and the short LSJ lexicon; the form
// analysis, the "!" form page and the root finder on any word.
#include "core/wordstudy/form_analysis.h"
#include "core/wordstudy/form_page.h"
#include "core/wordstudy/lsj_gloss.h"
#include "core/wordstudy/root_finder.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the word, a byte choosing the mode, then the text read as every file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string word(fields.line());
    const auto mode = static_cast<RootMode>(fields.byte() % 4);
    const std::string_view text = fields.rest();
    for (std::string_view path : {kParsedNa27, kNtParsingList, kLxxParsingList, kAnalyticLxx, kParsedWhStrong,
                                  kFormPageHeader, kNa27WordList, kBhsWordList, kShortLsj,
                                  std::string_view("\\lex\\robinson.dat"), std::string_view("\\lex\\StrongNTfr.txt")})
        folder.put(path, text);

    const GreekFormAnalysis analysis = fctAnalyseGrec(folder.data(), word);
    fuzz::check(analysis.found || (analysis.code.empty() && analysis.lemmaShown.empty()));
    const GreekFormPage page = fctMorphoGrec(folder.data(), "!" + word, {"https://a", "https://b", "https://c"});
    fuzz::check(!page.page.empty() && page.statuses.back() == kFormIdleStatus);
    fuzz::check(whStrongNumber(text, whStrongKey(formSearchKey("!" + word))).size() <= 5);
    fctLXXMorph(folder.data(), word);
    for (bool lsj : {false, true}) {
        const RootResult greek = fctRootGrec(folder.data(), word, mode, lsj);
        fuzz::check(!greek.summary.empty());
    }
    fuzz::check(!fctRootHebreu(folder.data(), word, mode).summary.empty());
    const std::string count = fctRootNbr(folder.data(), word, true);
    fuzz::check(count.empty() || count == "Hapax" || count.ends_with(" instances"));
    fuzz::check(!fctSearchLSJSimpl(folder.data(), word).gloss.empty());
    return 0;
}
