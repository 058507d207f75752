// The remembered passage file read at start-up, and written back: four texts without line
// ends come back as they were written.
#include "core/analysis/passage.h"
#include "core/display/remembered_passage.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

bool oneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    folder.put(kRememberedPassagePath, std::string_view(reinterpret_cast<const char*>(data), size));
    const DataFolder& files = folder.data();

    readRememberedLines(files);
    passageAtStart(files);
    analysisPassageAtStart(files);
    const auto passage = readRememberedPassage(files);
    if (!passage) return 0;
    formatRememberedPassage(*passage);
    passageForClose(*passage);
    const Passage go = passageForGo(*passage);
    // A file with null bytes reads them as blanks (the damaged_text target checks that rule):
    // what is written back is the cleaned passage, not the bytes read.
    const bool nulls = std::string_view(reinterpret_cast<const char*>(data), size).find('\0') != std::string_view::npos;
    if (!nulls && oneLine(go.version) && oneLine(go.book) && oneLine(go.chapter) && oneLine(go.verse)) {
        fuzz::check(writeRememberedPassage(files, go));
        fuzz::check(readRememberedPassage(files) == go);
    }
    return 0;
}
