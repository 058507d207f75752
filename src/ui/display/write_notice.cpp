#include "ui/display/write_notice.h"

#include "core/text/write_error.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"

#include <QApplication>
#include <QMetaObject>
#include <QSet>
#include <cerrno>

namespace orvanel::ui {

bool lastWriteFailedForTheFolder() {
    const int error = lastWriteError();
    return error == EROFS || error == EACCES || error == EPERM || error == ENOTDIR || error == ENOSPC || error == EDQUOT;
}

void sayNothingCanBeSaved() {
    // Once for each folder and cause.
    static QSet<QString> said;
    const QString folder = QString::fromStdString(dataFolder().userDir().string());
    const int error = lastWriteError();
    const QString key = folder + QChar(0) + QString::number(error == ENOSPC || error == EDQUOT);
    if (said.contains(key)) return;
    said.insert(key);
    const QString text =
        error == ENOSPC || error == EDQUOT
            ? QStringLiteral("Le disque du dossier de l'utilisateur « %1 » est plein : les pages sont affichées, "
                             "mais rien ne peut y être enregistré.")
                  .arg(folder)
            : QStringLiteral("Le dossier de l'utilisateur « %1 » n'accepte pas l'écriture : les pages sont "
                             "affichées, mais rien ne peut y être enregistré.")
                  .arg(folder);
    // After the window that shows the page is built.
    QMetaObject::invokeMethod(
        qApp, [text] { showMessage({text, QStringLiteral("Orvanel"), QMessageBox::Warning}); },
        Qt::QueuedConnection);
}

}  // namespace orvanel::ui
