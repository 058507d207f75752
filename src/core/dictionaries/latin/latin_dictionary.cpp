#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/text/url.h"

#include "core/dictionaries/latin/latin_analysis.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace orvanel {

namespace {

// The first line beginning with the word followed at once by one of the four separators.
std::optional<std::string_view> scanDictionary(std::string_view dictionary, std::string_view word) {
    const std::array<std::string, 4> keys{std::string(word) + ",", std::string(word) + ":",
                                          std::string(word) + " :", std::string(word) + " ("};
    LineCursor lines(dictionary);
    std::string_view line;
    while (lines.next(line))
        for (const auto& key : keys)
            if (startsWith(line, key)) return line;
    return std::nullopt;
}

// Where the first line equal to the header starts; found by a search of the whole text rather
// than line by line, as the analysis file holds some hundred thousand blocks.
std::size_t scanHeaders(std::string_view text, const std::string& header) {
    for (std::size_t pos = text.find(header); pos != std::string_view::npos; pos = text.find(header, pos + 1)) {
        const std::size_t end = pos + header.size();
        const bool lineStart = pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
        const bool lineEnd = end == text.size() || text[end] == '\r' || text[end] == '\n';
        if (lineStart && lineEnd) return pos;
    }
    return std::string_view::npos;
}

// Indexes over one version of each file, so that a page glossing many words does not scan the
// files once a word. A dictionary line is indexed under its text before its first separator;
// that is the only word it can answer unless the word itself holds a separator's characters.
using HeadIndex = std::unordered_map<std::string_view, std::string_view>;
using HeaderIndex = std::unordered_map<std::string_view, std::size_t>;

struct LatinFiles {
    std::string_view dictionary;
    std::string_view analyses;
    const HeadIndex* heads = nullptr;
    const HeaderIndex* headers = nullptr;
};

std::size_t firstSeparator(std::string_view line) {
    std::size_t best = std::min(line.find(','), line.find(" ("));
    if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (colon > 0 && line[colon - 1] == ' ') --colon;
        best = std::min(best, colon);
    }
    return best;
}

bool indexedWord(std::string_view word) {
    return word.find_first_of(",:(") == std::string_view::npos && (word.empty() || word.back() != ' ');
}

std::optional<std::string_view> dictionaryLine(const LatinFiles& files, std::string_view word) {
    if (!files.heads || !indexedWord(word)) return scanDictionary(files.dictionary, word);
    const auto found = files.heads->find(word);
    if (found == files.heads->end()) return std::nullopt;
    return found->second;
}

std::size_t headerLine(const LatinFiles& files, const std::string& header) {
    if (!files.headers) return scanHeaders(files.analyses, header);
    const auto found = files.headers->find(header);
    return found == files.headers->end() ? std::string_view::npos : found->second;
}

struct CachedIndexes {
    std::shared_ptr<const std::string> dictionary;
    std::shared_ptr<const std::string> analyses;
    std::shared_ptr<const HeadIndex> heads;
    std::shared_ptr<const HeaderIndex> headers;
};

CachedIndexes latinIndexes(const std::shared_ptr<const std::string>& dictionary,
                           const std::shared_ptr<const std::string>& analyses) {
    static std::mutex mutex;
    static CachedIndexes cached;
    std::lock_guard lock(mutex);
    if (dictionary && dictionary != cached.dictionary) {
        auto heads = std::make_shared<HeadIndex>();
        LineCursor lines(*dictionary);
        for (std::string_view line; lines.next(line);)
            if (const std::size_t sep = firstSeparator(line); sep != std::string_view::npos)
                heads->emplace(line.substr(0, sep), line);
        cached.dictionary = dictionary;
        cached.heads = std::move(heads);
    }
    if (analyses && analyses != cached.analyses) {
        auto headers = std::make_shared<HeaderIndex>();
        const std::string_view text = *analyses;
        LineCursor lines(text);
        for (std::string_view line; lines.next(line);)
            if (startsWith(line, "*")) headers->emplace(line, static_cast<std::size_t>(line.data() - text.data()));
        cached.analyses = analyses;
        cached.headers = std::move(headers);
    }
    return cached;
}

bool isAnalysisLine(std::string_view line) {
    return !startsWith(line, "*") && contains(line, "-") && !contains(line, ",") && !contains(line, ";");
}

LatinLookup lookup(const LatinFiles& files, std::string_view word, bool concordanceVisible) {
    LatinLookup r;
    const std::string w = lowerCp1252(word);
    if (auto line = dictionaryLine(files, w)) r.meanings = std::string(*line);
    if (concordanceVisible) return r;

    // The block: its header "*" + w, then every line up to the next header.
    r.blockRead = true;
    std::vector<std::string_view> block;
    if (const auto start = headerLine(files, "*" + w); start != std::string_view::npos) {
        LineCursor lines(files.analyses.substr(start));
        std::string_view line;
        lines.next(line);
        block.push_back(line);
        while (lines.next(line) && !startsWith(line, "*")) block.push_back(line);
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i) r.block += "\r\n";
        r.block += block[i];
    }

    for (std::string_view l : block)
        if (contains(l, ",") && !contains(l, "(")) {
            r.lemma = std::string(l.substr(0, l.find(',')));
            break;
        }
    // The lemma's own line wins over the word's; the lemma is used as the block writes it.
    if (auto line = dictionaryLine(files, r.lemma)) r.meanings = std::string(*line);
    if (!r.lemma.empty() && r.meanings.value_or("").empty()) r.meanings = r.lemma + ": mot inconnu.";

    for (std::string_view l : block)
        if (isAnalysisLine(l)) r.analyses.push_back(latinAnalysisWording(l));
    return r;
}

}  // namespace

LatinLookup latinFrenchLookup(std::string_view dictionary, std::string_view analyses, std::string_view word,
                              bool concordanceVisible) {
    return lookup({dictionary, analyses}, word, concordanceVisible);
}

LatinLookup fctLatinFrancais(const DataFolder& data, std::string_view word, bool concordanceVisible) {
    const auto dictionary = data.read(kLatinDictionary);
    const auto analyses = concordanceVisible ? nullptr : data.read(kLatinAnalyses);
    const CachedIndexes indexes = latinIndexes(dictionary, analyses);
    LatinFiles files{dictionary ? std::string_view(*dictionary) : std::string_view(),
                     analyses ? std::string_view(*analyses) : std::string_view()};
    if (dictionary) files.heads = indexes.heads.get();
    if (analyses) files.headers = indexes.headers.get();
    LatinLookup r = lookup(files, word, concordanceVisible);
    if (!dictionary || dictionary->empty()) r.messages.push_back(data.missingOrEmptyMessage(kLatinDictionary));
    if (!concordanceVisible && (!analyses || analyses->empty())) r.messages.push_back(data.missingOrEmptyMessage(kLatinAnalyses));
    return r;
}

std::optional<LatinAnalysisBlock> latinAnalysisBlock(const DataFolder& data, std::string_view header) {
    auto analyses = data.read(kLatinAnalyses);
    if (!analyses) return std::nullopt;
    const CachedIndexes indexes = latinIndexes(nullptr, analyses);
    const auto found = indexes.headers->find(header);
    if (found == indexes.headers->end()) return std::nullopt;
    return LatinAnalysisBlock{std::move(analyses), found->second};
}

FrenchLatinLookup frenchLatinLookup(std::string_view dictionary, std::string_view word) {
    FrenchLatinLookup r;
    const std::string first = ": " + std::string(word) + ",";
    const std::string later = ", " + std::string(word) + ",";
    LineCursor lines(dictionary);
    std::string_view line;
    while (lines.next(line)) {
        if (contains(line, first)) {
            r.meanings = std::string(line.substr(0, line.find(':')));
            break;
        }
        if (contains(line, later)) r.meanings.append(line).append("\r\n");
    }
    return r;
}

FrenchLatinLookup fctFrancaisLatin(const DataFolder& data, std::string_view word) {
    const auto dictionary = data.read(kLatinDictionary);
    if (!dictionary || dictionary->empty()) return {{}, data.missingOrEmptyMessage(kLatinDictionary)};
    return frenchLatinLookup(*dictionary, word);
}


std::string latinWebAddress(LatinWebDictionary which, std::string_view host, std::string_view word) {
    std::string address(trimView(host));
    while (!address.empty() && address.back() == '/') address.pop_back();
    if (address.empty()) return {};
    switch (which) {
        case LatinWebDictionary::Morphology: return address + "/jcoll.php?forme=m:" + percentEncodeBytes(word);
        case LatinWebDictionary::Valpy: return address + "/books?id=m2QSAAAAIAAJ&printsec=titlepage#PPR1,M1";
        case LatinWebDictionary::Estienne: return address + "/cgi-bin/Estienne.sh?WORD=" + percentEncodeBytes(word);
    }
    return {};
}

}  // namespace orvanel
