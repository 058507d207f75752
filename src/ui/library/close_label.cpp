#include "ui/library/close_label.h"

#include <QMetaObject>
#include <QMouseEvent>

namespace orvanel::ui {

CloseLabel::CloseLabel(QWidget* window, std::function<void()> close)
    : QLabel(QStringLiteral("X"), window), close_(std::move(close)) {
    setObjectName(QStringLiteral("Label10"));
    setAlignment(Qt::AlignCenter);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 18, QFont::Bold));
    setToolTip(QStringLiteral("Fermer cette fen\u00EAtre"));
    setMouseTracking(true);
    setRed(false);
}

void CloseLabel::setRed(bool red) {
    setStyleSheet(red ? QStringLiteral("color: red; background: transparent;")
                      : QStringLiteral("color: black; background: transparent;"));
}

void CloseLabel::enterEvent(QEnterEvent* event) {
    setRed(true);
    QLabel::enterEvent(event);
}

void CloseLabel::mouseMoveEvent(QMouseEvent* event) {
    setRed(true);
    QLabel::mouseMoveEvent(event);
}

void CloseLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QMetaObject::invokeMethod(this, close_, Qt::QueuedConnection);
    QLabel::mouseReleaseEvent(event);
}

}  // namespace orvanel::ui
