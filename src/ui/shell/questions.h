// Question boxes of the shell windows, through one door: the program shows them modal; a test
// installs a hook that answers instead.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace orvanel::ui {

struct QuestionRequest {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Question;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;  // the active window if none
};

// The button the user chose (or the hook's answer).
QMessageBox::StandardButton askQuestion(const QuestionRequest& question);

using QuestionHook = std::function<QMessageBox::StandardButton(const QuestionRequest&)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
QuestionHook setQuestionHook(QuestionHook hook);

// Whether a caption is the program's name alone ("Orvanel", "Orvanel 2009"): it names no window.
bool isBareProgramName(const QString& caption);

// The caption of a message box or question: the given title, unless it is empty or the program's
// name alone; then the title of the window it belongs to, when that names a window of its own;
// else what kind of box it is ("Information", "Avertissement", "Erreur", "Question"). A window
// whose caption says for a while that it is busy keeps its usual caption in the property
// kBoxCaptionProperty: its boxes take that one.
QString boxCaption(const QString& title, QMessageBox::Icon icon, const QWidget* owner);
inline constexpr char kBoxCaptionProperty[] = "orvanelBoxCaption";

// Centres a top-level window on its screen.
void centreOnScreen(QWidget* window);
// Centres a top-level window on its owner window; on its screen when it has none.
void centreOnOwner(QWidget* window, const QWidget* owner);

// The window a message box or question belongs to: the given widget's window, else the active
// window, else the program's main window. Null when no window is shown.
QWidget* ownerWindow(QWidget* parent);
// Sizes a box or dialog about to open and places it centred over its owner (the window manager,
// left to itself, puts it at the screen's top left), and again once it is shown at its final size.
void openOverOwner(QWidget& box, QWidget* owner);

}  // namespace orvanel::ui
