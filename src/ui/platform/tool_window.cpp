#include "ui/platform/tool_window.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace orvanel::ui {

namespace {

// Names the window's type for the window manager, the first type it knows counting.
void setWindowType(QWidget* w, std::initializer_list<std::string_view> names) {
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
    std::vector<xcb_atom_t> types;
    for (std::string_view name : names) types.push_back(atom(name));
    const xcb_atom_t property = atom("_NET_WM_WINDOW_TYPE");
    if (property == XCB_ATOM_NONE || types.empty() || types.front() == XCB_ATOM_NONE) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(types.size()), types.data());
    xcb_flush(c);
}

}  // namespace

void withoutMinimiseAndMaximise(QWidget* w) {
    setWindowType(w, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY"});
}

void asNormalWindow(QWidget* w) { setWindowType(w, {"_NET_WM_WINDOW_TYPE_NORMAL"}); }

}  // namespace orvanel::ui
