#include "ui/library/frmAudioEn.h"

#include "core/text/settings.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"

namespace orvanel::ui {

QString audioPlayerAddress() {
    QString site = webSetting("audio_bible_site");
    if (site.isEmpty()) return {};
    while (site.endsWith(QLatin1Char('/'))) site.chop(1);
    return site + QStringLiteral("/bibleplayer/mp3bibleplayer.cfm?translation='NKVJ'&book='55'&chapter=+3,bibleplayer");
}

frmAudioEn::frmAudioEn(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), WebBrowser1(new WebBrowser(this)) {
    setObjectName(QStringLiteral("frmAudioEn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Audio anglais"));
    setFixedSize(twipsToPixelsX(3945, this), twipsToPixelsY(1935, this));
    WebBrowser1->setGeometry(rect());
    Form_Load();
}

void frmAudioEn::Form_Load() {
    const QString address = audioPlayerAddress();
    if (address.isEmpty()) {
        // Said in the small window itself, with the settings line to fill in.
        WebBrowser1->webView()->setHtml(
            QStringLiteral("<body style='font: 12px sans-serif'>%1</body>")
                .arg(toQt(noSiteMessage("audio_bible_site")).toHtmlEscaped()));
        return;
    }
    WebBrowser1->Navigate(address);
}

}  // namespace orvanel::ui
