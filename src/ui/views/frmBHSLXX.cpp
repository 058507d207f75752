#include "ui/views/frmBHSLXX.h"
#include "ui/platform/fonts.h"

#include "core/analysis/passage.h"
#include "core/views/aligned.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/questions.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace orvanel::ui {

namespace {


QLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height) {
    auto* l = new QLabel(text, parent);
    placeInTwips(l, left, top, width, height);
    return l;
}

}  // namespace

frmBHSLXX::frmBHSLXX(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Parallel Aligned Hebrew-Aramaic and Greek Texts of Jewish Scriptures"));
    resize(twipsToPixelsX(6480, this), twipsToPixelsY(4515, this));
    setFont(fontOf("MS Sans Serif", 9.75, true));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    cboLivre = new QComboBox(this);
    cboLivre->setEditable(true);
    cboLivre->setInsertPolicy(QComboBox::NoInsert);
    cboLivre->setEditText(QStringLiteral("Livre"));
    placeInTwips(cboLivre, 0, 0, 2055, 360);
    txtChapitre = new QLineEdit(this);
    txtverset = new QLineEdit(this);
    for (QLineEdit* e : {txtChapitre, txtverset}) e->setAlignment(Qt::AlignCenter);
    placeInTwips(txtChapitre, 2040, 0, 975, 285);
    placeInTwips(txtverset, 3120, 0, 975, 285);
    btnGo = new QPushButton(QStringLiteral("ok"), this);
    btnGo->setDefault(true);
    placeInTwips(btnGo, 4200, 0, 615, 375);
    Label2 = label(this, QStringLiteral("chapitre"), 2040, 360, 975, 255);
    Label3 = label(this, QStringLiteral("verset"), 3120, 360, 975, 255);

    lblprecedent = label(this, QStringLiteral("<"), 240, 480, 375, 375);
    lblprecedent->setToolTip(toQt("Verset pr\xE9" "cedent"));
    lblsuivant = label(this, QStringLiteral(">"), 6000, 600, 375, 375);
    lblsuivant->setToolTip(QStringLiteral("Verset suivant"));
    for (QLabel* l : {lblprecedent, lblsuivant}) {
        l->setFont(fontOf("MS Sans Serif", 18, true));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    lstHebreu = new QListWidget(this);
    lstHebreu->setFont(fontOf("Bwhebb", 20.25, false));
    placeInTwips(lstHebreu, 240, 960, 2775, 2580);
    lstGrec = new QListWidget(this);
    lstGrec->setFont(fontOf("Grenet", 12, true));
    placeInTwips(lstGrec, 3000, 960, 3255, 2760);
    for (QListWidget* l : {lstHebreu, lstGrec}) l->setSelectionMode(QAbstractItemView::SingleSelection);

    lblMotNumero = label(this, QString(), 6120, 2640, 735, 375);
    lblMot = label(this, QString(), 240, 3960, 4935, 1215);
    lblMot->setFont(fontOf("MS Sans Serif", 18, true));
    Label1 = label(this, QStringLiteral("X"), 6120, 4200, 735, 495);
    styleCloseLabel(Label1);
    Label1->installEventFilter(this);
    // The notes stand below the first size of the window: enlarged, it shows them.
    Label4 = label(this, QStringLiteral("Notes"), 480, 6720, 1215, 375);
    Text1 = new QTextEdit(this);
    Text1->setFont(fontOf("Times New Roman", 8.25, false));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setAcceptRichText(false);
    placeInTwips(Text1, 1320, 6720, 4575, 735);

    connect(btnGo, &QPushButton::clicked, this, &frmBHSLXX::btnGo_Click);
    for (QLineEdit* e : {cboLivre->lineEdit(), txtChapitre, txtverset})
        connect(e, &QLineEdit::returnPressed, this, &frmBHSLXX::btnGo_Click);
    connect(txtverset, &QLineEdit::textChanged, this, &frmBHSLXX::txtVerset_Change);
    // A click, or a move with the keys, on either list.
    connect(lstHebreu, &QListWidget::itemClicked, this, &frmBHSLXX::lstHebreu_Click);
    connect(lstGrec, &QListWidget::itemClicked, this, &frmBHSLXX::lstGrec_Click);
    connect(lstHebreu, &QListWidget::currentRowChanged, this, &frmBHSLXX::lstHebreu_Click);
    connect(lstGrec, &QListWidget::currentRowChanged, this, &frmBHSLXX::lstGrec_Click);

    Form_Load();
    centreOnScreen(this);
}

bool frmBHSLXX::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblprecedent) lblprecedent_Click();
        else if (watched == lblsuivant) lblsuivant_Click();
        else if (watched == Label1) {
            Label1_Click();  // unloads the window
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBHSLXX::Form_Load() {
    for (std::string_view book : alignedWindowBooks()) cboLivre->addItem(toQt(book));
    cboLivre->setEditText(toQt("Gen\xE8se"));
    txtChapitre->setText(QStringLiteral("1"));
    txtverset->setText(QStringLiteral("1"));
    btnGo_Click();
}

void frmBHSLXX::btnGo_Click() {
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtverset->text());
    if (book.empty() || chapter.empty() || verse.empty()) return;
    const AlignedVerse aligned = readAlignedVerse(dataFolder(), book, chapter, verse);
    {
        // Filling the lists is no click on a word.
        const QSignalBlocker quietHebrew(lstHebreu);
        const QSignalBlocker quietGreek(lstGrec);
        lstHebreu->clear();
        lstGrec->clear();
        for (const std::string& w : aligned.hebrew) lstHebreu->addItem(toQt(w));
        for (const std::string& w : aligned.greek) lstGrec->addItem(toQt(w));
    }
    lblMot->clear();
    // The notes of this verse alone.
    Text1->setPlainText(toQt(aligned.notes));
    // A missing book file is said when the user works in the window; a work window stays quiet.
    if (!aligned.message.empty() && isVisible())
        showMessage({toQt(aligned.message), QStringLiteral("Orvanel"), QMessageBox::Warning, {}, this});
}

void frmBHSLXX::txtVerset_Change() { btnGo_Click(); }

void frmBHSLXX::stepVerse(int step) {
    // No bound and no change of chapter: a verse that does not exist shows empty lists.
    txtverset->setText(toQt(steppedVerse(fromQt(txtverset->text()), step)));
}
void frmBHSLXX::lblprecedent_Click() { stepVerse(-1); }
void frmBHSLXX::lblsuivant_Click() { stepVerse(+1); }

void frmBHSLXX::wordClicked(QListWidget* clicked, QListWidget* other) {
    const int i = clicked->currentRow();
    if (i < 0 || i >= other->count()) return;
    lblMotNumero->setText(QString::number(i));
    {
        // The other list follows; its own click would end on this same pair.
        const QSignalBlocker quiet(other);
        other->setCurrentRow(i);
    }
    QFont f = other->font();
    f.setPointSize(22);
    f.setBold(true);
    lblMot->setFont(f);
    lblMot->setText(other->item(i)->text());
}
void frmBHSLXX::lstHebreu_Click() { wordClicked(lstHebreu, lstGrec); }
void frmBHSLXX::lstGrec_Click() { wordClicked(lstGrec, lstHebreu); }

void frmBHSLXX::Label1_Click() {
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("BHS"));
    bible->btnGo_Click();
    Forms::unload<frmBHSLXX>();
}

}  // namespace orvanel::ui
