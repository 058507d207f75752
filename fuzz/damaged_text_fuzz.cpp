// The check of a text's bytes, and a search over the same bytes: a text the check refuses is
// said by the search, one it takes is searched, its stray null bytes read as blanks.
#include "core/search/finds.h"
#include "core/text/datafolder.h"
#include "fuzz_support.h"

using namespace orvanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto reason = damagedTextReason(bytes);
    // A text taken holds few null bytes, and once they are blanked it is taken still and holds none.
    fuzz::check(reason.has_value() || (!bytes.empty() && nullBytesIn(bytes) * 10 <= bytes.size()));
    std::string blanked(bytes);
    const bool changed = !blanked.empty() && blankStrayNulls(blanked.data(), blanked.size());
    fuzz::check(changed == (!reason && nullBytesIn(bytes) > 0));
    if (!reason) fuzz::check(!damagedTextReason(blanked) && nullBytesIn(blanked) == 0);

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.put("\\modules\\lsg\\lsgfr.txt", bytes);
    const FindResult found = search::fctFindLSG(folder.data(), "dieu");
    fuzz::check(reason.has_value() == !found.message.empty());
    return 0;
}
