// What the window manager says of the program's windows, read from the X server with xprop and
// xwininfo (Qt's own frame geometry can lag behind the window manager under load).
#pragma once

#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <dlfcn.h>

namespace orvanel::ui::wm {

// A tool's answer; empty when it fails or takes longer than 5 s.
inline QString run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

inline QString xprop(const QStringList& arguments) { return run(QStringLiteral("xprop"), arguments); }

// A key pressed by the user: the X server sends it to the window that has its focus.
inline void keyOnScreen(const QString& key) { run(QStringLiteral("xdotool"), {"key", key}); }

inline bool managedByWindowManager() {
    return xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// What the window manager lets the user do with a window (its _NET_WM_ALLOWED_ACTIONS: the
// buttons and menu items it offers, "_NET_WM_ACTION_MINIMIZE" and the like).
inline QString allowedActions(const QWidget* w) {
    return xprop({"-id", QString::number(w->winId()), "_NET_WM_ALLOWED_ACTIONS"});
}

// The window ids a property lists.
inline QList<quint64> windowIds(const QString& property) {
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(property); it.hasNext();) ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

// The frame the window manager put around a window (_NET_FRAME_EXTENTS); none when it has not.
inline QMargins frameExtents(const QWidget* w) {
    static const QRegularExpression numbers(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto m = numbers.match(xprop({"-id", QString::number(w->winId()), "_NET_FRAME_EXTENTS"}));
    if (!m.hasMatch()) return {};
    return {m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt()};
}

// The window's frame on the screen as the X server has it: the window's place and size, and the
// window manager's frame around it.
inline QRect frameOnScreen(const QWidget* w) {
    const QString info = run(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())});
    const auto value = [&info](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
    return client.marginsAdded(frameExtents(w));
}

// Asks the window manager to close the window, as its title bar's close button and Alt+F4 do
// (_NET_CLOSE_WINDOW: the window manager then sends the window its close request). False when
// there is no X server to ask.
inline bool closeAsTheWindowManager(const QWidget* w) {
    // Xlib is loaded by name: its header's macros would clash with Qt's.
    static void* x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    if (!x11) return false;
    using OpenDisplay = void* (*)(const char*);
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using RootWindow = unsigned long (*)(void*);
    using SendEvent = int (*)(void*, unsigned long, int, long, void*);
    using Flush = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(::dlsym(x11, "XOpenDisplay"));
    const auto intern = reinterpret_cast<InternAtom>(::dlsym(x11, "XInternAtom"));
    const auto root = reinterpret_cast<RootWindow>(::dlsym(x11, "XDefaultRootWindow"));
    const auto send = reinterpret_cast<SendEvent>(::dlsym(x11, "XSendEvent"));
    const auto flush = reinterpret_cast<Flush>(::dlsym(x11, "XFlush"));
    if (!open || !intern || !root || !send || !flush) return false;
    static void* display = open(nullptr);
    if (!display) return false;
    // XClientMessageEvent, padded to the size of an XEvent.
    union {
        struct {
            int type;
            unsigned long serial;
            int sendEvent;
            void* display;
            unsigned long window;
            unsigned long messageType;
            int format;
            long data[5];
        } message;
        long pad[24];
    } event{};
    event.message.type = 33;  // ClientMessage
    event.message.sendEvent = 1;
    event.message.display = display;
    event.message.window = w->window()->winId();
    event.message.messageType = intern(display, "_NET_CLOSE_WINDOW", 0);
    event.message.format = 32;
    event.message.data[0] = 0;  // now
    event.message.data[1] = 2;  // asked by the user's tools (a pager, a task bar)
    const long substructure = (1L << 19) | (1L << 20);
    if (!send(display, root(display), 0, substructure, &event)) return false;
    flush(display);
    return true;
}

}  // namespace orvanel::ui::wm
