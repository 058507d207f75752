// Pasting an empty clipboard into a multi-line text box: the Qt build of the system crashes in
// that case (it reads the first format of a clipboard that has none), losing what the user typed.
#pragma once

namespace orvanel::ui {

// From now on a paste into any multi-line text box (Ctrl+V, Shift+Insert, the middle button's
// selection) does nothing while the clipboard (the selection) holds no data at all. A paste of
// data goes on as before.
void guardEmptyPastes();

}  // namespace orvanel::ui
