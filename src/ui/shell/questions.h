// Yes/No questions of the main window's commands, through one door: the program asks modal;
// a test installs a hook that answers instead.
#pragma once

#include <QString>
#include <functional>

namespace orvanel::ui {

// True for Yes.
bool askYesNo(const QString& question, const QString& title = {});

using QuestionHook = std::function<bool(const QString& question)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
QuestionHook setQuestionHook(QuestionHook hook);

}  // namespace orvanel::ui
