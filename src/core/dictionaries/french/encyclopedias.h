// The French encyclopedias page: the word's article in Calmet's dictionary (one HTML file per
// head word under \ref\bibli\calmet\) and the Westphal entry page, under a two-link contents.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Where the page is written and shown from.
inline constexpr std::string_view kEncyFrPagePath = "\\tools\\temp.htm";

inline constexpr std::string_view kEncyFrProgress = "Recherche en cours dans les Encyclop\xE9" "dies Fran\xE7" "aises...";

// The Calmet head word: the word's accented small letters folded and the word lower-cased.
std::string calmetHeadWord(std::string_view word);

// The Calmet article of a word: "\ref\bibli\calmet\" + folder + "\" + head word + ".htm", the
// folder "XYZ" for x, y, z, else the first character upper-cased (taken before the second
// folding, so "Élie" lies in "É"). nullopt for an empty head word or one holding "\", "/" or
// "..": such a word has no article.
std::optional<std::string> calmetArticlePath(std::string_view word);

// The whole page for the word: the page header of \tools\stylelien.txt, the contents, the
// Calmet section and the Westphal section made of westphalPage (this call's Westphal entry
// page, empty when the look-up wrote none), "gray" turned "black".
std::string fctEncyFr(const DataFolder& data, std::string_view word, std::string_view westphalPage);

// The document window's caption: the word between double quotes and " dans Encyclopédies FR".
std::string encyFrCaption(std::string_view word);

}  // namespace orvanel
