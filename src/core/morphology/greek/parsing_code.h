// Decoding of the positional Greek parsing code of the parsed Greek texts ("vipa3s",
// "nnmsc" …) into a French analysis and into the presets of the morphological search
// assistant's seven combo boxes.
//
// Position 1 picks the part of speech; each later position is looked up in its table of
// tagged terms ("nominatif (n)"). The analysis text joins the terms without their last three
// characters (the " (n)" tag's parenthesised letter), so it always ends with one blank.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

struct CodeMorphResult {
    // False for an empty code or a part-of-speech letter outside the eleven known ones:
    // the caller then changes nothing at all.
    bool handled = false;
    // The French analysis; empty when the code cannot be composed (a character outside its
    // table, a code too short for the positions the text uses, an unsupported verb length).
    std::string analyse;
    // Texts for the assistant's cbo1 … cbo7: a tagged term, a bare character or empty;
    // nullopt leaves that combo box as it is.
    std::array<std::optional<std::string>, 7> presets;
    // cbo7 (participle number) is made visible.
    bool showCbo7 = false;
    // The analysis pop-up is shown (finite verb codes of six characters).
    bool showPopup = false;
};

// Dispatches on the first character (n v a r c t x i p b d, compared exactly).
CodeMorphResult fctLireCodeMorph(std::string_view code);

// One decoder per part of speech; each expects a code whose first character is its own.
CodeMorphResult fctLireCodeMorphNom(std::string_view code);
CodeMorphResult fctLireCodeMorphVerbe(std::string_view code);
CodeMorphResult fctLireCodeMorphAdjectif(std::string_view code);
CodeMorphResult fctLireCodeMorphPronom(std::string_view code);
CodeMorphResult fctLireCodeMorphConjonction(std::string_view code);
CodeMorphResult fctLireCodeMorphIndeclinable(std::string_view code);
CodeMorphResult fctLireCodeMorphParticule(std::string_view code);
CodeMorphResult fctLireCodeMorphInterjection(std::string_view code);
CodeMorphResult fctLireCodeMorphPreposition(std::string_view code);
CodeMorphResult fctLireCodeMorphAdverbe(std::string_view code);
CodeMorphResult fctLireCodeMorphArticle(std::string_view code);

}  // namespace orvanel
