// The NET notes look-up and page over any notes file: the verse's notes and their conversion.
#include "core/library/net_notes.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, verse, then the notes file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string file(fields.rest());

    const std::string_view notes = netNotesText(file, book, chapter, verse);
    fuzz::check(notes.empty() || (notes.data() >= file.data() && notes.data() + notes.size() <= file.data() + file.size()));
    const std::string html = netNotesHtml(notes);
    fuzz::check(html.find('\x1C') == std::string::npos && html.find('{') == std::string::npos);
    const std::string page = netNotesPage(&file, {book, chapter, verse, book, chapter, verse});
    fuzz::check(!page.empty());
    return 0;
}
