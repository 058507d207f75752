// The double-click on a word of the analysis window's BHS verse: the Westminster window opens
// on the analysis window's verse with that word selected.
#pragma once

#include <QString>

namespace orvanel::ui {

// `word`: the double-clicked word in the Bwhebb code, as the verse box holds it.
void fctDbleClickBHS2(const QString& word);

// The Westminster window, already on its verse, analyses `word` (Bwhebb) and comes to the front.
void analyseWordInWtm(const QString& word);

}  // namespace orvanel::ui
