// Giving the keys back to a window of the program once a window over it has gone: the window
// manager may hand the focus elsewhere (or hand it back while Qt misses it), and the window
// would stay deaf to keys until clicked.
#pragma once

class QWidget;

namespace orvanel::ui {

// Makes `window` the active window again, when it is on screen (shown, not minimised) and no
// modal window or pop-up is open, unless it is active already or another visible window of ours
// has taken the keys (`leaving`, the window that had them as they were lost, does not count).
// When the window manager has already given the window the focus, Qt is told so; otherwise the
// window asks for it. Asked `after` ms from now, and again 100 and 400 ms later once the window
// manager has settled, until the window has had them once: the asking stops for good as another
// window than `leaving` takes them or the user types or clicks in another window.
void giveKeysBackTo(QWidget* window, const QWidget* leaving = nullptr, int after = 0);

// Ends every asking for the keys back under way: a window the user opened takes them now.
void stopGivingKeysBack();

// Asks once, with the same checks (a window that opens asks for the keys this way, `leaving`
// being the window it was opened from).
void askForKeysOnce(QWidget* window, const QWidget* leaving);

}  // namespace orvanel::ui
