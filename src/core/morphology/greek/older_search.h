// The older search window's typed French words: each of three boxes turns a word into one
// letter of the code, by the analysed code's part of speech; "Go" builds the new code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

enum class BoiteAncienne { TempsCas, Genre, Nombre };

// The letter of a typed word for a box, by the first character of the analysed code ("n" or
// "a": case, gender, number; "v": mood, tense, voice); nullopt when the word is not in the row.
std::optional<char> lettreTapee(BoiteAncienne boite, std::string_view code, std::string_view texte);

// The window's six letters, empty until a word sets them.
struct LettresAnciennes {
    char cas = 0, genre = 0, nombre = 0;
    char mode = 0, temps = 0, voix = 0;
};

// Keeps a typed word's letter in the window's letters.
void noterLettre(LettresAnciennes& l, BoiteAncienne boite, std::string_view code, std::string_view texte);

// The new code of "Go": letters still empty take the analysed code's own characters (and
// keep them); "tp" stays; any other code gives an empty code.
std::string codeNouveau(LettresAnciennes& l, std::string_view code, std::string_view personne);

}  // namespace orvanel
