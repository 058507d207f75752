// The standard open and save dialogs: a file name chosen by the user, or empty when the dialog
// was cancelled. They open in the user's documents folder and speak French (Qt's own dialog,
// whose texts the program's translations give, its dates and sizes written the French way).
// A test installs a hook that answers instead, so no dialog waits for a click.
#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace orvanel::ui {

// Filters are Qt's ("HTML (*.html)") or the "name|pattern|name|pattern" form.
QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter, bool confirmOverwrite = true);
QString askOpenFileName(QWidget* parent, const QString& title, const QString& filter);

// The folder the dialogs open in: the user's documents folder, or the home folder without one.
QString documentsFolder();

// The dialog as the two functions above show it; for a caller that needs more of it.
void prepareFileDialog(QFileDialog& dialog, const QString& filter);

using SaveDialogHook = std::function<QString(const QString& title, const QString& filter)>;
// Installs (or, with an empty function, removes) the hook of both dialogs; returns the
// previous one.
SaveDialogHook setSaveDialogHook(SaveDialogHook hook);

}  // namespace orvanel::ui
