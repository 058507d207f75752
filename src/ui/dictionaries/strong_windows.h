// The entry points of the Strong look-ups for the other windows. Each runs the core look-up,
// writes its working files, fills the Strong result window and shows it unless a hover or
// tagged-Hebrew analysis window is up; a missing lexicon file gives its message.
#pragma once

#include "core/dictionaries/strong/strong_lookups.h"

#include <string>

namespace orvanel::ui {

// Whether the result window comes up over a hover or tagged-Hebrew analysis window: a look-up
// those windows make for themselves fills it hidden; the user's own double-click in the
// analysis window always shows it.
enum class StrongShowing { UnlessAnalysisWindowUp, Always };

// The full entry of a Strong number in the named lexicon (the caller decides: Greek, Hebrew,
// or strongLexiconOfTestament(currentTestament())).
StrongEntry showStrongNumber(const std::string& number, StrongLexicon lexicon,
                             StrongShowing showing = StrongShowing::UnlessAnalysisWindowUp);

// A word double-clicked in the "LSG & Strong" verse: its number in the word list of the last
// displayed verse, then its entry, shown whatever window is up; "Mot inconnu" when the word
// has none.
void showStrongOfLsgWord(const std::string& word);
// The same for the "BHS+" verse (Hebrew; a word not in the list shows nothing).
void showStrongOfBhsPlusWord(const std::string& word);

// The Thayer entry of a Greek number, in the result window under the Thayer caption.
ThayerResult showThayerEntry(const std::string& number);

// Whether the hover analysis window / the tagged-Hebrew analysis window is visible now.
// Nothing is loaded to ask.
bool frmAutomatosVisible();
bool frmWHMVisible();

}  // namespace orvanel::ui
