// What the concordance window shows around a search: its list of texts, the fonts of its
// search box, its captions, and the passage a clicked result line names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvanel::concordance {

inline constexpr std::string_view kCaptionAtLoad = "Concordance VoroVuzari";
inline constexpr std::string_view kCaption = "Concordance RuvoDavere";
inline constexpr std::string_view kHitCaptionPrefix = "Concordance RuvoDavere : ";
// Appended to the caption while the copy walks the list: clicks on the list do nothing then.
inline constexpr char kCaptionMark = '*';
// Said for an empty search box, in the concordance and search windows alike.
inline constexpr std::string_view kNothingToSearch = "Il n'y a pas de recherche \xE0 effectuer.";

// The text list of the window, "--" lines being separators.
extern const std::array<std::string_view, 21> kVersionList;

// The search box's tooltip over a text code: the lemma-search hint for "NA27", else empty.
std::string_view searchBoxTooltip(std::string_view versionCode);

struct SearchBoxFont {
    std::string_view family;
    double size = 12;
};
// The search box's font after a click in it (new search).
SearchBoxFont fontForNewSearch(std::string_view versionCode);
// The search box's font on leaving the text list.
SearchBoxFont fontOnLeavingList(std::string_view versionCode);

// The passage a result line names: the key's French book name or work title, chapter and
// verse (the verse runs to the next blank). nullopt when the line has no key, chapter or verse,
// or when no row of the key table holds the key.
struct HitPassage {
    std::string title, chapter, verse;
};
std::optional<HitPassage> hitPassage(std::string_view resultLine);

// Where the searched text starts in the verse shown: both lower-cased, first occurrence; 0
// when it does not occur.
std::size_t selectionStart(std::string_view verseText, std::string_view searchText);

// The part of the verse shown to select for the searched text: where it occurs as written;
// else the first word that begins with it once both lose their Greek signs (a Greek word
// searched without its accents), the word's trailing comma "(" left out; for a Hebrew verse
// (`hebrew`), else the first word that begins with its letters, points set aside (each word
// stored last letter first, it ends with them); else the start of the verse, as long as the
// searched text. As [begin, end).
std::pair<std::size_t, std::size_t> selectionRange(std::string_view verseText, std::string_view searchText,
                                                   bool hebrew = false);

}  // namespace orvanel::concordance
