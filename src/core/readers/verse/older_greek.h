// Readers of the older Greek New Testaments (NA26+, Stephanus, Scrivener): comma fields keyed
// by the New Testament codes of the French verse label; the first field with the key is the
// verse, shown in the Grenet Greek code.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

// The number a chapter or verse text begins with (blanks passed over wherever they stand,
// reading stops at the first other character, no number gives 0), written with a leading
// "0" below 10: "1" "01", " 9" "09", "12" "12", "3-5" "03", "x" "00".
std::string na26Number(std::string_view text);

// "NA26+": \modules\NA26\na26.txt, key "Mat-01-01 ". Lower-cased, "~" shown as ",", a sigma
// before a blank, ",", "." or ":" shown as "j"; "Grenet" 12; heading with the converted numbers.
VerseResult fctLireNA26(const DataFolder& data, std::string_view book, std::string_view chapter,
                        std::string_view verse);

// "Stephanus" (\modules\TR1550\stephanos.txt) and "Scrivener" (\modules\Scrivener\scrivener.txt),
// key the French verse label. A book outside the New Testament reads Matthieu and puts
// "Matthieu" in the book box. "c" shown as "x", "~" as ",", "V" as "j"; "Grenet" 12.
VerseResult fctLireStephanos(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);
VerseResult fctLireScrivener(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
