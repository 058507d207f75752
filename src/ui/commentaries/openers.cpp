#include "ui/commentaries/openers.h"

#include "core/commentaries/study_aids.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmKD.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUrl>

namespace orvanel::ui {

namespace {

void inform(std::string_view text) { showMessage({toQt(text), {}, QMessageBox::Information, {}}); }

QString fullPath(std::string_view legacyPath) {
    return QString::fromStdString(dataFolder().fullPath(legacyPath).string());
}

std::string analysisBook() { return fromQt(Forms::get<frmBible>()->cboLivre->currentText()); }
std::string mainBook() { return fromQt(Forms::frmMain()->cboLivre->currentText()); }

void openPaged(PagedCommentary which, const std::string& book) {
    const auto opening = pagedCommentary(which, book);
    if (!opening) {
        inform(kBookNotAvailable);
        return;
    }
    launch::frmPDF_Open(fullPath(opening->file), toQt(opening->caption), opening->page);
}

void openVolume(VolumeCommentary which) {
    const auto opening = volumeCommentary(which, mainBook());
    if (!opening) {
        inform(kNewTestamentOnly);
        return;
    }
    auto* doc = new frmDocument;
    doc->setWindowTitle(toQt(opening->caption));
    doc->ctlDoc->Navigate(dataFolder().fullPath(opening->file));
    doc->Show();
    Forms::frmMain()->Arrange(frmMain::TileVertical);
}

// The browser window at an address, shown (loaded first when needed).
frmBrowser* browseTo(const QString& address) {
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(address);
    return browser;
}

}  // namespace

void fctExpositor() { openPaged(PagedCommentary::Expositor, analysisBook()); }
void fctAlford() { openPaged(PagedCommentary::Alford, analysisBook()); }
void fctBloomfield() { openPaged(PagedCommentary::Bloomfield, mainBook()); }

void fctNIVCom() { openVolume(VolumeCommentary::NIVCom); }
void fctBengel() { openVolume(VolumeCommentary::Bengel); }

void fctKD(const QString& book, const QString& chapter) {
    const auto page = keilDelitzschPage(fromQt(book), fromQt(chapter));
    if (!page) return;
    auto* window = Forms::get<frmKD>();
    window->ctl->Navigate(QStringLiteral("mk:@MSITStore:") + fullPath(kKeilDelitzschFile) + QStringLiteral("::/") +
                          toQt(*page));
    window->ShowModal(Forms::frmMain());
}

void fctCantillation() {
    const frmBible* bible = Forms::get<frmBible>();
    const StudyAidTarget path = cantillationPath(dataFolder(), fromQt(bible->cboLivre->currentText()),
                                                 fromQt(bible->txtChapitre->text()), fromQt(bible->txtVerset->text()));
    if (!path.message.empty()) {
        inform(path.message);
        return;
    }
    const QString host = webSetting("cantillation_site").trimmed();
    QUrl address(host);
    if (host.isEmpty() || !address.isValid() || address.host().isEmpty()) {
        inform(noSiteMessage("cantillation_site"));
        return;
    }
    // The path as decoded text: whatever the verse box held cannot reach the query or the host.
    QString base = address.path();
    while (base.endsWith('/')) base.chop(1);
    address.setPath(base + toQt(path.target), QUrl::DecodedMode);
    // The same player as the chapter recordings: the chant replaces a chapter, and the
    // chapter's "Arrêter la lecture" ends it.
    AudioPlayer::instance().play(QUrl(address.toString(QUrl::FullyEncoded)));
}

void fctOpenText(const QString& book, const QString& chapter, const QString& verse, const QString& mode) {
    const StudyAidTarget page = openTextPage(fromQt(book), fromQt(chapter), fromQt(mode));
    if (!page.message.empty()) {
        inform(page.message);
        return;
    }
    // The address box names the help file by its place in the data folder, never by its disk
    // path; the reader finds it there in either layer.
    QString file = toQt(kOpenTextFile).replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (file.startsWith(QLatin1Char('/'))) file.remove(0, 1);
    frmBrowser* browser = browseTo(QStringLiteral("mk:@MSITStore:") + file + QStringLiteral("::/") + toQt(page.target));
    browser->show();
    browser->raise();
}

void fctLireVincentHTML() {
    const frmBible* bible = Forms::get<frmBible>();
    const StudyAidTarget file = vincentFile(fromQt(bible->cboLivre->currentText()), fromQt(bible->txtChapitre->text()));
    if (!file.message.empty()) {
        inform(file.message);
        return;
    }
    launch::frmVincent_Open(fullPath(file.target));
}

}  // namespace orvanel::ui
