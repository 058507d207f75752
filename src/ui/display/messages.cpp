#include "ui/display/messages.h"

#include "ui/platform/units.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace orvanel::ui {

namespace {

MessageHook& hookSlot() {
    static MessageHook hook;
    return hook;
}

BeforeMessage& beforeSlot() {
    static BeforeMessage before;
    return before;
}

void clearStaleHoverNow() {
    const QPoint pointer = QCursor::pos();
    QList<QPointer<QWidget>> stale;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->testAttribute(Qt::WA_UnderMouse)) continue;
        if (w->isVisible() && w->rect().contains(w->mapFromGlobal(pointer))) continue;
        stale << w;
    }
    for (const QPointer<QWidget>& w : stale) {
        if (!w) continue;
        w->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        w->update();
    }
}

// The window a message box was shown over is active again once the box closes: the window
// manager may hand the focus elsewhere (or Qt may miss it), and that window would stay deaf to
// keys until clicked. Asked again a little later, once the window manager has settled, unless
// a window opened meanwhile has taken the keys.
void giveKeysBackTo(const QPointer<QWidget>& over) {
    const QPointer<QWidget> wrong(QApplication::activeWindow());
    const auto ask = [over, wrong] {
        if (!over || !over->isVisible() || over->isMinimized()) return;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
        QWidget* active = QApplication::activeWindow();
        if (active == over || (active && active != wrong)) return;
        over->activateWindow();
    };
    ask();
    if (!over) return;
    QTimer::singleShot(100, over.data(), ask);
    QTimer::singleShot(400, over.data(), ask);
}

}  // namespace

BeforeMessage setBeforeMessage(BeforeMessage before) {
    BeforeMessage previous = std::move(beforeSlot());
    beforeSlot() = std::move(before);
    return previous;
}

MessageHook setMessageHook(MessageHook hook) {
    MessageHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

void clearStaleHover() {
    clearStaleHoverNow();
    // The mouse release that opened the modal window may still be under way: once handled, it
    // marks the widget at its (old) position as under the pointer again.
    QTimer::singleShot(0, qApp, &clearStaleHoverNow);
}

void showMessage(const MessageRequest& asked) {
    if (const BeforeMessage& before = beforeSlot()) before();
    QWidget* owner = ownerWindow(asked.parent);
    MessageRequest message = asked;
    message.title = boxCaption(asked.title, asked.icon, owner);
    if (const MessageHook& hook = hookSlot()) {
        hook(message);
        return;
    }
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, owner);
    if (!message.detail.isEmpty()) box.setInformativeText(message.detail);
    widenForTitle(&box);
    openOverOwner(box, owner);
    const QPointer<QWidget> over(owner);
    box.exec();
    clearStaleHover();
    giveKeysBackTo(over);
}

}  // namespace orvanel::ui
