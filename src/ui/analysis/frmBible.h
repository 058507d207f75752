// The analysis window ("Mode Analyse"): holder of the current passage for the whole program;
// shows one verse at a time. Loaded hidden at start, shown by "Analyse".
#pragma once

#include "core/analysis/dispatch.h"
#include "core/analysis/word_menus.h"
#include "ui/display/messages.h"
#include "ui/platform/legacy_text_box.h"

#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace orvanel::ui {

class frmBible : public QWidget {
    Q_OBJECT
public:
    // Creating the window is loading it: the start-up runs here (version list, remembered
    // passage, first display) and the window stays hidden until shown.
    explicit frmBible(QWidget* parent = nullptr);

    // The passage boxes the rest of the program reads and writes. Writers set the version,
    // book and chapter first and the verse last: a new verse is displayed at once.
    QComboBox* cboVersion = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    // The verse shown and its heading.
    LegacyTextBox* txtPassage = nullptr;
    QLabel* lblChapitre = nullptr;

    QPushButton* btnGo = nullptr;
    // "<" and ">": previous and next verse.
    QLabel* lblprecedent = nullptr;
    QLabel* lblsuivant = nullptr;
    // "V": minimises this window and the notes window.
    QLabel* Label7 = nullptr;
    // "Eusèbe": Eusebius' Ecclesiastical History, modeless.
    QPushButton* Command2 = nullptr;
    // Holder of the version notice ("version 1.0.3", or the update notice); lies outside the
    // visible client area.
    QLabel* Label4 = nullptr;

    // Hidden fields other windows use: a word handed over for analysis, a text buffer, the
    // Strong / Thayer choice and the French Strong option.
    QLineEdit* txtSel = nullptr;
    QLineEdit* lbltampon = nullptr;
    QRadioButton* chkstrong = nullptr;
    QRadioButton* chkthayer = nullptr;
    QLabel* lblstrong = nullptr;
    QLabel* lblthayer = nullptr;
    QRadioButton* optstrongfr = nullptr;
    QLabel* lblstrongfr = nullptr;
    // Over an empty verse box: why it is empty (the verse shown elsewhere, or not there).
    QLabel* verseNotice = nullptr;

    // Shows the verse of the passage boxes: the public "show a reference".
    void btnGo_Click();
    // The go button's display, without a message box: for a window that has read the passage
    // itself and already shows what the version lacks.
    void showWithoutMessage();
    // The user's go (the go button, Enter): a range "a-b" of LSG or NA27 opens the passage
    // print window first. A go run by the program (a book change, another window) never does.
    void goRequested();
    // The working files and shared buffers of the verse on display written again, for a tool
    // that read another verse through them; the window itself does not change.
    void restoreWorkingFiles();
    // Verse minus / plus one, then shown.
    void lblprecedent_Click();
    void lblsuivant_Click();
    void Label7_Click();
    void Command2_Click();
    // The book box got the focus: shortcut expanded, caption, list of the version's family.
    void cboLivre_GotFocus();
    // The update-check window, shown modeless (loaded first when needed).
    void mnuwb_Click();
    // The about box (Ctrl+F2), shown modeless.
    void mnuAPropos_Click();
    // "Interlinear Glossor" (F12): the interlinear window loaded (its load builds the page of
    // this window's verse) and shown modeless.
    void mnuInterlinearGlossor_Click();
    // "Parallel Glossor" (F4): the parallel window loaded, its first version set by the
    // testament, this window's passage kept for its "X", shown modeless.
    void mnuPP_Click();
    // "BHS/LXX", run by the go button for that version: the aligned Hebrew-Greek window takes
    // this window's passage, then the Verse Glossor shows it; a New Testament book is refused.
    void mnuBHSLXX_Click();
    // How many times mnuBHSLXX_Click has run, so that a caller can tell whether a display did.
    int bhsLxxRuns() const { return bhsLxxRuns_; }
    // Whether its last run found the verse in the aligned text (a refusal leaves an earlier
    // Verse Glossor open).
    bool bhsLxxShown() const { return bhsLxxShown_; }
    // "Verse Glossor" (F7): the glossed page of the verse, built when the window loads.
    void mnuAutomatos_Click();

    // How the verse box reads and is aligned now.
    bool passageRightToLeft() const { return rightToLeft_; }
    Alignment passageAlignment() const { return alignment_; }

    // ---- word commands ----
    // A double-click on the verse: the word goes to the study tool of the version shown.
    // Other windows call it too, with a word written into txtSel and nothing selected.
    void txtPassage_DblClick();
    // A button pressed on the verse: the captions naming the verse and the status line's
    // citation note; with the right button the version's word menu pops up at globalPos.
    // False when the window has no menu for it (the text box's own edit menu then).
    bool txtPassage_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void fctContextuelNA27(QPoint globalPos);
    void fctContextuelLXX(QPoint globalPos);

    // The word menus, only ever popped up ("Outils" never: its keys work), and their items.
    QMenu* mnuRecherche = nullptr;
    QMenu* mnuDicoC = nullptr;
    QMenu* mnuVulgate = nullptr;
    QMenu* mnuAudioH = nullptr;
    QMenu* mnuContextuelFr = nullptr;
    QMenu* mnuLexiquesC = nullptr;
    // In the Greek word menu, beside the commentaries: the "OpenText" submenu ("ordre des
    // mots", "structure de la phrase") and Vincent's word studies on the chapter.
    QMenu* mnuOpenText = nullptr;
    QAction* mnuOtmots = nullptr;
    QAction* mnuOTphrase = nullptr;
    QAction* mnuVincentNTWordStudies = nullptr;
    QAction* wordMenuItem(const QString& name) const;

    // ---- menu tree (src/ui/launchers/frmBible_menus.cpp) ----
    // The five top menus, never shown as a menu bar: "Outils" acts through its keys, the main
    // window's toolbar pops up the next three, "?" holds two items and five word menus.
    QMenu* mnuTools = nullptr;
    QMenu* mnuLexique = nullptr;
    QMenu* mnuDictionnaires = nullptr;
    QMenu* mnuGrammaires = nullptr;
    QMenu* mnuAbout = nullptr;
    // Any item of the tree by identifier, word-menu items and submenus included.
    QAction* menuItem(const QString& id) const;

    // ---- tool launchers (src/ui/launchers/frmBible_launchers.cpp) ----
    void mnuVocab_Click();
    void mnuImprimer_Click();
    void mnuZG_Click();
    void mnuZetoG_Click();
    void mnuBibliographie_Click();
    void mnuCommentaires_Click();
    void mnuLexiqueHebFr_Click();
    void mnuLexiqueNT_Click();
    void mnuDicoLat_Click();
    void mnuBibliotheque_Click();
    void mnuWestphal_Click();
    void mnuFRMApparat_Click();
    void mnuVine_Click();
    void mnuDicEaston_Click();
    void mnuDictSmith_Click();
    void mnuATSBD_Click();
    void mnuFBD_Click();
    void mnuAG_Click();
    void mnuNewApparatCritique_Click();
    void mnuSepRWP2b_Click();
    // Aliases of the word menus: each runs the procedure that the launch table names.
    void mnuCommentairesE_Click();
    void mnuCommentairesF_Click();
    void mnuCommentairesG_Click();
    void mnuCommentairesH_Click();
    void mnuVerseGlossor_Click();
    void mnuVerseGlossorFr_Click();
    void mnuVerseGlossorNA27_Click();

    // The commands of the word menus.
    void mnuContexte_Click();
    void mnuRM_NA27_Click();
    void mnuFormeExacte_Click();
    void mnuLemme_Click();
    void mnuMorphGlossor_Click();
    void mnuRechercheMorphoC_Click();
    void mnuNA27LXX_Click();
    void mnuLXXLemme_Click();
    void mnuMorphoLexNA27_Click();
    void mnuZGC_Click();
    void mnuDictionnairesC_Click();
    void mnuVulZG_Click();
    void mnuDicoLatC_Click();
    void mnuDefinirBHS_Click();
    void mnuRM_BHS_Click();
    void mnuConcordBHS_Click();
    void mnuConcordBHS2_Click();
    void mnuMorphoLexBHS_Click();
    void mnuFrWestphal_Click();
    void mnuRM_LSG_Click();
    // "Rechercher..." (Ctrl+F): the multi-criteria search window.
    void mnuRechercheDetaillees_Click();
    void mnuFrVuvaVururi_Click();
    void mnuMorphoLex_Click();
    // The Phrase Glossor on the analysis window's verse, modal.
    void mnuAssistantMorph_Click();

    // ---- study aids at the verse (frmBible_studyaids.cpp) ----
    // Word Pictures at the verse, modeless (the main window's Robertson item; the Greek menu).
    void mnuRWP_Click();
    void mnuRWPCont_Click();
    // The Expositor's Greek Testament at the book's page.
    void mnuExpositor_Click();
    // "Chanter ce verset".
    void mnuCantillation_Click();
    // The OpenText word-group and clause pages of the chapter, for "NA27" only.
    void mnuOtmots_Click();
    void mnuOTphrase_Click();
    // Vincent's word studies on the chapter.
    void mnuVincentNTWordStudies_Click();
    // "Notes Glossor" (Ctrl+N): opens the NET notes window, or closes it when it is open; the
    // mark is on exactly while the window is open.
    QAction* mnuNotesNET = nullptr;
    void mnuNotesNET_Click();

    // ---- web look-ups (src/ui/launchers/frmBible_web.cpp) ----
    // The selected word, or its Strong number, on a web site in the browser window.
    void mnuAnalyseMorphoFr_Click();
    void mnuTFLI_Click();
    void mnuJo_Click();
    void mnuPerseusVulgate_Click();
    void mnuLS_Click();
    void mnuLexiConc_Click();
    void mnuThayerC_Click();
    void mnuGesHC_Click();
    // The New Testament verse on display: its word collation in the browser window, its
    // critical apparatus in the default web browser.
    void mnuNA28_Click();
    void mnuApparatCritique_Click();

    // A message of the word commands, shown once the current request is done (also while the
    // window is hidden); several in one request show as one, the last.
    void say(const QString& text, const QString& title = {}, QMessageBox::Icon icon = QMessageBox::Information);

    // Ending the program (Escape in the verse box or the verse text, once the user confirms);
    // a test sets the hook.
    static inline std::function<void()> endProgramHook;

    // ---- local reference documents (src/ui/launchers/frmBible_documents.cpp) ----
    // The abridged Bailly in the PDF window at the first page of a Greek letter.
    void mnuAlpha_Click();
    void mnuBeta_Click();
    void mnuGamma_Click();
    void mnuDelta_Click();
    void mnuEpsilonn_Click();
    void mnuDzeta_Click();
    void mnuEta_Click();
    void mnuTheta_Click();
    void mnuIota_Click();
    void mnuKappa_Click();
    void mnuLambda_Click();
    void mnuMu_Click();
    void mnuNu_Click();
    void mnuXi_Click();
    void mnuOmicronn_Click();
    void mnuPi_Click();
    void mnuRho_Click();
    void mnuSigma_Click();
    void mnuTau_Click();
    void mnuUpsilonn_Click();
    void mnuPhi_Click();
    void mnuKhi_Click();
    void mnuPsi_Click();
    void mnuOmega_Click();
    // Runs the letter operation of a SPIonic key ("c" xi, "x" chi); false, and nothing opened,
    // for any other character.
    bool runBaillyLetter(char key);
    // Wordsworth's commentary at the first page of the book shown: the DjVu window or the PDF
    // window; "Ce livre n'est pas disponible." for a book outside the New Testament.
    void mnuWordsworth_Click();
    // The DjVu window on a document (a file address) at a page, after a box with the work's title.
    void Lance(const QString& ouvrir, const QString& page);
    // The recorded Hebrew reading of the chapter shown: starts it, or stops what plays.
    void mnuAudioHebrew_Click();
    // The recording ended by itself: the toggle's caption goes back to "Lire ce chapitre en hébreu".
    void audioHebrewEnded();
    void audioHebrewFailed(const QUrl& source);
    // The English audio window, modeless.
    void mnuAudioEn_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void layOut();
    void txtVerset_Change();
    void setUpNotesMenu();
    // The NET notes window shown: takes the verse (and the book) and looks it up.
    void followNotes(bool withBook);
    void txtVerset_Click();
    void txtChapitre_GotFocus();
    void stepVerse(int step);
    void showTypedVerse();
    void showDisplay(const VerseDisplay& display);
    void showVerseNotice(const QString& notice);
    void cboVersion_Chosen();
    void restoreMinimisedNotes();
    void setPassageLayout(Alignment alignment, bool rightToLeft);
    void applyPassageLayout();
    void buildWordMenus();
    void addStudyAidItems();
    void buildMenuTree();
    void runMenuItem(std::string_view id);
    void applyWordMenus();
    void popUpWordMenu(QMenu* menu, QPoint globalPos);
    std::string selection() const;
    std::string reference() const;
    void endProgram();
    // A message for the user, shown once the current event is done; a message about the
    // verse box waits until the window is visible.
    // An empty title is the program's name.
    void notify(const QString& text, bool evenWhenHidden, const QString& title = {},
                QMessageBox::Icon icon = QMessageBox::Information);
    void flushMessage();

    Alignment alignment_ = Alignment::Left;
    bool rightToLeft_ = false;
    QString pendingMessage_;
    QString pendingTitle_;
    QMessageBox::Icon pendingIcon_ = QMessageBox::Information;
    bool pendingEvenWhenHidden_ = false;
    bool flushQueued_ = false;
    bool centred_ = false;
    int keyPressedHere_ = 0;  // the last key pressed in the window, until released
    MessageRequest said_;
    bool sayQueued_ = false;
    WordMenuState wordMenus_;
    std::vector<QAction*> wordActions_;  // one per row of the word menu table
    std::vector<QAction*> treeActions_;  // the tree's own items, submenus and separators
    bool versionTyped_ = false;  // the user changed the version box since the book list followed it
    bool typedDisplay_ = false;  // the verse shown as the user types: no message box
    int bhsLxxRuns_ = 0;
    bool bhsLxxShown_ = false;
    bool bhsLxxBuilding_ = false;  // mnuBHSLXX_Click is on its way to the Verse Glossor
};

}  // namespace orvanel::ui
