// The passage print window's readers over any text: the range builders, the Greek and Latin
// analyses and the lexicon line look-up.
#include "core/studytools/passage_print.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines book, first chapter, first verse, last chapter, last verse, word, then the
// text read as every data file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    PassageRange range;
    range.book = std::string(fields.line());
    range.firstChapter = std::string(fields.line());
    range.firstVerse = std::string(fields.line());
    range.lastChapter = std::string(fields.line());
    range.lastVerse = std::string(fields.line());
    const std::string_view word = fields.line();
    const std::string_view text = fields.rest();
    for (std::string_view path : {kPassageNA27.file, kPassageLSG.file, std::string_view("\\modules\\WHpars\\whpar.txt"),
                                  std::string_view("\\lex\\lvd.raw"), std::string_view("\\lex\\dicogrnt.csv"),
                                  std::string_view("\\lex\\robinson.dat"), std::string_view("\\modules\\Strong\\sgf.dat")})
        folder.put(path, text);

    const PassageText greek = fctPassageNA27(folder.data(), range);
    const PassageText french = fctPassageLSG(folder.data(), range);
    // Every Greek line taken has lost its diacritic signs, "v" among them.
    fuzz::check(greek.text.find('v') == std::string::npos);
    passagePrintPage("NA27", passagePrintTitle("NA27", range), greek.text);
    passagePrintPage("LSG", passageCaption(range), french.text);
    fctPrintNA27(folder.data(), word);
    fctPrintVulgate(folder.data(), word);
    fctNouveauLexiqueGrec(folder.data(), word);
    return 0;
}
