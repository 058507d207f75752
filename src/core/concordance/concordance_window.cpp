#include "core/concordance/concordance_window.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/references.h"
#include "core/concordance/concordance.h"
#include "core/search/scan_text.h"
#include "core/text/cp1252.h"

#include <algorithm>

namespace orvanel::concordance {

const std::array<std::string_view, 21> kVersionList = {
    "BHS", "--", "NA27", "LXX", "--", "Vulgate", "--", "LSG", "--", "ASV", "NET", "--", "ANF", "APF-G", "APF-E",
    "Lightfoot", "--", "Flavius Jos\xE8""phe", "Flavius Jos\xE8""phe - En", "--", "Hom\xE8""re / H\xE9""siode",
};

namespace {

struct FontRow {
    std::string_view code;
    SearchBoxFont font;
};

constexpr SearchBoxFont kGreek{"Bwgrkn", 14};
constexpr SearchBoxFont kHebrew{"Bwhebb", 16};
constexpr SearchBoxFont kIonic{"SPIonic", 16};
constexpr SearchBoxFont kLatin{"Times", 12};

// Every Greek and Hebrew text the window serves types in its legacy code ("WH+", "TM*" and
// "Tischendorf+" included).
constexpr FontRow kNewSearchFonts[] = {
    {"NA27", kGreek}, {"LXX", kGreek}, {"WH", kGreek}, {"WH+", kGreek}, {"Tischendorf+", kGreek},
    {"Flavius Jos\xE8""phe", kGreek}, {"APF-G", kGreek},
    {"TM", kHebrew}, {"TM*", kHebrew}, {"BHS", kHebrew},
    {"Hom\xE8""re / H\xE9""siode", kIonic},
};
constexpr FontRow kLeavingListFonts[] = {
    {"Tischendorf", kGreek}, {"Tischendorf+", kGreek}, {"LXX", kGreek}, {"APF-G", kGreek},
    {"WH+", kGreek}, {"NA27", kGreek},
    {"BHS", kHebrew}, {"TM*", kHebrew},
};

template <std::size_t N>
SearchBoxFont fontOf(const FontRow (&rows)[N], std::string_view code) {
    for (const FontRow& row : rows)
        if (row.code == code) return row.font;
    return kLatin;
}

}  // namespace

std::string_view searchBoxTooltip(std::string_view versionCode) {
    return versionCode == "NA27" ? std::string_view("Pr\xE9""c\xE9""der un mot de ')' pour une recherche lemmatique.")
                                 : std::string_view();
}

SearchBoxFont fontForNewSearch(std::string_view versionCode) { return fontOf(kNewSearchFonts, versionCode); }
SearchBoxFont fontOnLeavingList(std::string_view versionCode) { return fontOf(kLeavingListFonts, versionCode); }

std::optional<HitPassage> hitPassage(std::string_view resultLine) {
    HitReference hit = cutHit(resultLine);
    if (hit.key.empty() || hit.chapter.empty() || hit.verse.empty()) return std::nullopt;
    std::string title = bookTitleForKey(hit.key, KeyRows::WithCorpora);
    if (title.empty()) return std::nullopt;
    return HitPassage{std::move(title), std::move(hit.chapter), std::move(hit.verse)};
}

std::size_t selectionStart(std::string_view verseText, std::string_view searchText) {
    const std::size_t at = lowerCp1252(verseText).find(lowerCp1252(searchText));
    return at == std::string::npos ? 0 : at;
}

namespace {

// The words of a text, as [begin, end) between blanks.
template <class Take>
std::optional<std::pair<std::size_t, std::size_t>> firstWord(std::string_view text, Take take) {
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && text[p] == ' ') ++p;
        std::size_t end = text.find(' ', p);
        if (end == std::string_view::npos) end = text.size();
        if (end > p && take(text.substr(p, end - p))) return std::pair{p, end};
        p = end;
    }
    return std::nullopt;
}

// A Hebrew word's letters without its points and signs, sin read as shin.
std::string hebrewLetters(std::string_view word) {
    std::string letters = search::copyOf(word, search::CopyForm::HebrewLetters);
    std::replace(letters.begin(), letters.end(), 'f', 'v');
    return letters;
}

}  // namespace

std::pair<std::size_t, std::size_t> selectionRange(std::string_view verseText, std::string_view searchText,
                                                   bool hebrew) {
    const std::size_t at = lowerCp1252(verseText).find(lowerCp1252(searchText));
    if (at != std::string::npos) return {at, at + searchText.size()};
    if (hebrew) {
        const std::string sought = hebrewLetters(trimView(searchText));
        if (!sought.empty())
            if (const auto word = firstWord(verseText, [&](std::string_view w) { return hebrewLetters(w).ends_with(sought); }))
                return *word;
    }
    const std::string bare = lowerCp1252(fctEnleveAccentsNA27(trimView(searchText)));
    if (!bare.empty()) {
        std::size_t p = 0;
        while (p < verseText.size()) {
            while (p < verseText.size() && verseText[p] == ' ') ++p;
            std::size_t end = verseText.find(' ', p);
            if (end == std::string_view::npos) end = verseText.size();
            if (end > p && lowerCp1252(fctEnleveAccentsNA27(verseText.substr(p, end - p))).starts_with(bare)) {
                std::size_t last = end;
                while (last > p + 1 && verseText[last - 1] == '(') --last;
                return {p, last};
            }
            p = end;
        }
    }
    return {0, std::min(searchText.size(), verseText.size())};
}

}  // namespace orvanel::concordance
