// The verse records of the text commentaries (\modules\JFB\JFB.txt, \modules\MHC\MHC.txt): a
// header line "English book name chapter:verse", the commentary's lines, an empty line.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kJfbFile = "\\modules\\JFB\\JFB.txt";
inline constexpr std::string_view kMhcFile = "\\modules\\MHC\\MHC.txt";
inline constexpr std::string_view kNoCommentary = "Pas de commentaire pour ce passage.";

// The record under the first line equal to the key: each of its lines preceded by CR LF, up to
// an empty line or the end of the text. Empty when there is no such header or nothing under it.
std::string commentaryRecord(std::string_view fileText, std::string_view key);

// The record of a verse (French book name, chapter, verse) in one of the files; the key is
// built with fctLivresFRtoEN. A missing file gives the empty text.
std::string readCommentaryRecord(const DataFolder& data, std::string_view file, std::string_view book,
                                 std::string_view chapter, std::string_view verse);

}  // namespace orvanel
