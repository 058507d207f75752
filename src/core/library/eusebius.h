// Eusebius' Ecclesiastical History: the passage of one unit (a book's chapter) collected from
// the HTML text file, whose header lines read "Eccl Hist, book, chapter, section, …".
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kHistoryFile = "\\modules\\HE\\HE.HTM";
inline constexpr std::string_view kHistoryPage = "\\modules\\HE\\html.htm";
inline constexpr std::string_view kHistoryOpening =
    "</font></font><font face = 'graece20'><font size = 3><font color = #008000><I>2018,";

// "Eccl Hist, " book number ", " unit ", ": "Livre I" … "Livre X" read as 1 … 10 (exact
// comparison), any other book text kept as it is.
std::string historyUnitKey(std::string_view book, std::string_view unit);

// The collected passage, cleaned: the opening markup, then every line after the first header
// holding the key up to the next header of another unit ("<I>2018" lines skipped).
std::string historyPassage(std::string_view file, std::string_view book, std::string_view unit);

// The history page's content: "<strong>" and the passage, or, when the text file is missing or
// empty (file null or empty), "<strong>" and the message naming where it was looked for, or,
// when no header of the unit is in the text, "<strong>" and "Le chapitre 999 du Livre I
// n'existe pas dans l'Histoire ecclésiastique.". No section (empty) shows the whole chapter; a
// section asked for opens the chapter at its header, and one that no header of the chapter names
// is said alone.
std::string historyPage(const std::string* file, std::string_view book, std::string_view unit,
                        std::string_view section = {}, std::string_view filePlaces = {});

}  // namespace orvanel
