// Message boxes and questions open over the window they belong to, under the window manager:
// placed by the program, centred on that window, not where a window manager would put a window
// of its own choosing (the screen's top left, over the main window's bars).
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/questions.h"
#include "analysis_test_helpers.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect placeOf(const QWidget* w) { return wm::managedByWindowManager() ? wm::frameOnScreen(w) : w->frameGeometry(); }

}  // namespace

class MessagePlaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QRect boxAt_;
    QString boxText_;
    QString boxHints_;

    // Once the box is up and framed: where it is; then closed as the user would, with Escape.
    void watchTheBox() {
        boxAt_ = {};
        boxText_.clear();
        boxHints_.clear();
        auto* probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [this, probe, ticks = 0]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && (++ticks > 5)) {
                boxAt_ = placeOf(box);
                boxText_ = box->text();
                boxHints_ = wm::xprop({"-id", QString::number(box->winId()), "WM_NORMAL_HINTS"});
                QTest::keyClick(box, Qt::Key_Escape);
                probe->deleteLater();
            }
        });
        probe->start();
    }

    // A program window away from the screen's top left, shown and active, and settled there.
    // Centred, it stays whole on the screen: moved partly off it (its corner at the centre of a
    // small screen), the program brings it back inside a while after showing it, and a box
    // shown meanwhile would be centred on where it was.
    QWidget* windowAwayFromTheCorner(QWidget* w = nullptr) {
        if (!w) w = Forms::get<frmWestphal>();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame = w->isVisible() ? placeOf(w) : w->frameGeometry();
        frame.moveCenter(screen.center());
        w->move(frame.topLeft());
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        // Still at the same place over a second: the window manager and the program are done.
        QRect before = placeOf(w);
        for (int still = 0, tries = 0; still < 4 && tries < 30; ++tries) {
            QTest::qWait(250);
            const QRect now = placeOf(w);
            still = now == before ? still + 1 : 0;
            before = now;
        }
        return w;
    }

    // A window loaded but not shown, its place at the screen's top left: a box that names it
    // has nothing of it to stand over.
    std::unique_ptr<QWidget> hiddenWindowInTheCorner() {
        auto hidden = std::make_unique<QWidget>();
        hidden->resize(300, 200);
        hidden->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        return hidden;
    }

    // Centred on its window, at the place the program gave it (a window manager left to place
    // it may put it anywhere, the screen's top left included), and clear of the main window's
    // menu bar and top bar when that window is up.
    void verifyCentredOn(const QWidget* window) {
        const QRect own = placeOf(window);
        QVERIFY2(!boxAt_.isEmpty(), "no box seen");
        const QString where = boxText_ + " at " + rectText(boxAt_) + ", its window at " + rectText(own);
        const QPoint off = boxAt_.center() - own.center();
        QVERIFY2(off.manhattanLength() <= 30, qPrintable(where));
        if (wm::managedByWindowManager())
            QVERIFY2(boxHints_.contains("specified location"), qPrintable(where + ", left to the window manager"));
        if (Forms::isLoaded<frmMain>() && Forms::frmMain()->isVisible()) {
            const frmMain* main = Forms::frmMain();
            const QRect bars(main->frameGeometry().topLeft(),
                             main->tbToolBar->mapToGlobal(QPoint(main->tbToolBar->width(), main->tbToolBar->height())));
            QVERIFY2(!boxAt_.intersects(bars), qPrintable(where + ", over the bars " + rectText(bars)));
        }
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
    }
    void cleanup() { Forms::unloadAll(); }

    void aMessageOpensOverItsWindow() {
        QWidget* w = windowAwayFromTheCorner();
        QVERIFY(w);
        watchTheBox();
        showMessage({QStringLiteral("Le verset demandé n'existe pas."), {}, QMessageBox::Information, {}, w});
        verifyCentredOn(w);
        // Without a window named: over the active one.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        watchTheBox();
        showMessage({QStringLiteral("Aucun résultat.")});
        verifyCentredOn(w);
        // Named a window that is not shown: over the active one, where the user looks.
        const auto hidden = hiddenWindowInTheCorner();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        watchTheBox();
        showMessage({QStringLiteral("Le fichier est introuvable."), {}, QMessageBox::Warning, {}, hidden.get()});
        verifyCentredOn(w);
    }

    void aQuestionOpensOverItsWindow() {
        QWidget* w = windowAwayFromTheCorner();
        QVERIFY(w);
        watchTheBox();
        QuestionRequest q;
        q.text = QStringLiteral("Enregistrer les modifications ?");
        q.parent = w;
        askQuestion(q);
        verifyCentredOn(w);
        // Asked for a window that is not shown: over the active one.
        const auto hidden = hiddenWindowInTheCorner();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        watchTheBox();
        q.parent = hidden.get();
        askQuestion(q);
        verifyCentredOn(w);
    }

    // A box's caption names what it belongs to: the title it was given, else its window's
    // caption, else its kind; never the program's name alone.
    void aBoxIsCaptionedWithWhatItBelongsTo_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::newRow("its own title") << "Zarudov" << "Concordance" << int(QMessageBox::Warning) << "Zarudov";
        QTest::newRow("the program's name") << "Orvanel" << "Concordance" << int(QMessageBox::Information) << "Concordance";
        QTest::newRow("no title") << "" << "Concordance" << int(QMessageBox::Information) << "Concordance";
        QTest::newRow("a window of the program's name") << "Orvanel 2009" << "Orvanel" << int(QMessageBox::Warning)
                                                        << "Avertissement";
        QTest::newRow("an untitled window") << "" << "" << int(QMessageBox::Critical) << "Erreur";
        QTest::newRow("a question") << "" << "" << int(QMessageBox::Question) << "Question";
    }
    void aBoxIsCaptionedWithWhatItBelongsTo() {
        QFETCH(QString, title);
        QFETCH(QString, windowTitle);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        QWidget* w = windowAwayFromTheCorner();
        QVERIFY(w);
        w->setWindowTitle(windowTitle);
        QStringList captions;
        const MessageHook previousMessage =
            setMessageHook([&](const MessageRequest& m) { captions << m.title; });
        const QuestionHook previousQuestion = setQuestionHook([&](const QuestionRequest& q) {
            captions << q.title;
            return QMessageBox::No;
        });
        showMessage({QStringLiteral("Texte"), title, QMessageBox::Icon(icon), {}, w});
        askQuestion({QStringLiteral("Texte ?"), title, QMessageBox::Icon(icon), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::NoButton, w});
        setMessageHook(previousMessage);
        setQuestionHook(previousQuestion);
        QCOMPARE(captions, (QStringList{caption, caption}));
    }

    // A verse the text lacks, typed in the analysis window beside the main window: the box the
    // window's text code gives opens over the analysis window.
    void aBadVerseInTheAnalysisWindowSaysSoOverIt() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(main->tbToolBar->widgetForAction(main->toolBarButton("Analyse")), Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QTest::qWait(300);
        QVERIFY(windowAwayFromTheCorner(bible));
        analysistest::fillPassage(bible, "LSG", QString::fromUtf8("Genèse"), "1", "1");
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton);
        bible->txtVerset->selectAll();
        QTest::keyClicks(bible->txtVerset, "99");
        watchTheBox();
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QTRY_VERIFY(!boxAt_.isEmpty());
        QVERIFY2(boxText_.contains("99"), qPrintable(boxText_));
        verifyCentredOn(bible);
    }

    // An absurdly long chapter typed (the chapter box, or a reference in the search box): the
    // box that refuses it keeps the number's two ends and stays whole on the screen.
    void aLongNumberKeepsTheBoxOnTheScreen_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("chapter box") << "cboChapitre" << QString(300, QLatin1Char('9'));
        QTest::newRow("search box") << "txtRecherche" << "jn " + QString(400, QLatin1Char('3')) + ":16";
    }
    void aLongNumberKeepsTheBoxOnTheScreen() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget* named = main->findChild<QWidget*>(box);
        QVERIFY(named);
        auto* combo = qobject_cast<QComboBox*>(named);
        QLineEdit* field = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(named);
        QVERIFY(field);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, typed);
        watchTheBox();
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!boxAt_.isEmpty(), 10000);
        const QString where = boxText_ + " at " + rectText(boxAt_);
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(boxAt_), qPrintable(where));
        QVERIFY2(boxText_.contains(QChar(0x2026)) && boxText_.contains("n'existe pas"), qPrintable(where));
    }

    // A start whose remembered passage is in a version the program does not know: the box that
    // says so opens centred over the main window, which the splash has just asked maximised.
    void aMessageAtStartOpensOverTheMainWindow() {
        QVERIFY(QDir(user_->path()).mkpath("tools"));
        QFile prefs(user_->filePath("tools/prefs.ini"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("XYZ\r\nGen\xE8se\r\n1\r\n1\r\n");
        prefs.close();
        watchTheBox();
        frmSplash* splash = Forms::get<frmSplash>();
        splash->Timer3->setInterval(10);
        splash->Timer1->setInterval(300);
        QTRY_VERIFY_WITH_TIMEOUT(!boxAt_.isEmpty(), 20000);
        QVERIFY2(boxText_.contains("disponible"), qPrintable(boxText_));
        frmMain* main = Forms::frmMain();
        QTRY_VERIFY(main->isMaximized());
        QTest::qWait(500);
        verifyCentredOn(main);
    }
};

ORVANEL_UI_TEST_MAIN(MessagePlaceTest)
#include "message_place_test.moc"
