#include "ui/platform/paste_guard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

// The text box a key or a click goes to: the box itself (keys) or its viewport (clicks).
bool isTextBox(QObject* watched) {
    const auto isBox = [](QObject* o) { return qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o); };
    if (isBox(watched)) return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->parentWidget() && isBox(widget->parentWidget()) &&
           qobject_cast<QAbstractScrollArea*>(widget->parentWidget())->viewport() == widget;
}

bool holdsNothing(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return !data || data->formats().isEmpty();
}

class EmptyPasteGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste) || !isTextBox(watched)) return false;
            // Shift+Insert reads the selection where the system has one, as the text box does.
            const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                                   key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            if (!holdsNothing(selection ? QClipboard::Selection : QClipboard::Clipboard)) return false;
            key->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
                !isTextBox(watched) || !holdsNothing(QClipboard::Selection))
                return false;
            return true;
        }
        default: return false;
        }
    }
};

}  // namespace

void guardEmptyPastes() {
    static EmptyPasteGuard* guard = nullptr;
    if (guard) return;
    guard = new EmptyPasteGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

}  // namespace orvanel::ui
