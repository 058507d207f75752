// A label that answers a click, as the trainer's and keyboards' labels do.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace orvanel::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace orvanel::ui
