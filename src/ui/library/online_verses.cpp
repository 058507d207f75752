#include "ui/library/online_verses.h"

#include "core/analysis/dispatch.h"
#include "core/text/settings.h"
#include "ui/display/messages.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/display/frmDocument.h"
#include "ui/shell/frmMain.h"
#include "ui/platform/webbrowser.h"

namespace orvanel::ui {

void openVersePage(const QString& address, const QString& caption, const char* siteSetting) {
    // Built on a site setting that is not set, or not a web address: nothing to show.
    if (!addressRefusal(QUrl(address)).isEmpty()) {
        showMessage({toQt(noSiteMessage(siteSetting)), caption, QMessageBox::Information, {}});
        return;
    }
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    doc->setWindowTitle(caption);
    doc->Show();
    if (frmMain* main = Forms::frmMain()) main->Arrange(frmMain::TileHorizontal);
}

}  // namespace orvanel::ui
