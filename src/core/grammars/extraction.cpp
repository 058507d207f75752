#include "core/grammars/extraction.h"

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

GrammarKeywords extractKeywords(std::string_view analysis, bool exact) {
    GrammarKeywords result;
    if (exact) {
        result.keywords.emplace_back(analysis);
        return result;
    }
    for (std::string& field : analysisFields(cleanedAnalysis(analysis)))
        if (field.size() > 1) result.keywords.push_back(std::move(field));
    if (result.keywords.size() > 1)
        result.selected = 1;
    else if (result.keywords.size() == 1)
        result.selected = 0;
    return result;
}

}  // namespace orvanel
