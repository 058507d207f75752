// The cantillation readers: name and explain the accent a Hebrew word (Bwhebb code,
// vowels and accents included) carries, in the prose or the poetic accent system, as the
// small HTML page the morphology window shows. Signs are compared as bytes.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

struct CantillationPage {
    std::string page;       // the whole HTML page, one line
    std::string shownSign;  // the sign shown in red, empty when no row matched
    bool matched = false;   // a row of the reader's table (or of the prose table) matched
    bool disjunctive = false;
};

// Prose system: every book but the three poetic ones. `word` is the selected word of the
// verse list; it is also shown at the head of the page.
CantillationPage fctLireAccentsBHS(std::string_view word);

// Poetic system ("Psaumes", "Proverbes", "Job"); a word with none of its signs is read
// with the prose system.
CantillationPage fctLireAccentsBHSPoesie(std::string_view word);

// True for the books read with the poetic system.
bool usesPoeticAccents(std::string_view frenchBook);

// Where the window's view finds the page.
inline constexpr std::string_view kCantillationPagePath = "\\modules\\TC\\temp2.htm";

// Writes the page, one line and a line break, over the cantillation page file; false
// when it cannot be written (the old file stays whole).
bool writeCantillationPage(const DataFolder& data, std::string_view page);

}  // namespace orvanel
