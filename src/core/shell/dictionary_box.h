// The main window's dictionary box: its five options (where a word is looked up), the keyboard
// font each gives the box, their hover texts, and the encyclopedia's complete search.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class DictionaryOption { Hebreu, Grec, Latin, Ency, Zarudov };

struct DictionaryOptionRow {
    DictionaryOption option;
    std::string_view name;    // the option button ("optHebreu" …)
    std::string_view font;    // the box's font while this option is chosen
    std::string_view hover;   // status line text while the pointer is over the option
};

// In the order the look-up tests them: "Grec", "Hébreu", "Latin", "Zarudov", "Encyclopédies".
extern const std::span<const DictionaryOptionRow> kDictionaryOptions;

inline constexpr int kDictionaryFontSize = 14;
inline constexpr std::string_view kDictionaryBusyStatus = "Veuillez patienter... Recherche en cours.";

const DictionaryOptionRow& dictionaryOption(DictionaryOption option);

// The encyclopedia look-up: a word beginning with "." asks for the complete search (with the
// English topical references) of the word without its ".".
struct EncyclopediaRequest {
    std::string word;
    bool complete = false;
};
EncyclopediaRequest encyclopediaRequest(std::string_view typed);

// Said instead of looking up an empty box (blanks only, or the encyclopedia's "." alone): no
// window opens on an empty word.
inline constexpr std::string_view kNothingToLookUpMessage =
    "Tapez dans la zone du dictionnaire le mot \xE0 rechercher.";
bool nothingToLookUp(DictionaryOption option, std::string_view typed);

}  // namespace orvanel
