#include "ui/shell/forms.h"

#include "ui/shell/frmMain.h"

#include <QTimer>
#include <map>

namespace orvanel::ui {

namespace {

std::map<std::type_index, QPointer<QWidget>>& windowSlots() {
    static std::map<std::type_index, QPointer<QWidget>> all;
    return all;
}

}  // namespace

ui::frmMain* Forms::frmMain() { return get<ui::frmMain>(); }

QPointer<QWidget>& Forms::slotFor(std::type_index type) { return windowSlots()[type]; }

void Forms::unloadSlot(QPointer<QWidget>& slot) {
    if (!slot) return;
    QWidget* w = slot.data();
    slot = nullptr;
    w->close();
    delete w;
}

void Forms::unloadOnceClosed(std::type_index type, QWidget* window) {
    QTimer::singleShot(0, window, [type, window] {
        QPointer<QWidget>& slot = slotFor(type);
        if (slot == window && !window->isVisible()) unloadSlot(slot);
    });
}

void Forms::unloadAll() {
    for (auto& [type, slot] : windowSlots()) unloadSlot(slot);
}

}  // namespace orvanel::ui
