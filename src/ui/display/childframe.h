// What the plain-text and result-list windows share with the document window: they wait hidden
// under the main window until loaded, then live as one of its child windows, their one control
// inside a 100-twip frame.
#pragma once

class QMdiSubWindow;
class QWidget;

namespace orvanel::ui {

// Puts `window` into the main window as a child window (once) and shows it; returns the child.
QMdiSubWindow* loadAsChild(QWidget* window, QMdiSubWindow* existing);

// Brings a loaded child window to the front and makes it the active one.
void bringToFront(QMdiSubWindow* child);

// Moves `control` to 100 twips from each edge of `window`; a window too small for that keeps
// the control where it was.
void fitInFrame(QWidget* window, QWidget* control);

}  // namespace orvanel::ui
