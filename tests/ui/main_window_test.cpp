#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui_test_main.h"
#include "window_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QMdiArea>
#include <QStatusBar>
#include <QStyle>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>

using namespace orvanel::ui;

class MainWindowTest : public QObject {
    Q_OBJECT

    frmMain* main_ = nullptr;

    QList<QMdiSubWindow*> openChildren(int n) {
        QList<QMdiSubWindow*> out;
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* sub = main_->addChild(new QWidget);
            sub->setGeometry(10 * i, 10 * i, 200, 150);
            sub->show();
            out << sub;
        }
        return out;
    }
    QRect area() const { return main_->mdiArea()->viewport()->rect(); }

private slots:
    void init() {
        main_ = Forms::frmMain();
        main_->resize(1200, 800);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { Forms::unloadAll(); }

    void singleInstanceUntilUnloaded() {
        QCOMPARE(Forms::frmMain(), main_);
        QCOMPARE(main_->windowTitle(), QString("Orvanel"));
        Forms::unload<frmMain>();
        QVERIFY(!Forms::isLoaded<frmMain>());
        frmMain* again = Forms::frmMain();
        QVERIFY(again);
        QVERIFY(Forms::isLoaded<frmMain>());
        main_ = again;
    }

    void tileVerticallyPutsWindowsSideBySide() {
        const auto w = openChildren(3);
        w[1]->showMaximized();
        main_->Arrange(frmMain::TileVertical);
        const QRect a = area();
        int x = a.left();
        for (QMdiSubWindow* s : w) {
            QVERIFY(!s->isMaximized());
            QCOMPARE(s->geometry().left(), x);
            QCOMPARE(s->geometry().top(), a.top());
            QCOMPARE(s->geometry().height(), a.height());
            QVERIFY(qAbs(s->geometry().width() - a.width() / 3) <= 1);
            x = s->geometry().right() + 1;
        }
        QCOMPARE(x, a.right() + 1);
    }

    void tileHorizontallyStacksWindowsAndSkipsMinimisedOnes() {
        const auto w = openChildren(3);
        w[2]->showMinimized();
        const QRect minimisedBefore = w[2]->geometry();
        main_->Arrange(frmMain::TileHorizontal);
        const QRect a = area();
        QCOMPARE(w[0]->geometry().top(), a.top());
        QCOMPARE(w[1]->geometry().top(), w[0]->geometry().bottom() + 1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(w[i]->geometry().left(), a.left());
            QCOMPARE(w[i]->geometry().width(), a.width());
        }
        // The two windows share the room above the minimised one's row.
        QVERIFY(w[1]->geometry().bottom() < a.bottom());
        QVERIFY(w[1]->geometry().bottom() > a.height() * 3 / 4);
        QVERIFY(w[2]->isMinimized());
        QCOMPARE(w[2]->geometry(), minimisedBefore);
    }

    void cascadeStepsDownAndRight() {
        const auto w = openChildren(3);
        main_->Arrange(frmMain::Cascade);
        const QPoint step = w[1]->geometry().topLeft() - w[0]->geometry().topLeft();
        QVERIFY(step.x() > 0 && step.x() == step.y());
        QCOMPARE(w[2]->geometry().topLeft() - w[1]->geometry().topLeft(), step);
        QCOMPARE(w[0]->geometry().topLeft(), area().topLeft());
        QCOMPARE(w[2]->geometry().bottomRight(), area().bottomRight());
        QCOMPARE(w[0]->size(), w[2]->size());
        // The newest is in front.
        QCOMPARE(main_->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), w[2]);
    }

    // The bottom bar's cascade button with many windows on a small main window: every window's
    // caption stays readable, none under a window in front of it nor outside the area.
    void cascadeKeepsEveryCaptionReadable_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("11 windows") << 11;
        QTest::newRow("20 windows") << 20;
    }
    void cascadeKeepsEveryCaptionReadable() {
        QFETCH(int, count);
        main_->showNormal();
        main_->resize(1024, 700);
        QTRY_VERIFY(main_->mdiArea()->viewport()->height() < 700);
        const auto w = openChildren(count);
        QTest::mouseClick(main_->Command5, Qt::LeftButton, {}, main_->Command5->rect().center());
        const QList<QMdiSubWindow*> stacked = main_->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        const int titleBar = main_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        for (QMdiSubWindow* sub : w) {
            // The caption's first letters, after the window's icon.
            const QRect caption(sub->geometry().topLeft() + QPoint(titleBar, 0), QSize(150, titleBar));
            QVERIFY2(area().contains(caption), qPrintable(QString::number(w.indexOf(sub))));
            for (qsizetype above = stacked.indexOf(sub) + 1; above < stacked.size(); ++above)
                QVERIFY2(!caption.intersects(stacked[above]->geometry()),
                         qPrintable(QStringLiteral("%1 under %2").arg(w.indexOf(sub)).arg(w.indexOf(stacked[above]))));
        }
        // The newest in front.
        QCOMPARE(stacked.last(), w.last());
    }

    // More windows than readable columns (rows): a grid, as many columns (rows) as stay
    // readable, each split between the windows: every one stays readable, none covers another,
    // and together they fill the area.
    void tilesPastAReadableWidthFormAGrid_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("vertical") << int(frmMain::TileVertical);
        QTest::newRow("horizontal") << int(frmMain::TileHorizontal);
    }
    void tilesPastAReadableWidthFormAGrid() {
        QFETCH(int, mode);
        const bool vertical = mode == frmMain::TileVertical;
        const int fits = vertical ? area().width() / frmMain::kReadableTileWidth
                                  : area().height() / frmMain::kReadableTileHeight;
        auto w = openChildren(fits);
        main_->Arrange(mode);
        QCOMPARE(w[0]->geometry().topLeft(), area().topLeft());
        QCOMPARE(w[1]->geometry().top() == w[0]->geometry().top(), vertical);  // one strip
        w << openChildren(fits + 1);
        main_->Arrange(mode);
        // The first two windows share the first strip.
        QCOMPARE(w[0]->geometry().topLeft(), area().topLeft());
        if (vertical) QCOMPARE(w[1]->geometry().left(), w[0]->geometry().left());
        else QCOMPARE(w[1]->geometry().top(), w[0]->geometry().top());
        int covered = 0;
        for (int i = 0; i < w.size(); ++i) {
            const QRect r = w[i]->geometry();
            QVERIFY(r.width() >= frmMain::kReadableTileWidth);
            QVERIFY(r.height() >= frmMain::kReadableTileHeight);
            QVERIFY(area().contains(r));
            for (int j = 0; j < i; ++j) QVERIFY(!r.intersects(w[j]->geometry()));
            covered += r.width() * r.height();
        }
        QCOMPARE(covered, area().width() * area().height());
    }

    void otherModesAndNoWindowsDoNothing() {
        main_->Arrange(frmMain::TileVertical);  // no children: nothing to do, no fault
        const auto w = openChildren(2);
        const QRect before = w[0]->geometry();
        main_->Arrange(3);
        main_->Arrange(-1);
        QCOMPARE(w[0]->geometry(), before);
    }

    void statusLine() {
        main_->setStatusLine(QString::fromUtf8("État"));
        QCOMPARE(main_->statusLine(), QString::fromUtf8("État"));
    }

    // The pointer over the search box writes its long help to the status line: the bars keep
    // their places, so the box stays under the pointer; the help is read whole, on the status
    // line or, cut there, as its tooltip.
    void theSearchBoxStaysUnderThePointerWhileItsHelpIsShown() {
        main_->showNormal();
        QTRY_VERIFY(!main_->isMaximized());
        // As narrow as the window goes up to a small screen's width: the help is cut there.
        main_->resize(1024, 740);
        QTRY_VERIFY(main_->width() <= std::max(1024, main_->minimumSizeHint().width()));
        QCoreApplication::sendPostedEvents();
        QTest::qWait(50);
        const QPoint before = main_->txtRecherche->mapTo(main_, QPoint(0, 0));
        const int barHeight = main_->statusBar()->height();
        QTest::mouseMove(main_->txtRecherche, main_->txtRecherche->rect().center());
        QTest::mouseMove(main_->txtRecherche, main_->txtRecherche->rect().center() + QPoint(2, 0));
        QTRY_VERIFY(main_->statusLine().startsWith(QStringLiteral("5 POSSIBILITES")));
        QCoreApplication::sendPostedEvents();
        QTest::qWait(100);
        QCOMPARE(main_->statusBar()->height(), barHeight);
        QCOMPARE(main_->txtRecherche->mapTo(main_, QPoint(0, 0)), before);

        auto* panel = main_->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
        QVERIFY(panel);
        const QString whole = main_->statusLine();
        QVERIFY(whole.endsWith(QString::fromUtf8("5. ** : Formuler une requête.")));
        if (panel->text() != whole) {
            QVERIFY2(panel->text().endsWith(QChar(0x2026)), qPrintable(panel->text()));
            QCOMPARE(panel->toolTip(), whole);
        }
        const QRect needed = panel->fontMetrics().boundingRect(panel->contentsRect(), Qt::TextWordWrap, panel->text());
        QVERIFY2(needed.height() <= panel->contentsRect().height(), qPrintable(panel->text()));
    }

    // A right click on the bars (a button of the top bar, the bottom bar) offers no menu that
    // would hide them; the book box on the top bar keeps its own editing menu.
    void rightClickOnTheBars_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("ownMenu");
        QTest::newRow("top bar's Passage button") << "Passage" << false;
        QTest::newRow("bottom bar") << "bottom" << false;
        QTest::newRow("book box") << "book" << true;
    }
    void rightClickOnTheBars() {
        QFETCH(QString, place);
        QFETCH(bool, ownMenu);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QWidget* w = nullptr;
        QPoint at;
        if (place == "Passage") {
            w = main_->tbToolBar->widgetForAction(main_->toolBarButton(QStringLiteral("Passage")));
            QVERIFY(w);
            at = w->rect().center();
        } else if (place == "bottom") {
            w = main_->Toolbar1;
            at = QPoint(w->width() - 4, w->height() / 2);
        } else {
            w = main_->cboLivre->lineEdit();
            QVERIFY(w);
            at = w->rect().center();
        }
        // A menu shown is noted and closed at once.
        struct MenuWatch : QObject {
            QString shown;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (auto* m = qobject_cast<QMenu*>(o); m && e->type() == QEvent::Show) {
                    for (const QAction* a : m->actions()) shown += a->text() + u' ';
                    QTimer::singleShot(0, m, &QWidget::close);
                }
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        const QPoint p = w->mapToGlobal(at);
        wm::run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()),
                                            "mousedown", "3", "sleep", "0.3", "mouseup", "3"});
        QTest::qWait(800);
        qApp->removeEventFilter(&watch);
        QVERIFY2(!watch.shown.contains(QStringLiteral("tbToolBar")) && !watch.shown.contains(QStringLiteral("Toolbar1")),
                 qPrintable(watch.shown));
        QCOMPARE(!watch.shown.isEmpty(), ownMenu);
        QVERIFY(main_->tbToolBar->isVisible());
        QVERIFY(main_->Toolbar1->isVisible());
    }
};

ORVANEL_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
