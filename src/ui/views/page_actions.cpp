#include "ui/views/page_actions.h"

#include "core/views/interlinear.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>

namespace orvanel::ui {

void leaveModality(QWidget* window) {
    if (!window || window->windowModality() == Qt::NonModal) return;
    const bool shown = window->isVisible();
    window->hide();
    window->setWindowModality(Qt::NonModal);
    if (shown) window->show();
}

void openPageInBrowser(QWidget* window, const std::string& page) {
    dataFolder().writeWhole(kGlossorScratchPage, page);
    leaveModality(window);
    const auto file = dataFolder().fullPath(kGlossorScratchPage);
    Forms::get<frmBrowser>()->setAddress(QString::fromStdString(file.string()));
}

bool exportPage(QWidget* window, const std::string& page, const QString& dialogTitle) {
    const QString file = askSaveFileName(window, dialogTitle, QStringLiteral("HTML (*.html)"));
    if (file.isEmpty()) return false;
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    if (writeFileAtomic(path, exportedPageText(page))) return true;
    showMessage({QStringLiteral("Impossible d'enregistrer la page dans le fichier « %1 ».").arg(file),
                 dialogTitle.isEmpty() ? QString() : dialogTitle, QMessageBox::Warning, {}, window});
    return false;
}

void printPage(QWidget* window, WebBrowser* view) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(printer, window);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    printWebPage(view->webView(), printer);
}

}  // namespace orvanel::ui
