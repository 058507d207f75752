// The Strong-number tools of the Hebrew word windows: the LSG verse scan, the tagged French
// word list, the forms and chapter look-ups of the tagged Hebrew text, the BHS word passes.
#include "core/hebrew/strong_tools.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: line number, line word, line chapter, then the text (every file at once).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view number = fields.line();
    const std::string_view word = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view text = fields.rest();

    const LsgOccurrences hits = lsgStrongOccurrences(text, number);
    for (const std::string& reference : hits.references) lsgHitVerse(reference);
    lsgHitVerse(text);
    strongOnlineAddress("https://lex.example", number);
    strongOfTaggedWord(text, word);
    for (const std::string& form : distinctForms(olbFormsOfStrong(text, number))) olbFormToMasoretic(form);
    strongInChapter(text, "Genesis", chapter, word);

    folder.put("\\modules\\bhs\\olb.txt", text);
    std::string w(word);
    fctMotHebreuStrong(folder.data(), "Gen\xE8se", chapter, w);

    const BhsWord bhs = classifyBhsWord(word);
    maqqefParts(bhs.word);
    findBhsWord(text, bhs.word);
    return 0;
}
