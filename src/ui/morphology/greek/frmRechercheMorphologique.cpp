#include "ui/morphology/greek/frmRechercheMorphologique.h"

#include "core/morphology/greek/morph_search.h"
#include "ui/analysis/frmBible.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace orvanel::ui {

frmRechercheMorphologique::frmRechercheMorphologique() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Recherche morphologique ..."));
    setFixedSize(twipsToPixelsX(3200), twipsToPixelsY(5200));
    move(twipsToPixelsX(9420), twipsToPixelsY(4500));
    QFont grec("Bwgrkn");
    grec.setPointSizeF(14.25);
    txtMot = new QLineEdit(this);
    placeInTwips(txtMot, 120, 120, 2055, 615);
    txtMot->setFont(grec);
    txtcode = new QLineEdit(this);
    placeInTwips(txtcode, 2520, 600, 1215, 495);
    txtcode->hide();
    txtNouveauCode = new QLineEdit("nveaucode", this);
    placeInTwips(txtNouveauCode, 2520, 0, 1095, 495);
    txtNouveauCode->hide();
    auto boite = [this](const QString& texte, double l, double t, double w) {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setEditText(texte);
        placeInTwips(c, l, t, w, 315);
        return c;
    };
    cboType = boite("Type", 120, 840, 1335);
    cboTempsCas = boite("Cas", 360, 1320, 1095);
    cboGenre = boite("Genre", 360, 1680, 1095);
    cboNombre = boite("Nombre", 360, 2040, 1095);
    cboPersonne = boite({}, 360, 2400, 1095);
    for (QComboBox* c : {cboTempsCas, cboGenre, cboNombre}) c->lineEdit()->installEventFilter(this);
    Command2 = new QPushButton("Go", this);
    placeInTwips(Command2, 1680, 2520, 495, 375);
    Command2->setDefault(true);
    lstPassages = new QListWidget(this);
    placeInTwips(lstPassages, 120, 3000, 1935, 1815);
    lblOcc = new QLabel(this);
    placeInTwips(lblOcc, 2160, 3120, 1095, 735);
    lblOcc->setWordWrap(true);
    btnStats = new QPushButton(this);
    placeInTwips(btnStats, 2760, 1200, 375, 375);
    btnStats->setToolTip(QString::fromUtf8("Voir le tableau des statistiques"));
    // The picture of the program's other statistics buttons.
    btnStats->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command1 = new QPushButton("X", this);
    placeInTwips(Command1, 2280, 4560, 495, 375);
    Command1->setShortcut(Qt::Key_Escape);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [] { Forms::unload<frmRechercheMorphologique>(); });
    connect(lstPassages, &QListWidget::itemClicked, this, [this] { lstPassages_Click(); });
}

bool frmRechercheMorphologique::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const std::string code = fromQt(txtcode->text());
        if (watched == cboTempsCas->lineEdit())
            noterLettre(lettres_, BoiteAncienne::TempsCas, code, fromQt(cboTempsCas->currentText()));
        else if (watched == cboGenre->lineEdit())
            noterLettre(lettres_, BoiteAncienne::Genre, code, fromQt(cboGenre->currentText()));
        else if (watched == cboNombre->lineEdit())
            noterLettre(lettres_, BoiteAncienne::Nombre, code, fromQt(cboNombre->currentText()));
    }
    return QWidget::eventFilter(watched, event);
}

frmRechercheMorphologique* frmRechercheMorphologique::openFromPopup() {
    frmAnalyseMorphologique* p = Forms::get<frmAnalyseMorphologique>();
    frmRechercheMorphologique* w = Forms::get<frmRechercheMorphologique>();
    w->txtcode->setText(p->lblanalyse2->text());
    w->txtMot->setText(p->lblVientde->text());
    w->show();
    p->hide();
    return w;
}

void frmRechercheMorphologique::Command2_Click() {
    lstPassages->clear();
    const std::string code = codeNouveau(lettres_, fromQt(txtcode->text()), fromQt(cboPersonne->currentText()));
    txtNouveauCode->setText(toQt(code));
    const std::string lemme = fromQt(Forms::get<frmAnalyseMorphologique>()->lblVientde->text());
    // The search lists its hits in the assistant; this window shows its own search's hits too.
    frmAssistant* a = Forms::get<frmAssistant>();
    a->fctRechercheMorphologique(motifRecherche(lemme, code));
    for (int i = 0; i < a->lstPassages->count(); ++i) lstPassages->addItem(a->lstPassages->item(i)->text());
    lblOcc->setText(a->lblOcc->text());
}

void frmRechercheMorphologique::lstPassages_Click() {
    const QListWidgetItem* item = lstPassages->currentItem();
    if (!item || item->text().isEmpty()) return;
    const auto hit = lireHit(fromQt(item->text()), livresNouveauTestament(), 2);
    if (!hit) return;
    frmBible* b = Forms::get<frmBible>();
    b->cboLivre->setEditText(toQt(hit->livre));
    b->txtChapitre->setText(toQt(hit->chapitre));
    b->txtVerset->setText(toQt(hit->verset));
    b->btnGo_Click();
}

}  // namespace orvanel::ui
