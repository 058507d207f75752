// Keys built from a Greek word or lemma in the Bwgrkn code for the look-ups of the word
// analysis: Beta accent code for the short definitions, SPIonic for the online lexicon,
// bare letters for the dictionary window, the first letter for the Bailly pages; and the
// reading of a word's item (lemma and parsing code) from the parsed-verse scratch file.
#pragma once

#include "core/text/chain.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

// Lemma (Bwgrkn) to Beta accent code, for the New Testament look-ups; a leading ")A" or
// ")E" becomes "a)" or "e)".
std::string fctCleLemme(std::string_view lemma);
// The Septuagint's variant: no "-" or "V" step and no capital rewrite.
std::string fctCleLemmeLXX(std::string_view lemma);
// Bwgrkn to SPIonic.
std::string fctGrenetTOBw(std::string_view word);
// SPIonic with a leading ")A" or "(A" written "a)" or "a(".
std::string fctCleLexiqueEnLigne(std::string_view word);
// The lemma without its signs, "c" written "x".
std::string fctCleDictionnaire(std::string_view lemma);
// The SPIonic key of a Bwgrkn word's first letter, after lower-casing and skipping the
// breathings and signs before it ("VIhsou/j" gives "i", "xe,noj" "c"); empty when the word
// begins with no letter (empty, a digit, an accent).
std::string fctInitialeBailly(std::string_view word);

extern const std::span<const ChainStep> kChainCleLemme;
extern const std::span<const ChainStep> kChainCleLemmeLXX;

// A word's item in \modules\WHpars\morphwh.txt ("form lemma (code)", one a line).
struct ItemMorph {
    enum class Status {
        Found,
        NotFound,  // no item has this form: nothing to show
        Failed,    // scratch file unreadable, or the item lacks a lemma or "(" for its code
    };
    Status status = Status::NotFound;
    std::string lemma;     // Bwgrkn, as in the item
    std::string code;      // the Greek parsing code
    std::string lemmaKey;  // Beta accent code of the lemma; empty when not found
};

// The first item whose form is the word, whole and exact (case, accents and breathings
// count). The code is the text after the item's last "(" without ")".
ItemMorph fctMorphNA27Plus(const DataFolder& data, std::string_view word);
// A New Testament form wherever it stands: the items of the verse last shown first
// (fctMorphNA27Plus), then the forms of the whole New Testament (\modules\NA27\morph_NT.txt,
// the same "form lemma (code)" lines), so that a form typed by the user is found too.
ItemMorph morphOfNtForm(const DataFolder& data, std::string_view word);
// As fctMorphNA27Plus; the code drops only a final ")".
ItemMorph fctMorphContextuelle(const DataFolder& data, std::string_view word);
// The code is the text after the item's first "(" without a final ")"; Septuagint lemma key.
ItemMorph fctMorphLXX(const DataFolder& data, std::string_view word);

}  // namespace orvanel
