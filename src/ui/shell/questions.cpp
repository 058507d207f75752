#include "ui/shell/questions.h"

#include <QApplication>
#include <QScreen>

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

QMessageBox::StandardButton askQuestion(const QuestionRequest& question) {
    if (const QuestionHook& hook = hookSlot()) return hook(question);
    QMessageBox box(question.icon, question.title.isEmpty() ? QStringLiteral("Orvanel") : question.title,
                    question.text, question.buttons,
                    question.parent ? question.parent : QApplication::activeWindow());
    if (question.defaultButton != QMessageBox::NoButton) box.setDefaultButton(question.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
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
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace orvanel::ui
