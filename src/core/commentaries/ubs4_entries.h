// The UBS4 textual-commentary entries of the New Testament verses: one word-processor HTML
// page a book under \modules\TC\, an entry headed by its verse as ">chapter:verse<".
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

// The scratch page that the apparatus window shows.
inline constexpr std::string_view kApparatusScratchPage = "\\modules\\TC\\temp.htm";

// The entry of a verse in a book file's text: from the line holding ">chapter:verse<" to
// before the next line holding "</b>" without that key, its lines joined by CR LF; the last
// match in the file wins. A verse without an entry of its own gets the last entry headed by a
// range of its chapter's verses that covers it (">1:3-4<" for 1:3 and 1:4).
// Its cut edges repaired (repairEntryEdges). Empty when no line holds the key.
std::string ubs4EntryIn(std::string_view fileText, std::string_view chapter, std::string_view verse);

// Restores the start of an entry that begins inside its heading's opening tag, and drops the
// cut start of the next paragraph at its end.
std::string repairEntryEdges(std::string entry);

struct Ubs4LookUp {
    bool newTestament = false;  // the book is one of the 27
    bool fileMissing = false;   // the book's file could not be read
    std::string missingPlaces;  // where it was looked for (fileMissing only)
    std::string entry;          // the entry's HTML; empty when there is none
};

// The look-up of a verse for a French book name, chapter and verse taken as they stand.
Ubs4LookUp lookUpUbs4(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse);

// The apparatus window's scratch page: the entry and CR LF, or the no-entry line. Empty for a
// book outside the New Testament (nothing is shown then).
std::string apparatusWindowPage(const Ubs4LookUp& found, std::string_view book, std::string_view chapter,
                                std::string_view verse);

}  // namespace orvanel
