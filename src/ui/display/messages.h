// Message boxes of the passage windows and the main window, through one door: the program shows
// them modal; a test installs a hook that records them instead, so nothing waits for a click.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace orvanel::ui {

struct MessageRequest {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString detail;  // a second, smaller paragraph; empty for none
    QWidget* parent = nullptr;  // the window the box belongs to; the active window if none
};

// Shows the message modal (OK only), or hands it to the hook when one is installed.
void showMessage(const MessageRequest& message);

using MessageHook = std::function<void(const MessageRequest&)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
MessageHook setMessageHook(MessageHook hook);

}  // namespace orvanel::ui
