// The local reference documents over typed text: a chapter recording's path stays in its folder
// and names a book of the Hebrew Bible and a number, the Bailly initial is a letter's key.
#include "core/launchers/reference_documents.h"
#include "core/morphology/greek/lookup_keys.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, chapter, then a Greek word.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view word = fields.rest();

    const AudioChapter audio = fctAudioHebrew(book, chapter);
    fuzz::check(audio.path.empty() != audio.message.empty());
    if (!audio.path.empty()) {
        fuzz::check(audio.path.starts_with(kAudioHebrewFolder) && audio.path.ends_with(".mp3"));
        const std::string_view name = std::string_view(audio.path).substr(kAudioHebrewFolder.size());
        fuzz::check(name.find_first_of("\\/. ") == name.size() - 4);
    }

    const std::string initial = fctInitialeBailly(word);
    fuzz::check(initial.empty() || (initial.size() == 1 && findBaillyLetter(initial[0]) != nullptr));
    if (const WordsworthBook* row = findWordsworthBook(book)) fuzz::check(row->book == book && row->page > 0);
    return 0;
}
