// Greek and Hebrew typed or pasted in Unicode, on any bytes: the first byte chooses the codes.
// A conversion that fails gives no text; ASCII passes unchanged; and what a conversion gives,
// read back as typed text, converts to itself (it holds no Greek or Hebrew any more). The same
// bytes shown as the letters of a legacy font are well-formed UTF-8.
#include "core/catalogue/unicode_input.h"
#include "core/text/cp1252.h"
#include "fuzz_support.h"

using namespace orvanel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    static constexpr GreekCode kGreek[] = {GreekCode::Bwgrkn, GreekCode::SPIonic, GreekCode::Beta};
    const LegacyCodes codes{kGreek[choice % 3], (choice & 4) ? HebrewCode::OLB : HebrewCode::Bwhebb, (choice & 8) == 0};
    const std::string_view typed = fields.rest();
    using fuzz::check;

    static constexpr std::string_view kFonts[] = {"Bwgrkn", "SPIonic", "Bwhebb", "OLBHEB", "Times New Roman"};
    check(isWellFormedUtf8(legacyToUnicode(typed, kFonts[(choice >> 4) % 5])));

    const LegacyInput in = unicodeToLegacy(typed, codes);
    if (in.unconvertible) {
        check(in.text.empty());
        return 0;
    }
    bool ascii = true;
    for (char c : typed) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) check(in.text == typed);
    const LegacyInput again = unicodeToLegacy(cp1252ToUtf8(in.text), codes);
    check(!again.unconvertible && again.text == in.text);
    return 0;
}
