// The hover window's word analysers: the word under the pointer found in the working file of
// the verse on display, its Strong number looked up, the French renderings of the entry and,
// for the Greek texts, the Robinson code in French.
#pragma once

#include "core/dictionaries/strong/strong_keys.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

// The Strong look-up of the lexicons: pads the number in place to the lexicon's key and
// writes the entry to \tools\temp2.txt.
using RechercheStrong = std::function<void(std::string& numero)>;

// The lexicons' own look-up: the entry of the number in the Greek or Hebrew Strong lexicon is
// written to \tools\temp2.txt (an empty entry when the number has none), and the number is
// left as the lexicon keys it.
RechercheStrong rechercheStrongLexique(const DataFolder& data, StrongLexicon lexicon);

struct AnalyseSurvol {
    bool analyse = false;         // false: the analyser did nothing (empty word, no item)
    std::string lblStrong;
    std::string lblResultat;      // French renderings
    std::string lblMorpho;
    std::string infobulle;        // the verse box's tooltip
    bool morphoVisible = false;   // the morphology heading, its rule and label
};

// The renderings of the last entry in \tools\temp2.txt: after "LSG -" and one character, cut
// at the first ";", without ";" and digits. Empty without such a line.
std::string lireRenduLSG(const DataFolder& data);

// "W/H & Strong": the item of \tools\corrwh.txt whose form is the word (or its "y"->"§" or
// "q"->"y" forms, lower case).
AnalyseSurvol fctAutomatosWH(const DataFolder& data, std::string_view word, const RechercheStrong& strong);
// "BHS+": the first line of \tools\temp2.txt holding the word and a "<".
AnalyseSurvol fctAutomatosBHS(const DataFolder& data, std::string_view word, const RechercheStrong& strong);
// "LXX": the item of \modules\LXX\temp.txt beginning with the word and a blank.
AnalyseSurvol fctAutomatosLXX(const DataFolder& data, std::string_view word, const RechercheStrong& strong);

// The word label's form of an LXX word ("v" -> "V", then "y" -> "q") and back.
std::string motSymbole(std::string_view word);
std::string motDepuisSymbole(std::string_view word);

// The word under a character index: the run of [0-9A-Za-z_] holding it; empty when the
// character is not one of them or the index is outside the text.
std::string motSousIndex(std::string_view text, long index);

// A WHM word's parsing code in \modules\WHM\temp2.txt: the text after the first "@" of the
// first line containing the word; empty when none does or the file is missing.
std::string codeWHM(const DataFolder& data, std::string_view word);

}  // namespace orvanel
