// Decoders of the WTM parsing code of the Westminster morphology text. A code entry is
// the code letters, "+", the extra field of marks and the item's closing ")" ("ncmsa+)",
// "vqi3ms+JbS3ms)"). Each part-of-speech decoder gives the French analysis of the code
// letters; fctWTM_Suffixe gives what the extra field adds to it.
//
// Comparisons are exact and case-sensitive on bytes; texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

struct WtmCodeEntry {
    std::string_view letters;  // before the first "+" (the whole entry when it has none)
    std::string extra;         // after the first "+", every ")" removed; empty without "+"
};

WtmCodeEntry splitCodeEntryWTM(std::string_view codeEntry);

// Part-of-speech decoders: each reads the code letters of the entry (the text before its
// first "+") and returns the analysis text that replaces the window's caption.
std::string fctWTM_Nom(std::string_view codeEntry);
std::string fctWTM_Adjectif(std::string_view codeEntry);
std::string fctWTM_Nombre(std::string_view codeEntry);
std::string fctWTM_Particule(std::string_view codeEntry);
std::string fctWTM_Pronom(std::string_view codeEntry);
std::string fctWTM_Verbe(std::string_view codeEntry);

// The text the extra field appends to the caption: one blank and a term (maybe empty) for
// each of its six groups, then, with a suffix mark "S1" "S2" "S3", one blank and the
// suffix term.
std::string fctWTM_Suffixe(std::string_view extra);

// The whole analysis of a code entry as the window shows it: the decoder chosen by the
// first code letter ("x" gives "indicateur de paragraphe"), then the extra field's terms.
// A first letter that names no part of speech gives the extra field's terms alone, never
// an earlier word's analysis.
std::string decodeCodeEntryWTM(std::string_view codeEntry);

}  // namespace orvanel
