#include "ui/grammars/frmReferences.h"

#include "core/grammars/references.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>

namespace orvanel::ui {

frmReferences::frmReferences(QWidget* parent)
    // A fixed tool window, not in the task bar, no minimise or maximise button.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboRef(new QComboBox(this)),
      btnGo(new QPushButton(QStringLiteral("Ok"), this)),
      txtPage(new QLineEdit(this)),
      btnPrecedent(new QPushButton(QStringLiteral("<"), this)),
      btnSuivant(new QPushButton(QStringLiteral(">"), this)),
      Command1(new QPushButton(QStringLiteral("X"), this)),
      Image1(new QLabel(this)),
      txtRefPage(new QLineEdit(this)),
      txtNombrePage(new QLineEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Références"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(589, 614);
    // The background: a quiet paper tone behind the page.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xDF, 0xCC));
    setPalette(p);

    cboRef->setEditable(true);
    cboRef->setEditText(QStringLiteral("Références"));
    cboRef->setGeometry(12, 12, 300, 26);
    btnGo->setGeometry(320, 12, 50, 26);
    btnPrecedent->setGeometry(390, 12, 30, 26);
    txtPage->setGeometry(424, 12, 60, 26);
    btnSuivant->setGeometry(488, 12, 30, 26);
    Command1->setGeometry(540, 12, 36, 26);
    Image1->setGeometry((589 - 417) / 2, 56, 417, 521);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    txtRefPage->hide();
    txtNombrePage->hide();

    connect(btnPrecedent, &QPushButton::clicked, this, &frmReferences::btnPrecedent_Click);
    connect(btnSuivant, &QPushButton::clicked, this, &frmReferences::btnSuivant_Click);
    connect(txtPage, &QLineEdit::textChanged, this, &frmReferences::txtPage_Change);
    connect(Command1, &QPushButton::clicked, this, &frmReferences::Command1_Click);

    centreOnScreen(this);
}

void frmReferences::btnPrecedent_Click() {
    if (const auto page = referencesPreviousPage(fromQt(txtPage->text()))) txtPage->setText(toQt(*page));
}

void frmReferences::btnSuivant_Click() {
    if (const auto page = referencesNextPage(fromQt(txtPage->text()))) txtPage->setText(toQt(*page));
}

void frmReferences::txtPage_Change() {
    // Any page that names no picture, or a picture that cannot be read, leaves the picture as it was.
    const auto file = referencesPicture(dataFolder(), fromQt(cboRef->currentText()), fromQt(txtPage->text()));
    if (!file) return;
    const auto bytes = readFileBytes(*file);
    QPixmap picture;
    if (bytes && picture.loadFromData(QByteArray::fromStdString(*bytes)))
        Image1->setPixmap(picture);
}

void frmReferences::Command1_Click() { close(); }

void frmReferences::keyPressEvent(QKeyEvent* event) {
    // "X" is also the window's cancel button: Esc closes it.
    if (event->key() == Qt::Key_Escape) return Command1_Click();
    QWidget::keyPressEvent(event);
}

}  // namespace orvanel::ui
