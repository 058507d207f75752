#include "ui/display/rtfDoc.h"

#include "ui/display/childframe.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

}  // namespace

rtfDoc::rtfDoc(QWidget* parent)
    // Until it is loaded the window waits, hidden, under the main window.
    : QWidget(parent ? parent : Forms::frmMain()), rtf(new QTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QApplication::windowIcon());
    rtf->setAcceptRichText(false);
    rtf->viewport()->setMouseTracking(true);
    rtf->viewport()->installEventFilter(this);
    hide();
}

void rtfDoc::Form_Load() {
    if (subWindow_) return;
    subWindow_ = loadAsChild(this, subWindow_);
    Form_Resize();
}

void rtfDoc::Show() {
    Form_Load();
    bringToFront(subWindow_);
}

void rtfDoc::Form_Resize() { fitInFrame(this, rtf); }

void rtfDoc::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

bool rtfDoc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rtf->viewport() && event->type() == QEvent::MouseMove)
        rtf_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
}

void rtfDoc::rtf_MouseMove(QPoint point) { setWindowTitle(RichWordOver(rtf, point)); }

QString rtfDoc::RichWordOver(QTextEdit* box, QPoint point) {
    const QTextCursor cursor = box->cursorForPosition(point);
    int index = cursor.position();
    // The cursor lands on the nearest gap between characters: when that gap lies right of the
    // point, the character under the point is the one before it.
    if (index > 0 && box->cursorRect(cursor).left() > point.x()) --index;
    return wordAt(box->document(), index);
}

QString rtfDoc::wordAt(const QTextDocument* document, int index) {
    const int count = document->characterCount();
    if (index < 0 || index >= count) return {};
    if (!isWordChar(document->characterAt(index))) return {};
    int first = index;
    while (first > 0 && isWordChar(document->characterAt(first - 1))) --first;
    int last = index;
    while (last + 1 < count && isWordChar(document->characterAt(last + 1))) ++last;
    QString word;
    word.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) word += document->characterAt(i);
    return word;
}

}  // namespace orvanel::ui
