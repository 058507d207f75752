#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <unistd.h>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

// Greek lexicons in which every Strong number has the same word and a 30-character gloss, so
// that whatever number the splash draws, its card is known.
void writeGreekLexicons(const QString& dataDir) {
    std::filesystem::create_directories(dataDir.toStdString() + "/lex");
    std::ofstream words(dataDir.toStdString() + "/lex/nstrong.txt", std::ios::binary);
    std::ofstream glosses(dataDir.toStdString() + "/lex/StrongNTfr.txt", std::ios::binary);
    for (int n = 1; n <= 5624; ++n) {
        words << n << ";LOGOS\r\n";
        glosses << n << ";parole, discours, raison d'\xEAtre\r\n";  // 30 characters
    }
}

// Makes a folder and everything in it writable again, or read-only for its owner and all.
void setTreeWritable(const QString& root, bool writable) {
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    for (const QString& path : paths) {
        QFile::Permissions p = QFile::permissions(path);
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(path, writable ? (p | QFile::WriteOwner | QFile::WriteUser) : (p & ~write));
    }
}

// Stops the splash's timers so that only the test moves the start on.
frmSplash* splashWithoutTimers() {
    frmSplash* splash = Forms::get<frmSplash>();
    splash->Timer3->stop();
    splash->Timer1->stop();
    return splash;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_, userDir_;
    QStringList messages_;
    QString dataPath() const { return dataDir_->path(); }

private slots:
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        userDir_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(dataDir_->path().toStdString(), userDir_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
    }

    void splashShowsVersionDateAndWordOfTheDay() {
        writeGreekLexicons(dataPath());
        // The date is French whatever the system's language.
        QLocale::setDefault(QLocale::c());
        frmSplash* splash = splashWithoutTimers();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QVERIFY(QTest::qWaitForWindowExposed(splash));

        QCOMPARE(splash->lblVersion->text(), QString("Version %1.%2.%3")
                                                 .arg(ORVANEL_VERSION_MAJOR)
                                                 .arg(ORVANEL_VERSION_MINOR)
                                                 .arg(ORVANEL_VERSION_PATCH));
        QCOMPARE(splash->lblProductName->text(), QString("Orvanel"));
        QCOMPARE(splash->lblTJ->text(),
                 "Nous sommes le " + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(splash->lblTJ->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(splash->Label6->text(), QString("Mot du jour"));
        // The Greek word in its legacy code and font, size 14; the 30-character gloss is cut.
        QCOMPARE(splash->lblMot->text(), QString("logoj"));
        QCOMPARE(splash->lblMot->font().family(), QString("SPIonic"));
        QCOMPARE(splash->lblMot->font().pointSize(), 14);
        QCOMPARE(splash->lblDef->text(), QString("parole, discour..."));
        QCOMPARE(splash->Label2->font().family(), QString("Bwgrkn"));
        QCOMPARE(splash->size(), QSize(twipsToPixelsX(7395, splash), twipsToPixelsY(4245, splash)));
        // The card's language is written back.
        QVERIFY(QFile::exists(userDir_->filePath("vocab.ini")));
    }

    void missingLexiconsLeaveTheWordEmpty() {
        frmSplash* splash = splashWithoutTimers();
        QVERIFY(splash->isVisible());
        QVERIFY(splash->lblVersion->text().startsWith("Version "));
        QCOMPARE(splash->lblMot->text(), QString());
        QCOMPARE(splash->lblDef->text(), QString());
        QVERIFY(splash->lblTJ->text().startsWith("Nous sommes le "));
    }

    void timersLoadTheAnalysisWindowHiddenThenOpenTheMainWindow() {
        // A text and its page header, so that the start shows a page and says nothing.
        setDataFolder(DataFolder(ORVANEL_FIXTURES_DIR "/ui/main", userDir_->path().toStdString()));
        QVERIFY(dataFolder().writeWhole("\\tools\\prefs.ini", fromQt(QString("LSG\r\nGenèse\r\n1\r\n1\r\n"))));
        frmSplash* splash = Forms::get<frmSplash>();
        QSignalSpy opened(splash, &frmSplash::mainWindowOpened);
        // The main window is up before the splash goes.
        bool splashUpWithMainWindow = false;
        connect(splash, &frmSplash::mainWindowOpened, this,
                [&] { splashUpWithMainWindow = splash->isVisible() && Forms::frmMain()->isVisible(); });
        splash->Timer3->setInterval(10);
        splash->Timer1->setInterval(300);

        QTRY_VERIFY(Forms::isLoaded<frmBible>());
        QVERIFY(!Forms::get<frmBible>()->isVisible());
        QCOMPARE(opened.count(), 0);
        QVERIFY(splash->isVisible());

        QTRY_COMPARE(opened.count(), 1);
        QVERIFY(splashUpWithMainWindow);
        frmMain* main = Forms::frmMain();
        QVERIFY(main->isVisible());
        QVERIFY(main->isMaximized());
        QTRY_VERIFY(!Forms::isLoaded<frmSplash>());
        QVERIFY(!Forms::get<frmBible>()->isVisible());
        QCOMPARE(main->childWindows().size(), 1);
        QCOMPARE(messages_, QStringList());
    }

    // A user layer that takes no writes (read-only, or on a full disk) is said once at start,
    // for what it is; the passage that cannot be remembered brings no message of its own.
    void aUserLayerThatTakesNoWritesIsSaidOnce_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("said");
        QTest::newRow("read-only") << false << QString("n'accepte pas l'\u00E9criture");
        QTest::newRow("full disk") << true << QString("est plein");
    }
    void aUserLayerThatTakesNoWritesIsSaidOnce() {
        QFETCH(bool, full);
        QFETCH(QString, said);
        QTemporaryDir layer;
        // A read-only layer is a folder whose permissions refuse writes; the root user writes
        // through those, so for it (and for the full disk) the layer is a small file system.
        const bool mounted = full || geteuid() == 0;
        if (mounted && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", layer.path()}) != 0)
            QSKIP("mounting a small file system needs the root user");
        const auto restore = qScopeGuard([&] {
            if (mounted) QProcess::execute("umount", {"-l", layer.path()});
            else setTreeWritable(layer.path(), true);
        });
        setDataFolder(DataFolder(ORVANEL_FIXTURES_DIR "/ui/main", layer.path().toStdString()));
        QVERIFY(dataFolder().writeWhole("\\tools\\prefs.ini", fromQt(QString("LSG\r\nGen\u00E8se\r\n1\r\n1\r\n"))));
        QVERIFY(QDir().mkpath(layer.filePath("modules/TC")));
        if (full) {
            QFile filler(layer.filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {}
        } else if (mounted) {
            QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", layer.path()}), 0);
        } else {
            setTreeWritable(layer.path(), false);
            QVERIFY(!QFile(layer.filePath("probe")).open(QIODevice::WriteOnly));
        }
        frmSplash* splash = Forms::get<frmSplash>();
        splash->Timer3->setInterval(10);
        splash->Timer1->setInterval(300);
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<frmSplash>(), 10000);
        QVERIFY(Forms::frmMain()->isVisible());
        QTRY_VERIFY(!messages_.isEmpty());
        QTest::qWait(1500);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(said), qPrintable(messages_[0]));
        Forms::unloadAll();
    }

    // A start on a remembered BHS/LXX verse: the analysis window loaded by the splash opens the
    // aligned verse in the Verse Glossor, which reads that window back, and the program comes up.
    void aRememberedBhsLxxVerseStartsTheProgram() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, userDir_->path().toStdString()));
        QVERIFY(dataFolder().writeWhole("\\tools\\prefs.ini", fromQt(QString("BHS/LXX\r\nGen\u00E8se\r\n1\r\n1\r\n"))));
        frmSplash* splash = Forms::get<frmSplash>();
        splash->Timer3->setInterval(10);
        splash->Timer1->setInterval(300);
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<frmSplash>(), 10000);
        QVERIFY(Forms::frmMain()->isVisible());
        int analysisWindows = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) analysisWindows += qobject_cast<frmBible*>(w) != nullptr;
        QCOMPARE(analysisWindows, 1);
        QVERIFY(Forms::get<frmBible>()->bhsLxxShown());
        QCOMPARE(messages_, QStringList());
    }

    void aMessageAtStartIsNotLeftUnderTheSplash() {
        frmSplash* splash = Forms::get<frmSplash>();
        QPointer<frmSplash> guard(splash);
        QList<bool> splashShownAtMessage;
        setMessageHook([&](const MessageRequest& m) {
            messages_ << m.text;
            splashShownAtMessage << (guard && guard->isVisible());
        });
        splash->Timer3->setInterval(10);
        splash->Timer1->setInterval(300);
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<frmSplash>(), 10000);
        // The data folder is empty: the first display says which text it lacks.
        QVERIFY(messages_.contains(QString("Le fichier modules/BFC/bfc.txt est introuvable ou vide.")));
        QVERIFY(!splashShownAtMessage.contains(true));
        QVERIFY(Forms::frmMain()->isVisible());
    }

    void onlyCharacterKeysOpenTheMainWindowEarly_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << "" << false;
    }
    void onlyCharacterKeysOpenTheMainWindowEarly() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, opens);
        frmSplash* splash = Forms::get<frmSplash>();  // default timers: nothing is due yet
        QSignalSpy opened(splash, &frmSplash::mainWindowOpened);
        // A key takes the splash away before the main window comes.
        bool splashGoneFirst = false;
        connect(splash, &frmSplash::mainWindowOpened, this, [&] { splashGoneFirst = !splash->isVisible(); });
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(splash, &press);
        QCOMPARE(opened.count(), opens ? 1 : 0);
        QCOMPARE(splashGoneFirst, opens);
        QCOMPARE(Forms::isLoaded<frmMain>() && Forms::frmMain()->isVisible(), opens);
        if (opens) QTRY_VERIFY(!Forms::isLoaded<frmSplash>());
        else QVERIFY(splash->isVisible());
    }

    void anEarlyStartHappensOnceAndStillLoadsTheAnalysisWindow() {
        frmSplash* splash = Forms::get<frmSplash>();
        QSignalSpy opened(splash, &frmSplash::mainWindowOpened);
        splash->Timer1->setInterval(200);
        QVERIFY(!Forms::isLoaded<frmBible>());

        QTest::keyClick(splash, Qt::Key_A);
        // Further keys and clicks before the splash is gone change nothing.
        QTest::keyClick(splash, Qt::Key_Return);
        QTest::mouseClick(splash->Image1, Qt::LeftButton);
        QTest::mouseClick(splash->Label2, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!splash->isVisible());
        QVERIFY(Forms::frmMain()->isVisible());
        QVERIFY(Forms::isLoaded<frmBible>());
        QVERIFY(!Forms::get<frmBible>()->isVisible());
        QTRY_VERIFY(!Forms::isLoaded<frmSplash>());

        // The main window's timer died with the splash: the window is not shown again.
        Forms::frmMain()->hide();
        QTest::qWait(400);
        QVERIFY(!Forms::frmMain()->isVisible());
    }

    // The NET Bible shown with its notes window, then the program closed: at the next start the
    // two windows are tiled side by side over the whole window area, as a display during the
    // session tiles them, though the main window is maximised only after its load.
    void aRememberedNetPassageAndItsNotesAreTiledAtStart() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, userDir_->path().toStdString()));
        const auto start = [] {
            QTest::keyClick(splashWithoutTimers(), Qt::Key_Return);
            frmMain* main = Forms::frmMain();
            QVERIFY(QTest::qWaitForWindowExposed(main));
            QTRY_VERIFY(!Forms::isLoaded<frmSplash>());
        };
        start();
        frmMain* main = Forms::frmMain();
        const auto type = [&](const QString& text) {
            QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
            typing::typeText(main->txtRecherche, text);
        };
        type("ee");
        QCOMPARE(main->cboVersions->currentText(), QString("NET"));
        type("jn 1:1");
        QTest::keyClick(main->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(main->childWindows().size(), 2);
        main->close();
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        start();
        main = Forms::frmMain();
        QTRY_VERIFY(main->isMaximized());
        QStringList captions;
        for (QMdiSubWindow* w : main->childWindows()) captions << w->widget()->windowTitle();
        QCOMPARE(captions, (QStringList{"The NET Bible - Jean 1:1", "NET Bible Notes"}));
        const auto tiled = [main] {
            const QRect area = main->mdiArea()->viewport()->rect();
            const QList<QMdiSubWindow*> w = main->childWindows();
            const QRect a = w[0]->geometry();
            const QRect b = w[1]->geometry();
            return a.top() == area.top() && b.top() == area.top() && a.height() == area.height() &&
                   b.height() == area.height() && a.left() == area.left() && b.left() == a.right() + 1 &&
                   b.right() == area.right() && !w[0]->isMinimized() && !w[1]->isMinimized();
        };
        QTRY_VERIFY_WITH_TIMEOUT(tiled(), 5000);
        QCOMPARE(messages_, QStringList());
    }

    void clicksOnThePictureOrTheVerseOpenTheMainWindow_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("picture") << "Image1";
        QTest::newRow("Greek verse") << "Label2";
        QTest::newRow("other label") << "Label3";
    }
    void clicksOnThePictureOrTheVerseOpenTheMainWindow() {
        QFETCH(QString, target);
        frmSplash* splash = splashWithoutTimers();
        QSignalSpy opened(splash, &frmSplash::mainWindowOpened);
        bool splashGoneFirst = false;
        connect(splash, &frmSplash::mainWindowOpened, this, [&] { splashGoneFirst = !splash->isVisible(); });
        QLabel* label = target == "Image1" ? splash->Image1 : target == "Label2" ? splash->Label2 : splash->Label3;
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(opened.count(), target == "Label3" ? 0 : 1);
        QCOMPARE(splashGoneFirst, target != "Label3");
    }
};

ORVANEL_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
