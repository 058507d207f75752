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

namespace orvanel::ui::wm {

// A tool's answer; empty when it fails or takes longer than 5 s.
inline QString run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

inline QString xprop(const QStringList& arguments) { return run(QStringLiteral("xprop"), arguments); }

inline bool managedByWindowManager() {
    return xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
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

}  // namespace orvanel::ui::wm
