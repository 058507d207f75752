// Reader of the TMN text: book headings ("** Genèse **"), chapter lines that hold verse 1
// ("Chapitre_1 Au commencement..."), then one line per verse beginning with its number.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string_view>

namespace orvanel {

// "TMN": \modules\TMN\TMN.txt. The verse is looked for inside its book and chapter only and
// shown without its leading number. "Times" 12; heading.
VerseResult fctLireTMNSimple(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
