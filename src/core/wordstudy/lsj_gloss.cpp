#include "core/wordstudy/lsj_gloss.h"

#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {

LsjGloss fctSearchLSJSimpl(const DataFolder& data, std::string_view lemma) {
    LsjGloss result;
    result.lemma = fctEnleveAccentsNA27(lemma);
    const auto file = data.read(kShortLsj);
    if (!file || file->empty()) {
        result.message = data.missingOrEmptyMessage(kShortLsj);
        result.gloss = std::string(kNoLsjEntry);
        return result;
    }
    LineCursor cursor(*file);
    std::string_view line;
    std::string head;
    std::string_view match;
    while (cursor.next(line)) {
        const auto semicolon = line.find(';');
        if (semicolon == std::string_view::npos) continue;
        head.clear();
        for (char c : line.substr(0, semicolon))
            if (c != ')' && c != '(' && c != '/' && c != '\\' && c != '=' && c != '|') head += c;
        if (head == result.lemma) match = line;
    }
    if (match.data()) {
        const auto semicolon = match.find(';');
        result.found = true;
        result.lemma = std::string(match.substr(0, semicolon));
        for (char c : match.substr(semicolon))
            if (c != ';') result.gloss += c;
    }
    if (result.gloss.empty()) result.gloss = std::string(kNoLsjEntry);
    return result;
}

}  // namespace orvanel
