#include "ui/library/online_verses.h"

#include "ui/shell/forms.h"
#include "ui/display/frmDocument.h"
#include "ui/shell/frmMain.h"
#include "ui/platform/webbrowser.h"

namespace orvanel::ui {

void openVersePage(const QString& address, const QString& caption) {
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    doc->setWindowTitle(caption);
    doc->Show();
    if (frmMain* main = Forms::frmMain()) main->Arrange(frmMain::TileHorizontal);
}

}  // namespace orvanel::ui
