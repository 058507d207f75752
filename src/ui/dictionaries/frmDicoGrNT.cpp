#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/display/messages.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/dictionaries/greek/lsj.h"
#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/settings.h"
#include "ui/display/typed_text.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/occurrence_click.h"
#include "ui/dictionaries/reference_lexicon_menu.h"
#include "ui/display/frmDocument.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/studytools/keyboards.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/views/page_actions.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace orvanel::ui {

namespace {

const QString kGreekToFrench = QStringLiteral("grec > français");
const QString kFrenchToGreek = QStringLiteral("français > grec");
const QString kChoices = QStringLiteral("Choix possibles");
constexpr std::string_view kCopyFile = "\\tools\\copie_dicogr.txt";
constexpr int kNarrowWeb = 2775;
constexpr int kWideWeb = 4935;

QFont spionic(double size) {
    QFont font(QStringLiteral("SPIonic"));
    font.setPointSizeF(size);
    font.setBold(true);
    return font;
}

ClickLabel* clickLabel(QWidget* parent, const QString& text, const QString& tip = {}) {
    auto* label = new ClickLabel(text, parent);
    label->setCursor(Qt::PointingHandCursor);
    if (!tip.isEmpty()) label->setToolTip(tip);
    return label;
}

QPushButton* button(QWidget* parent, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    return b;
}

void notAvailable(QWidget* owner, const char* siteSetting) {
    showMessage({toQt(noSiteMessage(siteSetting)), owner->windowTitle(), QMessageBox::Information, {}, owner});
}

}  // namespace

frmDicoGrNT::frmDicoGrNT(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtRecherche(new QLineEdit(this)),
      btnGo(button(this, QStringLiteral("OK"), QStringLiteral("chercher !"))),
      Command3(button(this, QStringLiteral("Clavier"), QStringLiteral("Claviers grec / Aide à la saisie"))),
      Command2(button(this, QStringLiteral("CHM"), QStringLiteral("Ouvrir le Dictionnaire au format CHM"))),
      Command4(button(this, QStringLiteral("+"), QStringLiteral("Consulter les autres dictionnaires de Orvanel"))),
      Label6(new QLabel(this)),
      Check1(new QCheckBox(kGreekToFrench, this)),
      optLSJ(new QCheckBox(QStringLiteral("LSJ"), this)),
      chkAccents(new QCheckBox(QStringLiteral("recherche avec accents"), this)),
      lblStrong(clickLabel(this, {}, QStringLiteral("Consulter la définition complète dans le THAYER*"))),
      btnSon(button(this, QStringLiteral("Son"), QStringLiteral("Prononcer le mot d'origine*"))),
      web(new WebBrowser(this)),
      Label3(clickLabel(this, kChoices)),
      lstChoix(new QListWidget(this)),
      cboChoix(new QComboBox(this)),
      lsttemp(new QListWidget(this)),
      Label5(new QLabel(QStringLiteral("Références"), this)),
      lstRefs(new QListWidget(this)),
      Label9(clickLabel(this, QStringLiteral("Copier les Résultats"))),
      Picture2(clickLabel(this, QStringLiteral("LSJ"), QStringLiteral("Consulter directement le LSJ"))),
      lblVientde(clickLabel(this, {}, QStringLiteral("Consulter la définiton de ce terme"))),
      lbltxtvientde(new QLabel(QStringLiteral("Vient de :"), this)),
      lblAnalyse(new QLabel(this)),
      Label1(clickLabel(this, QStringLiteral("X"))),
      Picture1(clickLabel(this, QStringLiteral("Perseus"),
                          QStringLiteral("Analyse morphologique sur Perseus (attention, assez long !)"))),
      cboMots(new QComboBox(this)),
      Label2(new QLabel(QStringLiteral("Liste complète"), this)),
      Command1(button(this, QStringLiteral("..."), QStringLiteral("Parcourir l'ensemble des entrées Grec > Français"))),
      mnuDicos(new QMenu(this)) {
    setWindowTitle(QStringLiteral("Dictionnaire Grec - Français du Nouveau Testament"));
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(txtRecherche, 1);
    for (QPushButton* b : {btnGo, Command3, Command2, Command4}) top->addWidget(b);
    top->addWidget(Label1);
    grid->addLayout(top, 0, 0, 1, 3);
    auto* options = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, optLSJ, chkAccents, lblStrong, btnSon, Label6})
        options->addWidget(w);
    options->addStretch();
    grid->addLayout(options, 1, 0, 1, 3);
    auto* root = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lbltxtvientde, lblVientde, lblAnalyse, Picture2, Picture1})
        root->addWidget(w);
    root->addStretch();
    grid->addLayout(root, 2, 0, 1, 3);
    grid->addWidget(web, 3, 0, 3, 1);
    grid->addWidget(Label3, 3, 1);
    grid->addWidget(lstChoix, 4, 1);
    // The Hebrew equivalents take the candidates' place.
    grid->addWidget(cboChoix, 4, 1, Qt::AlignTop);
    grid->addWidget(Label5, 3, 2);
    grid->addWidget(lstRefs, 4, 2);
    grid->addWidget(Label9, 5, 2);
    grid->setRowStretch(4, 1);
    // Below the window in the form: loaded, never seen.
    for (QWidget* w : std::initializer_list<QWidget*>{lsttemp, cboMots, Label2, Command1}) w->setVisible(false);
    cboChoix->setVisible(false);
    btnSon->setVisible(false);
    lblVientde->setVisible(false);
    lbltxtvientde->setVisible(false);
    Picture1->setVisible(false);

    txtRecherche->setFont(spionic(14.25));
    lblVientde->setFont(spionic(15.75));
    cboChoix->setFont(QFont(QStringLiteral("HebrewUniversal"), 16));
    cboMots->setFont(QFont(QStringLiteral("Grenet"), 10));
    lstChoix->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lstRefs->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QFont bold = font();
    bold.setBold(true);
    for (QLabel* l : std::initializer_list<QLabel*>{Label6, lblStrong, lblAnalyse}) l->setFont(bold);
    Label6->setAlignment(Qt::AlignCenter);
    Label9->setAlignment(Qt::AlignRight);
    Check1->setChecked(true);
    Check1->setToolTip(QStringLiteral("Cliquez ici pour changer le sens de traduction"));
    optLSJ->setToolTip(QStringLiteral("Consulter le Liddel - Scott - Jones"));
    btnGo->setDefault(true);
    setWebWidth(kNarrowWeb);
    web->setMinimumHeight(360);
    // The window keeps the size it opens with: room is kept for what a search shows (the root
    // and its "Vient de :", the Son button, the count, the Strong number), and the texts of any
    // length (the analysis, the list's heading, the Hebrew equivalents) take the room there is.
    for (QWidget* w : std::initializer_list<QWidget*>{btnSon, lbltxtvientde, lblVientde, lstChoix}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    lblVientde->setMinimumHeight(lblVientde->fontMetrics().height());
    Label6->setMinimumWidth(Label6->fontMetrics().horizontalAdvance(toQt(occurrencesInVersesLabel(9999, 9999))));
    lblStrong->setMinimumWidth(lblStrong->fontMetrics().horizontalAdvance(toQt(strongNumberLabel("99999"))));
    for (QLabel* l : std::initializer_list<QLabel*>{lblVientde, lblAnalyse, Label3}) l->setMinimumWidth(1);
    cboChoix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboChoix->setMinimumContentsLength(1);

    connect(btnGo, &QPushButton::clicked, this, &frmDicoGrNT::btnGo_Click);
    connect(txtRecherche, &QLineEdit::returnPressed, this, &frmDicoGrNT::btnGo_Click);
    connect(Check1, &QCheckBox::clicked, this, &frmDicoGrNT::Check1_Click);
    connect(lstChoix, &QListWidget::itemClicked, this, &frmDicoGrNT::lstChoix_Click);
    connect(lstRefs, &QListWidget::itemClicked, this, &frmDicoGrNT::lstRefs_Click);
    connect(btnSon, &QPushButton::clicked, this, &frmDicoGrNT::btnSon_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDicoGrNT::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDicoGrNT::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDicoGrNT::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmDicoGrNT::Command4_Click);
    connect(cboMots, QOverload<int>::of(&QComboBox::activated), txtRecherche, &QLineEdit::clear);
    Label9->onClick = [this] { Label9_Click(); };
    lblStrong->onClick = [this] { lblStrong_Click(); };
    lblVientde->onClick = [this] { lblVientde_Click(); };
    Picture2->onClick = [this] { Picture2_Click(); };
    Picture1->onClick = [this] { Picture1_Click(); };
    Label1->onClick = [this] { Label1_Click(); };
    Label3->onHover = [this](bool in) {
        if (in) Label3_MouseMove();
    };
    txtRecherche->installEventFilter(this);
    fillReferenceLexiconMenu(mnuDicos, greekReferenceLexicons(),
                             [this](const ReferenceLexicon& work) { openReferenceLexicon(work); });
    // The heading's texts of any length (a count of equivalents) do not move the lists, nor the
    // box's smaller French font the rows under it.
    Label3->setSizePolicy(QSizePolicy::Ignored, Label3->sizePolicy().verticalPolicy());
    txtRecherche->setFixedHeight(txtRecherche->sizeHint().height());
    Form_Load();
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmDicoGrNT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::MouseButtonPress) txtRecherche_Click();
    return QWidget::eventFilter(watched, event);
}

void frmDicoGrNT::closeEvent(QCloseEvent* event) {
    // The keyboard chart serves this window only: it goes with it.
    Forms::unload<frmClavierSPIonic>();
    QWidget::closeEvent(event);
    // The close box unloads the window as its « X » does: its options, word and lists go with
    // it and the next use starts afresh (a caller may have loaded a new one meanwhile).
    if (event->isAccepted()) Forms::unloadOnceClosed(this);
}

void frmDicoGrNT::setWebWidth(int twips) {
    webWidth_ = twips;
    web->setFixedWidth(twipsToPixelsX(twips, this));
}

void frmDicoGrNT::showPage(const std::string& html) { showBuiltPage(web, kStrongScratchPage, html); }

std::string frmDicoGrNT::strongNumber() const { return strongNumberOfLabel(fromQt(lblStrong->text())); }

void frmDicoGrNT::Form_Load() {
    const auto list = greekDictionaryWordList(dataFolder());
    for (const auto& word : list.words) cboMots->addItem(toQt(word));
    cboMots->setToolTip(toQt(list.message));
    if (const auto start = dataFolder().find(kGreekDictionaryStartPage)) web->Navigate(*start);
    setWebWidth(kNarrowWeb);
}

void frmDicoGrNT::searchWord(const QString& word) {
    if (Check1->text() == kFrenchToGreek) {
        Check1->setChecked(true);
        Check1_Click();
    }
    txtRecherche->setText(word);
    btnGo_Click();
}

void frmDicoGrNT::btnGo_Click() {
    // The Greek and LSJ searches take Greek letters, the French one Latin letters.
    const bool greek = optLSJ->isChecked() || Check1->text() != kFrenchToGreek;
    if (refusedForBox(txtRecherche->text(), greek ? TypedScript::Greek : TypedScript::None, this)) return;
    const std::optional<std::string> typed = readTypedBox(txtRecherche, this);
    if (!typed) return;
    const std::string& word = *typed;
    lstChoix->clear();
    cboChoix->clear();
    lstRefs->clear();
    Label6->clear();
    // No number, root or equivalents of an earlier search may stay beside this search's answer,
    // whichever its kind: the Son button and the Strong label would still act on the old word.
    lblStrong->clear();
    btnSon->setVisible(false);
    lbltxtvientde->setVisible(false);
    lblVientde->clear();
    lblAnalyse->clear();
    lsttemp->clear();
    lstChoix->setFont(spionic(12));
    setWebWidth(kNarrowWeb);
    const DataFolder& data = dataFolder();
    if (optLSJ->isChecked()) {
        const auto lsj = fctSearchLSJ(data, word);
        showBuiltPage(web, kLsjPage, lsj.page);
        setWebWidth(kWideWeb);
        Label3->setVisible(false);
        Picture2->setVisible(false);
        return;
    }
    if (!Check1->isChecked()) {
        const auto french = fctDicoFrGrHtml(data, word);
        if (!french.searched) return;
        for (const auto& candidate : french.candidates) lstChoix->addItem(toQt(candidate));
        showPage(french.message.empty() ? french.page : escapeHtml(french.message));
        return;
    }
    Label3->setText(QStringLiteral("Equivalents hébreux"));
    greekToFrench(word);
    const auto equivalents = fctEquivalentsHebreu(data, strongNumber());
    if (!equivalents.searched) return;
    for (const auto& number : equivalents.numbers) lsttemp->addItem(toQt(number));
    Label3->setText(toQt(equivalents.label));
    frmDicoHebreu* hebrew = Forms::get<frmDicoHebreu>();
    for (const auto& equivalent : equivalents.words) {
        cboChoix->addItem(toQt(equivalent.word));
        hebrew->lstChoix->addItem(toQt(equivalent.word));
        hebrew->lstStrong->addItem(toQt(equivalent.number));
    }
    if (!equivalents.message.empty()) {
        const auto page = data.read(kStrongScratchPage);
        showPage((page ? *page : std::string()) + "<p>" + escapeHtml(equivalents.message) + "</p>");
    }
    lstChoix->setVisible(false);
    cboChoix->setVisible(true);
    if (cboChoix->count() > 0) cboChoix->setCurrentIndex(0);
}

void frmDicoGrNT::greekToFrench(const std::string& word) {
    const DataFolder& data = dataFolder();
    const auto entry = fctDicoGrFrHtml(data, word, chkAccents->isChecked(), isVisible());
    if (!entry.searched) return;
    txtRecherche->setText(toQt(entry.searchBox));
    lblAnalyse->setText(toQt(entry.analysis));
    if (entry.formFound && !entry.root.empty()) {
        lbltxtvientde->setVisible(true);
        lblVientde->setVisible(true);
        lblVientde->setText(toQt(entry.root));
    }
    if (entry.showLsjHeadWord) {
        lblVientde->setVisible(true);
        lblVientde->setText(toQt(entry.lsjHeadWord));
    }
    showPage(entry.page);
    for (const auto& reference : entry.references) lstRefs->addItem(toQt(reference));
    Label6->setText(toQt(occurrencesInVersesLabel(entry.occurrences, lstRefs->count())));
    data.writeWhole(kOccurrenceListFile, entry.referenceList + "\r\n");
    lblStrong->setText(entry.strongNumber.empty() ? QString() : toQt(strongNumberLabel(entry.strongNumber)));
    btnSon->setVisible(true);
}

void frmDicoGrNT::showCandidatesMode() {
    lstChoix->clear();
    lstChoix->setVisible(true);
    cboChoix->setVisible(false);
}

void frmDicoGrNT::Check1_Click() {
    if (Check1->text() != kFrenchToGreek) {
        Check1->setText(kFrenchToGreek);
        Check1->setChecked(false);
        txtRecherche->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
        txtRecherche->clear();
        showCandidatesMode();
        Label3->setText(kChoices);
        cboMots->setVisible(false);
    } else {
        Check1->setText(kGreekToFrench);
        Check1->setChecked(true);
        txtRecherche->setFont(spionic(14));
        txtRecherche->clear();
        showCandidatesMode();
        Label3->setText(QStringLiteral("Equivalents hébreux"));
        // The full word list lies below the window: shown, never seen.
    }
}

void frmDicoGrNT::txtRecherche_Click() {
    setWebWidth(kNarrowWeb);
    Label3->setVisible(true);
    Picture2->setVisible(true);
    lbltxtvientde->setVisible(false);
    lblVientde->clear();
    lblAnalyse->clear();
    lstChoix->setVisible(true);
    cboChoix->setVisible(false);
    cboChoix->clear();
    Label3->setText(kChoices);
    lsttemp->clear();
    lblStrong->clear();
    btnSon->setVisible(false);
    Label6->clear();
    lstRefs->clear();
    lstChoix->clear();
    txtRecherche->clear();
    if (const auto start = dataFolder().find(kGreekDictionaryStartPage)) web->Navigate(*start);
    QFont font = txtRecherche->font();
    font.setFamily(Check1->text() == kGreekToFrench ? QStringLiteral("SPIonic") : QStringLiteral("MS Sans Serif"));
    txtRecherche->setFont(font);
}

void frmDicoGrNT::lstChoix_Click() {
    if (Label3->text().contains(QStringLiteral("équivalent"))) return;
    QListWidgetItem* item = lstChoix->currentItem();
    if (!item) return;
    const QString candidate = item->text();
    txtRecherche->setFont(spionic(14));
    txtRecherche->setText(candidate);
    lstRefs->clear();
    const auto entry = greekCandidateEntry(dataFolder(), fromQt(candidate));
    showPage(entry.page);
    for (const auto& reference : entry.references) lstRefs->addItem(toQt(reference));
    Label6->setText(toQt(occurrencesInVersesLabel(entry.occurrences, lstRefs->count())));
    lblStrong->setText(toQt(strongNumberLabel(entry.strongNumber)));
    btnSon->setVisible(true);
}

void frmDicoGrNT::lstRefs_Click() {
    if (QListWidgetItem* item = lstRefs->currentItem())
        showOccurrenceInAnalysisWindow(item->text(), QStringLiteral("NA27"));
}

void frmDicoGrNT::Label9_Click() {
    // The references shown, in the layout of the occurrence list file.
    std::vector<std::string> references;
    for (int i = 0; i < lstRefs->count(); ++i) references.push_back(fromQt(lstRefs->item(i)->text()));
    if (references.empty()) return sayNothingToCopy(this);
    const std::string text = greekOccurrenceCopyText(greekOccurrenceListText(references));
    QApplication::clipboard()->setText(toQt(text));
    launch::showCopyInEditor(this, windowTitle().trimmed(), kCopyFile, text + "\r\n");
}

void frmDicoGrNT::lblStrong_Click() {
    const std::string number = strongNumber();
    if (number.empty()) return;
    const QString host = webSetting("strong_lexicon_site");
    if (host.isEmpty()) return notAvailable(this, "strong_lexicon_site");
    auto* browser = Forms::get<frmBrowser>();
    browser->setAddress(AddressBuilder(host + QStringLiteral("/cgi-bin/words.pl?strongs=G"))
                            .text(number)
                            .fixed(QStringLiteral("&page=1&flag_full=1"))
                            .toString());
    browser->show();
    QTimer::singleShot(0, [] { Forms::unload<frmDicoGrNT>(); });
}

void frmDicoGrNT::btnSon_Click() {
    std::string number = strongNumber();
    const QString page = webSetting("strong_pronunciation_page");
    if (number.empty() || page.isEmpty()) return;
    while (number.size() < 4) number.insert(0, "0");
    auto* browser = Forms::get<frmBrowser>();
    browser->loadHidden(AddressBuilder(page).text(number).fixed(QStringLiteral("g")).toString());
}

void frmDicoGrNT::lblVientde_Click() {
    txtRecherche->setText(lblVientde->text());
    btnGo_Click();
}

void frmDicoGrNT::onlineLookUp(const QString& path, const std::string& text, const QString& suffix,
                               const QString& caption) {
    const QString host = webSetting("lsj_site");
    if (host.isEmpty()) return notAvailable(this, "lsj_site");
    std::string word = trim(lowerCp1252(text));
    std::replace(word.begin(), word.end(), 'j', 's');
    // Close the other document windows first, so that the new one stays.
    if (frmMain* main = Forms::frmMain()) main->Command7_Click();
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(AddressBuilder(host + path).text(word).fixed(suffix).toString());
    doc->setWindowTitle(caption);
    doc->Show();
    if (frmMain* main = Forms::frmMain()) main->Arrange(frmMain::TileVertical);
}

void frmDicoGrNT::Picture2_Click() {
    onlineLookUp(QStringLiteral("/cgi-bin/lexindex?lookup="), fromQt(lblVientde->text()),
                 QStringLiteral("&lang=greek&display=SPionic"),
                 QStringLiteral("Henry George Liddell, Robert Scott, A Greek-English Lexicon*"));
}

void frmDicoGrNT::Picture1_Click() {
    onlineLookUp(QStringLiteral("/hopper/morph.jsp?l="), fromQt(txtRecherche->text()),
                 QStringLiteral("&la=greek&display=SPionic"), QStringLiteral("Analyse morphologique sur Perseus*"));
}

void frmDicoGrNT::Label3_MouseMove() {
    const QString caption = Label3->text();
    Label3->setToolTip(caption.contains(QStringLiteral("choix")) || caption.contains(QStringLiteral("Choix"))
                           ? kChoices
                           : QStringLiteral("Il s'agit de la façon dont la LXX rend ce terme"));
}

void frmDicoGrNT::Label1_Click() {
    QTimer::singleShot(0, [] { Forms::unload<frmDicoGrNT>(); });
}

void frmDicoGrNT::Command1_Click() {
    const bool show = !cboMots->isVisible();
    Label2->setVisible(show);
    cboMots->setVisible(show);
}

// The compiled-help edition, in front of this window.
void frmDicoGrNT::Command2_Click() { openDocument(dataFolder().fullPath(kGreekDictionaryHelp), this); }

void frmDicoGrNT::Command3_Click() { frmClavierSPIonic::open(); }

void frmDicoGrNT::Command4_Click() { mnuDicos->popup(QCursor::pos()); }

bool frmDicoGrNT::openReferenceLexicon(const ReferenceLexicon& work) {
    return ui::openReferenceLexicon(this, work, fromQt(txtRecherche->text()), strongNumber());
}

}  // namespace orvanel::ui
