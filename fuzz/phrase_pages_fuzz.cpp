// The phrase analysis pages over any text: the parsed-verse scratch file, the W/H word list and
// the Greek lexicon; the coloured verse page, the word list and the Strong numbers of any verse.
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/wordstudy/phrase_pages.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: a line with the verse text, then the text read as every file of the pages.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string verse(fields.line());
    const std::string_view text = fields.rest();
    for (std::string_view path : {std::string_view("\\modules\\WHpars\\morphwh.txt"), kWhWordList, kGreekLexicon})
        folder.put(path, text);

    const std::vector<std::string> words = phraseWords(verse);
    const std::string page = colouredVersePage(folder.data(), verse, words);
    fuzz::check(page.ends_with(kCaseLegend));
    const std::vector<std::string> strongs = fctAjouterStrong(text);
    const std::string listed = greekWordListPage(folder.data(), page, words, strongs);
    fuzz::check(listed.find("<br><br><hr>") != std::string::npos);
    fuzz::check(exportedPage(listed).ends_with("\r\n"));
    hebrewWordPage(verse, {{verse, std::string(text), verse, verse, "Text1"}});
    return 0;
}
