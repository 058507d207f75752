#include "ui/shell/questions.h"

#include "ui/display/messages.h"

#include "ui/platform/units.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace orvanel::ui {

namespace {

QuestionHook& hookSlot() {
    static QuestionHook hook;
    return hook;
}

}  // namespace

QuestionHook setQuestionHook(QuestionHook hook) {
    QuestionHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

bool isBareProgramName(const QString& caption) {
    static const QRegularExpression bare(QStringLiteral("^\\s*Orvanel(\\s+\\d{4})?\\s*$"));
    return bare.match(caption).hasMatch();
}

QString boxCaption(const QString& title, QMessageBox::Icon icon, const QWidget* owner) {
    if (!title.trimmed().isEmpty() && !isBareProgramName(title)) return title;
    const QVariant usual = owner ? owner->property(kBoxCaptionProperty) : QVariant();
    const QString caption = usual.isValid() ? usual.toString() : owner ? owner->windowTitle() : QString();
    if (!caption.trimmed().isEmpty() && !isBareProgramName(caption)) return caption.trimmed();
    switch (icon) {
    case QMessageBox::Warning: return QStringLiteral("Avertissement");
    case QMessageBox::Critical: return QStringLiteral("Erreur");
    case QMessageBox::Question: return QStringLiteral("Question");
    default: return QStringLiteral("Information");
    }
}

QMessageBox::StandardButton askQuestion(const QuestionRequest& asked) {
    QWidget* owner = ownerWindow(asked.parent);
    QuestionRequest question = asked;
    question.title = boxCaption(asked.title, asked.icon, owner);
    if (const QuestionHook& hook = hookSlot()) return hook(question);
    QMessageBox box(question.icon, question.title, leftToRight(question.text), question.buttons, owner);
    if (question.defaultButton != QMessageBox::NoButton) box.setDefaultButton(question.defaultButton);
    widenForTitle(&box);
    openOverOwner(box, owner);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QWidget* ownerWindow(QWidget* parent) {
    if (parent && parent->window()->isVisible()) return parent->window();
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return parent ? parent->window() : nullptr;
}

void openOverOwner(QWidget& box, QWidget* owner) {
    box.adjustSize();
    centreOnOwner(&box, owner);
    // The box settles its size as it is shown: centred again at that size.
    QPointer<QWidget> shown(&box);
    QPointer<QWidget> over(owner);
    QTimer::singleShot(0, &box, [shown, over] {
        if (shown && shown->isVisible()) centreOnOwner(shown, over);
    });
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centreOnOwner(QWidget* window, const QWidget* owner) {
    if (!owner || owner == window) {
        centreOnScreen(window);
        return;
    }
    // A window asked maximised fills its screen's free area, though the window manager may not
    // have framed it there yet (the main window at start).
    if (owner->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (const QScreen* screen = owner->screen()) {
            const QRect area = owner->windowState() & Qt::WindowFullScreen ? screen->geometry()
                                                                           : screen->availableGeometry();
            QRect frame = window->frameGeometry();
            frame.moveCenter(area.center());
            window->move(frame.topLeft());
            return;
        }
    }
    QRect frame = window->frameGeometry();
    if (frame != window->geometry()) {
        frame.moveCenter(owner->frameGeometry().center());
        window->move(frame.topLeft());
        return;
    }
    // Not framed yet: the window manager will give it the owner's sides and title bar (a bottom
    // edge as thin as its sides), and the position moved to is that of the window's inside.
    const QRect o = owner->frameGeometry(), g = owner->geometry();
    const QMargins m(g.left() - o.left(), g.top() - o.top(), o.right() - g.right(), g.left() - o.left());
    frame = frame.marginsAdded(m);
    frame.moveCenter(o.center());
    window->move(frame.topLeft() + QPoint(m.left(), m.top()));
}

}  // namespace orvanel::ui
