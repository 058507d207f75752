#include "ui/display/frmTxt.h"

#include "ui/display/childframe.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>

namespace orvanel::ui {

frmTxt::frmTxt(QWidget* parent)
    // Until it is loaded the window waits, hidden, under the main window.
    : QWidget(parent ? parent : Forms::frmMain()), rtf(new LegacyTextBox(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QApplication::windowIcon());
    rtf->setAcceptRichText(false);
    rtf->setLineWrapMode(QTextEdit::WidgetWidth);
    rtf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Once the box has selected the word under the pointer.
    connect(rtf, &LegacyTextBox::wordDoubleClicked, this, [this] { QTimer::singleShot(0, this, &frmTxt::rtf_DblClick); });
    hide();
}

void frmTxt::Form_Load() {
    if (subWindow_) return;
    subWindow_ = loadAsChild(this, subWindow_);
    Form_Resize();
}

void frmTxt::Show() {
    Form_Load();
    bringToFront(subWindow_);
}

void frmTxt::setTextAlignment(Qt::Alignment alignment) {
    QTextDocument* doc = rtf->document();
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(alignment);
    doc->setDefaultTextOption(option);
}

Qt::Alignment frmTxt::textAlignment() const { return rtf->document()->defaultTextOption().alignment(); }

void frmTxt::Form_Resize() { fitInFrame(this, rtf); }

void frmTxt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

}  // namespace orvanel::ui
