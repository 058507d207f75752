// The search assistant's seven boxes: their lists, the presets taken from an analysed code,
// and the parsing code rebuilt from what they hold.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The part-of-speech list of the first box.
extern const std::span<const std::string_view> kListePartiesDuDiscours;

// Lists of boxes 2 to 6 for the part of speech chosen in the first box; nullptr for a text
// without a row (the boxes then stay as they are).
struct ListesPartie {
    std::string_view partie;
    std::array<std::span<const std::string_view>, 5> listes;  // cbo2 … cbo6
};
const ListesPartie* listesPourPartie(std::string_view cbo1);

// The participle's lists of boxes 5, 6 and 7.
extern const std::array<std::span<const std::string_view>, 3> kListesParticipe;
bool estParticipe(std::string_view cbo1, std::string_view cbo2);

// Presets the window gives itself at load from the analysed code.
struct PresetsChargement {
    std::array<std::optional<std::string>, 7> textes;     // nullopt: left as it is
    std::optional<std::vector<std::string>> listeCbo2;    // replaces cbo2's list
};
PresetsChargement presetsChargement(std::string_view code);

struct BoiteCode {
    std::string texte;
    bool visible = true;
};

// The code of the boxes: each taken box gives its letter (a tagged term's code letter, or a
// bare preset such as "2a" whole), in box order. Hidden and blank-only boxes give nothing;
// an adjective with an empty degree box takes the degree "n".
std::string codeDesBoites(std::span<const BoiteCode, 7> boites);

}  // namespace orvanel
