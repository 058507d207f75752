#include "ui/shell/keys_back.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include <xcb/xcb.h>

namespace orvanel::ui {

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool xFocusIsOn(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool on = reply && reply->focus == static_cast<xcb_window_t>(w->winId());
    free(reply);
    return on;
}

// Sends the window the focus-in event Qt missed.
void tellFocusIn(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    // An event sent is always 32 bytes long.
    alignas(xcb_focus_in_event_t) char bytes[32] = {};
    auto* event = reinterpret_cast<xcb_focus_in_event_t*>(bytes);
    event->response_type = XCB_FOCUS_IN;
    event->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event->event = static_cast<xcb_window_t>(w->winId());
    event->mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, 0, event->event, XCB_EVENT_MASK_FOCUS_CHANGE, bytes);
    xcb_flush(c);
}

void askForKeys(QWidget* window, const QWidget* leaving) {
    if (!window || !window->isVisible() || window->isMinimized()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    const QWidget* active = QApplication::activeWindow();
    if (active == window) return;
    if (active && active != leaving && active->isVisible()) return;  // another window of ours has them
    if (xFocusIsOn(window)) tellFocusIn(window);
    else window->activateWindow();
}

}  // namespace

void askForKeysOnce(QWidget* window, const QWidget* leaving) { askForKeys(window, leaving); }

void giveKeysBackTo(QWidget* window, const QWidget* leaving) {
    if (!window) return;
    const QPointer<QWidget> target(window);
    const QPointer<const QWidget> left(leaving);
    const auto ask = [target, left] { askForKeys(target, left); };
    ask();
    QTimer::singleShot(100, window, ask);
    QTimer::singleShot(400, window, ask);
}

}  // namespace orvanel::ui
