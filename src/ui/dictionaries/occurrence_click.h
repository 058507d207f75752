// The click on an occurrence reference of a dictionary window: the verse shown in the analysis
// window in the given version, with the verse of "TMN" as the tooltip of its text.
#pragma once

#include <QString>

namespace orvanel::ui {

// False when the entry is no reference ("Mat 5:3  ", "Gen 1:1").
bool showOccurrenceInAnalysisWindow(const QString& entry, const QString& version);

}  // namespace orvanel::ui
