// The page-image viewer's page box: the page value, the steps before and after, and the
// picture names, which must never take typed text into a path.
#include "core/grammars/references.h"
#include "fuzz_support.h"

#include <cctype>

using namespace orvanel;

// Input: byte choosing the work, then the page box's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const bool gesenius = (fields.byte() & 1) == 0;
    const std::string_view work = gesenius ? kGeseniusWork : std::string_view("Other");
    const std::string_view page = fields.rest();

    const long long value = referencesPageValue(page);
    fuzz::check(value >= -1000000000LL && value <= 1000000000LL);
    if (const auto before = referencesPreviousPage(page)) fuzz::check(value > 0 && referencesPageValue(*before) == value - 1);
    if (const auto after = referencesNextPage(page)) fuzz::check(value < kReferencesLastPage && referencesPageValue(*after) == value + 1);

    for (const std::string& name : referencesPictureNames(work, page)) {
        fuzz::check(gesenius && name.starts_with("\\ref\\ges\\ges_") && name.ends_with(".jpg"));
        for (char c : name) fuzz::check(std::isalnum(static_cast<unsigned char>(c)) || c == '\\' || c == '_' || c == '.');
    }
    return 0;
}
