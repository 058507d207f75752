#include "ui/views/page_actions.h"

#include "core/views/interlinear.h"
#include "ui/display/messages.h"
#include "ui/display/write_notice.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>
#include <optional>

namespace orvanel::ui {

namespace {

// A page set from memory travels in its address, which the web engine takes up to 2 MB long.
constexpr std::size_t kLargestPageFromMemory = std::size_t{1536} * 1024;

struct MemoryPage {
    QByteArray html;
    QString mimeType;
    QUrl base;
};

// The page with a base address (a "base" element put first: the parser places it in the head).
std::string withBase(std::string_view page, const std::filesystem::path& origin) {
    if (origin.empty()) return std::string(page);
    const QString address = QUrl::fromLocalFile(QString::fromStdString(origin.string())).toString(QUrl::FullyEncoded);
    return "<base href=\"" + fromQt(address.toHtmlEscaped()) + "\">" + std::string(page);
}

// Writes the page to its working page (nullopt), or returns it to be shown from memory. The
// working page an earlier look-up left is removed when it can be, so that nothing shows it again.
std::optional<MemoryPage> writeOrKeep(std::string_view legacyPath, std::string_view page,
                                      const std::filesystem::path& origin) {
    const DataFolder& folder = dataFolder();
    if (folder.writeWhole(legacyPath, page)) return std::nullopt;
    sayPageNotWritten(legacyPath);
    std::error_code ec;
    const std::filesystem::path stale = folder.userPath(legacyPath);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(stale, ec)))
        std::filesystem::remove(stale, ec);
    const QUrl base = QUrl::fromLocalFile(
        QString::fromStdString((origin.empty() ? folder.userPath(legacyPath) : origin).string()));
    if (page.size() > kLargestPageFromMemory)
        return MemoryPage{QStringLiteral("<html><body><p>La page est trop grande pour être affichée sans être "
                                         "écrite dans le dossier de l'utilisateur.</p></body></html>")
                              .toUtf8(),
                          QStringLiteral("text/html;charset=UTF-8"), base};
    return MemoryPage{QByteArray(page.data(), static_cast<qsizetype>(page.size())),
                      QStringLiteral("text/html;charset=windows-1252"), base};
}

QUrl workingPageAddress(std::string_view legacyPath) {
    return QUrl::fromLocalFile(QString::fromStdString(dataFolder().fullPath(legacyPath).string()));
}

}  // namespace

void showBuiltPage(WebBrowser* view, std::string_view legacyPath, std::string_view page,
                   const std::filesystem::path& origin) {
    if (const auto kept = writeOrKeep(legacyPath, withBase(page, origin), origin))
        return view->showContent(kept->html, kept->mimeType, kept->base);
    view->Navigate(dataFolder().fullPath(legacyPath));
}

void showBuiltPage(WebView* view, std::string_view legacyPath, std::string_view page,
                   const std::filesystem::path& origin) {
    if (const auto kept = writeOrKeep(legacyPath, withBase(page, origin), origin))
        return view->setContent(kept->html, kept->mimeType, kept->base);
    view->load(workingPageAddress(legacyPath));
}

void leaveModality(QWidget* window) {
    if (!window || window->windowModality() == Qt::NonModal) return;
    const bool shown = window->isVisible();
    window->hide();
    window->setWindowModality(Qt::NonModal);
    if (shown) window->show();
}

void showPageInBrowser(std::string_view legacyPath, std::string_view page) {
    frmBrowser* browser = Forms::get<frmBrowser>();
    if (const auto kept = writeOrKeep(legacyPath, page, {})) {
        browser->setPageCaption({});
        browser->brwWebBrowser->showContent(kept->html, kept->mimeType, kept->base);
        browser->show();
        return;
    }
    browser->setAddress(QString::fromStdString(dataFolder().fullPath(legacyPath).string()));
}

void showPageInBrowser(std::string_view legacyPath, std::string_view page, const QString& caption) {
    showPageInBrowser(legacyPath, page);
    Forms::get<frmBrowser>()->showBuiltPageTitled(caption);
}

void openPageInBrowser(QWidget* window, const std::string& page) {
    leaveModality(window);
    showPageInBrowser(kGlossorScratchPage, page);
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

void printPage(QWidget* window, WebBrowser* view) { printWithDialog(window, view->webView()); }

}  // namespace orvanel::ui
