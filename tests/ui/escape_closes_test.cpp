// Escape in a window that blocks the others: the user presses a tool's key in the main window,
// the tool's window opens modal with the keys, Escape closes it as its close box does and the
// main window has the keys again; a drop-down list open in such a window takes Escape for itself.
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/frmParallel.h"
#include "analysis_test_helpers.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

using wm::keyOnScreen;

// Whether the window has the keys: Qt's active window and the X server's focus.
bool hasTheKeys(const QWidget* w) {
    return QApplication::activeWindow() == w && QGuiApplication::focusWindow() == w->windowHandle();
}

QString withTheKeys() {
    const QWidget* active = QApplication::activeWindow();
    return active ? QString::fromLatin1(active->metaObject()->className()) + " \"" + active->windowTitle() + "\""
                  : QStringLiteral("no window");
}

}  // namespace

class EscapeClosesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QStringList messages_;

    // The main window has the keys, on a box of its own that takes text, also once the window
    // manager has settled.
    void verifyMainHasTheKeys(const QString& after) {
        QVERIFY2(QTest::qWaitFor([this] { return hasTheKeys(main_); }, 5000),
                 qPrintable(after + ": keys on " + withTheKeys()));
        QTest::qWait(800);
        QVERIFY2(hasTheKeys(main_), qPrintable(after + ": keys on " + withTheKeys()));
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->isVisible() && focus->window() == main_ && !main_->mdiArea()->isAncestorOf(focus) &&
                     focus->testAttribute(Qt::WA_InputMethodEnabled),
                 qPrintable(after + ": focus on " + (focus ? focus->objectName() : QStringLiteral("nothing"))));
    }

private slots:
    void initTestCase() {
        QVERIFY2(wm::managedByWindowManager(), "no window manager on the display");
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanupTestCase() { setMessageHook({}); }

    // The main window with the keys, Genèse 1:1 in its bars and in the analysis window.
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        main_ = Forms::frmMain();
        main_->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->cboVersions->setEditText("LSG");
        main_->cboLivre->setEditText(QStringLiteral("Genèse"));
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("1");
        frmBible* bible = Forms::get<frmBible>();
        analysistest::fillPassage(bible, "LSG", QStringLiteral("Genèse"), "1", "1");
        bible->btnGo_Click();
        bible->hide();
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->txtRecherche->setFocus();
        verifyMainHasTheKeys(QStringLiteral("at start"));
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void escapeClosesTheModalWindowOfAKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("F3 Commentaires") << "F3" << "orvanel::ui::frmCommentaires";
        QTest::newRow("F12 Interlinear Glossor") << "F12" << "orvanel::ui::frmInterlinearGlossor";
        QTest::newRow("Ctrl+F Linear Glossor, versions françaises") << "ctrl+f" << "orvanel::ui::frmConcord";
        QTest::newRow("F4 Parallel Glossor") << "F4" << "orvanel::ui::frmParallel";
        QTest::newRow("F11 Phrase Glossor") << "F11" << "orvanel::ui::frmLinear";
        QTest::newRow("Ctrl+M multi-criteria search") << "ctrl+m" << "orvanel::ui::frmRecherche";
    }
    // Some of these windows hold the key's command until they close: what the user does in them
    // is done from a timer, as the user does it while the window waits.
    void escapeClosesTheModalWindowOfAKey() {
        QFETCH(QString, key);
        QFETCH(QString, window);
        // The window found open, and whether it was: closing may also unload it.
        struct Opened {
            bool seen = false;
            QPointer<QWidget> window;
        };
        auto opened = std::make_shared<Opened>();
        auto* probe = new QTimer(this);
        probe->setInterval(100);
        connect(probe, &QTimer::timeout, probe, [probe, window, opened, ticks = 0]() mutable {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || QString::fromLatin1(w->metaObject()->className()) != window || !hasTheKeys(w)) {
                ticks = 0;
                return;
            }
            if (++ticks < 5) return;  // framed by the window manager, the keys settled
            probe->stop();
            probe->deleteLater();
            opened->seen = true;
            opened->window = w;
            keyOnScreen(QStringLiteral("Escape"));
        });
        probe->start();
        keyOnScreen(key);
        QVERIFY2(QTest::qWaitFor([opened] { return opened->seen; }, 20000),
                 qPrintable(key + " opened no modal window with the keys; keys on " + withTheKeys() +
                            "; said: " + messages_.join(" | ")));
        QVERIFY2(QTest::qWaitFor([opened] { return !opened->window || !opened->window->isVisible(); }, 5000),
                 qPrintable(window + " still open after Escape"));
        QVERIFY(!QApplication::activeModalWidget());
        verifyMainHasTheKeys("after Escape in " + window);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(" | ")));
    }

    // A drop-down list open in a modal window: Escape closes the list and leaves the window and
    // its choice as they were; the next Escape closes the window.
    void escapeClosesAnOpenListBeforeItsWindow() {
        keyOnScreen(QStringLiteral("F4"));
        QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
        QPointer<frmParallel> glossor = Forms::get<frmParallel>();
        QTRY_VERIFY(hasTheKeys(glossor));
        QTest::qWait(500);
        const QString chosen = glossor->cboV2->currentText();
        QComboBox* list = glossor->cboV2;
        const QPoint arrow = list->mapToGlobal(QPoint(list->width() - 6, list->height() / 2));
        wm::run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y()),
                                            "click", "1"});
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::qWait(300);
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::qWait(500);
        QVERIFY2(glossor && glossor->isVisible(), "the window closed with its list");
        QCOMPARE(glossor->cboV2->currentText(), chosen);
        QTRY_VERIFY(hasTheKeys(glossor));
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_VERIFY(!glossor || !glossor->isVisible());
        verifyMainHasTheKeys(QStringLiteral("after Escape in the Parallel Glossor"));
    }
};

ORVANEL_UI_TEST_MAIN(EscapeClosesTest)
#include "escape_closes_test.moc"
