// Window layouts are given in twips (1/1440 inch); Qt places widgets in pixels.
#pragma once

class QWidget;

namespace orvanel::ui {

int twipsToPixelsX(double twips, const QWidget* widget = nullptr);
int twipsToPixelsY(double twips, const QWidget* widget = nullptr);

}  // namespace orvanel::ui
