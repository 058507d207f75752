// The word of the day over any lexicon text, for any drawn value and Strong number.
#include "core/studytools/word_of_day.h"
#include "fuzz_support.h"

#include <charconv>
#include <cstring>

using namespace orvanel;

// Input: eight bytes of the random value, then lines vocabulary setting, Strong number, then
// the text read as every lexicon.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    unsigned char bytes[sizeof(double)];
    for (unsigned char& b : bytes) b = fields.byte();
    double r = 0;
    std::memcpy(&r, bytes, sizeof r);
    const std::string_view setting = fields.line();
    const std::string_view numberText = fields.line();
    const std::string_view text = fields.rest();
    int number = 0;
    std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);

    folder.put(kVocabSettingsPath, setting);
    for (std::string_view path : {"\\lex\\lststrongheb.txt", "\\lex\\StrongATfr.txt", "\\lex\\nstrongot.txt",
                                  "\\lex\\nstrong.txt", "\\lex\\StrongNTfr.txt"})
        folder.put(path, text);

    for (VocabLanguage language : {VocabLanguage::Hebrew, VocabLanguage::Greek}) {
        const int drawn = drawStrongNumber(language, r);
        fuzz::check(drawn >= 1);
        drawWordCard(folder.data(), language, number);
    }
    splashWordOfTheDay(folder.data(), r);
    return 0;
}
