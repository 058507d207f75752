#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/platform/fonts.h"

#include "core/concordance/concordance_pages.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/morphology/greek/lookup_keys.h"
#include "core/morphology/greek/parsing_code.h"
#include "core/text/counts.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmConcord.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace orvanel::ui {

namespace {

constexpr std::string_view kScratchList = "\\tools\\temp.txt";
constexpr std::string_view kNoDefinition = "Pas de d\xE9" "finition disponible";


QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip, double left, double top) {
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    placeInTwips(b, left, top, 375, 375);
    return b;
}

QLabel* boldLabel(QWidget* parent, double left, double top, double width, double height) {
    auto* l = new QLabel(parent);
    l->setFont(fontOf("MS Sans Serif", 8.25, true));
    placeInTwips(l, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// The analysis window out of sight while the Morph Glossor works, shown again as it closes.
// Answers whether it was on the screen (shown, also minimised).
bool showAnalysisWindow(bool visible) {
    if (!Forms::isLoaded<frmBible>()) return false;
    frmBible* b = Forms::get<frmBible>();
    QWidget* w = b->parentWidget() && b->parentWidget()->inherits("QMdiSubWindow") ? b->parentWidget() : b;
    const bool shown = w->isVisible();
    // Given back on the screen, not minimised (it may have been down when it was put aside).
    if (visible) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->setVisible(visible);
    return shown;
}

}  // namespace

frmMorphoLex::frmMorphoLex(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMorphoLex"));
    setWindowTitle(QStringLiteral("Morph Glossor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(4755, this), twipsToPixelsY(4305, this));

    txtMot = new QLineEdit(this);
    txtMot->setObjectName(QStringLiteral("txtMot"));
    txtMot->setFont(fontOf("Bwgrkn", 14.25));
    txtMot->setToolTip(QStringLiteral("Saisissez votre recherche"));
    placeInTwips(txtMot, 120, 120, 2895, 495);
    btnGo = pictureButton(this, QStyle::SP_FileDialogContentsView, QStringLiteral("chercher !"), 3120, 120);
    btnGo->setDefault(true);
    Command1 = pictureButton(this, QStyle::SP_DialogSaveButton,
                             QString::fromUtf8("Copier les résultats dans le Presse-Papiers"), 3540, 120);
    btnStats = pictureButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Voir le tableau des statistiques"),
                             3960, 120);
    Command2 = pictureButton(this, QStyle::SP_FileDialogListView, QStringLiteral("Voir le tableau des formes"), 3540, 540);
    btnFermer = new ClickLabel(QStringLiteral("X"), this);
    btnFermer->setFont(fontOf("MS Sans Serif", 13.5, true));
    btnFermer->setToolTip(QString::fromUtf8("Fermer cette fenêtre"));
    placeInTwips(btnFermer, 4440, 540, 255, 375);
    btnFermer->onHover = [this](bool in) { btnFermer->setStyleSheet(in ? QStringLiteral("color: red") : QString()); };

    const QString countTip = QString::fromUtf8("Cliquez ici pour connaître le nombre d'occ. toutes formes confondues");
    lstMots = new QListWidget(this);
    lstMots->setObjectName(QStringLiteral("lstMots"));
    lstMots->setFont(fontOf("Bwgrkn", 14.25));
    placeInTwips(lstMots, 120, 720, 2055, 1935);
    lblNombreForme = boldLabel(this, 120, 2700, 2055, 255);
    lblNombreForme->setToolTip(countTip);
    lstResultats = new QListWidget(this);
    lstResultats->setObjectName(QStringLiteral("lstResultats"));
    placeInTwips(lstResultats, 2280, 1080, 2355, 1575);
    lblNombre = new ClickLabel(QString(), this);
    lblNombre->setFont(fontOf("MS Sans Serif", 8.25, true));
    lblNombre->setToolTip(countTip);
    placeInTwips(lblNombre, 2280, 2700, 2355, 255);

    Label1 = boldLabel(this, 120, 3000, 975, 375);
    Label1->setText(QStringLiteral("Vient de : "));
    lblVientDe = new QLabel(this);
    lblVientDe->setFont(fontOf("Bwgrkn", 14.25));
    placeInTwips(lblVientDe, 1080, 2940, 3555, 435);
    lblAnalyse = boldLabel(this, 120, 3360, 4515, 435);
    lblTraduction = boldLabel(this, 120, 3780, 4515, 435);

    txtvientde = new QLineEdit(this);
    txtvientde->hide();
    txtpresspap = new QPlainTextEdit(this);
    txtpresspap->hide();
    txtCode = new QLineEdit(this);
    txtCode->hide();

    connect(btnGo, &QPushButton::clicked, this, &frmMorphoLex::btnGo_Click);
    connect(txtMot, &QLineEdit::returnPressed, this, &frmMorphoLex::btnGo_Click);
    connect(Command1, &QPushButton::clicked, this, &frmMorphoLex::Command1_Click);
    connect(btnStats, &QPushButton::clicked, this, &frmMorphoLex::btnStats_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMorphoLex::Command2_Click);
    connect(lstMots, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstMots_Click();
    });
    connect(lstResultats, &QListWidget::itemClicked, this, [this] { lstResultats_Click(); });
    lblNombre->onClick = [this] { lblNombre_Click(); };
    btnFermer->onClick = [this] { btnFermer_Click(); };

    // Centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

frmMorphoLex* frmMorphoLex::openOn(const QString& form) {
    auto* window = Forms::get<frmMorphoLex>();
    window->show();
    window->raise();
    window->activateWindow();
    window->txtMot->setText(form);
    QPointer<frmMorphoLex> guard(window);
    window->btnGo_Click();
    return guard.data();
}

bool frmMorphoLex::visibleNow() { return Forms::isLoaded<frmMorphoLex>() && Forms::get<frmMorphoLex>()->isVisible(); }

void frmMorphoLex::say(const std::string& text, bool information) {
    showMessage({toQt(text), QApplication::applicationName(),
                 information ? QMessageBox::Information : QMessageBox::Warning, {}, this});
}

void frmMorphoLex::btnGo_Click() {
    const std::optional<std::string> typed = readTypedBox(txtMot, this);
    if (!typed) return;
    fini = false;
    lstMots->clear();
    // The verses of the form searched before go with it.
    lstResultats->clear();
    lblNombre->clear();
    lblVientDe->clear();
    lblAnalyse->clear();
    lblTraduction->clear();
    lblNombreForme->clear();
    search_ = {};

    // The lemma among the items of the verse last shown, or else among all the forms of the
    // New Testament: a form the user typed is found wherever it stands.
    const std::string& word = *typed;
    const ItemMorph item = morphOfNtForm(dataFolder(), word);
    Forms::unload<frmAnalyseMorphologique>();
    std::string lemma;
    if (item.status == ItemMorph::Status::Found) {
        lemma = item.lemma;
        txtCode->setText(toQt(item.code));
        const GreekDefinition d = fctDefinirGrec(dataFolder(), lemma);
        lblTraduction->setText(QStringLiteral("Traduction : ") +
                               (d.definition != kNoDefinition ? toQt(d.definition) : QString()));
    } else {
        lblTraduction->setText(QStringLiteral("Traduction : "));
    }
    txtvientde->setText(toQt(lemma));

    if (!lemma.empty()) {
        search_ = morphGlossorSearch(dataFolder(), lemma);
        if (!search_.message.empty()) say(search_.message);
        for (const auto& form : search_.forms) lstMots->addItem(toQt(form));
    }
    fini = true;
    lblNombreForme->setText(QString::fromStdString(counted(lstMots->count(), "forme")));
    if (lstMots->count() > 0) {
        // Selecting the first form runs the form selection.
        lstMots->setCurrentRow(-1);
        lstMots->setCurrentRow(0);
    }
    if (showAnalysisWindow(false)) analysisAside_ = true;
}

void frmMorphoLex::lstMots_Click() {
    lblAnalyse->clear();
    lblVientDe->clear();
    if (!fini) return;
    const QListWidgetItem* current = lstMots->currentItem();
    if (!current) return;
    const std::string form = fromQt(current->text());

    lstResultats->clear();
    const FormConcordance c = fctConcordanceNA272(dataFolder(), std::vector<std::string>{form});
    if (!c.message.empty()) say(c.message);
    const auto& labels = c.perForm.front().labels;
    for (const auto& l : labels) lstResultats->addItem(toQt(l));
    txtpresspap->setPlainText(toQt(formReferenceList(labels)));
    // The list holds verses; a verse holding the form twice counts twice among the occurrences.
    lblNombre->setText(QString::number(c.perForm.front().occurrences) + QStringLiteral(" occ. dans ") +
                       QString::fromStdString(counted(lstResultats->count(), "verset")));

    const auto code = formCode(search_, form);
    if (!code) {
        say("Une erreur s'est produite", true);
        return;
    }
    lblAnalyse->setText(QStringLiteral("Analyse : ") + toQt(fctLireCodeMorph(*code).analyse));
    lblVientDe->setText(txtvientde->text());
    activateWindow();
}

void frmMorphoLex::lstResultats_Click() {
    const QListWidgetItem* item = lstResultats->currentItem();
    if (!item) return;
    const auto place = versePlaceForLabel(fromQt(item->text()));
    if (!place) return;
    frmBible* b = Forms::get<frmBible>();
    b->cboLivre->setEditText(toQt(place->book));
    b->txtChapitre->setText(toQt(place->chapter));
    b->txtVerset->setText(toQt(place->verse));
    b->btnGo_Click();
    // The analysis window stays out of sight until the "X", which shows it at that verse.
    showAnalysisWindow(false);
    analysisAside_ = true;
    activateWindow();
}

void frmMorphoLex::lblNombre_Click() {
    // One pass over the text for all the forms; the last form then stays selected.
    std::vector<std::string> forms;
    for (int i = 0; i < lstMots->count(); ++i) forms.push_back(fromQt(lstMots->item(i)->text()));
    if (forms.empty()) return;
    const FormConcordance c = fctConcordanceNA272(dataFolder(), forms, FormLabels::Skipped);
    if (!c.message.empty()) say(c.message);
    std::size_t total = 0;
    for (const auto& f : c.perForm) total += f.occurrences;
    QPointer<frmMorphoLex> guard(this);
    lstMots->setCurrentRow(lstMots->count() - 1);
    if (!guard) return;
    lblNombre->setText(QStringLiteral(" ") + QString::number(total) + QStringLiteral(" occ. au total"));
}

void frmMorphoLex::btnStats_Click() {
    const std::string list = fromQt(txtpresspap->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    const std::string lines = list.size() >= 2 ? list.substr(2) : std::string();
    if (!dataFolder().writeWhole(kScratchList, lines)) {
        say("Le fichier " + std::string(kScratchList) + " n'a pas pu \xEAtre \xE9" "crit.");
        return;
    }
    launch::occurrenceChart(QStringLiteral("fctGraphNT"));
}

void frmMorphoLex::Command1_Click() {
    QString text = txtpresspap->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QApplication::clipboard()->setText(text);
}

void frmMorphoLex::Command2_Click() {
    std::vector<std::string> forms;
    for (int i = 0; i < lstMots->count(); ++i) forms.push_back(fromQt(lstMots->item(i)->text()));
    const FormConcordance c = fctConcordanceNA272(dataFolder(), forms);
    if (!c.message.empty()) say(c.message);
    std::vector<ParadigmForm> rows;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const auto code = formCode(search_, forms[i]);
        rows.push_back({forms[i], code ? fctLireCodeMorph(*code).analyse : std::string(),
                        formReferenceList(c.perForm[i].labels)});
    }
    const std::string page = paradigmPage(rows);
    QPointer<frmMorphoLex> guard(this);
    if (!forms.empty()) lstMots->setCurrentRow(static_cast<int>(forms.size()) - 1);
    if (!guard) return;
    frmConcord* concord = Forms::get<frmConcord>();
    showBuiltPage(concord->ctlResultat, concordance::kParadigmPage, page);
    concord->show();
    concord->raise();
    concord->activateWindow();
}

void frmMorphoLex::btnFermer_Click() { close(); }

void frmMorphoLex::closeEvent(QCloseEvent* event) {
    // Closed by its "X" or by its title bar: the analysis window it put aside comes back (one
    // that was not on the screen stays out of sight: a window popping up as this one goes would
    // take the keys from the window the user goes back to).
    if (isVisible() && analysisAside_) showAnalysisWindow(true);
    hide();
    QWidget::closeEvent(event);
}

}  // namespace orvanel::ui
