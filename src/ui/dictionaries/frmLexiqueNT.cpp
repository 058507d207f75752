#include "ui/dictionaries/frmLexiqueNT.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/dictionaries/greek/greek_lexicons.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace orvanel::ui {

namespace {

QString boxText(const std::string& text) {
    QString s = toQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string coreText(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(s);
}

QFont greekFont() {
    QFont f(QStringLiteral("Grenet"));
    f.setPointSizeF(14.25);
    return f;
}

}  // namespace

frmLexiqueNT::frmLexiqueNT(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      menuBar(new QMenuBar(this)),
      Label3(new QLabel(QStringLiteral("Grec"), this)),
      txtGrec(new QLineEdit(this)),
      Label4(new QLabel(QStringLiteral("Français"), this)),
      txtFrancais(new QPlainTextEdit(this)),
      Label7(new QLabel(QStringLiteral("Vient de"), this)),
      txtVientde(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("Analyse"), this)),
      txtAnalyse(new QPlainTextEdit(this)),
      btnAjouter(new QPushButton(QStringLiteral("+"), this)),
      btnFermer(new QPushButton(QStringLiteral("X"), this)),
      txtCode(new QLineEdit(this)),
      txtNotes(new QPlainTextEdit(this)),
      btnRechercher(new QPushButton(QStringLiteral("&Rechercher"), this)),
      btnGo(new QPushButton(this)),
      btnEffacer(new QPushButton(QStringLiteral("Effaçer"), this)),
      chkCasse(new QCheckBox(QStringLiteral("Repecter la casse"), this)),
      Timer1(new QTimer(this)),
      Timer2(new QTimer(this)) {
    setObjectName(QStringLiteral("frmLexiqueNT"));
    setWindowTitle(QStringLiteral("Lexique NT"));
    QMenu* fichier = menuBar->addMenu(QStringLiteral("&Fichier"));
    mnuQuit = fichier->addAction(QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                                 &frmLexiqueNT::btnFermer_Click);
    mnuQuit->setObjectName(QStringLiteral("mnuQuit"));
    QMenu* mode = menuBar->addMenu(QStringLiteral("&Mode"));
    mnuConsultation = mode->addAction(QStringLiteral("&Consultation"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                                      &frmLexiqueNT::mnuConsultation_Click);
    mnuConsultation->setObjectName(QStringLiteral("mnuConsultation"));
    mnuConsultation->setCheckable(true);
    mode->addSeparator();
    mnuEdition = mode->addAction(QStringLiteral("&Edition"), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                                 &frmLexiqueNT::mnuEdition_Click);
    mnuEdition->setObjectName(QStringLiteral("mnuEdition"));
    mnuEdition->setCheckable(true);
    // The bar's height once it holds its menus: an empty bar has none.
    const int bar = menuBar->sizeHint().height();
    setFixedSize(twipsToPixelsX(3720, this), twipsToPixelsY(3840, this) + bar);
    menuBar->setGeometry(0, 0, width(), bar);

    // Controls below the menu bar, in twips from its foot.
    auto place = [this, bar](QWidget* w, double l, double t, double wd, double h) {
        placeInTwips(w, l, t, wd, h);
        w->move(w->x(), w->y() + bar);
    };
    place(Label3, 120, 60, 1200, 255);
    place(txtGrec, 120, 300, 3360, 435);
    place(Label4, 120, 780, 1200, 255);
    place(txtFrancais, 120, 1020, 3360, 735);
    place(Label7, 120, 1800, 1200, 255);
    place(txtVientde, 120, 2040, 3360, 435);
    place(Label2, 120, 2520, 1200, 255);
    place(txtAnalyse, 120, 2760, 2760, 855);
    place(txtNotes, 120, 2760, 2760, 855);
    place(btnAjouter, 3000, 2760, 480, 375);
    place(btnFermer, 3000, 3240, 480, 375);

    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setToolTip(QStringLiteral("Cliquez ici pour écouter la prononciation de ce mot"));
    txtGrec->setObjectName(QStringLiteral("txtGrec"));
    txtGrec->setFont(greekFont());
    txtVientde->setFont(greekFont());
    txtFrancais->setToolTip(QStringLiteral("Vous pouvez lancer une recherche à partir d'ici"));
    txtFrancais->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnalyse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnAjouter->setToolTip(QStringLiteral("Ajouter"));
    btnFermer->setToolTip(QStringLiteral("Fermer"));
    for (QWidget* hidden : {static_cast<QWidget*>(txtCode), static_cast<QWidget*>(txtNotes),
                            static_cast<QWidget*>(btnRechercher), static_cast<QWidget*>(btnGo),
                            static_cast<QWidget*>(btnEffacer), static_cast<QWidget*>(chkCasse)})
        hidden->hide();

    connect(btnAjouter, &QPushButton::clicked, this, &frmLexiqueNT::btnAjouter_Click);
    connect(btnFermer, &QPushButton::clicked, this, &frmLexiqueNT::btnFermer_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmLexiqueNT::btnGo_Click);
    connect(btnRechercher, &QPushButton::clicked, this, &frmLexiqueNT::btnGo_Click);
    connect(btnEffacer, &QPushButton::clicked, this, &frmLexiqueNT::btnEffacer_Click);
    connect(Timer1, &QTimer::timeout, this, &frmLexiqueNT::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmLexiqueNT::Timer2_Timer);
    Timer1->setInterval(250);
    Timer2->setInterval(20);
    Timer1->start();
    Timer2->start();

    // Opens in consultation mode: the add button hidden.
    btnAjouter->hide();
    mnuConsultation->setChecked(true);
}

bool frmLexiqueNT::editMode() const { return mnuEdition->isChecked(); }

void frmLexiqueNT::say(const QString& text) {
    showMessage({text, windowTitle(), QMessageBox::Warning, {}, this});
}

void frmLexiqueNT::mnuConsultation_Click() {
    btnAjouter->hide();
    txtNotes->hide();
    txtAnalyse->show();
    Label2->setText(QStringLiteral("Analyse"));
    mnuConsultation->setChecked(true);
    mnuEdition->setChecked(false);
}

void frmLexiqueNT::mnuEdition_Click() {
    btnAjouter->show();
    // The notes of an entry take the analysis box's place while the user edits.
    txtAnalyse->hide();
    txtNotes->show();
    Label2->setText(QStringLiteral("Notes"));
    mnuEdition->setChecked(true);
    mnuConsultation->setChecked(false);
}

void frmLexiqueNT::fctLexiqueNTMorph(const std::string& word) {
    const bool keepTyped = editMode();
    txtGrec->clear();
    txtVientde->clear();
    if (!keepTyped) {
        txtFrancais->clear();
        txtNotes->clear();
    }
    txtAnalyse->clear();
    txtCode->clear();
    const NtFormAnalysis r = orvanel::fctLexiqueNTMorph(dataFolder(), word);
    txtGrec->setText(toQt(r.greek));
    txtVientde->setText(toQt(r.lemma));
    txtCode->setText(toQt(r.code));
    txtAnalyse->setPlainText(boxText(r.analysis));
    if (!r.messages.empty()) say(toQt(r.messages.front()));
}

void frmLexiqueNT::Timer1_Timer() {
    if (editMode()) lookUp(true);
}

void frmLexiqueNT::Timer2_Timer() {
    if (txtGrec->text().isEmpty()) Timer1->stop();
}

void frmLexiqueNT::btnGo_Click() { lookUp(false); }

void frmLexiqueNT::lookUp(bool fromTimer) {
    const bool greekEmpty = txtGrec->text().isEmpty();
    const bool frenchEmpty = txtFrancais->toPlainText().isEmpty();
    const bool lemmaEmpty = txtVientde->text().isEmpty();
    if (greekEmpty && frenchEmpty) {
        // The timer asks nothing of the user: only a click says the box is empty.
        if (!fromTimer)
            showMessage({QStringLiteral("Vous n'avez pas saisi votre recherche !"), QStringLiteral("Rechercher un mot"),
                         QMessageBox::Warning, {}, this});
        return;
    }
    if (lemmaEmpty && frenchEmpty) {
        // The look-up timer waits while a message about the typed text is up, and stays off after it.
        const bool ticking = Timer1->isActive();
        Timer1->stop();
        if (refusedForBox(txtGrec->text(), TypedScript::Greek, this)) return;
        const std::optional<std::string> greek = readTypedBox(txtGrec, this);
        if (!greek) return;
        if (ticking) Timer1->start();
        const GreekDefinition d = fctDefinirGrec(dataFolder(), *greek);
        if (!d.message.empty()) {
            Timer1->stop();  // one message, not one every 250 ms
            say(toQt(d.message));
            return;
        }
        txtFrancais->setPlainText(toQt(d.definition));
    } else if (lemmaEmpty && greekEmpty) {
        // French to Greek through the word pairs; a French word never goes into the Greek box.
        const FrenchGreekDefinition d = fctDefinirFrancais(dataFolder(), coreText(txtFrancais->toPlainText()));
        if (!d.message.empty()) {
            Timer1->stop();
            say(toQt(d.message));
            return;
        }
        if (d.definition != kNoGreekDefinition) txtGrec->setText(toQt(d.definition));
    }
}

void frmLexiqueNT::btnAjouter_Click() {
    // The head word: the lemma, else the Greek form typed; in Greek letters only.
    QLineEdit* headBox = txtVientde->text().isEmpty() ? txtGrec : txtVientde;
    if (refusedForBox(headBox->text(), TypedScript::Greek, this)) return;
    const std::optional<std::string> head = readTypedBox(headBox, this);
    if (!head) return;
    const LexiconAppend r = appendGreekLexiconRecord(
        dataFolder(), {*head, coreText(txtFrancais->toPlainText()), coreText(txtNotes->toPlainText())});
    if (!r.ok) {
        say(toQt(r.message));  // the fields stay for another try
        return;
    }
    btnEffacer_Click();
}

void frmLexiqueNT::btnEffacer_Click() {
    txtGrec->clear();
    txtFrancais->clear();
    txtNotes->clear();
    txtCode->clear();
    txtVientde->clear();
    txtAnalyse->clear();
    Timer1->stop();
}

// The window goes at once from the screen and is destroyed once the key, click or menu choice
// that asked for it is handled: its menu, buttons and boxes still run code after their signal.
// A window shown again in the meantime stays.
void frmLexiqueNT::btnFermer_Click() {
    hide();
    QMetaObject::invokeMethod(
        qApp,
        [self = QPointer<frmLexiqueNT>(this)] {
            if (self && !self->isVisible()) Forms::unload<frmLexiqueNT>();
        },
        Qt::QueuedConnection);
}

void frmLexiqueNT::keyPressEvent(QKeyEvent* event) {
    // Enter runs the hidden default button, Escape the cancel button "X".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return btnGo_Click();
    if (event->key() == Qt::Key_Escape) return btnFermer_Click();
    QWidget::keyPressEvent(event);
}

void openNtLexicon(const std::string& word, const std::string& lookUp) {
    auto* w = Forms::get<frmLexiqueNT>();
    w->txtGrec->setText(toQt(word));
    w->show();
    w->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w->fctLexiqueNTMorph(lookUp);
    QApplication::restoreOverrideCursor();
    if (w->editMode() && !w->txtFrancais->toPlainText().isEmpty()) return;
    if (!w->txtVientde->text().isEmpty())
        w->txtFrancais->setPlainText(toQt(fctDefinirGrec(dataFolder(), fromQt(w->txtVientde->text())).definition));
    else
        w->txtFrancais->setPlainText(QStringLiteral("Pas de définition"));
}

}  // namespace orvanel::ui
