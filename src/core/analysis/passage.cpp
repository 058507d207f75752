#include "core/analysis/passage.h"

#include "core/text/lines.h"

#include <algorithm>
#include <limits>

namespace orvanel {

namespace {

struct Shortcut {
    std::string_view letter;
    std::string_view version;
};
constexpr Shortcut kVersionShortcuts[] = {
    {"g", "NA27"}, {"h", "BHS"}, {"f", "LSG & Strong"}, {"a", "NET"}, {"l", "Vulgate"},
};

// Versions that open windows of their own: a new verse in the box shows nothing by itself.
constexpr std::string_view kShownOnRequestOnly[] = {"NT h\xE9""breu", "WLC", "WHM"};

}  // namespace

const std::array<std::string_view, 57> kAnalysisVersionList = {
    "LSG & Strong", "BHS", "LXX", "NA27", "**", "WHM", "BHS+", "TM*", "BHS/LXX", "--",
    "LXX", "BRE", "NA27", "WH+", "Tischendorf+", "W/H & Strong", "Onciales", "--", "--", "Vulgate",
    "--", "LSG", "LSG & Strong", "Fillion", "Ostervald", "Crampon", "Darby", "Martin", "--", "NET",
    "ASV", "KJV", "--", "Flavius Jos\xE8phe", "Flavius Jos\xE8phe - En", "Flavius Jos\xE8phe - Fr", "--",
    "SG", "NA26+", "Stephanus", "Scrivener", "APF-G", "APF-F", "TMN", "JER", "NEG+", "LSG+", "NBS",
    "TOB", "BFC", "DIAGLOTT", "YLT", "WEB", "BBE", "JPS", "DR", "WBST",
};

std::string expandVersionShortcut(std::string_view version) {
    for (const Shortcut& s : kVersionShortcuts)
        if (version == s.letter) return std::string(s.version);
    return std::string(version);
}

std::string analysisVersionOfMainCode(std::string_view code) {
    static constexpr Shortcut kMainCodes[] = {
        {"OST", "Ostervald"}, {"DRB", "Darby"}, {"CRP", "Crampon"},
        {"MRT", "Martin"},    {"FIL", "Fillion"}, {"VUL", "Vulgate"},
    };
    for (const Shortcut& s : kMainCodes)
        if (code == s.letter) return std::string(s.version);
    return std::string(code);
}

std::string analysisCaption(std::string_view version) {
    return std::string("Menu G\xE9n\xE9ral - ").append(version);
}

bool verseBoxShowsVerse(std::string_view version, std::string_view verse) {
    if (verse.find('-') != std::string_view::npos) return false;
    return std::find(std::begin(kShownOnRequestOnly), std::end(kShownOnRequestOnly), version) ==
           std::end(kShownOnRequestOnly);
}

long leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    constexpr long kLimit = std::numeric_limits<int>::max();
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(kLimit, value * 10 + (text[i] - '0'));
    return negative ? -value : value;
}

std::string steppedVerse(std::string_view verse, int step) {
    return std::to_string(leadingNumber(verse) + step);
}

bool chapterKeyAccepted(int keyAscii) { return keyAscii == 8 || (keyAscii >= 47 && keyAscii <= 57); }

bool verseKeyAccepted(int keyAscii) { return chapterKeyAccepted(keyAscii) || keyAscii == 45; }

std::optional<VerseRange> printRange(std::string_view version, std::string_view verse) {
    if (version != "LSG" && version != "NA27") return std::nullopt;
    const Split2 parts = splitAt(verse, '-');
    if (!parts.found) return std::nullopt;
    return VerseRange{std::string(parts.head), std::string(parts.rest)};
}

Passage analysisPassageAtStart(const DataFolder& data) {
    Passage p = readRememberedLines(data).passage;
    if (p.verse.empty()) p.verse = "1";
    return p;
}

}  // namespace orvanel
