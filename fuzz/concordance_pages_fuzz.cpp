// The concordance pages of the six texts over a fuzzed text file and term.
#include "core/concordance/concordance_pages.h"
#include "fuzz_support.h"

#include <algorithm>

using namespace orvanel;
using concordance::PageText;

namespace {

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace

// Input: a line with the term, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view term = fields.line();
    const std::string_view file = fields.rest();

    for (const PageText text : {PageText::NA27, PageText::LXX, PageText::BHS, PageText::TM, PageText::Vulgate,
                                PageText::LSG}) {
        const auto page = concordance::buildConcordancePage(text, file, term, false);
        fuzz::check(page.verses >= 0 && page.occurrences >= 0);
        const bool versesOnly = text == PageText::NA27 && (term.find('^') != std::string_view::npos ||
                                                           term.find('?') != std::string_view::npos);
        fuzz::check(versesOnly ? page.occurrences == 0 : page.occurrences >= page.verses);
        fuzz::check(page.html.starts_with("<font face='Arial' size='2'>") && page.html.ends_with("</font>"));
        // Every "<br>" is the page's own: the file's "<" comes out escaped.
        const std::size_t breaks = countOf(page.html, "<br>");
        fuzz::check(breaks == static_cast<std::size_t>(page.verses) * (text == PageText::BHS ? 2 : 1));
    }
    // The exported text begins with an empty line, after the declaration of its code if it has one.
    const std::string exported = concordance::concordanceExportText(file);
    const std::size_t body = exported.starts_with("<meta ") ? exported.find("\r\n") + 2 : 0;
    fuzz::check(std::string_view(exported).substr(std::min(body, exported.size())).starts_with("\r\n"));
    return 0;
}
