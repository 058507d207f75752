// A label that answers a click with its clicked() signal, as the trainer's and keyboards'
// labels do. Its name is its own: another label class of the same name elsewhere in the
// program would make two classes share one set of virtual functions.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace orvanel::ui {

class ClickableLabel : public QLabel {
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
