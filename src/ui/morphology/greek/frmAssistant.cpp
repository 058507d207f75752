#include "ui/morphology/greek/frmAssistant.h"

#include "core/morphology/greek/assistant.h"
#include "core/morphology/greek/morph_search.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/display/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace orvanel::ui {

namespace {

void remplirListe(QComboBox* c, std::span<const std::string_view> items) {
    for (auto t : items) c->addItem(toQt(t));
}

// A box shows its item from the start (a long one is cut at its end, not at its beginning).
void montrerDebut(QComboBox* c) {
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
}

}  // namespace

frmAssistant::frmAssistant() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Recherche morphologique ..."));
    setFixedSize(twipsToPixelsX(4140), twipsToPixelsY(5205));
    QFont grec("Bwgrkn");
    grec.setPointSizeF(14.25);

    txtMot = new QLineEdit(this);
    placeInTwips(txtMot, 120, 120, 2055, 495);
    txtMot->setFont(grec);
    // The word analysed, shown: the search is on its lemma, so a word typed here would search
    // nothing of what it says.
    txtMot->setReadOnly(true);
    txtcode = new QLineEdit(this);
    placeInTwips(txtcode, 2760, 120, 1575, 495);
    txtcode->hide();
    const double places[7][2] = {{120, 960}, {120, 1440}, {120, 1920}, {2280, 960},
                                 {2280, 1440}, {2280, 1920}, {2280, 2400}};
    for (int i = 0; i < 7; ++i) {
        cbo[i] = new QComboBox(this);
        cbo[i]->setEditable(true);
        placeInTwips(cbo[i], places[i][0], places[i][1], 1575, 315);
        cbo[i]->installEventFilter(this);
        if (cbo[i]->lineEdit()) cbo[i]->lineEdit()->installEventFilter(this);
        connect(cbo[i], &QComboBox::textActivated, this, [c = cbo[i]] { montrerDebut(c); });
    }
    cbo[6]->hide();
    txtRecherche = new QLineEdit(this);
    placeInTwips(txtRecherche, 120, 2400, 1935, 375);
    txtRecherche->hide();
    Command2 = new QPushButton("Ok", this);
    placeInTwips(Command2, 3600, 2880, 375, 375);
    Command2->setDefault(true);
    lstPassages = new QListWidget(this);
    placeInTwips(lstPassages, 120, 3000, 1935, 1815);
    btnStats = new QPushButton(this);
    placeInTwips(btnStats, 3600, 3360, 375, 375);
    btnStats->setToolTip(QString::fromUtf8("Voir le tableau des statistiques"));
    // The picture of the program's other statistics buttons.
    btnStats->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Label1 = new QLabel(this);
    placeInTwips(Label1, 2160, 3720, 1935, 615);
    Label1->setFont(grec);
    lblOcc = new QLabel(this);
    placeInTwips(lblOcc, 2040, 4440, 2055, 495);
    lblOcc->setWordWrap(true);
    Command1 = new QPushButton("X", this);
    placeInTwips(Command1, 3720, 4800, 375, 375);
    Command1->setShortcut(Qt::Key_Escape);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [] { Forms::unload<frmAssistant>(); });
    connect(btnStats, &QPushButton::clicked, this, [this] { btnStats_Click(); });
    connect(lstPassages, &QListWidget::itemClicked, this, [this] { lstPassages_Click(); });
    Form_Load();
}

void frmAssistant::Form_Load() {
    remplirListe(cbo[0], kListePartiesDuDiscours);
    const std::string code = fromQt(Forms::get<frmAnalyseMorphologique>()->lblanalyse2->text());
    const PresetsChargement p = presetsChargement(code);
    if (p.listeCbo2) {
        cbo[1]->clear();
        for (const auto& t : *p.listeCbo2) cbo[1]->addItem(toQt(t));
    }
    for (int i = 0; i < 7; ++i)
        if (p.textes[static_cast<std::size_t>(i)]) {
            cbo[i]->setEditText(toQt(*p.textes[static_cast<std::size_t>(i)]));
            montrerDebut(cbo[i]);
        }
    partieDesTextes_ = fromQt(cbo[0]->currentText());
}

void frmAssistant::appliquerPresets(const CodeMorphResult& r) {
    for (int i = 0; i < 7; ++i)
        if (r.presets[static_cast<std::size_t>(i)]) {
            cbo[i]->setEditText(toQt(*r.presets[static_cast<std::size_t>(i)]));
            montrerDebut(cbo[i]);
        }
    // The participle's number box shows only for a participle; hidden, it adds nothing.
    cbo[6]->setVisible(r.showCbo7);
    partieDesTextes_ = fromQt(cbo[0]->currentText());
}

bool frmAssistant::eventFilter(QObject* watched, QEvent* event) {
    // The lists are built when the user enters the box, or presses on it to open its list (the
    // window not active yet, the focus comes only once the list is open), not when the focus
    // comes back from the box's own drop-down list or from another window.
    const bool entre = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::FocusIn &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason);
    if (entre) {
        if (watched == cbo[1] || watched == cbo[1]->lineEdit()) cbo2_GotFocus();
        if (watched == cbo[2] || watched == cbo[2]->lineEdit()) cbo3_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmAssistant::cbo2_GotFocus() {
    const std::string partie = fromQt(cbo[0]->currentText());
    const ListesPartie* l = listesPourPartie(partie);
    if (!l) return;
    // Lists already built for this part of speech stay: rebuilt under an open list, the item
    // chosen in it would be lost.
    if (listesPour_ == partie) return;
    // The criteria set for this part of speech stay in their boxes; those of another part of
    // speech go.
    const bool garder = partieDesTextes_ == partie;
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = cbo[i + 1];
        const QString texte = garder ? c->currentText() : QString();
        const QSignalBlocker bloque(c);
        c->clear();
        c->setEditText({});
        remplirListe(c, l->listes[static_cast<std::size_t>(i)]);
        c->setCurrentIndex(-1);
        c->setEditText(texte);
        montrerDebut(c);
    }
    if (!garder) cbo[6]->hide();
    listesPour_ = partieDesTextes_ = partie;
    listesParticipe_ = false;
}

void frmAssistant::cbo3_GotFocus() {
    if (!estParticipe(fromQt(cbo[0]->currentText()), fromQt(cbo[1]->currentText()))) return;
    if (listesParticipe_ && !cbo[6]->isHidden()) return;
    // Boxes 5 to 7 already showing a participle's criteria (the word's code) keep them.
    const bool garder = !cbo[6]->isHidden();
    cbo[6]->show();
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = cbo[4 + i];
        const QString texte = garder ? c->currentText() : QString();
        const QSignalBlocker bloque(c);
        c->clear();
        remplirListe(c, kListesParticipe[static_cast<std::size_t>(i)]);
        c->setCurrentIndex(-1);
        c->setEditText(texte);
        montrerDebut(c);
    }
    listesParticipe_ = true;
}

void frmAssistant::fctRechercheMorphologique(const std::string& pattern) {
    const std::string version = fromQt(Forms::get<frmBible>()->cboVersion->currentText());
    const RechercheMorphologique r = orvanel::fctRechercheMorphologique(dataFolder(), version, pattern);
    lstPassages->clear();
    for (const auto& p : r.passages) lstPassages->addItem(toQt(p));
    lblOcc->setText(toQt(r.lblOcc));
    if (r.viderLabel1) Label1->clear();
}

void frmAssistant::Command2_Click() {
    std::array<BoiteCode, 7> boites;
    for (std::size_t i = 0; i < 7; ++i)
        boites[i] = {fromQt(cbo[i]->currentText()), i < 6 || !cbo[6]->isHidden()};
    const std::string code = trim(codeDesBoites(boites));
    fctRechercheMorphologique(motifRecherche(fromQt(txtRecherche->text()), code));
    if (lstPassages->count() > 0) {
        lstPassages->setCurrentRow(0);
        lstPassages_Click();
    }
}

void frmAssistant::lstPassages_Click() {
    const QListWidgetItem* item = lstPassages->currentItem();
    if (!item || item->text().isEmpty()) return;
    const auto hit = lireHit(fromQt(item->text()));
    if (!hit) return;
    frmBible* b = Forms::get<frmBible>();
    b->cboLivre->setEditText(toQt(hit->livre));
    b->txtChapitre->setText(toQt(hit->chapitre));
    b->txtVerset->setText(toQt(hit->verset));
    b->btnGo_Click();
    if (const auto forme = formeDuHit(dataFolder(), fromQt(txtRecherche->text()))) Label1->setText(toQt(*forme));
}

void frmAssistant::btnStats_Click() {
    std::vector<std::string> items;
    for (int i = 0; i < lstPassages->count(); ++i) {
        lstPassages->setCurrentRow(i);
        items.push_back(fromQt(lstPassages->item(i)->text()));
    }
    if (!dataFolder().writeWhole("\\tools\\temp.txt", lignesGraphique(items))) {
        showMessage({toQt("Impossible d'\xE9""crire " + dataFolder().shownUserPath("\\tools\\temp.txt")),
                     windowTitle(), QMessageBox::Warning, {}, this});
        return;
    }
    launch::occurrenceChart(QStringLiteral("fctGraphNT"));
}

void frmAssistant::openFor(const std::string& word, const std::string& lemma, const std::string& code) {
    frmAssistant* a = Forms::get<frmAssistant>();
    a->txtMot->setText(toQt(word));
    a->txtcode->setText(toQt(code));
    a->txtRecherche->setText(toQt(lemma));
    // The boxes show the word's own code, so that "Ok" at once finds the same verses.
    if (const CodeMorphResult presets = fctLireCodeMorph(code); presets.handled) a->appliquerPresets(presets);
    a->fctRechercheMorphologique(motifRecherche(lemma, code));
    if (a->lstPassages->count() > 0) a->lstPassages->setCurrentRow(0);
    a->lstPassages_Click();
    a->show();
    a->raise();
}

}  // namespace orvanel::ui
