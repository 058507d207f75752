// The bottom bar's result list: the find procedure chosen by the version code, and the one-line
// page built from what it found.
#pragma once

#include "core/text/counts.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class Finder { LSG, NA27, TM, LXX, TMNT };  // fctFindLSG, fctFindNA27, fctFindTM, fctFindLXX, fctFindTMNT

// How the page is shown: plain text in a result-list window, a page written with the word in
// the Greek or Hebrew font, or the page the modern-Hebrew find wrote itself.
enum class ResultForm { PlainText, GreekPage, HebrewPage, FinderPage };

struct ResultListChoice {
    Finder finder;
    ResultForm form;
};
// By the version code, exact comparison; nullopt for a version without a find procedure.
std::optional<ResultListChoice> resultListChoice(std::string_view version);

inline constexpr std::string_view kResultListCaption = "Liste des r\xE9sultats.";
inline constexpr std::string_view kResultListPagePath = "\\modules\\TC\\temp.html";
inline constexpr std::string_view kResultListUnavailable = "Fonction non disponible.";
inline constexpr std::string_view kResultListHover = "Ouvrir la liste des r\xE9sultats";

// What a find procedure returns: references joined by ", ", and the two counts.
struct FindResult {
    std::string references;
    int verses = 0;
    int occurrences = 0;
    std::string message;  // why the text could not be searched; empty otherwise
    CountRule rule = CountRule::WholeWord;  // what the find counts, said after the counts
};

// The plain-text line (version "LSG"): the word and the references as they are.
std::string resultListText(std::string_view word, const FindResult& found);

// The page line of the Greek and Hebrew versions: the word in its font tag; the word and the
// references HTML-escaped (the legacy Greek code uses "<", "&" and ">" as letters).
std::string resultListPage(std::string_view word, ResultForm form, const FindResult& found);

}  // namespace orvanel
