#include "ui/display/messages.h"

#include <QApplication>

namespace orvanel::ui {

namespace {

MessageHook& hookSlot() {
    static MessageHook hook;
    return hook;
}

}  // namespace

MessageHook setMessageHook(MessageHook hook) {
    MessageHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

void showMessage(const MessageRequest& message) {
    if (const MessageHook& hook = hookSlot()) {
        hook(message);
        return;
    }
    QMessageBox box(message.icon, message.title.isEmpty() ? QStringLiteral("Orvanel") : message.title,
                    message.text, QMessageBox::Ok,
                    message.parent ? message.parent : QApplication::activeWindow());
    if (!message.detail.isEmpty()) box.setInformativeText(message.detail);
    box.exec();
}

}  // namespace orvanel::ui
