#include "core/views/glossed_latin.h"

#include "core/dictionaries/latin/latin_analysis.h"
#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/lines.h"
#include "core/views/glossed.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace orvanel {

namespace {

// Where each entry's lines start, by its key line ("*" and the form; the first line wins),
// built once per version of the analysis file.
using EntryIndex = std::unordered_map<std::string_view, std::size_t>;

struct CachedIndex {
    std::shared_ptr<const std::string> file;
    std::shared_ptr<const EntryIndex> index;
};

CachedIndex entryIndex(const DataFolder& data) {
    static std::mutex mutex;
    static CachedIndex cached;
    auto file = data.read(kLatinAnalyses);
    if (!file) return {};
    std::lock_guard lock(mutex);
    if (file != cached.file) {
        auto index = std::make_shared<EntryIndex>();
        const std::string_view text = *file;
        LineCursor lines(text);
        for (std::string_view line; lines.next(line);)
            if (startsWith(line, "*")) {
                const std::size_t after = static_cast<std::size_t>(line.data() + line.size() - text.data());
                index->emplace(line, after);
            }
        cached = {file, std::move(index)};
    }
    return cached;
}

}  // namespace

std::string fctMorphoLat(const DataFolder& data, std::string_view word) {
    const CachedIndex entries = entryIndex(data);
    if (!entries.file) return {};
    const auto found = entries.index->find("*" + std::string(word));
    if (found == entries.index->end()) return {};
    std::string analysis;
    LineCursor lines(std::string_view(*entries.file).substr(found->second));
    std::string_view line;
    lines.next(line);  // the end of the key line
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
    if (!data.read(kLatinAnalyses)) r.messages.push_back("Le fichier " + data.placesLookedIn(kLatinAnalyses) +
                                                          " est introuvable ou vide.");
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
