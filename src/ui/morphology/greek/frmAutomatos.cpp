#include "ui/morphology/greek/frmAutomatos.h"

#include "core/morphology/greek/analytic_lxx.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"
#include "ui/analysis/frmBible.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolTip>

namespace orvanel::ui {

namespace {

QString version() { return Forms::get<frmBible>()->cboVersion->currentText(); }

QLabel* etiquette(QWidget* p, const QString& t, double l, double top, double w = 0, double h = 0) {
    auto* lb = new ClickLabel(t, p);
    if (w > 0)
        placeInTwips(lb, l, top, w, h);
    else
        placeInTwips(lb, l, top, 1500, 300);
    return lb;
}

}  // namespace

frmAutomatos::frmAutomatos() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Verse Glossor"));
    RichTextBox1 = new LegacyTextBox(this);
    RichTextBox1->setReadOnly(true);
    placeInTwips(RichTextBox1, 0, 0, 6615, 1815);
    RichTextBox1->viewport()->setMouseTracking(true);
    RichTextBox1->viewport()->installEventFilter(this);
    etiquette(this, "Mot", 360, 1920);
    Label1 = etiquette(this, {}, 360, 2280, 2295, 615);
    QFont symbole("Symbol");
    symbole.setPointSizeF(14.25);
    Label1->setFont(symbole);
    etiquette(this, QString::fromUtf8("Définitions possibles"), 3360, 1920, 3000, 300);
    lblResultat = etiquette(this, {}, 3360, 2280, 3015, 1815);
    lblResultat->setWordWrap(true);
    lblResultat->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    etiquette(this, "Strong", 240, 4200);
    lblStrong = etiquette(this, {}, 240, 4560, 1935, 495);
    Label3 = etiquette(this, "Morphologie", 3480, 4200);
    Line5 = new QWidget(this);
    placeInTwips(Line5, 3480, 4480, 1500, 15);
    Line5->setStyleSheet("background: black");
    lblMorpho = etiquette(this, {}, 3480, 4560, 2415, 855);
    lblMorpho->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(Label3), Line5, static_cast<QWidget*>(lblMorpho)}) w->hide();
    auto fleche = [this](const QString& t, const QString& tip, double l, double top) {
        auto* c = static_cast<ClickLabel*>(etiquette(this, t, l, top, 300, 450));
        c->setToolTip(tip);
        return c;
    };
    Label4 = fleche("<", QString::fromUtf8("Verset précédent"), 6720, 0);
    Label5 = fleche(">", QString::fromUtf8("Verset suivant"), 6720, 480);
    Label6 = fleche("+", QString::fromUtf8("+ d'info : agrandir cette fenêtre"), 6720, 1200);
    Label7 = fleche("-", QString::fromUtf8("- d'info : rétrécir cette fenêtre"), 6840, 1440);
    Label4->onClick = [this] { Label4_Click(); };
    Label5->onClick = [this] { Label5_Click(); };
    Label6->onClick = [this] { Label6_Click(); };
    Label7->onClick = [this] { Label7_Click(); };
    Command1 = new QPushButton("X", this);
    placeInTwips(Command1, 6480, 5040, 495, 375);
    Command1->setShortcut(Qt::Key_Escape);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    resize(twipsToPixelsX(7005), twipsToPixelsY(1830));
    Form_Load();
}

bool frmAutomatos::isShownNow() {
    return Forms::isLoaded<frmAutomatos>() && Forms::get<frmAutomatos>()->isVisible();
}

void frmAutomatos::remplirLXX() {
    // The item file is written from the analytic verse of the passage before it is read.
    frmBible* b = Forms::get<frmBible>();
    ecrireItemsLXX(dataFolder(), fromQt(b->cboLivre->currentText()), fromQt(b->txtChapitre->text()),
                   fromQt(b->txtVerset->text()));
    std::string texte;
    if (const auto file = dataFolder().read("\\modules\\LXX\\temp.txt")) {
        LineCursor lines(*file);
        std::string_view line;
        while (lines.next(line)) texte += line.substr(0, line.find('{'));
    }
    RichTextBox1->setPlainText(toQt(texte));
}

void frmAutomatos::Form_Load() {
    frmBible* b = Forms::get<frmBible>();
    b->btnGo_Click();
    const QString v = version();
    if (v == "LXX") {
        remplirLXX();
    } else if (v == "WHM") {
        RichTextBox1->clear();
    } else {
        RichTextBox1->showTextOf(b->txtPassage);
        RichTextBox1->setAlignment(b->txtPassage->alignment());
        QFont f = Label1->font();
        f.setFamily(b->txtPassage->font().family());
        Label1->setFont(f);
        setWindowTitle("Verse Glossor : " + b->lblChapitre->text());
    }
}

QString frmAutomatos::RichWordOver(const QPoint& pos) const {
    const int index = RichTextBox1->textIndexAt(pos);
    return toQt(motSousIndex(fromQt(RichTextBox1->toPlainText()), index));
}

void frmAutomatos::RichTextBox1_MouseMove(const QPoint& pos) {
    const QString mot = RichWordOver(pos);
    if (version() == "WHM") {
        RichTextBox1->setToolTip(toQt(codeWHM(dataFolder(), fromQt(mot))));
        return;
    }
    if (mot != Label1->text()) setMot(mot);
    if (version() == "LXX") setMot(toQt(motSymbole(fromQt(mot))));
}

void frmAutomatos::setMot(const QString& mot) {
    if (Label1->text() == mot) return;
    Label1->setText(mot);
    Label1_Change();
}

void frmAutomatos::Label1_Change() {
    lblResultat->clear();
    lblStrong->clear();
    lblMorpho->clear();
    const QString v = version();
    if ((v == "LXX" || v == "BHS+" || v == "W/H & Strong") && analyse_ != Label1->text()) {
        analyse_ = Label1->text();
        lblAnalyse_Change();
    }
}

void frmAutomatos::lblAnalyse_Change() {
    if (analyse_.isEmpty()) return;
    const std::string mot = fromQt(analyse_);
    const QString v = version();
    if (v == "W/H & Strong") {
        montrer(fctAutomatosWH(dataFolder(), mot, rechercheStrongLexique(dataFolder(), StrongLexicon::Greek)));
    } else if (v == "BHS+") {
        Forms::get<frmBible>()->btnGo_Click();
        montrer(fctAutomatosBHS(dataFolder(), mot, rechercheStrongLexique(dataFolder(), StrongLexicon::Hebrew)));
    } else if (v == "LXX") {
        Forms::get<frmBible>()->btnGo_Click();
        montrer(fctAutomatosLXX(dataFolder(), mot, rechercheStrongLexique(dataFolder(), StrongLexicon::Greek)));
    }
}

void frmAutomatos::montrer(const AnalyseSurvol& r) {
    lblStrong->setText(toQt(r.lblStrong));
    lblResultat->setText(toQt(r.lblResultat));
    lblMorpho->setText(toQt(r.lblMorpho));
    RichTextBox1->setToolTip(toQt(r.infobulle));
    if (!r.analyse) return;
    for (QWidget* w : {static_cast<QWidget*>(Label3), Line5, static_cast<QWidget*>(lblMorpho)})
        w->setVisible(r.morphoVisible);
}

void frmAutomatos::pas(int step) {
    frmBible* b = Forms::get<frmBible>();
    if (step < 0)
        b->lblprecedent_Click();
    else
        b->lblsuivant_Click();
    if (version() == "LXX") {
        b->mnuAutomatos_Click();
        remplirLXX();
    } else {
        RichTextBox1->setHebrewLayout(b->txtPassage->hebrewLayout());
        RichTextBox1->setPlainText(b->txtPassage->toPlainText());
    }
    RichTextBox1->setAlignment(b->txtPassage->alignment());
    setWindowTitle("Verse Glossor : " + b->lblChapitre->text());
}

void frmAutomatos::Label4_Click() { pas(-1); }
void frmAutomatos::Label5_Click() { pas(1); }

void frmAutomatos::Label6_Click() {
    resize(twipsToPixelsX(7170), twipsToPixelsY(5865));
    const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, 1600, 1000);
    move(ecran.width() - twipsToPixelsX(9000), ecran.height() - twipsToPixelsY(9000));
}

void frmAutomatos::Label7_Click() { resize(width(), twipsToPixelsY(2190)); }

void frmAutomatos::Command1_Click() {
    Forms::get<frmBible>()->show();
    Forms::unload<frmAutomatos>();
}

bool frmAutomatos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichTextBox1->viewport() && event->type() == QEvent::MouseMove)
        RichTextBox1_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
