#include "ui/shell/owned_windows.h"

#include "ui/platform/tool_window.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/keys_back.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

namespace orvanel::ui {

namespace {

// Marks a window minimised on its own, its owner to be given back when it comes back.
const char* const kSetFree = "orvanelSetFreeOfOwner";
// Marks a window that opens beside the window the user works in, the keys left there.
const char* const kBeside = "orvanelBesideItsWindow";

xcb_connection_t* xConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Writes (or, with no owner, deletes) the window manager's record of the window a shown
// window belongs to; Qt writes it only as a window is shown.
void setOwnerOnScreen(const QWidget* w, const QWindow* owner) {
    xcb_connection_t* c = xConnection();
    if (!c || !w->windowHandle()) return;
    const auto window = static_cast<xcb_window_t>(w->winId());
    if (owner) {
        const auto id = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    } else {
        xcb_delete_property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

// A window minimised by Qt keeps "iconic" as the initial state of its window-manager hints,
// also once the window manager has brought it back; shown again after a hide, it would be
// mapped iconic, and the window manager takes its owner (the main window) down with it. The
// hint is set back to normal for a window shown not minimised.
void mapNotIconic(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c || !w->windowHandle()) return;
    const auto window = static_cast<xcb_window_t>(w->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
    if (!reply) return;
    constexpr std::uint32_t kStateHint = 1u << 1, kNormalState = 1, kIconicState = 3;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
        const int length = xcb_get_property_value_length(reply) / 4;
        std::vector<std::uint32_t> hints(static_cast<const std::uint32_t*>(xcb_get_property_value(reply)),
                                         static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) + length);
        if ((hints[0] & kStateHint) && hints[2] == kIconicState) {
            hints[2] = kNormalState;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                                static_cast<std::uint32_t>(hints.size()), hints.data());
            xcb_flush(c);
        }
    }
    free(reply);
}

// Whether the window manager has the window in its normal state (WM_STATE), as it writes it
// once it has brought a minimised window back.
bool normalOnScreen(const QWindow* window) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 8, "WM_STATE"), nullptr);
    if (!atom) return false;
    const xcb_atom_t wmState = atom->atom;
    free(atom);
    if (wmState == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, wmState, wmState, 0, 2), nullptr);
    if (!reply) return false;
    constexpr std::uint32_t kNormalState = 1;
    const bool normal = reply->format == 32 && xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == kNormalState;
    free(reply);
    return normal;
}

// The windows looked after: every top-level window but the main window, menus, tooltips and
// the splash.
bool isKept(const QWidget* w, const QWidget* main) {
    if (!w || !w->isWindow() || w == main) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}

QRect availableFor(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The band of the screen taken by the main window's title bar, menu bar and top bar, while the
// main window is on screen; empty otherwise.
QRect barsOf(const frmMain* main) {
    if (!main || !main->isVisible() || main->isMinimized() || !main->tbToolBar) return {};
    const QRect frame = main->frameGeometry();
    const int bottom = main->tbToolBar->mapToGlobal(QPoint(0, main->tbToolBar->height())).y();
    return QRect(QPoint(frame.left(), frame.top()), QPoint(frame.right(), bottom - 1));
}

// The part of the available screen area where a window of the given outer size may stand: below
// the main window's bars when it fits there (a resizable window shrinking to at least half the
// screen's height), else the whole available area.
QRect roomFor(const QWidget* w, const QSize& frame, const QRect& available, const QRect& bars) {
    if (bars.isEmpty() || bars.bottom() < available.top()) return available;
    QRect below = available;
    below.setTop(bars.bottom() + 1);
    const bool resizable = w->minimumSize() != w->maximumSize();
    const int needed = resizable ? std::min(frame.height(), available.height() / 2) : frame.height();
    return below.height() >= needed ? below : available;
}

// The frame of a shown window. Qt can lack the window manager's frame of a window shown again
// (its frame then equals its inside): taken as the frame estimated from the main window's, its
// sides and bottom at least a border's width.
QRect frameOf(const QWidget* w, QMargins estimate, bool* estimated = nullptr) {
    const QRect frame = w->frameGeometry();
    const bool unknown = frame == w->geometry() && !isFramelessWindow(w) && estimate.top() > 0;
    if (estimated) *estimated = unknown;
    if (!unknown) return frame;
    estimate.setLeft(std::max(estimate.left(), 8));
    estimate.setRight(std::max(estimate.right(), 8));
    estimate.setBottom(std::max(estimate.bottom(), 8));
    return w->geometry().marginsAdded(estimate);
}

// Moves (and, if it is resizable and too large, shrinks) a shown window whose frame leaves the
// available screen area or covers the main window's bars.
void bringInside(QWidget* w, const QRect& bars, const QMargins& estimate) {
    if (!w->isVisible() || w->isMinimized() || w->isMaximized() || w->isFullScreen()) return;
    bool estimated = false;
    const QRect frame = frameOf(w, estimate, &estimated);
    const QRect available = roomFor(w, frame.size(), availableFor(w), bars);
    if (available.isEmpty() || available.contains(frame)) return;
    QRect target = frameInside(frame, available);
    const QSize shrink = frame.size() - target.size();
    if (shrink.width() > 0 || shrink.height() > 0) {
        const QSize wanted = (w->size() - shrink).expandedTo(w->minimumSize());
        if (wanted != w->size() && w->minimumSize() != w->maximumSize()) w->resize(wanted);
    }
    // Without a frame of its own known, Qt places the inside where the frame should go.
    w->move(estimated ? target.topLeft() + (w->geometry().topLeft() - frame.topLeft()) : target.topLeft());
}

// Whether an object is the main window's own (its menus' items included).
bool belongsTo(const QObject* o, const QObject* main) {
    for (; o; o = o->parent())
        if (o == main) return true;
    return false;
}

// Runs the active window's own command bound to `key`, if it has one: true when one ran.
bool runOwnKey(QWidget* window, const QKeySequence& key) {
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->shortcuts().contains(key) && a->isEnabled() && a->isVisible() &&
            a->shortcutContext() != Qt::ApplicationShortcut) {
            a->trigger();
            return true;
        }
    }
    for (QShortcut* sc : window->findChildren<QShortcut*>()) {
        const QWidget* owner = qobject_cast<QWidget*>(sc->parent());
        if (sc->keys().contains(key) && sc->isEnabled() && owner && owner->window() == window) {
            emit sc->activated();
            return true;
        }
    }
    return false;
}

class WindowKeeper : public QObject {
public:
    explicit WindowKeeper(frmMain* main) : QObject(main), main_(main) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && !waitingForKeys_.isEmpty()) {
            // A window that opened stops asking for the keys once it had them, or once another
            // window of ours took them after it opened (the user went back there): asking again
            // would take them from that window. The window it was opened from, or the main window,
            // taking them for a moment is the window manager's doing as a box over it closes (the
            // box's « OK » opened the window), no choice of the user's.
            // So is the window the user clicked or typed in to open it taking them after it opened
            // (the window manager's answer to that click comes late): the asking goes on from
            // that window. (A window already gone taking them is the window manager's late news.)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isVisible()) {
                if (waitingForKeys_.remove(watched)) {
                    gestureIn_.remove(watched);
                } else if (w != main_) {
                    for (auto it = waitingForKeys_.begin(); it != waitingForKeys_.end();) {
                        if (gestureIn_.value(it.key()) == w) it.value() = w;
                        if (it.value() == w) {
                            ++it;
                        } else {
                            gestureIn_.remove(it.key());
                            it = waitingForKeys_.erase(it);
                        }
                    }
                }
            }
        } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
                   event->spontaneous()) {
            // The window the user clicked or typed in last.
            auto* w = qobject_cast<QWidget*>(watched);
            if (w) pressedIn_ = w->window();
            // A window that opened stops asking also while the user types or clicks in another
            // window (the user's own input: a page hands a key it did not use back to its window
            // later, the window that opened the new one from that key).
            if (w && !waitingForKeys_.isEmpty()) {
                const QObject* in = w->window();
                const bool waiting = waitingForKeys_.contains(in);
                const QPointer<QWidget> from = waitingForKeys_.value(in), gesture = gestureIn_.value(in);
                waitingForKeys_.clear();
                gestureIn_.clear();
                if (waiting) waitingForKeys_.insert(in, from);
                if (waiting && gesture) gestureIn_.insert(in, gesture);
            }
        }
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            if (auto* child = qobject_cast<QMdiSubWindow*>(watched)) {
                if (event->type() == QEvent::Show) childShown(child);
                else childGone(child);
                return false;
            }
        }
        if (event->type() == QEvent::Shortcut) {
            // The main window's keys reach the windows it owns; a key the active window has a
            // command of its own for runs that command instead, also when Qt finds both commands
            // (it would then run neither, whichever it tells).
            auto* shortcut = static_cast<QShortcutEvent*>(event);
            auto* action = qobject_cast<QAction*>(watched);
            QWidget* active = QApplication::activeWindow();
            const bool mainKey = action && main_ && belongsTo(action, main_);
            if ((mainKey || shortcut->isAmbiguous()) && isKept(active, main_) && runOwnKey(active, shortcut->key()))
                return true;
        } else if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            // A menu that opens from the user's click or key in a window (a word's right-click
            // menu): the window its items are chosen for. Its submenus open from the menu.
            if (w && w->isWindow() && w->windowType() == Qt::Popup && qobject_cast<QMenu*>(w) &&
                (!pressedIn_ || pressedIn_->windowType() != Qt::Popup))
                menuFrom_ = pressedIn_;
            if (isKept(w, main_)) opening(w, event->spontaneous());
        } else if (event->type() == QEvent::Hide) {
            // An owned window that had the keys (or closed after a message box that left the
            // program with no active window): the main window takes them again, or it would stay
            // deaf until clicked. Looked at once Qt has given up waiting for the window manager's
            // focus change; a dialog over another window gives its keys back to that window.
            // A window of its own gives them back to the window it was opened from, when that
            // one is still on screen, also when that one had them as this one went: a click in a
            // tool window that closes it can leave Qt with no active window while the window
            // manager keeps the focus on the opener, or the window manager hands it to the main
            // window. Also looked at when the main window had the keys: a click that closes a
            // window without the keys can have the window manager focus it for a moment and give
            // the focus back to the main window as Qt misses it, the main window then deaf.
            auto* w = qobject_cast<QWidget*>(watched);
            QWidget* active = QApplication::activeWindow();
            const QWidget* owner = w && w->parentWidget() ? w->parentWidget()->window() : nullptr;
            const QPointer<QWidget> openedFrom = w ? openers_.take(w) : nullptr;
            // Put out of sight by the program while another window had the keys (a window that
            // steps aside while one opened from elsewhere works).
            if (isKept(w, main_) && active && active != w && !w->isMinimized()) setAside_.insert(w, w);
            QPointer<QWidget> opener = stillShownOpener(w, openedFrom);
            if (isKept(w, main_)) {
                // The windows opened from this one give the keys back, once it is gone (or
                // unloaded), to the window this one was opened from.
                const QPointer<QWidget> next = opener ? opener : openedFrom;
                for (auto it = openers_.cbegin(); it != openers_.cend(); ++it)
                    if (it.value() == w) goneOpeners_.insert(it.key(), next);
                for (auto it = childOpeners_.cbegin(); it != childOpeners_.cend(); ++it)
                    if (it.value() == w) goneOpeners_.insert(it.key(), next);
                for (auto it = goneOpeners_.begin(); it != goneOpeners_.end(); ++it)
                    if (it.value() == w) it.value() = next;
                goneOpeners_.remove(w);
            }
            // A window that goes as it opens another (its click opened it) leaves the keys to that
            // one: it asks on from the window this one was opened from, which the window manager
            // hands them to meanwhile, and nothing is given back.
            bool handsOver = false;
            if (isKept(w, main_)) {
                QWidget* instead = opener ? opener.data() : main_.data();
                for (auto it = waitingForKeys_.begin(); it != waitingForKeys_.end(); ++it) {
                    const bool from = it.value() == w;
                    if (!from && gestureIn_.value(it.key()) != w) continue;
                    handsOver = true;
                    if (from) it.value() = instead;
                }
            }
            if (opener && (opener == main_ || !opener->isVisible() || opener->isMinimized())) opener = nullptr;
            const bool mainHad = active == main_ && !owner;
            if (isKept(w, main_) && !handsOver && (active == w || !active || (opener && active == opener) || mainHad)) {
                const bool owned = owner != nullptr && owner != main_;
                QPointer<QWidget> back(owned ? const_cast<QWidget*>(owner) : mainHad ? nullptr : opener.data());
                // The window manager hands the focus of a window that goes to the window that
                // owns it (the main window): that is no choice of the user's, also for a dialog
                // over another window of ours.
                // Asked from now on, so that the user's going to another window in the meantime
                // ends the asking.
                if (back) {
                    giveKeysBackTo(back, main_, 500);
                } else {
                    const int round = ++giveBackRound_;
                    QTimer::singleShot(500, this, [this, round] {
                        if (round == giveBackRound_) giveKeysBack();
                    });
                }
            }
            // A window that goes with the keys may hand them to the window it shows in its place
            // (the grammar help its word pop-up, the WHM window its forms).
            if (isKept(w, main_) && (active == w || !active)) {
                lastWithKeys_ = w;
                // A dialog's window, when it has one, is where it was opened from.
                lastOpener_ = opener ? opener.data() : const_cast<QWidget*>(owner);
                lastWithKeysGone_.start();
            }
        } else if (event->type() == QEvent::WindowActivate && watched == main_) {
            QTimer::singleShot(0, this, [this] { focusInMain(); });
        } else if (event->type() == QEvent::Expose) {
            // Qt reads the window manager's state as it handles the notice of its change: on a
            // busy machine it can read it once the window is already back, and never learn the
            // window went down, so it keeps the window minimised while it is on the screen (no
            // "V" nor owner again). A window mapped again after it was away, in the normal
            // state, is no longer minimised.
            auto* window = qobject_cast<QWindow*>(watched);
            if (!window) return false;
            if (!window->isExposed()) {
                if (window->isTopLevel()) away_.insert(window);
            } else if (away_.remove(window)) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == window && w->isMinimized() && normalOnScreen(window))
                        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            }
        } else if (event->type() == QEvent::WindowStateChange) {
            // A window minimised on its own is owned by the main window again once it is back.
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && w->property(kSetFree).toBool() && !w->isMinimized()) {
                w->setProperty(kSetFree, QVariant());
                QWindow* handle = w->windowHandle();
                QWindow* owner = main_ ? main_->windowHandle() : nullptr;
                if (handle && owner && w->isVisible()) {
                    if (!w->isMaximized()) withoutMinimiseAndMaximise(w);
                    handle->setTransientParent(owner);
                    setOwnerOnScreen(w, owner);
                }
            }
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                   !QApplication::activePopupWidget()) {
            // A pop-up without a title bar closes with Escape, unless its own keys close it.
            auto* w = qobject_cast<QWidget*>(watched);
            QWidget* window = w ? w->window() : nullptr;
            if (isKept(window, main_) && isFramelessWindow(window)) {
                QPointer<QWidget> target(window);
                QTimer::singleShot(0, this, [target] {
                    if (target && target->isVisible()) target->close();
                });
            }
        }
        return false;
    }

private:
    // The main window takes the keys again and puts its focus on a widget that takes them.
    void giveKeysBack() {
        if (!main_ || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
        if (QApplication::activeWindow() == main_) return focusInMain();
        giveKeysBackTo(main_);
        QTimer::singleShot(100, this, [this] { focusInMain(); });
    }

    // The main window's focus on a widget that takes keys: the one it had, else the search box
    // (not a hidden or disabled one, where typed keys would go nowhere).
    void focusInMain() {
        if (!main_ || QApplication::activeWindow() != main_) return;
        const QWidget* focus = main_->focusWidget();
        if (focus && focus->isVisible() && focus->isEnabled() && focus->window() == main_) return;
        if (main_->txtRecherche && main_->txtRecherche->isVisible() && main_->txtRecherche->isEnabled())
            main_->txtRecherche->setFocus(Qt::ActiveWindowFocusReason);
        else
            main_->setFocus(Qt::ActiveWindowFocusReason);
    }

    // The window `opened` was opened from, when it is still on screen; else, when that one
    // went, the window that one was opened from.
    QWidget* stillShownOpener(const QObject* opened, QWidget* opener) const {
        if (!opener || !opener->isVisible()) opener = goneOpeners_.value(opened);
        return opener && opener->isVisible() ? opener : nullptr;
    }

    // A document window opens inside the main window: the window the user opened it from is
    // remembered (a window that went as it opened it, that one's opener), to give the keys back
    // to as it closes.
    void childShown(QMdiSubWindow* child) {
        if (childOpeners_.contains(child)) return;
        QWidget* active = QApplication::activeWindow();
        QWidget* from = isKept(active, main_) && active->isVisible() ? active : nullptr;
        const bool justGone = lastWithKeysGone_.isValid() && lastWithKeysGone_.elapsed() < 1000;
        if (!from && justGone && lastOpener_ && lastOpener_ != main_) from = lastOpener_;
        childOpeners_.insert(child, from);
        connect(child, &QObject::destroyed, this, [this, child] { childOpeners_.remove(child); });
    }

    // A document window closed by the user (the keys in the main window): the keys go back to
    // the window it was opened from, when that one is still on screen; else they stay in the
    // main window, on a box that takes them when no other document window takes them.
    void childGone(QMdiSubWindow* child) {
        const QPointer<QWidget> openedFrom = childOpeners_.take(child);
        // A click on its close box may have the window manager's focus change to the main
        // window still on its way: the opener holding the keys then is asked a moment later.
        const QWidget* active = QApplication::activeWindow();
        QWidget* back = stillShownOpener(child, openedFrom);
        goneOpeners_.remove(child);
        if (!main_ || !child->isHidden() || !main_->isVisible() || main_->isMinimized()) return;
        if (back && back != main_ && !back->isMinimized()) {
            if (!active || active == main_ || active == back) giveKeysBackTo(back, main_, active == main_ ? 0 : 100);
            return;
        }
        if (active && active != main_) return;
        QTimer::singleShot(0, this, [this] { focusInMainAfterChild(); });
    }

    // The main window's focus once a document window went: unless another document window took
    // it, on a box that takes text (not on the empty document area or a button, where typed
    // letters go nowhere).
    void focusInMainAfterChild() {
        if (!main_ || QApplication::activeWindow() != main_) return;
        QMdiArea* area = main_->mdiArea();
        if (area && area->activeSubWindow()) return;
        const QWidget* focus = main_->focusWidget();
        const bool inArea = focus && area && (focus == area || area->isAncestorOf(focus));
        if (focus && !inArea && focus->isVisible() && focus->isEnabled() && focus->window() == main_ &&
            focus->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        if (main_->txtRecherche && main_->txtRecherche->isVisible() && main_->txtRecherche->isEnabled())
            main_->txtRecherche->setFocus(Qt::ActiveWindowFocusReason);
    }

    // `restored`: brought back from minimised (by the window manager or the program's own
    // restore), not opened.
    void opening(QWidget* w, bool restored) {
        // The window the user opened it from (the one with the keys), to give them back to; a
        // window shown as the one with the keys went is opened from that one's gesture.
        QWidget* active = QApplication::activeWindow();
        QWidget* from = active && active != w && active->isVisible() ? active : nullptr;
        // (A message box that went may be gone for good already: its time counts.)
        const bool recent = lastWithKeysGone_.isValid() && lastWithKeysGone_.elapsed() < 1000;
        const bool justGone = lastWithKeys_ != w && recent;
        // The window with the keys hid for a moment and is back (a modal window leaving its
        // modality before it opens a window): that window is the one the user opened it from,
        // also once the moment is past while no window has the keys (the window opening took
        // its time: a document loaded first).
        const bool backSince = lastWithKeys_ != w && (recent || !active);
        QWidget* backAgain =
            backSince && lastWithKeys_ && lastWithKeys_->isVisible() && !lastWithKeys_->isMinimized() ? lastWithKeys_.data()
                                                                                                   : nullptr;
        if (!from) from = backAgain;
        // Opened by an item of a menu the user opened in another window of ours than the one
        // with the keys (a right click in the analysis window while the main window had them):
        // opened from that window.
        if ((!from || from == main_) && pressedIn_ && pressedIn_->windowType() == Qt::Popup && menuFrom_ &&
            menuFrom_ != main_ && menuFrom_ != w && isKept(menuFrom_, main_) && menuFrom_->isVisible() &&
            !menuFrom_->isMinimized())
            from = menuFrom_;
        goneOpeners_.remove(w);
        if (!w->parentWidget()) {
            if (from) openers_.insert(w, from);
            else if (justGone && lastOpener_ && lastOpener_ != w) openers_.insert(w, lastOpener_);
            // Back after a moment away: still opened from the window it was.
            else if (recent && lastWithKeys_ == w && lastOpener_ && lastOpener_ != w) openers_.insert(w, lastOpener_);
        }
        // Opened by the user (a window of ours had the keys): in front, with the keys (a window
        // beside the user's leaves the keys there). A window brought back from minimised is
        // raised and focused by whoever restores it; one shown again as a window it opened
        // closes gets the keys back from that window as it goes.
        const bool beside = w->property(kBeside).toBool();
        const bool comesBack = from && openers_.value(from) == w;
        const bool wasSetAside = setAside_.take(w) == w;
        if (main_ && main_->isVisible() && !restored && (from || justGone) &&
            !w->testAttribute(Qt::WA_ShowWithoutActivating)) {
            if (wasSetAside && from && !comesBack && !beside) {
                // A window the program put aside, shown again: opened by the user when the
                // window with the keys stays; given back as that window closes (it goes in the
                // same turn), the keys go back to the window that one was opened from.
                const QPointer<QWidget> guard(w), opener(from);
                QTimer::singleShot(0, this, [this, guard, opener] {
                    if (!guard || !guard->isVisible() || !opener) return;
                    if (opener->isVisible()) {
                        guard->raise();
                        askForKeysUntilActive(guard, opener);
                        return;
                    }
                    // The window manager may put the window shown again in front with the keys.
                    QWidget* back = lastWithKeys_ == opener ? lastOpener_.data() : nullptr;
                    if (back && back != guard && back->isVisible() && !back->isMinimized()) {
                        back->raise();
                        giveKeysBackTo(back, guard);
                    }
                });
            } else {
                w->raise();
                // Opened as the window with the keys went (a box's « OK »): from the window that
                // one was opened from, which the window manager may hand the keys to meanwhile.
                QWidget* cameFrom = from;
                if (!cameFrom && justGone && lastOpener_ && lastOpener_ != w && lastOpener_->isVisible())
                    cameFrom = lastOpener_;
                // A window that opens beside its window takes the keys when it is shown in
                // place of the window with the keys that went (the word pop-up after its
                // grammar help).
                if (!comesBack && (!beside || (!from && justGone))) askForKeysUntilActive(w, cameFrom);
            }
        }
        // Owned by the main window: kept above it, minimised and restored with it.
        QWindow* handle = w->windowHandle();
        if (main_ && handle && !w->parentWidget()) {
            if (w->isMinimized()) {
                // Shown again down (hidden while minimised): mapped with an owner, the window
                // manager would take the main window down with it; owned again once back.
                asNormalWindow(w);
                if (handle->transientParent() == main_->windowHandle()) handle->setTransientParent(nullptr);
                w->setProperty(kSetFree, true);
            } else if (QWindow* owner = main_->windowHandle()) {
                // The window manager minimises a window with its owner and every window the
                // owner has (openbox): the whole program would go down from one window's
                // button. An owned window offers no minimise (nor maximise) button; the program
                // minimises one alone where it asks to (minimiseAlone). A window that opens
                // maximised keeps its buttons: the window manager maximises no other.
                if (!(w->windowState() & Qt::WindowMaximized)) withoutMinimiseAndMaximise(w);
                mapNotIconic(w);
                const bool wasFree = w->property(kSetFree).toBool();
                w->setProperty(kSetFree, QVariant());
                // A window beside another of ours is owned by it, and so stays above it when
                // that one takes the keys again.
                QWindow* besideOf =
                    beside && from && from != main_ && !from->parentWidget() ? from->windowHandle() : nullptr;
                if (besideOf) handle->setTransientParent(besideOf);
                else if (!handle->transientParent() || (beside && from == main_)) handle->setTransientParent(owner);
                if (wasFree) setOwnerOnScreen(w, owner);
            }
        } else if (handle && w->parentWidget() && !w->isMinimized() && !(w->windowState() & Qt::WindowMaximized) &&
                   !isFramelessWindow(w)) {
            // A dialog or message box shown over a window of the program belongs to that window:
            // the window manager would minimise the whole family with it, so neither button.
            withoutMinimiseAndMaximise(w);
        }
        // Not larger than the screen's free area before it is shown; placed by the program
        // (centred in the free area below the main window's bars, or a dialog over its parent,
        // unless its own code placed it); then inside that area once the window manager has
        // framed and placed it.
        const QRect bars = barsOf(main_);
        const QMargins frame = estimatedFrame();
        const QRect screenArea = availableFor(w);
        const QRect available = roomFor(w, w->size().grownBy(frame), screenArea, bars);
        const QSize room = available.size().shrunkBy(frame);
        if (!available.isEmpty() && w->minimumSize() != w->maximumSize() &&
            (w->width() > room.width() || w->height() > room.height()))
            w->resize(w->size().boundedTo(room).expandedTo(w->minimumSize()));
        const bool stateless = !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        if (!available.isEmpty() && stateless) {
            QRect outer = w->geometry().marginsAdded(frame);
            // Not placed by its own code: a dialog over the window it belongs to (left where Qt
            // put it, it would stand at the area's top left), any other window in the area.
            const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
            if (!w->testAttribute(Qt::WA_Moved)) {
                if (!owner) outer.moveCenter(available.center());
                else if (owner->isVisible() && !owner->isMinimized()) outer.moveCenter(owner->frameGeometry().center());
            }
            if (!available.contains(outer) || !w->testAttribute(Qt::WA_Moved))
                w->move(frameInside(outer, available).topLeft());
        }
        // The window manager's frame is known late (a tool window's is taller than the main
        // window's, whose estimate placed it): looked at again once it is.
        QPointer<QWidget> guard(w);
        for (int delay : {0, 250, 1000})
            QTimer::singleShot(delay, this, [this, guard] {
                if (guard) bringInside(guard, barsOf(main_), estimatedFrame());
            });
    }

    // Asks for the keys for a window that opens, at once and again as the window manager
    // settles, until it has had them once: the user may then go back to another window.
    void askForKeysUntilActive(QWidget* w, QWidget* from) {
        const QObject* key = w;
        waitingForKeys_.insert(key, from);
        // The window the user clicked or typed in to open it, when not the one with the keys.
        QWidget* gesture = pressedIn_;
        if (gesture && gesture != w && gesture != from && gesture->isVisible()) gestureIn_.insert(key, gesture);
        else gestureIn_.remove(key);
        // The keys given back to a window as another went are the new window's now.
        ++giveBackRound_;
        stopGivingKeysBack();
        const QPointer<QWidget> guard(w);
        for (int delay : {0, 100, 400})
            QTimer::singleShot(delay, this, [this, key, guard] {
                if (!guard || !waitingForKeys_.contains(key)) return;
                // The main window holding the keys still is the window manager's choice (the user
                // going there ends the asking).
                const bool mainHolds = main_ && QApplication::activeWindow() == main_;
                askForKeysOnce(guard, mainHolds ? main_.data() : waitingForKeys_.value(key).data());
            });
        QTimer::singleShot(500, this, [this, key] {
            waitingForKeys_.remove(key);
            gestureIn_.remove(key);
        });
    }

    // The frame the window manager gives windows, as it gave the main window's.
    QMargins estimatedFrame() const {
        if (!main_ || !main_->isVisible()) return {};
        const QRect inner = main_->geometry();
        const QRect outer = main_->frameGeometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }

    QPointer<frmMain> main_;
    QHash<const QWidget*, QPointer<QWidget>> openers_;
    // Each document window's opener.
    QHash<const QObject*, QPointer<QWidget>> childOpeners_;
    // For a window whose opener went: the window that one had been opened from.
    QHash<const QObject*, QPointer<QWidget>> goneOpeners_;
    // Windows hidden by the program while another window had the keys.
    QHash<const QObject*, QPointer<QWidget>> setAside_;
    QSet<const QWindow*> away_;  // windows unmapped since they were last exposed
    // The last window that went while it had the keys, and since when.
    QPointer<QWidget> lastWithKeys_, lastOpener_;
    QElapsedTimer lastWithKeysGone_;
    // Windows opened by the user that have not had the keys yet, each with the window it was
    // opened from.
    QHash<const QObject*, QPointer<QWidget>> waitingForKeys_;
    // For such a window, the window the user's gesture that opened it went to.
    QHash<const QObject*, QPointer<QWidget>> gestureIn_;
    // The window the user clicked or typed in last.
    QPointer<QWidget> pressedIn_;
    // The window the user clicked or typed in as the last menu opened.
    QPointer<QWidget> menuFrom_;
    // Counts the main window's give-backs asked: one asked before a window opened is dropped.
    int giveBackRound_ = 0;
};

}  // namespace

void keepWindowsOwnedBy(frmMain* main) { qApp->installEventFilter(new WindowKeeper(main)); }

QRect frameInside(const QRect& frame, const QRect& available) {
    QRect r(frame.topLeft(), frame.size().boundedTo(available.size()));
    r.moveLeft(std::clamp(r.left(), available.left(), available.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), available.top(), available.bottom() + 1 - r.height()));
    return r;
}

void opensBesideItsWindow(QWidget* window) { window->setProperty(kBeside, true); }

void minimiseAlone(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (window->isVisible() && !window->isMinimized() && handle && handle->transientParent()) {
        // A plain window again, which the window manager can minimise: it reads the type anew
        // as the owner goes.
        asNormalWindow(window);
        setOwnerOnScreen(window, nullptr);
        window->setProperty(kSetFree, true);
    }
    window->showMinimized();
}

bool isFramelessWindow(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint)) return true;
    return flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowTitleHint);
}

}  // namespace orvanel::ui
