// Homer ("Homère": \modules\HHG\hhg.txt) and Homer with Hesiod ("Homère / Hésiode":
// \modules\HH\hhj.txt), in the SPIonic Greek code, one line of verse per record.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <array>
#include <string_view>

namespace orvanel::corpora {

inline constexpr std::array<Work, 2> kHomer = {{
    {"Iliade", "ILI"},
    {"Odyss\xE9""e", "ODY"},
}};

// In the order of the book lists; no title occurs twice, so the order decides no match.
inline constexpr std::array<Work, 6> kHomerHesiod = {{
    {"Hom\xE8re - Iliade", "ILI"},
    {"Hom\xE8re - Odyss\xE9""e", "ODY"},
    {"Hom\xE8re - Hymnes", "HHY"},
    {"H\xE9siode - Th\xE9ogonie", "Tgn"},
    {"H\xE9siode - Travaux & Jours", "WAD"},
    {"H\xE9siode - Bouclier d'H\xE9rakl\xE8s", "Shi"},
}};

// The book list of "Hom�re / H�siode" and of the main window's "HH".
inline constexpr auto kHomerHesiodTitles = titlesOf(kHomerHesiod);
// The main window's book list of "Hom�re".
inline constexpr auto kHomerTitles = titlesOf(kHomer);

// A stored line as the SPIonic font shows it. The files write a capital as "*", its
// breathing and accent, then the small letter ("*)axilh=os"); the font wants the signs, then
// the capital ("")A" + "xilh=os"). A word-final "s" (before anything but a letter, or at the
// end) becomes "j", the font's final sigma.
std::string homerDisplay(std::string_view text);

}  // namespace orvanel::corpora

namespace orvanel {

// "Homère": the last line of the key, as stored, in "SPIonic" 12; heading "title book:line".
VerseResult fctLireHomere(const DataFolder& data, std::string_view title, std::string_view book,
                          std::string_view line);

// "Homère / Hésiode": the first line of the key from the key's final blank on, one blank
// added and its final sigmas written "j", in "SPIonic" 14; heading "title book:line".
VerseResult fctLireHH(const DataFolder& data, std::string_view title, std::string_view book, std::string_view line);

// "HH": the page of the line and the rest of its book, the line in bold, each line's number
// apart from its text and the text shown by homerDisplay, written to
// \tools\temp.html; its caption is the work code (a title outside the table serves as one).
// No page (and a problem to show) when the text or the header is missing.
ChapterPage fctLireHH2008(const DataFolder& data, std::string_view title, std::string_view book,
                          std::string_view line);

}  // namespace orvanel
