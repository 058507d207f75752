// The verse-keyed commentary readers over any file text: the cross-reference entry and the split
// of each of its items, the Word Pictures page and the text-commentary record.
#include "core/commentaries/commentary_records.h"
#include "core/commentaries/cross_references.h"
#include "core/commentaries/key_lines.h"
#include "core/commentaries/word_pictures.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, verse, then the file text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();

    std::string heading(book);
    heading.append(" ").append(chapter).append(":").append(verse);
    const TskEntry entry = readTskEntry(text, heading);
    for (const std::string& item : entry.items) {
        fuzz::check(!item.empty());
        fuzz::check(item.find_first_of("\r\n*") == std::string::npos || item.starts_with("****"));
        if (const auto ref = splitTskReference(item)) fuzz::check(ref->verse.find('\n') == std::string::npos);
    }
    const std::size_t after = afterKeyLine(text, heading, 0, true);
    fuzz::check(after == std::string_view::npos || after <= text.size());

    const std::string page = fctLireRWP(text, book, chapter, verse);
    fuzz::check(page.find('\x19') == std::string::npos);
    fuzz::check(!page.starts_with("<br>"));

    const std::string record = commentaryRecord(text, heading);
    fuzz::check(record.empty() || record.starts_with("\r\n"));
    return 0;
}
