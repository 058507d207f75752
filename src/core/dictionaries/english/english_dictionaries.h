// The English Bible dictionaries of \modules\dictionnaires\: four works in the dollar-separated
// layout (Easton, Smith, ISBE, Hitchcock), four line-scanned works (ATSBD, Webster, Nuttall,
// Wace), Vine's by word or Greek Strong number and Nelson's by word or Hebrew Strong number.
// Every look-up returns the text the result box shows.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kEnglishDictFolder = "\\modules\\dictionnaires\\";
inline constexpr std::string_view kNelsonList = "\\modules\\dictionnaires\\listenelson.txt";
inline constexpr std::string_view kNelsonText = "\\modules\\dictionnaires\\nelson.txt";
inline constexpr std::string_view kNelsonStartPage = "\\modules\\dictionnaires\\nelson.htm";
inline constexpr std::string_view kNelsonPagePath = "\\modules\\TC\\temp.htm";

// The works of the work box, in its order; the first shown after load is "Easton".
inline constexpr std::string_view kEnglishWorksListed[] = {"Vine", "Easton", "Smith", "ATSBD"};

// --- the dollar-separated layout ---------------------------------------------------------

// The word as the work's head words spell it (Easton: lower-cased, first character upper;
// Smith: first character upper; ISBE: upper-cased; any other work: as typed).
std::string dollarSearchWord(std::string_view work, std::string_view typed);

// The result box for the searched word w: "W :" CR LF, then the first entry with the head
// word w, its lines joined by blanks, without the head mark and the blank after it. An entry
// ends before a line beginning "$$" or at the end of the file.
std::string dollarEntry(std::string_view file, std::string_view w);

// --- the line-scanned works -------------------------------------------------------------

enum class LineWork { ATSBD, Webster, Nuttall, Wace };

// Every entry of the word in the file's text, as the result box shows it; empty when none.
std::string lineScanEntries(LineWork work, std::string_view file, std::string_view word);

// The Webster letter file of a word ("\modules\dictionnaires\WBST\a.txt"…); empty when the
// lower-cased word begins with no letter from a to z.
std::string websterFile(std::string_view word);

// --- Vine's -----------------------------------------------------------------------------

// A word (word mode: the entry whose "Word: " head line begins with it, any case) or a Greek
// Strong number (a word beginning 1 to 9: every line citing "G<n>," with its entry's head and
// the passage up to the next line holding "«").
std::string vineLookUp(std::string_view file, std::string_view word);

// --- Nelson's ---------------------------------------------------------------------------

struct NelsonLookUp {
    std::vector<std::string> lines;  // the shown lines, "?" made blank (Strong mode: the citing line first)
    bool strongMode = false;
    std::string page;                // the result page written to \modules\TC\temp.htm
    std::string boxText;             // the English window's text: a line break for each "<br>"
    std::string error;               // "Le fichier … est introuvable ou vide."
};

// Word mode: the entry the list names (its head line reads the name or "TO " + name), up to
// the next listed entry's head or a line shorter than two characters. Strong mode (after at
// most four leading zeros, a number 1 to 9…): the first line citing "(<n>),", then its passage
// up to a line citing another number or a line shorter than two characters.
NelsonLookUp fctRechercherNelson(std::string_view list, std::string_view text, std::string_view word);
NelsonLookUp fctRechercherNelson(const DataFolder& data, std::string_view word);

// The entry list as the window's list box shows it, one item a line.
std::vector<std::string> nelsonEntries(std::string_view list);

// --- the search of the English dictionaries window ---------------------------------------

struct EnglishSearch {
    std::string text;    // the result box's text, or the missing-file message
    std::string error;   // set when a file is missing or empty
    bool nelson = false; // Nelson's: nelsonPage is the page to write and show
    std::string nelsonPage;
};

// The search for the work named exactly as the work box's text; an empty word gives nothing.
EnglishSearch searchEnglishDictionary(const DataFolder& data, std::string_view work, std::string_view typed);

// Words picked in a result box: the double-click trims; the right-click lower-cases and
// trims too; both drop ",", ".", "!", ":", "(", ")" and ";".
std::string englishDblClickWord(std::string_view selected);
std::string englishRightClickWord(std::string_view selected);

}  // namespace orvanel
