// The readers of the two Hebrew morphology texts and what the morphology windows make of their
// lines: the WHM book (deciphered line by line), the Westminster text, the Strong-tagged word
// list, a Strong entry, the TOB text's chapter lists.
#include "core/dictionaries/scratch_buffers.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/morphology/hebrew/wtm_reader.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: line chapter, line verse, line word, then the file text (every file at once).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    lstHebreu().clear();  // the reader appends to it
    fuzz::Fields fields(data, size);
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view word = fields.line();
    const std::string_view text = fields.rest();
    const std::string genesis = "Gen\xE8se";

    folder.put("\\modules\\WHM\\gn.whm", text);
    folder.put("\\modules\\BHSv\\wtm.txt", text);
    const WhmVerse whm = fctLireWHM(folder.data(), genesis, chapter, verse, "mzr");
    for (const std::string& entry : whm.lstWHM2) {
        whmLemmaBW(entry);
        whmCodeOfEntry(entry);
    }
    for (const std::string& form : whm.lstWHM) strongFromWordList(text, whmWordKey(form));
    fctdecrypter(text, word);
    encipherWHM(text, word);
    strongFromWordList(text, word);
    glossFromStrongEntry(text);
    whmBhsPlusVerse("Psaumes", verse);
    padStrongNumber(word);

    const WtmVerse wtm = fctLireWTM(folder.data(), genesis, chapter, verse);
    for (const std::string& entry : fctAssocierBHS(wtm.items)) lemmasOfEntry(entry);
    lemmasOfEntry(text);
    const std::vector<std::string> words = bhsWordList(text);
    preselectIndex(words, word);
    definitionFromDictionaryLine(text);
    wtmVersePage(word, {{std::string(word), {{std::string(verse), std::string(chapter)}}, std::string(text), "-"}});
    tobChapters(text, word);
    tobVerses(text, word, chapter);
    return 0;
}
