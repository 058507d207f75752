// The manuscript lists read for a fuzzed key: the main list, the complete list and the papyri
// with their contents blocks.
#include "core/commentaries/manuscripts.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the key, then the list (up to a line "@@"), then the papyrus contents.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view key = fields.line();
    const std::string_view list = fields.upToMark();
    const std::string_view contents = fields.rest();

    fctNtPap(list, key);
    frenchCategory(key);
    completeListRecord(list, key);
    for (const std::string& choice : mainListChoices(list)) fuzz::check(choice.find(';') == std::string::npos);
    for (const std::string& choice : completeListChoices(list)) fuzz::check(choice.find(';') == std::string::npos);
    if (const auto papyrus = papyrusRecord(list, contents, key)) {
        fuzz::check(papyrus->fields.contents.find(';') == std::string::npos);
        for (const std::string& line : papyrus->contentsLines) fuzz::check(!line.empty());
    }
    textTypeDescription(key);
    return 0;
}
