// The Latin dictionary and the small Greek lexicons over any text: the dictionary line, the
// analysis block, its lemma and worded analyses, the French search, the analysis wording of any
// line; the word pairs, the NT form analysis, the user's lexicon records and the equivalences.
#include "core/dictionaries/greek/greek_lexicons.h"
#include "core/dictionaries/latin/latin_analysis.h"
#include "core/dictionaries/latin/latin_dictionary.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the search word, then the text read as every file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string word(fields.line());
    const std::string_view text = fields.rest();

    for (bool concordance : {false, true}) {
        const LatinLookup r = latinFrenchLookup(text, text, word, concordance);
        fuzz::check(r.blockRead == !concordance);
        fuzz::check(r.blockRead || (r.block.empty() && r.analyses.empty()));
        if (!r.block.empty()) fuzz::check(r.block[0] == '*');
    }
    frenchLatinLookup(text, word);
    const std::string worded = latinAnalysisWording(word);
    fuzz::check(worded.empty() || (worded.front() != ' ' && worded.back() != ' '));

    fuzz::check(!frenchGreekDefinition(text, word).definition.empty());
    const NtFormAnalysis form = ntFormAnalysis(text, text, word);
    fuzz::check(form.found || (form.lemma.empty() && form.code.empty() && form.analysis.empty()));
    const std::string record = greekLexiconRecord({word, std::string(text), word});
    fuzz::check(record.size() >= 10 && record.front() == '"' && record.substr(record.size() - 3) == "\"\r\n");
    fuzz::check(record.find('"', 1) == record.size() - 3);
    for (auto list : {EquivalenceList::GreekHebrew, EquivalenceList::HebrewGreek})
        for (const std::string& line : equivalenceLines(text, word, list)) fuzz::check(line.find(") ") != std::string::npos);
    return 0;
}
