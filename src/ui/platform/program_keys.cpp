#include "ui/platform/program_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace orvanel::ui {

namespace {

constexpr char kGivesWay[] = "orvanelProgramKeysFirst";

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

}  // namespace orvanel::ui
