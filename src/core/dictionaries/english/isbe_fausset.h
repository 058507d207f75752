// The ISBE article window's and Fausset's dictionary window's look-ups: an article list and an
// article text under \modules\dictionnaires\.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kIsbeList = "\\modules\\dictionnaires\\liste_ISBE.txt";
inline constexpr std::string_view kIsbeText = "\\modules\\dictionnaires\\isbe2.txt";
inline constexpr std::string_view kIsbeStartPage = "\\modules\\dictionnaires\\ISBE.htm";
inline constexpr std::string_view kIsbePagePath = "\\modules\\TC\\isbe.htm";
inline constexpr std::string_view kIsbeHome = "\\modules\\ISBE\\isbe.html";
inline constexpr std::string_view kIsbeListCaption =
    "-------------------- Liste des articles --------------------";

inline constexpr std::string_view kFbdList = "\\modules\\dictionnaires\\liste_FBD.txt";
inline constexpr std::string_view kFbdText = "\\modules\\dictionnaires\\FBD.txt";
inline constexpr std::string_view kFbdListCaption = "------ Liste des articles --------";

// The ISBE word: the list's text when it is not the caption, else the typed word upper-cased;
// "’" made "'", every "(1)" removed, blanks trimmed. nullopt when empty before the removal.
std::optional<std::string> isbeWord(std::string_view listText, std::string_view typed);

// The article page: CR LF before each line after the head line equal to the word, up to the
// first empty line, "$" removed, then one CR LF.
std::string isbeArticlePage(std::string_view text, std::string_view word);

// The list box items: trimmed lines longer than one character.
std::vector<std::string> isbeListItems(std::string_view list);

// The list box items of Fausset's: trimmed lines without their leading "??", up to "---".
std::vector<std::string> fbdListItems(std::string_view list);

struct FbdLookUp {
    std::string text;       // the article (numbered senses on lines of their own) or the message
    std::string listText;   // the list box's text afterwards
    bool noArticle = false; // the message is shown; the list's tooltip changes
};

// The article of a word (already taken from the list or the typed box); nullopt for an empty
// word (the window stays as it was).
std::optional<FbdLookUp> fbdLookUp(std::string_view list, std::string_view text, std::string_view word);

inline constexpr std::string_view kFbdTooltipAfterMiss = "Cliquez pour parcourir le FBD";

// A double-clicked word of the article: trimmed, "," ";" "." "?" "!" removed.
std::string fbdDblClickWord(std::string_view selected);

}  // namespace orvanel
