// The Westphal Bible encyclopedia: per-letter article files under \modules\dictionnaires\West\,
// a head-word list that widens a typed prefix, the licence text and the atlas.
#pragma once

#include "core/text/datafolder.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kWestphalFolder = "\\modules\\dictionnaires\\West\\";
inline constexpr std::string_view kWestphalList = "\\modules\\dictionnaires\\West\\liste.txt";
inline constexpr std::string_view kWestphalLicence = "\\modules\\dictionnaires\\West\\copyright.txt";
inline constexpr std::string_view kWestphalLicenceRtf = "\\modules\\dictionnaires\\West\\copyright.rtf";
inline constexpr std::string_view kWestphalChm = "\\ref\\bibli\\Westphal.chm";
// The entry page, rewritten by every look-up that finds a word to look for.
inline constexpr std::string_view kWestphalPagePath = "\\tools\\temp.html";

struct WestphalLookUp {
    std::string word;       // the word as the look-up left it (upper-cased or the full head word)
    std::string article;    // the window's text: the article, the licence text, or empty
    std::string page;       // the entry page (one line of HTML), when writesPage
    bool writesPage = false;
    std::string error;      // "Le fichier … est introuvable ou vide." when a file is missing
};

// The letter file ("a.txt" … "xyz.txt") of a lower-cased word; empty when no file holds
// words beginning with its first character ("w", "ê", "î", "ç", a digit…).
std::string_view westphalLetterFile(std::string_view lowerWord);

// Finds the article of a French word, or every article under a prefix that the head-word
// list widens. An empty word gives nothing; "copyright" (any case) gives the licence text.
WestphalLookUp fctRechercherWestphalNew(const DataFolder& data, std::string_view word);

// Writes the entry page to \tools\temp.html (whole, followed by CR LF) when the look-up has one.
bool saveWestphalPage(const DataFolder& data, const WestphalLookUp& result);

// The head-word list as the window shows it, one item a line, lines as read.
std::optional<std::vector<std::string>> westphalHeadWords(const DataFolder& data);

// The atlas: 36 maps, each caption led by its picture number.
extern const std::array<std::string_view, 36> kWestphalAtlas;

// The picture of an atlas caption: the number before its first "." when it is a map number
// (1 to 36), as "\modules\dictionnaires\West\Atlas\12.jpg"; nullopt for any other text.
std::optional<std::string> westphalAtlasPicture(std::string_view caption);

}  // namespace orvanel

namespace orvanel {

// What another page shows of this look-up: the entry page, or the missing-file message
// (HTML-escaped); empty when the look-up wrote no page (empty word, licence text).
std::string westphalPageOrMessage(const WestphalLookUp& result);

}  // namespace orvanel
