// The Greek dictionary over any text: the lexicon, the form list, the parsed W/H text, the
// head-word list, the short and full LSJ lexicons and the equivalents file; the gloss, the
// entry page, the French search, the candidate click and the equivalents of any word.
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/dictionaries/greek/lsj.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/wordstudy/lsj_gloss.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the search word, then the text read as every file of the searches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string word(fields.line());
    const std::string_view text = fields.rest();
    for (std::string_view path : {kGreekLexicon, kGreekFormList, kParsedWhText, kStrongGreekHeadWords,
                                  kStrongGreekDefinitions, kShortLsj, kLsjLexicon, kGreekHebrewEquivalents,
                                  kHebrewEntryList, std::string_view("\\lex\\robinson.dat")})
        folder.put(path, text);

    const auto gloss = fctDefinirGrec(folder.data(), word);
    fuzz::check(!gloss.definition.empty());
    for (bool accents : {false, true}) {
        const auto entry = fctDicoGrFrHtml(folder.data(), word, accents, true);
        fuzz::check(entry.searched == !word.empty());
        fuzz::check(entry.referenceList.find('\n') == std::string::npos);
        fctEquivalentsHebreu(folder.data(), entry.strongNumber);
    }
    const auto french = fctDicoFrGrHtml(folder.data(), word);
    for (const auto& candidate : french.candidates) greekCandidateEntry(folder.data(), candidate);
    for (const auto& reference : greekOccurrences(text, word)) fuzz::check(!reference.empty());
    fctSearchLSJ(folder.data(), word);
    fuzz::check(!fctSearchLSJSimpl(folder.data(), word).gloss.empty());
    const auto equivalents = fctEquivalentsHebreu(folder.data(), word);
    fuzz::check(equivalents.words.size() <= equivalents.numbers.size());
    return 0;
}
