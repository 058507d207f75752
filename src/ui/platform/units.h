// Window layouts are given in twips (1/1440 inch); Qt places widgets in pixels.
#pragma once

class QWidget;

namespace orvanel::ui {

int twipsToPixelsX(double twips, const QWidget* widget = nullptr);
int twipsToPixelsY(double twips, const QWidget* widget = nullptr);

// Places a control at a layout given in twips, in the pixels of its window's screen.
void placeInTwips(QWidget* control, double left, double top, double width, double height);

}  // namespace orvanel::ui
