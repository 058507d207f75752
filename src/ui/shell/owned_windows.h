// The windows of the program other than the main window and its child windows: each belongs to
// the main window (it stays above it and comes and goes with it), opens inside the available
// screen area and below the main window's menu bar and top bar (centred there unless its own
// code places it), and a frameless pop-up closes with Escape.
#pragma once

#include <QRect>

class QWidget;

namespace orvanel::ui {

class frmMain;

// Watches every window the program shows from now on; the main window calls it once.
void keepWindowsOwnedBy(frmMain* main);

// The place of a window whose outer frame would be `frame`, moved (and, when it is larger,
// shrunk) so that the whole frame lies inside `available`.
QRect frameInside(const QRect& frame, const QRect& available);

// Whether a top-level window has no frame of the window manager's (no title bar to close it by).
bool isFramelessWindow(const QWidget* window);

// Marks a window that opens beside the window the user works in (a word's pop-up): it opens in
// front of that window and stays above it, the keys left to it.
void opensBesideItsWindow(QWidget* window);

// Minimises a window the main window owns, and it alone: the window manager takes a window's
// whole family of owners and owned windows down with it, the main window included, so the
// window is set free of its owner until it comes back.
void minimiseAlone(QWidget* window);

}  // namespace orvanel::ui
