#include "ui/platform/units.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QFontMetrics>
#include <QScreen>
#include <QSpacerItem>
#include <QString>
#include <QWidget>
#include <algorithm>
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

bool fitTextToWidth(QWidget* control, const QString& text, int extra, double smallest) {
    QFont font = control->font();
    auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) + extra <= control->width(); };
    while (!fits() && font.pointSizeF() - 0.5 >= smallest) font.setPointSizeF(font.pointSizeF() - 0.5);
    control->setFont(font);
    return fits();
}

bool fitWrappedText(QLabel* label, double smallest) {
    QFont font = label->font();
    const QRect room = label->contentsRect();
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        return needed.height() <= room.height() && needed.width() <= room.width();
    };
    while (!fits() && font.pointSizeF() - 0.5 >= smallest) font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    return fits();
}

bool fitItemsToWidth(QListWidget* list, double smallest) {
    QString widest;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i)
        if (metrics.horizontalAdvance(list->item(i)->text()) > metrics.horizontalAdvance(widest)) widest = list->item(i)->text();
    if (fitTextToWidth(list, widest, 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                       smallest))
        return true;
    wrapItems(list);  // too long even in the smallest size
    return false;
}

void wrapItems(QListWidget* list) {
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
}

int widthForTitle(const QWidget* window) {
    // The title bar's font is the window manager's (a bold 8-point sans by default): taken as
    // the wider of that and the program's own, bold. The title stands centred on the window,
    // clear of the three buttons on one side and of the icon on the other: three buttons' room,
    // about a title bar's height each, on both sides, and the bar's margins.
    QFont font = QApplication::font();
    font.setBold(true);
    QFont usual(QStringLiteral("Sans"));
    usual.setPointSizeF(8);
    usual.setBold(true);
    const QString title = window->windowTitle().trimmed();
    const QFontMetrics metrics(font);
    const int text = std::max(metrics.horizontalAdvance(title), QFontMetrics(usual).horizontalAdvance(title));
    const int room = 6 * (std::max(metrics.height(), 16) + 4) + 16;
    const QScreen* screen = screenOf(window);
    const int widest = screen ? screen->availableGeometry().width() - 16 : window->width();
    return std::min(text + room, widest);
}

void widenForTitle(QWidget* window) {
    const int wanted = widthForTitle(window);
    if (auto* grid = qobject_cast<QGridLayout*>(window->layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(wanted - margins.left() - margins.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        return;
    }
    const int extra = wanted - window->width();
    if (extra <= 0) return;
    for (QObject* o : window->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow()) child->move(child->pos() + QPoint(extra / 2, 0));
    window->setFixedWidth(wanted);
}

}  // namespace orvanel::ui
