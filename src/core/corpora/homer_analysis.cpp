#include "core/corpora/homer_analysis.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/corpora/homer.h"
#include "core/corpora/records.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/search/padded_lines.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvanel {

namespace {

using namespace corpora;

constexpr std::string_view kHomerMorphologyFile = "\\modules\\HH\\hjm.txt";

// The fields of a trimmed text cut at every single blank (a double blank gives an empty
// field; an empty text gives one empty field).
std::vector<std::string> cutAtBlanks(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view field : splitAll(trimView(text), ' ')) out.emplace_back(field);
    if (out.empty()) out.emplace_back();
    return out;
}

// The breathing, accent and diaeresis signs, the comma and the colon: what the form search
// strips from each line.
constexpr std::string_view kStrippedSigns = "^/\\=(),+:";
constexpr std::array<bool, 256> kIsStripped = [] {
    std::array<bool, 256> table{};
    for (char c : kStrippedSigns) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

}  // namespace

HomerWordAnalysis fctMorphoHH(const DataFolder& data, std::string_view title, std::string_view book,
                              std::string_view line, std::string_view verseText, std::string_view selection) {
    HomerWordAnalysis out;
    std::string_view code = workCode(kHomerHesiod, title);
    if (code.empty()) code = title;
    out.code.assign(code);
    const auto file = data.read(kHomerMorphologyFile);
    if (!file) {
        out.message = data.notFoundMessage(kHomerMorphologyFile);
        return out;
    }
    const auto record = findRecord(*file, recordKey(code, book, line), {.works = kHomerHesiod});
    if (!record) {
        out.message = "Un probl\xE8me s'est produit.";
        return out;
    }
    std::string tokens = record->text;
    replaceAll(tokens, "s@", "j@");
    out.tokens = cutAtBlanks(tokens);
    out.words = cutAtBlanks(verseText);
    out.shown = true;

    const std::string_view wanted = trimView(selection);
    const auto at = std::find(out.words.begin(), out.words.end(), wanted);
    if (at == out.words.end()) {
        out.message = "Pas d'analyse";
        return out;
    }
    out.index = static_cast<int>(at - out.words.begin());
    if (static_cast<std::size_t>(out.index) >= out.tokens.size()) return out;
    const std::string& token = out.tokens[static_cast<std::size_t>(out.index)];
    const std::size_t sign = token.find('@');
    if (sign == std::string::npos) return out;
    out.lemma = token.substr(0, sign);
    const CodeMorphResult decoded = fctLireCodeMorph(std::string_view(token).substr(sign + 1));
    if (decoded.handled) out.analysis = decoded.analyse;
    return out;
}

std::string homerLabelLemma(std::string_view lemma) {
    std::string bare(lemma);
    deleteChars(bare, "+^/\\=(),");
    return bare;
}

std::string_view HomerConcordance::reference(std::size_t i) const {
    // The reference as stored, up to and including the blank after the first ":".
    const std::string_view raw = found.line(i);
    const std::size_t colon = raw.find(':');
    const std::size_t blank = raw.find(' ', colon == std::string_view::npos ? 0 : colon);
    return raw.substr(0, blank == std::string_view::npos ? raw.size() : blank + 1);
}

HomerConcordance fctConcordanceHH(const DataFolder& data, std::string_view word) {
    HomerConcordance out;
    static const search::ByteTable kSignsDeleted = search::deleting(kStrippedSigns);
    const auto text = search::paddedLines(data, kHomerHesiodText, "homer signs", kSignsDeleted);
    if (!text) {
        out.message = data.notFoundMessage(kHomerHesiodText);
        return out;
    }
    std::string bare = fctBWtoSPIonic(word);
    std::replace(bare.begin(), bare.end(), 'j', 's');
    // The word loses the signs the lines lose: typed with its accents or without, it is found.
    std::erase_if(bare, [](char c) { return kIsStripped[static_cast<unsigned char>(c)]; });
    const std::string_view trimmed = trimView(bare);
    // No line holds a line break.
    if (!trimmed.empty() && trimmed.find_first_of("\r\n") == std::string_view::npos) {
        // Every line's copy stands between blanks, lines apart: one pass over the copy.
        const search::Finder pattern(" " + std::string(trimmed) + " ");
        const std::string_view copy = text->searchable();
        out.found = search::FoundLines(text);
        std::size_t line = 0;
        // Occurrences side by side share the blank between them: the next search starts on it.
        for (std::size_t at = pattern.find(copy); at != std::string_view::npos;
             at = pattern.find(copy, at + pattern.size() - 1)) {
            ++out.occurrences;
            line = text->lineAt(at, line);
            if (out.found.empty() || out.found.number(out.found.size() - 1) != line) out.found.add(line);
        }
        out.lines = static_cast<decltype(out.lines)>(out.found.size());
    }
    out.label = counted(out.occurrences, "occurrence") + " dans " + counted(out.lines, "verset") + ".";
    return out;
}

}  // namespace orvanel
