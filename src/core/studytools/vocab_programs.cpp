#include "core/studytools/vocab_programs.h"

#include "core/text/chain.h"

namespace orvanel {

std::string vocabProgramDescription(const VocabProgram& program, std::string_view flashcardsHost) {
    return replaced(program.description, "%1", std::string(flashcardsHost) + "/flashcards/");
}

}  // namespace orvanel
