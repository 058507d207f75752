#include "ui/shell/frmAbout.h"

#include "core/analysis/dispatch.h"
#include "core/shell/about.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/questions.h"
#include "ui/shell/webaddress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace orvanel::ui {

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("Orvanel"), this)),
      lblVersion(new QLabel(this)),
      ctlWeb(new WebView(this)),
      Picture1(new QLabel(this)),
      Picture2(new QLabel(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdSysInfo(new QPushButton(QStringLiteral("&Infos..."), this)),
      lblDisclaimer(new QLabel(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(7200, this), twipsToPixelsY(5400, this));

    placeInTwips(Picture1, 120, 120, 480, 480);
    placeInTwips(Picture2, 120, 720, 480, 480);
    placeInTwips(Label1, 720, 60, 6360, 540);
    placeInTwips(lblVersion, 720, 600, 6360, 255);
    placeInTwips(ctlWeb, 720, 900, 6360, 3300);
    placeInTwips(lblDisclaimer, 120, 4320, 5160, 960);
    placeInTwips(cmdOK, 5520, 4320, 1560, 375);
    placeInTwips(cmdSysInfo, 5520, 4800, 1560, 375);

    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPointSizeF(20.25);
    georgia.setItalic(true);
    Label1->setFont(georgia);
    Label1->setAlignment(Qt::AlignCenter);
    lblVersion->setAlignment(Qt::AlignCenter);

    Picture1->setPixmap(bookPicture(QSize(28, 28)));
    Picture1->setToolTip(QStringLiteral("Consulter le site officiel de Orvanel"));
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(28, 28));
    Picture2->setToolTip(QStringLiteral("Contacter l'auteur par courrier électronique"));
    for (QLabel* picture : {Picture1, Picture2}) {
        picture->setCursor(Qt::UpArrowCursor);
        picture->installEventFilter(this);
    }

    cmdOK->setDefault(true);
    cmdSysInfo->setToolTip(QStringLiteral("Infos système..."));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setText(QStringLiteral(
        "Ce programme est fourni tel quel, sans aucune garantie. Les textes bibliques, lexiques et "
        "polices restent soumis aux licences de leurs auteurs, indiquées ci-dessus."));

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    Form_Load();
    centreOnScreen(this);
}

void frmAbout::Form_Load() {
    setWindowTitle(toQt(aboutCaption()));
    lblVersion->setText(toQt(versionLabel(kProgramVersion)));
    ctlWeb->load(QUrl::fromLocalFile(QString::fromStdString(dataFolder().fullPath(kAboutPage).string())));
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::StartSysInfo() {
    const QString program = settingText("system_info_program").trimmed();
    if (!program.isEmpty() && startProgram(program)) return;
    showMessage({toQt(kSysInfoUnavailable), windowTitle(), QMessageBox::Information, {}, this});
}

void frmAbout::Picture1_Click() {
    // A site that is not set, or not a web address, is said rather than ignored.
    const QUrl site = webAddress(settingText("maker_site"));
    if (site.isEmpty()) {
        showMessage({toQt(kNotAvailableMessage), windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    openAddress(site);
}

void frmAbout::Picture2_Click() {
    const QString to = settingText("maker_mail").trimmed();
    if (to.isEmpty()) {
        showMessage({toQt(kNotAvailableMessage), windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    openMail(to, toQt(aboutMailSubject(kProgramVersion)), toQt(kAboutMailBody));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Picture1) Picture1_Click();
        else if (watched == Picture2) Picture2_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the default and the cancel button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvanel::ui
