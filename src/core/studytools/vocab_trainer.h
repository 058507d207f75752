// The vocabulary trainer: frequency bands and their bounds, the deck of Strong numbers whose
// occurrence count lies between two bounds, the pronunciation query of a card and the batch
// export of cards to the personal list "\tools\handy2.txt".
#pragma once

#include "core/studytools/word_of_day.h"
#include "core/text/datafolder.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The band list, in its order; the first band has fixed bounds, the others are read from
// their captions.
inline constexpr std::array<std::string_view, 11> kFrequencyBands = {
    "Plus de 500 x",      "Entre 350 et 500 x", "Entre 250 et 350 x", "Entre 200 et 250 x",
    "Entre 150 et 200 x", "Entre 100 et 150 x", "Entre 75 et 100 x",  "Entre 50 et 75 x",
    "Entre 25 et 50 x",   "Entre 10 et 25 x",   "Entre 1 et 10 x",
};

inline constexpr std::string_view kHandyListPath = "\\tools\\handy2.txt";

// The number a text begins with: blanks ignored, "." as the decimal point; 0 when the text
// begins with no number.
double readCount(std::string_view text);

// Both bounds inclusive.
struct CountBounds {
    double lower = 0;
    double upper = 0;
};

// The bounds of a band caption ("Plus de 500 x": 501 and 10000; "Entre 50 et 75 x": 50 and
// 75); an empty caption (no band) gives 0 and 0.
CountBounds bandBounds(std::string_view caption);

// The bounds of a search: the band's, replaced by both typed boxes when neither is empty.
CountBounds searchBounds(std::string_view bandCaption, std::string_view typedMin, std::string_view typedMax);

// Why the typed boxes cannot bound a search, or empty when they can: each box must hold a
// number of occurrences (digits, a decimal part after "." allowed, blanks around), not
// negative, and the lower no greater than the upper. Either box empty is refused too.
std::string typedBoundsRefusal(std::string_view typedMin, std::string_view typedMax);

// The Strong numbers of the language's definition file whose count lies within the bounds,
// in file order. Hebrew leaves out the number fields "", "0" and "Strong"; Greek only "".
// A missing file gives an empty deck.
std::vector<std::string> buildDeck(const DataFolder& data, VocabLanguage language, CountBounds bounds);

// " <n> mots correspondent à vos critères".
std::string deckCountLabel(std::size_t cards);

// The window caption after a search: the band in lower case, or the typed texts as typed.
std::string deckCaption(std::string_view bandCaption, std::string_view typedMin, std::string_view typedMax);

// The pronunciation page's "id" value: the number left-padded with "0" to 4 characters, then
// "h" (Hebrew) or "g" (Greek): 25 gives "0025g".
std::string pronunciationId(std::string_view number, VocabLanguage language);

// The deck positions the batch export writes, from 1301 to 1500 inclusive.
inline constexpr std::size_t kExportFirst = 1301;
inline constexpr std::size_t kExportLast = 1500;

// One exported record: a line end, the HTML record line, a line end. `reference` is given
// without its final comma.
std::string exportRecord(std::string_view number, std::string_view word, std::string_view definition,
                         std::string_view reference);

// The Greek text's code for a card word: the "SPIonic" lexicon letters "x" (chi) and "c"
// (xi) are "c" and "x" in the parsed text.
std::string spionicToParsedText(std::string_view word);

struct ExportResult {
    std::size_t records = 0;     // records appended (0 when nothing was written)
    std::size_t lastPosition = 0;  // the last deck position exported, when records > 0
    bool written = true;         // false when the list could not be written or the text is missing
};

// Appends the records of the deck positions 1301 … 1500 that the deck has to
// "\tools\handy2.txt" in one all-or-nothing append. The reference of a Greek card is the
// first verse of the parsed New Testament text carrying its word as lemma; Hebrew cards
// get none. A missing parsed text writes nothing.
ExportResult exportCards(const DataFolder& data, VocabLanguage language, const std::vector<std::string>& deck);

}  // namespace orvanel
