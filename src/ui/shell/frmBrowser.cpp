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

#include <utility>

namespace orvanel::ui {

namespace {

// A mail address is handed to the mail program once its typing ends (Enter), not at each letter.
bool isMailAddress(const QString& address) {
    return address.trimmed().startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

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
    // A page reached otherwise than by typing (a link followed in the page) ends the typing. Once
    // the typing ended, the address box shows the address of the page or document shown.
    connect(brwWebBrowser, &WebBrowser::shownChanged, this, [this] {
        if (!cboAddress->lineEdit()->hasFocus()) typedFrom_ = {};
        // The answer to an address asked keeps that address (a file of the folders by its own
        // address); a page reached by a link or by the history shows its own.
        const bool asked = std::exchange(askedPending_, false);
        if (!typedFrom_.typing)
            asked ? showAddressText(shownAskedAddress(cboAddress->currentText().trimmed())) : showShownAddress();
        // A document has no page to load: its name is the caption at once. A document reached by
        // a link or by the history is named by itself, not by a caller's caption of the page.
        if (brwWebBrowser->showsPdf() || brwWebBrowser->showsDjvu()) {
            if (!asked) pageCaption_.clear();
            busy_ = false;
            showPageTitle();
        } else if (!busy_) {
            // Back from a document to the page it follows: that page is not loaded again.
            showPageTitle();
        }
    });
    // A page's title that comes after its load finished (a slow page process) names it then.
    connect(view, &QWebEngineView::titleChanged, this, [this] {
        if (!busy_) showPageTitle();
    });
    // Every completed download: the caption becomes the page's name.
    connect(view, &QWebEngineView::loadFinished, this, [this] {
        busy_ = false;
        setProperty("orvanelTitleTries", 0);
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
    typedFrom_ = {};
    leap_ = {};
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    navigate();  // a caller's address: no typing
    if (!isVisible()) {
        show();
        raise();
    }
}

void frmBrowser::loadHidden(const QString& address) {
    typedFrom_ = {};
    leap_ = {};
    hide();
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    navigate();  // a caller's address: no typing
}

void frmBrowser::cboAddress_Change() {
    // Callers set the box with its signals blocked: this is the user typing.
    if (!typedFrom_.typing) {
        if (leap_.anew) leap_ = {};  // a page asked for anew is left by a new typing
        QWebEngineHistory* history = brwWebBrowser->webView()->history();
        typedFrom_ = {true, history->currentItemIndex(), {}, {}, brwWebBrowser->shownAddressText()};
        if (history->count() > 0) {
            typedFrom_.url = history->currentItem().url();
            typedFrom_.shown = history->currentItem().lastVisited();
        }
    }
    if (isMailAddress(cboAddress->currentText())) return;
    navigate();
}

void frmBrowser::cboAddress_Click() {
    // Enter reaches the box twice (its line's and the box's own): a mail address is handed over once.
    if (isMailAddress(cboAddress->currentText())) {
        if (property("orvanelMailSent").toBool()) return;
        setProperty("orvanelMailSent", true);
        QTimer::singleShot(0, this, [this] { setProperty("orvanelMailSent", false); });
    }
    navigate();
    // The typing ends: a file of the program's folders typed by its path is shown by its address.
    showAddressText(shownAskedAddress(cboAddress->currentText().trimmed()));
}

void frmBrowser::showShownAddress() { showAddressText(brwWebBrowser->shownAddressText()); }

void frmBrowser::showAddressText(const QString& shown) {
    if (shown.isEmpty() || shown == cboAddress->currentText()) return;
    const QSignalBlocker blocker(cboAddress);
    cboAddress->setEditText(shown);
}

void frmBrowser::showAddressAgain(const QString& address) {
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    navigate();
}

int frmBrowser::typedFromIndex() const {
    if (!typedFrom_.typing || typedFrom_.url.isEmpty()) return -1;
    QWebEngineHistory* history = brwWebBrowser->webView()->history();
    // At its place, or lower by as many pages as the engine dropped since.
    for (int i = std::min(typedFrom_.index, history->count() - 1); i >= 0; --i) {
        const QWebEngineHistoryItem item = history->itemAt(i);
        if (item.url() == typedFrom_.url && item.lastVisited() == typedFrom_.shown) return i;
    }
    return -1;
}

void frmBrowser::navigate() {
    pageCaption_.clear();  // a new address is named by its own page
    askedPending_ = true;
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
    const int asked = ++titleAsked_;
    if (!pageCaption_.isEmpty()) return setWindowTitle(pageCaption_);
    if (const QString document = brwWebBrowser->shownDocumentName(); !document.isEmpty())
        return setWindowTitle(document);
    WebView* view = brwWebBrowser->webView();
    const QString title = view->title();
    // A page without a title of its own (a message the program shows in the view, such as that
    // of a page that stopped answering) is named by its first line, not by its address.
    const bool address = title.isEmpty() || title == QLatin1String("about:blank") ||
                         title == view->url().toString() ||
                         title + QLatin1Char('/') == view->url().toString() || title.startsWith(QLatin1String("data:"));
    if (!address) return setWindowTitle(title);
    QPointer<frmBrowser> self(this);
    view->page()->runJavaScript(
        QStringLiteral("document.body ? document.body.innerText : ''"), QWebEngineScript::ApplicationWorld,
        [self, title, asked](const QVariant& text) {
            // Gone, asked again since (the answer may come from the next page, whose own title
            // was set meanwhile), or a document shown since: that name stands.
            if (!self || self->titleAsked_ != asked || !self->brwWebBrowser->shownDocumentName().isEmpty()) return;
            QString line = text.toString().trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
            if (line.size() > 100) line = line.left(100) + QChar(0x2026);
            // A page written in its address is never named by that address: asked while its text
            // was not there yet (a page being replaced), it is asked again a few times.
            if (line.isEmpty() && title.startsWith(QLatin1String("data:"))) {
                const int tries = self->property("orvanelTitleTries").toInt();
                self->setProperty("orvanelTitleTries", tries + 1);
                if (tries < 20) QTimer::singleShot(100, self.data(), [self] { if (self) self->showPageTitle(); });
                else self->setWindowTitle(QString());
                return;
            }
            self->setProperty("orvanelTitleTries", 0);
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
    QWebEngineHistory* history = view->history();
    const bool document = brwWebBrowser->showsPdf() || brwWebBrowser->showsDjvu();
    // The pages between the two ends of a typing (one a letter) are passed over both ways.
    const bool leapHolds = !document && leap_.to < history->count() && history->itemAt(leap_.to).url() == leap_.toUrl;
    askedPending_ = false;
    if (key == QLatin1String("Back")) {
        // Back from pages reached by typing an address: the page shown before the typing.
        const int typedFrom = typedFromIndex();
        const TypedFrom typed = std::exchange(typedFrom_, {});
        const int here = history->currentItemIndex();
        if (typedFrom >= 0 && typedFrom < here && !document) {
            leap_ = {typedFrom, here, history->currentItem().url(), false, {}, {}};
            return history->goToItem(history->itemAt(typedFrom));
        }
        if (typed.typing && typedFrom < 0 && !typed.url.isEmpty() && !typed.address.isEmpty() && !document) {
            // The typing outgrew the history: the page before it is asked for anew.
            leap_ = {};
            leap_.anew = true;
            leap_.fromUrl = typed.url;
            // A mail address is never sent again by « Suivant ».
            if (!isMailAddress(cboAddress->currentText())) leap_.toAddress = cboAddress->currentText();
            return showAddressAgain(typed.address);
        }
        if (leapHolds && here == leap_.to) return history->goToItem(history->itemAt(leap_.from));
        brwWebBrowser->GoBack();
        showShownAddress();
    }
    else if (key == QLatin1String("Forward")) {
        typedFrom_ = {};
        if (leapHolds && history->currentItemIndex() == leap_.from)
            return history->goToItem(history->itemAt(leap_.to));
        if (leap_.anew && !leap_.toAddress.isEmpty() && !document && !history->canGoForward() &&
            history->currentItem().url() == leap_.fromUrl)
            return showAddressAgain(std::exchange(leap_, {}).toAddress);
        brwWebBrowser->GoForward();
        showShownAddress();
    }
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
