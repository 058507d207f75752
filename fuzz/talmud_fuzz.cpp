// The Talmud chapter page and word search over a fuzzed text file: the first byte picks the
// tractate title (one of the table or the line read), then come the title, the chapter, the
// verse and the searched word, one a line, and the file.
#include "core/corpora/talmud.h"
#include "fuzz_support.h"

using namespace orvanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view typed = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view word = fields.line();
    const std::string_view file = fields.rest();
    folder.put("\\tools\\stylelien.txt", "<style>p{}</style>\r\n");
    folder.put(corpora::kTalmudText, file);
    const DataFolder& d = folder.data();

    const auto tractates = corpora::talmudTractates();
    const std::string_view title = choice < 18 ? tractates[choice].title : typed;
    const ChapterPage page = fctLireTAL2008(d, {"http://a", "http://b"}, title, chapter, verse);
    fuzz::check(page.path.empty() != page.problem.empty());

    const corpora::TalmudSearch search = corpora::searchTalmud(file, word);
    fuzz::check(search.occurrences >= search.lines);
    fuzz::check(search.html.ends_with("</font>\r\n"));
    const TalmudSearchPage written = fctConcordanceTAL(d, word);
    fuzz::check(written.path.empty() != written.problem.empty());
    return 0;
}
