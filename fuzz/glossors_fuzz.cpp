// The interlinear and parallel pages: the readers' word lists (Hebrew words, the "BHS+" tagged
// verse, the Greek verse, the W/H word list, the French Strong-tagged list) turned into the
// table, and a verse text and a Hebrew buffer put into the parallel page.
#include "core/views/interlinear.h"
#include "core/views/parallel.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: line Strong number, line font, then four parts separated by "@@" lines: the word list,
// the tagged list (used as "BHS+" and as the W/H list), the French Strong-tagged list, and a
// verse text (also the Hebrew buffer and the Strong lexicon file).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view number = fields.line();
    const std::string_view font = fields.line();
    const std::string_view words = fields.upToMark();
    const std::string_view tagged = fields.upToMark();
    const std::string_view french = fields.upToMark();
    const std::string_view text = fields.rest();
    folder.put("\\lex\\StrongATfr.txt", text);
    folder.put("\\lex\\StrongNTfr.txt", text);

    TrouveFrancais(french, number);
    fctTrouveFrancaisNT(french, number);
    buildInterlinearOT(folder.data(), StrongLexicon::Hebrew, words, tagged, french, true);
    const std::vector<std::string> greek = greekWordList(greekScratchList(text));
    buildInterlinearNT(folder.data(), StrongLexicon::Greek, greek, tagged, french, false);
    exportedPageText(text);

    // The verse text as legacy Hebrew too, in each order of storing its words.
    for (HebrewLineOrder order : {HebrewLineOrder::Reading, HebrewLineOrder::Display, HebrewLineOrder::NumberedDisplay})
        verseBoxColumn(font, text, order);
    const std::array<ParallelColumn, 3> columns{ParallelColumn{std::string(number), verseBoxColumn(font, text)},
                                                ParallelColumn{std::string(font), bufferColumn(text)},
                                                ParallelColumn{std::string(words), std::string(tagged)}};
    parallelPage(hebrewReaderBook(font), number, font, columns);
    return 0;
}
