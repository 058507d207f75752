#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace orvanel::ui {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)), statusPanel1_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Orvanel"));
    mdiArea_->setActivationOrder(QMdiArea::CreationOrder);
    setCentralWidget(mdiArea_);
    statusBar()->addWidget(statusPanel1_, 1);
    resize(1200, 800);
}

QMdiSubWindow* frmMain::addChild(QWidget* widget) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    return sub;
}

QList<QMdiSubWindow*> frmMain::childWindows() const {
    return mdiArea_->subWindowList(QMdiArea::CreationOrder);
}

QMdiSubWindow* frmMain::activeChild() const { return mdiArea_->activeSubWindow(); }

void frmMain::Arrange(int mode) {
    if (mode != Cascade && mode != TileHorizontal && mode != TileVertical) return;
    QList<QMdiSubWindow*> windows;
    bool anyMinimised = false;
    for (QMdiSubWindow* w : childWindows()) {
        if (w->isHidden()) continue;
        if (w->isMinimized()) {
            anyMinimised = true;
            continue;
        }
        if (w->isMaximized()) w->showNormal();
        windows << w;
    }
    if (windows.isEmpty()) return;

    QRect area = mdiArea_->viewport()->rect();
    // Minimised windows keep their row along the bottom edge.
    if (anyMinimised) area.setBottom(area.bottom() - style()->pixelMetric(QStyle::PM_TitleBarHeight) - 8);
    const int n = static_cast<int>(windows.size());

    if (mode == TileVertical || mode == TileHorizontal) {
        for (int i = 0; i < n; ++i) {
            QRect r;
            if (mode == TileVertical) {
                const int x0 = area.left() + area.width() * i / n;
                const int x1 = area.left() + area.width() * (i + 1) / n;
                r = QRect(x0, area.top(), x1 - x0, area.height());
            } else {
                const int y0 = area.top() + area.height() * i / n;
                const int y1 = area.top() + area.height() * (i + 1) / n;
                r = QRect(area.left(), y0, area.width(), y1 - y0);
            }
            windows[i]->setGeometry(r);
        }
        return;
    }

    // Cascade: each window one title bar lower and to the right of the one before, the newest
    // in front; the steps start again at the top left when they would leave too little room.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const int steps = std::max(1, std::min(n, (std::min(area.width(), area.height()) / 2) / step));
    const QSize size(area.width() - (steps - 1) * step, area.height() - (steps - 1) * step);
    for (int i = 0; i < n; ++i) {
        const int k = i % steps;
        windows[i]->setGeometry(QRect(area.topLeft() + QPoint(k * step, k * step), size));
        windows[i]->raise();
    }
}

void frmMain::setStatusLine(const QString& text) { statusPanel1_->setText(text); }

QString frmMain::statusLine() const { return statusPanel1_->text(); }

// The passage selectors and the go procedure come with the main road; until then the
// buttons do nothing.
void frmMain::btnGo_Click() {}
void frmMain::Command7_Click() {}
void frmMain::Command6_Click() {}

}  // namespace orvanel::ui
