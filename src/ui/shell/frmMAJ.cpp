#include "ui/shell/frmMAJ.h"

#include "core/analysis/dispatch.h"
#include "core/shell/update_check.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/shell/webaddress.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace orvanel::ui {

namespace {

constexpr int kCheckIntervalMs = 1500;

// The addresses the hidden view may load as the version page: web pages only (http or https
// with a host), as every address that comes from a setting.
QUrl versionPageAddress(const QString& address) { return webAddress(address); }

const QString kNoVersionPage =
    QStringLiteral("Aucune page des versions n'est indiquée dans les réglages : la mise à jour ne peut pas être vérifiée.");
const QString kStillLoading =
    QStringLiteral("La page des versions est encore en cours de chargement : réessayez dans un instant.");

QString loadFailure(const QString& address) {
    return QStringLiteral("La page des versions « %1 » n'a pas pu être chargée : la mise à jour n'a pas été vérifiée. "
                          "Vérifiez la connexion à Internet.")
        .arg(address);
}

QString noVersionOnPage(const QString& address) {
    return QStringLiteral("La page des versions « %1 » n'indique aucun numéro de version : la mise à jour n'a pas "
                          "été vérifiée.")
        .arg(address);
}

}  // namespace

frmMAJ::frmMAJ(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rtf(new QTextEdit(this)),
      txtRaison(new QPlainTextEdit(this)),
      web(new WebView(this)),
      btnGo(new QPushButton(this)),
      btnDetails(new QPushButton(this)),
      btnOpenWeb(new QPushButton(this)),
      Label2(new QLabel(QStringLiteral("X"), this)),
      Text1(new QLineEdit(this)),
      Timer1(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mise à jour de Orvanel..."));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    setAutoFillBackground(true);
    QPalette pale = palette();
    pale.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    setPalette(pale);
    setFixedSize(twipsToPixelsX(6300, this), twipsToPixelsY(1305, this));

    placeInTwips(rtf, 120, 120, 4560, 735);
    placeInTwips(txtRaison, 120, 120, 4560, 735);
    placeInTwips(web, 120, 120, 4560, 735);
    placeInTwips(btnGo, 4800, 240, 375, 375);
    placeInTwips(btnDetails, 5220, 240, 375, 375);
    placeInTwips(btnOpenWeb, 5640, 240, 375, 375);
    placeInTwips(Label2, 6000, 0, 240, 360);
    rtf->setReadOnly(true);
    rtf->setAcceptRichText(false);
    txtRaison->setReadOnly(true);
    txtRaison->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtRaison->hide();
    web->hide();
    Text1->hide();

    btnGo->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnGo->setToolTip(QStringLiteral("Vérifier"));
    btnGo->setDefault(true);
    btnDetails->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnDetails->setToolTip(QStringLiteral("Voir les nouveautés"));
    btnOpenWeb->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    btnOpenWeb->setToolTip(QStringLiteral("Aller sur le site officiel de Orvanel"));
    btnOpenWeb->setEnabled(false);
    QFont x(QStringLiteral("Tahoma"));
    x.setPointSizeF(14.25);
    x.setBold(true);
    Label2->setFont(x);
    Label2->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);

    connect(btnDetails, &QPushButton::clicked, this, &frmMAJ::btnDetails_Click);
    connect(btnOpenWeb, &QPushButton::clicked, this, &frmMAJ::btnOpenWeb_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmMAJ::btnGo_Click);
    connect(web, &QWebEngineView::loadFinished, this, &frmMAJ::pageLoaded);
    Timer1->setInterval(kCheckIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmMAJ::Timer1_Timer);

    centreOnScreen(this);
    Form_Load();
}

void frmMAJ::Form_Load() {
    Text1->setText(settingText("update_version_page"));
    const QUrl page = versionPageAddress(Text1->text());
    // No version page: no check runs and nothing is claimed; the window says why at once (the
    // result text stays empty for its readers).
    if (page.isEmpty()) {
        showReason(kNoVersionPage);
        return;
    }
    web->load(page);
    Timer1->start();
}

void frmMAJ::pageLoaded(bool ok) {
    documentLoaded_ = true;
    loadFailed_ = !ok;
    // Shown in the window while the result stays empty for its readers (the status line, the notice).
    if (ok) {
        showReason({});
        return;
    }
    clearResult(loadFailure(Text1->text()));
    if (asked_) {
        asked_ = false;
        sayLater(loadFailure(Text1->text()));
    }
}

void frmMAJ::showReason(const QString& why) {
    // The result's placeholder keeps the reason for its readers; the box over it shows the whole
    // text, with a scroll bar when it is longer than the box.
    rtf->setPlaceholderText(why);
    txtRaison->setPlainText(why);
    txtRaison->setVisible(!why.isEmpty());
}

void frmMAJ::clearResult(const QString& why) {
    // A check that failed claims nothing: an earlier result leaves the window, the notice of the
    // analysis window and the status line, and the window says why it has none.
    const QString stale = rtf->toPlainText();
    rtf->clear();
    showReason(why);
    btnOpenWeb->setEnabled(false);
    if (stale.isEmpty()) return;
    if (Forms::isLoaded<frmBible>()) {
        frmBible* bible = Forms::get<frmBible>();
        const ProgramVersion& v = kProgramVersion;
        bible->Label4->setText(QStringLiteral("version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
        bible->Label4->setToolTip({});
        QPalette p = bible->Label4->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        bible->Label4->setPalette(p);
    }
    if (Forms::isLoaded<frmMain>() && Forms::frmMain()->statusLine() == stale) Forms::frmMain()->setStatusLine({});
}

void frmMAJ::say(const QString& text) {
    showMessage({text, QStringLiteral("Orvanel"), QMessageBox::Warning, {}, isVisible() ? this : nullptr});
}

void frmMAJ::sayLater(const QString& text) {
    // Said once the web engine's call has returned: a box opened inside it would hold every
    // page's answers to the watchdog for as long as it is open, and the pages would be ended
    // as hung.
    QTimer::singleShot(0, this, [this, text] { say(text); });
}

void frmMAJ::btnGo_Click() {
    // A new check, asked by the user: its failure is said.
    const QUrl page = versionPageAddress(Text1->text());
    if (page.isEmpty()) {
        say(kNoVersionPage);
        return;
    }
    asked_ = true;
    completed_ = false;
    documentLoaded_ = false;
    loadFailed_ = false;
    showReason({});
    web->hide();
    web->load(page);
    Timer1->start();
}

void frmMAJ::LancerVerification() {
    web->hide();
    Timer1_Timer();
}

void frmMAJ::Timer1_Timer() {
    // A page that could not be loaded holds nothing to read (the view's own error page).
    if (completed_ || reading_ || !documentLoaded_ || loadFailed_) return;
    reading_ = true;
    QPointer<frmMAJ> self(this);
    web->page()->toHtml([self](const QString& markup) {
        if (!self) return;
        self->reading_ = false;
        if (self->completed_) return;
        const auto result = checkUpdate(fromQt(markup), kProgramVersion);
        // A page without a version (an error page, a changed page) completes nothing: the
        // attempts go on.
        if (!result) {
            if (self->asked_) {
                self->asked_ = false;
                self->clearResult(noVersionOnPage(self->Text1->text()));
                self->sayLater(noVersionOnPage(self->Text1->text()));
            }
            return;
        }
        self->asked_ = false;
        self->completeCheck(result->newer, toQt(result->text));
    });
}

void frmMAJ::completeCheck(bool newer, const QString& text) {
    completed_ = true;
    Timer1->stop();
    showReason({});
    rtf->setPlainText(text);
    btnDetails->setEnabled(newer);
    btnOpenWeb->setEnabled(newer);
    frmBible* bible = Forms::get<frmBible>();
    QPalette p = bible->Label4->palette();
    p.setColor(QPalette::WindowText, newer ? Qt::red : Qt::black);
    bible->Label4->setPalette(p);
    if (newer) {
        bible->Label4->setText(toQt(kUpdateNoticeCaption));
        bible->Label4->setToolTip(toQt(kUpdateNoticeTip));
        if (Forms::isLoaded<frmMain>() && Forms::frmMain()->isFormLoaded()) Forms::frmMain()->setStatusLine(text);
    } else {
        bible->Label4->setToolTip({});
    }
    emit checkFinished();
}

void frmMAJ::btnDetails_Click() {
    // The page is shown as the view holds it, with the rights of its own address; with no page
    // yet there is nothing to show.
    if (versionPageAddress(Text1->text()).isEmpty()) return say(kNoVersionPage);
    if (!documentLoaded_) return say(kStillLoading);
    if (loadFailed_) return say(loadFailure(Text1->text()));
    web->show();
    web->raise();
}

void frmMAJ::btnOpenWeb_Click() {
    // A page that is not set, or not a web address, is said rather than ignored; the desktop's
    // opener says when no browser can open it.
    const QUrl page = webAddress(settingText("update_product_page"));
    if (page.isEmpty()) return say(toQt(kNotAvailableMessage));
    openAddress(page);
}

void frmMAJ::Label2_Click() { Forms::unload<frmMAJ>(); }

bool frmMAJ::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // After the click's own handling: unloading deletes the label.
        QTimer::singleShot(0, this, &frmMAJ::Label2_Click);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
