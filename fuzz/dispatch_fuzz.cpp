// The analysis window's show operation on every code of the dispatch table: the input is the
// text of every file the readers read, shown for a fuzzed book, chapter and verse.
#include "core/analysis/dispatch.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/versions.h"
#include "fuzz_support.h"

#include <vector>

using namespace orvanel;

namespace {

// Every code of the table; one more choice takes the code from the input.
const std::vector<std::string_view>& codes() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> all;
        for (const DispatchRow& row : dispatchTable()) all.insert(all.end(), row.codes.begin(), row.codes.end());
        return all;
    }();
    return list;
}

// The text files of the verse readers, besides those of the chapter table.
constexpr std::string_view kVerseTexts[] = {
    "\\modules\\lsg\\lsgfr.txt",        "\\modules\\LSG\\lsg.txt",          "\\modules\\LSG\\lsgstrongs.txt",
    "\\modules\\ASV\\asv.txt",          "\\modules\\KJV\\kjv.txt",          "\\modules\\WEB\\web.txt",
    "\\modules\\YLT\\ylt.txt",          "\\modules\\BBE\\bbe.txt",          "\\modules\\DR\\dr.txt",
    "\\modules\\Webster\\webster.txt",  "\\modules\\LXX\\lxx.txt",          "\\modules\\NA27\\na27p.txt",
    "\\modules\\NA26\\na26.txt",        "\\modules\\TIS\\tis.txt",          "\\modules\\Diaglott\\Diaglott.txt",
    "\\modules\\Scrivener\\scrivener.txt", "\\modules\\TR1550\\stephanos.txt", "\\modules\\SACI\\Saci.txt",
    "\\modules\\bhs\\olb.txt",          "\\modules\\WHpars\\whm.txt",       "\\modules\\WHpars\\whpar.txt",
    "\\modules\\WHpars\\wh.txt",
};

// Every file a reader may read for the book: the input is each of them.
std::vector<std::string> readerFiles(std::string_view book) {
    std::vector<std::string> paths(std::begin(kVerseTexts), std::end(kVerseTexts));
    for (const chapter::ChapterVersion& row : chapter::kChapterVersions) {
        const std::string path = chapter::chapterFilePath(row, book);
        if (!path.empty()) paths.push_back(path);
        if (!row.fileNewTestament.empty()) paths.emplace_back(row.fileNewTestament);
    }
    return paths;
}

}  // namespace

// Input: code byte, then lines version (used by the last choice), book, chapter, verse, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::size_t choice = fields.byte() % (codes().size() + 1);
    Passage passage;
    passage.version = fields.line();
    if (choice < codes().size()) passage.version = codes()[choice];
    passage.book = fields.line();
    passage.chapter = fields.line();
    passage.verse = fields.line();
    const std::string_view text = fields.rest();
    folder.putShared(readerFiles(passage.book), text);

    const VerseDisplay shown = showVerse(folder.data(), passage);
    fuzz::check(shown.shown == !passage.verse.empty());
    return 0;
}
