// The analysis window's show operation on every code of the dispatch table: the input is the
// text of every file the readers read, shown for a fuzzed book, chapter and verse.
#include "core/analysis/dispatch.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/versions.h"
#include "core/readers/verse/per_book.h"
#include "dispatch_codes.h"
#include "fuzz_support.h"

#include <vector>

using namespace orvanel;

namespace {

// The files of the verse readers (and the word lists and lexicon they read), besides those of
// the chapter table.
constexpr std::string_view kVerseTexts[] = {
    "\\lex\\robinson.dat", "\\modules\\ASV\\asv.txt", "\\modules\\BA\\BA.txt",
    "\\modules\\BBE\\bbe.txt", "\\modules\\BDL\\bdl.txt", "\\modules\\BFC\\bfc.txt",
    "\\modules\\BHSv\\wtt.txt", "\\modules\\CHOU\\chou.txt", "\\modules\\CJB\\cjb.txt",
    "\\modules\\CRP\\Crp.txt", "\\modules\\DR\\dr.txt", "\\modules\\Darby\\darby.txt",
    "\\modules\\Diaglott\\Diaglott.txt", "\\modules\\Fillion\\Fillion.txt",
    "\\modules\\JER\\jer.txt", "\\modules\\JPS\\jps.txt", "\\modules\\KJV\\kjv.txt",
    "\\modules\\LSG\\lsg.txt", "\\modules\\LSG\\lsgstrongs.txt", "\\modules\\LXX\\brenton.txt",
    "\\modules\\LXX\\lxx.txt", "\\modules\\MRT\\mrt.txt", "\\modules\\NA26\\na26.txt",
    "\\modules\\NA27\\na27p.txt", "\\modules\\NET\\net.txt", "\\modules\\NIV\\esvsn.txt",
    "\\modules\\NIV\\hol.txt", "\\modules\\NIV\\nabsn.txt", "\\modules\\NIV\\nasb.txt",
    "\\modules\\NIV\\niv.txt", "\\modules\\NIV\\njb.txt", "\\modules\\NIV\\nkj.txt",
    "\\modules\\NIV\\nlt.txt", "\\modules\\NIV\\nrssn.txt", "\\modules\\NIV\\tnv.txt",
    "\\modules\\NS21\\NS21.txt", "\\modules\\NTH\\dlz.txt", "\\modules\\NTH\\sg.txt",
    "\\modules\\OST\\ost.txt", "\\modules\\PC\\PC.txt", "\\modules\\SACI\\AT.txt",
    "\\modules\\SACI\\Saci.txt", "\\modules\\Scrivener\\scrivener.txt", "\\modules\\TIS\\tis.txt",
    "\\modules\\TMN\\TMN.txt", "\\modules\\TOB\\tob.txt", "\\modules\\TR1550\\stephanos.txt",
    "\\modules\\TRES\\Tresmontant.txt", "\\modules\\Vg\\clem.txt", "\\modules\\Vg\\nova.txt",
    "\\modules\\Vg\\vulgate.txt", "\\modules\\WEB\\web.txt", "\\modules\\WHpars\\morphwh.txt",
    "\\modules\\WHpars\\wh.txt", "\\modules\\WHpars\\whm.txt", "\\modules\\WHpars\\whpar.txt",
    "\\modules\\Webster\\webster.txt", "\\modules\\YLT\\ylt.txt", "\\modules\\ZK\\ZK.txt",
    "\\modules\\bhs\\bhs.txt", "\\modules\\bhs\\olb.txt", "\\modules\\lsg\\lsgfr.txt",
    "\\tools\\corrwh.txt",
};

// Every file a reader may read for the book: the input is each of them.
std::vector<std::string> readerFiles(std::string_view book) {
    std::vector<std::string> paths(std::begin(kVerseTexts), std::end(kVerseTexts));
    for (const chapter::ChapterVersion& row : chapter::kChapterVersions) {
        const std::string path = chapter::chapterFilePath(row, book);
        if (!path.empty()) paths.push_back(path);
        if (!row.fileNewTestament.empty()) paths.emplace_back(row.fileNewTestament);
    }
    // The versions stored one file per book.
    for (std::string_view folder : {"\\modules\\NBS\\", "\\modules\\DF\\"}) {
        std::string path = perBookPath(folder, book);
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

// Input: code byte, then lines version (used by the last choice), book, chapter, verse, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::size_t choice = fields.byte() % (fuzz::dispatchCodes().size() + 1);
    Passage passage;
    passage.version = fields.line();
    if (choice < fuzz::dispatchCodes().size()) passage.version = fuzz::dispatchCodes()[choice];
    passage.book = fields.line();
    passage.chapter = fields.line();
    passage.verse = fields.line();
    const std::string_view text = fields.rest();
    folder.putShared(readerFiles(passage.book), text);

    const VerseDisplay shown = showVerse(folder.data(), passage);
    fuzz::check(shown.shown == !passage.verse.empty());
    return 0;
}
