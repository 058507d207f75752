// The program's own keys before a widget's: a web view or a text box that would keep a key
// for itself (F5 to reload, Ctrl+Z to undo) lets the window's menu command of that key run,
// as the menus' shortcut keys do everywhere else in the window.
#pragma once

class QKeyEvent;
class QWidget;

namespace orvanel::ui {

// The widget and everything inside it give way to the enabled commands of their window.
void letProgramKeysWin(QWidget* widget);

// Whether a key is the shortcut of an enabled command of the widget's window.
bool isProgramKey(const QWidget* widget, const QKeyEvent* key);

// From now on a window shown modal (it blocks the others) closes on Escape as its close box
// closes it, when neither a widget of its own nor the window itself takes the key. Dialogs
// keep their own Escape (their cancel). A drop-down list or a menu open takes Escape first.
void letEscapeCloseModalWindows();

// The window closes on Escape in the same way also when it is shown without blocking the others
// (while it has the keys).
void letEscapeClose(QWidget* window);

}  // namespace orvanel::ui
