#include "ui/commentaries/frmRWP.h"

#include "core/commentaries/word_pictures.h"
#include "ui/analysis/frmBible.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

constexpr const char* kNewTestament[] = {
    "Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains", "1 Corinthiens", "2 Corinthiens",
    "Galates", "Eph\xE9siens", "Philippiens", "Colossiens", "1 Thessaloniciens", "2 Thessaloniciens",
    "1 Timoth\xE9" "e", "2 Timoth\xE9" "e", "Tite", "Phil\xE9mon", "H\xE9" "breux", "Jacques", "1 Pierre",
    "2 Pierre", "1 Jean", "2 Jean", "3 Jean", "Jude", "R\xE9v\xE9lation",
};

constexpr int kWidth = 9600;
constexpr int kHeight = 7200;
constexpr int kTopRow = 480;

}  // namespace

frmRWP::frmRWP(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtVerset(new QLineEdit(this)),
      btnGo(new QPushButton(this)),
      Command2(new QPushButton(this)),
      web(new WebBrowser(this)),
      txtResultat(new QTextEdit(this)),
      btnFermer(new ClickLabel(QStringLiteral("X"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // the frame's close button unloads the window
    setWindowTitle(QStringLiteral("Robertson's Word Pictures in the New Testament"));
    setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(kHeight, this));
    cboLivre->setEditable(true);
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtVerset->setAlignment(Qt::AlignCenter);
    btnGo->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Command2->setToolTip(QString::fromUtf8("Ouvrir cette référence au format CHM (+ Préface & Introductions)"));
    styleCloseLabel(btnFermer);
    btnFermer->setAlignment(Qt::AlignCenter);
    btnFermer->onClick = [this] { btnFermer_Click(); };
    txtResultat->hide();
    placeInTwips(cboLivre, 60, 60, 2400, 330);
    placeInTwips(txtChapitre, 2520, 60, 600, 330);
    placeInTwips(txtVerset, 3180, 60, 600, 330);
    placeInTwips(btnGo, 3840, 30, 450, 390);
    placeInTwips(Command2, 4350, 30, 450, 390);
    placeInTwips(btnFermer, kWidth - 420, 60, 360, 330);
    web->setGeometry(0, twipsToPixelsY(kTopRow, this), width(), height() - twipsToPixelsY(kTopRow, this));

    connect(txtVerset, &QLineEdit::textChanged, this, &frmRWP::txtVerset_Change);
    connect(btnGo, &QPushButton::clicked, this, &frmRWP::btnGo_Click);
    connect(Command2, &QPushButton::clicked, this, &frmRWP::Command2_Click);
    // Enter in any box is the default button.
    for (QLineEdit* box : {cboLivre->lineEdit(), txtChapitre, txtVerset})
        connect(box, &QLineEdit::returnPressed, this, &frmRWP::btnGo_Click);
    Form_Load();
}

void frmRWP::Form_Load() {
    for (const char* book : kNewTestament) cboLivre->addItem(toQt(book));
    cboLivre->setCurrentIndex(-1);
}

void frmRWP::openAt(const QString& book, const QString& chapter, const QString& verse) {
    cboLivre->setEditText(book);
    txtChapitre->setText(chapter);
    {
        const QSignalBlocker quiet(txtVerset);
        txtVerset->setText(verse);
    }
    txtVerset_Change();
    if (parentWidget() == nullptr && Forms::isLoaded<frmBible>()) {
        // Centred on its owner, the analysis window, the first time.
        const QWidget* owner = Forms::get<frmBible>();
        if (owner->isVisible() && !isVisible()) move(owner->frameGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void frmRWP::txtVerset_Change() {
    txtResultat->clear();
    const RwpPage page = fctLireRWP(dataFolder(), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                                    fromQt(txtVerset->text()));
    txtResultat->setPlainText(toQt(page.text));
    showBuiltPage(web, kRwpPage, page.text + "\r\n");
}

void frmRWP::btnGo_Click() { txtVerset_Change(); }

void frmRWP::Command2_Click() { openDocument(dataFolder().fullPath(kRwpHelpFile), this); }

void frmRWP::btnFermer_Click() {
    hide();
    if (Forms::isLoaded<frmBible>()) Forms::get<frmBible>()->btnGo->setFocus();
}

}  // namespace orvanel::ui
