#include "ui/wordstudy/frmZarudov.h"
#include "ui/platform/fonts.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/encodings.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/wordstudy/form_analysis.h"
#include "core/text/counts.h"
#include "core/text/cp1252.h"
#include "core/wordstudy/lsj_gloss.h"
#include "core/wordstudy/morph_glossor.h"
#include "core/wordstudy/zarudov_searches.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/launchers.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QTimer>

#include <optional>

namespace orvanel::ui {

namespace {


ClickLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height) {
    auto* l = new ClickLabel(text, parent);
    placeInTwips(l, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

ClickLabel* heading(QWidget* parent, const QString& text, double left, double top) {
    ClickLabel* l = label(parent, text, left, top, 900, 255);
    l->setFont(fontOf("MS Sans Serif", 8.25, true));
    return l;
}

// A link of the search panel: bold, the up-arrow pointer, red while the pointer is on it.
ClickLabel* link(QWidget* parent, const QString& text, double left, double top, double width) {
    ClickLabel* l = label(parent, text, left, top, width, 255);
    l->setFont(fontOf("MS Sans Serif", 8.25, true));
    l->setCursor(Qt::UpArrowCursor);
    l->onHover = [l](bool in) { l->setStyleSheet(in ? QStringLiteral("color: red") : QString()); };
    return l;
}

QFrame* verticalLine(QWidget* parent, double left, double top, double bottom) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    placeInTwips(line, left, top, 15, bottom - top);
    return line;
}

constexpr double kWidth = 5025;
// The compact window holds the box, the analysis, the lemma, the gloss and the "+", and ends
// above the search panel (its first row at 2640), which only "+" brings into view.
constexpr double kCompactHeight = 2625;
constexpr double kExpandedHeight = 5370;
constexpr double kVerseListWidth = 7005;
constexpr double kFormListWidth = 7035;
constexpr char kFillingCaption[] = "Recherche en cours...";

}  // namespace

frmZarudov::frmZarudov(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmZarudov"));
    setWindowTitle(QStringLiteral("Zarudov"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtMot1 = new QLineEdit(this);
    txtMot1->setObjectName(QStringLiteral("txtMot1"));
    placeInTwips(txtMot1, 0, 0, 4935, 615);
    txtMot1->setFont(fontOf("Bwgrkn", 14.25));
    txtMot1->installEventFilter(this);

    heading(this, QStringLiteral("Analyse"), 0, 720);
    lblMot1 = label(this, {}, 960, 720, 3615, 495);
    lblMot1->setCursor(Qt::UpArrowCursor);
    lblMot1->onClick = [this] { lblMot1_Click(); };
    heading(this, QStringLiteral("Vient de"), 0, 1200);
    lblVientde1 = label(this, {}, 960, 1200, 2415, 615);
    lblVientde1->setFont(fontOf("Bwgrkn", 14.25));
    Picture2 = label(this, QStringLiteral("L"), 4680, 1200, 255, 255);
    Picture2->setToolTip(QStringLiteral("Consulter le LSJ*"));
    Picture2->setCursor(Qt::CrossCursor);
    heading(this, QString::fromUtf8("Définition"), 0, 1680);
    lblTraduc1 = label(this, {}, 960, 1680, 2535, 855);
    lblTraduc1->setCursor(Qt::UpArrowCursor);
    definitionFont_ = lblTraduc1->font();
    Picture1 = label(this, QStringLiteral("+L"), 4680, 1680, 255, 255);
    Picture1->setToolTip(QStringLiteral("Ajouter la d\u00e9finition du LSJ"));
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->onClick = [this] { Picture1_Click(); };
    lblplus = label(this, QStringLiteral("+"), 4680, 2280, 300, 345);
    lblplus->setFont(fontOf("MS Sans Serif", 18, true));
    lblplus->hide();
    lblplus->onClick = [this] { lblplus_Click(); };
    Label11 = label(this, QStringLiteral("x"), 4560, 4440, 300, 420);
    Label11->setFont(fontOf("MS Sans Serif", 18, true));
    Label11->onClick = [this] { Label11_Click(); };
    Label11->onHover = [this](bool in) { Label11->setStyleSheet(in ? QStringLiteral("color: red") : QString()); };

    // The search panel.
    // Up to the corpus names beside it, its text whole (in a smaller letter if need be).
    Label14 = heading(this, QStringLiteral("Rechercher..."), 0, 2640);
    placeInTwips(Label14, 0, 2640, 1275, 255);
    fitTextToWidth(Label14, Label14->text(), 2);
    Label12 = heading(this, QStringLiteral("NA27"), 1320, 2640);
    Label5 = link(this, QStringLiteral("forme"), 2160, 2640, 900);
    Label6 = link(this, QStringLiteral("racine"), 2160, 3000, 900);
    Label13 = heading(this, QStringLiteral("LXX"), 1320, 3480);
    Label7 = link(this, QStringLiteral("forme"), 2160, 3480, 900);
    Label8 = link(this, QStringLiteral("racine"), 2160, 3840, 900);
    Line3 = verticalLine(this, 1920, 2640, 3240);
    Line4 = verticalLine(this, 1920, 3480, 4080);
    Label15 = link(this, QString::fromUtf8("Josèphe"), 1320, 4320, 900);
    Label16 = link(this, QString::fromUtf8("Pères apostoliques"), 2280, 4320, 2200);
    Label17 = link(this, QStringLiteral("Perseus"), 1320, 4680, 900);
    Label18 = link(this, QString::fromUtf8("Homère / Hésiode"), 2280, 4680, 2200);
    // Shown inside the expanded window, under the other links.
    Label9 = link(this, QStringLiteral("Voir toutes les formes de ce mot"), 240, 5040, 4455);
    lblNum = new QLabel(this);
    placeInTwips(lblNum, 5040, 4440, 1815, 375);
    lstResultat = new QListWidget(this);
    // The searches give their lists sorted.
    placeInTwips(lstResultat, 5040, 0, 1815, 4350);
    lstResultat->setFont(fontOf("MS Sans Serif", 8.25));

    // Hovering over the NA27 links, the Septuagint "racine" and the Morph Glossor link sets the
    // corpus marker; the result list keeps the corpus it was filled from all the same.
    const auto marking = [this](ClickLabel* l, std::optional<QString> marker) {
        l->onHover = [this, l, marker](bool in) {
            l->setStyleSheet(in ? QStringLiteral("color: red") : QString());
            if (in && marker) lblChoix->setText(*marker);
        };
    };
    marking(Label5, QString());
    marking(Label6, QString());
    marking(Label8, QStringLiteral("LXX"));
    marking(Label9, QString());
    Label17->onHover = {};
    Label18->onHover = {};

    Label5->onClick = [this] { Label5_Click(); };
    Label6->onClick = [this] { Label6_Click(); };
    Label7->onClick = [this] { Label7_Click(); };
    Label8->onClick = [this] { Label8_Click(); };
    Label15->onClick = [this] { Label15_Click(); };
    Label16->onClick = [this] { Label16_Click(); };
    Label17->onClick = [this] { Label17_Click(); };
    Label18->onClick = [this] { Label18_Click(); };
    Label9->onClick = [this] { Label9_Click(); };
    Picture2->onClick = [this] { Picture2_Click(); };
    lblVientde1->onClick = [this] { lblVientde1_Click(); };
    lblVientde1->setCursor(Qt::UpArrowCursor);
    lblTraduc1->onClick = [this] { lblTraduc1_Click(); };
    connect(lstResultat, &QListWidget::itemClicked, this, [this] { lstResultat_Click(); });

    txtCode = new QLineEdit(this);
    txtCode->hide();
    lblChoix = new QLabel(this);
    lblChoix->hide();
    Command1 = new QPushButton(QStringLiteral("go"), this);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &frmZarudov::Command1_Click);
    connect(txtMot1, &QLineEdit::returnPressed, this, &frmZarudov::Command1_Click);

    lblMot1->setObjectName(QStringLiteral("lblMot1"));
    lblVientde1->setObjectName(QStringLiteral("lblVientde1"));
    lblTraduc1->setObjectName(QStringLiteral("lblTraduc1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblplus->setObjectName(QStringLiteral("lblplus"));
    lstResultat->setObjectName(QStringLiteral("lstResultat"));
    lblNum->setObjectName(QStringLiteral("lblNum"));
    Form_Load();
}

void frmZarudov::Form_Load() {
    setCompact();
    lblChoix->clear();
}

void frmZarudov::setCompact() { setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(kCompactHeight, this)); }

frmZarudov* frmZarudov::open() {
    auto* window = Forms::get<frmZarudov>();
    if (!window->isVisible()) {
        // Centred on the main window.
        if (QWidget* owner = Forms::frmMain())
            window->move(owner->geometry().center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmZarudov* frmZarudov::openWithForm(const QString& form) {
    frmZarudov* window = open();
    window->txtMot1->setText(form);
    QPointer<frmZarudov> guard(window);
    window->Command1_Click();
    return guard.data();
}

void frmZarudov::Command1_Click() {
    const QString typedBox = txtMot1->text();
    foundForm_.clear();
    // The analyser reads Greek: Hebrew letters are refused, not read as Greek keys.
    if (typedScript(typedBox) == TypedScript::Hebrew) {
        showMessage({QString::fromUtf8("Zarudov analyse les formes grecques du NT : « %1 » est écrit en hébreu.\n\n"
                                       "Pour un mot hébreu, utilisez le dictionnaire hébreu.")
                         .arg(typedBox.trimmed()),
                     QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});
        return;
    }
    const std::optional<std::string> typed = typedText(typedBox, LegacyCodes{}, this);
    if (!typed) return;
    // A sigma typed in Latin letters at the end of a word is the final one, as Greek typed in
    // Unicode and the dictionary read it ("logos" is λόγος).
    const std::string form = withFinalSigma(trim(*typed));
    // Nothing typed: nothing to analyse, nothing to ask.
    if (form.empty()) return;
    lstResultat->setFont(fontOf("MS Sans Serif", 8.25));
    const GreekFormAnalysis a = fctAnalyseGrec(dataFolder(), form);
    lblVientde1->setText(toQt(a.lemmaShown));
    showDefinition(toQt(a.gloss));
    lblMot1->setText(toQt(a.analysis));
    foundForm_ = toQt(a.formShown);
    // The analysis is shown here: the word-analysis pop-up of an earlier word is closed.
    Forms::unload<frmAnalyseMorphologique>();
    lblplus->show();
    txtCode->setText(toQt(a.code));
    txtMot1->setText(toQt(form));
    if (!a.message.empty()) showMessage({toQt(a.message), QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});

    // A form the text does not hold: the Greek–French dictionary or the LSJ.
    if (!a.found) {
        QuestionRequest question;
        question.text = QString::fromUtf8(
            "Ce mot ne figure pas tel quel dans le NT.\n\nVoulez-vous le rechercher dans le Dictionnaire Grec - "
            "Français [Oui], ou consulter le LSJ ? [Non]");
        question.title = QStringLiteral("Zarudov");
        question.parent = this;
        if (askQuestion(question) == QMessageBox::Yes) {
            if (frmMain* main = Forms::frmMain()) {
                main->optGrec->setChecked(true);
                // A form typed in Unicode goes as typed: the dictionary puts it into its own code.
                main->txtDico->setText(typedScript(typedBox) == TypedScript::Greek ? typedBox.trimmed() : toQt(form));
                main->btnDico_Click();
            }
            unloadLater();
        } else {
            Picture1_Click();
        }
    }
}

void frmZarudov::showDefinition(const QString& text) {
    lblTraduc1->setFont(definitionFont_);
    lblTraduc1->setText(text);
    fitWrappedText(lblTraduc1, 6.0);
}

void frmZarudov::Picture1_Click() {
    const bool withLemma = !lblVientde1->text().isEmpty();
    const std::string word = trim(fromQt(withLemma ? lblVientde1->text() : txtMot1->text()));
    const LsjGloss g = fctSearchLSJSimpl(dataFolder(), word);
    if (!g.message.empty()) showMessage({toQt(g.message), QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});
    if (withLemma) {
        showDefinition(lblTraduc1->text() + QStringLiteral("\nLSJ : ") + toQt(g.gloss));
    } else {
        txtMot1->setFont(fontOf("SPIonic", 14.25));
        txtMot1->setText(toQt(g.lemma));
        showDefinition(toQt(g.gloss));
    }
    // The Greek–French dictionary on display takes the head word.
    if (g.gloss != kNoLsjEntry && Forms::isLoaded<frmDicoGrNT>()) {
        frmDicoGrNT* dico = Forms::get<frmDicoGrNT>();
        if (dico->isVisible()) {
            dico->lblVientde->setText(toQt(g.lemma));
            dico->lblVientde->show();
            dico->txtRecherche->setText(toQt(g.lemma));
        }
    }
}

void frmZarudov::txtMot1_Click() {
    txtMot1->setFont(fontOf("Bwgrkn", 14.25));
    txtCode->clear();
    foundForm_.clear();
    lblChoix->clear();
    txtMot1->clear();
    lblVientde1->clear();
    lblMot1->clear();
    lblTraduc1->clear();
    lblplus->show();
    setCompact();
}

void frmZarudov::lblMot1_Click() { frmGrammaire::analyse(lblMot1->text(), GrammarLanguage::Greek); }

void frmZarudov::lblplus_Click() {
    setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(kExpandedHeight, this));
    lblplus->hide();
}

void frmZarudov::Label11_Click() { unloadLater(); }

// Unloaded once the click that asked for it has returned: the click runs inside this window.
void frmZarudov::unloadLater() {
    hide();
    QTimer::singleShot(0, [] { Forms::unload<frmZarudov>(); });
}

void frmZarudov::say(const std::string& text) {
    showMessage({toQt(text), QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});
}

// ---- the search panel ----

// The form, as typed, through the main window's search in NA27 or the Septuagint.
void frmZarudov::mainSearch(const QString& version) {
    frmMain* main = Forms::frmMain();
    if (!main) return;
    main->searchFor(version, txtMot1->text(), txtMot1->font().family());
}

void frmZarudov::Label5_Click() {
    lblChoix->clear();
    mainSearch(QStringLiteral("NA27*"));
}

void frmZarudov::Label7_Click() {
    lblChoix->setText(QStringLiteral("LXX"));
    mainSearch(QStringLiteral("LXX"));
}

void frmZarudov::fillLemmaVerses(bool septuagint) {
    lblChoix->setText(septuagint ? QStringLiteral("LXX") : QString());
    lstResultat->clear();
    lblNum->clear();
    const ZarudovList list =
        lemmaVerseList(dataFolder(), septuagint ? kLxxParsed : std::string_view("\\modules\\NA27\\NA27p.txt"),
                       fromQt(lblVientde1->text()));
    listKind_ = septuagint ? ListKind::LxxVerses : ListKind::Na27Verses;
    if (!list.message.empty()) say(list.message);
    for (const auto& reference : list.entries) lstResultat->addItem(toQt(reference));
    // One entry a verse, whatever the number of the lemma's items in it.
    lblNum->setText(QString::fromStdString(counted(static_cast<std::int64_t>(list.entries.size()), "verset")));
    setFixedSize(twipsToPixelsX(kVerseListWidth, this), height());
}

void frmZarudov::Label6_Click() { fillLemmaVerses(false); }
void frmZarudov::Label8_Click() { fillLemmaVerses(true); }

// A listed verse in the analysis window, in the corpus its list was filled from.
void frmZarudov::lstResultat_Click() {
    if (windowTitle().contains(QStringLiteral("cours"))) return;
    const QListWidgetItem* item = lstResultat->currentItem();
    if (!item || (listKind_ != ListKind::Na27Verses && listKind_ != ListKind::LxxVerses)) return;
    const auto place = versePlaceForLabel(fromQt(item->text()));
    if (!place) return;
    frmBible* b = Forms::get<frmBible>();
    b->cboVersion->setEditText(listKind_ == ListKind::LxxVerses ? QStringLiteral("LXX") : QStringLiteral("NA27"));
    b->cboLivre->setEditText(toQt(place->book));
    b->txtChapitre->setText(toQt(place->chapter));
    b->txtVerset->setText(toQt(place->verse));
    b->btnGo_Click();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(b->parentWidget())) sub->show();
    b->show();
    b->raise();
}

// The NT forms of the lemma, each once, in the Greek font.
void frmZarudov::lblVientde1_Click() {
    lstResultat->clear();
    const ZarudovList list = lemmaForms(dataFolder(), fromQt(lblVientde1->text()));
    listKind_ = ListKind::Forms;
    if (!list.message.empty()) say(list.message);
    setWindowTitle(QString::fromLatin1(kFillingCaption));
    for (const auto& form : list.entries) lstResultat->addItem(toQt(form));
    // The count under the list is this list's, never the verses of the list before.
    lblNum->setText(QString::fromStdString(counted(static_cast<std::int64_t>(lstResultat->count()), "forme")));
    lstResultat->setFont(fontOf("Bwgrkn", 14));
    setFixedSize(twipsToPixelsX(kFormListWidth, this), twipsToPixelsY(kExpandedHeight, this));
    setWindowTitle(QStringLiteral("Zarudov"));
}

// The form, trimmed and without signs, in the concordance window of a Greek corpus.
void frmZarudov::corpusSearch(const QString& version) {
    const std::string word = fctEnleveAccentsNA27(trim(fromQt(txtMot1->text())));
    launch::frmVoruDurodu_Search(version, toQt(word));
}

void frmZarudov::Label15_Click() { corpusSearch(toQt("Flavius Jos\xE8phe")); }
void frmZarudov::Label16_Click() { corpusSearch(QStringLiteral("APF-G")); }

// The lines of Homer and Hesiod under the lemma, in the concordance window.
void frmZarudov::Label18_Click() {
    const std::string lemma = fromQt(lblVientde1->text());
    const ZarudovList list = homerLemmaLines(dataFolder(), lemma);
    if (!list.message.empty()) say(list.message);
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->lstResultat->clear();
    w->cboVersion->setEditText(toQt("Hom\xE8re / H\xE9siode"));
    for (const auto& reference : list.entries) w->lstResultat->addItem(toQt(reference));
    w->lstResultat->setVisible(true);
    QFont font = fontOf("SPIonic", 14);
    font.setItalic(true);
    w->txtRecherche->setFont(font);
    // Shown as Greek is written: a sigma that ends the word is the final one (the search reads
    // either as the file's "s").
    w->txtRecherche->setText(toQt(withFinalSigma(homerSearchLemma(lemma))));
    if (!w->isVisible()) w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
}

// The lemma's entry in the online LSJ, in a new document window once the others are closed.
void frmZarudov::Picture2_Click() {
    const std::string address = lsjIndexAddress(fromQt(webSetting("lsj_site")), fromQt(lblVientde1->text()));
    if (address.empty()) {
        say(noSiteMessage("lsj_site"));
        return;
    }
    frmMain* main = Forms::frmMain();
    if (main) main->Command7_Click();
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(toQt(address));
    doc->setWindowTitle(QStringLiteral("Henry George Liddell, Robert Scott, A Greek-English Lexicon*"));
    doc->Show();
    if (main) main->Arrange(frmMain::TileVertical);
}

void frmZarudov::Label17_Click() { Picture2_Click(); }

void frmZarudov::lblTraduc1_Click() {
    launch::frmDicoGrNT_Search(toQt(dictionaryKeyOfLemma(fromQt(lblVientde1->text()))));
}

void frmZarudov::Label9_Click() {
    lblChoix->clear();
    auto* glossor = Forms::get<frmMorphoLex>();
    // The form as the text writes it: typed without its signs, the box's form is not one of the text's.
    glossor->txtMot->setText(foundForm_.isEmpty() ? txtMot1->text().trimmed() : foundForm_);
    glossor->txtvientde->setText(lblVientde1->text());
    glossor->txtCode->setText(txtCode->text());
    QPointer<frmMorphoLex> guard(glossor);
    glossor->btnGo_Click();
    if (!guard) return;
    glossor->show();
    glossor->raise();
    glossor->activateWindow();
}

bool frmZarudov::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMot1 && event->type() == QEvent::MouseButtonRelease) txtMot1_Click();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
