// The Strong lexicon readers and look-ups over any text: short definitions, entries of both
// dictionaries, head words, the Thayer field stream and the clicked-word look-ups.
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/text/field_stream.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the Strong number, a line with the clicked word, then the text read as
// every Strong lexicon file and as the tagged word list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string number(fields.line());
    const std::string word(fields.line());
    const std::string_view text = fields.rest();
    for (std::string_view path : {kStrongGreekDefinitions, kStrongHebrewDefinitions, kStrongGreekHeadWords,
                                  kStrongHebrewHeadWords, kHebrewEntryList, kStrongGreekDictionary,
                                  kStrongHebrewDictionary, kThayerLexicon})
        folder.put(path, text);

    for (StrongLexicon lexicon : {StrongLexicon::Greek, StrongLexicon::Hebrew}) {
        const auto definition = fctStrongSimplifie(folder.data(), number, lexicon);
        fuzz::check(definition.number.size() <= number.size());
        const auto entry = fctLireStrongFrN(folder.data(), number, lexicon);
        fuzz::check(entry.found || entry.text.empty());
    }
    greekNumberOfLemma(folder.data(), word);
    hebrewEntryListWord(folder.data(), number);
    const auto thayer = fctLireThayer(folder.data(), number);
    fuzz::check(thayer.text.empty() || thayer.text.rfind(thayer.key, 0) == 0);

    fctLireStrongLSG2(text, word, "nt");
    fctStrongBHSPlus(text, word);
    fctLireStrongC(text, word);
    QuotedFieldCursor cursor(text);
    std::string_view field;
    std::size_t count = 0;
    while (cursor.next(field)) fuzz::check(++count <= text.size() + 1);
    return 0;
}
