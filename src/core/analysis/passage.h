// The analysis window's current passage and the small rules around it: the one-letter version
// shortcuts, the version list, the verse-box rule, the previous/next verse steps, the key
// filters of the chapter and verse boxes, and the remembered passage read at start-up.
#pragma once

#include "core/display/remembered_passage.h"
#include "core/text/datafolder.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// "g", "h", "f", "a", "l" alone stand for "NA27", "BHS", "LSG & Strong", "NET", "Vulgate";
// any other text (a capital, a blank around the letter) comes back unchanged.
std::string expandVersionShortcut(std::string_view version);

// The analysis window's name of a text the main window names by its code ("OST" is
// "Ostervald", "VUL" "Vulgate" …); any other code comes back unchanged.
std::string analysisVersionOfMainCode(std::string_view code);

// "Menu Général - " followed by the version code (whatever it is, the empty text included).
std::string analysisCaption(std::string_view version);

// The analysis window's version list, in order; "**" and "--" are separators.
extern const std::array<std::string_view, 57> kAnalysisVersionList;

// The verse-box rule: a change of the verse box shows the verse at once unless the verse holds
// "-" or the version is "NT hébreu", "WLC" or "WHM" (shown on an explicit request only).
bool verseBoxShowsVerse(std::string_view version, std::string_view verse);

// The number formed by the first characters of a text (blanks before it skipped, a sign
// allowed): "3-5" gives 3, "" and "x" give 0, "-1" gives -1. Saturates far beyond any verse.
long leadingNumber(std::string_view text);

// The verse box after "<" (step -1) or ">" (step +1): the leading number plus the step, as a
// plain decimal number. No bound and no change of chapter or book: "<" on 1 gives "0", ">" on
// a chapter's last verse names a verse the readers do not find.
std::string steppedVerse(std::string_view verse, int step);

// Key filters of the chapter box (backspace, "/" and the digits) and the verse box (also "-").
bool chapterKeyAccepted(int keyAscii);
bool verseKeyAccepted(int keyAscii);

// Verses of a range for the passage print window: "LSG" or "NA27" with a verse that holds
// "-" give the text before the first "-" and all the text after it; nullopt otherwise.
struct VerseRange {
    std::string first;
    std::string last;
};
std::optional<VerseRange> printRange(std::string_view version, std::string_view verse);

// The remembered passage of \tools\prefs.ini (version, book, chapter, verse, one a line) as
// the start-up reads it: a missing line reads as empty and an empty verse as "1", so a
// missing file gives empty version, book and chapter and the verse "1".
Passage analysisPassageAtStart(const DataFolder& data);

}  // namespace orvanel
