#include "ui/shell/keys_back.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include <xcb/xcb.h>

namespace orvanel::ui {

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t xFocus(xcb_connection_t* c) {
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    free(reply);
    return focus;
}

// The program's shown top-level window with that X window, if any.
QWidget* ourWindow(xcb_window_t id) {
    if (id == XCB_WINDOW_NONE) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->internalWinId() == static_cast<WId>(id)) return w;
    return nullptr;
}

// Sends the window the focus-in event Qt missed.
void sendFocusIn(xcb_connection_t* c, xcb_window_t window) {
    // An event sent is always 32 bytes long.
    alignas(xcb_focus_in_event_t) char bytes[32] = {};
    auto* event = reinterpret_cast<xcb_focus_in_event_t*>(bytes);
    event->response_type = XCB_FOCUS_IN;
    event->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event->event = window;
    event->mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_FOCUS_CHANGE, bytes);
}

// Tells Qt the X focus is on `w`. The window manager may move the focus between the look and
// the event (the user went to another window): Qt would then take the event for the latest
// news and hold a window active that no longer has the focus, its keys going astray while the
// window that has them waits for a focus change that never comes. The focus is looked at again
// once the event is queued; moved to another window of ours, that one is named last.
void tellFocusIn(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    auto told = static_cast<xcb_window_t>(w->winId());
    sendFocusIn(c, told);
    for (int i = 0; i < 3; ++i) {
        const xcb_window_t now = xFocus(c);  // a round trip: the event above is queued before
        if (now == told) break;
        QWidget* other = ourWindow(now);
        if (!other) break;
        told = now;
        sendFocusIn(c, told);
    }
    xcb_flush(c);
}

void askForKeys(QWidget* window, const QWidget* leaving) {
    if (!window || !window->isVisible() || window->isMinimized()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    const QWidget* active = QApplication::activeWindow();
    if (active == window) return;
    if (active && active != leaving && active->isVisible()) return;  // another window of ours has them
    xcb_connection_t* c = xConnection();
    if (c && xFocus(c) == static_cast<xcb_window_t>(window->winId())) tellFocusIn(window);
    else window->activateWindow();
}

// One window's asking for the keys back. It stops for good once the window had them, once
// another window than the one that held them as they were lost takes them, or once the user
// types or clicks in another window: a window the user left never takes them back by itself.
class KeysRequest;

// The requests under way.
QList<QPointer<KeysRequest>>& liveRequests() {
    static QList<QPointer<KeysRequest>> requests;
    return requests;
}

class KeysRequest : public QObject {
public:
    KeysRequest(QWidget* window, const QWidget* leaving) : QObject(window), window_(window), leaving_(leaving) {
        liveRequests().removeAll(nullptr);
        liveRequests().append(this);
        // The window taking the keys from now on is seen at once: the window manager may hand
        // them over before the filter below watches, and a window that had them would otherwise
        // ask again once the user went on.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (window_ && focus && focus == window_->windowHandle()) finish();
        });
        // Watching from the next turn of the event loop: asked from within an event filter of
        // the application's, a filter put in its list at once would see that event again.
        QTimer::singleShot(0, this, [this] {
            if (!done_) qApp->installEventFilter(this);
        });
    }

    void ask() {
        if (done_) return;
        if (QApplication::activeWindow() == window_) return finish();
        askForKeys(window_, leaving_);
        if (QApplication::activeWindow() == window_) finish();
    }

    void finish() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
                if (w == window_ || w != leaving_) finish();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // The user's own input only: a page hands a key it did not use back to its window
            // later.
            if (!event->spontaneous()) break;
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() != window_) finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPointer<const QWidget> leaving_;
    bool done_ = false;
};

}  // namespace

void askForKeysOnce(QWidget* window, const QWidget* leaving) { askForKeys(window, leaving); }

void stopGivingKeysBack() {
    const QList<QPointer<KeysRequest>> requests = liveRequests();
    liveRequests().clear();
    for (const QPointer<KeysRequest>& request : requests)
        if (request) request->finish();
}

void giveKeysBackTo(QWidget* window, const QWidget* leaving, int after) {
    if (!window) return;
    const QPointer<KeysRequest> request(new KeysRequest(window, leaving));
    for (int delay : {0, 100, 400}) {
        if (after + delay == 0) {
            request->ask();
            continue;
        }
        QTimer::singleShot(after + delay, request, [request] {
            if (request) request->ask();
        });
    }
    QTimer::singleShot(after + 500, request, [request] {
        if (request) request->finish();
    });
}

}  // namespace orvanel::ui
