#include "ui/shell/frmMain.h"

#include "core/analysis/dispatch.h"
#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/catalogue/schemes.h"
#include "core/commentaries/commentary_list.h"
#include "core/library/verse_addresses.h"
#include "ui/library/online_verses.h"
#include "core/display/citations.h"
#include "core/display/go.h"
#include "core/display/remembered_passage.h"
#include "core/display/selectors.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/morphology/hebrew/wtm_reader.h"
#include "ui/dictionaries/small_windows.h"
#include "core/text/cp1252.h"
#include "ui/commentaries/apparatus.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/display/frmDocument.h"
#include "ui/display/frmTxt.h"
#include "ui/display/frmVersions.h"
#include "ui/display/messages.h"
#include "ui/display/remembered.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/platform/appdata.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/locale.h"
#include "ui/platform/paste_guard.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "core/shell/notes.h"
#include "core/shell/update_check.h"
#include "ui/shell/frmEditeur.h"
#include "ui/shell/frmMAJ.h"
#include "ui/shell/launchers.h"
#include "ui/shell/owned_windows.h"
#include "ui/shell/frmNP.h"
#include "ui/platform/webview.h"
#include "ui/shell/questions.h"
#include "ui/studytools/keyboards.h"
#include "ui/shell/webaddress.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/page_actions.h"
#include "core/views/interlinear.h"
#include "ui/wordstudy/frmLinear.h"
#include "core/wordstudy/phrase_pages.h"
#include "core/text/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

namespace orvanel::ui {

namespace {

constexpr std::string_view kHelpFile = "\\tools\\Aide.chm";

// "Analyse": the analysis window's text for the main window's versions that it names itself;
// any other version leaves the testament's choice ("NA27" or "BHS").
struct AnalysisVersion {
    std::string_view mainCode;
    std::string_view analysisVersion;  // Windows-1252 bytes
};
constexpr AnalysisVersion kAnalysisVersions[] = {
    {"VUL", "Vulgate"},
    {"LXX", "LXX"},
    {"JOS", "Flavius Jos\xE8phe"},
    {"JOS-E", "Flavius Jos\xE8phe - En"},
    {"HH", "Hom\xE8re / H\xE9siode"},
};

// Status texts of the bottom bar's first two buttons while the pointer is over them.
const QString kCommand7Text = QStringLiteral("Fermer toutes les fenêtres et Remise à zéro (LSG / Gn 1:1)");
const QString kCommand6Text = QStringLiteral("Précédent");

frmMain::ProgramEnd& programEndSlot() {
    static frmMain::ProgramEnd end;
    return end;
}

// The width of the screen's free area, which the maximised main window's bars must fit.
int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : std::numeric_limits<int>::max();
}

QComboBox* makeSelector(QWidget* parent, const QString& name, const QString& text, int minWidth) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // Enter shows the passage, it adds nothing
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(25);
    box->setMinimumWidth(minWidth);
    box->setEditText(text);
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& tip, QStyle::StandardPixmap icon,
                        const QString& caption = {}) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    if (caption.isEmpty()) button->setIcon(parent->style()->standardIcon(icon));
    else button->setText(caption);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// An up-down control: two small arrows, one above the other.
QWidget* makeUpDown(QWidget* parent, const QString& name, const QString& tip, QToolButton** up, QToolButton** down) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    *up = new QToolButton(box);
    *down = new QToolButton(box);
    (*up)->setObjectName(name + QStringLiteral("Up"));
    (*down)->setObjectName(name + QStringLiteral("Down"));
    (*up)->setArrowType(Qt::UpArrow);
    (*down)->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {*up, *down}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
        b->setToolTip(tip);
        layout->addWidget(b);
    }
    return box;
}

// The status line's whole text; the panel shows as much of it as its line holds.
constexpr const char* kStatusText = "statusText";

void fitStatusText(QLabel* panel) {
    const QString whole = panel->property(kStatusText).toString();
    const QRect room = panel->contentsRect();
    const QFontMetrics fm(panel->font());
    const int flags = int(panel->alignment()) | Qt::TextWordWrap;
    const auto fits = [&](const QString& text) { return fm.boundingRect(room, flags, text).height() <= room.height(); };
    QString shown = whole;
    if (room.width() > 0 && !fits(whole)) {
        // The longest beginning that fits with the ellipsis after it.
        qsizetype low = 0, high = whole.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (fits(whole.left(mid).trimmed() + QChar(0x2026))) low = mid;
            else high = mid - 1;
        }
        shown = whole.left(low).trimmed() + QChar(0x2026);
    }
    if (panel->text() != shown) panel->setText(shown);
    panel->setToolTip(shown == whole ? QString() : whole);
}

// Shows a window modal and returns once it has been hidden (and not shown again at once) or
// closed, as a modal dialog holds the procedure that opened it.
void showModal(QWidget* window) {
    QPointer<QWidget> guard(window);
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    struct UntilHidden : QObject {
        QPointer<QWidget> watched;
        QEventLoop* loop;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) {
                // A window that hides only to show itself again in the same handler stays open.
                QTimer::singleShot(0, loop, [w = watched, l = loop] {
                    if (!w || !w->isVisible()) l->quit();
                });
            }
            return false;
        }
    } watcher;
    watcher.watched = guard;
    watcher.loop = &loop;
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    if (guard) guard->removeEventFilter(&watcher);
    clearStaleHover();
}

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)), statusPanel1_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Orvanel"));
    mdiArea_->setActivationOrder(QMdiArea::CreationOrder);
    mdiArea_->setBackground(palette().brush(QPalette::Dark));  // the application workspace
    setCentralWidget(mdiArea_);
    // The size it comes back to when the title bar's button restores it: on a small screen
    // the whole window, frame and title bar included, stays inside the free area.
    QSize normal(1200, 800);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        constexpr int kTitleBar = 32, kBorder = 4;
        const QRect room = screen->availableGeometry();
        const QSize fitted = normal.boundedTo(room.size() - QSize(2 * kBorder, kTitleBar + 2 * kBorder));
        if (fitted != normal) move(room.topLeft());
        normal = fitted;
    }
    resize(normal);
    // The area shrinks when the window is maximised on a small screen or made smaller: the child
    // windows stay whole inside it, their title bars and buttons in reach.
    mdiArea_->viewport()->installEventFilter(this);

    buildMenus();
    buildTopBar();
    buildBottomBar();
    buildStatusBar();
    setDefaultButton(btnGo);
    wireShellCommands();
    // An empty clipboard pasted into a text box does nothing (the toolkit would crash).
    guardEmptyPastes();

    // Enter in the bars runs the default button; the selectors' focus and the pointer over the
    // first two bottom buttons have handlers of their own.
    qApp->installEventFilter(this);
    // The other windows belong to this one: above it, inside the screen.
    keepWindowsOwnedBy(this);
    // A modal window blocks this one: Escape closes it, as its close box does.
    letEscapeCloseModalWindows();

    // The pointer on a document window's frame shows the citation of the selected verse.
    frmDocument::setCitationLookUp([] {
        frmMain* main = Forms::frmMain();
        const Passage p = main->selectors();
        return toQt(fctCitationNT(dataFolder(), p.book, p.chapter, p.verse).text);
    });
}

QAction* frmMain::menuItem(const QString& name) const {
    for (QAction* action : findChildren<QAction*>(name))
        if (action->objectName() == name) return action;
    return nullptr;
}

QAction* frmMain::toolBarButton(const QString& key) const {
    for (QAction* action : tbToolBar->actions())
        if (!action->isSeparator() && action->data().toString() == key) return action;
    return nullptr;
}

void frmMain::buildMenus() {
    // One item: name, caption, shortcut, what it runs.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence key;
        void (frmMain::*run)();
    };
    auto add = [this](QMenu* menu, const Item& item) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        if (!item.key.isEmpty()) {
            action->setShortcut(item.key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, item.run);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&Fichier"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    add(mnuFile, {"mnuFileExit", QStringLiteral("&Quitter"), {}, &frmMain::mnuFileExit_Click});

    mnuTools = bar->addMenu(QStringLiteral("&Outils"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    const Item tools[] = {
        {"mnuAGI", QStringLiteral("Aide Grammaticale Intuitive"), QKeySequence(Qt::Key_F2), &frmMain::mnuAGI_Click},
        {"mnuApparat", QStringLiteral("Apparat critique grec"), QKeySequence(Qt::CTRL | Qt::Key_T), &frmMain::mnuApparat_Click},
        {"mnuBibliographie", QStringLiteral("Bibliographie"), QKeySequence(Qt::Key_F6), &frmMain::mnuBibliographie_Click},
        {"mnuBibliotheque", QStringLiteral("Bibliotheque"), QKeySequence(Qt::Key_F5), &frmMain::mnuBibliotheque_Click},
        {"mnuConcordance", QStringLiteral("Concordance"), QKeySequence(Qt::CTRL | Qt::Key_Z), &frmMain::mnuConcordance_Click},
        {"mnuCom", QStringLiteral("Commentaires"), QKeySequence(Qt::Key_F3), &frmMain::mnuCom_Click},
        {"mnuDicoGF", QStringLiteral("Dictionnaire Grec-Français"), QKeySequence(Qt::CTRL | Qt::Key_G), &frmMain::mnuDicoGF_Click},
        {"mnuDicoHF", QStringLiteral("Dictionnaire Hébreu-Français"), QKeySequence(Qt::CTRL | Qt::Key_H), &frmMain::mnuDicoHF_Click},
        {"mnuLatinF", QStringLiteral("Dictionnaire Latin-Français"), QKeySequence(Qt::CTRL | Qt::Key_L), &frmMain::mnuLatinF_Click},
        {"mnuENP", QStringLiteral("Editeur de Notes Personnelles"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmMain::mnuENP_Click},
        {"mnuIP", QStringLiteral("Interlinear Glossor"), QKeySequence(Qt::Key_F12), &frmMain::mnuIP_Click},
    };
    for (const Item& item : tools) add(mnuTools, item);
    QMenu* linear = mnuTools->addMenu(QStringLiteral("Linear Glossor"));
    linear->setObjectName(QStringLiteral("mnuLP"));
    linear->menuAction()->setObjectName(QStringLiteral("mnuLP"));
    const Item linearItems[] = {
        {"mnuLPve", QStringLiteral("versions d'étude"), {}, &frmMain::mnuLPve_Click},
        {"mnuLPla", QStringLiteral("langues anciennes"), {}, &frmMain::mnuLPla_Click},
        {"mnuLPfr", QStringLiteral("versions françaises"), QKeySequence(Qt::CTRL | Qt::Key_F), &frmMain::mnuLPfr_Click},
        {"mnuLPangl", QStringLiteral("versions anglaises"), QKeySequence(Qt::CTRL | Qt::Key_A), &frmMain::mnuLPangl_Click},
    };
    for (const Item& item : linearItems) add(linear, item);
    const Item moreTools[] = {
        {"mnuLinearGlossorOuvrir", QStringLiteral("ouvrir Linear Glossor"), QKeySequence(Qt::Key_F8), &frmMain::mnuLinearGlossorOuvrir_Click},
        {"mnuNP", QStringLiteral("&NET Bible Notes"), {}, &frmMain::mnuNP_Click},
        {"mnuPPr", QStringLiteral("Parallel Glossor"), QKeySequence(Qt::Key_F4), &frmMain::mnuPPr_Click},
        {"mnuPhraseGlossor", QStringLiteral("Phrase Glossor"), QKeySequence(Qt::Key_F11), &frmMain::mnuPhraseGlossor_Click},
        {"mnuRechercherCriteres", QStringLiteral("Recherche multicritères..."), QKeySequence(Qt::CTRL | Qt::Key_M),
         &frmMain::mnuRechercherCriteres_Click},
        {"mnuRequete", QStringLiteral("Requête..."), QKeySequence(Qt::CTRL | Qt::Key_R), &frmMain::mnuRequete_Click},
        {"mnuRoot", QStringLiteral("Root Finder"), QKeySequence(Qt::CTRL | Qt::Key_Y), &frmMain::mnuRoot_Click},
        {"mnuZarudov", QStringLiteral("Zarudov"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmMain::mnuZarudov_Click},
        {"mnuVP", QStringLiteral("Verse Glossor"), QKeySequence(Qt::Key_F7), &frmMain::btnVerseGlossor_Click},
        {"mnuVocabBuilder", QStringLiteral("Vocab Builder"), {}, &frmMain::mnuVocabBuilder_Click},
    };
    for (const Item& item : moreTools) add(mnuTools, item);
    menuItem(QStringLiteral("mnuNP"))->setVisible(false);  // run by other code only
    // The multi-criteria search (Ctrl+M) and the Root Finder (Ctrl+Y) open from each window of
    // the program, as the help does: no window has a command of its own for these keys.
    for (const char* name : {"mnuRechercherCriteres", "mnuRoot"})
        menuItem(QString::fromLatin1(name))->setShortcutContext(Qt::ApplicationShortcut);

    mnuWindow = bar->addMenu(QStringLiteral("Fe&nêtre"));
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    add(mnuWindow, {"mnuWindowNewWindow", QStringLiteral("&Nouvelle fenêtre"), {}, &frmMain::mnuWindowNewWindow_Click});
    separator(mnuWindow, "mnuWindowBar0");
    add(mnuWindow, {"mnuWindowCascade", QStringLiteral("&En cascade"), {}, &frmMain::mnuWindowCascade_Click});
    add(mnuWindow, {"mnuWindowTileHorizontal", QStringLiteral("Mosaïque &horizontale"), {},
                    &frmMain::mnuWindowTileHorizontal_Click});
    add(mnuWindow, {"mnuWindowTileVertical", QStringLiteral("Mosaïque &verticale"), {},
                    &frmMain::mnuWindowTileVertical_Click});
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);

    mnuHelp = bar->addMenu(QStringLiteral("&?"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // F1 is the program's help key in each of its windows, not only in this one.
    add(mnuHelp, {"mnuHelpContents", QStringLiteral("Aide"), QKeySequence(Qt::Key_F1), &frmMain::mnuHelpContents_Click})
        ->setShortcutContext(Qt::ApplicationShortcut);
    add(mnuHelp, {"mnuBogue", QStringLiteral("Signaler un bogue"), {}, &frmMain::mnuBogue_Click});
    add(mnuHelp, {"mnuMAJ", QStringLiteral("Mise à jour de Orvanel..."), {}, &frmMain::mnuMAJ_Click});
    separator(mnuHelp, "mnuHelpBar0");
    add(mnuHelp, {"mnuHelpAbout", QStringLiteral("À &propos de Orvanel"), QKeySequence(Qt::CTRL | Qt::Key_F2),
                  &frmMain::mnuHelpAbout_Click});

    // Not on the menu bar: the bottom bar's "Outils exégétiques" pops it up.
    mnuExegese = new QMenu(QStringLiteral("Exegese"), this);
    mnuExegese->setObjectName(QStringLiteral("mnuExegese"));
    add(mnuExegese, {"mnuRWP", QStringLiteral("Robertson - Word Pictures in the New Testament"), {}, &frmMain::mnuRWP_Click});
    add(mnuExegese, {"mnuQRGP", QStringLiteral("Quellor - The Resurgence Greek Project"), {}, &frmMain::mnuQRGP_Click});
    separator(mnuExegese, "mSJS");
    add(mnuExegese, {"mnuTSK", QStringLiteral("Treasure of Scripture Knowledge"), {}, &frmMain::mnuTSK_Click});
    add(mnuExegese, {"mnuNPV", QStringLiteral("Notes Personnelles"), {}, &frmMain::mnuNPV_Click});
}

void frmMain::rebuildWindowList() {
    for (QAction* action : windowListItems_) {
        mnuWindow->removeAction(action);
        action->deleteLater();
    }
    windowListItems_.clear();
    const QList<QMdiSubWindow*> children = childWindows();
    if (children.isEmpty()) return;
    windowListItems_ << mnuWindow->addSeparator();
    QMdiSubWindow* active = activeChild();
    int number = 0;
    for (QMdiSubWindow* child : children) {
        if (child->isHidden()) continue;
        QString title = child->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        ++number;
        QAction* action = mnuWindow->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                           : QStringLiteral("%1 %2").arg(number).arg(title));
        action->setCheckable(true);
        action->setChecked(child == active);
        QPointer<QMdiSubWindow> target(child);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target) mdiArea_->setActiveSubWindow(target);
        });
        windowListItems_ << action;
    }
}

void frmMain::buildTopBar() {
    tbToolBar = addToolBar(QStringLiteral("tbToolBar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    // The bars stay as they are: a right click offers no menu to hide them (the boxes on them
    // keep their own menus).
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    struct Button {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"Passage", "Passage", QStyle::SP_FileDialogNewFolder},
        {"Recherche", "Rechercher un mot ou une expression", QStyle::SP_FileDialogContentsView},
        {"Grammaires", "Ouvrir les Grammaires", QStyle::SP_FileDialogDetailedView},
        {"Dictionnaires", "Ouvrir les Dictionnaires", QStyle::SP_FileDialogInfoView},
        {"Références", "Ouvrir les Références Encyclopédiques", QStyle::SP_DirHomeIcon},
        {"Commentaires", "Ouvrir les Commentaires", QStyle::SP_FileIcon},
        {nullptr, nullptr, QStyle::SP_CustomBase},
        {"Analyse", "Ouvrir le Mode Analyse", QStyle::SP_FileDialogListView},
    };
    for (const Button& b : buttons) {
        if (!b.key) {
            tbToolBar->addSeparator();
            continue;
        }
        const QString key = QString::fromUtf8(b.key);
        QAction* action = tbToolBar->addAction(style()->standardIcon(b.icon), key);
        action->setData(key);
        action->setToolTip(QString::fromUtf8(b.tip));
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }

    // The selectors of the current passage, to the right of the buttons.
    auto* selectorsBox = new QWidget(tbToolBar);
    auto* grid = new QGridLayout(selectorsBox);
    grid->setContentsMargins(8, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    cboVersions = makeSelector(selectorsBox, QStringLiteral("cboVersions"), QStringLiteral("NA27"), 110);
    chkFenetres = new QCheckBox(QStringLiteral("Remplacer les fenêtres"), selectorsBox);
    chkFenetres->setObjectName(QStringLiteral("chkFenetres"));
    chkFenetres->setToolTip(QStringLiteral("Remplacer toutes les fenêtres"));
    chkFenetres->setChecked(true);
    cboLivre = makeSelector(selectorsBox, QStringLiteral("cboLivre"), QStringLiteral("Matthieu"), 190);
    cboChapitre = makeSelector(selectorsBox, QStringLiteral("cboChapitre"), QStringLiteral("1"), 60);
    cboverset = makeSelector(selectorsBox, QStringLiteral("cboverset"), QStringLiteral("1"), 60);
    btnGo = new QPushButton(selectorsBox);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnGo->setAutoDefault(false);
    QToolButton *chapterUp, *chapterDown, *verseUp, *verseDown;
    upchapitre = makeUpDown(selectorsBox, QStringLiteral("upchapitre"), QStringLiteral("CHAPITRE : Haut = Moins, Bas = Plus"),
                            &chapterUp, &chapterDown);
    upverset = makeUpDown(selectorsBox, QStringLiteral("upverset"), QStringLiteral("VERSET : Haut = Moins, Bas = Plus"),
                          &verseUp, &verseDown);
    grid->addWidget(cboVersions, 0, 0);
    grid->addWidget(chkFenetres, 1, 0, 1, 2);
    grid->addWidget(cboLivre, 0, 1);
    grid->addWidget(cboChapitre, 0, 2);
    grid->addWidget(upchapitre, 0, 3);
    grid->addWidget(cboverset, 0, 4);
    grid->addWidget(upverset, 0, 5);
    grid->addWidget(btnGo, 0, 6);

    // Buttons at the far end that serve as procedures; only the audio button is ever shown.
    struct Hidden {
        QPushButton** button;
        const char* name;
        const char* tip;
        void (frmMain::*run)();
    };
    const Hidden hidden[] = {
        {&btnVerseGlossor, "btnVerseGlossor", "Verse Glossor", &frmMain::btnVerseGlossor_Click},
        {&Command11, "Command11", "Analyse morphologique", &frmMain::Command11_Click},
        {&btnListe, "btnListe", "Consulter l'analyse syntaxique du verset", &frmMain::btnListe_Click},
        {&Command1, "Command1", "Interlinear Glossor", &frmMain::Command1_Click},
        {&Command8, "Command8", "Interlinéaire EN (NeXt Bible)*", &frmMain::Command8_Click},
        {&Command9, "Command9", "Judeopedia (assez long) : BHS / LXX / VG / CAHEN / LSG / DRB /KJV*",
         &frmMain::Command9_Click},
        {&Command10, "Command10", "Sefarim (assez rapide) : BHS / RABBINAT / KJV*", &frmMain::Command10_Click},
        {&btnAudio, "btnAudio", "Lire le chapitre en hébreu", &frmMain::btnAudio_Click},
    };
    int column = 7;
    for (const Hidden& h : hidden) {
        *h.button = makeButton(selectorsBox, QString::fromLatin1(h.name), QString::fromUtf8(h.tip),
                               QStyle::SP_MediaVolume);
        (*h.button)->hide();
        connect(*h.button, &QPushButton::clicked, this, h.run);
        if (*h.button != btnAudio) grid->addWidget(*h.button, 0, column++);
    }
    // The audio button stands apart, at the right end of the bar.
    grid->setColumnStretch(column++, 1);
    grid->addWidget(btnAudio, 0, column);
    selectorsBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tbToolBar->addWidget(selectorsBox);

    // On a narrow screen (1024 pixels) the bar would push the main window wider than the screen:
    // the chapter and verse boxes, their arrows and the go button go under the book box, beside
    // the check box.
    if (tbToolBar->sizeHint().width() > screenWidth()) {
        auto* passage = new QHBoxLayout;
        passage->setSpacing(grid->horizontalSpacing());
        for (QWidget* w : {static_cast<QWidget*>(cboChapitre), upchapitre, static_cast<QWidget*>(cboverset), upverset,
                           static_cast<QWidget*>(btnGo)}) {
            grid->removeWidget(w);
            passage->addWidget(w);
        }
        passage->addStretch(1);
        grid->removeWidget(chkFenetres);
        grid->addWidget(chkFenetres, 1, 0);
        grid->addLayout(passage, 1, 1);
    }

    connect(btnGo, &QPushButton::clicked, this, &frmMain::btnGo_Click);
    // A version the user types or picks: the book follows it into its family of lists.
    connect(cboVersions->lineEdit(), &QLineEdit::textEdited, this, [this] { versionTyped_ = true; });
    connect(cboVersions, &QComboBox::activated, this, [this] {
        versionTyped_ = true;
        cboVersions_Chosen();
    });
    connect(chapterUp, &QToolButton::clicked, this, &frmMain::upchapitre_UpClick);
    connect(chapterDown, &QToolButton::clicked, this, &frmMain::upchapitre_DownClick);
    connect(verseUp, &QToolButton::clicked, this, &frmMain::upverset_UpClick);
    connect(verseDown, &QToolButton::clicked, this, &frmMain::upverset_DownClick);
}

void frmMain::buildBottomBar() {
    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::BottomToolBarArea, Toolbar1);

    auto* barBox = new QWidget(Toolbar1);
    auto* rows = new QVBoxLayout(barBox);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    rows->addLayout(row);

    auto button = [&](QPushButton** slot, const char* name, const QString& tip, QStyle::StandardPixmap icon,
                      void (frmMain::*run)(), const QString& caption = {}) {
        *slot = makeButton(barBox, QString::fromLatin1(name), tip, icon, caption);
        connect(*slot, &QPushButton::clicked, this, run);
        row->addWidget(*slot);
    };
    auto pair = [&](QRadioButton** top, const char* topName, const QString& topText, QRadioButton** bottom,
                    const char* bottomName, const QString& bottomText) {
        auto* box = new QWidget(barBox);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        *top = new QRadioButton(topText, box);
        (*top)->setObjectName(QString::fromLatin1(topName));
        column->addWidget(*top);
        if (bottom) {
            *bottom = new QRadioButton(bottomText, box);
            (*bottom)->setObjectName(QString::fromLatin1(bottomName));
            column->addWidget(*bottom);
        }
        row->addWidget(box);
    };

    button(&Command7, "Command7", kCommand7Text, QStyle::SP_BrowserReload, &frmMain::Command7_Click);
    button(&Command6, "Command6", kCommand6Text, QStyle::SP_ArrowBack, &frmMain::Command6_Click);
    button(&btnOutils, "btnOutils", QStringLiteral("Outils exégétiques"), QStyle::SP_FileDialogDetailedView,
           &frmMain::btnOutils_Click);
    button(&Command2, "Command2", QStringLiteral("Réorganiser les fenêtres verticalement"),
           QStyle::SP_ToolBarHorizontalExtensionButton, &frmMain::Command2_Click);
    button(&Command4, "Command4", QStringLiteral("Réorganiser les fenêtres horizontalement "),
           QStyle::SP_ToolBarVerticalExtensionButton, &frmMain::Command4_Click);
    button(&Command5, "Command5", QStringLiteral("Réorganiser les fenêtres en cascade"), QStyle::SP_TitleBarNormalButton,
           &frmMain::Command5_Click);
    Command6->setMouseTracking(true);  // their status texts follow the pointer
    Command7->setMouseTracking(true);

    txtRecherche = new QLineEdit(barBox);
    txtRecherche->setObjectName(QStringLiteral("txtRecherche"));
    QFont searchFont(QStringLiteral("Times New Roman"));
    searchFont.setPointSizeF(15.75);
    txtRecherche->setFont(searchFont);
    txtRecherche->setMinimumWidth(180);
    // Its height stays that of its own font: the taller Greek and Hebrew fonts it takes as the
    // user types do not make the bottom bar grow under the pointer.
    txtRecherche->setFixedHeight(txtRecherche->sizeHint().height());
    row->addWidget(txtRecherche, 2);
    // The lemma of a lemma search stands inside the search box, at its right end: its length
    // moves none of the bar's buttons, its taller font does not make the bar grow.
    lblRacine = new QLabel(txtRecherche);
    lblRacine->setObjectName(QStringLiteral("lblRacine"));
    QFont rootFont(QStringLiteral("Bwgrkn"));
    rootFont.setPointSizeF(14.25);
    rootFont.setBold(true);
    lblRacine->setFont(rootFont);
    lblRacine->setAttribute(Qt::WA_TranslucentBackground);
    lblRacine->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblRacine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    struct RootInSearchBox : QObject {
        QLineEdit* box;
        QLabel* root;
        RootInSearchBox(QLineEdit* b, QLabel* r) : QObject(b), box(b), root(r) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // The label's new text asks its parent, the box, for a new layout.
            if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) place();
            return false;
        }
        void place() {
            // Half the box at most: the typed words keep the rest; they never run under it.
            const int width = root->text().isEmpty() ? 0 : std::min(root->sizeHint().width(), box->width() / 2);
            QMargins margins = box->textMargins();
            if (margins.right() != (width ? width + 4 : 0)) {
                margins.setRight(width ? width + 4 : 0);
                box->setTextMargins(margins);
            }
            root->setGeometry(box->width() - width - 4, 0, width, box->height());
        }
    };
    txtRecherche->installEventFilter(new RootInSearchBox(txtRecherche, lblRacine));
    // New words typed start another search: the lemma of the last one goes.
    connect(txtRecherche, &QLineEdit::textEdited, lblRacine, &QLabel::clear);
    button(&btnRecherche, "btnRecherche", {}, QStyle::SP_FileDialogContentsView, &frmMain::btnRecherche_Click);
    button(&Command3, "Command3", QStringLiteral("Ouvrir la liste des résultats"), QStyle::SP_FileDialogListView,
           &frmMain::Command3_Click);
    button(&btnToutesFormes, "btnToutesFormes", QStringLiteral("Recherche lemmatique (pour NA27)"),
           QStyle::SP_FileDialogToParent, &frmMain::btnToutesFormes_Click);
    button(&btnStats, "btnStats", QStringLiteral("Voir le tableau des statistiques (NA27, TM et LSG uniquement)"),
           QStyle::SP_FileDialogInfoView, &frmMain::btnStats_Click);
    button(&cmdClav, "cmdClav", QStringLiteral("Claviers grec/hébreu"), QStyle::SP_ComputerIcon, &frmMain::cmdClav_Click);
    cmdClav->hide();
    // Its place is kept while it is hidden: shown, it moves nothing under the pointer.
    QSizePolicy keepPlace = cmdClav->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cmdClav->setSizePolicy(keepPlace);

    const int secondHalf = row->count();  // from the dictionary options on
    pair(&optHebreu, "optHebreu", QStringLiteral("Hébreu"), &optGrec, "optGrec", QStringLiteral("Grec"));
    pair(&optLatin, "optLatin", QStringLiteral("Latin"), &optEncy, "optEncy", QStringLiteral("Encyclopédies"));
    pair(&optZarudov, "optZarudov", QStringLiteral("Zarudov"), nullptr, nullptr, {});
    auto* dictionaryOptions = new QButtonGroup(this);
    for (QRadioButton* o : {optHebreu, optGrec, optLatin, optEncy, optZarudov}) dictionaryOptions->addButton(o);
    optEncy->setChecked(true);

    txtDico = new QLineEdit(barBox);
    txtDico->setObjectName(QStringLiteral("txtDico"));
    txtDico->setMinimumWidth(120);
    row->addWidget(txtDico, 1);
    button(&btnDico, "btnDico", {}, QStyle::SP_FileDialogContentsView, &frmMain::btnDico_Click);
    button(&Command18, "Command18", QStringLiteral("Verse Glossor"), QStyle::SP_FileDialogDetailedView,
           &frmMain::Command18_Click);
    button(&Command12, "Command12", QStringLiteral("Analyse morphologique"), QStyle::SP_CustomBase,
           &frmMain::Command12_Click, QStringLiteral("n"));
    button(&Command19, "Command19", QStringLiteral("Consulter l'analyse syntaxique du verset"),
           QStyle::SP_FileDialogListView, &frmMain::Command19_Click);
    button(&Command17, "Command17", QStringLiteral("Interlinear Glossor"), QStyle::SP_FileDialogInfoView,
           &frmMain::Command17_Click);
    button(&Command15, "Command15", QStringLiteral("Interlinéaire EN (NeXt Bible)*"), QStyle::SP_DriveNetIcon,
           &frmMain::Command15_Click);
    button(&Command14, "Command14", QStringLiteral("Judeopedia (assez long) : BHS / LXX / VG / CAHEN / LSG / DRB /KJV*"),
           QStyle::SP_CustomBase, &frmMain::Command14_Click, QStringLiteral("Judeopedia"));
    button(&Command13, "Command13", QStringLiteral("Sefarim (assez rapide) : BHS / RABBINAT / KJV*"),
           QStyle::SP_DriveNetIcon, &frmMain::Command13_Click);
    row->addStretch(1);

    // On a narrow screen the bar takes two rows, the dictionary box and what follows it in the
    // second, so that the main window fits the screen.
    if (rows->minimumSize().width() + 2 * Toolbar1->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent) >
        screenWidth()) {
        auto* second = new QHBoxLayout;
        second->setSpacing(row->spacing());
        while (row->count() > secondHalf) second->addItem(row->takeAt(secondHalf));
        second->setStretchFactor(txtDico, 1);
        second->setStretch(second->count() - 1, 1);
        row->addStretch(1);
        rows->addLayout(second);
    }
    Toolbar1->addWidget(barBox);

    // Scratch areas of the find procedures; never shown.
    lstResultat = new QListWidget(this);
    lstResultat->setObjectName(QStringLiteral("lstResultat"));
    lstResultat->hide();
    txtTemp = new QLineEdit(this);
    txtTemp->setObjectName(QStringLiteral("txtTemp"));
    txtTemp->hide();
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    statusPanel1_->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    // The bar keeps the height of one line whatever it shows, so that the bars above it (the
    // search box) never move under the pointer: a help text longer than the screen is wide (the
    // search box's) is cut at the end of the line and shown whole as the line's tooltip.
    statusPanel1_->setWordWrap(true);
    QSizePolicy fixedRows = statusPanel1_->sizePolicy();
    fixedRows.setHeightForWidth(false);
    fixedRows.setVerticalPolicy(QSizePolicy::Fixed);
    statusPanel1_->setSizePolicy(fixedRows);
    statusPanel1_->setFixedHeight(statusPanel1_->fontMetrics().height() +
                                  statusPanel1_->contentsMargins().top() + statusPanel1_->contentsMargins().bottom() + 2);
    struct FitOnResize : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize) fitStatusText(static_cast<QLabel*>(watched));
            return false;
        }
    };
    statusPanel1_->installEventFilter(new FitOnResize(statusPanel1_));
    bar->addWidget(statusPanel1_, 1);
    statusDate_ = new QLabel(this);
    statusTime_ = new QLabel(this);
    bar->addPermanentWidget(statusDate_);
    bar->addPermanentWidget(statusTime_);
    auto showClock = [this] {
        const QLocale locale = programLocale();
        statusDate_->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
        statusTime_->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    showClock();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, showClock);
    clock->start(1000);
    setStatusLine(QStringLiteral("État"));
}

QMdiSubWindow* frmMain::addChild(QWidget* widget) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 closes the document window that has the focus, as Ctrl+W does.
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), sub);
    closeKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(closeKey, &QShortcut::activated, sub, &QMdiSubWindow::close);
    return sub;
}

QList<QMdiSubWindow*> frmMain::childWindows() const {
    return mdiArea_->subWindowList(QMdiArea::CreationOrder);
}

QMdiSubWindow* frmMain::activeChild() const { return mdiArea_->activeSubWindow(); }

namespace {
// The passages of arranged windows show their wanted verse in their new size.
void showWantedVerses(const QList<QMdiSubWindow*>& windows) {
    for (QMdiSubWindow* w : windows)
        for (WebView* view : w->findChildren<WebView*>()) view->showWantedVerse();
}
}  // namespace

void frmMain::Arrange(int mode) {
    if (mode != Cascade && mode != TileHorizontal && mode != TileVertical) return;
    QList<QMdiSubWindow*> windows;
    bool anyMinimised = false;
    for (QMdiSubWindow* w : childWindows()) {
        if (w->isHidden()) continue;
        if (w->isMinimized()) {
            anyMinimised = true;
            continue;
        }
        if (w->isMaximized()) w->showNormal();
        windows << w;
    }
    if (windows.isEmpty()) return;

    QRect area = mdiArea_->viewport()->rect();
    // Minimised windows keep their row along the bottom edge.
    if (anyMinimised) area.setBottom(area.bottom() - style()->pixelMetric(QStyle::PM_TitleBarHeight) - 8);
    const int n = static_cast<int>(windows.size());

    if (mode == TileVertical || mode == TileHorizontal) {
        // Side by side (one above the other) while each strip stays readable; past that, a grid:
        // as many columns (rows) as stay readable, each one split between a few windows, so that
        // every window is seen whole and none covers another.
        const bool vertical = mode == TileVertical;
        const int along = vertical ? area.width() : area.height();
        const int fitting = std::max(1, along / (vertical ? kReadableTileWidth : kReadableTileHeight));
        const int perStrip = (n + fitting - 1) / fitting;
        const int strips = (n + perStrip - 1) / perStrip;
        int next = 0;
        for (int s = 0; s < strips; ++s) {
            // The first strips take one window more when they cannot all hold as many.
            const int here = n / strips + (s < n % strips ? 1 : 0);
            for (int k = 0; k < here; ++k, ++next) {
                QRect r;
                if (vertical) {
                    const int x0 = area.left() + area.width() * s / strips;
                    const int x1 = area.left() + area.width() * (s + 1) / strips;
                    const int y0 = area.top() + area.height() * k / here;
                    const int y1 = area.top() + area.height() * (k + 1) / here;
                    r = QRect(x0, y0, x1 - x0, y1 - y0);
                } else {
                    const int y0 = area.top() + area.height() * s / strips;
                    const int y1 = area.top() + area.height() * (s + 1) / strips;
                    const int x0 = area.left() + area.width() * k / here;
                    const int x1 = area.left() + area.width() * (k + 1) / here;
                    r = QRect(x0, y0, x1 - x0, y1 - y0);
                }
                windows[next]->setGeometry(r);
            }
        }
        showWantedVerses(windows);
        return;
    }

    // Cascade: each window one title bar lower and to the right of the one before, the newest
    // in front. The windows keep at least half the area while that holds them all; more windows
    // take smaller ones, down to a readable size. Past that, the steps start again at the top, to
    // the right of the run before, so that every caption stays readable.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const auto fitting = [&](int minWidth, int minHeight) {
        return std::max(1, std::min((area.width() - minWidth) / step, (area.height() - minHeight) / step) + 1);
    };
    int steps = std::min(n, std::max(1, (std::min(area.width(), area.height()) / 2) / step));
    if (steps < n) steps = std::max(steps, std::min(n, fitting(2 * kReadableTileWidth, 2 * kReadableTileHeight)));
    const int runs = (n + steps - 1) / steps;
    const int runShift = (steps - 1) * step + kReadableTileWidth;
    const QSize size(std::max(kReadableTileWidth, area.width() - (steps - 1) * step - (runs - 1) * runShift),
                     area.height() - (steps - 1) * step);
    for (int i = 0; i < n; ++i) {
        const int k = i % steps;
        const int run = i / steps;
        windows[i]->setGeometry(QRect(area.topLeft() + QPoint(run * runShift + k * step, k * step), size));
        windows[i]->raise();
    }
    showWantedVerses(windows);
}

void frmMain::setStatusLine(const QString& text) {
    statusPanel1_->setProperty(kStatusText, text);
    fitStatusText(statusPanel1_);
}

QString frmMain::statusLine() const { return statusPanel1_->property(kStatusText).toString(); }

void frmMain::showHoverText(const QString& text) {
    setStatusLine(text);
    hoverText_ = text;
}

void frmMain::hoverLeft() {
    // Only the pointer's own text goes: what a command wrote since stays.
    if (!hoverText_.isEmpty() && statusLine() == hoverText_) setStatusLine({});
    hoverText_.clear();
}

void frmMain::showModalWindow(QWidget* window) { showModal(window); }

void frmMain::setProgramEnd(ProgramEnd end) { programEndSlot() = std::move(end); }

void frmMain::endProgram() {
    // A page asking without end holds the program in its dialog's loop: it is answered first.
    answerPageDialogs();
    if (const ProgramEnd& end = programEndSlot()) end();
}

// ---- the current passage -----------------------------------------------------------------

Passage frmMain::selectors() const {
    return {fromQt(cboVersions->currentText()), fromQt(cboLivre->currentText()), fromQt(cboChapitre->currentText()),
            fromQt(cboverset->currentText())};
}

void frmMain::setSelectors(const Passage& passage) {
    versionTyped_ = false;
    cboVersions->setEditText(toQt(passage.version));
    cboLivre->setEditText(toQt(passage.book));
    cboChapitre->setEditText(toQt(passage.chapter));
    cboverset->setEditText(toQt(passage.verse));
}

void frmMain::refillKeepingText(QComboBox* box, const QStringList& items) {
    const QString text = box->currentText();
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(box->findText(text));  // the list opens on the entry shown, if any
    box->setEditText(text);
}

namespace {

// Set while the main window loads: it is asked maximised and not framed yet.
bool mainWindowLoading = false;

}  // namespace

void frmMain::MDIForm_Load() {
    if (formLoaded_) return;
    formLoaded_ = true;
    const QScopedValueRollback loading(mainWindowLoading, true);
    QStringList books;
    for (const Book& book : kBooks) books << toQt(book.french);
    refillKeepingText(cboLivre, books);
    QStringList versions;
    for (std::string_view code : kMainVersionList) versions << toQt(code);
    refillKeepingText(cboVersions, versions);
    // The separator rows divide the list; they are no version and cannot be chosen.
    if (auto* rows = qobject_cast<QStandardItemModel*>(cboVersions->model()))
        for (int i = 0; i < cboVersions->count(); ++i)
            if (cboVersions->itemText(i).startsWith(QStringLiteral("--"))) rows->item(i)->setEnabled(false);
    // The remembered passage, or "BFC" Genèse 1:1 when it cannot be read. A remembered passage
    // that cannot be shown any more is said by the go button and stays in the selectors (and in
    // the file), for the user to mend.
    setSelectors(passageAtStart(dataFolder()));
    btnGo_Click();
    Forms::unload<frmWLC>();
    startArrangement_ = arrangementNow();
    // The update check's result so far (empty until it completes), then its notice in 5 s.
    setStatusLine(Forms::get<frmMAJ>()->rtf->toPlainText());
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, &frmMain::Timer2_Timer);
    Timer2->start();
}

void frmMain::Timer2_Timer() {
    if (Timer2) Timer2->stop();
    const QString result = Forms::get<frmMAJ>()->rtf->toPlainText();
    const UpdateNotice notice = updateNotice(fromQt(result), kProgramVersion);
    setStatusLine(toQt(notice.status));
    if (!notice.ask) return;
    const auto answer = askQuestion({toQt(notice.question), QStringLiteral("Mise à jour"), QMessageBox::Information,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, this});
    if (answer != QMessageBox::Yes) return;
    if (const QUrl page = webAddress(settingText("update_version_page")); !page.isEmpty()) openAddress(page);
}

void frmMain::cboVersions_GotFocus() { btnAudio->hide(); }

void frmMain::cboVersions_Chosen() {
    if (!std::exchange(versionTyped_, false)) return;
    if (const auto book = bookAfterVersionChange(fromQt(cboVersions->currentText()), fromQt(cboLivre->currentText())))
        startBookAt(*book);
}

void frmMain::startBookAt(std::string_view book) {
    // Another book starts at its first verse: the chapter and verse of the last book may not be
    // in it.
    cboLivre->setEditText(toQt(book));
    cboChapitre->setEditText(QStringLiteral("1"));
    cboverset->setEditText(QStringLiteral("1"));
}

void frmMain::cboLivre_GotFocus() {
    QStringList books;
    for (std::string_view book : RemplirLivres(fromQt(cboVersions->currentText()))) books << toQt(book);
    refillKeepingText(cboLivre, books);
}

void frmMain::cboChapitre_GotFocus() {
    QStringList chapters;
    for (const std::string& c : chapterList(trim(fromQt(cboLivre->currentText())))) chapters << toQt(c);
    refillKeepingText(cboChapitre, chapters);
}

void frmMain::cboverset_GotFocus() {
    QStringList verses;
    for (const std::string& v : verseList(trim(fromQt(cboLivre->currentText())), fromQt(cboChapitre->currentText())))
        verses << toQt(v);
    refillKeepingText(cboverset, verses);
}

namespace {

void step(QComboBox* box, Step direction) { box->setEditText(toQt(stepNumber(fromQt(box->currentText()), direction))); }

}  // namespace

void frmMain::upchapitre_UpClick() { step(cboChapitre, Step::Up); }
void frmMain::upchapitre_DownClick() { step(cboChapitre, Step::Down); }
void frmMain::upverset_UpClick() { step(cboverset, Step::Up); }
void frmMain::upverset_DownClick() { step(cboverset, Step::Down); }

QPushButton* frmMain::enterButtonOf(const QWidget* field) const {
    if (tbToolBar->isAncestorOf(field)) return btnGo;
    if (field == txtRecherche) return btnRecherche;
    if (field == txtDico) return btnDico;
    return defaultButton_;
}

void frmMain::setDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (defaultButton_) defaultButton_->setDefault(true);
}

// ---- showing a passage --------------------------------------------------------------------

void frmMain::closeAllChildren() { closeChildren(childWindows()); }

void frmMain::closeChildren(const QList<QMdiSubWindow*>& children) {
    // Each window goes at the next turn of the event loop (a window may be the one whose
    // handler is running now); it leaves the list of child windows at once.
    for (QMdiSubWindow* child : children)
        if (child) child->close();
}

QList<QPointer<QMdiSubWindow>> frmMain::childrenToReplace() const {
    QList<QPointer<QMdiSubWindow>> out;
    if (!chkFenetres->isChecked()) return out;
    for (QMdiSubWindow* child : childWindows()) out << child;
    return out;
}

void frmMain::closeReplaced(const QList<QPointer<QMdiSubWindow>>& replaced) {
    QList<QMdiSubWindow*> children;
    for (const QPointer<QMdiSubWindow>& child : replaced)
        if (child) children << child.data();
    closeChildren(children);
}

namespace {

// What the go button says instead of showing a chapter: the reader's message, or nothing
// (an empty text) when the chapter can be shown.
std::optional<QString> chapterRefusal(const ChapterResult& chapter, const Passage& go) {
    switch (chapter.kind) {
    case ChapterResult::Kind::Page:
        if (!chapter.pagePath.empty() || !chapter.unwrittenPage.empty()) return std::nullopt;
        return toQt(chapter.message);
    case ChapterResult::Kind::PlainText:
        if (chapter.message.empty()) return std::nullopt;
        return toQt(chapter.message);
    case ChapterResult::Kind::Delegated: {
        // The apparatus page of a passage that is in no book of the Bible would be empty.
        if (chapter.procedure != "fctApparatNA27") return std::nullopt;
        const std::string refusal = commentaryPassageRefusal(go.book, go.chapter, go.verse);
        if (refusal.empty()) return std::nullopt;
        return toQt(refusal);
    }
    case ChapterResult::Kind::Unavailable:
        return toQt(chapter.message.empty() ? kUnknownVersionMessage : std::string_view(chapter.message));
    }
    return std::nullopt;
}

}  // namespace

void frmMain::btnGo_Click() {
    lastShown_.reset();
    // A version typed and not yet chosen: its book follows it first.
    cboVersions_Chosen();
    if (const QString book = cboLivre->currentText(); toQt(fromQt(book)) != book) {
        // A name in letters no book name has (Greek, Hebrew...): said with the name as typed.
        refused_ = selectors();
        showMessage({QStringLiteral("« %1 » : tapez ou choisissez le nom français du livre (par exemple Jean).")
                         .arg(shortAddress(book)),
                     QStringLiteral("Orvanel"), QMessageBox::Information, {}});
        return;
    }
    try {
        const Passage go = passageForGo(selectors());
        const ChapterResult chapter = readChapter(dataFolder(), go.version, go.book, go.chapter, go.verse);
        // A passage that cannot be shown changes nothing: no window closes, the analysis window
        // and the remembered passage keep the last passage shown.
        if (const std::optional<QString> refusal = chapterRefusal(chapter, go)) {
            refused_ = selectors();
            if (!refusal->isEmpty()) {
                const bool unknown = chapter.kind == ChapterResult::Kind::Unavailable;
                // A book typed in letters Windows-1252 lacks (Greek, Hebrew) is named as typed,
                // not by the "?" its bytes hold.
                QString said = *refusal;
                const QString typedBook = cboLivre->currentText().trimmed();
                if (const QString bytesBook = toQt(fromQt(typedBook)); bytesBook != typedBook && !bytesBook.isEmpty())
                    said.replace(bytesBook, typedBook);
                // A long name typed is shortened in the middle, so that the box stays on screen.
                if (!typedBook.isEmpty()) said.replace(typedBook, shortAddress(typedBook));
                // At start the box belongs over this window, not over the splash it replaces.
                showMessage({said, QStringLiteral("Orvanel"),
                             unknown ? QMessageBox::Information : QMessageBox::Warning, {},
                             mainWindowLoading ? this : nullptr});
            }
            return;
        }
        // With "Remplacer les fenêtres", the windows open now go once the new one is there.
        const QList<QPointer<QMdiSubWindow>> replaced = childrenToReplace();

        // The analysis window (loaded hidden if it is not) takes the passage first, the verse last.
        frmBible* bible = Forms::get<frmBible>();
        const int bhsLxxRuns = bible->bhsLxxRuns();
        bible->cboVersion->setCurrentText(toQt(analysisVersionOfMainCode(go.version)));
        bible->cboLivre->setCurrentText(toQt(go.book));
        bible->txtChapitre->setText(toQt(go.chapter));
        // A new verse shows itself (the verse-box rule); the same verse in another version or
        // book is shown here, so the analysis window never names one text and shows another.
        const bool sameVerse = bible->txtVerset->text() == toQt(go.verse);
        bible->txtVerset->setText(toQt(go.verse));
        // A range, which the verse box does not show by itself, is shown too: in every version
        // the verse area says where it is read (the user asked nothing of that window).
        if (isVerseRange(go.verse)) bible->showWithoutMessage();
        else if (sameVerse) bible->btnGo_Click();
        // The analysis window names some versions in its own list ("Vulgate" for VUL): the file
        // keeps the main window's code, which the next start can show.
        const Passage copies{go.version, fromQt(bible->cboLivre->currentText()), fromQt(bible->txtChapitre->text()),
                             fromQt(bible->txtVerset->text())};

        // The transliterated text's reader loads the analysis window, hidden, each time it runs.
        if (const chapter::ChapterVersion* row = chapter::findChapterVersion(go.version); row && row->procedure == "fctLireTrans2008")
            Forms::get<frmParse>();
        bool shown = true;
        switch (chapter.kind) {
        case ChapterResult::Kind::Page: {
            auto* doc = new frmDocument;
            // A page the user layer could not take is shown from memory.
            if (chapter.pagePath.empty()) showBuiltPage(doc->ctlDoc, chapter.unwrittenPath, chapter.unwrittenPage);
            else doc->ctlDoc->Navigate(chapter.pagePath);
            doc->setWindowTitle(toQt(documentCaption(chapter.caption, go.book, go.chapter, chapter.verse)));
            doc->Show();
            break;
        }
        case ChapterResult::Kind::PlainText: {
            const std::optional<PlainTextView> view = plainTextView(go.version);
            auto* txt = new frmTxt;
            // The Hebrew lines: a verse number, then the verse in display order.
            if (view && view->rightAligned) txt->rtf->setHebrewLayout(HebrewLineOrder::NumberedDisplay);
            txt->rtf->setPlainText(toQt(chapter.text));
            txt->setTextAlignment(view && view->rightAligned ? Qt::AlignRight : Qt::AlignLeft);
            const std::string_view family = view && !view->font.empty() ? view->font : std::string_view(chapter.font);
            QFont font(toQt(family));
            font.setPointSize(view ? view->size : chapter.fontSize);
            txt->rtf->setFont(font);
            txt->setWindowTitle(toQt(view ? view->caption : std::string_view(chapter.caption)));
            txt->Show();
            break;
        }
        case ChapterResult::Kind::Delegated:
            if (chapter.procedure == "fctApparatNA27") {
                // The apparatus page, captioned with the version selector's text.
                shown = showApparatusPage(go.book, go.chapter, go.verse,
                                          toQt(documentCaption(fromQt(cboVersions->currentText()), go.book,
                                                               go.chapter, go.verse)));
            } else {
                // The analysis window holds the passage now; a new verse there has run it already.
                if (bible->bhsLxxRuns() == bhsLxxRuns) bible->mnuBHSLXX_Click();
                // The aligned verse shows in the Verse Glossor; a New Testament book, or a verse
                // the aligned text lacks, has been said and shows nothing.
                shown = bible->bhsLxxShown() && Forms::isLoaded<frmInterlineaire>() &&
                        Forms::get<frmInterlineaire>()->isVisible();
            }
            break;
        case ChapterResult::Kind::Unavailable:
            break;
        }
        if (!shown) {
            refused_ = selectors();
            return;
        }
        refused_.reset();
        lastShown_ = selectors();
        closeReplaced(replaced);
        rememberPassage(copies);  // a failed write is said, and changes nothing else

        // The notes go with a chapter shown.
        if (chapter.kind == ChapterResult::Kind::Page && opensNetNotes(go.version)) mnuNP_Click();
        btnAudio->setVisible(showsAudioButton(go.version));
        // The analysis window opened the Hebrew verse window on the "TM" passage: the chapter
        // is shown here instead.
        if (go.version == "TM") Forms::unload<frmWLC>();

        mnuWindowTileVertical_Click();
        txtRecherche->setFocus();
        setStatusLine(toQt(fctCitationNT(dataFolder(), go.book, go.chapter, go.verse).status));
    } catch (const std::exception&) {
        // The go button never passes a failure on to its caller.
    }
}

void frmMain::Command7_Click() {
    closeAllChildren();
    setSelectors(resetPassage());
    setDefaultButton(btnGo);
    btnGo->setFocus();
    btnGo_Click();
}

void frmMain::Command6_Click() {
    QMdiSubWindow* child = activeChild();
    if (!child) return;
    if (auto* doc = qobject_cast<frmDocument*>(child->widget())) doc->ctlDoc->GoBack();
}

void frmMain::Command6_MouseMove() { showHoverText(kCommand6Text); }
void frmMain::Command7_MouseMove() { showHoverText(kCommand7Text); }

// ---- the top bar ------------------------------------------------------------------------

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    if (key == QLatin1String("Passage")) {
        const Passage p = passageForGo(selectors());
        frmVersions* chooser = Forms::get<frmVersions>();
        chooser->cbolivre->setEditText(toQt(p.book));
        chooser->cbochapitre->setEditText(toQt(p.chapter));
        chooser->cboverset->setEditText(toQt(p.verse));
        showModal(chooser);
        mnuWindowTileVertical_Click();
    } else if (key == QLatin1String("Analyse")) {
        const Passage p = passageForGo(selectors());
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setCurrentText(toQt(p.book));
        bible->txtChapitre->setText(toQt(p.chapter));
        bible->txtVerset->setText(toQt(p.verse));
        std::string version =
            fctVerseGlossorFr(fromQt(bible->cboLivre->currentText())) == "nt" ? "NA27" : "BHS";
        for (const AnalysisVersion& row : kAnalysisVersions)
            if (row.mainCode == p.version) version = row.analysisVersion;
        bible->cboVersion->setCurrentText(toQt(version));
        // A range is said in the verse area, as after the go that showed it here.
        if (isVerseRange(p.verse)) bible->showWithoutMessage();
        else bible->btnGo_Click();
        // Back on the screen also when "V" took it down.
        bible->setWindowState(bible->windowState() & ~Qt::WindowMinimized);
        bible->show();
        bible->raise();
        bible->activateWindow();
    } else if (key == QLatin1String("Recherche")) {
        launch::frmVoruDurodu_Show();
    } else if (key == QLatin1String("Commentaires")) {
        frmCommentaires::openFresh(cboLivre->currentText(), cboChapitre->currentText(), cboverset->currentText());
    } else if (key == QLatin1String("Dictionnaires")) {
        // The analysis window's menus, popped up over this window; the analysis window stays
        // as it is and the chosen item runs in it.
        popUpAnalysisMenu(Forms::get<frmBible>()->mnuLexique);
    } else if (key == QStringLiteral("Références")) {
        popUpAnalysisMenu(Forms::get<frmBible>()->mnuDictionnaires);
    } else if (key == QLatin1String("Grammaires")) {
        popUpAnalysisMenu(Forms::get<frmBible>()->mnuGrammaires);
    }
    // After every button, a pop-up closed without a choice included.
    mnuWindowTileVertical_Click();
}

void frmMain::popUpAnalysisMenu(QMenu* menu) {
    // The items' keys are the analysis window's: over this window they show only where this
    // window has the same item under the same key (Ctrl+A here is "versions anglaises").
    QList<QPointer<QAction>> hidden;
    QList<QMenu*> menus{menu};
    for (qsizetype i = 0; i < menus.size(); ++i) {
        for (QAction* action : menus[i]->actions()) {
            if (QMenu* sub = action->menu()) menus << sub;
            if (action->shortcut().isEmpty() || !action->isShortcutVisibleInContextMenu()) continue;
            const QAction* here = menuItem(action->objectName());
            if (here && here->shortcut() == action->shortcut()) continue;
            action->setShortcutVisibleInContextMenu(false);
            hidden << action;
        }
    }
    connect(
        menu, &QMenu::aboutToHide, this,
        [this, hidden] {
            for (const QPointer<QAction>& action : hidden)
                if (action) action->setShortcutVisibleInContextMenu(true);
            // The chosen item runs right after the menu hides: the window it opens is tiled
            // with the others at the next turn of the event loop.
            QTimer::singleShot(0, this, [this] { mnuWindowTileVertical_Click(); });
        },
        Qt::SingleShotConnection);
    menu->popup(QCursor::pos());
}

// ---- launchers --------------------------------------------------------------------------

void frmMain::btnOutils_Click() { mnuExegese->popup(QCursor::pos()); }

void frmMain::Command8_Click() {
    const Passage p = selectors();
    // The NET Bible's interlinear page (a setting); the query keys are the site's.
    const QString page = webSetting("net_interlinear_page");
    if (page.isEmpty()) {
        showMessage({toQt(noSiteMessage("net_interlinear_page")), QStringLiteral("NET Bible / Interlinear View"),
                     QMessageBox::Information, {}});
        return;
    }
    const QString address = AddressBuilder(page + QStringLiteral("?book="))
                                .text(fctNETChiffre(p.book))
                                .fixed(QStringLiteral("&chapter="))
                                .text(p.chapter)
                                .fixed(QStringLiteral("&verse="))
                                .text(p.verse)
                                .fixed(QStringLiteral("&version=net&dir=classic"))
                                .toString();
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    doc->setWindowTitle(QStringLiteral("NET Bible / Interlinear View"));
    Arrange(TileHorizontal);
}

namespace {
// The online Jewish libraries are opened only on a passage of the Bible: a chapter or verse
// typed past the book's end is said, rather than a page opened for it.
bool librarySaysNoPassage(const frmMain& main, const QString& caption) {
    const std::string refusal = commentaryPassageRefusal(fromQt(main.cboLivre->currentText()),
                                                         fromQt(main.cboChapitre->currentText()),
                                                         fromQt(main.cboverset->currentText()));
    if (refusal.empty()) return false;
    showMessage({toQt(refusal), caption, QMessageBox::Information, {}});
    return true;
}
}  // namespace

void frmMain::Command9_Click() {
    if (librarySaysNoPassage(*this, QStringLiteral("Judeopedia"))) return;
    openVersePage(toQt(fctSefarim(fromQt(webSetting("jewish_library_site")), fromQt(cboLivre->currentText()),
                                  fromQt(cboChapitre->currentText()), fromQt(cboverset->currentText()))
                           .address),
                  QStringLiteral("Judeopedia"), "jewish_library_site");
}
void frmMain::Command10_Click() {
    if (librarySaysNoPassage(*this, QStringLiteral("Sefarim"))) return;
    openVersePage(toQt(fctSefarim2(fromQt(webSetting("jewish_library2_site")), fromQt(cboLivre->currentText()),
                                   fromQt(cboChapitre->currentText()), fromQt(cboverset->currentText()))
                           .address),
                  QStringLiteral("Sefarim"), "jewish_library2_site");
}
void frmMain::btnVerseGlossor_Click() {
    // The glosses cover the books of the Bible: another name is said as typed, and the analysis
    // window stays on the verse it shows.
    const QString typedBook = cboLivre->currentText().trimmed();
    if (typedBook.isEmpty() || toQt(fromQt(typedBook)) != typedBook || bookIndex(fromQt(typedBook)) < 0) {
        showMessage({typedBook.isEmpty()
                         ? QStringLiteral("Tapez ou choisissez le livre du verset (par exemple Jean).")
                         : QStringLiteral("« %1 » n'est pas un livre de la Bible : tapez ou choisissez le nom "
                                          "français du livre (par exemple Jean).")
                               .arg(shortAddress(typedBook)),
                     QStringLiteral("Verse Glossor"), QMessageBox::Information, {}});
        return;
    }
    frmBible* bible = Forms::get<frmBible>();
    const QString version = cboVersions->currentText();
    bible->cboVersion->setEditText(version == QLatin1String("VUL") ? QStringLiteral("Vulgate") : version);
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(cboChapitre->currentText().trimmed());
    bible->txtVerset->setText(cboverset->currentText().trimmed());
    // The Verse Glossor says once what its text lacks: the analysis window says nothing more.
    bible->showWithoutMessage();
    bible->mnuAutomatos_Click();
    // Opened by the user's key, menu item or button, the window takes the keys.
    if (Forms::isLoaded<frmInterlineaire>()) Forms::get<frmInterlineaire>()->activateWindow();
}
namespace {
// A verse the Hebrew morphology data lacks is said in a box captioned `caption`, before any
// window or selector is put on it.
bool morphologySaysNoVerse(const frmMain& main, const QString& caption) {
    const QString book = main.cboLivre->currentText().trimmed();
    const QString chapter = main.cboChapitre->currentText().trimmed();
    const QString verse = main.cboverset->currentText().trimmed();
    const auto file = dataFolder().read(kWtmFile);
    if (!parseWtmVerse(file ? std::string_view(*file) : std::string_view(), fromQt(book), fromQt(chapter),
                       fromQt(verse))
             .label.empty())
        return false;
    showMessage({QStringLiteral("Le verset %1 %2:%3 n'est pas dans les données de la morphologie hébraïque : "
                                "son analyse ne peut pas être faite.")
                     .arg(book, chapter, verse),
                 caption, QMessageBox::Information, {}});
    return true;
}
}  // namespace

void frmMain::Command11_Click() {
    // A New Testament verse has no Hebrew: said, and no empty morphology window.
    if (isNewTestament(bookIndex(fromQt(cboLivre->currentText())))) {
        showMessage({QStringLiteral("Le verset %1 %2:%3 est du Nouveau Testament : il n'a pas de texte hébreu à "
                                    "analyser (la morphologie hébraïque couvre l'Ancien Testament).")
                         .arg(cboLivre->currentText().trimmed(), cboChapitre->currentText().trimmed(),
                              cboverset->currentText().trimmed()),
                     QStringLiteral("Westminster Hebrew Morphology"), QMessageBox::Information, {}});
        return;
    }
    if (morphologySaysNoVerse(*this, QStringLiteral("Westminster Hebrew Morphology"))) return;
    frmWTM* wtm = Forms::get<frmWTM>();
    wtm->cboLivre->setEditText(cboLivre->currentText().trimmed());
    wtm->cboChapitre->setEditText(cboChapitre->currentText().trimmed());
    wtm->cboverset->setEditText(cboverset->currentText().trimmed());
    wtm->Command5_Click();
    wtm->show();
    wtm->raise();
    wtm->activateWindow();
}
void frmMain::btnListe_Click() {
    auto* doc = new frmDocument;
    const QString book = cboLivre->currentText().trimmed();
    const QString chapter = cboChapitre->currentText().trimmed();
    const QString verse = cboverset->currentText().trimmed();
    // The testament of the verse asked for, not of the analysis window's last book.
    frmBible* bible = Forms::get<frmBible>();
    {
        const QSignalBlocker quiet(bible->txtVerset);
        bible->cboVersion->setEditText(fctVerseGlossorFr(fromQt(book)) == "nt" ? QStringLiteral("NA27")
                                                                               : QStringLiteral("BHS"));
        bible->cboLivre->setEditText(book);
        bible->txtChapitre->setText(chapter);
        bible->txtVerset->setText(verse);
    }
    bible->btnGo_Click();
    frmLinear* linear = Forms::get<frmLinear>();
    linear->cboLivre->setEditText(book);
    linear->txtChapitre->setText(chapter);
    linear->txtVerset->setText(verse);
    linear->btnGo_Click();
    if (linear->page().empty()) {
        // The verse not found was said: no window opens on nothing.
        Forms::unload<frmLinear>();
        doc->deleteLater();
        return;
    }
    linear->btnListe_Click();
    showBuiltPage(doc->ctlDoc, kPhraseScratchPage, linear->page() + "\r\n");
    doc->setWindowTitle(QStringLiteral("Analyse syntaxique"));
    doc->Show();
    Arrange(Cascade);
}
void frmMain::Command19_Click() {
    if (isNewTestament(bookIndex(fromQt(cboLivre->currentText())))) {
        btnListe_Click();
        Arrange(TileHorizontal);
        return;
    }
    // A verse the morphology data lacks is said, rather than a page about no word.
    if (morphologySaysNoVerse(*this, QStringLiteral("Analyse syntaxique"))) return;
    Command11_Click();
    frmWTM* wtm = Forms::get<frmWTM>();
    wtm->hide();
    wtm->Command7_Click();
}
void frmMain::Command1_Click() { openInterlinearPage(); }

bool frmMain::openInterlinearPage() {
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(cboVersions->currentText());
    bible->cboLivre->setEditText(cboLivre->currentText());
    bible->txtChapitre->setText(cboChapitre->currentText().trimmed());
    bible->txtVerset->setText(cboverset->currentText().trimmed());
    bible->btnGo_Click();
    // Loading builds the page; a window already loaded keeps its page, which is shown. A verse
    // that gives no table has been said while loading: no empty window follows.
    const bool loaded = Forms::isLoaded<frmInterlinearGlossor>();
    frmInterlinearGlossor* glossor = Forms::get<frmInterlinearGlossor>();
    if (glossor->tableEmpty()) {
        if (!loaded) Forms::unload<frmInterlinearGlossor>();
        return false;
    }
    glossor->show();
    auto* doc = new frmDocument;
    showBuiltPage(doc->ctlDoc, kGlossorScratchPage, glossor->page());
    doc->setWindowTitle(QStringLiteral("Interlinear Glossor"));
    doc->Show();
    Arrange(Cascade);
    return true;
}
void frmMain::Command17_Click() {
    if (!openInterlinearPage()) return;
    Arrange(TileHorizontal);
    Forms::unload<frmInterlinearGlossor>();
}
void frmMain::btnAudio_Click() { Forms::get<frmBible>()->mnuAudioHebrew_Click(); }
void frmMain::cmdClav_Click() { frmClaviers::openFromMainWindow(); }
void frmMain::mnuHelpAbout_Click() { Forms::get<frmBible>()->mnuAPropos_Click(); }
void frmMain::mnuMAJ_Click() { Forms::get<frmBible>()->mnuwb_Click(); }

void frmMain::mnuENP_Click() {
    const Passage p = selectors();
    const NoteFile file = noteFileName(p.book, p.chapter, p.verse);
    if (!file.ok()) {
        showMessage({toQt(file.message), QStringLiteral("Editeur de Notes Personnelles"), QMessageBox::Warning, {}});
        return;
    }
    const bool wasOpen = Forms::isLoaded<frmEditeur>();
    frmEditeur* editor = Forms::get<frmEditeur>();
    // Another verse's note replaces the one open, never the other way round.
    if (wasOpen && !editor->switchTo(file.path)) return;
    editor->lblVerset->setText(toQt(p.book + " " + p.chapter + ":" + p.verse));
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void frmMain::mnuNPV_Click() {
    const Passage p = selectors();
    const NoteFile file = noteFileName(p.book, p.chapter, p.verse);
    if (!file.ok()) {
        showMessage({toQt(file.message), QStringLiteral("Notes Personnelles"), QMessageBox::Information, {}});
        return;
    }
    const auto bytes = dataFolder().read(file.path);
    const std::optional<std::string> page = bytes ? noteViewPage(*bytes) : std::nullopt;
    if (!page) {
        showMessage({toQt(kNoNoteMessage), QStringLiteral("Orvanel"), QMessageBox::Information, {}});
        return;
    }
    // Shown from memory when the working page cannot be written (a read-only user layer).
    frmNP* viewer = Forms::get<frmNP>();
    showBuiltPage(viewer->web, kNoteViewPage, *page);
    viewer->show();
    viewer->raise();
}

void frmMain::mnuWindowNewWindow_Click() {
    // Only chapter and verse, as they stand; the book stays the one the chooser's load preset.
    frmVersions* chooser = Forms::get<frmVersions>();
    chooser->cbochapitre->setEditText(cboChapitre->currentText());
    chooser->cboverset->setEditText(cboverset->currentText());
    if (chooser->isHidden()) {
        chooser->setWindowModality(Qt::NonModal);
        chooser->show();
    }
    chooser->raise();
    chooser->activateWindow();
}

void frmMain::mnuBogue_Click() {
    // An empty address would give "mailto:?subject=…", which no mail program can send: name the line to fill in.
    const QString to = settingText("bug_report_address").trimmed();
    if (to.isEmpty()) {
        showMessage({QStringLiteral("Fonction non disponible : aucune adresse de courrier n'est indiquée pour signaler "
                                    "un bogue. Indiquez-la dans le fichier de réglages tools/orvanel.ini, à la ligne "
                                    "« bug_report_address= »."),
                     QStringLiteral("Signaler un bogue"), QMessageBox::Information, {}, this});
        return;
    }
    openMail(to, QStringLiteral("Bogue_Orvanel"));
}

namespace {

// The help file's window while it is open.
QPointer<frmDocument>& helpWindow() {
    static QPointer<frmDocument> window;
    return window;
}

// The help file's viewer in front of another window of the program while it is open.
QPointer<QWidget>& helpViewer() {
    static QPointer<QWidget> viewer;
    return viewer;
}

}  // namespace

void frmMain::mnuHelpContents_Click() {
    // F1 pressed in a window that stays above this one: the help opens in a viewer in front of
    // that window, where a document window of this one would stay behind it.
    QWidget* from = QApplication::activeWindow();
    const bool fromAbove = from && from != this && from->isVisible() && !from->isMinimized();
    // One help window, as a help viewer keeps: asked again, it comes to the front at the page
    // it shows.
    if (QWidget* viewer = helpViewer(); viewer && viewer->isVisible()) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    frmDocument* open = helpWindow();
    // A window being closed is gone for the user even before it is deleted.
    const bool helpOpen = open && open->subWindow() && open->subWindow()->isVisible();
    if (helpOpen && !fromAbove) {
        open->Show();
        return;
    }
    if (helpOpen) {
        // The help already open in this window would stay behind the one F1 was pressed in: it
        // moves in front of that window, at the page it shows.
        const QUrl page = open->ctlDoc->webView()->url();
        open->subWindow()->close();
        if (!page.isEmpty()) {
            helpViewer() = openDocumentViewer(from, page.toString(), QStringLiteral("Aide"));
            return;
        }
    }
    const std::optional<std::filesystem::path> file = dataFolder().find(kHelpFile);
    const QString title = QStringLiteral("Aide");
    if (!file) {
        // Names the places looked in: the data folder and the user layer.
        const QString places = toQt(dataFolder().placesLookedIn(kHelpFile));
        showMessage(
            {QStringLiteral("Le fichier d'aide %1 est introuvable.").arg(places), title, QMessageBox::Warning, {}});
        return;
    }
    const QString shown = QString::fromStdString(file->string());
    const QString address = QStringLiteral("mk:@MSITStore:") + shown + QStringLiteral("::/");
    const CompiledHelpResolver& resolver = compiledHelpResolver();
    if (!resolver) {
        showMessage({QStringLiteral("Aucun lecteur d'aide compilée n'est installé : le fichier d'aide %1 ne peut pas "
                                    "être ouvert.")
                         .arg(shown),
                     title, QMessageBox::Warning, {}});
        return;
    }
    if (!resolver(*parseCompiledHelpAddress(address))) {
        showMessage({QStringLiteral("Le fichier d'aide %1 ne peut pas être lu.").arg(shown), title,
                     QMessageBox::Warning, {}});
        return;
    }
    if (fromAbove) helpViewer() = openDocumentViewer(from, address, title);
    else helpWindow() = frmDocument::openInNewWindow(address, title);
}

// ---- closing ------------------------------------------------------------------------------

void frmMain::mnuFileExit_Click() {
    // At once: the passage is not remembered and no window is asked, but unsaved note edits.
    if (!frmEditeur::QueryProgramEnd()) return;
    endingAtOnce_ = true;
    endProgram();
}

void frmMain::MDIForm_QueryUnload() {
    if (endingAtOnce_) return;
    endingAtOnce_ = true;  // the program ends now; nothing is written twice
    const Passage p = selectors();
    const std::optional<Passage> stored = passageToRemember();
    const Passage shownAtClose = passageForClose(p);
    if (shownAtClose.version != p.version) cboVersions->setEditText(toQt(shownAtClose.version));
    if (stored) rememberPassage(*stored);  // the program ends even when this fails (it is said first)
    endProgram();
}

std::optional<Passage> frmMain::passageToRemember() const {
    // The selectors as they stand, also when typed since the last display: the next start
    // opens where the user left (a passage it cannot show gives way to the default one there).
    const Passage p = selectors();
    if (refused_ == p) return std::nullopt;
    return passageForClose(p);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Unsaved note edits: the user may keep the program running.
    if (!endingAtOnce_ && !frmEditeur::QueryProgramEnd()) {
        event->ignore();
        return;
    }
    MDIForm_QueryUnload();
    event->accept();
}

frmMain::Arrangement frmMain::arrangementNow() const {
    Arrangement now;
    for (QMdiSubWindow* w : childWindows())
        if (!w->isHidden() && !w->isMinimized()) now.append({w, w->geometry()});
    return now;
}

void frmMain::keepChildWindowsInside() {
    const QRect area = mdiArea_->viewport()->rect();
    if (area.isEmpty()) return;
    for (QMdiSubWindow* w : childWindows()) {
        if (w->isHidden() || w->isMinimized() || w->isMaximized() || area.contains(w->geometry())) continue;
        w->setGeometry(frameInside(w->geometry(), area));
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == mdiArea_->viewport()) {
        if (!startArrangement_.isEmpty()) {
            if (arrangementNow() == startArrangement_) mnuWindowTileVertical_Click();
            else startArrangement_.clear();
        }
        keepChildWindowsInside();
        if (!startArrangement_.isEmpty()) startArrangement_ = arrangementNow();
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The focus coming back from the box's own list or from another program is no new
        // visit: refilling then would also lose the entry just picked from the list.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
        if (watched == cboVersions) cboVersions_GotFocus();
        else if (watched == cboLivre) cboLivre_GotFocus();
        else if (watched == cboChapitre) cboChapitre_GotFocus();
        else if (watched == cboverset) cboverset_GotFocus();
        // Enter in a selector shows the passage: the go button is the default one again.
        if (watched == cboVersions || watched == cboLivre || watched == cboChapitre || watched == cboverset)
            setDefaultButton(btnGo);
        break;
    }
    case QEvent::FocusOut:
        // Leaving the version box after typing a version (for the go button, another box).
        if (cboVersions && (watched == cboVersions || watched == cboVersions->lineEdit()) &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            cboVersions_Chosen();
        break;
    case QEvent::MouseMove:
        if (watched == Command6) Command6_MouseMove();
        else if (watched == Command7) Command7_MouseMove();
        break;
    case QEvent::Leave:
        if (watched == Command6 || watched == Command7) hoverLeft();
        break;
    case QEvent::KeyPress: {
        // Enter in the bars runs the button of the field it is typed in: the go button for
        // the passage selectors, the search and dictionary buttons for their boxes, the
        // default button elsewhere (a focused button keeps its own keys).
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) break;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || QApplication::activePopupWidget()) break;
        if (qobject_cast<QAbstractButton*>(widget)) break;
        if (!tbToolBar->isAncestorOf(widget) && !Toolbar1->isAncestorOf(widget)) break;
        QPointer<QPushButton> target(enterButtonOf(widget));
        if (!target) break;
        // A version typed and confirmed: its book first.
        if (widget == cboVersions || widget == cboVersions->lineEdit()) cboVersions_Chosen();
        // After the key's own handling has finished.
        QTimer::singleShot(0, this, [target] {
            if (target && target->isEnabled()) target->click();
        });
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace orvanel::ui
