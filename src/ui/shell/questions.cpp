#include "ui/shell/questions.h"

#include <QApplication>
#include <QMessageBox>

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

bool askYesNo(const QString& question, const QString& title) {
    if (const QuestionHook& hook = hookSlot()) return hook(question);
    return QMessageBox::question(QApplication::activeWindow(), title.isEmpty() ? QStringLiteral("Orvanel") : title,
                                 question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace orvanel::ui
