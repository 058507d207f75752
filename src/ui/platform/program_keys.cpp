#include "ui/platform/program_keys.h"

#include <QAction>
#include <QApplication>
#include <QWebEngineView>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace orvanel::ui {

namespace {

constexpr char kGivesWay[] = "orvanelProgramKeysFirst";
constexpr char kClosesOnEscape[] = "orvanelClosesOnEscape";

bool givesWay(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(kGivesWay).toBool()) return true;
        if (w->isWindow()) break;
    }
    return false;
}

// Before a key is pressed the focus widget is asked whether it wants the key itself (a
// shortcut override); answered for it here, the window's command runs instead.
class ProgramKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(watched);
        return givesWay(widget) && isProgramKey(widget, static_cast<QKeyEvent*>(event));
    }
};

// Escape that no widget of a modal window (or of a window marked to close on Escape, while it
// has the keys) took comes up to the window (Qt hands an ignored key to the widget's parents, up
// to its window). The window is asked first, its own key handling may use the key; when it
// leaves it too, the window closes as by its close box, which runs its closing steps (an editor
// that asks before losing text can still keep the window open).
// A drop-down list or a menu open takes Escape first, also over a button of the window whose
// shortcut is Escape: that key closes the list alone.
class EscapeClosesModal : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                key->accept();
                return true;
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress || asking_ || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        auto* window = static_cast<QWidget*>(watched);
        // A page of the window has the keys: the web engine keeps Escape (no page of these
        // windows uses it), so it is taken here for the window.
        if (!window->isWindow()) {
            bool inPage = false;
            for (QWidget* w = window->parentWidget(); w && !inPage; w = w->parentWidget())
                inPage = qobject_cast<QWebEngineView*>(w) != nullptr;
            if (!inPage) return false;
            window = window->window();
        }
        if (!window->isWindow() || !window->isVisible() || qobject_cast<QDialog*>(window) ||
            window->windowType() == Qt::Popup || QApplication::activePopupWidget())
            return false;
        const bool blocking = window->isModal() && QApplication::activeModalWidget() == window;
        const bool marked = window->property(kClosesOnEscape).toBool() && !QApplication::activeModalWidget() &&
                            QApplication::activeWindow() == window;
        if (!blocking && !marked) return false;
        QKeyEvent asked(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        asking_ = true;
        QCoreApplication::sendEvent(window, &asked);
        asking_ = false;
        if (!asked.isAccepted() && window->isVisible()) window->close();
        return true;
    }

private:
    bool asking_ = false;
};

}  // namespace

bool isProgramKey(const QWidget* widget, const QKeyEvent* key) {
    if (!widget || key->key() == 0 || key->key() == Qt::Key_unknown) return false;
    const QKeySequence pressed(key->keyCombination());
    const QWidget* window = widget->window();
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut &&
            action->shortcuts().contains(pressed))
            return true;
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->isEnabled() && shortcut->context() != Qt::WidgetShortcut && shortcut->keys().contains(pressed))
            return true;
    }
    return false;
}

void letProgramKeysWin(QWidget* widget) {
    static ProgramKeys* filter = nullptr;
    if (!filter) {
        filter = new ProgramKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    widget->setProperty(kGivesWay, true);
}

void letEscapeClose(QWidget* window) { window->setProperty(kClosesOnEscape, true); }

void letEscapeCloseModalWindows() {
    static EscapeClosesModal* filter = nullptr;
    if (filter) return;
    filter = new EscapeClosesModal(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace orvanel::ui
