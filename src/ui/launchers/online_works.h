// The analysis window's online reference works: a new captioned document window on a fixed
// address (the "SDBH*" page after resetting the main window, then tiled), or, for four titles
// of the reference library, the default web browser.
#pragma once

#include <QString>

namespace orvanel::ui {

// Runs the work whose procedure is named ("mnuBaillyTout_Click", "mnuCompanion_Click"…). A
// work whose host is not set says "Fonction non disponible." and opens nothing. False for an
// unknown name, and when nothing was opened.
bool openOnlineWork(const QString& procedure);

}  // namespace orvanel::ui
