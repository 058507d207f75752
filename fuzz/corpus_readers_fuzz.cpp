// The corpus readers over a fuzzed text file: the first byte picks the reader, then come
// the work title, the book and the verse, one a line, and the file.
#include "core/corpora/antenicene.h"
#include "core/corpora/fathers.h"
#include "core/corpora/homer.h"
#include "core/corpora/josephus.h"
#include "core/corpora/philo.h"
#include "core/corpora/plato.h"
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
    const std::string_view file = fields.rest();
    folder.put("\\tools\\stylelien.txt", "<style>p{}</style>\r\n");
    for (std::string_view path : {"\\modules\\HH\\hhj.txt", "\\modules\\HHG\\hhg.txt", "\\modules\\Platon\\pto.txt",
                                  "\\modules\\Platon\\pte.txt", "\\modules\\PHIL\\phi.txt", "\\modules\\ANF\\anf.txt",
                                  "\\modules\\JOS\\jos.txt", "\\modules\\JOS\\joe.txt", "\\modules\\APF\\apfg.txt"})
        folder.put(path, file);
    const DataFolder& d = folder.data();
    switch (choice % 9) {
    case 0: {
        const ChapterPage page = fctLireHH2008(d, title, book, verse);
        fuzz::check(page.path.empty() != page.problem.empty());
        break;
    }
    case 1: (void)fctLireHH(d, title, book, verse); break;
    case 2: (void)fctLireHomere(d, title, book, verse); break;
    case 3: {
        const VerseResult r = fctLirePlaton(d, (choice & 16) ? "Platon" : "Platon - En", title, book, verse);
        fuzz::check(r.found() || r.text == corpora::kPlatoNotFound || r.status == ReadStatus::FileMissing);
        break;
    }
    case 4: (void)fctPhilonGr(d, title, book, verse); break;
    case 5: (void)fctLireANF(d, title, book, verse); break;
    case 6: (void)fctLireFlaviusJosephe(d, "Flavius Jos\xE8phe", title, book, verse); break;
    case 7: (void)fctLireJOS2008(d, (choice & 16) ? "JOS" : "JOS-E", title, book, verse); break;
    default: (void)fctLirePereGrecs(d, title, book, verse); break;
    }
    return 0;
}
