// The commentary window's list, its no-result page and what a listed name opens, on any typed
// name, book, chapter and verse: addresses stay free of blanks and quotes, and a path is never
// made from typed text.
#include "core/commentaries/commentary_list.h"
#include "core/commentaries/commentary_table.h"
#include "core/commentaries/online_addresses.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

bool addressSafe(std::string_view address) {
    for (unsigned char c : address)
        if (c <= ' ' || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view name = fields.line();
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.rest();

    const auto rows = commentaryList(book, name);
    fuzz::check(rows.size() >= 31);
    commentaryCountCaption(rows.size());
    const std::string page = commentaryNoResultPage(book, chapter, verse);
    fuzz::check(page.find("<script") == std::string::npos);

    const CommentaryHosts hosts{"https://a.test", "https://b.test", "https://c.test", "https://d.test",
                                "https://e.test/", "https://f.test", "https://g.test", "https://h.test",
                                "https://i.test"};
    for (std::string_view n : {name, std::string_view(rows[static_cast<std::size_t>(size) % rows.size()])}) {
        const CommentaryAction a = resolveCommentary(n, book, chapter, verse, hosts);
        if (a.kind == CommentaryOpen::Online) fuzz::check(addressSafe(a.target));
        if (a.kind == CommentaryOpen::Document || a.kind == CommentaryOpen::HelpPage ||
            a.kind == CommentaryOpen::Shell || a.kind == CommentaryOpen::PdfPage)
            fuzz::check(a.target.find("..") == std::string::npos && a.target.starts_with("\\ref\\"));
    }
    for (const std::string& address :
         {fctLireFrédéricGodet("https://g.test", book, chapter), fctBlueLetterInter("https://h.test", book, chapter, verse),
          fctNETBible("https://i.test", book, chapter, verse)})
        fuzz::check(addressSafe(address));
    fctNSBCom(book);
    return 0;
}
