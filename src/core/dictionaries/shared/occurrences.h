// Occurrence references of the dictionary windows: the verse label cut from a NEG line, the
// book-key table that turns a label back into a French book name, and the texts that
// "Copier les Résultats" makes of the two layouts of \tools\reftemp.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kOccurrenceListFile = "\\tools\\reftemp.txt";
inline constexpr std::string_view kNegText = "\\modules\\NEG\\neg.txt";

// "Gen 1-12 Au ..." -> "Gen 1:12": the head of the line up to the verse number (one, two or
// three digits), "-" made ":". A line without "-" gives "".
std::string negOccurrenceReference(std::string_view negLine);

// The references of every NEG line tagged "<0" + number + ">", in the order of the text; each
// tag counted into `occurrences` when given (a verse may hold the word twice).
std::vector<std::string> negOccurrences(std::string_view negText, std::string_view number,
                                        std::int64_t* occurrences = nullptr);

// The dictionaries' count label: "4 occ. dans 2 versets" (occurrences, then the verses listed),
// followed by the counted text's name when given ("3 occ. dans 3 versets (NEG)").
std::string occurrencesInVersesLabel(std::int64_t occurrences, std::int64_t verses, std::string_view text = {});

// French book name of a key of the dictionaries' entries (case-sensitive); "" when unknown.
std::string_view occurrenceBookName(std::string_view key);

struct OccurrenceVerse {
    std::string key, book, chapter, verse;
};
// "Psa 119:176" (trailing blanks allowed) -> its book, chapter and whole verse number;
// nothing for an entry without blank, ":" or digits, or with a key the table lacks.
std::optional<OccurrenceVerse> parseOccurrenceReference(std::string_view entry);

// The Hebrew layout of the list file: an empty first line, then one reference per line.
std::string hebrewOccurrenceListText(const std::vector<std::string>& references);
// The copy texts: Hebrew layout (non-empty lines joined by ", "), Greek layout (one line,
// " ," separators); both trimmed and ended with ".".
std::string hebrewOccurrenceCopyText(std::string_view listFile);
std::string greekOccurrenceCopyText(std::string_view listFile);

}  // namespace orvanel
