// The Greek morphological search and its neighbours: the search with its counts, the hit
// reading, the word form of a hit, the assistant's presets and code, the older window's
// letters, the hover analysers and the analytic Septuagint reader, on any text and words.
#include "core/morphology/greek/analytic_lxx.h"
#include "core/morphology/greek/assistant.h"
#include "core/morphology/greek/hover.h"
#include "core/morphology/greek/morph_search.h"
#include "core/morphology/greek/older_search.h"
#include "fuzz_support.h"

#include <array>

using namespace orvanel;

// Input: lines pattern (or word, code), book, chapter, verse, then the file (read as every
// working file at once).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    fuzz::Fields fields(data, size);
    const std::string_view pattern = fields.line();
    const std::string_view book = fields.line();
    const std::string_view chapter = fields.line();
    const std::string_view verse = fields.line();
    const std::string_view file = fields.rest();

    const auto r = rechercheDansTexte(file, pattern);
    for (const auto& item : r.passages) {
        lireHit(item);
        lireHit(item, livresNouveauTestament(), 2);
    }
    lireHit(pattern);
    presetsChargement(pattern);
    std::array<BoiteCode, 7> boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = {std::string(i % 2 ? book : pattern), i != 6};
    codeDesBoites(boxes);
    LettresAnciennes letters;
    noterLettre(letters, BoiteAncienne::Genre, pattern, book);
    codeNouveau(letters, pattern, chapter);
    motSousIndex(file, static_cast<long>(pattern.size()) - 1);

    for (std::string_view path : {"\\modules\\LXX\\lxx.txt", "\\modules\\WHpars\\morphwh.txt", "\\tools\\corrwh.txt",
                                  "\\tools\\temp2.txt", "\\modules\\LXX\\temp.txt", "\\modules\\LXX\\lxxm.dat",
                                  "\\modules\\WHM\\temp2.txt", "\\lex\\robinson.dat"})
        folder.put(path, file);
    fctRechercheMorphologique(folder.data(), "LXX", pattern);
    formeDuHit(folder.data(), pattern);
    const RechercheStrong strong = [](std::string& n) { n.insert(0, "0"); };
    fctAutomatosWH(folder.data(), pattern, strong);
    fctAutomatosBHS(folder.data(), pattern, strong);
    fctAutomatosLXX(folder.data(), pattern, strong);
    codeWHM(folder.data(), pattern);
    fctAnalyticLXX(folder.data(), book, chapter, verse);
    return 0;
}
