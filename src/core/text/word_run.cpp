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

namespace {

// Punctuation of the Latin letters: , . ; : ? ! the middle dot, the ellipsis, the quotes
// (straight, single and double curly, low, angle), the brackets, the inverted marks and the
// dashes.
constexpr std::string_view kLatinPunctuation =
    ",.;:?!\xB7\x85\"'\x91\x92\x93\x94\x84\xAB\xBB\x8B\x9B()[]{}\xBF\xA1\x96\x97";
constexpr std::string_view kTransliterationPunctuation =
    ",.;:?!\xB7\x85\"\x93\x94\x84\xAB\xBB\x8B\x9B()[]{}\xBF\xA1\x96\x97";
// Bwgrkn writes its accents and breathings with the ASCII signs ("," acute, "." grave, ";"
// smooth and acute, ":" smooth and acute before a capital, "[" "]" "{" "}" rough breathings,
// '"' and "'" smooth and grave); its comma is "(", its raised dot ")" or "\", its full stop
// "\xC5", its question mark "?". The signs of the critical apparatus ("\xC8" "\xCE" "\xD0" "&"
// "@" "#" "$" "%" "^") stand before or after a word but are none of its letters.
constexpr std::string_view kBwgrknPunctuation =
    "()\\\xC5?!\xB7\x85\x91\x92\x93\x94\x84\xAB\xBB\xC8\xCE\xD0&@#$%^";
// SPIonic: ":" raised dot, ";" question mark; "(" ")" are breathings, "'" and the curly single
// quotes mark an elision.
constexpr std::string_view kSPIonicPunctuation = ",.;:?!\xB7\x85\"\x93\x94\x84\xAB\xBB[]{}";
constexpr std::string_view kBwhebbPunctuation = "`\x9F";

std::string_view punctuationOf(PunctuationCode code) {
    switch (code) {
    case PunctuationCode::Latin: return kLatinPunctuation;
    case PunctuationCode::Transliteration: return kTransliterationPunctuation;
    case PunctuationCode::Bwgrkn: return kBwgrknPunctuation;
    case PunctuationCode::SPIonic: return kSPIonicPunctuation;
    case PunctuationCode::Bwhebb: return kBwhebbPunctuation;
    }
    return kLatinPunctuation;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

TextRun withoutPunctuation(std::string_view text, TextRun run, std::size_t offset, PunctuationCode code) {
    while (!run.empty() && isPunctuation(text[run.begin], code)) ++run.begin;
    while (!run.empty() && isPunctuation(text[run.end - 1], code)) --run.end;
    if (run.empty()) return {offset, offset};
    return run;
}

}  // namespace

PunctuationCode punctuationCodeOfFont(std::string_view fontFamily) {
    struct Font {
        std::string_view name;
        PunctuationCode code;
    };
    static constexpr Font kFonts[] = {
        {"Bwgrkn", PunctuationCode::Bwgrkn},          {"Bwgrkl", PunctuationCode::Bwgrkn},
        {"SPIonic", PunctuationCode::SPIonic},        {"Sgreek", PunctuationCode::SPIonic},
        {"Grenet", PunctuationCode::SPIonic},         {"Bwhebb", PunctuationCode::Bwhebb},
        {"Bwtransh", PunctuationCode::Transliteration}, {"BWSymbs", PunctuationCode::Transliteration},
    };
    for (const Font& f : kFonts)
        if (sameName(fontFamily, f.name)) return f.code;
    return PunctuationCode::Latin;
}

bool isPunctuation(char c, PunctuationCode code) { return punctuationOf(code).find(c) != std::string_view::npos; }

TextRun wordAt(std::string_view text, std::size_t offset, PunctuationCode code) {
    const TextRun run = wordRunAt(text, offset);
    return run.empty() ? run : withoutPunctuation(text, run, offset, code);
}

TextRun wordAtCaret(std::string_view text, std::size_t caret, PunctuationCode code) {
    const TextRun run = wordRunAtCaret(text, caret);
    return run.empty() ? run : withoutPunctuation(text, run, caret, code);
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
