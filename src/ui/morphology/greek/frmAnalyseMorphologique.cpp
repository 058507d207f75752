#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/fonts.h"
#include "ui/dictionaries/frmDicoGrNT.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/lookup_keys.h"
#include "ui/analysis/frmBible.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/owned_windows.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace orvanel::ui {

namespace {

// The short definition of the pop-up: the Greek–French gloss of the lemma.
std::string definitionGrecque(std::string_view cleBeta) { return fctDefinirGrec(dataFolder(), cleBeta).definition; }

ClickLabel* etiquette(QWidget* parent, const QString& texte, double l, double t, double w, double h,
                      const QString& infobulle = {}) {
    auto* lb = new ClickLabel(texte, parent);
    placeInTwips(lb, l, t, w, h);
    if (!infobulle.isEmpty()) lb->setToolTip(infobulle);
    return lb;
}


// The decoders' side effect: every analysed word presets the assistant's boxes.
void presetAssistant(const AnalyseMotGrec& a) {
    if (a.decodage.handled) Forms::get<frmAssistant>()->appliquerPresets(a.decodage);
}

}  // namespace

frmAnalyseMorphologique::frmAnalyseMorphologique() : QWidget(nullptr, Qt::Tool) {
    opensBesideItsWindow(this);
    setWindowTitle(QStringLiteral("Analyse morphologique..."));
    setFixedSize(twipsToPixelsX(4350), twipsToPixelsY(2880));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(p);
    setAutoFillBackground(true);

    const QFont titre = fontOf("MS Sans Serif", 9.75, true);
    const QString cherche = QString::fromUtf8("Cliquez ici pour chercher ce terme dans NA27");
    etiquette(this, QString::fromUtf8("Mot :"), 120, 120, 1095, 375)->setFont(titre);
    lblMot = etiquette(this, {}, 1320, 120, 1935, 495, cherche);
    lblMot->setFont(fontOf("Bwgrkn", 14.25));
    Image3 = etiquette(this, QString::fromUtf8("\u2261"), 3960, 120, 240, 240,
                       QString::fromUtf8("Recherche les occurrences de ce mot"));
    etiquette(this, QString::fromUtf8("Vient de :"), 120, 600, 1095, 375)->setFont(titre);
    lblVientde = etiquette(this, {}, 1320, 600, 2055, 495, cherche);
    lblVientde->setFont(fontOf("Bwgrkn", 14.25));
    Picture4 = etiquette(this, "B", 3600, 600, 255, 255, QString::fromUtf8("Consulter le Bailly [abrégé]"));
    Picture2 = etiquette(this, "L", 3960, 600, 255, 255, QString::fromUtf8("Consulter le LSJ"));
    etiquette(this, QString::fromUtf8("Analyse :"), 120, 1200, 1095, 375)->setFont(titre);
    lblAnalyse = etiquette(this, {}, 1320, 1200, 2415, 975,
                           QString::fromUtf8("Cliquez ici pour accéder à l'Aide Grammaticale"));
    lblAnalyse->setFont(fontOf("Arial", 8.25));
    lblAnalyse->setWordWrap(true);
    Image1 = etiquette(this, "?", 3960, 1200, 240, 240,
                       QString::fromUtf8("Faire une recherche morphologique sur ce mot"));
    Picture3 = etiquette(this, "M", 3960, 1560, 255, 255,
                         QString::fromUtf8("Analyse morphologique + Liddell-Scott-Jones"));
    etiquette(this, QString::fromUtf8("Définition :"), 120, 1920, 1215, 375)->setFont(titre);
    // Down to the window's foot, so that a long definition has room for its lines.
    lblDefinition = etiquette(this, {}, 1320, 1920, 2415, 900,
                              QString::fromUtf8("Cliquez ici pour consulter la définition complète"));
    lblDefinition->setWordWrap(true);
    lblanalyse2 = new QLabel(this);
    lblanalyse2->hide();
    Label2 = etiquette(this, "X", 3840, 2520, 615, 495, QString::fromUtf8("Fermer cette fenêtre"));
    Label2->setFont(fontOf("MS Sans Serif", 13.5, true));
    Label2->setAlignment(Qt::AlignCenter);
    Command1 = new QPushButton("X", this);
    Command1->setGeometry(-100, -100, 10, 10);  // below the visible area: Enter and Escape only
    Command1->setDefault(true);
    Command1->setShortcut(Qt::Key_Escape);

    for (ClickLabel* c : {lblAnalyse, lblDefinition, Picture2, Picture3, Picture4})
        c->setCursor(Qt::CrossCursor);
    Label2->onClick = [this] { Label2_Click(); };
    Label2->onHover = [this](bool in) {
        Label2->setStyleSheet(in ? "color: red" : "color: black");
    };
    connect(Command1, &QPushButton::clicked, this, [this] { Label2_Click(); });
    lblMot->onClick = [this] { lblMot_Click(); };
    lblVientde->onClick = [this] { lblVientde_Click(); };
    Image3->onClick = [this] { Image3_Click(); };
    Image1->onClick = [this] { Image1_Click(); };
    lblAnalyse->onClick = [this] { lblAnalyse_Click(); };
    lblDefinition->onClick = [this] { lblDefinition_Click(); };
    Picture2->onClick = [this] { Picture2_Click(); };
    Picture3->onClick = [this] { Picture3_Click(); };
    Picture4->onClick = [this] { Picture4_Click(); };
}

void frmAnalyseMorphologique::remplir(const AnalyseMotGrec& a) {
    setDefinition(toQt(a.lblDefinition));
    lblMot->setText(toQt(a.lblMot));
    lblVientde->setText(toQt(a.lblVientde));
    lblanalyse2->setText(toQt(a.lblanalyse2));
    lblAnalyse->setText(toQt(a.lblAnalyse));
}

void frmAnalyseMorphologique::setDefinition(const QString& definition) {
    lblDefinition->setText(definition);
    // A long definition in a smaller letter, whole; its click opens the complete entry. One still
    // too long at the smallest letter makes its place, and the pop-up, as high as its lines.
    lblDefinition->setFont(font());
    placeInTwips(lblDefinition, 1320, 1920, 2415, 900);
    setFixedSize(twipsToPixelsX(4350), twipsToPixelsY(2880));
    if (!fitWrappedText(lblDefinition)) {
        const QRect needed = QFontMetrics(lblDefinition->font())
                                 .boundingRect(QRect(0, 0, lblDefinition->contentsRect().width(), 100000),
                                               int(lblDefinition->alignment()) | Qt::TextWordWrap, lblDefinition->text());
        lblDefinition->resize(lblDefinition->width(), needed.height() + 2);
        setFixedSize(width(), std::max(height(), lblDefinition->geometry().bottom() + twipsToPixelsY(120)));
    }
}

void frmAnalyseMorphologique::Label2_Click() { Forms::unload<frmAnalyseMorphologique>(); }

// The word and its lemma are sought in the Greek form concordances; the Bailly pages come with
// their own window.
void frmAnalyseMorphologique::lblMot_Click() {
    launch::frmVoruDurodu_Search(QStringLiteral("NA27"), lblMot->text().trimmed());
    hide();
}
void frmAnalyseMorphologique::lblVientde_Click() {
    launch::frmVoruDurodu_Search(QStringLiteral("NA27"), lblVientde->text().trimmed());
    hide();
}
void frmAnalyseMorphologique::Image3_Click() {
    const QString v = Forms::get<frmBible>()->cboVersion->currentText();
    if (v == "NA27" || v == "LXX") launch::frmVoruDurodu_Search(v, lblMot->text().trimmed());
}
void frmAnalyseMorphologique::lblAnalyse_Click() {
    const QString analysis = lblAnalyse->text();
    hide();
    frmGrammaire::analyse(analysis, GrammarLanguage::Greek);
}
void frmAnalyseMorphologique::lblDefinition_Click() {
    frmDicoGrNT* dictionary = Forms::get<frmDicoGrNT>();
    dictionary->searchWord(toQt(fctCleDictionnaire(fromQt(lblVientde->text()))));
    // In front with the keys, also when it was open already.
    dictionary->show();
    dictionary->raise();
    dictionary->activateWindow();
}
void frmAnalyseMorphologique::Picture4_Click() {
    // The word's first letter opens its section; any other initial does nothing. The pop-up stays.
    const std::string initiale = fctInitialeBailly(fromQt(lblMot->text()));
    if (initiale.size() == 1) Forms::get<frmBible>()->runBaillyLetter(initiale[0]);
}

void frmAnalyseMorphologique::Image1_Click() {
    frmAssistant* a = Forms::get<frmAssistant>();
    a->txtcode->setText(lblanalyse2->text());
    a->txtMot->setText(lblMot->text());
    a->txtRecherche->setText(lblVientde->text());
    a->Command2_Click();
    // In front with the keys, also when it was open already (behind the analysis window).
    a->show();
    a->raise();
    a->activateWindow();
    hide();
}

void frmAnalyseMorphologique::Picture2_Click() { openAddress(adresseLSJ(fromQt(lblVientde->text()))); }
void frmAnalyseMorphologique::Picture3_Click() { openAddress(adresseMorphologieLSJ(fromQt(lblMot->text()))); }

QUrl adresseLSJ(std::string_view lemme) {
    return AddressBuilder(webSetting("lsj_site") + "/hopper/text.jsp?doc=")
        .text(fromQt(settingText("lsj_document")))
        .fixed(":entry=")
        .text(fctCleLexiqueEnLigne(lemme))
        .url();
}

QUrl adresseMorphologieLSJ(std::string_view mot) {
    return AddressBuilder(webSetting("lsj_site") + "/hopper/morph.jsp?l=")
        .text(fctCleLexiqueEnLigne(mot))
        .fixed("&la=greek&display=SPionic")
        .url();
}

std::optional<AnalyseMotGrec> showGreekWordAnalysis(std::string_view word, std::string_view version) {
    RouteAnalyse route;
    if (version == "NA27")
        route = RouteAnalyse::NA27;
    else if (version == "LXX")
        route = RouteAnalyse::LXX;
    else
        return std::nullopt;
    auto a = analyserMotGrec(dataFolder(), word, route, definitionGrecque);
    if (!a) return std::nullopt;
    frmAnalyseMorphologique* f = Forms::get<frmAnalyseMorphologique>();
    f->remplir(*a);
    presetAssistant(*a);
    f->setWindowState(Qt::WindowNoState);
    f->show();
    f->raise();
    return a;
}

bool openMorphologicalSearch(std::string_view word) {
    const auto a = analyserMotGrec(dataFolder(), word, RouteAnalyse::Contextuelle, definitionGrecque);
    if (!a || !a->trouve) return false;
    Forms::get<frmAnalyseMorphologique>()->remplir(*a);
    presetAssistant(*a);
    Forms::unload<frmAnalyseMorphologique>();
    frmAssistant::openFor(a->lblMot, a->lblVientde, a->lblanalyse2);
    return true;
}

}  // namespace orvanel::ui
