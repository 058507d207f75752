// The values of the Greek word-analysis pop-up for a word of the parsed verse on display:
// word, lemma, French analysis, short definition and raw code, as one value.
#pragma once

#include "core/morphology/greek/parsing_code.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

// What the short-definition look-up gives while the Greek lexicon is not there.
inline constexpr std::string_view kPasDeDefinition = "Pas de d\xE9\x66inition disponible";

// The short-definition look-up: Beta accent key to definition.
using DefinitionGrec = std::function<std::string(std::string_view cleBeta)>;
std::string definitionParDefaut(std::string_view cleBeta);

enum class RouteAnalyse {
    NA27,          // New Testament: nothing when no item; writes \tools\temp.txt
    LXX,           // Septuagint: an unknown word shows with empty lemma, code and analysis
    Contextuelle,  // as NA27's look-up, never shown, nothing written
};

struct AnalyseMotGrec {
    std::string lblMot;         // the word as passed
    std::string lblVientde;     // the lemma as in the item
    std::string lblAnalyse;     // the French analysis (empty for an empty or unknown code)
    std::string lblDefinition;
    std::string lblanalyse2;    // the raw parsing code
    CodeMorphResult decodage;   // the decoder's presets for the search assistant
    bool trouve = false;        // an item matched
};

// nullopt: nothing changes (New Testament word without item, or a scratch file that cannot
// be read or holds a broken item).
std::optional<AnalyseMotGrec> analyserMotGrec(const DataFolder& data, std::string_view word, RouteAnalyse route,
                                              const DefinitionGrec& definir = definitionParDefaut);

// The four lines of \tools\temp.txt after a New Testament look-up: word, lemma, code, definition.
std::string lignesTempNA27(const AnalyseMotGrec& a);

}  // namespace orvanel
