#include "ui/concordance/frmVoruDurodu.h"
#include "ui/platform/fonts.h"

#include "core/analysis/dispatch.h"
#include "core/corpora/homer_analysis.h"
#include "core/concordance/concordance.h"
#include "core/concordance/concordance_window.h"
#include "core/concordance/occurrence_chart.h"
#include "core/search/results.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/tool_window.h"
#include "ui/platform/units.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <string_view>

namespace orvanel::ui {

namespace {

// The window's outer sizes are given with its frame; the client area is this much smaller.
constexpr double kFrameWidthTwips = 120;
constexpr double kFrameHeightTwips = 390;
constexpr double kWidthTwips = 7950;
constexpr double kNormalHeightTwips = 3735;
constexpr double kHitHeightTwips = 5085;

void setSearchBoxFont(QLineEdit* box, concordance::SearchBoxFont font) {
    QFont f = fontOf(font.family, font.size);
    f.setItalic(box->font().italic());
    box->setFont(f);
}

}  // namespace

frmVoruDurodu::frmVoruDurodu()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    withoutMinimiseAndMaximise(this);
    setWindowTitle(toQt(concordance::kCaptionAtLoad));

    auto button = [this](QStyle::StandardPixmap icon, const QString& tip, double l, double t, double w, double h) {
        auto* b = new QPushButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        placeInTwips(b, l, t, w, h);
        return b;
    };

    txtRecherche = new QLineEdit(this);
    txtRecherche->setObjectName(QStringLiteral("txtRecherche"));
    placeInTwips(txtRecherche, 0, 0, 2535, 645);
    txtRecherche->setFont(fontOf("Times", 12));
    txtRecherche->setMouseTracking(true);
    txtRecherche->installEventFilter(this);
    connect(txtRecherche, &QLineEdit::returnPressed, this, [this] { btnGo_Click(); });

    cboVersion = new QComboBox(this);
    cboVersion->setObjectName(QStringLiteral("cboVersion"));
    cboVersion->setEditable(true);
    cboVersion->setInsertPolicy(QComboBox::NoInsert);
    placeInTwips(cboVersion, 0, 720, 2535, 315);
    cboVersion->installEventFilter(this);
    if (cboVersion->lineEdit()) cboVersion->lineEdit()->installEventFilter(this);

    btnGo = button(QStyle::SP_MediaPlay, QStringLiteral("chercher !"), 2640, 120, 375, 375);
    btnGo->setDefault(true);
    btnStats = button(QStyle::SP_FileDialogDetailedView, QStringLiteral("Voir le tableau des statistiques"), 3120, 120,
                      375, 375);
    Command3 = button(QStyle::SP_DialogSaveButton, toQt("Copier les r\xE9""sultats dans le Presse-Papiers"), 3600,
                      120, 375, 375);
    Command2 = new QPushButton(QStringLiteral("+"), this);
    Command2->setToolTip(toQt("Plus de crit\xE8""res de recherche"));
    Command2->setAutoDefault(false);
    placeInTwips(Command2, 2640, 720, 375, 255);

    Label1 = new QLabel(QStringLiteral("RuvoDavere"), this);
    Label1->setFont(fontOf("Courier New", 18, true));
    placeInTwips(Label1, 4440, 0, 2655, 375);
    // As high as a line of its letter, so that the title shows whole.
    Label1->setFixedHeight(std::max(Label1->height(), QFontMetrics(Label1->font()).height()));
    Label2 = new QLabel(QStringLiteral("VaraRurer"), this);
    // The same title in the Symbol font, which draws it in Greek letters.
    Label2->setFont(fontOf("Symbol", 18, true));
    Label2->setStyleSheet(QStringLiteral("color: grey"));
    placeInTwips(Label2, 4560, 240, 2655, 495);
    Label2->setFixedHeight(std::max(Label2->height(), Label2->sizeHint().height()));
    Label1->raise();

    lblResultat = new QLabel(this);
    lblResultat->setAlignment(Qt::AlignCenter);
    lblResultat->setFont(fontOf("Courier New", 9, true));
    // A count line longer than its place goes on to a second line rather than losing its ends.
    lblResultat->setWordWrap(true);
    // Centred over the part of its place that lies inside the window, so four-digit counts show whole.
    placeInTwips(lblResultat, 3240, 840, kWidthTwips - kFrameWidthTwips - 3240, 375);

    Picture1 = new QLabel(this);
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
    Picture1->setAlignment(Qt::AlignCenter);
    placeInTwips(Picture1, 0, 1080, 1935, 2295);

    lstResultat = new QListWidget(this);
    lstResultat->setObjectName(QStringLiteral("lstResultat"));
    lstResultat->setSelectionMode(QAbstractItemView::SingleSelection);
    lstResultat->setUniformItemSizes(true);
    placeInTwips(lstResultat, 1920, 1080, 5895, 2205);
    connect(lstResultat, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstResultat_Click();
    });

    txtTxt = new LegacyTextBox(this);
    txtTxt->setAcceptRichText(false);
    placeInTwips(txtTxt, 0, 3360, 7815, 1335);

    btnRechercher = new QPushButton(QStringLiteral("Rechercher"), this);
    btnRechercher->hide();

    connect(btnGo, &QPushButton::clicked, this, [this] { btnGo_Click(); });
    connect(btnStats, &QPushButton::clicked, this, [this] { btnStats_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(btnRechercher, &QPushButton::clicked, this, [this] { btnRechercher_Click(); });

    fillVersionList();
    cboVersion->setEditText(QStringLiteral("NA27"));
    setHeightTwips(kNormalHeightTwips);

    // A new list is a new search, whoever started it (this window, the main window's box): the
    // mark of an earlier copy or chart no longer keeps a click on a line from showing its verse,
    // and the verse of an earlier hit and its caption go, as they belong to no line of the list.
    // The list's model empties itself once more while the window is destroyed, after the
    // controls made before the list (the count label) are gone: then there is nothing to do.
    const QPointer<QLabel> alive(lblResultat);
    connect(lstResultat->model(), &QAbstractItemModel::modelReset, this, [this, alive] {
        if (!alive) return;
        QString caption = windowTitle();
        caption.remove(QLatin1Char(concordance::kCaptionMark));
        if (caption.startsWith(toQt(concordance::kHitCaptionPrefix))) caption = toQt(concordance::kCaption);
        if (caption != windowTitle()) setWindowTitle(caption);
        if (verseShown_) {
            txtTxt->setPlainText({});
            txtTxt->setToolTip({});
            setHeightTwips(kNormalHeightTwips);
        }
    });
}

void frmVoruDurodu::fillVersionList() {
    const QString shown = cboVersion->currentText();
    cboVersion->clear();
    for (std::string_view code : concordance::kVersionList) cboVersion->addItem(toQt(code));
    cboVersion->setEditText(shown);
}

void frmVoruDurodu::setHeightTwips(double twips) {
    const QSize added = base_.isEmpty() ? QSize() : (size() - base_).expandedTo(QSize(0, 0));
    base_ = QSize(twipsToPixelsX(kWidthTwips - kFrameWidthTwips, this), twipsToPixelsY(twips - kFrameHeightTwips, this));
    verseShown_ = twips > kNormalHeightTwips;
    setMinimumSize(base_);
    resize(base_ + added);
    layOut();
}

void frmVoruDurodu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void frmVoruDurodu::layOut() {
    // The places of the list and the verse box at the window's first size, stretched by what the
    // window has beyond it: the verse box along the bottom edge, or just below it when not shown.
    const int right = width() - twipsToPixelsX(15, this);
    const int verseHeight = twipsToPixelsY(1335, this);
    const int verseTop = verseShown_ ? height() - verseHeight : height() + twipsToPixelsY(15, this);
    // The count label ends where the list begins, a line of its letter high: the list drawn over
    // its lower part cut the letters' bottom row (a comma read as a full stop). A count that
    // needs a second line takes it from the top of the list.
    // It stops a letter's width short of the right edge: a first line as wide as its place ran
    // its last letters into the edge.
    const QFontMetrics labelLetters(lblResultat->font());
    const int labelWidth = std::max(0, width() - labelLetters.averageCharWidth() - lblResultat->x());
    const int lineHeight = labelLetters.height();
    const int labelTop = twipsToPixelsY(1080, this) - lineHeight;
    const int labelHeight = std::max(lineHeight, lblResultat->heightForWidth(labelWidth));
    lblResultat->setGeometry(lblResultat->x(), labelTop, labelWidth, labelHeight);
    const int listTop = labelTop + labelHeight;
    const int listBottom = verseShown_ ? verseTop - twipsToPixelsY(75, this) : height() - twipsToPixelsY(60, this);
    const int listLeft = twipsToPixelsX(1920, this);
    lstResultat->setGeometry(listLeft, listTop, std::max(0, right - listLeft), std::max(0, listBottom - listTop));
    txtTxt->setGeometry(0, verseTop, right, verseHeight);
}

void frmVoruDurodu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layOut();
}

bool frmVoruDurodu::event(QEvent* event) {
    // A new count line asks for a new layout: it may need one line or two.
    if (event->type() == QEvent::LayoutRequest) layOut();
    return QWidget::event(event);
}

// ---- searching -----------------------------------------------------------------------------

void frmVoruDurodu::btnRechercher_Click() {
    if (txtRecherche->text().trimmed().isEmpty()) {
        showMessage({toQt(concordance::kNothingToSearch), toQt(concordance::kCaption), QMessageBox::Information, {},
                     this});
        return;
    }
    const std::string code = fromQt(cboVersion->currentText());
    // Greek typed in Unicode: Homer's own text is in beta code; every other search (the Homer
    // and Hesiod concordance included) takes the Bwgrkn code, Hebrew the Bwhebb code. The texts
    // searched in small letters take Greek capitals as small ones; those searched with the letter
    // case typed keep them.
    LegacyCodes codes{code == "Hom\xE8""re" ? GreekCode::Beta : GreekCode::Bwgrkn};
    const concordance::ModuleText* module = concordance::moduleText(code);
    const bool caseKept = module && (module->comparison == concordance::Comparison::ExactPrefix ||
                                     module->comparison == concordance::Comparison::StrippedExactPrefix ||
                                     module->comparison == concordance::Comparison::ExactAnywhere);
    codes.greekSmall = codes.greek != GreekCode::Beta && !caseKept;
    const QString asTyped = txtRecherche->text().trimmed();
    // A Greek text holds no Hebrew letters, a Hebrew text no Greek ones, and a text in Latin
    // letters (a translation) neither: such a word is refused as a character the box cannot
    // take is, not turned into a legacy code the text does not use. Homer's text is Greek in
    // beta code.
    const std::string_view textFont = concordance::fontForNewSearch(code).family;
    const bool greekText = textFont == "Bwgrkn" || textFont == "SPIonic" || code == "Hom\xE8""re";
    const bool hebrewText = textFont == "Bwhebb";
    // A text name the window does not know is said as such on the count line, whatever the
    // letters of the word; the box keeps the word as typed.
    const bool homer = code == "Hom\xE8""re" || code == "Hom\xE8""re / H\xE9""siode";
    if (!module && !concordance::inlineText(code) && !homer) {
        lstResultat->clear();
        lblResultat->setText(toQt(concordance::concordanceSearch(dataFolder(), code, fromQt(asTyped)).label));
        return;
    }
    if (refusedForScript(asTyped,
                         greekText    ? TypedScript::Greek
                         : hebrewText ? TypedScript::Hebrew
                                      : TypedScript::None,
                         cboVersion->currentText(), this))
        return;
    const std::optional<std::string> converted = readTypedBox(txtRecherche, codes, this);
    if (!converted) return;
    const QString typed = toQt(*converted);
    if (code == "Hom\xE8""re / H\xE9""siode") {
        // Homer and Hesiod have a search of their own; the box takes back the trimmed word. Greek
        // typed in Unicode goes back in the SPIonic code of the box's font, so that the box shows
        // the letters and accents typed (its Bwgrkn form drew "," for the acute).
        const std::string trimmed(trimView(fromQt(typed)));
        fctConcordanceHH(" " + trimmed);
        std::string shown = trimmed;
        if (typedScript(asTyped) == TypedScript::Greek) {
            LegacyCodes ionic{GreekCode::SPIonic};
            ionic.greekSmall = true;
            const LegacyInput in = unicodeToLegacy(asTyped.toStdString(), ionic);
            if (!in.unconvertible) shown = in.text;
        }
        txtRecherche->setText(toQt(shown));
        return;
    }
    const concordance::ConcordanceResult result = concordance::concordanceSearch(dataFolder(), code, fromQt(typed));
    // Every search replaces the list and the label, a failed one included.
    lstResultat->clear();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(result.lines.size()));
    for (const std::string& line : result.lines) lines << toQt(line);
    lstResultat->addItems(lines);
    lblResultat->setText(toQt(result.label));
    if (!concordance::inlineText(code)) {
        // The texts with a search of their own take back the trimmed word, in their text's font.
        txtRecherche->setText(toQt(trimView(fromQt(typed))));
        setSearchBoxFont(txtRecherche, concordance::fontForNewSearch(code));
    }
}

void frmVoruDurodu::fctConcordanceHH(const std::string& word) {
    lstResultat->setVisible(true);
    lstResultat->clear();
    const HomerConcordance found = orvanel::fctConcordanceHH(dataFolder(), word);
    if (!found.message.empty()) {
        // Nothing was searched: no count of an earlier search stays under the new word.
        lblResultat->setText(toQt(found.message));
        return;
    }
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(found.found.size()));
    for (std::size_t i = 0; i < found.found.size(); ++i) lines << toQt(found.reference(i));
    lstResultat->addItems(lines);
    cboVersion->setEditText(toQt("Hom\xE8""re / H\xE9""siode"));
    txtRecherche->setText(toQt(word));
    lblResultat->setText(toQt(found.label));
    txtRecherche->setFont(fontOf("SPIonic", 14));
    show();
    raise();
}

void frmVoruDurodu::btnGo_Click() {
    if (txtRecherche->text().startsWith(QLatin1Char(')'))) {
        // A lemma search runs through the main window's search box.
        hide();
        frmMain* main = Forms::frmMain();
        main->txtRecherche->setText(txtRecherche->text());
        main->btnRecherche_Click();
        return;
    }
    btnRechercher_Click();
}

void frmVoruDurodu::search(const QString& versionCode, const QString& word) {
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->txtRecherche->setText(word);
    w->cboVersion->setEditText(versionCode);
    w->btnRechercher_Click();
    w->show();
    w->raise();
    w->activateWindow();
}

namespace {
// What a lemma search's count counts, after its label.
constexpr const char* kEveryFormOfTheLemma = " Toutes les formes du lemme.";
}  // namespace

void frmVoruDurodu::lemmaSearch(const QString& word, const QString& source, bool thenInLxx) {
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->lstResultat->clear();
    const bool inLxx = source == QStringLiteral("LXX") && !thenInLxx;
    const concordance::LemmaSearch found = inLxx ? concordance::fctRechercheLemmatiqueLXX(dataFolder(), fromQt(word))
                                                 : concordance::fctRechercheLemmatiqueNA27(dataFolder(), fromQt(word));
    QStringList lines;
    for (const std::string& line : found.result.lines) lines << toQt(line);
    w->lstResultat->addItems(lines);
    w->lstResultat->setVisible(true);
    // Said on the count line: the ▶ button on the same word counts its form in the text.
    w->lblResultat->setText(found.lemma.empty() ? toQt(found.result.label)
                                                : toQt(found.result.label) + QString::fromUtf8(kEveryFormOfTheLemma));
    w->cboVersion->setEditText(inLxx ? QStringLiteral("LXX") : QStringLiteral("NA27"));
    QFont font(QStringLiteral("Bwgrkn"), 14);
    font.setItalic(true);
    w->txtRecherche->setFont(font);
    w->txtRecherche->setText(toQt(found.lemma));
    if (thenInLxx) {
        // The items of that lemma in the parsed Septuagint, each counted, whatever their form.
        // No lemma: the list stays empty under the message.
        w->cboVersion->setEditText(QStringLiteral("LXX"));
        if (!found.lemma.empty()) {
            const concordance::ConcordanceResult items = concordance::lemmaItemsLXX(dataFolder(), found.lemma);
            w->lstResultat->clear();
            QStringList itemLines;
            for (const std::string& line : items.lines) itemLines << toQt(line);
            w->lstResultat->addItems(itemLines);
            w->lblResultat->setText(toQt(items.label) + QString::fromUtf8(kEveryFormOfTheLemma));
        }
    }
    if (!w->isVisible()) w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
}

void frmVoruDurodu::txtRecherche_MouseMove() {
    txtRecherche->setToolTip(toQt(concordance::searchBoxTooltip(fromQt(cboVersion->currentText()))));
}

void frmVoruDurodu::txtRecherche_Click() {
    setWindowTitle(toQt(concordance::kCaption));
    txtRecherche->clear();
    QFont f = txtRecherche->font();
    f.setItalic(false);
    txtRecherche->setFont(f);
    setHeightTwips(kNormalHeightTwips);
    lstResultat->clear();
    lblResultat->clear();
    setSearchBoxFont(txtRecherche, concordance::fontForNewSearch(fromQt(cboVersion->currentText())));
    fillVersionList();
}

void frmVoruDurodu::cboVersion_LostFocus() {
    txtRecherche->clear();
    setSearchBoxFont(txtRecherche, concordance::fontOnLeavingList(fromQt(cboVersion->currentText())));
}

void frmVoruDurodu::Command2_Click() {
    hide();
    frmRecherche* search = Forms::get<frmRecherche>();
    search->show();
    search->raise();
}

void frmVoruDurodu::markCaption() {
    // One mark, however often the commands run: the caption is not lengthened at each press.
    if (!windowTitle().contains(QLatin1Char(concordance::kCaptionMark)))
        setWindowTitle(windowTitle() + QLatin1Char(concordance::kCaptionMark));
}

// The occurrence chart comes with the charts' own issue.
void frmVoruDurodu::btnStats_Click() {
    // The mark keeps the walk over the list from showing verses.
    markCaption();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lstResultat->count()));
    for (int i = 0; i < lstResultat->count(); ++i) {
        lstResultat->setCurrentRow(i);
        lines.push_back(fromQt(lstResultat->item(i)->text()));
    }
    if (!dataFolder().writeWhole(concordance::kScratchListPath, search::scratchList(lines))) {
        showMessage({toQt("Impossible d'\xE9""crire " + dataFolder().shownUserPath(concordance::kScratchListPath)),
                     toQt(concordance::kCaption), QMessageBox::Warning, {}, this});
        return;
    }
    const QString version = cboVersion->currentText();
    if (version == QLatin1String("NA27")) launch::occurrenceChart(QStringLiteral("fctGraphNT"));
    else if (version == QLatin1String("TM*") || version == QLatin1String("LXX"))
        launch::occurrenceChart(QStringLiteral("fctGraphAT"));
    else if (version == QLatin1String("NET") || version == QLatin1String("LSG"))
        launch::occurrenceChart(QStringLiteral("fctGraphLSG"));
    else
        // No chart for the other texts: said, rather than a button that does nothing.
        showMessage({QStringLiteral("Le tableau des statistiques n'existe pas pour « %1 » : il se fait pour NA27, LXX, "
                                    "LSG et NET.")
                         .arg(version),
                     toQt(concordance::kCaption), QMessageBox::Information, {}, this});
}

// ---- the copy ------------------------------------------------------------------------------

void frmVoruDurodu::Command3_Click() {
    // The mark keeps clicks on the list from showing verses until the search box is clicked.
    markCaption();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lstResultat->count()));
    for (int i = 0; i < lstResultat->count(); ++i) lines.push_back(fromQt(lstResultat->item(i)->text()));
    const std::string searched = trim(fromQt(txtRecherche->text()));
    std::string text = cp1252ToUtf8(concordance::copyText(searched, fromQt(lblResultat->text()), lines));
    // The searched word in the letters the box shows it in (Greek, Hebrew), not in its legacy code.
    const std::string head = cp1252ToUtf8("R\xE9sultats pour \"" + searched + "\"");
    if (text.starts_with(head))
        text.replace(0, head.size(), cp1252ToUtf8("R\xE9sultats pour \"") +
                                         legacyToUnicode(searched, fromQt(txtRecherche->font().family())) + "\"");
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
    // The editor gets its own copy: a file of the user layer, in UTF-8 as Linux editors expect.
    launch::showCopyInEditor(this, toQt(concordance::kCaption), "\\tools\\concordance.txt", text);
}

// ---- showing a hit -------------------------------------------------------------------------

void frmVoruDurodu::lstResultat_Click() {
    if (windowTitle().contains(QLatin1Char(concordance::kCaptionMark))) return;
    const QListWidgetItem* item = lstResultat->currentItem();
    if (!item) return;
    const auto passage = concordance::hitPassage(fromQt(item->text()));
    if (!passage) return;

    frmBible* bible = Forms::get<frmBible>();
    const QString version = cboVersion->currentText();
    const auto display = [&](const QString& code) {
        bible->cboVersion->setEditText(code);
        bible->cboLivre->setEditText(toQt(passage->title));
        bible->txtChapitre->setText(toQt(passage->chapter));
        bible->txtVerset->setText(toQt(passage->verse));
        bible->btnGo_Click();
    };
    display(version);

    // The verse in the analysis window's font and layout (a Hebrew verse reads right to left).
    txtTxt->showTextOf(bible->txtPassage);
    setHeightTwips(kHitHeightTwips);

    const QString searched = txtRecherche->text();
    const QString verseText = txtTxt->toPlainText();
    const int size = static_cast<int>(verseText.size());
    const bool hebrew = txtTxt->font().family() == QLatin1String("Bwhebb");
    const auto [start, end] = concordance::selectionRange(fromQt(verseText), fromQt(searched), hebrew);
    txtTxt->selectTextRange(std::min(static_cast<int>(start), size), std::min(static_cast<int>(end), size));

    setWindowTitle(toQt(concordance::kHitCaptionPrefix) + bible->lblChapitre->text());
    if (version == toQt("Hom\xE8""re / H\xE9""siode")) return;

    // The same passage in the French translation, as the verse box's tooltip. It is read aside:
    // the analysis window stays on the hit in the concordance's own text, and a passage the
    // French text lacks (a work of Josephus, a book of the Septuagint alone) leaves no tooltip
    // and says nothing.
    const VerseDisplay french =
        readVerse(dataFolder(), {"LSG", passage->title, passage->chapter, passage->verse});
    const QString frenchText = toQt(french.verse.text).trimmed();
    const bool found = french.verse.status != ReadStatus::NotFound &&
                       french.verse.status != ReadStatus::FileMissing && !french.verse.textIsMessage;
    txtTxt->setToolTip(found && !frenchText.isEmpty() ? frenchText + QStringLiteral(" (LSG)") : QString());
}

// ---- events --------------------------------------------------------------------------------

bool frmVoruDurodu::eventFilter(QObject* watched, QEvent* event) {
    const bool inList = watched == cboVersion || (cboVersion->lineEdit() && watched == cboVersion->lineEdit());
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == txtRecherche) txtRecherche_MouseMove();
        break;
    case QEvent::MouseButtonPress:
        if (watched == txtRecherche) txtRecherche_Click();
        break;
    case QEvent::KeyPress:
        if (watched == txtRecherche && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (inList && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            !cboVersion->hasFocus())
            cboVersion_LostFocus();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmVoruDurodu::hideEvent(QHideEvent* event) {
    // Modal only for the showing that asked for it (the main menu's Ctrl+Z). Minimising sends a
    // hide of its own while the window stays shown: its modality must stay until it is really
    // hidden, or the hidden window would go on blocking every other one.
    if (!event->spontaneous()) setWindowModality(Qt::NonModal);
    QWidget::hideEvent(event);
}

void frmVoruDurodu::closeEvent(QCloseEvent* event) {
    // Closing loses the window's state: the next use loads it anew.
    hide();
    event->accept();
    deleteLater();
}

}  // namespace orvanel::ui
