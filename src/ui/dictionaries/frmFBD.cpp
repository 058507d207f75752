#include "ui/dictionaries/frmFBD.h"

#include "core/dictionaries/english/isbe_fausset.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace orvanel::ui {

frmFBD::frmFBD(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtMot(new QLineEdit(this)),
      cboListe(new QComboBox(this)),
      btnGo(new QPushButton(QStringLiteral("ok"), this)),
      txtResultat(new QTextEdit(this)) {
    setWindowTitle(QStringLiteral("Fausset's Bible Dictionary"));
    setFixedSize(twipsToPixelsX(5445, this), twipsToPixelsY(3450, this));
    placeInTwips(txtMot, 0, 0, 1935, 495);
    placeInTwips(cboListe, 2040, 120, 2775, 315);
    placeInTwips(btnGo, 4920, 120, 495, 375);
    placeInTwips(txtResultat, 0, 600, 5415, 2850);
    txtMot->setToolTip(QStringLiteral("Saisissez votre recherche"));
    cboListe->setEditable(true);
    cboListe->setToolTip(QStringLiteral("Liste des articles disponibles"));
    btnGo->setDefault(true);
    btnGo->setAutoDefault(true);

    connect(btnGo, &QPushButton::clicked, this, &frmFBD::btnGo_Click);
    connect(txtMot, &QLineEdit::returnPressed, this, &frmFBD::btnGo_Click);
    connect(cboListe, &QComboBox::activated, this, &frmFBD::cboListe_Click);
    // A word typed in the box is the next word searched: the letter a miss leaves in the list
    // (or an entry chosen before) gives way to it, and the typing is never replaced.
    connect(txtMot, &QLineEdit::textEdited, this, &frmFBD::listGivesWayToTheBox);
    txtResultat->viewport()->installEventFilter(this);
    Form_Load();
}

void frmFBD::Form_Load() {
    cboListe->clear();
    if (const auto list = dataFolder().read(kFbdList))
        for (const std::string& item : fbdListItems(*list)) cboListe->addItem(toQt(item));
    cboListe->setCurrentIndex(-1);
    cboListe->setEditText(toQt(kFbdListCaption));
}

void frmFBD::cboListe_Click() {
    txtMot->clear();
    txtResultat->clear();
}

void frmFBD::btnGo_Click() {
    std::string word;
    const std::string listText = fromQt(cboListe->currentText());
    if (listText != kFbdListCaption) {
        word = listText;
        txtMot->setText(toQt(word));
    } else {
        if (const QString refused = latinLettersOnly(txtMot->text()); !refused.isEmpty()) {
            txtResultat->setPlainText(refused);
            return;
        }
        word = fromQt(txtMot->text());
    }
    const auto list = dataFolder().read(kFbdList);
    const auto text = dataFolder().read(kFbdText);
    const auto r = fbdLookUp(list ? *list : std::string(), text ? *text : std::string(), word);
    if (!r) return;
    QString shown = toQt(r->text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtResultat->setPlainText(shown);
    cboListe->setEditText(toQt(r->listText));
    if (r->noArticle) cboListe->setToolTip(toQt(kFbdTooltipAfterMiss));
}

void frmFBD::listGivesWayToTheBox() {
    if (cboListe->currentText() == toQt(kFbdListCaption)) return;
    cboListe->setCurrentIndex(-1);
    cboListe->setEditText(toQt(kFbdListCaption));
}

void frmFBD::txtResultat_DblClick() {
    listGivesWayToTheBox();
    txtMot->setText(toQt(fbdDblClickWord(fromQt(txtResultat->textCursor().selectedText()))));
    btnGo_Click();
}

bool frmFBD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtResultat->viewport() && event->type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, this, &frmFBD::txtResultat_DblClick);  // after the word is selected
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
