// The Greek morphology: the parsing-code decoders, the look-up keys of a word, the word's item
// in the parsed-verse file and the Robinson descriptions, on any code, word and file.
#include "core/morphology/greek/lookup_keys.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/morphology/greek/robinson.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

struct Decoder {
    char letter;
    CodeMorphResult (*decode)(std::string_view);
};
constexpr Decoder kDecoders[] = {
    {'n', fctLireCodeMorphNom},          {'v', fctLireCodeMorphVerbe},        {'a', fctLireCodeMorphAdjectif},
    {'r', fctLireCodeMorphPronom},       {'c', fctLireCodeMorphConjonction},  {'t', fctLireCodeMorphIndeclinable},
    {'x', fctLireCodeMorphParticule},    {'i', fctLireCodeMorphInterjection}, {'p', fctLireCodeMorphPreposition},
    {'b', fctLireCodeMorphAdverbe},      {'d', fctLireCodeMorphArticle},
};

}  // namespace

// Input: lines code, word, then the file (read as the parsed-verse file and the Robinson list).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view code = fields.line();
    const std::string_view word = fields.line();
    const std::string_view file = fields.rest();

    fctLireCodeMorph(code);
    for (const Decoder& d : kDecoders) d.decode(std::string(1, d.letter).append(code));

    for (std::string_view text : {code, word}) {
        fctCleLemme(text);
        fctCleLemmeLXX(text);
        fctGrenetTOBw(text);
        fctCleLexiqueEnLigne(text);
        fctCleDictionnaire(text);
        fctInitialeBailly(text);
        traduireDescriptionRobinson(text);
    }

    folder.put("\\modules\\WHpars\\morphwh.txt", file);
    folder.put("\\lex\\robinson.dat", file);
    fctMorphNA27Plus(folder.data(), word);
    fctMorphContextuelle(folder.data(), word);
    fctMorphLXX(folder.data(), word);
    fctLireComplement(folder.data(), code);
    return 0;
}
