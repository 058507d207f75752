// What the small-screen and menu window tests check of a window: where it stands against the
// screen and the main window's bars, and whether its controls show their texts whole.
#pragma once

#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "window_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace orvanel::ui::windowcheck {

// The start as the user meets it: the splash, then a click on its picture; `main` is the main
// window once it is shown maximised and active.
inline void startFromTheSplash(frmMain*& main) {
    frmSplash* splash = Forms::get<frmSplash>();
    splash->Timer3->stop();
    splash->Timer1->stop();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    splash->Image1_Click();
    main = Forms::frmMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(main->isMaximized());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The band of the screen under the main window's title bar, menu bar and top bar.
inline QRect barsOf(const frmMain* main) {
    const QRect frame = main->frameGeometry();
    return QRect(frame.topLeft(), QPoint(frame.right(), globalRect(main->tbToolBar).bottom()));
}

// Every shown top-level window but the main window, menus and tooltips.
inline QSet<QWidget*> shownWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != Forms::frmMain() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            out << w;
    return out;
}

inline QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// The texts a window shows cut short at its size: "<control>: <text>" for every label, button,
// check or option box, list and combo box that lies inside the window and lacks room for its text.
inline QStringList cutTexts(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window->window()) continue;
        // Controls placed beyond the window's edges are never seen.
        if (!window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()).center())) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            const QRect room = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect needed = fm.boundingRect(room, flags, label->text());
            if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1)
                out << QStringLiteral("%1: %2 (%3 in %4)").arg(name, label->text(), rectText(needed), rectText(room));
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (box->text().isEmpty()) continue;
            const bool push = qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w);
            const int needed = push ? fm.horizontalAdvance(plain(box->text())) + 4 : box->sizeHint().width() - 2;
            if (needed > box->width() || fm.height() > box->height())
                out << QStringLiteral("%1: %2 (%3 wide in %4)").arg(name, box->text()).arg(needed).arg(box->width());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Three rows at least, each item's text whole unless the list scrolls sideways.
            const int rows = 3 * std::max(fm.height(), list->count() ? list->sizeHintForRow(0) : 0);
            if (list->viewport()->height() < rows)
                out << QStringLiteral("%1: %2 pixels high for three rows of %3")
                           .arg(name)
                           .arg(list->viewport()->height())
                           .arg(rows / 3);
            if (list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !list->horizontalScrollBar()->isVisible())
                for (int i = 0; i < list->count(); ++i) {
                    QListWidgetItem* item = list->item(i);
                    const QFontMetrics itemMetrics(item->data(Qt::FontRole).isValid() ? item->font() : list->font());
                    // A wrapping list shows an item whole when its row holds all its lines.
                    const bool cut = list->wordWrap()
                                         ? itemMetrics.boundingRect(QRect(0, 0, list->viewport()->width() - 4, 10000),
                                                                    Qt::TextWordWrap, item->text()).height() >
                                               list->visualItemRect(item).height()
                                         : itemMetrics.horizontalAdvance(item->text()) + 4 > list->viewport()->width();
                    if (cut) out << QStringLiteral("%1: %2").arg(name, item->text());
                }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The atlas prompt is framed by long dash runs on purpose; its word stands mid-field.
            const QString dashes(44, QLatin1Char('-'));
            if (combo->currentText().isEmpty() || combo->currentText() == dashes + " Atlas " + dashes) continue;
            // Another prompt framed by dash runs ("--- Liste des articles ---") is whole when its
            // words are: the closing dashes may run past the field.
            static const QRegularExpression framed(QStringLiteral("^(-+ .*\\S) -+$"));
            const auto prompt = framed.match(combo->currentText());
            const QString shown = prompt.hasMatch() ? prompt.captured(1) : combo->currentText();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            if (fm.horizontalAdvance(shown) > field.width())
                out << QStringLiteral("%1: %2 (%3 wide)").arg(name, combo->currentText()).arg(field.width());
        }
    }
    return out;
}

// A window the program opens over the window it belongs to (its parent's window, when that
// is another than the main window) stands over it: its frame's centre lies inside the owner's
// frame. Empty when it does, else what is wrong.
inline QString awayFromItsOwner(const QWidget* w) {
    const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (!owner || owner == Forms::frmMain() || !owner->isVisible() || owner->isMinimized()) return {};
    const QRect frame = wm::frameOnScreen(w), over = wm::frameOnScreen(owner);
    if (over.contains(frame.center())) return {};
    return QStringLiteral("at %1, not over its owner \"%2\" at %3").arg(rectText(frame), owner->windowTitle(), rectText(over));
}

// The window's title as the window manager's title bar shows it, whole: the title stands centred
// on the window, clear of the three buttons on one side (each about as wide as the bar is high),
// so the frame's width less that room on both sides holds the title in the window manager's font
// (sans, 8 points, bold). Empty when it does, else what is wrong.
inline QString cutTitle(const QWidget* w) {
    const QString title = w->windowTitle().trimmed();
    const int bar = wm::frameExtents(w).top();
    if (title.isEmpty() || bar <= 0) return {};
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(8);
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(title);
    const int room = wm::frameOnScreen(w).width() - 6 * bar;
    if (needed <= room) return {};
    return QStringLiteral("title \"%1\" %2 wide in a title bar of %3").arg(title).arg(needed).arg(room);
}

// A control's or form's placeholder name ("Command9", "Form1", "frmDocument"), and the
// program's name alone ("Orvanel", "Orvanel 2009"): neither names a window.
inline bool isPlaceholderText(const QString& text) {
    static const QRegularExpression placeholder(
        QStringLiteral("^((Command|Form|Label|Text|Check|Option|Combo|List|Picture|Frame)\\d*|frm[A-Z]\\w*)$"));
    return placeholder.match(text.trimmed()).hasMatch();
}
inline bool isBareProgramName(const QString& text) {
    static const QRegularExpression name(QStringLiteral("^Orvanel(\\s+\\d{4})?$"));
    return name.match(text.trimmed()).hasMatch();
}

// The window's caption names it: not empty (the window manager then shows the program's name
// in its title bar), not the program's name alone, not a placeholder. Empty when it does, else
// what is wrong.
inline QString namelessCaption(const QWidget* w) {
    const QString title = w->windowTitle().trimmed();
    if (title.isEmpty()) return QStringLiteral("no caption");
    if (isPlaceholderText(title) || isBareProgramName(title)) return QStringLiteral("caption \"%1\" names no window").arg(title);
    return {};
}

// The buttons and labels of a window that the user sees captioned with a placeholder
// ("Command9"): "<control>: <text>" for each.
inline QStringList placeholderCaptions(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window->window()) continue;
        if (!window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()).center())) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = plain(button->text());
        if (!text.isEmpty() && isPlaceholderText(text))
            out << QStringLiteral("%1: %2").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                          : w->objectName(),
                                                text);
    }
    return out;
}

// The category labels of a chart that it does not draw: each must be a shown text item of
// the view's scene.
inline QStringList undrawnLabels(const QGraphicsView* view, const QStringList& labels) {
    QSet<QString> drawn;
    for (const QGraphicsItem* item : view->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            drawn << text->toPlainText();
    QStringList out;
    for (const QString& label : labels)
        if (!drawn.contains(label)) out << label;
    return out;
}

}  // namespace orvanel::ui::windowcheck
