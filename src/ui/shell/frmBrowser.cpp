#include "ui/shell/frmBrowser.h"

#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/questions.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWebEngineScript>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineSettings>

namespace orvanel::ui {

namespace {

// Every letter typed into the address box navigates, so each leaves a page in the history. The
// index of the page shown when the typing began is kept here: "Précédent" goes back to it.
constexpr const char* kTypedFrom = "orvanelTypedFrom";

}  // namespace

namespace {

constexpr double kAddressBarHeight = 675;  // twips
constexpr double kToolBarHeight = 540;

}  // namespace

frmBrowser::frmBrowser(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picAddress(new QWidget(this)),
      lblAddress(new QLabel(QStringLiteral("&Adresse:"), picAddress)),
      cboAddress(new QComboBox(picAddress)),
      tbToolBar(new QToolBar(this)),
      brwWebBrowser(new WebBrowser(this)),
      timTimer(new QTimer(this)) {
    // Closing unloads the window: its page or sound ends with it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixelsX(6090, this), twipsToPixelsY(5160, this));

    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setCompleter(nullptr);
    lblAddress->setBuddy(cboAddress);
    placeInTwips(lblAddress, 50, 60, 3075, 255);

    struct Button {
        const char* key;
        QString tip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"Back", QStringLiteral("Précédent"), QStyle::SP_ArrowBack},
        {"Forward", QStringLiteral("Suivant"), QStyle::SP_ArrowForward},
        {"Stop", QStringLiteral("Arrêter"), QStyle::SP_BrowserStop},
        {"Refresh", QStringLiteral("Actualiser"), QStyle::SP_BrowserReload},
        {"Home", QStringLiteral("Démarrage"), QStyle::SP_DirHomeIcon},
        {"Search", QStringLiteral("Rechercher"), QStyle::SP_FileDialogContentsView},
    };
    for (const Button& b : buttons) {
        QAction* action = tbToolBar->addAction(style()->standardIcon(b.icon), b.tip);
        const QString key = QString::fromLatin1(b.key);
        action->setData(key);
        action->setToolTip(b.tip);
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
    tbToolBar->setMovable(false);

    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
    connect(cboAddress, &QComboBox::editTextChanged, this, &frmBrowser::cboAddress_Change);
    connect(cboAddress, &QComboBox::textActivated, this, &frmBrowser::cboAddress_Click);
    connect(cboAddress->lineEdit(), &QLineEdit::returnPressed, this, &frmBrowser::cboAddress_Click);

    WebView* view = brwWebBrowser->webView();
    // Callers play sounds here with the window hidden: no click can start them.
    view->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(view, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    // A page reached otherwise than by typing (a link followed in the page) ends the typing.
    setProperty(kTypedFrom, -1);
    connect(view, &QWebEngineView::urlChanged, this, [this] {
        if (!cboAddress->lineEdit()->hasFocus()) setProperty(kTypedFrom, -1);
    });
    // Every completed download: the caption becomes the page's name.
    connect(view, &QWebEngineView::loadFinished, this, [this] {
        busy_ = false;
        showPageTitle();
    });

    Form_Resize();
    showMaximized();
}

QAction* frmBrowser::toolBarButton(const QString& key) const {
    for (QAction* action : tbToolBar->actions())
        if (action->data().toString() == key) return action;
    return nullptr;
}

void frmBrowser::setAddress(const QString& address) {
    setProperty(kTypedFrom, -1);
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    cboAddress_Change();
    if (!isVisible()) {
        show();
        raise();
    }
}

void frmBrowser::loadHidden(const QString& address) {
    setProperty(kTypedFrom, -1);
    hide();
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    cboAddress_Change();
}

void frmBrowser::cboAddress_Change() {
    // Callers set the box with its signals blocked: this is the user typing.
    if (property(kTypedFrom).toInt() < 0)
        setProperty(kTypedFrom, brwWebBrowser->webView()->history()->currentItemIndex());
    navigate();
}

void frmBrowser::cboAddress_Click() { navigate(); }

void frmBrowser::navigate() {
    pageCaption_.clear();  // a new address is named by its own page
    const QString address = cboAddress->currentText();
    // A mail address goes to the mail program: the view loads nothing.
    if (!address.trimmed().startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        busy_ = true;
        timTimer->start();
    }
    brwWebBrowser->Navigate(address);
}

void frmBrowser::timTimer_Timer() {
    if (busy_) {
        setWindowTitle(QStringLiteral("Traitement en cours..."));
        return;
    }
    timTimer->stop();
    showPageTitle();
}

void frmBrowser::showPageTitle() {
    if (!pageCaption_.isEmpty()) return setWindowTitle(pageCaption_);
    WebView* view = brwWebBrowser->webView();
    const QString title = view->title();
    // A page without a title of its own (a message the program shows in the view, such as that
    // of a page that stopped answering) is named by its first line, not by its address.
    const bool address = title.isEmpty() || title == QLatin1String("about:blank") ||
                         title == view->url().toString() || title.startsWith(QLatin1String("data:"));
    if (!address) return setWindowTitle(title);
    QPointer<frmBrowser> self(this);
    view->page()->runJavaScript(
        QStringLiteral("document.body ? document.body.innerText : ''"), QWebEngineScript::ApplicationWorld,
        [self, title](const QVariant& text) {
            if (!self) return;
            QString line = text.toString().trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
            if (line.size() > 100) line = line.left(100) + QChar(0x2026);
            self->setWindowTitle(line.isEmpty() ? title : line);
        });
}

void frmBrowser::setPageCaption(const QString& caption) {
    pageCaption_ = caption;
    if (!caption.isEmpty()) setWindowTitle(caption);
}

void frmBrowser::showBuiltPageTitled(const QString& caption) {
    setPageCaption(caption);
    // Three quarters of the screen's free area, centred: the window's frame stays on the screen.
    if (isMaximized() || isFullScreen()) showNormal();
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 3 / 4, area.height() * 3 / 4);
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
    WebView* view = brwWebBrowser->webView();
    if (key == QLatin1String("Back")) {
        // Back from pages reached by typing an address: the page shown before the typing.
        QWebEngineHistory* history = view->history();
        const int typedFrom = property(kTypedFrom).toInt();
        setProperty(kTypedFrom, -1);
        if (typedFrom >= 0 && typedFrom < history->currentItemIndex() && !brwWebBrowser->showsPdf() &&
            !brwWebBrowser->showsDjvu())
            return history->goToItem(history->itemAt(typedFrom));
        brwWebBrowser->GoBack();
    }
    else if (key == QLatin1String("Forward")) view->forward();
    else if (key == QLatin1String("Stop")) view->stop();
    else if (key == QLatin1String("Refresh")) view->reload();
    // "Home" and "Search" have no page of their own.
}

void frmBrowser::Form_Resize() {
    const int w = width(), h = height();
    const int margin = twipsToPixelsX(50, this);
    const int barH = twipsToPixelsY(kAddressBarHeight, this);
    const int toolH = twipsToPixelsY(kToolBarHeight, this);
    picAddress->setGeometry(0, 0, w, barH);
    tbToolBar->setGeometry(0, barH, w, toolH);
    // The address box: 50 twips from the left, 15 twips under the label.
    const int top = lblAddress->geometry().bottom() + 1 + twipsToPixelsY(15, this);
    cboAddress->setGeometry(margin, top, std::max(0, w - 2 * margin), cboAddress->sizeHint().height());
    brwWebBrowser->setGeometry(margin, barH + toolH, std::max(0, w - 2 * margin),
                               std::max(0, h - barH - toolH - twipsToPixelsY(100, this)));
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

}  // namespace orvanel::ui
