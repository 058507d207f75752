// A typed reference into the parallel reading pages: the reference check and the French and
// English pages with their online links, over a reader that gives back nothing.
#include "core/concordance/parallel.h"
#include "core/concordance/parallel_reading.h"
#include "fuzz_support.h"

using namespace orvanel;
using namespace orvanel::concordance;

namespace {

class EmptyReader : public ParallelReader {
public:
    std::string verse(VerseSource, std::string_view) override { return {}; }
    void writeGlossedPage(std::string_view) override {}
};

}  // namespace

// Input: lines book, chapter, verse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.rest();
    (void)parallelReferenceProblem(book, chapter, verse);
    const ParallelSettings settings{"http://bibles.example", "http://library.example", "key"};
    const OnlineBibleAddresses addresses = onlineBibleAddresses(settings, book, chapter, verse);
    EmptyReader reader;
    // The French page's BA tag is an anchor of its own, without an address.
    struct Expected { ReadingGroup group; std::size_t anchors, links; };
    for (const Expected& e : {Expected{ReadingGroup::French, 10, 9}, Expected{ReadingGroup::English, 13, 13}}) {
        const std::string page = composeParallelPage(e.group, book, chapter, verse, reader, addresses);
        // Typed text never opens a tag of its own nor leaves an attribute: the only double
        // quotation marks are those around the links' addresses.
        std::size_t quotes = 0, anchors = 0;
        for (std::size_t at = page.find("<a "); at != std::string::npos; at = page.find("<a ", at + 1)) ++anchors;
        for (const char c : page) quotes += c == '"';
        fuzz::check(anchors == e.anchors);
        fuzz::check(quotes == 2 * e.links);
    }
    return 0;
}
