#include "ui/platform/picturebutton.h"

#include <QToolButton>

namespace orvanel::ui {

QToolButton* pictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

}  // namespace orvanel::ui
