// The two outside vocabulary programs offered by the word-of-the-day card's chooser.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvanel {

struct VocabProgram {
    std::string_view caption;
    std::string_view file;         // legacy path under the program folder
    bool javaArchive;              // started through the Java launcher ("-jar", its path)
    std::string_view description;  // "%1" stands for the home page of the flash-card program
};

inline constexpr std::array<VocabProgram, 2> kVocabPrograms = {{
    {"Crosswire Flashcards", "\\ref\\bibli\\vocab\\Crosswire\\flashcards.jar", true,
     "Traduction en cours. H\xE9" "breu et Grec, sous forme de QCM. N\xE9" "cessite Java. Si vous ne le "
     "poss\xE9" "dez pas, reportez-vous \xE0 l'adresse : %1 Fonctionnement : dans 'Lessons Sets' choisissez "
     "l'exercice voulu, puis dans 'Lessons', le chapitre voulu. Cliquez ensuite sur l'onglet 'Quiz' puis sur le "
     "bouton 'Start'"},
    {"Vocabulaire h\xE9" "breu - Initiation", "\\ref\\bibli\\vocab\\Initiation\\vocabdrill", false,
     "Vocabulaire des 40 chapitres de J. Marest, Initiation \xE0 l'h\xE9" "breu biblique"
     ". 478 mots avec leur prononciation. En anglais. Cochez le ou les chapitres \xE0 r\xE9viser (ou choisissez "
     "Randomize pour une r\xE9vision des mots al\xE9" "atoire), puis cliquez sur Drill. Dans le fen\xEAtre "
     "suivante, cochez Heb - Eng (Audio) pour entendre chaque mot prononc\xE9 au fur et \xE0 mesure. Cliquez "
     "sur Check pour v\xE9rifier le sens, ou sur les fl\xE8" "ches directionnelles pour changer de mot."},
}};

// The description of a program, the flash-card program's home page (its host followed by
// "/flashcards/") put in place.
std::string vocabProgramDescription(const VocabProgram& program, std::string_view flashcardsHost);

}  // namespace orvanel
