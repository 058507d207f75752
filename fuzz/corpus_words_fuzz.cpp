// The word analyses and searches of Homer and Hesiod and of the Apostolic Fathers over a
// fuzzed morphology or text file: the first byte picks the function, then come the work
// title, the book, the verse, the verse text and the word, one a line, and the file.
#include "core/corpora/fathers_analysis.h"
#include "core/corpora/homer_analysis.h"
#include "core/wordstudy/zarudov_searches.h"
#include "fuzz_support.h"

using namespace orvanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view title = fields.line();
    const std::string_view book = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.line();
    const std::string_view word = fields.line();
    const std::string_view file = fields.rest();
    for (std::string_view path : {"\\modules\\HH\\hjm.txt", "\\modules\\HH\\hhj.txt", "\\modules\\APF\\apm.txt"})
        folder.put(path, file);
    const DataFolder& d = folder.data();
    switch (choice % 5) {
    case 0: {
        const HomerWordAnalysis a = fctMorphoHH(d, title, book, verse, text, word);
        fuzz::check(a.index < static_cast<int>(a.words.size()));
        fuzz::check(a.lemma.empty() || a.shown);
        break;
    }
    case 1: {
        const HomerConcordance c = fctConcordanceHH(d, word);
        fuzz::check(c.lines == static_cast<std::int64_t>(c.found.size()) && c.occurrences >= c.lines);
        // Each reference is the start of its line.
        for (std::size_t i = 0; i < c.found.size(); ++i) fuzz::check(c.found.line(i).starts_with(c.reference(i)));
        break;
    }
    case 2: (void)homerSpionicLemmaLines(d, word); break;
    case 3: {
        const FathersWordAnalysis a = fctRechercheMorphAPFG(d, title, book, verse, text, word);
        fuzz::check(a.popup.trouve == (a.index >= 0));
        break;
    }
    case 4: (void)fathersLemmaLines(d, word); break;
    }
    return 0;
}
