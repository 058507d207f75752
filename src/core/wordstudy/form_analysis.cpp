#include "core/wordstudy/form_analysis.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"


namespace orvanel {

namespace {

// The letter of a form that Greek text holds least often (the legacy code's letters from the
// rarest); a byte outside them (a capital, a sign) is rarer still.
char rarestLetter(std::string_view form) {
    static constexpr std::string_view kFromRarest = "yczbfxqgdwmlrphkusjtnioae";
    char best = form.front();
    std::size_t bestRank = std::string_view::npos;
    for (char c : form) {
        const std::size_t rank = kFromRarest.find(c);
        if (rank == std::string_view::npos) return c;
        if (bestRank == std::string_view::npos || rank < bestRank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

// The items part of a verse line: after the label ("Joh 1:1" and its blanks); a line without
// ":" is taken whole.
std::size_t itemsStart(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size() - trimLeftView(line).size();
    const auto blank = line.find(' ', colon + 1);
    if (blank == std::string_view::npos) return line.size();
    std::size_t p = blank + 1;
    while (p < line.size() && line[p] == ' ') ++p;
    return p;
}

// The items of an items part: each ends with its ")".
std::vector<std::string_view> items(std::string_view part) {
    std::vector<std::string_view> out;
    std::size_t p = 0;
    while (p < part.size()) {
        while (p < part.size() && part[p] == ' ') ++p;
        if (p >= part.size()) break;
        auto close = part.find(')', p);
        if (close == std::string_view::npos) close = part.size() - 1;
        out.push_back(part.substr(p, close - p + 1));
        p = close + 1;
    }
    return out;
}

std::string_view firstToken(std::string_view item) { return item.substr(0, item.find(' ')); }


}  // namespace

GreekFormAnalysis fctAnalyseGrec(const DataFolder& data, std::string_view typed) {
    GreekFormAnalysis result;
    const std::string form = fctEnleveAccentsNA27(typed);
    // The file's bytes as the cache of prepared texts holds them, read again once changed.
    const auto raw = search::preparedBytes(data, kParsedNa27);
    if (!raw) result.message = data.notFoundMessage(kParsedNa27);
    // The form as typed; else, typed in small letters, the form with a capital that a verse's
    // first word takes in the text ("bibloj" for "Bi,bloj").
    const auto findForm = [&](const std::string& form) {
        if (!raw || form.empty() || form.find_first_of(" \r\n") != std::string_view::npos) return;
        // Stripping only deletes signs, line by line: a line whose stripped copy holds the form
        // holds each of its letters as read. The lines holding its rarest letter are stripped
        // and searched, in order, and the whole text is never copied.
        const std::string_view rawText = raw->raw();
        const char key = rarestLetter(form);
        for (std::size_t hit = rawText.find(key); hit != std::string_view::npos && !result.found;) {
            std::size_t rawStart = 0;
            const std::string_view rawLineText = lineAround(rawText, hit, rawStart);
            const std::size_t lineEnd = rawText.find('\n', hit);
            hit = lineEnd == std::string_view::npos ? std::string_view::npos : rawText.find(key, lineEnd + 1);
            const std::string line = fctEnleveAccentsNA27(rawLineText);
            const std::size_t part = itemsStart(line);
            // The form must stand whole as an item's form: an item's first token.
            const auto strippedItems = items(std::string_view(line).substr(part));
            std::size_t index = 0;
            for (; index < strippedItems.size(); ++index)
                if (firstToken(strippedItems[index]) == form) break;
            if (index == strippedItems.size()) continue;
            const auto rawItems = items(rawLineText.substr(itemsStart(rawLineText)));
            if (index >= rawItems.size()) continue;
            const std::string item = trim(rawItems[index]);
            const auto blank = item.find(' ');
            const auto open = item.find('(');
            result.formShown = item.substr(0, blank);
            if (blank != std::string::npos && open != std::string::npos && open > blank)
                result.lemmaShown = trim(std::string_view(item).substr(blank + 1, open - blank - 1));
            if (open != std::string::npos) {
                for (char c : std::string_view(item).substr(open + 1))
                    if (c != ')') result.code += c;
            }
            result.found = true;
        }
    };
    findForm(form);
    if (!result.found && !form.empty() && lowerCp1252(form[0]) == form[0] && upperCp1252(form[0]) != form[0]) {
        std::string capital = form;
        capital[0] = upperCp1252(capital[0]);
        findForm(capital);
    }
    if (!result.code.empty()) result.analysis = fctLireCodeMorph(result.code).analyse;
    const GreekDefinition definition = fctDefinirGrec(data, result.lemmaShown);
    result.lemma = definition.word;
    result.gloss = definition.definition;
    if (result.message.empty()) result.message = definition.message;
    return result;
}

}  // namespace orvanel
