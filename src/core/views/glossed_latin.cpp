#include "core/views/glossed_latin.h"

#include "core/dictionaries/latin/latin_analysis.h"
#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"
#include "core/views/glossed.h"


namespace orvanel {

std::string fctMorphoLat(const DataFolder& data, std::string_view word) {
    const auto block = latinAnalysisBlock(data, "*" + std::string(word));
    if (!block) return {};
    std::string analysis;
    LineCursor lines(std::string_view(*block->file).substr(block->start));
    std::string_view line;
    lines.next(line);  // the key line
    while (lines.next(line)) {
        if (line.empty()) continue;
        if (line.front() == '*') break;
        if (contains(line, ",")) {
            const LatinLookup meaning = fctLatinFrancais(data, line.substr(0, line.find(',')), false);
            analysis += "\r\n" + firstChars(meaning.meanings.value_or(std::string()), kLatinMeaningCut);
            break;
        }
        std::string worded = latinAnalysisWording(line);
        if (contains(worded, "Assume this is")) worded.clear();
        replaceAll(worded, "(?)", "");
        analysis += "\r\n" + worded;
    }
    return analysis.substr(std::min<std::size_t>(2, analysis.size()));
}

std::vector<std::string_view> vulgateWords(std::string_view text) {
    std::vector<std::string_view> words;
    if (text.empty()) return words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n') continue;
        words.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return words;
}

LatinGlossLinks fctLemmatiserVulgate(const DataFolder& data, std::string_view text) {
    LatinGlossLinks r;
    if (!data.read(kLatinAnalyses)) r.messages.push_back(data.missingOrEmptyMessage(kLatinAnalyses));
    const std::vector<std::string_view> words = vulgateWords(text);
    std::string list;
    for (const std::string_view w : words) list += std::string(w) + "\r\n";
    if (!data.writeWhole("\\tools\\temp.txt", list))
        r.messages.push_back("Impossible d'\xE9" "crire \\tools\\temp.txt.");
    for (const std::string_view w : words)
        r.links += "<a href='#' title='" + escapeHtmlAttribute(fctMorphoLat(data, w)) + "'>" + escapeHtml(w) + " </a>";
    return r;
}

}  // namespace orvanel
