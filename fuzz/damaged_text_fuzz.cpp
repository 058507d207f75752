// The check of a text's bytes, and a search over the same bytes: a text the check refuses is
// said by the search, one it takes is searched.
#include "core/search/finds.h"
#include "core/text/datafolder.h"
#include "fuzz_support.h"

using namespace orvanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto reason = damagedTextReason(bytes);
    fuzz::check(reason.has_value() || (!bytes.empty() && bytes.find('\0') == std::string_view::npos));

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.put("\\modules\\lsg\\lsgfr.txt", bytes);
    const FindResult found = search::fctFindLSG(folder.data(), "dieu");
    fuzz::check(reason.has_value() == !found.message.empty());
    return 0;
}
