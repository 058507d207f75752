#include "ui/library/frmVincent.h"

#include "core/library/word_studies.h"
#include "core/text/html.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/appdata.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <optional>

namespace orvanel::ui {

frmVincent::frmVincent(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctlResultat(new WebBrowser(this)),
      timz(new QTimer(this)) {
    setObjectName(QStringLiteral("frmVincent"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Marvin Vincent's New Testament Word Studies (vol. I - IV)"));
    setFixedSize(twipsToPixelsX(7110, this), twipsToPixelsY(5385, this));
    ctlResultat->setGeometry(rect());
    timz->setObjectName(QStringLiteral("timz"));
    timz->setInterval(500);
    connect(timz, &QTimer::timeout, this, &frmVincent::timz_Timer);
}

void frmVincent::openChapter(const QString& file) {
    chapterFile_ = file;
    ctlResultat->Navigate(file);
    timz->start();
}

void frmVincent::timz_Timer() {
    timz->stop();
    const frmBible* bible = Forms::get<frmBible>();
    const std::string reference = fromQt(bible->lblChapitre->text());
    // The entry comes from the requested file itself, whether or not the view has loaded it;
    // a file that fails the reading checks (a fifo, a device, too large) is said.
    const std::optional<std::string> chapter = readCheckedFile(chapterFile_);
    const auto unreadable = chapter ? std::nullopt : unreadableFile(chapterFile_);
    // The message whole, wrapped at any place of its path rather than cut.
    const std::string entry = unreadable ? "<p style=\"overflow-wrap:anywhere\">" + escapeHtml(fromQt(*unreadable)) + "</p>"
                                         : vincentEntry(chapter ? &*chapter : nullptr, fromQt(bible->txtVerset->text()), reference);
    // The entry's links lead where they lead from its chapter in the data folder.
    showBuiltPage(ctlResultat, kWordStudiesPage, entry, chapter ? localPath(chapterFile_) : std::filesystem::path());
    setWindowTitle(toQt(vincentCaption(reference)));
    show();
    raise();
}

}  // namespace orvanel::ui
