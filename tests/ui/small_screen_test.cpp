// The program on a small screen (1024x768, 1280x720) under the window manager: the main window
// opens maximised with its title bar and fits, every control of its bars lies on the screen and
// answers a click there, the tool windows open inside the screen and clear of the main window's
// bars, and the small windows show their texts whole at their opening size. ctest runs this
// class on such screens (ORVANEL_SCREEN read by scripts/with-display).
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/commentaries/frmNTPapyri.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/concordance/occurrence_charts.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmNelson.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/hebrew/bhs_word.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/search/frmRecherche.h"
#include "ui/studytools/formConvertToPDF.h"
#include "ui/studytools/frmVocab.h"
#include "ui/library/frmAudioEn.h"
#include "ui/library/frmNotesNET.h"
#include "ui/wordstudy/frmLinear.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/views/frmParallel.h"
#include "analysis_test_helpers.h"
#include "shell_test_helpers.h"
#include "window_checks.h"
#include "window_manager.h"
#include "ui/grammars/frmPDF.h"
#include "ui/shell/frmBrowser.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

using wm::managedByWindowManager;
using namespace windowcheck;

}  // namespace

Q_DECLARE_METATYPE(std::function<QWidget*()>)

class SmallScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;

    QRect available() const { return main_->screen()->availableGeometry(); }

    // The start as the user meets it: the splash, then a click on its picture.
    void startProgram() {
        windowcheck::startFromTheSplash(main_);
        if (QTest::currentTestFailed()) return;
        // What else is on the screen, when the main window is not yet framed inside it.
        if (!available().contains(main_->frameGeometry())) {
            QStringList shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << QStringLiteral("%1 \"%2\" %3").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                 w->windowTitle(), rectText(w->frameGeometry()));
            qWarning("main window at %s (inside %s; on the X server %s) on %s; shown: %s",
                     qPrintable(rectText(main_->frameGeometry())), qPrintable(rectText(main_->geometry())),
                     qPrintable(rectText(wm::frameOnScreen(main_))), qPrintable(rectText(available())),
                     qPrintable(shown.join(" | ")));
        }
    }

private slots:
    void initTestCase() { setMessageHook([this](const MessageRequest& m) { messages_ << m; }); }
    void cleanupTestCase() { setMessageHook({}); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        startProgram();
    }

    void cleanup() {
        // A dialog a failed step left open would hold up every step after it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Maximised with its title bar, every time, and no wider or taller than the screen.
    void mainWindowOpensMaximisedWithItsFrameAndFits() {
        // The window manager has framed and maximised it (as the X server has it: Qt's own frame
        // geometry can lag behind under load).
        const auto onScreen = [this] { return wm::frameOnScreen(main_); };
        QTRY_VERIFY2_WITH_TIMEOUT(available().contains(onScreen()),
                                  qPrintable(rectText(onScreen()) + " (Qt: " + rectText(main_->frameGeometry()) +
                                             " inside " + rectText(main_->geometry()) + ") on " + rectText(available())),
                                  10000);
        QVERIFY(main_->width() <= available().width());
        // These screens always run under a window manager (scripts/with-display starts one).
        QVERIFY2(managedByWindowManager(), "no window manager on the display");
        QVERIFY2(wm::frameExtents(main_).top() > 0, "no title bar");
        QVERIFY(!main_->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(globalRect(main_->statusBar()).bottom() <= available().bottom());
    }

    // Restored from maximised (the title bar's middle button asks the window manager for the
    // normal state), the window stays whole on the screen, its title bar and status bar too.
    void restoredMainWindowFitsTheScreen() {
        const auto onScreen = [this] { return wm::frameOnScreen(main_); };
        QTRY_VERIFY_WITH_TIMEOUT(main_->isMaximized(), 10000);
        main_->showNormal();
        QTRY_VERIFY(!main_->isMaximized());
        QTRY_VERIFY2_WITH_TIMEOUT(onScreen().size() != available().size() && available().contains(onScreen()),
                                  qPrintable(rectText(onScreen()) + " on " + rectText(available())), 10000);
        QVERIFY(wm::frameExtents(main_).top() > 0);
        QVERIFY(globalRect(main_->statusBar()).bottom() <= available().bottom());
    }

    // Every control of the two bars lies on the screen, is the widget under the pointer at its
    // centre and does its work when clicked there.
    void everyControlOfTheBarsIsOnTheScreenAndAnswersAClick() {
        const QStringList names = {"cboVersions", "chkFenetres", "cboLivre", "cboChapitre", "upchapitreUp", "upchapitreDown",
                                   "cboverset", "upversetUp", "upversetDown", "btnGo", "Command7", "Command6", "btnOutils",
                                   "Command2", "Command4", "Command5", "txtRecherche", "btnRecherche", "Command3",
                                   "btnToutesFormes", "btnStats", "optHebreu", "optGrec", "optLatin", "optEncy",
                                   "optZarudov", "txtDico", "btnDico", "Command18", "Command12", "Command19",
                                   "Command17", "Command15", "Command14", "Command13"};
        const QRect screen = main_->screen()->geometry();
        for (const QString& name : names) {
            auto* w = main_->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            QVERIFY2(w->isVisible(), qPrintable(name + " hidden"));
            const QRect place = globalRect(w);
            QVERIFY2(screen.contains(place), qPrintable(name + " at " + rectText(place)));
            QVERIFY2(main_->geometry().contains(place), qPrintable(name + " outside the main window"));
            QWidget* hit = QApplication::widgetAt(place.center());
            QVERIFY2(hit && (hit == w || w->isAncestorOf(hit)),
                     qPrintable(name + " covered by " + (hit ? hit->objectName() : QStringLiteral("nothing"))));
        }

        // The verse arrows, the go button and a bottom-bar option, clicked where they are.
        main_->cboVersions->setEditText("LSG");
        main_->cboLivre->setEditText("Genèse");
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("1");
        QTest::mouseClick(main_->findChild<QToolButton*>("upversetDown"), Qt::LeftButton);
        QCOMPARE(main_->cboverset->currentText(), QString("2"));
        QTest::mouseClick(main_->findChild<QToolButton*>("upchapitreDown"), Qt::LeftButton);
        QCOMPARE(main_->cboChapitre->currentText(), QString("2"));
        QTest::mouseClick(main_->findChild<QToolButton*>("upchapitreUp"), Qt::LeftButton);
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        QVERIFY2(main_->childWindows().last()->windowTitle().endsWith("Genèse 1:2"),
                 qPrintable(main_->childWindows().last()->windowTitle()));
        QTest::mouseClick(main_->optZarudov, Qt::LeftButton, {}, QPoint(8, main_->optZarudov->height() / 2));
        QVERIFY(main_->optZarudov->isChecked());
    }

    // Five, then eight chapter windows (the go button pressed with « Remplacer les fenêtres »
    // unticked), arranged from the Fenêtre menu: tiles that share the area whole, each one
    // readable, none covering another, in both directions.
    void manyDocumentWindowsTileFromTheWindowMenu() {
        QTRY_VERIFY_WITH_TIMEOUT(main_->isMaximized(), 10000);
        QTest::mouseClick(main_->chkFenetres, Qt::LeftButton, {}, QPoint(8, main_->chkFenetres->height() / 2));
        QVERIFY(!main_->chkFenetres->isChecked());
        const auto arrangeFromTheMenu = [this](const char* item) {
            QAction* menu = main_->mnuWindow->menuAction();
            QTest::mouseClick(main_->menuBar(), Qt::LeftButton, {}, main_->menuBar()->actionGeometry(menu).center());
            QTRY_VERIFY(main_->mnuWindow->isVisible());
            QAction* action = main_->menuItem(QString::fromLatin1(item));
            QTest::mouseClick(main_->mnuWindow, Qt::LeftButton, {}, main_->mnuWindow->actionGeometry(action).center());
            QTRY_VERIFY(!main_->mnuWindow->isVisible());
        };
        for (const int count : {5, 8}) {
            for (auto k = main_->childWindows().size(); k < count; ++k) QTest::mouseClick(main_->btnGo, Qt::LeftButton);
            QTRY_COMPARE(main_->childWindows().size(), count);
            for (const char* item : {"mnuWindowTileVertical", "mnuWindowTileHorizontal"}) {
                arrangeFromTheMenu(item);
                const QRect area = main_->mdiArea()->viewport()->rect();
                const auto windows = main_->childWindows();
                const QString where = QStringLiteral("%1 windows, %2").arg(count).arg(QString::fromLatin1(item));
                int covered = 0;
                for (int i = 0; i < windows.size(); ++i) {
                    const QRect r = windows[i]->geometry();
                    QVERIFY2(area.contains(r), qPrintable(where + ": " + rectText(r) + " in " + rectText(area)));
                    QVERIFY2(r.width() >= frmMain::kReadableTileWidth && r.height() >= frmMain::kReadableTileHeight,
                             qPrintable(where + ": " + rectText(r)));
                    for (int j = 0; j < i; ++j)
                        QVERIFY2(!r.intersects(windows[j]->geometry()),
                                 qPrintable(where + ": " + rectText(r) + " over " + rectText(windows[j]->geometry())));
                    covered += r.width() * r.height();
                }
                QCOMPARE(covered, area.width() * area.height());
            }
        }
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
    }

    // The search box's help, written to the status line as the pointer moves over the box, is
    // shown whole on the screen, and the bars stay on it.
    void theSearchBoxHelpIsShownWhole() {
        QTest::mouseMove(main_->txtRecherche, main_->txtRecherche->rect().center());
        QTest::mouseMove(main_->txtRecherche, main_->txtRecherche->rect().center() + QPoint(2, 0));
        QTRY_VERIFY(main_->statusLine().startsWith(QStringLiteral("5 POSSIBILITES")));
        QVERIFY(main_->statusLine().endsWith(QStringLiteral("5. ** : Formuler une requête.")));
        auto* panel = main_->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
        QVERIFY(panel);
        QTRY_VERIFY2(cutTexts(main_).filter(QStringLiteral("sbStatusBarPanel1")).isEmpty(),
                     qPrintable(cutTexts(main_).join('|')));
        QVERIFY2(available().contains(globalRect(panel)), qPrintable(rectText(globalRect(panel))));
        QVERIFY(available().contains(globalRect(main_->txtRecherche)));
    }

    // The chapter window shown at the start lies whole inside the main window's area once the
    // window is maximised, its close button on the screen.
    void theStartChapterWindowLiesWholeInsideTheArea() {
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        QMdiSubWindow* sub = main_->childWindows().first();
        QMdiArea* area = sub->mdiArea();
        QTRY_VERIFY2_WITH_TIMEOUT(area->viewport()->rect().contains(sub->geometry()),
                                  qPrintable(rectText(sub->geometry()) + " in " + rectText(area->viewport()->rect())),
                                  5000);
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        option.titleBarFlags = sub->windowFlags();
        option.subControls = QStyle::SC_All;
        const QRect close = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
        QVERIFY(!close.isEmpty());
        // On the screen and under nothing else: the pointer there is over the window's title bar.
        const QPoint closeAt = sub->mapToGlobal(close.center());
        QVERIFY2(main_->screen()->geometry().contains(closeAt), qPrintable(rectText(close)));
        QCOMPARE(QApplication::widgetAt(closeAt), static_cast<QWidget*>(sub));
    }

    // The tool windows, opened by their keys, lie inside the screen's free area and leave the
    // main window's menu bar and top bar uncovered.
    void toolWindowsOpenInsideTheScreenClearOfTheBars_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Hebrew dictionary") << QKeySequence(Qt::CTRL | Qt::Key_H);
        QTest::newRow("Parallel Glossor") << QKeySequence(Qt::Key_F4);
        QTest::newRow("Greek dictionary") << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("Latin dictionary") << QKeySequence(Qt::CTRL | Qt::Key_L);
        QTest::newRow("Root Finder") << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("query window") << QKeySequence(Qt::CTRL | Qt::Key_R);
        QTest::newRow("concordance") << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("Linear Glossor") << QKeySequence(Qt::Key_F8);
    }
    void toolWindowsOpenInsideTheScreenClearOfTheBars() {
        QFETCH(QKeySequence, key);
        const QSet<QWidget*> before = shownWindows();
        QTest::keySequence(main_, key);
        QTRY_VERIFY(shownWindows().size() > before.size());
        const QRect bars = barsOf(main_);
        for (QWidget* w : shownWindows() - before) {
            const QString what = w->windowTitle();
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(what));
            QVERIFY2(namelessCaption(w).isEmpty(), qPrintable(w->objectName() + ": " + namelessCaption(w)));
            QTRY_VERIFY2_WITH_TIMEOUT(available().contains(w->frameGeometry()),
                                      qPrintable(what + " at " + rectText(w->frameGeometry())), 5000);
            QTRY_VERIFY2_WITH_TIMEOUT(!w->frameGeometry().intersects(bars),
                                      qPrintable(what + " at " + rectText(w->frameGeometry()) + " over the bars " +
                                                 rectText(bars)),
                                      5000);
        }
    }

    // The analysis window's Notes Glossor command and F11 there: the notes window and the Phrase
    // Glossor (on every opening, the first one closed with its "X") lie in the free area below the main window's bars
    // and leave the analysis window's boxes, heading and the verse's first lines in sight; where
    // the free area has room for both side by side or one above the other, they do not overlap.
    void versesWindowsLeaveTheAnalysisWindowInSight() {
        frmBible* bible = Forms::get<frmBible>();
        analysistest::fillPassage(bible, QStringLiteral("TM*"), QString::fromUtf8("Genèse"), QStringLiteral("1"),
                                  QStringLiteral("2"));
        bible->btnGo_Click();
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QRect area = available();
        area.setTop(barsOf(main_).bottom() + 1);
        const auto check = [&](QWidget* w) {
            const QRect g = wm::frameOnScreen(w);
            const QRect a = wm::frameOnScreen(bible);
            QString fault;
            if (!area.contains(g) || !area.contains(a))
                fault = QStringLiteral("outside the free area ") + rectText(area);
            const bool room = g.width() + a.width() <= area.width() || g.height() + a.height() <= area.height();
            if (room && g.intersects(a)) fault = QStringLiteral("overlapping");
            QRect verseTop = globalRect(bible->txtPassage);
            verseTop.setHeight(verseTop.height() / 3);
            for (const QRect& part : {globalRect(bible->cboVersion), globalRect(bible->lblprecedent),
                                      globalRect(bible->lblChapitre), verseTop})
                if (g.intersects(part)) fault = QStringLiteral("over the analysis window's ") + rectText(part);
            return fault.isEmpty() ? fault
                                   : w->windowTitle() + " at " + rectText(g) + ", analysis window at " + rectText(a) +
                                         ": " + fault;
        };
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        bible->menuItem("mnuNotesNET")->trigger();
        const auto shown = [] {
            QStringList titles;
            for (QWidget* w : shownWindows()) titles << w->windowTitle();
            return titles.join(QStringLiteral(" | "));
        };
        QTRY_VERIFY2(Forms::isLoaded<frmNotesNET>() && Forms::get<frmNotesNET>()->isVisible(), qPrintable(shown()));
        frmNotesNET* notes = Forms::get<frmNotesNET>();
        QVERIFY(QTest::qWaitForWindowExposed(notes));
        QTRY_VERIFY2_WITH_TIMEOUT(check(notes).isEmpty(), qPrintable(check(notes)), 5000);
        QTest::qWait(1200);
        QVERIFY2(check(notes).isEmpty(), qPrintable(check(notes)));
        bible->menuItem("mnuNotesNET")->trigger();  // closes it again
        QTRY_VERIFY(!Forms::isLoaded<frmNotesNET>());
        for (int opening = 1; opening <= 2; ++opening) {
            bible->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(bible));
            QTest::keyClick(bible, Qt::Key_F11);
            QTRY_VERIFY(Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>()->isVisible());
            frmLinear* glossor = Forms::get<frmLinear>();
            QVERIFY(QTest::qWaitForWindowExposed(glossor));
            QTRY_VERIFY2_WITH_TIMEOUT(check(glossor).isEmpty(), qPrintable(check(glossor)), 5000);
            QTest::qWait(1200);  // the window manager settled
            QVERIFY2(check(glossor).isEmpty(), qPrintable(check(glossor)));
            QTest::mouseClick(glossor->Command1, Qt::LeftButton);
            QTRY_VERIFY(!Forms::isLoaded<frmLinear>());
        }
    }

    // The Westminster window grows for its side views: standing at the foot of the screen, it
    // moves up and stays whole inside the screen.
    void westminsterWindowStaysInsideWhenItGrows() {
        frmBible* bible = Forms::get<frmBible>();
        analysistest::fillPassage(bible, QStringLiteral("BHS"), QString::fromUtf8("Genèse"), QStringLiteral("1"),
                                  QStringLiteral("1"));
        bible->btnGo_Click();
        fctDbleClickBHS2(QStringLiteral("ar'B'"));
        frmWTM* wtm = Forms::get<frmWTM>();
        QVERIFY(QTest::qWaitForWindowExposed(wtm));
        QTest::qWait(1200);  // the window manager settled
        const QRect frame = wm::frameOnScreen(wtm);
        wtm->move(wtm->pos() + QPoint(0, available().bottom() - frame.bottom()));
        QTRY_COMPARE_WITH_TIMEOUT(wm::frameOnScreen(wtm).bottom(), available().bottom(), 5000);
        const int before = wtm->height();
        QTest::mouseClick(wtm->btnVerseGlossor, Qt::LeftButton);
        QVERIFY(wtm->height() > before);
        QTRY_VERIFY2_WITH_TIMEOUT(available().contains(wm::frameOnScreen(wtm)),
                                  qPrintable(rectText(wm::frameOnScreen(wtm)) + " on " + rectText(available())), 5000);
        QTest::qWait(500);
        QVERIFY2(available().contains(wm::frameOnScreen(wtm)), qPrintable(rectText(wm::frameOnScreen(wtm))));
    }

    // A grammar's PDF page and an online grammar's page open at a readable size, whole inside the
    // screen.
    void documentWindowsOpenReadableInsideTheScreen() {
        const std::function<QWidget*()> openers[] = {
            [] { return static_cast<QWidget*>(frmPDF::open(dataFolder().fullPath("\\ref\\heb\\GuideBHS.pdf"), QStringLiteral("Guide"), 1)); },
            [] {
                // As the grammar help opens an online grammar's page.
                frmBrowser* browser = Forms::get<frmBrowser>();
                browser->setAddress(QStringLiteral("about:blank"));
                browser->show();
                browser->raise();
                return static_cast<QWidget*>(browser);
            },
        };
        for (const auto& open : openers) {
            QWidget* w = open();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QString what = QString::fromLatin1(w->metaObject()->className());
            QTRY_VERIFY2_WITH_TIMEOUT(available().contains(w->frameGeometry()),
                                      qPrintable(what + " at " + rectText(w->frameGeometry())), 5000);
            QTRY_VERIFY2_WITH_TIMEOUT(w->width() >= 400 && w->height() >= 300,
                                      qPrintable(what + " at " + rectText(w->frameGeometry())), 5000);
            w->close();
        }
    }

    // The commentaries window (F3), a fixed tool window, opens inside the free area below the
    // bars with its passage boxes and buttons inside it.
    void commentariesFitTheFreeArea() {
        // F3 opens the window modal: looked at from a timer while it is up, then closed.
        QString placed = "never seen", outside, cutNames;
        QTimer::singleShot(0, this, [&] {
            frmCommentaires* w = nullptr;
            for (int i = 0; i < 100 && !w; ++i) {
                QTest::qWait(50);
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* c = qobject_cast<frmCommentaires*>(t); c && c->isVisible()) w = c;
            }
            if (!w || !QTest::qWaitForWindowExposed(w)) return;
            placed.clear();
            const QRect bars = barsOf(main_);
            const auto frame = [w] { return wm::frameOnScreen(w); };
            for (int i = 0; i < 50 && !(available().contains(frame()) && !frame().intersects(bars)); ++i) QTest::qWait(100);
            if (!available().contains(frame()) || frame().intersects(bars))
                placed = rectText(frame()) + " on " + rectText(available()) + ", bars " + rectText(bars) + ", at least " +
                         QString::number(w->minimumSize().width()) + "x" + QString::number(w->minimumSize().height());
            for (QWidget* control : std::initializer_list<QWidget*>{w->lstChoix, w->ctlResultat, w->cboLivre, w->txtChapitre,
                                                                    w->txtverset, w->Command3, w->Command2, w->Command4,
                                                                    w->Command6, w->Command5, w->Command1}) {
                const QRect place(control->mapTo(w, QPoint(0, 0)), control->size());
                if (!w->rect().contains(place)) outside += rectText(place) + " in " + rectText(w->rect()) + "; ";
            }
            // Every commentary's name whole in the list, without scrolling it sideways.
            for (int i = 0; i < w->lstChoix->count(); ++i) {
                const QListWidgetItem* item = w->lstChoix->item(i);
                const QRect drawn = w->lstChoix->visualItemRect(item);
                const int needed = w->lstChoix->fontMetrics().horizontalAdvance(item->text()) + 4;
                if (drawn.left() < 0 || std::min(drawn.right(), w->lstChoix->viewport()->width()) - drawn.left() < needed)
                    cutNames += item->text() + "; ";
            }
            w->close();
        });
        QTest::keyClick(main_, Qt::Key_F3);
        QVERIFY2(placed.isEmpty(), qPrintable(placed));
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(cutNames.isEmpty(), qPrintable("cut: " + cutNames));
    }

    // The whole Bible's chart on the small screen draws every book's label, the first and the
    // last too (their columns are narrower than a line of the usual font).
    void theChartDrawsEveryBookLabel() {
        QVERIFY(dataFolder().writeWhole("\\tools\\temp.txt", "Gen 1:1 \r\nRev 22:21 \r\n"));
        fctGraphLSG();
        QChartView* view = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* chart = qobject_cast<QChartView*>(w); chart && chart->isVisible()) view = chart;
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY(view->isMaximized());
        const QStringList labels =
            qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).first())->categories();
        QCOMPARE(labels.size(), 66);
        QTRY_VERIFY2(undrawnLabels(view, labels).isEmpty(), qPrintable(undrawnLabels(view, labels).join(", ")));
        view->close();
    }

    // The trainer's "Plus d'options", clicked where it is, opens over the trainer.
    void trainerOptionsOpenOverTheTrainer() {
        QString found = "never seen";
        const auto shown = [](const QMetaObject& kind) -> QDialog* {
            for (int i = 0; i < 100; ++i) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (kind.cast(w) && w->isVisible()) return qobject_cast<QDialog*>(w);
                QTest::qWait(50);
            }
            return nullptr;
        };
        // Both open modal: looked at from timers while they are up, then closed.
        QTimer::singleShot(0, this, [&] {
            QDialog* trainer = shown(frmVocabLearn::staticMetaObject);
            if (!trainer || !QTest::qWaitForWindowExposed(trainer)) {
                found = "no trainer";
                return;
            }
            QTest::qWait(300);
            QTimer::singleShot(0, this, [&] {
                QDialog* options = shown(frmVocab::staticMetaObject);
                if (!options || !QTest::qWaitForWindowExposed(options)) {
                    found = "no options window";
                    return;
                }
                found = awayFromItsOwner(options);
                for (int i = 0; i < 20 && !found.isEmpty(); ++i) {
                    QTest::qWait(100);
                    found = awayFromItsOwner(options);
                }
                // The program names whole, without sideways scrolling.
                if (found.isEmpty() && static_cast<frmVocab*>(options)->lstChoix->horizontalScrollBar()->isVisible())
                    found = "the program names scroll sideways";
                if (found.isEmpty()) found = cutTexts(options).join(QStringLiteral(" | "));
                options->reject();
            });
            auto* more = static_cast<frmVocabLearn*>(trainer)->Command2;
            QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
            trainer->reject();
        });
        main_->menuItem("mnuVocabBuilder")->trigger();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The library's works whose titles are longer than its list is wide show whole, on further
    // lines, with no sideways scrolling.
    void libraryTitlesWrapWhole() {
        frmBibliotheque::showLibrary(false);
        auto* window = Forms::get<frmBibliotheque>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->lstRef->count() > 0);
        QTest::qWait(200);
        QVERIFY(!window->lstRef->horizontalScrollBar()->isVisible());
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        window->close();
    }

    // Windows narrower than their titles show them whole in the window manager's title bar,
    // and their titles name them.
    void titlesShowWhole_data() {
        QTest::addColumn<std::function<QWidget*()>>("open");
        QTest::newRow("grammar help") << std::function<QWidget*()>([] { return static_cast<QWidget*>(frmGrammaire::open()); });
        QTest::newRow("multi-criteria search") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmRecherche>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("New Testament manuscripts") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmNTPapyri>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("Strong's dictionary") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmResultatStrong>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("Nelson's dictionary") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmNelson>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        // Small windows once left without a caption (the title bar then showed the program's name).
        QTest::newRow("English dictionaries") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmDictionnaires>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("English audio") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmAudioEn>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("Morph Glossor") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmMorphoLex>();
            w->show();
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("trainer options") << std::function<QWidget*()>([] {
            auto* w = new frmVocab;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return static_cast<QWidget*>(w);
        });
    }
    void titlesShowWhole() {
        QFETCH(std::function<QWidget*()>, open);
        QWidget* window = open();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2_WITH_TIMEOUT(cutTitle(window).isEmpty(), qPrintable(cutTitle(window)), 3000);
        QVERIFY2(namelessCaption(window).isEmpty(), qPrintable(namelessCaption(window)));
        const QRect frame = wm::frameOnScreen(window);
        QVERIFY2(available().contains(frame), qPrintable(rectText(frame) + " on " + rectText(available())));
        window->close();
    }

    // The small windows at their opening size: no label, button, list or box cuts its text.
    void smallWindowsShowTheirTextsWhole_data() {
        QTest::addColumn<std::function<QWidget*()>>("open");
        QTest::newRow("Westphal") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmWestphal>()); });
        QTest::newRow("Hebrew dictionary") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmDicoHebreu>()); });
        QTest::newRow("Parallel Glossor") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmParallel>()); });
        QTest::newRow("WHM word list") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmStrongWHM>()); });
        QTest::newRow("Hebrew verse window") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmWLC>()); });
        QTest::newRow("Greek analysis pop-up") << std::function<QWidget*()>([] {
            auto* w = Forms::get<frmAnalyseMorphologique>();
            AnalyseMotGrec a;
            a.lblMot = "logoj";
            a.lblVientde = "logoj";
            a.lblAnalyse = "nom, nominatif masculin singulier";
            a.lblDefinition = "parole, discours, propos, entretien, r\xE9" "cit, enseignement, raison, compte, "
                              "motif, cause, le Verbe";
            w->remplir(a);
            return static_cast<QWidget*>(w);
        });
        // As a double-click on a word of the analysis window opens it, on the sample data.
        QTest::newRow("Greek analysis pop-up, a Septuagint word") << std::function<QWidget*()>([] {
            showGreekWordAnalysis("evpoi,hsen", "LXX");
            return static_cast<QWidget*>(Forms::get<frmAnalyseMorphologique>());
        });
        // The entry of a Strong number with the verses its search found listed under it.
        QTest::newRow("WHM word list, searched") << std::function<QWidget*()>([] {
            frmStrongWHM* w = frmStrongWHM::openFor("0430");
            w->show();
            if (QTest::qWaitForWindowExposed(w)) QTest::mouseClick(w->Label2, Qt::LeftButton);
            return static_cast<QWidget*>(w);
        });
        // The PDF export dialog as the concordance page window opens it, on its scratch page.
        QTest::newRow("PDF export") << std::function<QWidget*()>([] {
            auto* w = new formConvertToPDF;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->txtFilename->setText(QString::fromStdString(dataFolder().fullPath("\\modules\\TC\\temp.htm").string()));
            w->cmbFont->setCurrentText("Times-Roman");  // its longest font
            w->cmbFontSize->setCurrentText("20pt");
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("multi-criteria search") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Forms::get<frmRecherche>()); });
        QTest::newRow("trainer") << std::function<QWidget*()>([] {
            auto* w = new frmVocabLearn;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return static_cast<QWidget*>(w);
        });
        QTest::newRow("trainer options") << std::function<QWidget*()>([] {
            auto* w = new frmVocab;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return static_cast<QWidget*>(w);
        });
    }
    void smallWindowsShowTheirTextsWhole() {
        QFETCH(std::function<QWidget*()>, open);
        QWidget* window = open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        window->close();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }
};

ORVANEL_UI_TEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
