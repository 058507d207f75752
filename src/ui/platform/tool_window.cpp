#include "ui/platform/tool_window.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace orvanel::ui {

void withoutMinimiseAndMaximise(QWidget* w) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto atom = [c](std::string_view name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
        xcb_atom_t a = XCB_ATOM_NONE;
        if (reply) a = reply->atom;
        free(reply);
        return a;
    };
    const xcb_atom_t types[] = {atom("_NET_WM_WINDOW_TYPE_TOOLBAR"), atom("_NET_WM_WINDOW_TYPE_UTILITY")};
    const xcb_atom_t property = atom("_NET_WM_WINDOW_TYPE");
    if (property == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), property, XCB_ATOM_ATOM, 32,
                        2, types);
    xcb_flush(c);
}

}  // namespace orvanel::ui
