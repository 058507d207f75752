#include "ui/shell/app.h"

#include "ui/platform/appdata.h"
#include "ui/platform/fonts.h"
#include "ui/platform/locale.h"
#include "ui/platform/shell.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/startoptions.h"

#include <QApplication>
#include <QIcon>
#include <QCommandLineParser>
#include <QMessageBox>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace orvanel::ui {

namespace {

const QCommandLineOption kDataOption(QStringLiteral("data"), QStringLiteral("Dossier des données (modules, lex, tools, ref)."),
                                     QStringLiteral("DOSSIER"));
const QCommandLineOption kUserOption(QStringLiteral("user-data"), QStringLiteral("Dossier des fichiers de l'utilisateur."),
                                     QStringLiteral("DOSSIER"));

void nameApplication() {
    // The name only: a display name would be appended to every window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("Orvanel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(ORVANEL_VERSION_MAJOR)
                                                .arg(ORVANEL_VERSION_MINOR)
                                                .arg(ORVANEL_VERSION_PATCH));
}

// The help and version options in French, as the rest of the help.
const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide."));
const QCommandLineOption kVersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Affiche la version du programme."));

// Reads the command line; the help or the version asked for is printed and ends the program.
void readOptions(QCommandLineParser& parser, const QCoreApplication& app) {
    parser.setApplicationDescription(QStringLiteral("Orvanel : étude de la Bible dans ses langues."));
    parser.addOption(kHelpOption);
    parser.addOption(kVersionOption);
    parser.addOption(kDataOption);
    parser.addOption(kUserOption);
    parser.process(app);
    if (parser.isSet(kHelpOption)) parser.showHelp(0);
    if (parser.isSet(kVersionOption)) parser.showVersion();
}

// Whether the command line asks for the options or the version only (before any "--").
bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") return false;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

}  // namespace

int runApplication(int argc, char** argv) {
    // The options and the version are printed without a window system: the windowed
    // application needs a display before it can even read its command line.
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        installFrenchTranslations();
        nameApplication();
        QCommandLineParser parser;
        readOptions(parser, core);  // prints and ends the program
        return 0;
    }

    // Both must be in place before the application and its web engine start.
    prepareFontConfig();
    prepareWebEngine();

    QApplication app(argc, argv);
    installFrenchTranslations();
    nameApplication();

    QCommandLineParser parser;
    readOptions(parser, app);

    const StartOptions options = resolveStartOptions(parser.value(kDataOption), parser.value(kUserOption));
    std::error_code ec;
    if (!std::filesystem::is_directory(options.dataDir, ec))
        QMessageBox::warning(nullptr, QStringLiteral("Orvanel"),
                             QStringLiteral("Le dossier des données \"%1\" est introuvable.")
                                 .arg(QString::fromStdString(options.dataDir.string())));
    setDataFolder(DataFolder(options.dataDir, options.userDataDir, options.builtDataDir));
    // What saves killed part way left behind (a running instance's temporary files stay).
    removeStaleTemporaryFiles(options.userDataDir);
    registerProgramFonts();

    app.setWindowIcon(QIcon(bookPicture(QSize(64, 64))));
    // Addresses and files handed to the desktop: a failure to open them is said.
    installDesktopOpener();
    // Closing the main window ends the program, whatever other windows are open.
    frmMain::setProgramEnd([] { QCoreApplication::exit(0); });
    // The splash comes first; its timers bring up the analysis window and the main window.
    Forms::get<frmSplash>();
    const int rc = app.exec();
    Forms::unloadAll();
    // A page printing to a file when its window closed is given the time to write it.
    waitForPrints(10000);
    // The windows are closed and their files saved. What is left is the web engine's shutdown,
    // which waits for its threads: one held by a page process or by a file it reads must not
    // keep the program running. Past a few seconds the program ends where it stands.
    std::thread([rc] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        std::_Exit(rc);
    }).detach();
    return rc;
}

}  // namespace orvanel::ui
