// The pictures of the Greek (SPIonic) and Hebrew (Bwhebb) keyboards: each key shows its letter
// in the legacy font over the Latin letter that types it.
#pragma once

#include <QImage>

namespace orvanel::ui {

enum class KeyboardMap { Greek, Hebrew };

// Drawn with the program's fonts (registered beforehand).
QImage drawKeyboardMap(KeyboardMap map);

}  // namespace orvanel::ui
