// Decoders of the WHM parsing code, the morphology code that ends every word line of the
// tagged Hebrew text ("ncmsa", "vqi3ms{1}Jt", "PpX3ms" ...). Each turns a code into its
// French analysis text and the six combo items of the WHM window.
//
// Comparisons are exact and case-sensitive on bytes ("P" particle, "p" pronoun; verb
// stems "h" and "H"). The French texts are Windows-1252 bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvanel {

// What a decoder does to the visibility of one combo box of the WHM window; Unchanged
// leaves it as the previous call left it.
enum class ComboVisibility : unsigned char { Unchanged, Shown, Hidden };

struct WhmCombo {
    std::string text;  // tagged term ("masculin (m)"), raw letter, bare term, or empty
    ComboVisibility visibility = ComboVisibility::Unchanged;
};

struct WhmAnalysis {
    // The analysis text ("nom commun, masculin singulier absolu"); for a code that names
    // no part of speech, the code itself.
    std::string analysis;
    std::array<WhmCombo, 6> combos;  // cbo1 ... cbo6
};

// A tagged term without its last group: "gentilique (araméen) (g)" gives
// "gentilique (araméen)", "+ suffixe 2e pers. sing. - commun  (X2cs)" keeps one blank.
std::string_view bareTermWHM(std::string_view tagged);

// Dispatch on the first letters of the code: "n" noun, "P" particle, "v" verb, "a" / "uc"
// / "uo" adjective, "p" pronoun; anything else (the empty code included) gives the code
// itself as analysis and six empty combo boxes.
WhmAnalysis fctDecoderWHM(std::string_view code);

WhmAnalysis fctLireCodeMorphNomWHM(std::string_view code);
WhmAnalysis fctLireCodeMorphAdjectifWHM(std::string_view code);
WhmAnalysis fctLireCodeMorphVerbeWHM(std::string_view code);
WhmAnalysis fctLireCodeMorphParticuleWHM(std::string_view code);
WhmAnalysis fctLireCodeMorphPronomWHM(std::string_view code);

}  // namespace orvanel
