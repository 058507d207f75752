#include "ui/display/write_notice.h"

#include "core/text/datafolder.h"
#include "core/text/write_error.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"

#include <QApplication>
#include <QMetaObject>
#include <QSet>
#include <cerrno>

namespace orvanel::ui {

namespace {

bool diskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// After the window that shows the page is built.
void sayLater(const QString& text) {
    QMetaObject::invokeMethod(
        qApp, [text] { showMessage({text, QStringLiteral("Orvanel"), QMessageBox::Warning}); },
        Qt::QueuedConnection);
}

}  // namespace

bool lastWriteFailedForTheFolder() {
    const int error = lastWriteError();
    return error == EROFS || error == EACCES || error == EPERM || error == ENOTDIR || diskFull(error);
}

QString writeFailureReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("disque plein");
    case EROFS: return QStringLiteral("dossier en lecture seule");
    case EACCES:
    case EPERM: return QStringLiteral("accès refusé");
    case ENOTDIR:
    case EEXIST: return QStringLiteral("un fichier est à la place d'un dossier");
    case EISDIR: return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG: return QStringLiteral("nom trop long");
    case EIO: return QStringLiteral("erreur du disque");
    case ENOENT: return QStringLiteral("dossier introuvable");
    case EWOULDBLOCK: return QStringLiteral("une autre instance du programme y écrit");
    case 0: return QStringLiteral("cause inconnue");
    default: return QStringLiteral("erreur système %1").arg(error);
    }
}

QString shownLegacyPath(std::string_view legacyPath) {
    QStringList parts;
    for (const std::string& part : legacyPathComponents(legacyPath)) parts << toQt(part);
    return parts.join(QLatin1Char('/'));
}

void sayNothingCanBeSaved(std::string_view legacyPath) {
    // Once for each folder and cause.
    static QSet<QString> said;
    const QString folder = QString::fromStdString(dataFolder().userDir().string());
    const int error = lastWriteError();
    const QString key = folder + QChar(0) + QString::number(diskFull(error));
    if (said.contains(key)) return;
    said.insert(key);
    const QString file =
        legacyPath.empty()
            ? QString()
            : QStringLiteral(" : « %1 » n'y est pas écrit").arg(shownLegacyPath(legacyPath));
    const QString text =
        diskFull(error)
            ? QStringLiteral("Le disque du dossier de l'utilisateur est plein%1. Les pages sont affichées, "
                             "mais rien ne peut y être enregistré.")
                  .arg(file)
            : QStringLiteral("Le dossier de l'utilisateur n'accepte pas l'écriture (%1)%2. Les pages sont "
                             "affichées, mais rien ne peut y être enregistré.")
                  .arg(writeFailureReason(error), file);
    sayLater(text);
}

namespace {

// Through the notice of the folder, or once for each file and reason.
void sayNotWritten(std::string_view legacyPath, const QString& text) {
    if (lastWriteFailedForTheFolder()) return sayNothingCanBeSaved(legacyPath);
    static QSet<QString> said;
    const QString file = shownLegacyPath(legacyPath);
    const QString reason = writeFailureReason(lastWriteError());
    const QString key = QString::fromStdString(dataFolder().userDir().string()) + QChar(0) + file.toLower() +
                        QChar(0) + reason;
    if (said.contains(key)) return;
    said.insert(key);
    sayLater(text.arg(file, reason));
}

}  // namespace

void sayPageNotWritten(std::string_view legacyPath) {
    sayNotWritten(legacyPath, QStringLiteral("La page « %1 » n'a pas pu être écrite dans le dossier de l'utilisateur "
                                             "(%2) : elle est affichée sans être enregistrée."));
}

void sayFileNotWritten(std::string_view legacyPath) {
    sayNotWritten(legacyPath,
                  QStringLiteral("Le fichier « %1 » n'a pas pu être écrit dans le dossier de l'utilisateur (%2)."));
}

}  // namespace orvanel::ui
