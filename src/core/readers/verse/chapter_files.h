// One-verse readers of files that the chapter readers of the same versions read: headed
// blocks keyed by the ZK book code (ZK, PC), verse-per-line texts (ten English versions,
// CJB, Brenton) and numbered dashed lines (Nova Vulgata, Clementine Vulgate). Each shows the
// verse as stored ("~" stays), in "Times" 12, under the heading "book chapter:verse".
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string_view>

namespace orvanel {

// "ZK": \modules\ZK\ZK.txt; "PC": \modules\PC\PC.txt, whose heading lines may have blanks
// around them. The block after the heading line "Ge 1:1" (one empty line may follow it): its
// text lines joined by single blanks, up to the next heading line.
VerseResult fctLireZK(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse);
VerseResult fctLirePC(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse);

// True when the line, without its blanks, is a heading of the headed blocks: a ZK book code,
// a blank, chapter ":" verse.
bool isZkHeading(std::string_view line);

// "ESV", "NIV", "NAB", "NJB", "NLT", "NRS", "NKJ", "TNIV", "CSB", "NASB": the file of the
// version under \modules\NIV\; any other code reads as a missing file. Last line wins.
VerseResult fctVersionEn(const DataFolder& data, std::string_view version, std::string_view book,
                         std::string_view chapter, std::string_view verse);
// "CJB": \modules\CJB\cjb.txt; "BRE": \modules\LXX\brenton.txt.
VerseResult fctLireCJB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireBRE(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

// "NOV": \modules\Vg\nova.txt; any other code \modules\Vg\clem.txt. Label numbered book code,
// "-", chapter, "-", verse, "-" ("01O-1-1-"); the last line with the label, the text after it.
VerseResult fctLireNova(const DataFolder& data, std::string_view version, std::string_view book,
                        std::string_view chapter, std::string_view verse);

}  // namespace orvanel
