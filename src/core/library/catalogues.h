// The online library catalogues of the bibliographic search window: the table of catalogues
// (name, kind, French description, address around the search words) and the address builder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class CatalogueKind {
    None,       // the list's separator: no catalogue
    Words,      // the folded words go between the two parts of the address
    FixedPage,  // a fixed page in the window's web view; the words are ignored
    Browser,    // a fixed page opened in the default browser; the words are ignored
};

struct Catalogue {
    std::string_view name;         // compared exactly with the typed name
    CatalogueKind kind;
    std::string_view description;  // Windows-1252; empty: none
    std::string_view site;         // scheme and host (and port)
    std::array<std::string_view, 3> before;  // path and query before the words, joined
    std::array<std::string_view, 3> after;   // after the words, joined
};

// Fixed identifiers of three addresses, the same on every search.
inline constexpr std::string_view kOaisterSession = "5f3c2a9e0b7d41c68e2f9a0d3b6c7e14";
inline constexpr std::string_view kTelSession = "a81d4e62f0c9b3577e2d1c8f6a09b4e3";
inline constexpr std::string_view kRachelSession = "K7Q2M9XH4TLC1V8RZ3N6PBJ5W0GDF2YA7S4EQ9U1HMX3KT8C5V-04217";
// The host of the book-search site relayed by the proxy, in Base64.
inline constexpr std::string_view kGooglePrintTarget = "Ym9va3MuZ29vZ2xlLmZy";

// The window's list (42 entries, "---" among them) followed by "TEL", which is accepted when
// typed but not listed.
extern const std::array<Catalogue, 43> kCatalogues;
inline constexpr std::size_t kListedCatalogues = 42;

// The catalogue of exactly this name, or nullptr (also for the separator "---").
const Catalogue* findCatalogue(std::string_view name);

// The description shown for a typed name: empty when there is none.
std::string_view catalogueDescription(std::string_view name);

// Whether leaving the catalogue box on this name sends the focus to the search box.
bool catalogueTakesWords(std::string_view name);

// The search words folded to unaccented lower-case letters (blanks kept), as typed otherwise.
std::string foldSearchWords(std::string_view windows1252);

// The address of a search: for words, each folded word percent-encoded (UTF-8, or the
// single-byte code for a catalogue that declares ISO-8859-1) and the words joined by "+";
// fixed pages and browser pages ignore the words.
std::string catalogueAddress(const Catalogue& catalogue, std::string_view windows1252Words);

}  // namespace orvanel
