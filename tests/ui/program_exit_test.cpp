// The program itself, started as the user starts it: closing its main window ends it within
// seconds, also when its web engine was asked for a data page that is a fifo; its options and
// version are printed with no display at all.
#include "ui_test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <initializer_list>
#include <iterator>
#include <filesystem>
#include <sys/stat.h>

namespace {

const std::filesystem::path kData = std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data";

// Keys pressed on the X server, as a keyboard does (the XTest extension), so that they go to
// whichever window has the focus, in whatever process.
class Keyboard {
public:
    Keyboard() {
        x11_ = ::dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = ::dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) return;
        open_ = reinterpret_cast<void* (*)(const char*)>(::dlsym(x11_, "XOpenDisplay"));
        close_ = reinterpret_cast<int (*)(void*)>(::dlsym(x11_, "XCloseDisplay"));
        flush_ = reinterpret_cast<int (*)(void*)>(::dlsym(x11_, "XFlush"));
        keycode_ = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(::dlsym(x11_, "XKeysymToKeycode"));
        fake_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(::dlsym(xtst_, "XTestFakeKeyEvent"));
        if (open_ && close_ && flush_ && keycode_ && fake_) display_ = open_(nullptr);
    }
    ~Keyboard() {
        if (display_) close_(display_);
        if (xtst_) ::dlclose(xtst_);
        if (x11_) ::dlclose(x11_);
    }
    bool ready() const { return display_ != nullptr; }
    // The keys (X key symbols) pressed in order, then released the other way round.
    void press(std::initializer_list<unsigned long> keys) {
        for (unsigned long k : keys) fake_(display_, keycode_(display_, k), 1, 0);
        for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) fake_(display_, keycode_(display_, *k), 0, 0);
        flush_(display_);
    }

private:
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    void* (*open_)(const char*) = nullptr;
    int (*close_)(void*) = nullptr;
    int (*flush_)(void*) = nullptr;
    unsigned char (*keycode_)(void*, unsigned long) = nullptr;
    int (*fake_)(void*, unsigned, int, unsigned long) = nullptr;
};

constexpr unsigned long kControl = 0xffe3, kAlt = 0xffe9, kF2 = 0xffbf, kF4 = 0xffc1;

// The names of the program's windows on the screen (through xwininfo).
QString windowNames() {
    QProcess info;
    info.start("xwininfo", {"-root", "-tree"});
    info.waitForFinished(5000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

}  // namespace

class ProgramExitTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("--user-data <DOSSIER>");
        QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("--data <DOSSIER>");
        QTest::newRow("--version") << QStringLiteral("--version")
                                   << QStringLiteral("Orvanel %1.%2.%3")
                                          .arg(ORVANEL_VERSION_MAJOR)
                                          .arg(ORVANEL_VERSION_MINOR)
                                          .arg(ORVANEL_VERSION_PATCH);
    }
    void optionsAndVersionNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ORVANEL_PROGRAM), {option});
        QVERIFY(program.waitForFinished(30000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.contains(printed), qPrintable(out + QString::fromUtf8(program.readAllStandardError())));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void closingTheMainWindowEndsTheProgram() {
        Keyboard keyboard;
        if (!keyboard.ready()) QSKIP("no XTest on this display");
        // The sample data folder, but for its about page: a fifo.
        QTemporaryDir data, user;
        for (const auto& entry : std::filesystem::directory_iterator(kData)) {
            const auto to = std::filesystem::path(data.path().toStdString()) / entry.path().filename();
            if (entry.path().filename() != "modules") {
                std::filesystem::create_directory_symlink(entry.path(), to);
                continue;
            }
            std::filesystem::create_directory(to);
            for (const auto& module : std::filesystem::directory_iterator(entry.path()))
                if (module.path().filename() != "about.htm")
                    std::filesystem::create_symlink(module.path(), to / module.path().filename());
        }
        QCOMPARE(::mkfifo(data.filePath("modules/about.htm").toLocal8Bit().constData(), 0644), 0);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORVANEL_PROGRAM), {"--data", data.path(), "--user-data", user.path()});
        QVERIFY(program.waitForStarted(10000));
        // The main window is up (its caption names the program) and the splash is gone.
        QTRY_VERIFY_WITH_TIMEOUT(windowNames().contains("\"Orvanel"), 30000);
        QTest::qWait(3000);
        // Ctrl+F2: the about box, whose page is the fifo.
        keyboard.press({kControl, kF2});
        QTest::qWait(3000);
        // Alt+F4 (the window manager's close) on the about box, then on the main window.
        keyboard.press({kAlt, kF4});
        QTest::qWait(1000);
        keyboard.press({kAlt, kF4});
        QElapsedTimer closed;
        closed.start();
        // It may have ended already: waitForFinished() says false for a program no longer running.
        const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(15000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, "the program still runs 15 s after its main window was closed");
        QVERIFY(closed.elapsed() < 15000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    }

    // "--help" answers in French, its own options included.
    void helpIsInFrench() {
        QProcess program;
        program.start(QStringLiteral(ORVANEL_PROGRAM), {"--help"});
        QVERIFY(program.waitForFinished(20000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(help.contains("Affiche cette aide."), qPrintable(help));
        QVERIFY2(help.contains("Affiche la version du programme."), qPrintable(help));
        QVERIFY2(help.contains("Dossier des données"), qPrintable(help));
        QVERIFY2(!help.contains("Displays"), qPrintable(help));
    }
};

ORVANEL_UI_TEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
