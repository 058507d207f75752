#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/display/messages.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/hebrew/strong_tools.h"
#include "core/morphology/hebrew/hebrew_books.h"
#include "core/morphology/hebrew/whm_code.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/readers/verse/verse_per_line.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmConcord.h"
#include "ui/dictionaries/strong_windows.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmPDF.h"
#include "ui/hebrew/frmMorphoLex2.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <QToolButton>

#include <cstdlib>

namespace orvanel::ui {

namespace {

QLabel* label(QWidget* parent, const char* family, double size, bool bold) {
    auto* l = new QLabel(parent);
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// A text longer than its label is drawn smaller, down to a floor, rather than cut.
void fitText(QLabel* l, const QString& text, double size) {
    QFont f = l->font();
    f.setPointSizeF(size);
    l->setFont(f);
    l->setText(text);
    while (f.pointSizeF() > 6.5 && l->heightForWidth(l->width()) > l->height()) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
}

}  // namespace

frmWHM::frmWHM(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("WHM : Analyse morphologique"));
    setFixedSize(twipsToPixelsX(6495, this), twipsToPixelsY(4170, this));

    RichTextBox1 = new LegacyTextBox(this);
    placeInTwips(RichTextBox1, 0, 0, 6495, 855);
    QFont heb(QStringLiteral("Bwhebb"));
    heb.setPointSize(18);
    RichTextBox1->setFont(heb);
    RichTextBox1->setHebrewLayout(HebrewLineOrder::Display);
    connect(RichTextBox1, &QTextEdit::textChanged, this, [this] { lblAnalyse->clear(); });
    RichTextBox1->viewport()->installEventFilter(this);
    RichTextBox1->viewport()->setMouseTracking(true);

    cboLivre = new QComboBox(this);
    cboLivre->setEditable(true);
    placeInTwips(cboLivre, 600, 960, 2295, 315);
    txtChapitre = new QLineEdit(this);
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtChapitre->setToolTip(QStringLiteral("Chapitre"));
    placeInTwips(txtChapitre, 3000, 960, 975, 285);
    txtverset = new QLineEdit(this);
    txtverset->setAlignment(Qt::AlignCenter);
    txtverset->setToolTip(QStringLiteral("Verset"));
    placeInTwips(txtverset, 4080, 960, 975, 285);
    Command3 = new QPushButton(QStringLiteral("ok"), this);
    Command3->setDefault(true);
    placeInTwips(Command3, 5160, 960, 375, 375);
    connect(Command3, &QPushButton::clicked, this, &frmWHM::Command3_Click);
    Command12 = pictureButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Analyse morphologique"));
    placeInTwips(Command12, 5760, 960, 375, 375);
    connect(Command12, &QToolButton::clicked, this, &frmWHM::Command12_Click);
    btnInterlineaire = pictureButton(this, QStyle::SP_FileDialogListView, toQt("Consulter ce verset de mani\xE8re interlin\xE9" "aire"));
    placeInTwips(btnInterlineaire, 6120, 960, 375, 375);
    connect(btnInterlineaire, &QToolButton::clicked, this, &frmWHM::btnInterlineaire_Click);

    lblFormes = label(this, "MS Sans Serif", 13.5, true);
    lblFormes->setText(QStringLiteral("+"));
    placeInTwips(lblFormes, 120, 1200, 255, 375);
    lstWHM = new QListWidget(this);
    lstWHM->setFont(heb);
    placeInTwips(lstWHM, 120, 1560, 2415, 1185);
    lstWHM->viewport()->installEventFilter(this);
    lstWHM->viewport()->setMouseTracking(true);
    connect(lstWHM, &QListWidget::currentRowChanged, this, [this](int) { lstWHM_Click(); });
    connect(lstWHM, &QListWidget::itemClicked, this, [this] {
        // A click on the word already selected analyses it again.
        if (!userClick_) lstWHM_Click();
        userClick_ = false;
    });

    // The analysis, the lemma and the definition one under the other, none over its neighbour,
    // across the room left of the pictures.
    lblAnalyse = label(this, "MS Sans Serif", 8.25, true);
    placeInTwips(lblAnalyse, 2640, 1440, 3360, 780);
    lblMotOriginal = label(this, "Bwhebb", 20.25, false);
    placeInTwips(lblMotOriginal, 2640, 2220, 3360, 600);
    lblDefinitionFr = label(this, "MS Reference Sans Serif", 9.75, true);
    placeInTwips(lblDefinitionFr, 2640, 2820, 3360, 780);
    for (QLabel* l : {lblAnalyse, lblMotOriginal, lblDefinitionFr}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {lblAnalyse, lblMotOriginal, lblDefinitionFr, lblFormes}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }

    Picture1 = pictureButton(this, QStyle::SP_DriveNetIcon,
                       QStringLiteral("Consulter le Gesenius Hebrew and Chaldee Lexicon to the Old Testament*"));
    pctJastrow = pictureButton(this, QStyle::SP_DriveNetIcon, QStringLiteral("Consulter M. Jastrow - Dictionary of the Targumim..."));
    imgBDB = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Consulter le Brown-Driver-Briggs"));
    imgST = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Consulter le Sander et Trenel"));
    placeInTwips(Picture1, 6120, 1920, 375, 375);
    placeInTwips(pctJastrow, 6120, 2400, 375, 375);
    placeInTwips(imgBDB, 6120, 2880, 375, 375);
    placeInTwips(imgST, 6120, 3360, 375, 375);
    connect(Picture1, &QToolButton::clicked, this, &frmWHM::Picture1_Click);
    connect(pctJastrow, &QToolButton::clicked, this, &frmWHM::pctJastrow_Click);
    connect(imgBDB, &QToolButton::clicked, this, &frmWHM::imgBDB_Click);
    connect(imgST, &QToolButton::clicked, this, &frmWHM::imgST_Click);

    lblInfo = label(this, "MS Sans Serif", 8.25, true);
    placeInTwips(lblInfo, 120, 3600, 5655, 375);
    Command1 = label(this, "MS Sans Serif", 13.5, true);
    Command1->setText(QStringLiteral("X"));
    Command1->setToolTip(QStringLiteral("Fermer l'Analyse Morphologique WHM"));
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->installEventFilter(this);
    placeInTwips(Command1, 6120, 3840, 855, 495);

    for (QComboBox*& c : cbo) {
        c = new QComboBox(this);
        c->hide();
    }

    // The verse box holds three lines of its Hebrew, so that a verse such as Genèse 1:1-2 is
    // read without scrolling; the window and everything below the box move down by the room
    // added.
    const int frame = 2 * (RichTextBox1->frameWidth() + qCeil(RichTextBox1->document()->documentMargin()));
    const int room = 3 * QFontMetrics(heb).lineSpacing() + frame - RichTextBox1->height();
    if (room > 0) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != RichTextBox1) w->move(w->x(), w->y() + room);
        RichTextBox1->setFixedHeight(RichTextBox1->height() + room);
        setFixedSize(width(), height() + room);
    }
    Form_Load();
}

void frmWHM::Form_Load() {
    RichTextBox1->setAlignment(Qt::AlignRight);
    for (const char* item : {"particule (P)", "nom (n)", "pronom (p)", "adjetif (a)", "verbe (v)"})
        cbo[0]->addItem(QString::fromLatin1(item));
    for (const HebrewBookCodes& book : kHebrewBooks) cboLivre->addItem(toQt(book.french));
}

bool frmWHM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == lstWHM->viewport()) {
        // A press on another word changes the selection (which analyses it); on the same
        // word, the click that follows analyses it again.
        QListWidgetItem* item = lstWHM->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        userClick_ = item && lstWHM->row(item) != lstWHM->currentRow();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblAnalyse) lblAnalyse_Click();
        else if (watched == lblDefinitionFr) lblDefinitionFr_Click();
        else if (watched == lblMotOriginal) lblMotOriginal_Click();
        else if (watched == lblFormes) lblFormes_Click();
        else if (watched == Command1) Command1_Click();
    }
    if (event->type() == QEvent::MouseMove && watched == RichTextBox1->viewport()) {
        // The verse in the Louis Segond version as the verse box's tooltip.
        const VerseResult lsg = fctLireLSG(dataFolder(), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                                           fromQt(txtverset->text()));
        RichTextBox1->setToolTip(toQt(lsg.text));
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == lstWHM->viewport())
            lblInfo->setText(QStringLiteral("Cliquez pour consulter l'analyse morphologique."));
        else if (watched == lblAnalyse) lblInfo->setText(toQt("Cliquez pour acc\xE9" "der \xE0 l'aide grammaticale"));
        else if (watched == lblDefinitionFr || watched == lblMotOriginal)
            lblInfo->setText(toQt("Cliquez consulter la d\xE9" "finition compl\xE8te et la Concordance"));
        else if (watched == lblFormes)
            lblInfo->setText(toQt("Cliquez ici pour visionner toutes les formes du terme s\xE9lectionn\xE9."));
    }
    return QWidget::eventFilter(watched, event);
}

void frmWHM::showVerse(const WhmVerse& verse, const std::string& verseText, const std::string& book,
                       const std::string& chapter, const std::string& verseNumber) {
    lstWHM->blockSignals(true);
    lstWHM->clear();
    for (const std::string& form : verse.lstWHM) lstWHM->addItem(toQt(form));
    lstWHM->setCurrentRow(-1);
    lstWHM->blockSignals(false);
    lstWHM2 = verse.lstWHM2;
    verseLines = verse.formText;
    // The analysis window's BHS verse, in its code and font, read right to left.
    QFont heb = RichTextBox1->font();
    heb.setFamily(QStringLiteral("Bwhebb"));
    RichTextBox1->setFont(heb);
    RichTextBox1->setHebrewLayout(HebrewLineOrder::Display);
    RichTextBox1->setPlainText(toQt(verseText));
    cboLivre->setEditText(toQt(book));
    txtChapitre->setText(toQt(chapter));
    txtverset->setText(toQt(verseNumber));
    shownBook_ = cboLivre->currentText();
    shownChapter_ = txtChapitre->text();
    shownVerse_ = txtverset->text();
    selectWord(0);
    show();
    raise();
}

void frmWHM::selectWord(int index) {
    if (index < 0 || index >= lstWHM->count() || lstWHM->currentRow() == index) return;
    lstWHM->setCurrentRow(index);  // runs the word analysis
}

void frmWHM::Command3_Click() {
    // A passage the tagged text lacks is refused in this window, where it was typed: the verse
    // shown, its words and the analysis window stay as they were, and the boxes name that verse
    // again (the word analysis reads them).
    const Passage asked{"WHM", fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                        fromQt(txtverset->text())};
    const std::string refusal = emptyVerseNotice(readVerse(dataFolder(), asked));
    if (!refusal.empty()) {
        if (!shownVerse_.isEmpty()) {
            cboLivre->setEditText(shownBook_);
            txtChapitre->setText(shownChapter_);
            txtverset->setText(shownVerse_);
        }
        showMessage({toQt(refusal), windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    lblMotOriginal->clear();
    lblAnalyse->clear();
    txtDefinition.clear();
    lblDefinitionFr->clear();
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("WHM"));
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(txtChapitre->text());
    bible->txtVerset->setText(txtverset->text());
    bible->btnGo_Click();
    // The verse as the analysis window shows it: its code, font and reading order.
    RichTextBox1->showTextOf(bible->txtPassage);
    RichTextBox1->setAlignment(Qt::AlignRight);
    // The new verse text clears the analysis line: the first word, already selected by the
    // go, is analysed again.
    if (lstWHM->currentRow() == 0) lstWHM_Click();
    else selectWord(0);
}

void frmWHM::openOn(const std::string& book, const std::string& chapter, const std::string& verse) {
    // The verse line is the BHS verse, as the analysis window's "WHM" shows it, read by the
    // core: the analysis window keeps its own version and passage.
    const VerseDisplay d = readVerse(dataFolder(), {"WHM", book, chapter, verse});
    const WhmVerse whm =
        fctLireWHM(dataFolder(), d.readerBook, chapter, verse, fromQt(settingText("whm_line_key")));
    showVerse(whm, d.verse.text, d.passage.book, chapter, verse);
}

void frmWHM::lstWHM_Click() {
    const int i = lstWHM->currentRow();
    if (i < 0 || static_cast<std::size_t>(i) >= lstWHM2.size()) return;
    const std::string entry = lstWHM2[static_cast<std::size_t>(i)];
    lblMotOriginal->clear();
    txtstrong.clear();
    txtDefinition.clear();
    lblDefinitionFr->clear();
    txtMot = entry;

    const std::string lemma = whmLemmaBW(entry);
    lblMotOriginal->setText(toQt(lemma));

    // The Strong number comes from the word list of the "BHS+" reader, read by the core: the
    // analysis window keeps its own version and passage.
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const VerseDisplay tagged =
        readVerse(dataFolder(), {"BHS+", book, chapter, whmBhsPlusVerse(book, fromQt(txtverset->text()))});

    const std::string key = whmWordKey(fromQt(lstWHM->item(i)->text()));
    const DataFolder& data = dataFolder();
    const std::string wordList = workingFileOf(tagged, kStrongWordListFile);
    txtstrong = strongFromWordList(wordList, key);
    std::string number = txtstrong;
    if (number.empty()) {
        // No quick number: the word is sought in its chapter, then in the Hebrew dictionary.
        std::string word = key;
        if (auto found = fctMotHebreuStrong(data, tagged.passage.book, chapter, word)) number = *found;
        txtstrong = number;
    }

    // The number's entry replaces the word list; the French renderings and the gloss are read
    // from it. No number: the list stays and gives no renderings.
    if (!number.empty()) {
        const StrongEntry entry = fctLireATFrN(data, number);
        if (entry.message.empty()) writeStrongEntryFiles(data, entry);
    }
    const auto entryText = data.read(kStrongEntryTextFile);
    const StrongGloss g = glossFromStrongEntry(entryText ? std::string_view(*entryText) : std::string_view());
    if (g.hasRenderings) txtDefinitionPlusComplete = g.complete;
    txtDefinition = g.definition;
    QString gloss = number != "00" ? toQt(g.shortGloss) : QString();
    const std::string_view particle = particleGlossWHM(lemma);
    if (!particle.empty()) gloss = toQt(particle);
    fitText(lblDefinitionFr, gloss, 9.75);

    txtcode = whmCodeOfEntry(entry);
    const WhmAnalysis a = fctDecoderWHM(txtcode);
    for (std::size_t k = 0; k < cbo.size(); ++k) {
        cbo[k]->setEditText(toQt(a.combos[k].text));
        cbo[k]->setCurrentText(toQt(a.combos[k].text));
    }
    fitText(lblAnalyse, toQt(a.analysis), 8.25);
}

void frmWHM::Command1_Click() {
    frmBible* bible = Forms::get<frmBible>();
    bible->show();
    bible->cboVersion->setEditText(QStringLiteral("LSG"));
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(txtChapitre->text());
    bible->txtVerset->setText(txtverset->text());
    bible->btnGo_Click();
    hide();
}

void frmWHM::closeEvent(QCloseEvent* event) {
    // The word analysis reads its texts without moving the analysis window: nothing to put back.
    QWidget::closeEvent(event);
}

void frmWHM::imgBDB_Click() {
    frmPDF::open(dataFolder().fullPath("\\ref\\bdb.pdf"), QStringLiteral("The Abridged Brown-Driver-Briggs"));
}

void frmWHM::imgST_Click() {
    frmPDF::open(dataFolder().fullPath("\\ref\\ST.pdf"), toQt("Sander et Trenel - Dictionnaire h\xE9" "breu-fran\xE7" "ais"));
}

void frmWHM::pctJastrow_Click() { openAddress(QUrl(toQt(jastrowUrl(fromQt(webSetting("jastrow_site")))))); }

void frmWHM::Picture1_Click() {
    const QUrl address(toQt(strongLexiconUrl(fromQt(webSetting("strong_lexicon_site")), txtstrong)));
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);  // says why it is refused
        return;
    }
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(address.toString());
    browser->show();
}

void frmWHM::lblAnalyse_Click() { frmGrammaire::analyse(lblAnalyse->text(), GrammarLanguage::Hebrew); }
void frmWHM::lblDefinitionFr_Click() {
    if (txtstrong.empty()) return;
    frmStrongWHM* entry = frmStrongWHM::openFor(txtstrong);
    entry->show();
    entry->raise();
}
void frmWHM::lblMotOriginal_Click() { lblDefinitionFr_Click(); }
void frmWHM::lblFormes_Click() {
    if (txtstrong.empty()) {
        showMessage({toQt("Fonction non disponible pour ce terme."), QApplication::applicationName(), QMessageBox::Information, {}, this});
        return;
    }
    fctFormesBHS(txtstrong);
}

void frmWHM::Command12_Click() { Forms::frmMain()->btnListe_Click(); }

void frmWHM::btnInterlineaire_Click() {
    std::vector<InterlinearWord> words(static_cast<std::size_t>(lstWHM->count()));
    for (int i = lstWHM->count() - 1; i >= 0; --i) {
        if (lstWHM->currentRow() != i) lstWHM->setCurrentRow(i);
        else lstWHM_Click();
        words[static_cast<std::size_t>(i)] = {fromQt(lstWHM->item(i)->text()), fromQt(lblDefinitionFr->text()),
                                              fromQt(lblAnalyse->text())};
    }
    frmConcord* concord = Forms::get<frmConcord>();
    showBuiltPage(concord->ctlResultat, "\\modules\\TC\\temp.htm", whmInterlinearPage(words));
    concord->show();
    concord->raise();
    concord->activateWindow();
}

}  // namespace orvanel::ui
