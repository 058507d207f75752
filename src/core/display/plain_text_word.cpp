#include "core/display/plain_text_word.h"

#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>

namespace orvanel {

PlainTextTool plainTextToolFor(std::string_view version) {
    if (version == "NA27*") return PlainTextTool::GreekAnalysis;
    if (version == "TM*") return PlainTextTool::MainDictionary;
    if (version == "SG" || version == "DLZ") return PlainTextTool::HebrewDictionary;
    if (version == "BHS*") return PlainTextTool::WtmMorphology;
    return PlainTextTool::None;
}

std::string verseNumberOfLine(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    const std::size_t lineBreak = text.substr(0, position).rfind('\n');
    const std::size_t start = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    std::string_view token = text.substr(start);
    token = token.substr(0, token.find(' '));
    std::string out;
    for (char c : token)
        if (c != ' ' && c != '\r' && c != '\n') out += c;
    return out;
}

WordKeys wordLookUpKeys(std::string_view word) {
    std::string key = trim(fctEnleveAccentsNA27(word));
    std::replace(key.begin(), key.end(), 'j', 'v');
    std::replace(key.begin(), key.end(), 'q', 'y');
    key = lowerCp1252(key);
    std::string second = key;
    std::replace(second.begin(), second.end(), 'y', 'q');
    return {std::move(key), std::move(second)};
}

std::optional<std::string> strongNumberFromWhList(const DataFolder& data, const WordKeys& keys) {
    if (keys.first.empty()) return std::nullopt;
    const auto list = data.read("\\tools\\corrwh.txt");
    if (!list) return std::nullopt;
    LineCursor lines(*list);
    std::string_view raw;
    std::string line;
    while (lines.next(raw)) {
        line = lowerCp1252(trimView(raw));
        if (startsWith(line, "[")) line.erase(0, 1);
        std::erase(line, ']');
        if (!startsWith(line, keys.first) && !startsWith(line, keys.second)) continue;
        if (line.find('{') == std::string::npos) return std::string();
        std::string_view rest = std::string_view(line).substr(std::min(keys.first.size(), line.size()));
        rest = trimLeftView(rest);
        rest = rest.substr(0, std::min(rest.find(' '), rest.find('{')));
        return std::string(rest.substr(0, 4));
    }
    return std::nullopt;
}

std::optional<std::string> bhsVerseOfWord(const DataFolder& data, std::string_view word) {
    if (word.empty()) return std::nullopt;
    const auto text = data.read(kBhsChapterLinesFile);
    if (!text) return std::nullopt;
    LineCursor lines(*text);
    std::string_view line;
    while (lines.next(line)) {
        if (!contains(line, word)) continue;
        return trim(line.substr(0, line.find(' ')));
    }
    return std::nullopt;
}

}  // namespace orvanel
