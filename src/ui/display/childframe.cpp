#include "ui/display/childframe.h"

#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace orvanel::ui {

QMdiSubWindow* loadAsChild(QWidget* window, QMdiSubWindow* existing) {
    if (existing) return existing;
    QMdiSubWindow* child = Forms::frmMain()->addChild(window);
    window->setVisible(true);  // hidden while it waited under the main window
    child->show();
    return child;
}

void bringToFront(QMdiSubWindow* child) {
    child->showNormal();
    child->raise();
    if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
}

void fitInFrame(QWidget* window, QWidget* control) {
    const int frameX = twipsToPixelsX(100, window);
    const int frameY = twipsToPixelsY(100, window);
    const int w = window->width() - 2 * frameX;
    const int h = window->height() - 2 * frameY;
    if (w < 0 || h < 0) return;
    control->setGeometry(frameX, frameY, w, h);
}

}  // namespace orvanel::ui
