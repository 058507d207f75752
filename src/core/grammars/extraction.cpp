#include "core/grammars/extraction.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

constexpr std::array<ChainStep, 16> kAnalysisCleaning{{
    {" ", "\r\n"},
    {"1", ""},
    {"2", ""},
    {"3", ""},
    {"personne", ""},
    {"\xE8me", ""},
    {"\xE8re", ""},
    {"(", ""},
    {")", ""},
    {"[", ""},
    {"]", ""},
    {"pers.", "personne"},
    {"sing.", "singulier"},
    {"plur.", "pluriel"},
    {"masc.", "masculin"},
    {"f\xE9m.", "f\xE9minin"},
}};

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::span<const ChainStep> analysisCleaning() { return kAnalysisCleaning; }

std::string cleanedAnalysis(std::string_view analysis) { return applied(analysis, analysisCleaning()); }

std::vector<std::string> analysisFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && text[i] == ' ') ++i;
        std::string field;
        if (i < n && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? n : close;
            field.assign(text.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? n : close + 1;
            while (i < n && text[i] != ',' && !isLineBreak(text[i])) ++i;
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !isLineBreak(text[i])) ++i;
            field.assign(text.substr(start, i - start));
        }
        fields.push_back(std::move(field));
        if (i >= n) break;
        // One separator: a comma, or a line break (CR LF counted once).
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            i += 2;
        else
            ++i;
    }
    return fields;
}

namespace {

// The keywords of cleaned text: its fields longer than one character (by the length given).
template <class Length>
GrammarKeywords keywordsOf(std::string_view analysis, bool exact, std::span<const ChainStep> cleaning,
                           Length length) {
    GrammarKeywords result;
    if (exact) {
        result.keywords.emplace_back(analysis);
        return result;
    }
    for (std::string& field : analysisFields(applied(analysis, cleaning)))
        if (length(field) > 1) result.keywords.push_back(std::move(field));
    if (result.keywords.size() > 1)
        result.selected = 1;
    else if (result.keywords.size() == 1)
        result.selected = 0;
    return result;
}

// The cleaning written in UTF-8.
struct Utf8Cleaning {
    std::vector<std::string> texts;
    std::vector<ChainStep> steps;
    Utf8Cleaning() {
        texts.reserve(2 * kAnalysisCleaning.size());
        for (const ChainStep& step : kAnalysisCleaning) {
            texts.push_back(cp1252ToUtf8(step.from));
            texts.push_back(cp1252ToUtf8(step.to));
        }
        for (std::size_t i = 0; i < texts.size(); i += 2) steps.push_back({texts[i], texts[i + 1]});
    }
};

}  // namespace

GrammarKeywords extractKeywords(std::string_view analysis, bool exact) {
    return keywordsOf(analysis, exact, analysisCleaning(), [](const std::string& f) { return f.size(); });
}

GrammarKeywords extractKeywordsUtf8(std::string_view analysis, bool exact) {
    static const Utf8Cleaning cleaning;
    // Characters, not bytes: a continuation byte starts none.
    const auto characters = [](const std::string& f) {
        return static_cast<std::size_t>(
            std::count_if(f.begin(), f.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    return keywordsOf(analysis, exact, cleaning.steps, characters);
}

}  // namespace orvanel
