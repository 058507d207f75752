#include "ui/launchers/online_works.h"

#include "core/analysis/dispatch.h"
#include "core/launchers/online_works.h"
#include "core/text/settings.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QUrl>

namespace orvanel::ui {

bool openOnlineWork(const QString& procedure) {
    const OnlineWork* work = findOnlineWork(procedure.toStdString());
    if (!work) return false;
    const QString address =
        toQt(onlineWorkAddress(*work, fromQt(settingText(onlineEndpointSetting(work->endpoint)))));
    if (address.isEmpty()) {
        // The host is not configured (the program's own servers have none by default): named
        // where the user sets it, the line of the settings file.
        const QString text = toQt(noSiteMessage(onlineEndpointSetting(work->endpoint)));
        showMessage({text, toQt(work->choice)});
        return false;
    }
    if (work->opener == OnlineOpener::Browser) return openAddress(QUrl(address));

    frmMain* main = Forms::frmMain();
    if (work->opener == OnlineOpener::ResetThenTile && main) main->Command7_Click();
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    // A work without a caption of its own is named as its menu item names it (without the mark
    // of an online work).
    QString caption = toQt(work->caption.empty() ? work->choice : work->caption);
    if (work->caption.empty() && caption.endsWith(QLatin1Char('*'))) caption.chop(1);
    doc->setWindowTitle(caption.trimmed());
    doc->Show();
    if (work->opener == OnlineOpener::ResetThenTile && main) main->Arrange(frmMain::TileHorizontal);
    return true;
}

}  // namespace orvanel::ui
