#include "ui/platform/picturebutton.h"

#include <QFont>
#include <QLabel>
#include <QToolButton>

namespace orvanel::ui {

QToolButton* pictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

void styleCloseLabel(QLabel* label) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    label->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    label->setCursor(Qt::PointingHandCursor);
}

}  // namespace orvanel::ui
