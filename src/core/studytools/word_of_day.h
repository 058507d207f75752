// The word of the day: a Strong number drawn at random in the language of "\vocab.ini",
// and the Hebrew or Greek word with its short French gloss from the Strong lexicons.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

enum class VocabLanguage { Hebrew, Greek };

inline constexpr std::string_view kVocabSettingsPath = "\\vocab.ini";

// Exactly "hebreu" on the first line means Hebrew; anything else, no file included, Greek.
VocabLanguage readVocabLanguage(const DataFolder& data);

// Rewrites the file as one line, "hebreu" or "grec"; false when it cannot be written.
bool writeVocabLanguage(const DataFolder& data, VocabLanguage language);

// The drawn number for r in [0, 1): 1 … 8673 for Hebrew, 1 … 5624 for Greek.
int drawStrongNumber(VocabLanguage language, double r);

struct WordCard {
    std::string word;    // in the code of `font`
    std::string font;    // "Gideon-Medium", "SPIonic", or the card's own "HebrewUniversal"
    std::string gloss;   // short French gloss
    std::string number;  // the Strong number as text
};

// The card of a Strong number. A part that a lexicon file lacks (or a missing file) stays
// empty.
WordCard drawWordCard(const DataFolder& data, VocabLanguage language, int number);

// The trainer's card of a deck item: the same look-ups (each line found by its number
// field), but a Hebrew word always in "Gideon-Medium" with no headword in its place, and
// both glosses cut at their first comma.
WordCard trainerCard(const DataFolder& data, VocabLanguage language, const std::string& number);

// What the splash shows: the word with its font, and the gloss cut as the splash cuts it.
struct SplashWord {
    std::string word;
    std::string font;
    std::string gloss;
};

// Draws the word of the day with the random value r in [0, 1), in the language of
// "\vocab.ini", and writes that language back to the file, as closing the card does.
SplashWord splashWordOfTheDay(const DataFolder& data, double r);

}  // namespace orvanel
