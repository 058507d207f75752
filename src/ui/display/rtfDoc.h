// The results-list window: a child window of the main window around one rich-text box that
// shows a list of results as plain text. While the pointer moves over the text, the caption
// shows the word under it. Whoever creates one fills it:
//   auto* list = new rtfDoc;
//   list->rtf->setPlainText(text);
//   list->setWindowTitle(caption);
//   list->Show();
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QMdiSubWindow;
class QTextDocument;
class QTextEdit;

namespace orvanel::ui {

class rtfDoc : public QWidget {
    Q_OBJECT
public:
    explicit rtfDoc(QWidget* parent = nullptr);

    QTextEdit* const rtf;

    // Loads the window (if not yet) and brings it to the front.
    void Show();
    bool isLoaded() const { return subWindow_ != nullptr; }
    QMdiSubWindow* subWindow() const { return subWindow_; }

    // The word under a point of the box (viewport pixels): the run of "0"-"9", "a"-"z",
    // "A"-"Z" and "_" around the character there; empty between words. Every character
    // counts, the first one and those far into a long text included.
    static QString RichWordOver(QTextEdit* box, QPoint point);
    // The same rule on a character index of a document.
    static QString wordAt(const QTextDocument* document, int index);

    void Form_Load();
    void Form_Resize();
    void rtf_MouseMove(QPoint point);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* subWindow_ = nullptr;
};

}  // namespace orvanel::ui
