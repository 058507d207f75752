// The Greek, Hebrew and Septuagint searches and the lemma search over a fuzzed text, with fuzzed
// words, exclusion, partial flag and book key.
#include "core/search/dispatch.h"
#include "core/search/greek_hebrew_search.h"
#include "fuzz_support.h"

using namespace orvanel;
using namespace orvanel::search;

namespace {

// The search's own message for a text that is missing.
std::string notFound(std::string_view path, std::string_view what) {
    return "Le texte " + std::string(what) + " est introuvable : " + fuzz::Folder::instance().data().placesLookedIn(path);
}

// A text that cannot be searched (fuzzed bytes are often not a text) is said, and finds nothing.
void checkMessage(const SearchResults& r, std::string_view path, std::string_view what) {
    if (r.message.empty()) return;
    fuzz::check(fuzz::isFileMessage(fuzz::Folder::instance().data(), r.message, path, notFound(path, what)));
    fuzz::check(r.lines.size() == 0 && r.occurrences == 0);
}

}  // namespace

// Input: byte choosing the procedure and the partial flag, lines words, exclusion, book key,
// then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view words = fields.line();
    const std::string_view excluded = fields.line();
    const std::string_view key = fields.line();
    const std::string_view text = fields.rest();

    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    const unsigned pick = (choice & 0x7F) % 12;
    if (pick < 10) {
        const DispatchRow& row = kSearchDispatch[12 + pick];
        const bool greek = row.version == "NA27";
        const std::string_view path = greek ? kGreekText : kMasoreticText;
        folder.put(path, text);
        const SearchResults r =
            row.run(folder.data(), makeRequest(words, excluded, (choice & 0x80) != 0, std::string(key)));
        fuzz::check(r.lines.strings() == r.labels.strings());
        fuzz::check(static_cast<std::int64_t>(r.lines.size()) == r.passages);
        checkMessage(r, path, greek ? "grec du Nouveau Testament" : "h\xE9" "breu massor\xE9tique");
        if (greek && row.type == SearchType::AllWords) fuzz::check(r.occurrences >= r.passages);
    } else if (pick == 10) {
        folder.put(kSeptuagintText, text);
        const SearchResults r = fctConcordanceLXXR1(folder.data(), words);
        fuzz::check(static_cast<std::int64_t>(r.lines.size()) == r.passages && r.occurrences >= r.passages);
        checkMessage(r, kSeptuagintText, "de la Septante");
    } else {
        folder.put(kParsedGreekText, text);
        const LemmaResults r = fctRechercheLemmatiqueNA27F(folder.data(), words);
        fuzz::check(static_cast<std::int64_t>(r.found.lines.size()) == r.found.passages);
        if (r.lemma.empty()) {
            // No lemma: the text could not be read, or it holds no item of the form.
            fuzz::check(r.found.message == kNoResult ||
                        fuzz::isFileMessage(folder.data(), r.found.message, kParsedGreekText,
                                            notFound(kParsedGreekText, "grec analys\xE9 du Nouveau Testament")));
            fuzz::check(r.found.lines.size() == 0);
        } else {
            fuzz::check(r.found.message.empty() && r.found.occurrences >= r.found.passages);
        }
    }
    return 0;
}
