// The cross-references of a verse (\modules\TSK\TSK.txt): the entry under the verse's English
// heading cut into keyword and reference items, and the split of a clicked reference.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kTskFile = "\\modules\\TSK\\TSK.txt";
inline constexpr std::string_view kTskListFile = "\\tools\\temp.txt";  // the scratch list file

struct TskEntry {
    // The taken entry lines joined by CR LF, followed by CR LF (the scratch list file's text).
    std::string entryText;
    // One list line per item: references as they stand, keywords as "**** " keyword "****".
    std::vector<std::string> items;
};

// The entry of the heading (English book name, " ", chapter, ":", verse) in the file's text:
// the first line equal to the heading once trimmed of blanks; the line after it is skipped;
// entry lines run to the first empty line. A heading too near the end gives no item.
TskEntry readTskEntry(std::string_view fileText, std::string_view heading);

// The look-up of a verse (French book name, chapter, verse as typed): the heading built with
// fctLivresFRtoEN, the entry read from the file (a missing file gives no item), and the
// entry lines written to the scratch list file.
TskEntry fctLireTSK(const DataFolder& data, std::string_view book, std::string_view chapter,
                    std::string_view verse);

// A clicked list line split into the analysis window's passage: the French book (empty for an
// English name the catalogue does not know), the chapter and the verse (a range stays whole).
// nullopt for a keyword line (one that begins with "*" once trimmed).
struct TskReference {
    std::string book;
    std::string chapter;
    std::string verse;
};
std::optional<TskReference> splitTskReference(std::string_view item);

}  // namespace orvanel
