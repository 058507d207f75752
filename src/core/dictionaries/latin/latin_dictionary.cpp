#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/text/url.h"

#include "core/dictionaries/latin/latin_analysis.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <array>

namespace orvanel {

namespace {

std::string missingFile(const DataFolder& data, std::string_view path) {
    return "Le fichier " + data.placesLookedIn(path) + " est introuvable ou vide.";
}

// The first line beginning with the word followed at once by one of the four separators.
std::optional<std::string_view> dictionaryLine(std::string_view dictionary, std::string_view word) {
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
std::size_t headerLine(std::string_view text, const std::string& header) {
    for (std::size_t pos = text.find(header); pos != std::string_view::npos; pos = text.find(header, pos + 1)) {
        const std::size_t end = pos + header.size();
        const bool lineStart = pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
        const bool lineEnd = end == text.size() || text[end] == '\r' || text[end] == '\n';
        if (lineStart && lineEnd) return pos;
    }
    return std::string_view::npos;
}

bool isAnalysisLine(std::string_view line) {
    return !startsWith(line, "*") && contains(line, "-") && !contains(line, ",") && !contains(line, ";");
}

}  // namespace

LatinLookup latinFrenchLookup(std::string_view dictionary, std::string_view analyses, std::string_view word,
                              bool concordanceVisible) {
    LatinLookup r;
    const std::string w = lowerCp1252(word);
    if (auto line = dictionaryLine(dictionary, w)) r.meanings = std::string(*line);
    if (concordanceVisible) return r;

    // The block: its header "*" + w, then every line up to the next header.
    r.blockRead = true;
    std::vector<std::string_view> block;
    if (const auto start = headerLine(analyses, "*" + w); start != std::string_view::npos) {
        LineCursor lines(analyses.substr(start));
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
    if (auto line = dictionaryLine(dictionary, r.lemma)) r.meanings = std::string(*line);
    if (!r.lemma.empty() && r.meanings.value_or("").empty()) r.meanings = r.lemma + ": mot inconnu.";

    for (std::string_view l : block)
        if (isAnalysisLine(l)) r.analyses.push_back(latinAnalysisWording(l));
    return r;
}

LatinLookup fctLatinFrancais(const DataFolder& data, std::string_view word, bool concordanceVisible) {
    const auto dictionary = data.read(kLatinDictionary);
    const auto analyses = concordanceVisible ? nullptr : data.read(kLatinAnalyses);
    LatinLookup r = latinFrenchLookup(dictionary ? std::string_view(*dictionary) : std::string_view(),
                                      analyses ? std::string_view(*analyses) : std::string_view(), word,
                                      concordanceVisible);
    if (!dictionary || dictionary->empty()) r.messages.push_back(missingFile(data, kLatinDictionary));
    if (!concordanceVisible && (!analyses || analyses->empty())) r.messages.push_back(missingFile(data, kLatinAnalyses));
    return r;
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
    if (!dictionary || dictionary->empty()) return {{}, missingFile(data, kLatinDictionary)};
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
