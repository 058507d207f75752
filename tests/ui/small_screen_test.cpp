// The program on a small screen (1024x768, 1280x720) under the window manager: the main window
// opens maximised with its title bar and fits, every control of its bars lies on the screen and
// answers a click there, the tool windows open inside the screen and clear of the main window's
// bars, and the small windows show their texts whole at their opening size. ctest runs this
// class on such screens (ORVANEL_SCREEN read by scripts/with-display).
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/search/frmRecherche.h"
#include "ui/studytools/frmVocab.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/views/frmParallel.h"
#include "shell_test_helpers.h"
#include "window_manager.h"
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
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

using wm::managedByWindowManager;

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The band of the screen under the main window's title bar, menu bar and top bar.
QRect barsOf(const frmMain* main) {
    const QRect frame = main->frameGeometry();
    return QRect(frame.topLeft(), QPoint(frame.right(), globalRect(main->tbToolBar).bottom()));
}

// Every shown top-level window but the main window, menus and tooltips.
QSet<QWidget*> shownWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != Forms::frmMain() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            out << w;
    return out;
}

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// The texts a window shows cut short at its size: "<control>: <text>" for every label, button,
// check or option box, list and combo box that lies inside the window and lacks room for its text.
QStringList cutTexts(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        // Controls placed beyond the window's edges are never seen.
        if (!window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()).center())) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            const QRect room = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect needed = fm.boundingRect(room, flags, label->text());
            if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1)
                out << QStringLiteral("%1: %2 (%3 in %4)").arg(name, label->text(), rectText(needed), rectText(room));
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            if (box->text().isEmpty()) continue;
            const bool push = qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w);
            const int needed = push ? fm.horizontalAdvance(plain(box->text())) + 4 : box->sizeHint().width() - 2;
            if (needed > box->width() || fm.height() > box->height())
                out << QStringLiteral("%1: %2 (%3 wide in %4)").arg(name, box->text()).arg(needed).arg(box->width());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Three rows at least, each item's text whole unless the list scrolls sideways.
            const int rows = 3 * std::max(fm.height(), list->count() ? list->sizeHintForRow(0) : 0);
            if (list->viewport()->height() < rows)
                out << QStringLiteral("%1: %2 pixels high for three rows of %3")
                           .arg(name)
                           .arg(list->viewport()->height())
                           .arg(rows / 3);
            if (list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !list->horizontalScrollBar()->isVisible())
                for (int i = 0; i < list->count(); ++i)
                    if (QFontMetrics(list->item(i)->data(Qt::FontRole).isValid() ? list->item(i)->font() : list->font())
                                .horizontalAdvance(list->item(i)->text()) + 4 >
                        list->viewport()->width())
                        out << QStringLiteral("%1: %2").arg(name, list->item(i)->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The atlas prompt is framed by long dash runs on purpose; its word stands mid-field.
            const QString dashes(44, QLatin1Char('-'));
            if (combo->currentText().isEmpty() || combo->currentText() == dashes + " Atlas " + dashes) continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            if (fm.horizontalAdvance(combo->currentText()) > field.width())
                out << QStringLiteral("%1: %2 (%3 wide)").arg(name, combo->currentText()).arg(field.width());
        }
    }
    return out;
}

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
        frmSplash* splash = Forms::get<frmSplash>();
        splash->Timer3->stop();
        splash->Timer1->stop();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        splash->Image1_Click();
        main_ = Forms::frmMain();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        QTRY_VERIFY(main_->isMaximized());
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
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
        const auto onScreen = [this] {
            return managedByWindowManager() ? wm::frameOnScreen(main_) : main_->frameGeometry();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(available().contains(onScreen()),
                                  qPrintable(rectText(onScreen()) + " (Qt: " + rectText(main_->frameGeometry()) +
                                             " inside " + rectText(main_->geometry()) + ") on " + rectText(available())),
                                  10000);
        QVERIFY(main_->width() <= available().width());
        if (managedByWindowManager()) {
            QVERIFY2(wm::frameExtents(main_).top() > 0, "no title bar");
            QVERIFY(!main_->windowFlags().testFlag(Qt::FramelessWindowHint));
        }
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
            QTRY_VERIFY2_WITH_TIMEOUT(available().contains(w->frameGeometry()),
                                      qPrintable(what + " at " + rectText(w->frameGeometry())), 5000);
            QTRY_VERIFY2_WITH_TIMEOUT(!w->frameGeometry().intersects(bars),
                                      qPrintable(what + " at " + rectText(w->frameGeometry()) + " over the bars " +
                                                 rectText(bars)),
                                      5000);
        }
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
