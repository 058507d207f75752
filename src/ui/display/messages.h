// Message boxes of the passage windows and the main window, through one door: the program shows
// them modal; a test installs a hook that records them instead, so nothing waits for a click.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace orvanel::ui {

struct MessageRequest {
    QString text = {};
    QString title = {};
    QMessageBox::Icon icon = QMessageBox::Information;
    QString detail = {};  // a second, smaller paragraph; empty for none
    QWidget* parent = nullptr;  // the window the box belongs to; the active window if none
};

// Shows the message modal (OK only), or hands it to the hook when one is installed.
void showMessage(const MessageRequest& message);

// A French text laid out left to right whatever it quotes: a text whose first letter is Hebrew
// (a word the user typed, quoted first) gets a left-to-right mark before it, which is not seen.
QString leftToRight(const QString& text);

// Runs before every message, shown or handed to the hook: a window that stays in front of the
// others (the splash) steps aside so that the box is seen. Empty: nothing. Returns the previous.
using BeforeMessage = std::function<void()>;
BeforeMessage setBeforeMessage(BeforeMessage before);

// After a modal window closed: a widget that was under the pointer when it opened, and no
// longer is, loses its hover look (the pointer's leaving was not told while the window was up).
void clearStaleHover();

using MessageHook = std::function<void(const MessageRequest&)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
MessageHook setMessageHook(MessageHook hook);

}  // namespace orvanel::ui
