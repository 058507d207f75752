// Escape in a window that blocks the others: the user presses a tool's key in the main window,
// the tool's window opens modal with the keys, Escape closes it as its close box does and the
// main window has the keys again; the same windows opened without blocking the others close on
// Escape too; a drop-down list open in such a window takes Escape for itself.
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/search/frmRecherche.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/frmParallel.h"
#include "analysis_test_helpers.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QTimer>
#include <QToolBar>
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

    // The same windows opened without blocking the others (from the analysis window, the
    // search box or the top bar) close on Escape as well, and the keys go back to the window
    // they were opened from.
    void escapeClosesTheWindowOpenedWithoutBlocking_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("window");
        QTest::newRow("search box )λόγος: multi-criteria search") << ")lemma" << "orvanel::ui::frmRecherche";
        QTest::newRow("analysis window's F4: Parallel Glossor") << "analysis F4" << "orvanel::ui::frmParallel";
        QTest::newRow("analysis window's F12: Interlinear Glossor") << "analysis F12"
                                                                   << "orvanel::ui::frmInterlinearGlossor";
        QTest::newRow("top bar's Commentaires") << "Commentaires" << "orvanel::ui::frmCommentaires";
    }
    void escapeClosesTheWindowOpenedWithoutBlocking() {
        QFETCH(QString, gesture);
        QFETCH(QString, window);
        frmBible* bible = Forms::get<frmBible>();
        QWidget* opener = main_;
        if (gesture == ")lemma") {
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
            typing::typeUnicode(main_->txtRecherche, QString::fromUtf8(")λόγος"));
            keyOnScreen(QStringLiteral("Return"));
        } else if (gesture.startsWith("analysis ")) {
            analysistest::fillPassage(bible, "NA27", "Jean", "1", "1");
            bible->show();
            bible->btnGo_Click();
            QVERIFY(QTest::qWaitForWindowExposed(bible));
            bible->activateWindow();
            QTRY_VERIFY(hasTheKeys(bible));
            QTest::qWait(500);
            opener = bible;
            keyOnScreen(gesture.mid(9));
        } else {
            QWidget* button = main_->tbToolBar->widgetForAction(main_->toolBarButton("Commentaires"));
            QVERIFY(button);
            const QPoint at = button->mapToGlobal(button->rect().center());
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        }
        QPointer<QWidget> opened;
        QVERIFY2(QTest::qWaitFor([&] {
                     QWidget* active = QApplication::activeWindow();
                     if (active && QString::fromLatin1(active->metaObject()->className()) == window) opened = active;
                     return opened && hasTheKeys(opened);
                 }, 20000),
                 qPrintable(gesture + " gave no " + window + " the keys; keys on " + withTheKeys() + "; said: " +
                            messages_.join(" | ")));
        QVERIFY2(!opened->isModal(), qPrintable(window + " opened blocking the others"));
        QTest::qWait(800);
        QVERIFY(hasTheKeys(opened));
        // A window with a page: the user clicks in the page (a blank corner of it) first, and the
        // page has the keys.
        for (QWebEngineView* page : opened->findChildren<QWebEngineView*>()) {
            if (!page->isVisible() || page->width() < 40 || page->height() < 40) continue;
            const QPoint at = page->mapToGlobal(QPoint(6, page->height() - 6));
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            QTest::qWait(500);
            break;
        }
        keyOnScreen(QStringLiteral("Escape"));
        QVERIFY2(QTest::qWaitFor([&opened] { return !opened || !opened->isVisible(); }, 5000),
                 qPrintable(window + " still open after Escape"));
        if (opener == main_) {
            verifyMainHasTheKeys("after Escape in " + window);
        } else {
            QVERIFY2(QTest::qWaitFor([opener] { return hasTheKeys(opener); }, 5000),
                     qPrintable("after Escape in " + window + ": keys on " + withTheKeys()));
        }
    }

    // A drop-down list open in a window that closes on Escape: Escape closes the list and leaves
    // the window and its choice as they were; the next Escape closes the window. The Parallel
    // Glossor opened by F4 (blocking the others) and the morphological search assistant of
    // « ἦν » (its second box: the mood).
    void escapeClosesAnOpenListBeforeItsWindow_data() {
        QTest::addColumn<bool>("assistant");
        QTest::newRow("Parallel Glossor") << false;
        QTest::newRow("morphological search assistant") << true;
    }
    void escapeClosesAnOpenListBeforeItsWindow() {
        QFETCH(bool, assistant);
        QPointer<QWidget> window;
        QComboBox* list = nullptr;
        if (assistant) {
            frmBible* bible = Forms::get<frmBible>();
            analysistest::fillPassage(bible, "NA27", "Jean", "1", "1");
            bible->btnGo_Click();
            frmAssistant::openFor("h+n", "eivmi,", "viia3s");
            QTRY_VERIFY(Forms::isLoaded<frmAssistant>() && Forms::get<frmAssistant>()->isVisible());
            window = Forms::get<frmAssistant>();
            list = Forms::get<frmAssistant>()->cbo[1];
        } else {
            keyOnScreen(QStringLiteral("F4"));
            QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
            window = Forms::get<frmParallel>();
            list = Forms::get<frmParallel>()->cboV2;
        }
        QTRY_VERIFY(hasTheKeys(window));
        QTest::qWait(500);
        const QString chosen = list->currentText();
        const QPoint arrow = list->mapToGlobal(QPoint(list->width() - 6, list->height() / 2));
        wm::run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y()),
                                            "click", "1"});
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::qWait(300);
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::qWait(500);
        QVERIFY2(window && window->isVisible(), "the window closed with its list");
        QCOMPARE(list->currentText(), chosen);
        QTRY_VERIFY(hasTheKeys(window));
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_VERIFY(!window || !window->isVisible());
        verifyMainHasTheKeys(QStringLiteral("after Escape in the window"));
    }
};

ORVANEL_UI_TEST_MAIN(EscapeClosesTest)
#include "escape_closes_test.moc"
