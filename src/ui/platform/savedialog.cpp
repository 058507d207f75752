#include "ui/platform/savedialog.h"

#include "ui/platform/locale.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orvanel::ui {

namespace {

SaveDialogHook& hookSlot() {
    static SaveDialogHook hook;
    return hook;
}

// The columns of Qt's dialog that it writes in the system's language rather than the
// program's: sizes, the type of a folder and dates.
class FrenchColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info(QIdentityProxyModel::data(index, QFileSystemModel::FilePathRole).toString());
        const QLocale french = programLocale();
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : french.formattedDataSize(info.size());
        case 2:
            if (info.isDir()) return QStringLiteral("Dossier");
            break;
        case 3:
            return french.toString(info.lastModified(), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// "HTML|*.html|Tous|*.*" as Qt writes it: "HTML (*.html);;Tous (*.*)".
QString qtFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|')) || filter.contains(QLatin1Char('('))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

// The extension of a filter that names one ("HTML (*.html)" gives "html"); none for "*.*".
QString filterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ ;)]"));
    return pattern.match(filter).captured(1);
}

QString ask(QWidget* parent, const QString& title, const QString& filter, QFileDialog::AcceptMode mode,
            bool confirmOverwrite) {
    if (const SaveDialogHook& hook = hookSlot()) return hook(title, filter);
    QFileDialog dialog(parent, title);
    prepareFileDialog(dialog, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension takes that of the chosen filter ("HTML (*.html)":
        // ".html"), before the question about replacing a file asks about that name.
        dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& chosen) { dialog.setDefaultSuffix(filterSuffix(chosen)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void prepareFileDialog(QFileDialog& dialog, const QString& filter) {
    // Qt's own dialog: a desktop's dialog would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new FrenchColumns(&dialog));
    dialog.setDirectory(documentsFolder());
    if (!filter.isEmpty()) dialog.setNameFilter(qtFilter(filter));
}

QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter, bool confirmOverwrite) {
    return ask(parent, title, filter, QFileDialog::AcceptSave, confirmOverwrite);
}

QString askOpenFileName(QWidget* parent, const QString& title, const QString& filter) {
    return ask(parent, title, filter, QFileDialog::AcceptOpen, true);
}

SaveDialogHook setSaveDialogHook(SaveDialogHook hook) {
    SaveDialogHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

}  // namespace orvanel::ui
