#include "core/text/word_run.h"

#include <algorithm>

namespace orvanel {

bool isWordBlank(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '\v':
    case '\f':
    case '\xA0': return true;
    default: return false;
    }
}

TextRun wordRunAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || isWordBlank(text[offset])) {
        const std::size_t at = std::min(offset, text.size());
        return {at, at};
    }
    std::size_t begin = offset;
    while (begin > 0 && !isWordBlank(text[begin - 1])) --begin;
    std::size_t end = offset + 1;
    while (end < text.size() && !isWordBlank(text[end])) ++end;
    return {begin, end};
}

TextRun wordRunAtCaret(std::string_view text, std::size_t caret) {
    const TextRun after = wordRunAt(text, caret);
    if (!after.empty() || caret == 0) return after;
    const TextRun before = wordRunAt(text, caret - 1);
    return before.empty() ? after : before;
}

std::vector<TextRun> hebrewWordsInReadingOrder(std::string_view line, HebrewLineOrder order) {
    std::vector<TextRun> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') continue;
        words.push_back({start, i});
        start = i + 1;
    }
    if (line.empty()) words.clear();
    switch (order) {
    case HebrewLineOrder::Reading: break;
    case HebrewLineOrder::Display: std::reverse(words.begin(), words.end()); break;
    case HebrewLineOrder::NumberedDisplay:
        if (words.size() > 1) std::reverse(words.begin() + 1, words.end());
        break;
    }
    return words;
}

}  // namespace orvanel
