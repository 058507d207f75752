#include "ui/shell/frmBrowser.h"

#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/questions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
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

const QString kBusyCaption = QStringLiteral("Traitement en cours...");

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
    setProperty(kBoxCaptionProperty, QString());  // no page named yet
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
    // Enter is taken before the box's line: the line leaves it unused and the box hands it to
    // the line again, which would ask for the address twice.
    cboAddress->lineEdit()->installEventFilter(this);

    WebView* view = brwWebBrowser->webView();
    // Callers play sounds here with the window hidden: no click can start them.
    view->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(view, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    // The keys leaving the address box for the page or the toolbar (a link about to be clicked)
    // end the typing; another window taking them for a while does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inBox = [this](QWidget* w) { return w == cboAddress || cboAddress->isAncestorOf(w); };
        if (old && inBox(old) && now && !inBox(now) && now->window() == this) endTyping();
    });
    // Once the typing ended, the address box shows the address of the page or document shown.
    connect(brwWebBrowser, &WebBrowser::shownChanged, this, [this] {
        followMarks();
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
        followMarks();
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
    endTyping();
    anew_ = {};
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
    endTyping();
    anew_ = {};
    hide();
    {
        const QSignalBlocker blocker(cboAddress);
        cboAddress->setEditText(address);
    }
    navigate();  // a caller's address: no typing
}

void frmBrowser::cboAddress_Change() {
    // Callers set the box with its signals blocked: this is the user typing. A letter after Enter
    // begins another typing.
    if (typedFrom_.ended) endTyping();
    if (!typedFrom_.typing) {
        anew_ = {};  // a page asked for anew is left by a new typing
        followMarks();
        typedFrom_ = {true, false, markHere(), brwWebBrowser->shownAddressText(), {}};
    }
    typedFrom_.text = cboAddress->currentText();
    if (isMailAddress(cboAddress->currentText())) return;
    navigate();
}

void frmBrowser::cboAddress_Click() {
    navigate();
    // The typing ends: a file of the program's folders typed by its path is shown by its address.
    showAddressText(shownAskedAddress(cboAddress->currentText().trimmed()));
    if (typedFrom_.typing) {
        typedFrom_.ended = true;
        typedFrom_.text = cboAddress->currentText();
    }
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

frmBrowser::Mark frmBrowser::markHere() const {
    QWebEngineHistory* history = brwWebBrowser->webView()->history();
    if (history->count() == 0) return {};
    const QWebEngineHistoryItem item = history->currentItem();
    return {history->currentItemIndex(), item.url(), item.lastVisited()};
}

int frmBrowser::placeOf(const Mark& mark) const {
    if (mark.url.isEmpty()) return -1;
    QWebEngineHistory* history = brwWebBrowser->webView()->history();
    int place = -1;
    for (int i = std::min(mark.index, history->count() - 1); i >= 0 && place < 0; --i) {
        const QWebEngineHistoryItem item = history->itemAt(i);
        if (item.url() == mark.url && item.lastVisited() == mark.shown) place = i;
    }
    if (place < 0 && mark.index >= 0 && mark.index < history->count() && history->itemAt(mark.index).url() == mark.url)
        place = mark.index;
    // The same page again just after it is the same step: the page of a typing's Enter that came
    // after the page of its last letter, once the typing was closed.
    while (place >= 0 && place + 1 < history->count() && history->itemAt(place + 1).url() == mark.url) ++place;
    return place;
}

void frmBrowser::followMarks() {
    QWebEngineHistory* history = brwWebBrowser->webView()->history();
    const auto follow = [this, history](Mark& mark) {
        mark.index = placeOf(mark);
        if (mark.index >= 0) mark.shown = history->itemAt(mark.index).lastVisited();
        return mark.index >= 0;
    };
    for (auto t = typings_.begin(); t != typings_.end();) {
        if (!follow(t->to)) {
            t = typings_.erase(t);
            continue;
        }
        follow(t->from);  // gone: asked for anew
        ++t;
    }
}

void frmBrowser::endTyping() {
    if (!typedFrom_.typing) return;
    const OpenTyping typed = std::exchange(typedFrom_, {});
    Typing typing{typed.from, markHere(), typed.fromAddress, isMailAddress(typed.text) ? QString() : typed.text};
    typing.from.index = placeOf(typed.from);
    // Nothing was shown before it, or it left no page of its own (a mail address).
    if (typing.from.url.isEmpty() || typing.to.url.isEmpty() || typing.from.index == typing.to.index) return;
    typings_.append(typing);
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
        setWindowTitle(kBusyCaption);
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
    // The empty page (an address box emptied) has no name.
    if (view->url().isEmpty() || view->url() == QUrl(QStringLiteral("about:blank"))) return setWindowTitle(QString());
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
            // Asked while the page's text was not there yet (a page being replaced, whose title
            // reads "about:blank" meanwhile), it is asked again a few times. A page written in its
            // address is never named by that address.
            if (line.isEmpty()) {
                const int tries = self->property("orvanelTitleTries").toInt();
                self->setProperty("orvanelTitleTries", tries + 1);
                if (tries < 20) return QTimer::singleShot(100, self.data(), [self] { if (self) self->showPageTitle(); });
                self->setProperty("orvanelTitleTries", 0);
                const bool unnamed = title.startsWith(QLatin1String("data:")) || title == QLatin1String("about:blank");
                return self->setWindowTitle(unnamed ? QString() : title);
            }
            self->setProperty("orvanelTitleTries", 0);
            self->setWindowTitle(line);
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
    askedPending_ = false;
    endTyping();
    followMarks();
    const int here = history->currentItemIndex();
    if (key == QLatin1String("Back")) {
        // Back from the page a typing ended on: the page shown before the typing (the pages between,
        // one a letter, are passed over).
        for (auto t = typings_.crbegin(); t != typings_.crend() && !document; ++t) {
            if (t->to.index != here) continue;
            if (t->from.index >= 0 && t->from.index < here) return history->goToItem(history->itemAt(t->from.index));
            if (t->from.index < 0 && !t->fromAddress.isEmpty()) {
                // The typing outgrew the history: the page before it is asked for anew.
                anew_ = {t->from.url, t->toAddress};
                return showAddressAgain(t->fromAddress);
            }
            break;
        }
        brwWebBrowser->GoBack();
        showShownAddress();
    }
    else if (key == QLatin1String("Forward")) {
        // Forward from the page a typing began on: the page it ended on.
        for (auto t = typings_.crbegin(); t != typings_.crend() && !document; ++t)
            if (t->from.index == here && t->to.index > here) return history->goToItem(history->itemAt(t->to.index));
        if (!anew_.toAddress.isEmpty() && !document && !history->canGoForward() &&
            history->currentItem().url() == anew_.fromUrl)
            return showAddressAgain(std::exchange(anew_, {}).toAddress);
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

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboAddress->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cboAddress_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A box said over the window (a refusal) is captioned by the page's name, not by the busy
    // caption of the moment.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != kBusyCaption)
        setProperty(kBoxCaptionProperty, windowTitle());
}

}  // namespace orvanel::ui
