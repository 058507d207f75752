// A label that runs an action when clicked (the pop-ups' links and close "X").
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace orvanel::ui {

class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    std::function<void(bool)> onHover;  // true when the pointer enters, false when it leaves

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
    }
    void enterEvent(QEnterEvent*) override {
        if (onHover) onHover(true);
    }
    void leaveEvent(QEvent*) override {
        if (onHover) onHover(false);
    }
};

}  // namespace orvanel::ui
