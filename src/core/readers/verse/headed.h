// Readers of the French texts laid out in blocks: the headed verse text (a book line,
// "Chapitre n" lines, verse lines that begin with their number, continuation lines) of
// Crampon, Martin and Ostervald; the Fillion text (one line per verse, "Gn 1,1. " keys);
// the Tresmontant Gospels ("Jn 3-16-" keys, continuation lines); the Chouraqui text
// (chapter lines "Genèse 1", then a line per verse, an empty line after the chapter).
// A verse is looked for inside its book and chapter only.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string_view>

namespace orvanel {

inline constexpr std::string_view kGospelsOnlyMessage = "Cette version ne contient que les Evangiles !";

// "Crampon" (\modules\CRP\Crp.txt), "Martin" (\modules\MRT\mrt.txt), "Ostervald"
// (\modules\OST\ost.txt): the verse line without its number and the one separator after it,
// then its continuation lines joined with nothing between them. "Times" 12; heading.
VerseResult fctLireCRP(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireMRT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireOST(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "Fillion": \modules\Fillion\Fillion.txt, the last line that begins with the Fillion verse
// key, trimmed. "Times" 12; heading.
VerseResult fctLireFillion(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);

// "Tresmontant": \modules\TRES\Tresmontant.txt, the four Gospels. Any other book says so and
// reads Jean (the book box shows "Jean"). Every line that begins with the key, with its
// continuation lines after line breaks; "~" shown as ","; "Times New Roman" 12, left-aligned;
// heading with the Gospel's name in the translation ("Iôhanan 3:16").
VerseResult fctLireTresmontant(const DataFolder& data, std::string_view book, std::string_view chapter,
                               std::string_view verse);

// "Chouraqui": \modules\CHOU\chou.txt, the chapter line "book chapter" (the file's spelling
// of three books), then the line of the chapter that begins with the verse number, without
// that number. "Times" 12; heading with the file's spelling ("Apocalypse 1:1").
VerseResult fctLireChouraqui(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
