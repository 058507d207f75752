// Greek and Hebrew typed or pasted in Unicode, turned into the legacy code an input field
// expects, so that λόγος typed on a Greek keyboard reaches a search as "lo,goj" (Bwgrkn) or
// "lo/goj" (SPIonic), and בְּרֵאשִׁית as "tyviareB>" (Bwhebb) or "tysarb" (OLB).
//
// Precomposed letters (ά, ἀ, ῇ, שׁ, בּ …) and letters followed by combining marks give the same
// result, whatever the order of the marks. Hebrew runs (the words with the blanks, maqafs and
// hyphens between them) are written in the display order of the legacy codes: last letter first,
// last word first. Everything else is left as typed, in Windows-1252: Latin letters, digits and
// ASCII signs (prefixes, query syntax, "?" and "^" markers) keep their meaning in the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class GreekCode {
    Bwgrkn,   // the texts' code: "x" xi, "c" chi, signs after the letter ("," acute, "v" smooth …)
    SPIonic,  // the lexicons' code (and Grenet): "c" xi, "x" chi, ")" "(" "/" "\" "=" after the letter
    Beta,     // the corpora's beta code: SPIonic letters and signs, "*" and the signs before a capital
              // written small, σ never final
};

enum class HebrewCode {
    Bwhebb,  // letters with their points, dagesh as a capital, display order
    OLB,     // consonants only, final forms as capitals "K" "M" "N" "P" "U", display order
};

struct LegacyCodes {
    GreekCode greek = GreekCode::Bwgrkn;
    HebrewCode hebrew = HebrewCode::Bwhebb;
    // False: Greek letters only, without breathings, accents, diaeresis or iota subscript, for
    // a field whose own syntax uses the signs' characters.
    bool greekSigns = true;
    // True: Greek capitals written as small letters (a final Σ as the final sigma), for a search
    // that compares with the texts' small letters whatever the case typed.
    bool greekSmall = false;
};

// The codes an input field expects by the name of its legacy font (letter case ignored):
// "SPIonic", "Sgreek" and "Grenet" are SPIonic Greek, "OLBHEB" the OLB Hebrew code; the other
// script, and any other font, take the main codes Bwgrkn and Bwhebb.
LegacyCodes legacyCodesOfFont(std::string_view fontFamily);

std::string_view codeName(GreekCode code);
std::string_view codeName(HebrewCode code);

struct LegacyInput {
    std::string text;                      // Windows-1252 bytes in the legacy codes
    std::optional<char32_t> unconvertible; // the first character with no equivalent: nothing else is to be used
    std::string_view code;                 // the code that lacks it ("Bwgrkn" …); empty for a character
                                           // that is neither Greek nor Hebrew nor Windows-1252
};

// The UTF-8 text with its Greek and Hebrew in the given codes. A final sigma is written as
// such also where a word ends in σ. Marks the code cannot write are dropped (Hebrew accents,
// Greek length marks; a dagesh on a letter that has no dagesh form); a letter or sign it cannot
// write (digamma in Bwgrkn, sampi, geresh …), a stray combining mark, a character outside
// Windows-1252 or bytes that are not UTF-8 stop the conversion and are named in `unconvertible`.
LegacyInput unicodeToLegacy(std::string_view utf8, LegacyCodes codes);

// The other way, for the places that cannot draw with a legacy font (window titles, drawn by
// the window manager; labels in a plain font): text shown in `fontFamily`, as the UTF-8 letters
// that font draws. Bwgrkn and Bwgrkl, SPIonic (Sgreek, Grenet) give Greek, a letter and its
// breathing and accents as one precomposed character where Unicode has one; Bwhebb and OLBHEB
// give Hebrew in reading order (the codes store the last letter first), its points after each
// letter, without the cantillation accents. Any other font: the Windows-1252 text in UTF-8.
// Bytes a code gives no letter or sign (blanks, digits, the "?" and "^" of a search) stay.
std::string legacyToUnicode(std::string_view text, std::string_view fontFamily);

}  // namespace orvanel
