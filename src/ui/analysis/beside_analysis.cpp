#include "ui/analysis/beside_analysis.h"

#include "ui/analysis/frmBible.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace orvanel::ui {

namespace {

QMargins frameMarginsOf(const QWidget* w) {
    const QRect inner = w->geometry();
    const QRect outer = w->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The screen's free area: below the main window's bars while it is on screen, as the program
// opens its other windows there.
QRect freeArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    QRect area = screen->availableGeometry();
    frmMain* main = Forms::frmMain();
    if (main->isVisible() && !main->isMinimized() && main->tbToolBar) {
        const int barsBottom = main->tbToolBar->mapToGlobal(QPoint(0, main->tbToolBar->height())).y();
        if (barsBottom > area.top() && barsBottom < area.bottom()) area.setTop(barsBottom);
    }
    return area;
}

// A position along one axis that keeps `size` inside [low, high] as far as it can.
int clampInto(int at, int size, int low, int high) { return std::max(low, std::min(at, high + 1 - size)); }

}  // namespace

void placeBesideAnalysisWindow(QWidget* window) {
    if (!Forms::isLoaded<frmBible>()) return;
    frmBible* bible = Forms::get<frmBible>();
    if (!bible->isVisible() || bible->isMinimized() || !window->isVisible()) return;

    // A window just shown may not have its frame yet: taken as the analysis window's.
    QMargins margins = frameMarginsOf(bible);
    if (margins.isNull()) margins = frameMarginsOf(Forms::frmMain());
    const QRect a = bible->frameGeometry();
    QRect g = window->frameGeometry();
    if (g == window->geometry()) g = window->geometry().marginsAdded(margins);
    if (!g.intersects(a)) return;

    const QRect area = freeArea(window);
    if (area.isEmpty()) return;
    const int wideBy = area.width() - g.width() - a.width();     // < 0: side by side they overlap
    const int highBy = area.height() - g.height() - a.height();  // < 0: one above the other they do
    const bool sideBySide = wideBy >= 0 || (highBy < 0 && -wideBy * a.height() <= -highBy * a.width());
    QPoint windowAt, bibleAt;
    if (sideBySide) {
        windowAt = {area.left(), clampInto(g.top(), g.height(), area.top(), area.bottom())};
        bibleAt = {std::max(area.left(), area.right() + 1 - a.width()),
                   clampInto(a.top(), a.height(), area.top(), area.bottom())};
    } else {
        bibleAt = {clampInto(a.left(), a.width(), area.left(), area.right()), area.top()};
        windowAt = {clampInto(g.left(), g.width(), area.left(), area.right()),
                    std::max(area.top(), std::min(area.top() + a.height(), area.bottom() + 1 - g.height()))};
    }
    bible->move(bibleAt);
    window->move(windowAt);
}

}  // namespace orvanel::ui
