// Fixed tool windows: a title bar with a close box, and no minimise or maximise button.
#pragma once

class QWidget;

namespace orvanel::ui {

// Some window managers (openbox) give a utility window both buttons whatever its hints say,
// and minimising a tool window there takes the whole program down with it; a toolbar window
// gets neither. The window is named one (a utility window for the others), before it is first
// shown, where the window manager reads it. Nothing happens off X11.
void withoutMinimiseAndMaximise(QWidget* w);

// A window named a plain one again, which the window manager can minimise (read by openbox with
// the window's owner, so named before the owner changes).
void asNormalWindow(QWidget* w);

}  // namespace orvanel::ui
