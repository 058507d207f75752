#include "ui/commentaries/frmJFB.h"

#include "core/commentaries/commentary_records.h"

#include <QEvent>
#include <QTextEdit>
#include <QTimer>

namespace orvanel::ui {

frmJFB::frmJFB(QWidget* parent)
    : VerseCommentaryWindow(kJfbFile,
                            QStringLiteral("Jamieson, Fausset & Brown,  Commentary Critical and Explanatory on the "
                                           "Whole Bible (1871)"),
                            548, 305, parent) {
    txtJFB()->viewport()->installEventFilter(this);
}

bool frmJFB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtJFB()->viewport() && event->type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, this, &QWidget::close);
    return VerseCommentaryWindow::eventFilter(watched, event);
}

}  // namespace orvanel::ui
