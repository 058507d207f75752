#include "ui/platform/appdata.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/locale.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webview.h"
#include "ui/shell/startoptions.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QDate>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QTest>
#include <fstream>
#include <map>

using namespace orvanel;
using namespace orvanel::ui;

using webtest::writeBytes;

class PlatformTest : public QObject {
    Q_OBJECT
    QList<QUrl> handedToDesktop_;

public slots:
    // Stands in for the desktop's handlers of every scheme the address tests use.
    void desktopOpens(const QUrl& url) { handedToDesktop_ << url; }

private slots:
    void webEngineFlagsKeepTheEnvironmentsShareProcessesAndLeaveOutWebTransport_data() {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<bool>("sandboxOff");
        QTest::addColumn<QByteArray>("flags");
        const QByteArray wt = "--disable-blink-features=WebTransport";
        const QByteArray rtc = " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        QTest::newRow("none") << QByteArray() << false << wt + " --process-per-site" + rtc;
        QTest::newRow("kept") << QByteArray(" --no-sandbox --disable-gpu ") << false
                              << "--no-sandbox --disable-gpu " + wt + " --process-per-site --no-zygote" + rtc;
        QTest::newRow("given already") << QByteArray("--process-per-site --force-webrtc-ip-handling-policy=default") << false
                                       << "--process-per-site --force-webrtc-ip-handling-policy=default " + wt;
        QTest::newRow("another model") << QByteArray("--renderer-process-limit=3") << false
                                       << "--renderer-process-limit=3 " + wt + rtc;
        QTest::newRow("sandbox off") << QByteArray("--disable-gpu") << true
                                     << "--disable-gpu " + wt + " --process-per-site --no-zygote" + rtc;
        QTest::newRow("zygote asked for") << QByteArray("--no-sandbox --zygote-cmd-prefix=x") << true
                                          << "--no-sandbox --zygote-cmd-prefix=x " + wt + " --process-per-site" + rtc;
        // Features the environment turns off stay off, WebTransport with them.
        QTest::newRow("features off") << QByteArray("--disable-blink-features=Foo  --x") << false
                                      << "--disable-blink-features=Foo,WebTransport --x --process-per-site" + rtc;
        QTest::newRow("already off") << QByteArray("--disable-blink-features=WebTransport") << false
                                     << "--disable-blink-features=WebTransport --process-per-site" + rtc;
    }
    void webEngineFlagsKeepTheEnvironmentsShareProcessesAndLeaveOutWebTransport() {
        QFETCH(QByteArray, environment);
        QFETCH(bool, sandboxOff);
        QFETCH(QByteArray, flags);
        QCOMPARE(webEngineFlags(environment, sandboxOff), flags);
    }

    void qtAndTheWebViewSpeakFrench() {
        WebView view;
        QCOMPARE(view.page()->action(QWebEnginePage::Back)->text(), QString("Précédent"));
        QCOMPARE(view.page()->action(QWebEnginePage::Reload)->text(), QString("Actualiser"));
        QCOMPARE(view.page()->action(QWebEnginePage::ViewSource)->text(), QString("Afficher le code source de la page"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
        QCOMPARE(programLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QString("13/12/2026"));
    }

    void everyByteRoundTrips() {
        std::string all;
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
        const QString q = toQt(all);
        QCOMPARE(q.size(), 256);
        QCOMPARE(fromQt(q), all);
        // Each byte is its own character: no two bytes share one.
        QCOMPARE(QSet<QChar>(q.begin(), q.end()).size(), 256);
    }

    void codePageCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("accented French") << QByteArray("Gen\xE8se \xE9glise") << QString::fromUtf8("Genèse église");
        QTest::newRow("euro and quotes") << QByteArray("\x80 \x93x\x94 \x85") << QString::fromUtf8("€ “x” …");
        QTest::newRow("oe and caron letters") << QByteArray("\x9C\x8A\x9F") << QString::fromUtf8("œŠŸ");
        QTest::newRow("undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                         << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D);
        QTest::newRow("legacy Greek stays letters") << QByteArray("lo,goj avrch.") << QString("lo,goj avrch.");
    }
    void codePageCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::string b(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QCOMPARE(toQt(b), text);
        QCOMPARE(fromQt(text), b);
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        QCOMPARE(fromQt(QString::fromUtf8("λ א €")), std::string("? ? \x80"));
        QCOMPARE(fromQt(QString::fromUtf8("a\U0001F600b")), std::string("a?b"));  // one character, two code units
        QCOMPARE(fromQt(QString(QChar(0x80))), std::string("?"));  // a C1 control no byte maps to
    }

    void addressPartsArePercentEncoded() {
        const QUrl url = AddressBuilder("https://example.org/find?q=")
                             .text(std::string("a&b=c #d/\xE9"))
                             .fixed("&lang=fr")
                             .url();
        QVERIFY(url.isValid());
        QCOMPARE(url.toEncoded(), QByteArray("https://example.org/find?q=a%26b%3Dc%20%23d%2F%C3%A9&lang=fr"));
        QCOMPARE(url.query(QUrl::FullyEncoded), QString("q=a%26b%3Dc%20%23d%2F%C3%A9&lang=fr"));
        QCOMPARE(buildAddress("https://example.org/w/", {"Jean", "3?16"}).toEncoded(),
                 QByteArray("https://example.org/w/Jean3%3F16"));
    }

    void mailAddressEncodesSubjectAndBody() {
        const QUrl url = mailAddress("bugs@example.org", QString::fromUtf8("Bogue & co"), "ligne 1\nligne 2?");
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.toEncoded(),
                 QByteArray("mailto:bugs@example.org?subject=Bogue%20%26%20co&body=ligne%201%0Aligne%202%3F"));
    }

    void programsGetTheirArgumentsUnchanged() {
        QTemporaryDir dir;
        const QString out = dir.filePath("out.txt");
        const QString script = "printf '%s|' \"$@\" > \"$0\"";
        QVERIFY(startProgram("/bin/sh", {"-c", script, out, "a b", "$(touch x)", ";", QString::fromUtf8("é")}));
        QTRY_VERIFY(QFileInfo(out).size() > 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QString::fromUtf8("a b|$(touch x)|;|\xC3\xA9|"));
        QVERIFY(!startProgram(dir.filePath("no-such-program")));
    }

    void compiledHelpAddresses() {
        auto a = parseCompiledHelpAddress("mk:@MSITStore:/data/tools/Aide.chm::/pages/intro.htm");
        QVERIFY(a);
        QCOMPARE(a->file, QString("/data/tools/Aide.chm"));
        QCOMPARE(a->page, QString("pages/intro.htm"));
        a = parseCompiledHelpAddress("MK:@msitstore:/x/Book.chm");
        QVERIFY(a);
        QCOMPARE(a->file, QString("/x/Book.chm"));
        QCOMPARE(a->page, QString());
        QVERIFY(!parseCompiledHelpAddress("/data/tools/Aide.chm"));
    }

    void dataLayers_data() {
        QTest::addColumn<QString>("dataOption");
        QTest::addColumn<QString>("userOption");
        QTest::addColumn<QString>("orvanelData");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("wantData");
        QTest::addColumn<QString>("wantUser");
        QTest::addColumn<bool>("wantBuilt");
        const QString source = ORVANEL_SOURCE_DATA_DIR;
        const QString build = QCoreApplication::applicationDirPath();  // the tests run from the build tree
        QTest::newRow("options win") << "/d" << "/u" << "/env" << "/xdg" << build << "/d" << "/u" << true;
        QTest::newRow("environment") << "" << "" << "/env" << "/xdg" << build << "/env" << "/xdg/orvanel" << true;
        QTest::newRow("build tree") << "" << "" << "" << "" << build << source << "/home/someone/.local/share/orvanel"
                                    << true;
        // An installed program never reads the source tree, even where it exists.
        QTest::newRow("installed") << "" << "" << "" << "" << "/usr/bin" << ORVANEL_INSTALL_DATA_DIR
                                   << "/home/someone/.local/share/orvanel" << false;
        // A build folder copied elsewhere keeps the pictures its build drew beside the program.
        static QTemporaryDir copy;
        QDir().mkpath(copy.filePath("data/tools"));
        QFile::copy(build + "/data/tools/grfontmap.jpg", copy.filePath("data/tools/grfontmap.jpg"));
        QTest::newRow("copied build folder") << "" << "" << "" << "" << copy.path() << ORVANEL_INSTALL_DATA_DIR
                                             << "/home/someone/.local/share/orvanel" << true;
    }
    void dataLayers() {
        QFETCH(QString, dataOption);
        QFETCH(QString, userOption);
        QFETCH(QString, orvanelData);
        QFETCH(QString, xdg);
        QFETCH(QString, programDir);
        QFETCH(QString, wantData);
        QFETCH(QString, wantUser);
        QFETCH(bool, wantBuilt);
        std::map<std::string, QString> env{{"ORVANEL_DATA", orvanelData}, {"XDG_DATA_HOME", xdg},
                                           {"HOME", "/home/someone"}};
        const auto o = resolveStartOptions(dataOption, userOption, [&](const char* n) { return env[n]; }, programDir);
        QCOMPARE(QString::fromStdString(o.dataDir.string()), wantData);
        QCOMPARE(QString::fromStdString(o.userDataDir.string()), wantUser);
        QCOMPARE(!o.builtDataDir.empty(), wantBuilt);
        // The build drew the keyboard pictures into its own tree, not into the source tree's data.
        if (wantBuilt) QVERIFY(QFileInfo::exists(QString::fromStdString((o.builtDataDir / "tools/grfontmap.jpg").string())));
    }

    void aFileMissingFromOneLayerIsTakenFromTheOther() {
        QTemporaryDir data, user;
        writeBytes(data.filePath("tools/Style.css"), "p{}");
        writeBytes(user.filePath("tools/note.png"), "png");
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        // A page of the user layer asking for a style sheet of the data layer, in another case.
        QCOMPARE(layeredFileAddress(QUrl::fromLocalFile(user.filePath("tools/style.css"))),
                 QUrl::fromLocalFile(data.filePath("tools/Style.css")));
        QCOMPARE(layeredFileAddress(QUrl::fromLocalFile(data.filePath("tools/note.png"))),
                 QUrl::fromLocalFile(user.filePath("tools/note.png")));
        // Present files, missing everywhere, outside both layers, web addresses: left alone.
        QCOMPARE(layeredFileAddress(QUrl::fromLocalFile(data.filePath("tools/Style.css"))), QUrl());
        QCOMPARE(layeredFileAddress(QUrl::fromLocalFile(user.filePath("tools/none.css"))), QUrl());
        QCOMPARE(layeredFileAddress(QUrl::fromLocalFile("/etc/orvanel-none/tools/Style.css")), QUrl());
        QCOMPARE(layeredFileAddress(QUrl("https://example.org/tools/Style.css")), QUrl());
        setDataFolder({});
    }

    void onlyWebAndMailAddressesLeaveTheProgram_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://example.org/page?q=1" << true;
        QTest::newRow("https") << "https://example.org/" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://example.org/" << true;
        QTest::newRow("mail") << "mailto:bugs@example.org?subject=x" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("windows share") << "smb://host/share/x.exe" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("relative") << "docs/page.html" << false;
        QTest::newRow("no scheme, a host") << "//example.org/x" << false;
        QTest::newRow("web without host") << "https:///path" << false;
        QTest::newRow("mail without address") << "mailto:?subject=x" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
    }
    void onlyWebAndMailAddressesLeaveTheProgram() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        const QStringList schemes{"http", "https", "mailto", "javascript", "file", "smb", "data"};
        for (const QString& scheme : schemes) QDesktopServices::setUrlHandler(scheme, this, "desktopOpens");
        QStringList refusals;
        const auto previous = setAddressRefusalHook([&](const QString& m) { refusals << m; });
        handedToDesktop_.clear();

        const QUrl url(address);
        QCOMPARE(openAddress(url), opens);

        setAddressRefusalHook(previous);
        for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
        if (opens) {
            QCOMPARE(handedToDesktop_, QList<QUrl>{url});
            QVERIFY(refusals.isEmpty());
            QVERIFY(addressRefusal(url).isEmpty());
        } else {
            QVERIFY(handedToDesktop_.isEmpty());
            QCOMPARE(refusals.size(), 1);
            QCOMPARE(refusals[0], addressRefusal(url));
            if (address.isEmpty())
                QCOMPARE(refusals[0], QString("Aucune adresse à ouvrir : l'adresse est vide."));
            else
                QCOMPARE(refusals[0], QString("L'adresse « %1 » n'est pas ouverte : seules les adresses web (http, "
                                              "https) et de courrier (mailto) sont ouvertes hors du programme.")
                                          .arg(url.toString()));
        }
    }

    void mailGoesThroughTheAddressCheck() {
        QDesktopServices::setUrlHandler("mailto", this, "desktopOpens");
        handedToDesktop_.clear();
        QVERIFY(openMail("bugs@example.org", "Bogue"));
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(handedToDesktop_, QList<QUrl>{mailAddress("bugs@example.org", "Bogue")});
    }

    void settingsComeFromTheUserLayer() {
        QTemporaryDir data, user;
        writeBytes(user.path() + "/tools/orvanel.ini", "# mine\nbug_report_address=moi@exemple.fr\n");
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        QCOMPARE(settingText("bug_report_address"), QString("moi@exemple.fr"));
        QCOMPARE(settingText("net_interlinear_page"), QString("https://netbible.org/interlinear/"));
        QVERIFY(changeSetting("net_interlinear_page", "https://ailleurs.example/i/"));
        QCOMPARE(settingText("net_interlinear_page"), QString("https://ailleurs.example/i/"));
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        QCOMPARE(settingText("net_interlinear_page"), QString("https://ailleurs.example/i/"));
        QCOMPARE(settingText("bug_report_address"), QString("moi@exemple.fr"));
        QVERIFY(QFile(user.path() + "/tools/orvanel.ini").size() > 0);
        setDataFolder({});
        QCOMPARE(settingText("bug_report_address"), QString("bogue@orvanel.org"));
    }
};

ORVANEL_UI_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
