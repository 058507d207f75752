#include "core/corpora/fathers_analysis.h"
#include "core/text/counts.h"

#include "core/catalogue/encodings.h"
#include "core/corpora/fathers.h"
#include "core/corpora/records.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <cctype>

namespace orvanel {

namespace {

using namespace corpora;

// The non-empty words of a text cut at blanks and line breaks.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) out.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The reference of a record's first line, "<code> <chapter>:<verse>" before a blank; empty for
// a continuation line.
std::string_view recordReference(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string_view::npos) return {};
    std::size_t i = blank + 1;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < line.size() && isDigit(line[i])) ++i;
        return i > from;
    };
    if (!digits() || i >= line.size() || line[i] != ':') return {};
    ++i;
    if (!digits() || (i < line.size() && line[i] != ' ')) return {};
    return line.substr(0, i);
}

// A word compared without accents, breathings and punctuation: the texts' comma "(" and high
// dot ")" go too, so that a verse word written with its comma is found.
std::string bareWord(std::string_view word) {
    std::string out = fctEnleveAccentsNA27(word);
    std::erase_if(out, [](char c) { return c == '(' || c == ')'; });
    return out;
}

// A code token without its "@" and the ")" that closes it in the file ("@aafpn)" is "aafpn").
std::string parsingCode(std::string_view token) {
    if (!token.empty()) token.remove_prefix(1);
    if (!token.empty() && token.back() == ')') token.remove_suffix(1);
    return std::string(token);
}

}  // namespace

FathersWordAnalysis fctRechercheMorphAPFG(const DataFolder& data, std::string_view title, std::string_view chapter,
                                          std::string_view verse, std::string_view verseText, std::string_view word) {
    FathersWordAnalysis out;
    out.words = words(verseText);
    const auto file = data.read(kFathersMorphology);
    if (!file) {
        out.message = data.notFoundMessage(kFathersMorphology);
        return out;
    }
    const std::string_view code = workCode(kApostolicFathers, title);
    const std::string key = lowerCp1252(recordKey(code, chapter, verse));

    // The last record of the key, its continuation lines joined with a blank. The line that
    // ends a record is not itself compared with the key.
    std::string record;
    bool found = false;
    LineCursor lines(*file);
    std::string_view line;
    bool more = lines.next(line);
    while (more) {
        if (line.size() < key.size() || lowerCp1252(line.substr(0, key.size())) != key) {
            more = lines.next(line);
            continue;
        }
        found = true;
        record.assign(line.substr(key.size()));
        more = false;
        while (lines.next(line)) {
            if (startsWith(line, code)) {
                more = lines.next(line);
                break;
            }
            record += ' ';
            record += line;
        }
    }
    const std::vector<std::string> tokens = words(record);
    if (!found || tokens.empty()) {
        out.message = "Un probl\xE8me s'est produit.";
        return out;
    }
    for (const std::string& token : tokens)
        (token.find('@') != std::string::npos ? out.codes : out.lemmas).push_back(token);

    const std::string wanted = bareWord(word);
    for (std::size_t n = 0; n < out.words.size(); ++n) {
        if (bareWord(out.words[n]) != wanted) continue;
        out.index = static_cast<int>(n);
        break;
    }
    if (out.index < 0) {
        out.message = "Pas d'analyse";
        return out;
    }
    const auto n = static_cast<std::size_t>(out.index);
    AnalyseMotGrec& p = out.popup;
    p.trouve = true;
    p.lblMot = out.words[n];
    if (n < out.lemmas.size()) p.lblVientde = out.lemmas[n];
    if (n < out.codes.size()) p.lblanalyse2 = parsingCode(out.codes[n]);
    if (!p.lblVientde.empty()) p.lblDefinition = fctDefinirGrec(data, fctEnleveAccentsNA27(p.lblVientde)).definition;
    p.decodage = fctLireCodeMorph(p.lblanalyse2);
    if (p.decodage.handled) p.lblAnalyse = p.decodage.analyse;
    return out;
}

FathersLemmaLines fathersLemmaLines(const DataFolder& data, std::string_view lemma) {
    FathersLemmaLines out;
    const auto file = data.read(kFathersMorphology);
    if (!file) {
        out.message = data.notFoundMessage(kFathersMorphology);
        return out;
    }
    if (!trimView(lemma).empty()) {
        const std::string token = " " + std::string(trimView(lemma)) + " @";
        std::string_view current;  // the reference of the record being read
        bool listed = false;
        std::string padded;
        LineCursor lines(*file);
        std::string_view line;
        while (lines.next(line)) {
            if (const std::string_view reference = recordReference(line); !reference.empty()) {
                current = reference;
                listed = false;
            }
            if (listed || current.empty()) continue;
            padded.assign(1, ' ');
            padded += line;
            if (padded.find(token) == std::string::npos) continue;
            out.references.emplace_back(current);
            listed = true;
        }
    }
    out.label = counted(static_cast<std::int64_t>(out.references.size()), "verset") + ".";
    return out;
}

}  // namespace orvanel
