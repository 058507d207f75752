// The apparatus readers over fuzzed book files: the UBS4 entry, and the whole apparatus page of
// John with the same bytes as its NA27, commentary and UBS4 files.
#include "core/commentaries/apparatus_page.h"
#include "core/commentaries/ubs4_entries.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the chapter, a line with the verse, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view file = fields.rest();

    const std::string entry = ubs4EntryIn(file, chapter, verse);
    ubs4PageText(entry);

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.putShared({"\\modules\\na27app\\JOHN.htm", "\\ref\\grk\\TC\\Jean.htm", "\\modules\\TC\\jean.htm",
                      "\\tools\\stylelien.txt"},
                     file);
    const std::string page = apparatusPage(folder.data(), {"https://t.example", "https://p.example"}, "Jean",
                                           chapter, verse);
    fuzz::check(page.ends_with("Codex Codex Alexandrinus</a></strong>\r\n"));
    return 0;
}
