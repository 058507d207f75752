// The click on an occurrence reference of a dictionary window: the verse shown in the analysis
// window in the given version, with the verse of "TMN" as the tooltip of its text.
#pragma once

#include <QString>

class QWidget;

namespace orvanel::ui {

// False when the entry is no reference ("Mat 5:3  ", "Gen 1:1").
bool showOccurrenceInAnalysisWindow(const QString& entry, const QString& version);

// "Copier les Résultats" with no reference listed: said on the window, and nothing is copied,
// so the clipboard and the copy file keep the earlier copy.
void sayNothingToCopy(QWidget* window);

}  // namespace orvanel::ui
