// The Hebrew dictionary searches over any text: the tagged OLB and NEG texts, the short
// definitions and the entry list; the occurrence references and copy texts of any line.
#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/strong/strong_files.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the search word, then the text read as every file of the searches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string box(fields.line());
    const std::string_view text = fields.rest();
    for (std::string_view path : {kOlbText, kNegText, kStrongHebrewDefinitions, kHebrewEntryList})
        folder.put(path, text);

    const std::string word = hebrewDictionarySearchWord(box);
    fuzz::check(word.find('-') == std::string::npos);
    const auto hebrew = fctHebreuFrancaisStrong(folder.data(), word);
    fuzz::check(!hebrew.definition.empty());
    fuzz::check(hebrew.number.empty() || hebrew.number[0] != '0');
    hebrewSearchPage(box, hebrew.definition);
    for (const auto& reference : hebrew.references) parseOccurrenceReference(reference);
    const auto french = fctFrancaisHebreuStrong(folder.data(), word);
    for (const auto& choice : french.choices) {
        fuzz::check(!choice.headWord.empty() || choice.number.empty());
        hebrewChoice(folder.data(), choice.number);
    }
    olbTagOfWord(text, word);
    negOccurrenceReference(text);
    parseOccurrenceReference(text);
    fuzz::check(hebrewOccurrenceCopyText(text).back() == '.');
    fuzz::check(greekOccurrenceCopyText(text).back() == '.');
    const std::string record = hebrewLexiconRecord({box, std::string(text), std::string(text), box});
    fuzz::check(record.find('\n') == record.size() - 1);
    fuzz::check(reverseHebrewWord(word).size() == word.size());
    return 0;
}
