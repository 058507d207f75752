#include "ui/display/messages.h"

#include "ui/platform/shell.h"
#include "ui/platform/units.h"
#include "ui/shell/keys_back.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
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

// A word the box cannot break (a 300-digit chapter typed, a long address) would widen it past
// the screen: such a word keeps its beginning and its end, the middle left out.
QString withLongWordsShortened(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString out = text;
    // From the end, so that the places of the words before stay where they were found.
    QList<QRegularExpressionMatch> found;
    for (auto it = word.globalMatch(text); it.hasNext();) found << it.next();
    for (auto m = found.crbegin(); m != found.crend(); ++m)
        out.replace(m->capturedStart(), m->capturedLength(), shortAddress(m->captured()));
    return out;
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

QString leftToRight(const QString& text) {
    return text.isRightToLeft() ? QChar(0x200E) + text : text;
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
    QMessageBox box(message.icon, message.title, leftToRight(withLongWordsShortened(message.text)), QMessageBox::Ok,
                    owner);
    if (!message.detail.isEmpty()) box.setInformativeText(leftToRight(withLongWordsShortened(message.detail)));
    widenForTitle(&box);
    openOverOwner(box, owner);
    const QPointer<QWidget> over(owner);
    box.exec();
    clearStaleHover();
    // The window the box was over is active again, even if the window manager handed the
    // focus to another window of ours as the box closed.
    giveKeysBackTo(over, QApplication::activeWindow());
}

}  // namespace orvanel::ui
