#include "ui/platform/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvanel::ui {

namespace {

const QScreen* screenOf(const QWidget* widget) {
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}

int toPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace

int twipsToPixelsX(double twips, const QWidget* widget) {
    const QScreen* s = screenOf(widget);
    return toPixels(twips, s ? s->logicalDotsPerInchX() : 96.0);
}

int twipsToPixelsY(double twips, const QWidget* widget) {
    const QScreen* s = screenOf(widget);
    return toPixels(twips, s ? s->logicalDotsPerInchY() : 96.0);
}

void placeInTwips(QWidget* control, double left, double top, double width, double height) {
    const QWidget* window = control->window();
    control->setGeometry(twipsToPixelsX(left, window), twipsToPixelsY(top, window), twipsToPixelsX(width, window),
                         twipsToPixelsY(height, window));
}

}  // namespace orvanel::ui
