#include "ui/commentaries/verse_commentary.h"

#include "core/commentaries/commentary_records.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>

namespace orvanel::ui {

VerseCommentaryWindow::VerseCommentaryWindow(std::string_view file, const QString& caption, int width, int height,
                                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Command1(new QPushButton(this)),
      file_(file),
      text_(new QTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(static_cast<int>(width * scale), static_cast<int>(height * scale));
    QFont garamond(QStringLiteral("Garamond"));
    garamond.setPointSize(12);
    setFont(garamond);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &VerseCommentaryWindow::Command1_Click);
    centreOnScreen(this);
}

void VerseCommentaryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    text_->setGeometry(rect());
}

void VerseCommentaryWindow::Command1_Click() {
    const frmMain* main = Forms::frmMain();
    const std::string record =
        readCommentaryRecord(dataFolder(), file_, fromQt(main->cboLivre->currentText()),
                             fromQt(main->cboChapitre->currentText()), fromQt(main->cboverset->currentText()));
    if (record.empty()) {
        showMessage({toQt(kNoCommentary), {}, QMessageBox::Information, {}});
        close();
        return;
    }
    QString shown = toQt(record);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(shown);
    show();
    raise();
}

}  // namespace orvanel::ui
