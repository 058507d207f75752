// The pictures of the Greek and Hebrew keyboards: each key shows what it types in a Greek box
// (the texts' Bwgrkn code) or a Hebrew one (Bwhebb), over the Latin letter of the key.
#pragma once

#include <QImage>
#include <QString>

namespace orvanel::ui {

enum class KeyboardMap { Greek, Hebrew };

// Drawn with the program's fonts (registered beforehand).
QImage drawKeyboardMap(KeyboardMap map);

// What the Greek picture shows on a small Latin letter's key: the Greek letter the key types,
// or a sign written after a letter (the smooth breathing of "v") over a dotted circle.
QString greekKeyLabel(char key);

}  // namespace orvanel::ui
