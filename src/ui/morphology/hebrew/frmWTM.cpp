#include "ui/morphology/hebrew/frmWTM.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/encodings.h"
#include "core/morphology/hebrew/cantillation.h"
#include "core/morphology/hebrew/hebrew_books.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/morphology/hebrew/wtm_code.h"
#include "core/morphology/hebrew/wtm_reader.h"
#include "core/readers/verse/hebrew.h"
#include "core/text/cp1252.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/page_actions.h"
#include "core/views/interlinear.h"
#include "core/views/verse_glossor.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/owned_windows.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QMessageBox>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace orvanel::ui {

namespace {

constexpr std::string_view kCaption = "Westminster Hebrew Morphology";
constexpr std::string_view kPreselectedCaption = "Westminister Hebrew Morphology";

QLabel* heading(QWidget* parent, const char* text) {
    auto* l = new QLabel(toQt(text), parent);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QToolButton* button(QWidget* parent, QStyle::StandardPixmap icon, std::string_view tip, double left, double top) {
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(toQt(tip));
    b->setAutoRaise(true);
    placeInTwips(b, left, top, 375, 375);
    return b;
}

QString mainBook() { return Forms::frmMain()->cboLivre->currentText(); }

}  // namespace

frmWTM::frmWTM(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setWindowTitle(toQt(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it

    placeInTwips(heading(this, "Forme"), 0, 0, 2535, 255);
    placeInTwips(heading(this, "Lemme"), 2520, 0, 2535, 255);
    Command2 = button(this, QStyle::SP_FileDialogContentsView, "chercher !", 0, 0);
    btnGo = button(this, QStyle::SP_FileDialogContentsView, "chercher !", 2520, 0);

    QFont heb(QStringLiteral("Bwhebb"));
    heb.setPointSizeF(21.75);
    heb.setBold(true);
    lstBHS2 = new QListWidget(this);
    lstBHS2->setFont(heb);
    placeInTwips(lstBHS2, 0, 360, 2535, 4560);
    lstLemme = new QListWidget(this);
    lstLemme->setFont(heb);
    placeInTwips(lstLemme, 2520, 360, 2535, 4560);
    // Selecting an entry, by the user or from code, runs its click at once.
    connect(lstBHS2, &QListWidget::currentRowChanged, this, [this](int) { lstBHS2_Click(); });
    connect(lstLemme, &QListWidget::currentRowChanged, this, [this](int) { lstLemme_Click(); });

    placeInTwips(heading(this, "Analyse"), 5280, 120, 3015, 255);
    auto* analysis = new ClickLabel(this);
    analysis->onClick = [this] { lblAnalyse_Click(); };
    analysis->setCursor(Qt::CrossCursor);
    lblAnalyse = analysis;
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8.25);
    small.setBold(true);
    lblAnalyse->setFont(small);
    lblAnalyse->setWordWrap(true);
    lblAnalyse->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblAnalyse->setToolTip(toQt("Cliquez ici pour consulter l'Aide Grammaticale"));
    placeInTwips(lblAnalyse, 5160, 600, 3135, 1455);
    placeInTwips(heading(this, "D\xE9" "finition"), 5040, 1920, 1215, 255);
    Command3 = button(this, QStyle::SP_DirOpenIcon, "Ouvrir le Dictionnaire", 7680, 1920);
    Command6 = button(this, QStyle::SP_FileDialogDetailedView, "Consulter les autres dictionnaires de Orvanel", 8040, 1920);
    ctlResultat = new WebBrowser(this);
    placeInTwips(ctlResultat, 5160, 2280, 2895, 2535);
    imgST = button(this, QStyle::SP_FileIcon, "Consulter le Sander et Trenel", 8160, 2400);
    pctJastrow = button(this, QStyle::SP_DriveNetIcon, "Consulter M. Jastrow - Dictionary of the Targumim...", 8160, 2880);
    Picture1 = button(this, QStyle::SP_DriveNetIcon,
                      "Consulter le Gesenius Hebrew and Chaldee Lexicon to the Old Testament*", 8160, 3360);
    imgBDB = button(this, QStyle::SP_FileIcon, "Consulter le Brown-Driver-Briggs", 8160, 3840);
    lblNbOcc = new QLabel(this);
    lblNbOcc->setToolTip(toQt("Occurrence du **n\xB0Strong** associ\xE9. Cliquez pour visualiser les versets."));
    // Beside the buttons of its row, never under them; "3 occ. dans 3 versets (NEG)" takes two lines.
    placeInTwips(lblNbOcc, 5160, 4800, 1425, 495);
    lblNbOcc->setWordWrap(true);
    Command7 = button(this, QStyle::SP_FileDialogListView, "Analyse morphologique", 6600, 4800);
    btnVerseGlossor = button(this, QStyle::SP_FileDialogInfoView, "Verse Glossor", 6960, 4800);
    btnListe = button(this, QStyle::SP_FileDialogInfoView, "BHS/LXX", 7320, 4800);
    Command4 = button(this, QStyle::SP_FileDialogInfoView, "Interlinear Glossor", 7680, 4800);
    Command8 = button(this, QStyle::SP_DialogHelpButton, "Consulter le manuel du Westminster Hebrew Morphology Database",
                      8040, 4800);
    optAccents = new QCheckBox(QStringLiteral("Analyser la cantilation"), this);
    optAccents->setToolTip(QStringLiteral("Analyser les accents et la cantilation"));
    optAccents->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 192)"));
    optAccents->setChecked(true);
    placeInTwips(optAccents, 0, 4920, 2775, 255);
    ctlVP = new WebBrowser(this);
    placeInTwips(ctlVP, 0, 5280, 8055, 2415);

    cboLivre = new QComboBox(this);
    cboChapitre = new QComboBox(this);
    cboverset = new QComboBox(this);
    for (QComboBox* c : {cboLivre, cboChapitre, cboverset}) {
        c->setEditable(true);
        c->hide();
    }

    connect(Command7, &QToolButton::clicked, this, &frmWTM::Command7_Click);
    connect(Command8, &QToolButton::clicked, this, &frmWTM::Command8_Click);
    connect(imgBDB, &QToolButton::clicked, this, &frmWTM::imgBDB_Click);
    connect(imgST, &QToolButton::clicked, this, &frmWTM::imgST_Click);
    connect(pctJastrow, &QToolButton::clicked, this, &frmWTM::pctJastrow_Click);
    connect(Picture1, &QToolButton::clicked, this, &frmWTM::Picture1_Click);
    connect(Command3, &QToolButton::clicked, this, &frmWTM::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmWTM::Command6_Click);
    connect(Command4, &QToolButton::clicked, this, &frmWTM::Command4_Click);
    lblNbOcc->installEventFilter(this);
    // The side views belong to other windows.
    connect(btnListe, &QToolButton::clicked, this, &frmWTM::btnListe_Click);
    connect(btnVerseGlossor, &QToolButton::clicked, this, &frmWTM::btnVerseGlossor_Click);
    connect(Command2, &QToolButton::clicked, this, &frmWTM::Command2_Click);
    connect(btnGo, &QToolButton::clicked, this, &frmWTM::btnGo_Click);

    // On opening: the book list, Genèse 1:1 and the Hebrew dictionary's start page.
    for (const HebrewBookCodes& book : kHebrewBooks) cboLivre->addItem(toQt(book.french));
    cboLivre->setEditText(toQt("Gen\xE8se"));
    cboChapitre->setEditText(QStringLiteral("1"));
    cboverset->setEditText(QStringLiteral("1"));
    ctlResultat->Navigate(dataFolder().fullPath("\\lex\\dicoheb.htm"));
    setFixedWidth(twipsToPixelsX(8595, this));
    setHeightTwips(5745);
}

void frmWTM::setHeightTwips(double twips) {
    const int height = twipsToPixelsY(twips, this);
    if (height == this->height()) return;
    // A window grown taller moves up as far as needed to stay inside the screen.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    setFixedHeight(height);
    if (!isVisible() || !screen()) return;
    const QRect outer = QRect(geometry().topLeft(), QSize(width(), height)).marginsAdded(frame);
    move(frameInside(outer, screen()->availableGeometry()).topLeft());
}

// Runs the analysis window on its passage for a side view. On "BHS/LXX" that display opens the
// Verse Glossor window: one this view brought up is closed again, as the view shows its own page.
void frmWTM::goAnalysisWindow(frmBible* bible) {
    const bool glossorOpen = Forms::isLoaded<frmInterlineaire>();
    bible->btnGo_Click();
    if (!glossorOpen) Forms::unload<frmInterlineaire>();
}

void frmWTM::Command5_Click() {
    frmMain* main = Forms::frmMain();
    main->cboLivre->setEditText(cboLivre->currentText());
    main->cboChapitre->setEditText(cboChapitre->currentText());
    main->cboverset->setEditText(cboverset->currentText());

    const WtmVerse verse = fctLireWTM(dataFolder(), fromQt(cboLivre->currentText()), fromQt(cboChapitre->currentText()),
                                      fromQt(cboverset->currentText()));
    lstMots = verse.lstMots;
    lstCode = verse.lstCode;

    // fctAfficheBHS_HTML: the analysis window shows the verse in "BHS".
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("BHS"));
    {
        // The analysis window is put on this window's passage, so that the words listed are
        // always those of the verse the lemmas were read for.
        const QSignalBlocker quiet(bible->txtVerset);
        bible->cboLivre->setEditText(cboLivre->currentText());
        bible->txtChapitre->setText(cboChapitre->currentText().trimmed());
        bible->txtVerset->setText(cboverset->currentText().trimmed());
    }
    bible->btnGo_Click();
    const std::string text = fromQt(bible->txtPassage->toPlainText());
    dataFolder().writeWhole(kScratchListFile, wordsOneALine(text));
    lstBHS2->blockSignals(true);
    lstBHS2->clear();
    for (const std::string& w : bhsWordList(text)) lstBHS2->addItem(toQt(w));
    lstBHS2->setCurrentRow(-1);
    lstBHS2->blockSignals(false);

    lstBHS3 = fctAssocierBHS(verse.items);
    verseRead = !verse.label.empty();
    show();
}

void frmWTM::selectWordRow(int row) {
    if (lstBHS2->currentRow() != row) lstBHS2->setCurrentRow(row);
    else lstBHS2_Click();
}

void frmWTM::lstBHS2_Click() {
    if (windowTitle().contains(QLatin1Char('*'))) return;
    const int row = lstBHS2->currentRow();
    if (row < 0) return;
    const std::string word = fromQt(lstBHS2->item(row)->text());
    if (optAccents->isChecked()) {
        const CantillationPage page = usesPoeticAccents(fromQt(mainBook())) ? fctLireAccentsBHSPoesie(word)
                                                                           : fctLireAccentsBHS(word);
        if (writeCantillationPage(dataFolder(), page.page)) ctlVP->Navigate(dataFolder().fullPath(kCantillationPagePath));
        setHeightTwips(7800);
    }
    // A word without its joined entry lists nothing rather than an earlier word's lemmas.
    lblVision = static_cast<std::size_t>(row) < lstBHS3.size() ? lstBHS3[static_cast<std::size_t>(row)] : std::string();
    dataFolder().writeWhole(kScratchListFile, itemLinesOfEntry(lblVision));
    lstLemme->blockSignals(true);
    lstLemme->clear();
    lstCodeLemme.clear();
    for (const WtmLemma& l : lemmasOfEntry(lblVision)) {
        lstLemme->addItem(toQt(l.lemma));
        lstCodeLemme.push_back(l.codeEntry);
    }
    lstLemme->setCurrentRow(-1);
    lstLemme->blockSignals(false);
    if (lstLemme->count() == 0) {
        lblAnalyse->clear();
        lblNbOcc->clear();
        dictionaryFirstLine.clear();
        return;
    }
    lstLemme->setCurrentRow(lstLemme->count() - 1);  // runs the lemma selection
}

void frmWTM::Command2_Click() {
    const QListWidgetItem* item = lstBHS2->currentItem();
    std::string word = fctEnleverCantillation(item ? fromQt(item->text()) : std::string());
    std::replace(word.begin(), word.end(), 'A', 'w');
    searchMasoreticText(word);
}

void frmWTM::btnGo_Click() {
    const QListWidgetItem* item = lstLemme->currentItem();
    std::string lemma = item ? fromQt(item->text()) : std::string();
    std::replace(lemma.begin(), lemma.end(), 'A', 'w');
    searchMasoreticText(fctEnleverCantillation(lemma));
}

void frmWTM::searchMasoreticText(const std::string& text) {
    frmMain* main = Forms::frmMain();
    main->cboVersions->setEditText(QStringLiteral("TM"));
    main->txtRecherche->setText(toQt(text));
    main->btnRecherche_Click();
    show();
    raise();
    activateWindow();
}

void frmWTM::lblAnalyse_Click() {
    const QString analysis = lblAnalyse->text().trimmed();
    if (analysis.isEmpty()) return;
    frmGrammaire::analyse(analysis, GrammarLanguage::Hebrew);
}

void frmWTM::lstLemme_Click() {
    const int row = lstLemme->currentRow();
    if (row < 0) return;
    lstCodeLemme_Click(row);
    // The selected word (not the lemma) in the Hebrew dictionary, loaded but not shown: "A"
    // made "w", lower case, no cantillation, in the OLB code.
    dictionaryFirstLine.clear();
    lblNbOcc->clear();
    const int wordRow = lstBHS2->currentRow();
    if (wordRow < 0) return;
    // Of words joined by a maqqef, the one the lemma belongs to.
    std::string word = wordOfLemma(fromQt(lstBHS2->item(wordRow)->text()), lblVision, static_cast<std::size_t>(row));
    for (char& c : word)
        if (c == 'A') c = 'w';
    word = trim(fctBWtoOLB(fctEnleverCantillation(lowerCp1252(word))));
    auto* dictionary = Forms::get<frmDicoHebreu>();
    dictionary->searchWord(toQt(word));
    // The dictionary's page, as it showed it (its working page may not have been written).
    if (const std::string& page = dictionary->shownPage(); !page.empty()) {
        dictionaryFirstLine = page.substr(0, page.find_first_of("\r\n"));
        showBuiltPage(ctlResultat, kStrongScratchPage, page);
    }
    lblNbOcc->setText(dictionary->lblOcc->text());
}

void frmWTM::lstCodeLemme_Click(int index) {
    const std::string entry = static_cast<std::size_t>(index) < lstCodeLemme.size()
                                  ? lstCodeLemme[static_cast<std::size_t>(index)]
                                  : std::string();
    lblAnalyse->setText(toQt(decodeCodeEntryWTM(entry)));
}

void frmWTM::btnAnalyse_Click() {
    const std::string word = fromQt(txtMot.trimmed());
    txtMot.clear();
    std::vector<std::string> words;
    for (int i = 0; i < lstBHS2->count(); ++i) words.push_back(fromQt(lstBHS2->item(i)->text()));
    if (word.empty()) {
        // A double-click beside the words: the verse with no word chosen, rather than the
        // analysis of a word the user did not click.
        if (windowTitle().contains(QLatin1Char('*'))) setWindowTitle(toQt(kPreselectedCaption));
        lstBHS2->setCurrentRow(-1);
        lstLemme->clear();
        lstCodeLemme.clear();
        lblAnalyse->clear();
        lblNbOcc->clear();
        dictionaryFirstLine.clear();
        return;
    }
    const auto found = preselectIndex(words, word);
    if (found) {
        lstBHS2->setCurrentRow(static_cast<int>(*found));  // with "*" in the caption: nothing runs
        setWindowTitle(toQt(kPreselectedCaption));
        lstBHS2_Click();
        return;
    }
    if (!words.empty()) lstBHS2->setCurrentRow(static_cast<int>(words.size()) - 1);
    if (windowTitle().contains(QLatin1Char('*'))) {
        setWindowTitle(toQt(kPreselectedCaption));
        lstBHS2_Click();
    }
}

void frmWTM::Command4_Click() {
    frmBible* bible = Forms::get<frmBible>();
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(cboChapitre->currentText().trimmed());
    bible->txtVerset->setText(cboverset->currentText().trimmed());
    goAnalysisWindow(bible);
    // A window already loaded is rebuilt for this passage, then its page is shown here.
    const bool loaded = Forms::isLoaded<frmInterlinearGlossor>();
    frmInterlinearGlossor* glossor = Forms::get<frmInterlinearGlossor>();
    if (loaded) glossor->Form_Load();
    showBuiltPage(ctlVP, kGlossorScratchPage, glossor->page());
    Forms::unload<frmInterlinearGlossor>();
    setHeightTwips(8370);
}

void frmWTM::btnListe_Click() {
    ctlVP->Navigate(dataFolder().fullPath("\\modules\\TC\\inter.htm"));  // while the view is built
    // The analysis window's own passage: its "BHS/LXX" display runs the Verse Glossor, whose
    // page is then shown here. A Verse Glossor left open would keep its old page: it is closed
    // first, so the build runs for this verse, and closed again after.
    Forms::unload<frmInterlineaire>();
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("BHS/LXX"));
    bible->btnGo_Click();
    const bool built = Forms::isLoaded<frmInterlineaire>();
    const std::string page = built ? Forms::get<frmInterlineaire>()->page() : std::string();
    Forms::unload<frmInterlineaire>();
    if (built) showBuiltPage(ctlVP, kVerseGlossorPage, page);
    else ctlVP->Navigate(dataFolder().fullPath(kVerseGlossorPage));
    setHeightTwips(8370);
}

void frmWTM::btnVerseGlossor_Click() {
    ctlVP->Navigate(dataFolder().fullPath("\\modules\\TC\\inte.htm"));
    frmBible* bible = Forms::get<frmBible>();
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(cboChapitre->currentText().trimmed());
    bible->txtVerset->setText(cboverset->currentText().trimmed());
    goAnalysisWindow(bible);
    // The page of this verse is built here; a Verse Glossor window left open keeps its own.
    const VerseGlossorPage built =
        buildVerseGlossorPage(dataFolder(), fromQt(bible->cboVersion->currentText()), fromQt(bible->cboLivre->currentText()),
                              fromQt(bible->txtChapitre->text()), fromQt(bible->txtVerset->text()),
                              fromQt(bible->txtPassage->toPlainText()));
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < kSideViewVersions.size(); ++i) {
        bible->cboVersion->setEditText(toQt(kSideViewVersions[i]));
        bible->btnGo_Click();
        texts[i] = fromQt(bible->txtPassage->toPlainText());
    }
    showBuiltPage(ctlVP, kVerseGlossorPage, verseGlossorSideView(built.page, texts) + "\r\n");
    setHeightTwips(8370);
}

void frmWTM::Command7_Click() {
    std::vector<VersePageWord> words;
    for (int i = 0; i < lstBHS2->count(); ++i) {
        selectWordRow(i);
        VersePageWord w;
        w.word = fromQt(lstBHS2->item(i)->text());
        for (int k = 0; k < lstLemme->count(); ++k) {
            if (lstLemme->currentRow() != k) lstLemme->setCurrentRow(k);
            else lstLemme_Click();
            w.lemmaLinks.emplace_back(fromQt(lstLemme->item(k)->text()), fromQt(lblAnalyse->text()));
        }
        // A word without lemma gets no earlier word's analysis.
        w.analysis = lstLemme->count() > 0 ? fromQt(lblAnalyse->text()) : std::string();
        w.definition = definitionFromDictionaryLine(dictionaryFirstLine);
        words.push_back(std::move(w));
    }
    frmMain* main = Forms::frmMain();
    const std::string reference = fromQt(main->cboLivre->currentText()) + " " +
                                  trim(fromQt(main->cboChapitre->currentText())) + ":" +
                                  trim(fromQt(main->cboverset->currentText()));
    const std::string page = wtmVersePage(reference, words);

    hide();
    // The analysis window loaded hidden for this verse goes; one the user has open stays.
    if (Forms::isLoaded<frmBible>() && !Forms::get<frmBible>()->isVisible()) Forms::unload<frmBible>();
    // The page opens beside the user's windows: the main window keeps its passage (and the
    // passage it remembers) rather than going back to its start.
    auto* doc = new frmDocument;
    showBuiltPage(doc->ctlDoc, kWtmVersePage, page);
    doc->setWindowTitle(toQt("Analyse morphologique de " + reference));
    doc->Show();
    main->Arrange(frmMain::TileVertical);
    close();  // unloads the window once this click returns
}

void frmWTM::Command8_Click() { openDocument(dataFolder().fullPath("\\modules\\WHM\\MORPHmanual44.pdf")); }

void frmWTM::imgBDB_Click() {
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(dataFolder().fullPath("\\ref\\bdb.pdf"));
    // Captioned as the same lexicon is from the WHM window.
    doc->setWindowTitle(QStringLiteral("The Abridged Brown-Driver-Briggs"));
    doc->Show();
}

void frmWTM::imgST_Click() {
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(dataFolder().fullPath("\\ref\\ST.pdf"));
    doc->setWindowTitle(toQt("Sander et Trenel - Dictionnaire h\xE9" "breu-fran\xE7" "ais"));
    doc->Show();
}

void frmWTM::pctJastrow_Click() {
    frmMain* main = Forms::frmMain();
    main->Command7_Click();
    const QUrl address(toQt(jastrowUrl(fromQt(webSetting("jastrow_site")))));
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);  // says why it is refused
        return;
    }
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address.toString());
    doc->setWindowTitle(QStringLiteral("Jastrow - Dictionary of the Targumim...*"));
    doc->Show();
    main->Arrange(frmMain::TileVertical);
}

void frmWTM::Picture1_Click() {
    frmMain* main = Forms::frmMain();
    main->Command7_Click();
    // The Strong number of the last dictionary look-up; none while the dictionary is not loaded.
    const std::string number = Forms::isLoaded<frmDicoHebreu>()
                                   ? strongNumberOfLabel(fromQt(Forms::get<frmDicoHebreu>()->lblStrong->text()))
                                   : std::string();
    const QUrl address(toQt(strongLexiconUrl(fromQt(webSetting("strong_lexicon_site")), number)));
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);  // says why it is refused
        return;
    }
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address.toString());
    doc->setWindowTitle(QStringLiteral("Gesenius - Hebrew and Chaldee Lexicon to the Old Testament*"));
    doc->Show();
    main->Arrange(frmMain::TileVertical);
}

void frmWTM::Command3_Click() {
    auto* dictionary = Forms::get<frmDicoHebreu>();
    dictionary->show();
    dictionary->raise();
}

// The dictionary window's menu of further lexicons, over this window.
void frmWTM::Command6_Click() { Forms::get<frmDicoHebreu>()->mnuDicos->popup(QCursor::pos()); }

void frmWTM::lblNbOcc_Click() { Forms::get<frmDicoHebreu>()->Label2_Click(); }

bool frmWTM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblNbOcc && event->type() == QEvent::MouseButtonRelease) lblNbOcc_Click();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
