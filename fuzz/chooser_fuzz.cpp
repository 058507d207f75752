// The "Nouveau Passage" chooser: its version list, the preset from a caption, its chapter and
// verse lists over any index text, and a click on any entry.
#include "core/display/chooser.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

constexpr PageBuilder kBuilders[] = {PageBuilder::NA27,    PageBuilder::Darby, PageBuilder::Apparatus,
                                     PageBuilder::Jerusalem, PageBuilder::TOB, PageBuilder::Vulgate,
                                     PageBuilder::BFC,     PageBuilder::NET};

}  // namespace

// Input: lines entry (also the caption), book, chapter, verse, then the text read as the
// version list and both indexes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view entry = fields.line();
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view text = fields.rest();
    for (std::string_view path : {kChooserVersionListPath, kChooserChapterIndexPath, kChooserVerseIndexPath})
        folder.put(path, text);

    readChooserVersionList(folder.data());
    chooserPresetFromCaption(entry);
    chooserChapterList(folder.data(), book);
    chooserVerseList(folder.data(), book, chapter);
    const ChooserChoice choice = chooseVersion(entry, book, chapter, verse);
    chooserPageCaption(entry, choice);
    for (PageBuilder builder : kBuilders) verseAfterBuilder(builder, verse);
    return 0;
}
