// The "X" close label of the library's reader windows: red under the mouse, black again over
// the window's free area, a click unloads the window.
#pragma once

#include <QLabel>
#include <functional>

namespace orvanel::ui {

class CloseLabel : public QLabel {
    Q_OBJECT
public:
    // close runs once the click is over (the label is a child of the window it closes).
    CloseLabel(QWidget* window, std::function<void()> close);
    void setRed(bool red);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> close_;
};

}  // namespace orvanel::ui
