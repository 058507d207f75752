#include "ui/commentaries/apparatus.h"

#include "core/commentaries/apparatus_page.h"
#include "ui/commentaries/frmApparat.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

namespace orvanel::ui {

bool showApparatusPage(const std::string& book, const std::string& chapter, const std::string& verse,
                       const QString& caption) {
    const ApparatusHosts hosts{fromQt(webSetting("nt_transcripts_site")), fromQt(webSetting("papyri_search_site"))};
    const ApparatusResult page = fctApparatNA27(dataFolder(), hosts, book, chapter, verse);
    if (page.path.empty()) {
        showMessage({toQt(page.message), QStringLiteral("Orvanel"), QMessageBox::Information, {}});
        return false;
    }
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(page.path);
    doc->setWindowTitle(caption);
    doc->Show();
    Forms::frmMain()->mnuWindowTileVertical_Click();
    return true;
}

bool apparatusCovers(const QString& book) {
    if (fctFichierChercher(fromQt(book))) return true;
    showMessage({toQt(kNewTestamentOnlyMessage), QStringLiteral("Apparat critique grec"), QMessageBox::Information, {}});
    return false;
}

void showApparatusWindow() {
    frmApparat* window = Forms::get<frmApparat>();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace orvanel::ui
