// The Hebrew morphology: the WHM and WTM code decoders and the cantillation readers, on any
// code and word.
#include "core/morphology/hebrew/cantillation.h"
#include "core/morphology/hebrew/whm_code.h"
#include "core/morphology/hebrew/wtm_code.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: line code, then the word.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view code = fields.line();
    const std::string_view word = fields.rest();

    fctDecoderWHM(code);
    fctLireCodeMorphNomWHM(code);
    fctLireCodeMorphAdjectifWHM(code);
    fctLireCodeMorphVerbeWHM(code);
    fctLireCodeMorphParticuleWHM(code);
    fctLireCodeMorphPronomWHM(code);
    bareTermWHM(code);

    splitCodeEntryWTM(code);
    fctWTM_Nom(code);
    fctWTM_Adjectif(code);
    fctWTM_Nombre(code);
    fctWTM_Particule(code);
    fctWTM_Pronom(code);
    fctWTM_Verbe(code);
    fctWTM_Suffixe(code);
    decodeCodeEntryWTM(code);

    fctLireAccentsBHS(word);
    fctLireAccentsBHSPoesie(word);
    usesPoeticAccents(word);
    return 0;
}
