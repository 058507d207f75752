// The Greek word analyser's panel searches over fuzzed files: the lemma verse list of a parsed
// text, the forms of a lemma in the NT form list, the Homer and Hesiod morphology lines, the
// dictionary key and the LSJ address.
#include "core/wordstudy/zarudov_searches.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

// A file that cannot be read (fuzzed bytes are often not a text) is said, and lists nothing.
void checkMessage(const ZarudovList& list, std::string_view path) {
    if (list.message.empty()) return;
    fuzz::check(fuzz::isFileMessage(fuzz::Folder::instance().data(), list.message, path));
    fuzz::check(list.entries.empty());
}

}  // namespace

// Input: the lemma line, then the file text, put in place of all three files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view lemma = fields.line();
    const std::string_view text = fields.rest();
    folder.put(kLxxParsed, text);
    folder.put(kNtFormList, text);
    folder.put(kHomerMorphology, text);

    const ZarudovList verses = lemmaVerseList(folder.data(), kLxxParsed, lemma);
    checkMessage(verses, kLxxParsed);
    for (const auto& v : verses.entries) fuzz::check(!v.empty() && v.find(':') != std::string::npos);
    const ZarudovList forms = lemmaForms(folder.data(), lemma);
    checkMessage(forms, kNtFormList);
    for (std::size_t i = 1; i < forms.entries.size(); ++i) fuzz::check(forms.entries[i - 1] != forms.entries[i]);
    const ZarudovList homer = homerLemmaLines(folder.data(), lemma);
    checkMessage(homer, kHomerMorphology);
    for (const auto& h : homer.entries) fuzz::check(!h.empty());
    (void)dictionaryKeyOfLemma(lemma);
    const std::string address = lsjIndexAddress("https://example.org", lemma);
    fuzz::check(address.find_first_of(" #\r\n", 0) == std::string::npos);
    return 0;
}
