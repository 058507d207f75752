// Catalogue searches and verse addresses over typed text: whatever is typed, the address keeps
// its own query (no raw "&", "#", "?" or blank comes from the input).
#include "core/library/catalogues.h"
#include "core/library/verse_addresses.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

bool clean(std::string_view typedPart) {
    for (char c : typedPart)
        if (c == '&' || c == '#' || c == '?' || c == ' ' || c == '=' || static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

// Input: lines catalogue name, book, chapter, then the search words.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view name = fields.line();
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view words = fields.rest();

    for (const Catalogue& c : kCatalogues) {
        if (c.kind != CatalogueKind::Words) continue;
        std::string prefix(c.site);
        for (std::string_view p : c.before) prefix += p;
        std::string suffix;
        for (std::string_view p : c.after) suffix += p;
        const std::string address = catalogueAddress(c, words);
        fuzz::check(address.starts_with(prefix) && address.ends_with(suffix));
        fuzz::check(clean(std::string_view(address).substr(prefix.size(), address.size() - prefix.size() - suffix.size())));
    }
    if (const Catalogue* c = findCatalogue(name)) fuzz::check(!catalogueAddress(*c, words).empty());

    const std::string english = fctNIV("http://h", book, chapter, words);
    fuzz::check(english.ends_with("&version=31"));
    const LibraryVerse library = fctSefarim("http://h", book, chapter, words);
    fuzz::check(library.address.ends_with("&Language=Fran%E7ais&Version=Samuel%20Cahen"));
    const std::string greek = fctQuellorAddress("http://h", book, chapter, words);
    fuzz::check(greek.starts_with("http://h/bible?source=greek&verseref="));
    fuzz::check(clean(std::string_view(greek).substr(std::string_view("http://h/bible?source=greek&verseref=").size())));
    return 0;
}
