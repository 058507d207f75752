// Windows that work on the analysis window's verse (the Phrase Glossor, the notes window) open
// where they leave the analysis window in sight.
#pragma once

class QWidget;

namespace orvanel::ui {

// Moves a shown window that covers part of the shown analysis window, and the analysis window,
// so that they stand side by side (the window at the left, the analysis window at the right: its
// Hebrew verse reads from the right) when the screen's free area is wide enough for both, else
// the analysis window above the window, so that its heading, boxes and the verse's first lines
// stay in sight. When neither fits, the arrangement that hides less of the analysis window is
// taken. Windows that do not overlap are left where they are.
void placeBesideAnalysisWindow(QWidget* window);

}  // namespace orvanel::ui
