#include "core/views/glossed_hebrew.h"

#include "core/dictionaries/strong/strong_lookups.h"
#include "core/morphology/hebrew/whm_code.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"

namespace orvanel {

namespace {

std::string workingFile(const VerseResult& r, std::string_view path) {
    for (const WorkingFile& f : r.workingFiles)
        if (f.path == path) return f.content;
    return {};
}

// The short gloss the Hebrew window shows for a word: the Strong entry's renderings cut at
// their first "," ";" "(", or the fixed gloss of a particle.
std::string wordDefinition(const DataFolder& data, std::string_view wordList, std::string_view shownForm,
                           std::string_view lemma) {
    std::string definition;
    const std::string number = strongFromWordList(wordList, whmWordKey(shownForm));
    if (!number.empty() && number != "00")
        definition = glossFromStrongEntry(fctLireATFrN(data, number).text).shortGloss;
    if (const std::string_view particle = particleGlossWHM(lemma); !particle.empty()) definition = particle;
    return definition;
}

}  // namespace

std::string hebrewHoverBox(const HebrewGlossWord& word) {
    std::string out = "<a class='info' href='#'><font face='Bwhebb' size='6'> ";
    out += escapeHtml(word.form);
    out += " </font><span><font face='Arial' size ='1'>Vient de : <font face = 'Bwhebb' size ='5'>";
    out += escapeHtml(word.lemma);
    out += "</font><br><font face='Arial' size='1'>Analyse : ";
    out += escapeHtml(word.analysis);
    out += "<br>Definition : ";
    out += escapeHtml(word.definition);
    out += "</font></span></a>";
    return out;
}

std::string hebrewGlossedPage(const std::vector<HebrewGlossWord>& words) {
    std::string page = glossStyleBlock(kHebrewStyle);
    for (auto it = words.rbegin(); it != words.rend(); ++it) page += hebrewHoverBox(*it) + " ";
    return page;
}

GlossedPage fctLemmatiserBHS(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse, std::string_view whmKey) {
    GlossedPage result;
    const WhmVerse whm = fctLireWHM(data, book, chapter, verse, whmKey);
    if (!whm.fileFound)
        result.messages.push_back("Le fichier \\modules\\WHM\\" + whm.book + ".whm est introuvable ou vide.");
    std::vector<HebrewGlossWord> words;
    if (whm.complete && !whm.lstWHM.empty()) {
        // The Strong numbers come from the BHS+ word list of the verse (a Psalm's title is verse 0).
        const VerseResult plus = fctLireBHSStrongs(data, book, chapter, whmBhsPlusVerse(book, verse));
        const std::string wordList = workingFile(plus, kStrongWordListFile);
        LineCursor lines(whm.formText);
        std::size_t i = 0;
        for (std::string_view raw; lines.next(raw);) {
            const std::string_view item = trimView(raw);
            if (item.empty()) continue;
            if (i >= whm.lstWHM2.size()) break;
            const std::size_t at = item.find('@');
            HebrewGlossWord w;
            w.form = std::string(item.substr(0, at));
            const std::string_view code = at == std::string_view::npos ? std::string_view() : item.substr(at + 1);
            w.analysis = fctDecoderWHM(code).analysis;
            w.lemma = whmLemmaBW(whm.lstWHM2[i]);
            w.definition = wordDefinition(data, wordList, whm.lstWHM[i], w.lemma);
            words.push_back(std::move(w));
            ++i;
        }
    }
    result.page = hebrewGlossedPage(words);
    if (!data.writeWhole(kHebrewGlossedPage, result.page + "\r\n"))
        result.messages.push_back("Impossible d'\xE9" "crire " + std::string(kHebrewGlossedPage) + ".");
    return result;
}

}  // namespace orvanel
