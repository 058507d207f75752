// Robertson's Word Pictures (\modules\RWP\RWP.txt): the records of a New Testament verse made
// into the HTML text of the Word Pictures window's page.
#pragma once

#include "core/text/chain.h"
#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kRwpFile = "\\modules\\RWP\\RWP.txt";
inline constexpr std::string_view kRwpPage = "\\modules\\TC\\temp.htm";  // the scratch page
inline constexpr std::string_view kRwpHelpFile = "\\ref\\bibli\\RWP.chm";

// The heading of a verse's records: the book as the file names it ("1 Thessalonic",
// "2 Thessalonic", "Apocalypse" for the three French names that differ), " ", chapter, ":",
// verse, " (rwp)".
std::string rwpHeading(std::string_view book, std::string_view chapter, std::string_view verse);

// The file's marks made HTML, in order, over the escaped text: byte 0x19 deleted, "_" at a
// word's edge for italics, "{" and "}" around a bold phrase on a line of its own.
extern const std::span<const ChainStep> kRwpMarkup;

// The page text of a verse: every record under the heading (the lines after it up to a line
// holding "<" or ">", empty lines skipped) joined by blanks, trimmed, escaped for HTML, marked
// up, a leading "<br>" dropped. Empty when the verse has no record.
std::string fctLireRWP(std::string_view fileText, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// The look-up on the program's file, its page written to the scratch page (the text and CR LF):
// a verse without a record gives "Pas de commentaire pour Jean 1:999.", a missing or empty file
// the message naming it. `written` is false when the page could not be written.
struct RwpPage {
    std::string text;
    bool written = false;
};
RwpPage fctLireRWP(const DataFolder& data, std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel
