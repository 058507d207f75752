// Strong numbers and the keys the Strong lexicon files index them by. A Strong number is text
// of decimal digits (Greek 1…5624, Hebrew 1…8674); which lexicon it belongs to is not written
// in it.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

enum class StrongLexicon { Greek, Hebrew };

// The lexicon of a testament as fctVerseGlossorFr answers it: "nt" is Greek, anything else
// Hebrew.
StrongLexicon strongLexiconOfTestament(std::string_view testament);

// The number without any leading "0" ("00005" → "5", "0" → "").
std::string_view withoutLeadingZeros(std::string_view number);

// Zero-padded key by numeric value: below 10 "0000" in front, below 100 "000", below 1000
// "00", below 10000 "0"; a larger value, or text that is not all digits, unchanged.
std::string zeroKeyByValue(std::string_view number);

// Zero-padded key by length: one character "0000" in front, two "000", three "00", four "0";
// five or more unchanged.
std::string zeroKeyByLength(std::string_view number);

// The key a Strong dictionary record of this number is filed under: every leading zero
// dropped, then padded by length ("0430" and "430" both give "00430"; "" stays "").
std::string strongRecordKey(std::string_view number);

// Undoes a zero-padded key: "000", then "00", then "0" dropped from the front when there.
std::string undoZeroKey(std::string_view key);

// O-padded key of the Thayer lexicon: every "0" written "O", then padded with "O" by length;
// five characters or more, or none, give an empty key.
std::string thayerKey(std::string_view number);

// O-padded key of the Greek/Hebrew equivalence files: padded with "O" by length, digits kept;
// five characters or more unchanged.
std::string equivalenceKey(std::string_view number);

// A key line of a Strong dictionary: five digits, the first "0".
bool isStrongKeyLine(std::string_view line);

}  // namespace orvanel
