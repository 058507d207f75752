#include "ui/dictionaries/frmGrecHebreu.h"

#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace orvanel::ui {

EquivalenceWindow::EquivalenceWindow(EquivalenceList list, const QString& caption, const QString& button,
                                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("Mot ou  n° Strong"), this)),
      txtStrong(new QLineEdit(this)),
      Command1(new QPushButton(button, this)),
      txtResultat(new QTextEdit(this)),
      Command2(new QPushButton(QStringLiteral("&ok"), this)),
      Text1(new QPlainTextEdit(this)),
      list_(list) {
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(twipsToPixelsX(4530, this), twipsToPixelsY(3060, this));
    placeInTwips(Label1, 120, 120, 1575, 255);
    placeInTwips(txtStrong, 120, 360, 1575, 375);
    placeInTwips(Command1, 1800, 360, 2535, 375);
    placeInTwips(txtResultat, 120, 840, 4215, 1575);
    placeInTwips(Command2, 3480, 2520, 855, 375);
    QFont label(QStringLiteral("Times New Roman"));
    label.setPointSizeF(9);
    label.setBold(true);
    Label1->setFont(label);
    QFont box(QStringLiteral("Times New Roman"));
    box.setPointSizeF(12);
    txtStrong->setFont(box);
    txtResultat->setReadOnly(true);
    Text1->hide();
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &EquivalenceWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(txtStrong, &QLineEdit::returnPressed, this, &EquivalenceWindow::Command1_Click);
}

void EquivalenceWindow::Command1_Click() {
    txtResultat->clear();
    const Equivalences r = fctCorrespondants(dataFolder(), fromQt(txtStrong->text()), list_);
    if (!r.message.empty()) {
        txtResultat->setPlainText(toQt(r.message));
        return;
    }
    QStringList lines;
    for (const std::string& line : r.lines) lines << toQt(line);
    txtResultat->setPlainText(lines.join(QLatin1Char('\n')));
}

void EquivalenceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return Command2_Click();  // the cancel button "&ok"
    QWidget::keyPressEvent(event);
}

frmGrecHebreu::frmGrecHebreu(QWidget* parent)
    : EquivalenceWindow(EquivalenceList::GreekHebrew, QStringLiteral("Lexique grec/hébreu"),
                        QStringLiteral("&Correspondant(s) hébreu"), parent),
      Command3(new QPushButton(QStringLiteral("&voir hébreu"), this)) {
    setObjectName(QStringLiteral("frmGrecHebreu"));
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, &frmGrecHebreu::Command3_Click);
}

void frmGrecHebreu::Command2_Click() { Forms::unload<frmGrecHebreu>(); }

void frmGrecHebreu::Command3_Click() { (void)txtStrong->text(); }

frmHebreuGrec::frmHebreuGrec(QWidget* parent)
    : EquivalenceWindow(EquivalenceList::HebrewGreek, QStringLiteral("Lexique hébreu/grec"),
                        QStringLiteral("&Correspondant(s) grec"), parent) {
    setObjectName(QStringLiteral("frmHebreuGrec"));
}

void frmHebreuGrec::Command2_Click() { Forms::unload<frmHebreuGrec>(); }

}  // namespace orvanel::ui
