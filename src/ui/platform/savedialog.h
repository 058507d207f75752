// The standard save dialog: a file name chosen by the user, or empty when the dialog was
// cancelled. A test installs a hook that answers instead, so no dialog waits for a click.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orvanel::ui {

QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter);

using SaveDialogHook = std::function<QString(const QString& title, const QString& filter)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
SaveDialogHook setSaveDialogHook(SaveDialogHook hook);

}  // namespace orvanel::ui
