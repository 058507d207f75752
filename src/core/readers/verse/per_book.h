// Readers of the versions stored one file per book ("\modules\NBS\Genèse.txt"): each verse
// begins a line with its key, chapter "-" verse and a blank; "~" stands for ",". Only the 66
// books of the canon name a file.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

// The legacy path of a book's file in `folder` ("\modules\NBS\"); empty for a name outside
// the 66 books, so no path is ever built from other text.
std::string perBookPath(std::string_view folder, std::string_view book);

// "NBS": the last line with the key and its continuation lines (a line whose second, third or
// fourth character is "-" begins the next verse), after line breaks. "Times" 12; heading with
// the file's book name ("Apocalypse 22:21").
VerseResult fctVersetNBS(const DataFolder& data, std::string_view book, std::string_view chapter,
                         std::string_view verse);

// "NT Annoté": \modules\DF\, read as comma fields: the last field with the key, a verse's first
// line only. "Times" 12; heading "book chapter:verse".
VerseResult fctLireNTDF(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

}  // namespace orvanel
