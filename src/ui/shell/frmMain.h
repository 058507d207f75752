// The main window: a multiple-document window whose children are the document windows, with
// the menus, the top bar of the current passage, the bottom bar and the status bar.
#pragma once

#include "core/display/remembered_passage.h"
#include "core/shell/dictionary_box.h"
#include "core/shell/search_box.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace orvanel::ui {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Arrangements of the child windows, as the callers number them.
    enum ArrangeMode { Cascade = 0, TileHorizontal = 1, TileVertical = 2 };

    explicit frmMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Puts a widget into the main window as a child window (not yet shown).
    QMdiSubWindow* addChild(QWidget* widget);

    // The child windows, oldest first.
    QList<QMdiSubWindow*> childWindows() const;
    QMdiSubWindow* activeChild() const;

    // Arranges the child windows that are not minimised: 0 cascade, 1 tiled horizontally (one
    // above the other), 2 tiled vertically (side by side). Maximised children are restored
    // first; any other value leaves them as they are. Tiles that would be narrower than
    // kReadableTileWidth (lower than kReadableTileHeight) form a grid instead: as many columns
    // (rows) as stay readable, each shared by a few windows one above (beside) the other.
    void Arrange(int mode);
    static constexpr int kReadableTileWidth = 240;
    static constexpr int kReadableTileHeight = 120;

    // The current passage's selectors on the top bar (version code, French book name,
    // chapter, verse), the search box, "Remplacer les fenêtres" and the go button.
    QComboBox* cboVersions = nullptr;
    QComboBox* cboLivre = nullptr;
    QComboBox* cboChapitre = nullptr;
    QComboBox* cboverset = nullptr;
    QLineEdit* txtRecherche = nullptr;
    QCheckBox* chkFenetres = nullptr;
    QPushButton* btnGo = nullptr;

    // Up-down arrows beside the chapter and verse boxes (up gives the number before).
    QWidget* upchapitre = nullptr;
    QWidget* upverset = nullptr;

    // The bars.
    QToolBar* tbToolBar = nullptr;
    QToolBar* Toolbar1 = nullptr;

    // Hidden buttons at the far end of the top bar; only btnAudio is ever shown.
    QPushButton* btnVerseGlossor = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* btnListe = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* btnAudio = nullptr;

    // The bottom bar, left to right.
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* btnOutils = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* lblRacine = nullptr;
    QPushButton* btnRecherche = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* btnToutesFormes = nullptr;
    QPushButton* btnStats = nullptr;
    QPushButton* cmdClav = nullptr;
    QRadioButton* optHebreu = nullptr;
    QRadioButton* optGrec = nullptr;
    QRadioButton* optLatin = nullptr;
    QRadioButton* optEncy = nullptr;
    QRadioButton* optZarudov = nullptr;
    QLineEdit* txtDico = nullptr;
    QListWidget* lstResultat = nullptr;  // hidden scratch list
    QLineEdit* txtTemp = nullptr;        // hidden scratch text
    QPushButton* btnDico = nullptr;
    QPushButton* Command18 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command17 = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command13 = nullptr;

    // Menus: "&Fichier", "&Outils", "Fe&nêtre", "&?" and the hidden "Exegese".
    QMenu* mnuFile = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuExegese = nullptr;
    // A menu item by its name ("mnuHelpContents", "mnuZarudov" …); nullptr when none.
    QAction* menuItem(const QString& name) const;
    // A top-bar button by its key ("Passage" … "Analyse"); nullptr when none.
    QAction* toolBarButton(const QString& key) const;

    // The window's load: fills the book and version lists and shows the remembered passage
    // (or "BFC", Genèse 1:1). Runs once; later calls do nothing.
    void MDIForm_Load();
    bool isFormLoaded() const { return formLoaded_; }

    // Shows the passage the four selectors hold (new document or plain-text window).
    void btnGo_Click();
    // Closes every child window and resets the selectors to "LSG", Genèse 1:1, then go.
    void Command7_Click();
    // The active child's web view goes back one page.
    void Command6_Click();
    void Command6_MouseMove();
    void Command7_MouseMove();

    // Focus handlers of the selectors: the audio button hides; the lists follow version and book.
    void cboVersions_GotFocus();
    // The user changed the version (typed or picked): a book of another family of lists
    // gives way to the first book of the version's list.
    void cboVersions_Chosen();
    void cboLivre_GotFocus();
    void cboChapitre_GotFocus();
    void cboverset_GotFocus();
    void upchapitre_UpClick();
    void upchapitre_DownClick();
    void upverset_UpClick();
    void upverset_DownClick();

    // The button the Enter key runs in the bars (the go button at start).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    // The button that Enter runs in a field of the bars.
    QPushButton* enterButtonOf(const QWidget* field) const;

    // Arrangements.
    void mnuWindowTileVertical_Click() { Arrange(TileVertical); }
    void mnuWindowTileHorizontal_Click() { Arrange(TileHorizontal); }
    void mnuWindowCascade_Click() { Arrange(Cascade); }
    void Command2_Click() { Arrange(TileVertical); }
    void Command4_Click() { Arrange(TileHorizontal); }
    void Command5_Click() { Arrange(Cascade); }

    // The top bar's click, by the button's key.
    void tbToolBar_ButtonClick(const QString& key);

    // Launchers of the bars and menus.
    void btnOutils_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command15_Click() { Command8_Click(); }
    void Command14_Click() { Command9_Click(); }
    void Command13_Click() { Command10_Click(); }
    void btnVerseGlossor_Click();
    void Command18_Click() { btnVerseGlossor_Click(); }
    void Command11_Click();
    void Command12_Click() { Command11_Click(); }
    void btnListe_Click();
    void Command19_Click();
    void Command1_Click();
    void Command17_Click();
    void btnAudio_Click();
    void cmdClav_Click();
    void btnRecherche_Click();
    // Another window's search: the version, then the text in the font of its code, then the
    // search, so the box shows the text in its own letters.
    void searchFor(const QString& version, const QString& text, const QString& textFont);
    void Command3_Click();
    void btnToutesFormes_Click();
    void btnStats_Click();
    void btnDico_Click();

    // The search box, the dictionary box, the result list and the tools menus
    // (frmMain_commands.cpp).
    void txtRecherche_KeyUp(BoxKey key);
    void txtRecherche_Click();
    void txtRecherche_GotFocus();
    void txtRecherche_Change();
    void txtRecherche_MouseMove();
    void btnRecherche_MouseMove();
    void btnStats_MouseMove();
    void btnToutesFormes_MouseMove();
    // The box, btnRecherche, btnStats or btnToutesFormes losing the focus; txtDico and Command3 too.
    void searchControl_LostFocus();
    void txtDico_GotFocus();
    void txtDico_Click();
    void txtDico_LostFocus() { searchControl_LostFocus(); }
    void dictionaryOption_MouseMove(DictionaryOption option);
    void Command3_MouseMove();
    void Command3_LostFocus() { searchControl_LostFocus(); }
    void mnuAGI_Click();
    void mnuApparat_Click();
    void mnuBibliographie_Click();
    void mnuBibliotheque_Click();
    void mnuConcordance_Click();
    void mnuCom_Click();
    void mnuDicoGF_Click();
    void mnuDicoHF_Click();
    void mnuLatinF_Click();
    void mnuIP_Click();
    void mnuLPve_Click();
    void mnuLPla_Click();
    void mnuLPfr_Click();
    void mnuLPangl_Click();
    void mnuLinearGlossorOuvrir_Click();
    void mnuPPr_Click();
    void mnuPhraseGlossor_Click();
    void mnuRechercherCriteres_Click();
    void mnuRequete_Click();
    void mnuRoot_Click();
    void mnuZarudov_Click();
    void mnuVocabBuilder_Click();
    void mnuRWP_Click();
    void mnuQRGP_Click();
    void mnuTSK_Click();
    // The chosen dictionary option.
    DictionaryOption dictionaryChoice() const;

    void mnuFileExit_Click();
    void mnuWindowNewWindow_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();
    void mnuBogue_Click();
    void mnuMAJ_Click();
    void mnuNP_Click();
    // Personal notes of the current verse: the editor (Ctrl+N) and the viewer.
    void mnuENP_Click();
    void mnuNPV_Click();

    // The update notice: once, 5000 ms after the window's load.
    QTimer* Timer2 = nullptr;
    void Timer2_Timer();

    // Closing the main window by its close box: the selectors are remembered ("TM" as
    // "BHS*") and the program ends.
    void MDIForm_QueryUnload();
    // What the program's end remembers: the selectors as they stand ("TM" stored as "BHS*"),
    // unless they are the passage the go button last refused (the next start then opens on the
    // last passage shown, not on the same error).
    std::optional<Passage> passageToRemember() const;

    // Panel 1 of the status bar, the program-wide status text.
    void setStatusLine(const QString& text);
    QString statusLine() const;
    // A control's hover text in the status line while the pointer is over it; cleared when the
    // pointer leaves the control, unless something else has been written there since.
    void showHoverText(const QString& text);
    void hoverLeft();

    // Shows a window modal and returns once it is hidden (and not shown again at once) or
    // closed.
    static void showModalWindow(QWidget* window);

    // What ends the program when the main window closes: the application installs the end
    // of its event loop; without one (a test's main window) closing ends nothing.
    using ProgramEnd = std::function<void()>;
    static void setProgramEnd(ProgramEnd end);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString hoverText_;  // the status text the pointer put there, until it leaves
    // Child windows that the window area no longer holds whole are brought (and shrunk) inside it.
    void keepChildWindowsInside();
    // The child windows shown at start, as tiled: they follow the window area to its first
    // sizes (the window manager maximises the main window after its load) until one is moved,
    // resized, opened or closed.
    using Arrangement = QList<QPair<QPointer<QMdiSubWindow>, QRect>>;
    Arrangement arrangementNow() const;
    Arrangement startArrangement_;
    // The Interlinear Glossor's page in a new child window; false when its verse gave no table.
    bool openInterlinearPage();
    void buildMenus();
    void buildTopBar();
    void buildBottomBar();
    void buildStatusBar();
    void rebuildWindowList();
    void closeAllChildren();
    void closeChildren(const QList<QMdiSubWindow*>& children);
    // The child windows that a new page replaces ("Remplacer les fenêtres" ticked), and
    // their close once the new page is there.
    QList<QPointer<QMdiSubWindow>> childrenToReplace() const;
    void closeReplaced(const QList<QPointer<QMdiSubWindow>>& replaced);
    Passage selectors() const;
    void setSelectors(const Passage& passage);
    // A book put into the selectors for a version that lacks the one shown, at 1:1.
    void startBookAt(std::string_view book);
    // One of the analysis window's menus popped up over this window, without the keys that
    // do not run its items here.
    void popUpAnalysisMenu(QMenu* menu);
    void refillKeepingText(QComboBox* box, const QStringList& items);
    void endProgram();
    void wireShellCommands();
    void linearGroup(std::string_view item);
    QString currentCitation() const;
    QString lastSearchKeyUpText_;

    QMdiArea* mdiArea_;
    QLabel* statusPanel1_;
    QLabel* statusDate_ = nullptr;
    QLabel* statusTime_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QList<QAction*> windowListItems_;
    std::optional<Passage> refused_;    // the selectors as the go button last refused them
    std::optional<Passage> lastShown_;  // the selectors as the last go showed them
    bool versionTyped_ = false;         // the user changed the version since the book followed it
    bool formLoaded_ = false;
    bool endingAtOnce_ = false;
};

}  // namespace orvanel::ui
