// Conversions between the legacy text codes of the data files (Bwgrkn and SPIonic Greek,
// Bwhebb Hebrew, the WHM transliteration and the OLB Hebrew code) and the strippers that
// remove accents, breathings, cantillation and punctuation before a comparison.
//
// Every conversion is an ordered chain of replacements kept as a table below; the order is
// part of the behaviour (a later step sees what earlier steps produced). The functions run
// the tables through a compiled form that gives exactly the result of `applyChain` over the
// same steps, in one pass per run of single-character steps.
#pragma once

#include "core/text/chain.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// ---- Greek -------------------------------------------------------------------------------

// Bwgrkn: deletes the accent, breathing and punctuation signs "," "/" "`" "=" "." "Å" "È" "Î"
// "Ð" "&" "v" "|" "V" "<" ";" "\" "[" "]" "-" "~" "+" "_". Letter case, blanks,
// digits, ":", "(" and ")" stay.
std::string fctEnleveAccentsNA27(std::string_view text);
// The same written into `out`, which has room for text.size() bytes (the signs are only
// deleted); the bytes written. For whole texts, into memory of the caller's choosing.
std::size_t fctEnleveAccentsNA27(std::string_view text, char* out);

// Bwgrkn (or the SPIonic of the lexicons): deletes 32 signs, parentheses, ":" and "+" among them,
// then lower-cases what is left (Windows-1252 case mapping).
std::string fctEnleverAccentsNA7(std::string_view text);

// SPIonic: deletes the capital mark, accents, breathings and hyphen "*" "/" "_" "\" "=" "-"
// ")" "("; "<" and the letters stay.
std::string fctEnleveAccentsGreekNT(std::string_view text);

// SPIonic as typed in the search box to bare letters: deletes ")/" ")(" "(=" ")=" "/" "=" "\"
// "_" ")" "(" in this order.
std::string fctSPtoBW(std::string_view text);

// Bwgrkn to SPIonic.
std::string fctBWtoSPIonic(std::string_view text);

// ---- Hebrew ------------------------------------------------------------------------------

// Bwhebb to the OLB Hebrew code (final letters as capitals "M" "P" "U" "K" "N").
std::string fctBWtoOLB(std::string_view text);

// A WHM transliteration word given last letter first to Bwhebb: trimmed and lower-cased,
// digits and vowel, dagesh and separator signs dropped, consonants mapped; when more than one
// character is left, the first (the word's last letter) takes its final form.
std::string fctWHMtoBW(std::string_view text);

// The Hebrew column of an aligned word line (transliteration already reversed) to Bwhebb,
// with the final forms of the words' last letters; trimmed at the end.
std::string fctConvBHSLXX(std::string_view text);

// Bwhebb: "A" (vav with holem) becomes "w", the word is lower-cased, the final kaf variants
// "%" "&" become "$", the maqqef "ƒ" becomes "-", and the cantillation, vowel and separator
// marks are deleted, so that two forms that differ only by those marks compare equal.
std::string fctEnleverCantillation(std::string_view text);

// ---- HTML --------------------------------------------------------------------------------

// French accented letters to named HTML entities, "‹" "«" "»" to a double quote, "’" to
// "&#8217;", the stored "~" back to ",", "--" to "-", and "Å" deleted.
std::string fctAccentsHTML(std::string_view text);

// ---- The chain tables, in their order -------------------------------------------------------

namespace chains {

extern const std::span<const ChainStep> kEnleveAccentsNA27;
extern const std::span<const ChainStep> kEnleverAccentsNA7;  // then lower-casing
extern const std::span<const ChainStep> kEnleveAccentsGreekNT;
extern const std::span<const ChainStep> kSPtoBW;
extern const std::span<const ChainStep> kBWtoSPIonic;
extern const std::span<const ChainStep> kBWtoOLB;
// After trimming and lower-casing; then kHebrewFinalForms on the first character.
extern const std::span<const ChainStep> kWHMtoBW;
// After lower-casing; then kHebrewFinalForms on the first character, then trimming.
extern const std::span<const ChainStep> kConvBHSLXX;
// Letters that take their final form in Bwhebb: "k" "$", "n" "!", "c" "#", "m" "~", "p" "@".
extern const std::span<const ChainStep> kHebrewFinalForms;
// kCantillationFirst, then lower-casing, then kCantillation.
extern const std::span<const ChainStep> kCantillationFirst;
extern const std::span<const ChainStep> kCantillation;
extern const std::span<const ChainStep> kAccentsHTML;

}  // namespace chains

}  // namespace orvanel
