// Verse readers of the parsed Greek texts (NA27, WH+, LXX). A line is the verse label, two
// blanks, then one item per word: form, blank, lemma, blank, "(" parsing code ")". A verse
// may run over several lines with the same label; their items are joined in file order.
// Each reader leaves the verse's items, one a line, in the parsed-verse scratch file, which
// the Greek word commands look the words of the verse up in.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kParsedVerseFile = "\\modules\\WHpars\\morphwh.txt";

// The scratch file's content for the items of a verse as the lines join them: trimmed, each
// ") " ending a line, and a closing CR LF (one empty line when there are no items).
std::string parsedVerseScratch(std::string_view items);

// The verse box: the form (text before the first blank) of each non-empty scratch line,
// each followed by one blank. A line without a blank is a form alone.
std::string formsOfParsedVerse(std::string_view scratch);

// "NA27": \modules\NA27\na27p.txt, lines beginning with the key (book key of the 66 books).
VerseResult fctLireNA27(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

// "WH+": \modules\WHpars\whm.txt, as NA27.
VerseResult fctLireWHPlus(const DataFolder& data, std::string_view book, std::string_view chapter,
                          std::string_view verse);

// "LXX": \modules\LXX\lxx.txt, lines that hold the key anywhere (LXX book keys); the items
// are the text after the key. A book outside the LXX table finds nothing.
VerseResult fctLireLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

}  // namespace orvanel
