// The conversion chains between the legacy codes, on any bytes: each compiled conversion must
// give what its table gives step by step, and Windows-1252 text must survive UTF-8 and back.
#include "core/catalogue/encodings.h"
#include "core/readers/verse/tm_olb.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

std::string withFinalForm(std::string text) {
    if (!text.empty()) text.replace(0, 1, applied(text.substr(0, 1), chains::kHebrewFinalForms));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using fuzz::check;

    check(fctEnleveAccentsNA27(text) == applied(text, chains::kEnleveAccentsNA27));
    check(fctEnleverAccentsNA7(text) == lowerCp1252(applied(text, chains::kEnleverAccentsNA7)));
    check(fctEnleveAccentsGreekNT(text) == applied(text, chains::kEnleveAccentsGreekNT));
    check(fctSPtoBW(text) == applied(text, chains::kSPtoBW));
    check(fctBWtoSPIonic(text) == applied(text, chains::kBWtoSPIonic));
    check(fctBWtoOLB(text) == applied(text, chains::kBWtoOLB));
    check(fctAccentsHTML(text) == applied(text, chains::kAccentsHTML));
    check(fctEnleverCantillation(text) ==
          applied(lowerCp1252(applied(text, chains::kCantillationFirst)), chains::kCantillation));

    const std::string whm = applied(lowerCp1252(trim(text)), chains::kWHMtoBW);
    check(fctWHMtoBW(text) == (whm.size() > 1 ? withFinalForm(whm) : whm));
    check(fctConvBHSLXX(text) == trim(withFinalForm(applied(lowerCp1252(text), chains::kConvBHSLXX))));

    check(utf8ToCp1252(cp1252ToUtf8(text)) == text);
    utf8ToCp1252(text);
    upperCp1252(text);
    tildeToComma(text);
    tmVerseForDisplay(text);
    return 0;
}
