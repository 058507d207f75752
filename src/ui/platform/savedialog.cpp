#include "ui/platform/savedialog.h"

#include <QFileDialog>

namespace orvanel::ui {

namespace {
SaveDialogHook& hookSlot() {
    static SaveDialogHook hook;
    return hook;
}
}  // namespace

QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter) {
    if (const SaveDialogHook& hook = hookSlot()) return hook(title, filter);
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

SaveDialogHook setSaveDialogHook(SaveDialogHook hook) {
    SaveDialogHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

}  // namespace orvanel::ui
