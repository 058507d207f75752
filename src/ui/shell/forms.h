// The single windows of the program: one default instance each, created on first use and
// kept until unloaded. (Document, plain-text and result-list windows are new per request and
// are not kept here.)
#pragma once

#include <QPointer>
#include <QWidget>
#include <typeindex>

namespace orvanel::ui {

class frmMain;

class Forms {
public:
    static ui::frmMain* frmMain();

    // The default instance of a window class, created (not shown) on first use.
    template <class W>
    static W* get() {
        QPointer<QWidget>& slot = slotFor(typeid(W));
        if (!slot) slot = new W();
        return static_cast<W*>(slot.data());
    }

    // Makes a window under construction the default instance before its load runs, so that
    // what the load opens, and what those windows ask of it, finds this window, never a new one.
    template <class W>
    static void adopt(W* window) {
        slotFor(typeid(W)) = window;
    }

    // Whether the default instance exists now.
    template <class W>
    static bool isLoaded() {
        return !slotFor(typeid(W)).isNull();
    }

    // Closes and destroys the default instance, if any; the next use creates a new one.
    template <class W>
    static void unload() {
        unloadSlot(slotFor(typeid(W)));
    }

    // After a window's close: at the next turn of the event loop, the default instance is
    // unloaded if it is still this window and still closed (a caller may have unloaded it and
    // loaded a new one meanwhile), so that the next use starts afresh.
    template <class W>
    static void unloadOnceClosed(W* window) {
        unloadOnceClosed(typeid(W), window);
    }

    // Closes and destroys every default instance.
    static void unloadAll();

private:
    static QPointer<QWidget>& slotFor(std::type_index type);
    static void unloadSlot(QPointer<QWidget>& slot);
    static void unloadOnceClosed(std::type_index type, QWidget* window);
};

}  // namespace orvanel::ui
