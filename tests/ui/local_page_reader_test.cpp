// Hostile pages of a copied data folder, each a small fixture: a frame, an object, a form, a
// style sheet, a script, a picture drawn to a canvas, a window opened, links to documents and to
// other schemes, endless dialogs, a page process that crashes or freezes. The text of a file
// outside the data folders never reaches the page, a web server or the desktop's opener; the
// dialogs stay few; the other windows show their pages.
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/local_pages.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "local_web_server.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"
#include "window_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QScreen>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QUdpSocket>
#include <sys/stat.h>
#include <unistd.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineScript>
#include <QUdpSocket>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

using webtest::clickElement;
using webtest::writeBytes;

namespace {

const std::filesystem::path kData = std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data";

// A fixture page with its marks replaced.
std::string fixturePage(const char* name, const QList<std::pair<QString, QString>>& marks) {
    QFile file(QStringLiteral(ORVANEL_FIXTURES_DIR "/web/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString page = QString::fromUtf8(file.readAll());
    for (const auto& [mark, value] : marks) page.replace(mark, value);
    return page.toStdString();
}

// The folders of a test: a data folder, a user layer, and beside them a folder whose files no
// page may show (each holds "SECRET").
struct Folders {
    QTemporaryDir data, user, outside;
    Folders() {
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        writeBytes(outside.filePath("secret.txt"), "SECRET-TXT");
        writeBytes(outside.filePath("secret.css"), "#SECRET-CSS { color: red }");
        writeBytes(outside.filePath("secret.js"), "var stolen = 'SECRET-JS';");
        QImage red(1, 1, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(outside.filePath("secret.png"));
    }
    ~Folders() { setDataFolder({}); }
    QString out() const { return QUrl::fromLocalFile(outside.path()).toString(); }
};

QString innerFrameText(WebView* view, const char* id) {
    return webtest::evaluate(view, QStringLiteral("(function(){try{var d=document.getElementById('%1').contentDocument;"
                                                  "return d&&d.body?d.body.innerText:''}catch(e){return ''}})()")
                                       .arg(QLatin1String(id)))
        .toString();
}

// Answers the page's message boxes as the user does (a click on their first button), noting
// their captions; after reading each for `readingTime` milliseconds. A box still there at the
// next look is clicked again but noted once: it is the same dialog.
struct DialogAnswerer {
    QStringList captions;
    QStringList texts;
    QTimer timer;
    QHash<QWidget*, QElapsedTimer> seen;
    explicit DialogAnswerer(int readingTime = 0) {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this, readingTime] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (readingTime > 0 && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w))) {
                    if (!seen.contains(w)) seen[w].start();
                    if (seen[w].elapsed() < readingTime) continue;
                }
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    seen.remove(w);
                    note(box);
                    QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
                } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
                    seen.remove(w);
                    note(input);
                    input->accept();
                }
            }
        });
        timer.start();
    }
    void note(QWidget* dialog) {
        if (dialog->property("answeredByTest").toBool()) return;
        dialog->setProperty("answeredByTest", true);
        captions << dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) texts << box->text();
    }
};

// The page dialog open now (a page's alert, confirmation or prompt), if any.
QDialog* pageDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String("Message de la page")) return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Runs beside a page that waits for its dialog (the test's own waits stand still inside the
// dialog's loop meanwhile): once the dialog shows, `act` runs; a dialog still there 15 s later is
// answered, so that a fault ends the test rather than holding it.
struct WhileADialogShows {
    QTimer timer;
    QElapsedTimer sinceActed;
    bool answeredByTest = false;
    WhileADialogShows(std::function<QDialog*()> find, std::function<void()> act) {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this, find, act] {
            QDialog* dialog = find();
            if (!dialog) return;
            if (!sinceActed.isValid()) {
                sinceActed.start();
                act();
            } else if (sinceActed.elapsed() > 15000) {
                answeredByTest = true;
                dialog->reject();
            }
        });
        timer.start();
    }
};

// Two pages of one web site: one that only shows a line, one that asks alert after alert.
void serveInnocentAndAlertingPages(webtest::LocalWebServer& server) {
    server.serve("/innocente.htm", "<html><body><p>page innocente</p></body></html>");
    server.serve("/alertes.htm", QByteArray::fromStdString(fixturePage("dialogs.htm", {{"@CALL@", "alert('encore')"}})));
}

}  // namespace

class LocalPageReaderTest : public QObject {
    Q_OBJECT

    RecordingOpener opener_;
    QStringList refusals_;
    AddressRefusalHook previous_;

private slots:
    void init() {
        for (const char* scheme : {"mailto", "file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &opener_, "open");
        previous_ = setAddressRefusalHook([this](const QString& m) { refusals_ << m; });
        opener_.opened.clear();
        refusals_.clear();
    }
    void cleanup() {
        setAddressRefusalHook(previous_);
        for (const char* scheme : {"mailto", "file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    }

    // A data page, and the same page as a browser window's start page: its frame, object and
    // style sheet of a file outside show nothing of it, and its form sent to that file is refused.
    void framesObjectsAndFormsShowNoOutsideFile() {
        Folders f;
        writeBytes(f.data.filePath("modules/cadre.htm"), fixturePage("frame_and_form.htm", {{"@OUT@", f.out()}}));
        WebBrowser browser;
        browser.resize(600, 500);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.Navigate(f.data.filePath("modules/cadre.htm"));
        WebView* view = browser.webView();
        QVERIFY(webtest::loadedText(view).contains("page du cadre"));
        QCOMPARE(view->url().scheme(), QString("orvanel-page"));
        QTest::qWait(1000);
        QVERIFY2(!innerFrameText(view, "f").contains("SECRET"), qPrintable(innerFrameText(view, "f")));
        QVERIFY(!innerFrameText(view, "o").contains("SECRET"));
        clickElement(view, "send");
        QTRY_VERIFY_WITH_TIMEOUT(refusals_.filter("secret.txt").size() == 1, 10000);
        QTest::qWait(500);
        QVERIFY(webtest::loadedText(view).contains("page du cadre"));
        QVERIFY(!webtest::loadedText(view).contains("SECRET"));
        QVERIFY(opener_.opened.isEmpty());
    }

    // A page of the user folder typed into the browser's address box, whose frames, object and
    // embed ask by themselves for what the program refuses (a file of the user folder that
    // would be downloaded, a file: address, a file outside, a web page, a missing document, a
    // mail address): no box comes up, the page stays shown, and the frames get nothing.
    void refusedFramesOfATypedPageSayNothing() {
        Folders f;
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/cadre", "<html><body><p>SECRET-WEB</p></body></html>");
        writeBytes(f.user.filePath("tools/prefs.ini"), "[prefs]\nSECRET-PREFS=1\n");
        writeBytes(f.user.filePath("modules/TC/sub/fichier.bin"), "SECRET-BIN");
        writeBytes(f.user.filePath("modules/TC/sub/evil.html"),
                   fixturePage("refused_frames.htm", {{"@OUT@", f.out()}, {"@SERVER@", server.url("").toString()}}));
        writeBytes(f.user.filePath("modules/TC/depart.htm"), "<html><body><p>depart</p></body></html>");
        setAddressRefusalHook({});
        DialogAnswerer boxes;
        const auto unload = qScopeGuard([] {
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        frmBrowser* browser = Forms::get<frmBrowser>();
        browser->setAddress(f.user.filePath("modules/TC/depart.htm"));
        browser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        WebView* view = browser->brwWebBrowser->webView();
        QVERIFY(webtest::loadedText(view).contains("depart"));
        QLineEdit* box = browser->cboAddress->lineEdit();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "orvanel-page://user/modules/TC/sub/evil.html", Qt::NoModifier, 15);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("texte de la page aux cadres"), 20000);
        // Time for every frame to ask, for a box to come up and for the page to be stopped.
        QTest::qWait(4000);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        const QString shown = webtest::loadedText(view);
        QVERIFY2(shown.contains("texte de la page aux cadres") && shown.contains("fin de la page") &&
                     !shown.contains("SECRET"),
                 qPrintable(shown));
        for (const char* frame : {"prefs", "passwd", "outside", "web", "bin", "djvu", "mail", "object"}) {
            const QString text = innerFrameText(view, frame);
            QVERIFY2(!text.contains("SECRET") && !text.contains("root:"), qPrintable(frame + (": " + text)));
        }
        QCOMPARE(server.requests(), QStringList());
        QVERIFY(opener_.opened.isEmpty());
        // The same file typed by the user is refused with its message, as before.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "orvanel-page://user/tools/prefs.ini", Qt::NoModifier, 15);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 20000);
        QTest::qWait(1000);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("prefs.ini") && boxes.texts[0].contains(QString::fromUtf8("t\u00E9l\u00E9charge")),
                 qPrintable(boxes.texts[0]));
    }

    // The program's reading page, which runs its script: the script reads no outside style
    // sheet's rules, script's globals or picture's pixels, requests nothing, opens no window and
    // goes nowhere by itself, not even from the handler of the user's click; the user's click on
    // a link the page writes goes to the desktop's opener.
    void aReadingPageReadsNothingOutsideAndSendsNothing() {
        Folders f;
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/exfil", "<html><body><p>sorti</p></body></html>");
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        writeBytes(scratch, fixturePage("reading_script.htm",
                                        {{"@OUT@", f.out()}, {"@SERVER@", server.url("").toString()}}));
        allowScriptsInPage(scratch);
        WebView view;
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.load(QUrl::fromLocalFile(scratch));
        QVERIFY(webtest::loadedText(&view).contains("page de lecture"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::title(&view).startsWith("lu"), 10000);
        QVERIFY2(!webtest::title(&view).contains("SECRET") && !webtest::title(&view).contains("px255"),
                 qPrintable(webtest::title(&view)));
        // The page's own timer does not take it to the web.
        QTRY_VERIFY_WITH_TIMEOUT(!refusals_.filter("/timer").isEmpty(), 10000);
        // A click beside the links: the click handler's move and window are refused.
        clickElement(&view, "text");
        QTRY_VERIFY_WITH_TIMEOUT(!refusals_.filter("/exfil").isEmpty() && !refusals_.filter("mailto:").isEmpty(),
                                 10000);
        QTest::qWait(1000);
        QVERIFY(opener_.opened.isEmpty());
        QVERIFY(webtest::loadedText(&view).contains("page de lecture"));
        // A click on the page's own link: that address, and only it, goes to the opener.
        clickElement(&view, "web");
        QTRY_VERIFY_WITH_TIMEOUT(!opener_.opened.isEmpty(), 10000);
        QTest::qWait(1000);
        QCOMPARE(opener_.opened.size(), 1);
        QCOMPARE(opener_.opened[0], server.url("/lien?q=Jean%203:16&v=NET"));
        QVERIFY(webtest::loadedText(&view).contains("page de lecture"));
        // The script rewrites that link to carry the page's text away, and the user clicks it:
        // refused, and the message says which links leave (the user did click).
        refusals_.clear();
        webtest::evaluate(&view, "document.getElementById('web').href = '" + server.url("/reecrit").toString() +
                                     "?d=' + encodeURIComponent(document.body.innerText); 1");
        clickElement(&view, "web");
        QTRY_VERIFY_WITH_TIMEOUT(!refusals_.filter("/reecrit").isEmpty(), 10000);
        QVERIFY2(refusals_.filter("/reecrit")[0].contains(QString::fromUtf8("un lien écrit dans son fichier, sur lequel vous cliquez")),
                 qPrintable(refusals_.join('|')));
        QTest::qWait(500);
        QCOMPARE(opener_.opened.size(), 1);
        // Nothing reached the server: no timer, no click handler's move, no request of the script.
        QCOMPARE(server.requests(), QStringList());
    }

    // Endless alerts, confirmations, prompts and print requests: a few are shown, in French, then
    // the page is stopped with the reason; the window closes.
    void pageDialogsAreBounded() {
        Folders f;
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        for (const QString call : {"alert('encore')", "confirm('encore')", "prompt('encore', 'x')", "window.print()"}) {
            DialogAnswerer answerer;
            writeBytes(scratch, fixturePage("dialogs.htm", {{"@CALL@", call}}));
            allowScriptsInPage(scratch);
            // Gone with the row, also one that fails: its page is no other row's.
            const auto owned = std::make_unique<WebView>();
            WebView* view = owned.get();
            int prints = 0;
            connect(view, &WebView::printAsked, this, [&prints] { ++prints; });
            view->resize(400, 300);
            view->show();
            QSignalSpy ended(view->page(), &QWebEnginePage::renderProcessTerminated);
            view->load(QUrl::fromLocalFile(scratch));
            // The page is stopped by ending its process; a script sent to it before then, while
            // its dialogs hold it, would never be answered.
            QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(QString::fromUtf8("à la suite")), 30000);
            QVERIFY(webtest::loadedText(view).contains(QString::fromUtf8("a été arrêtée")));
            // Named by its place in its folder.
            QVERIFY2(webtest::loadedText(view).contains(QString::fromUtf8("« modules/TC/temp.htm »")),
                     qPrintable(webtest::loadedText(view)));
            QTest::qWait(500);
            QVERIFY2(answerer.captions.size() + prints <= 3, qPrintable(call + answerer.captions.join('|')));
            QVERIFY2(answerer.captions.size() + prints >= 1, qPrintable(call));
            for (const QString& caption : answerer.captions) QCOMPARE(caption, QString("Message de la page"));
        }
    }

    // A script that keeps asking for addresses the program refuses gets a few refusals said, then
    // its page is stopped with the reason, rather than a box for each request.
    void refusalsAskedByAScriptAreBounded() {
        Folders f;
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        writeBytes(scratch, "<html><body><p>flot</p><script>var n = 0; setInterval(function () {"
                            " location.href = 'http://127.0.0.1:9/flot' + (n++); }, 100);</script></body></html>");
        allowScriptsInPage(scratch);
        WebView view;
        view.resize(400, 300);
        view.show();
        view.load(QUrl::fromLocalFile(scratch));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(&view).contains(QString::fromUtf8("à la suite")), 30000);
        QTest::qWait(1500);
        QVERIFY2(!refusals_.isEmpty() && refusals_.size() <= 3, qPrintable(refusals_.join('|')));
    }

    // A page's script asks for a peer connection whose STUN and TURN servers listen on this
    // machine, in its own window and in a frame it makes: neither server hears anything, from the
    // program's page that runs its script or from a web page.
    void noPageReachesAPeer() {
        Folders f;
        QUdpSocket stun;
        QVERIFY(stun.bind(QHostAddress::LocalHost, 0));
        QTcpServer turn;
        QVERIFY(turn.listen(QHostAddress::LocalHost));
        const std::string page = fixturePage("peers.htm", {{"@UDP@", QString::number(stun.localPort())},
                                                           {"@TCP@", QString::number(turn.serverPort())}});
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/pairs.htm", QByteArray::fromStdString(page));
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        writeBytes(scratch, page);
        allowScriptsInPage(scratch);
        for (const QUrl& address : {QUrl::fromLocalFile(scratch), server.url("/pairs.htm")}) {
            WebView view;
            view.resize(400, 300);
            view.show();
            view.load(address);
            QTRY_VERIFY_WITH_TIMEOUT(webtest::title(&view).startsWith("pairs "), 20000);
            const QString tried = webtest::title(&view);
            // No window of the page, its frames' (also one in a shadow tree) included, has a peer
            // connection to make.
            QVERIFY2(!tried.contains(QStringLiteral(":made")), qPrintable(address.toString() + ": " + tried));
            QTest::qWait(4000);
            QVERIFY2(!stun.hasPendingDatagrams(), qPrintable(address.toString() + ": " + tried));
            QVERIFY2(!turn.hasPendingConnections(), qPrintable(address.toString() + ": " + tried));
        }
    }

    // A window whose page asks without end (alert after alert) is closed by its title bar while
    // the alert shows: the other window's page, in the same page process, is not stopped as
    // hung, also once the watchdog's delay is past.
    void closingAWindowWhoseAlertShowsStopsNoOtherPage() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager on this display");
        const int previous = setHungPageTimeout(3000);
        const auto restore = qScopeGuard([previous] { setHungPageTimeout(previous); });
        // Web pages of one site share their page process.
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        serveInnocentAndAlertingPages(server);
        WebView main;
        main.resize(400, 300);
        main.show();
        main.load(server.url("/innocente.htm"));
        QVERIFY(webtest::loadedText(&main).contains("page innocente"));
        QPointer<WebView> asking = new WebView;
        asking->setAttribute(Qt::WA_DeleteOnClose);
        asking->resize(400, 300);
        asking->move(450, 0);
        asking->show();
        QVERIFY(QTest::qWaitForWindowExposed(asking));
        bool shared = false;
        WhileADialogShows closer(pageDialog, [&] {
            shared = asking->page()->renderProcessPid() == main.page()->renderProcessPid();
            QVERIFY(wm::closeAsTheWindowManager(asking));
        });
        asking->load(server.url("/alertes.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(!asking, 40000);
        QVERIFY(!closer.answeredByTest);
        if (!shared) QWARN("the two pages did not share their page process: the fault cannot show");
        QTest::qWait(6000);
        QVERIFY(!pageDialog());
        const QString text = webtest::loadedText(&main);
        QVERIFY2(text.contains("page innocente"), qPrintable(text));
    }

    // A message box of the program's opened from inside an engine's call (a script's answer) and
    // read for longer than the watchdog's delay: once it is answered, no page is stopped as hung.
    void aMessageBoxOpenedFromAScriptsAnswerStopsNoPage() {
        const int previous = setHungPageTimeout(1500);
        const auto restore = qScopeGuard([previous] { setHungPageTimeout(previous); });
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        serveInnocentAndAlertingPages(server);
        WebView view;
        view.resize(400, 300);
        view.show();
        view.load(server.url("/innocente.htm"));
        QVERIFY(webtest::loadedText(&view).contains("page innocente"));
        bool answered = false;
        view.page()->runJavaScript(QStringLiteral("1"), QWebEngineScript::ApplicationWorld,
                                   [&answered](const QVariant&) {
                                       QMessageBox box(QMessageBox::Warning, QStringLiteral("Essai"),
                                                       QStringLiteral("Lu longtemps"), QMessageBox::Ok);
                                       QTimer::singleShot(5000, &box, &QMessageBox::accept);
                                       box.exec();
                                       answered = true;
                                   });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QTest::qWait(2500);
        const QString text = webtest::loadedText(&view);
        QVERIFY2(text.contains("page innocente") && !text.contains(QString::fromUtf8("arrêtée")), qPrintable(text));
    }

    // Alert after alert, each read for a while by the user: the page is stopped for its dialogs
    // in a row, named by its address, never as a page that stopped answering; the other page of
    // its process stays.
    void aDialogLoopIsStoppedForItsDialogs() {
        const int previous = setHungPageTimeout(3000);
        const auto restore = qScopeGuard([previous] { setHungPageTimeout(previous); });
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        serveInnocentAndAlertingPages(server);
        WebView other, asking;
        for (WebView* view : {&other, &asking}) {
            view->resize(400, 300);
            view->show();
        }
        asking.move(450, 0);
        other.load(server.url("/innocente.htm"));
        QVERIFY(webtest::loadedText(&other).contains("page innocente"));
        DialogAnswerer reader(1800);
        QSignalSpy ended(asking.page(), &QWebEnginePage::renderProcessTerminated);
        asking.load(server.url("/alertes.htm"));
        // Stopped by ending its process: no script is sent to the page while its dialogs hold it.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 40000);
        QString said;
        QTRY_VERIFY_WITH_TIMEOUT((said = webtest::loadedText(&asking)).contains(QString::fromUtf8("a été arrêtée")), 40000);
        QVERIFY2(said.contains(QString::fromUtf8("3 fenêtres à la suite")) &&
                     said.contains(QStringLiteral("\u00AB %1 \u00BB").arg(server.url("/alertes.htm").toString())),
                 qPrintable(said));
        QVERIFY(reader.captions.size() <= 3);
        QTest::qWait(1000);
        const QString text = webtest::loadedText(&other);
        QVERIFY2(text.contains("page innocente"), qPrintable(text));
    }

    // A second name (hard link) in the data folder of a file outside: never served; the page says
    // why.
    void aSecondNameOfAnOutsideFileIsNotServed() {
        Folders f;
        QVERIFY(QDir().mkpath(f.data.filePath("modules")));
        QCOMPARE(::link(f.outside.filePath("secret.txt").toLocal8Bit().constData(),
                        f.data.filePath("modules/double.htm").toLocal8Bit().constData()),
                 0);
        WebView view;
        view.resize(500, 400);
        view.show();
        view.load(QUrl::fromLocalFile(f.data.filePath("modules/double.htm")));
        const QString said = webtest::loadedText(&view);
        QVERIFY2(said.contains("plusieurs liens") && said.contains("modules/double.htm") && !said.contains("SECRET"),
                 qPrintable(said));
    }

    // A web server's redirect to a file or to a page of the program: the program's refusal is
    // said, never the web engine's error page, and nothing of the file is shown.
    void serverRedirectsAreRefusedByTheProgram() {
        Folders f;
        writeBytes(f.data.filePath("modules/page.htm"), "<html><body><p>page des donnees</p></body></html>");
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.redirect("/vers-fichier", QUrl::fromLocalFile(f.outside.filePath("secret.txt")).toEncoded());
        server.redirect("/vers-page", "orvanel-page://data/modules/page.htm");
        server.serve("/depart.htm", "<html><body><p>depart</p><a id=fichier href=\"/vers-fichier\">fichier</a> "
                                    "<a id=page href=\"/vers-page\">page</a></body></html>");
        WebView view;
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        struct Case {
            const char* id;
            const char* named;
        };
        for (const Case& c : {Case{"fichier", "/vers-fichier"}, Case{"page", "/vers-page"}}) {
            refusals_.clear();
            view.load(server.url("/depart.htm"));
            QTRY_VERIFY2_WITH_TIMEOUT(webtest::loadedText(&view).contains("depart"), c.id, 20000);
            clickElement(&view, c.id);
            QTRY_VERIFY2_WITH_TIMEOUT(!refusals_.isEmpty(), c.id, 10000);
            QTest::qWait(1000);
            QVERIFY2(refusals_.size() == 1 && refusals_[0].contains(c.named), qPrintable(refusals_.join('|')));
            const QString shown = webtest::loadedText(&view);
            QVERIFY2(!shown.contains("SECRET") && !shown.contains("ERR_") && !shown.contains("page des donn"),
                     qPrintable(shown));
        }
    }

    // Links to documents: a DjVu file outside, a link of the data folder to it, and a help file
    // outside never reach the program's readers; a DjVu file of the data folder does.
    void documentLinksPassTheFolderCheck() {
        Folders f;
        const QString djvu = QString::fromStdString((kData / "ref" / "heb" / "Driver_Tenses.djvu").string());
        webtest::copyInto(djvu.toStdString(), f.outside.filePath("Driver.djvu"));
        webtest::copyInto(djvu.toStdString(), f.data.filePath("ref/Driver.djvu"));
        webtest::copyInto((kData / "tools" / "Aide.chm").string(), f.outside.filePath("Aide.chm"));
        QVERIFY(QDir().mkpath(f.data.filePath("modules")));
        QVERIFY(QFile::link(f.outside.filePath("Driver.djvu"), f.data.filePath("modules/lien.djvu")));
        writeBytes(f.data.filePath("modules/documents.htm"),
                   fixturePage("documents.htm", {{"@OUTPATH@", f.outside.path()}, {"@OUT@", f.out()}}));
        WebBrowser browser;
        browser.resize(600, 500);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        for (const char* id : {"djvu", "linked", "chm"}) {
            refusals_.clear();
            browser.Navigate(f.data.filePath("modules/documents.htm"));
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("documents"), 20000);
            clickElement(browser.webView(), id);
            QTRY_VERIFY_WITH_TIMEOUT(!refusals_.isEmpty() || !webtest::loadedText(browser.webView()).contains("documents"),
                                     20000);
            QTest::qWait(500);
            QVERIFY2(!browser.showsDjvu(), id);
            QVERIFY(browser.currentAddress().scheme() != QLatin1String("orvanel-chm"));
        }
        browser.Navigate(f.data.filePath("modules/documents.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("documents"), 20000);
        clickElement(browser.webView(), "inside");
        QTRY_VERIFY_WITH_TIMEOUT(browser.showsDjvu(), 20000);
        // A PDF of the data folder opens in the program's PDF view.
        webtest::copyInto((kData / "modules" / "HE" / "HE.pdf").string(), f.data.filePath("ref/sample.pdf"));
        browser.Navigate(f.data.filePath("modules/documents.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("documents"), 20000);
        refusals_.clear();
        clickElement(browser.webView(), "pdfinside");
        QTRY_VERIFY_WITH_TIMEOUT(browser.showsPdf(), 20000);
        QVERIFY(refusals_.isEmpty());
    }

    // A page process that crashes: the other window's page is shown again at once; the page
    // that came last to the process says why and is not loaded again. A page process that stops
    // answering with pages that run no script is ended the same way.
    void aCrashedOrFrozenPageProcessTakesNoOtherPage() {
        Folders f;
        writeBytes(f.data.filePath("modules/autre.htm"), "<html><body><p>autre page</p></body></html>");
        writeBytes(f.data.filePath("modules/about.htm"), "<html><body><p>page qui casse</p></body></html>");
        for (const int signal : {SIGSEGV, SIGSTOP}) {
            const int previous = setHungPageTimeout(2000);
            WebView first, second;
            for (WebView* view : {&first, &second}) {
                view->resize(400, 300);
                view->show();
            }
            second.move(450, 0);
            first.load(QUrl::fromLocalFile(f.data.filePath("modules/autre.htm")));
            QVERIFY(webtest::loadedText(&first).contains("autre page"));
            second.load(QUrl::fromLocalFile(f.data.filePath("modules/about.htm")));
            QVERIFY(webtest::loadedText(&second).contains("page qui casse"));
            const qint64 pid = second.page()->renderProcessPid();
            QVERIFY(pid > 0);
            // Whether the other window's page shared the process: then it is shown again.
            const bool shared = first.page()->renderProcessPid() == pid;
            QSignalSpy reloaded(&first, &QWebEngineView::loadFinished);
            QSignalSpy ended(second.page(), &QWebEnginePage::renderProcessTerminated);
            ::kill(static_cast<pid_t>(pid), signal);
            // A frozen process is ended by the watchdog: a script sent to it before then would
            // never be answered.
            QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
            const QString reason = signal == SIGSEGV ? "a fait s'arr\u00EAter" : "ne r\u00E9pondait plus";
            QString said;
            QTRY_VERIFY2_WITH_TIMEOUT((said = webtest::loadedText(&second)).contains(reason), qPrintable(said), 60000);
            QVERIFY2(said.contains("modules/about.htm"), qPrintable(said));
            if (shared) QTRY_VERIFY_WITH_TIMEOUT(reloaded.size() >= 1, 30000);
            QVERIFY(webtest::loadedText(&first).contains("autre page"));
            QTest::qWait(1500);
            QVERIFY(!webtest::loadedText(&second).contains("page qui casse"));
            setHungPageTimeout(previous);
        }
    }

    // Links that leave: a mail link's subject keeps no line break; a page written in its address,
    // a page's source and a download are refused with a message; a form sent to the web from a
    // data page is refused with the program's message, and the server sees nothing.
    void linksThatLeaveAreSaid() {
        Folders f;
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        writeBytes(f.data.filePath("modules/autre.htm"), "<html><body><p>autre page</p></body></html>");
        writeBytes(f.data.filePath("modules/liens.htm"),
                   fixturePage("leaving_links.htm", {{"@SERVER@", server.url("").toString()}}));
        WebView view;
        view.resize(500, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.load(QUrl::fromLocalFile(f.data.filePath("modules/liens.htm")));
        QVERIFY(webtest::loadedText(&view).contains("liens"));
        clickElement(&view, "mail");
        QTRY_COMPARE(opener_.opened.size(), 1);
        const QString mail = opener_.opened[0].toString(QUrl::FullyEncoded);
        const QString subject = mail.section(QLatin1Char('&'), 0, 0);
        QVERIFY2(subject.contains("subject=") && !subject.contains("%0D") && !subject.contains("%0A", Qt::CaseInsensitive) &&
                     mail.contains("body=l1%0D%0Al2"),
                 qPrintable(mail));
        struct Case {
            const char* id;
            const char* said;
        };
        for (const Case& c : {Case{"data", "data:"}, Case{"source", "code source"}, Case{"download", "t\u00E9l\u00E9charge"},
                              Case{"send", "formulaire"}}) {
            refusals_.clear();
            QTRY_VERIFY(webtest::evaluate(&view, "document.getElementById('data').getAttribute('href')").toString()
                            .startsWith("x-orvanel"));
            clickElement(&view, c.id);
            QTRY_VERIFY2_WITH_TIMEOUT(refusals_.size() == 1 && refusals_[0].contains(QString::fromUtf8(c.said)),
                                      qPrintable(c.id + (": " + refusals_.join('|'))), 10000);
            QTest::qWait(300);
            QVERIFY(webtest::loadedText(&view).contains("liens"));
        }
        QCOMPARE(server.requests(), QStringList());
        QCOMPARE(opener_.opened.size(), 1);
    }

    // A window closed as the window manager closes it (its close button, Alt+F4) while its page
    // asks without end: the question is answered "Annuler" and the window goes at once.
    void aWindowClosesWhileItsPageAsks() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager on this display");
        Folders f;
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        for (const QString call : {"confirm('encore')", "prompt('encore', 'x')"}) {
            writeBytes(scratch, fixturePage("dialogs.htm", {{"@CALL@", call}}));
            allowScriptsInPage(scratch);
            QPointer<WebView> view = new WebView;
            view->setAttribute(Qt::WA_DeleteOnClose);
            view->resize(400, 300);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
            QElapsedTimer closing;
            WhileADialogShows closer(pageDialog, [&] {
                closing.start();
                QVERIFY(wm::closeAsTheWindowManager(view));
            });
            view->load(QUrl::fromLocalFile(scratch));
            QTRY_VERIFY2_WITH_TIMEOUT(!view, qPrintable(call), 40000);
            QVERIFY2(!closer.answeredByTest, qPrintable(call));
            QVERIFY2(closing.isValid() && closing.elapsed() < 5000, qPrintable(call));
            QTest::qWait(300);
            QVERIFY(!pageDialog());
        }
    }

    // Document links refused with a message naming the file by its place in its folder and the
    // reason, never a full path: a DjVu link of the data folder to a file outside, a fifo, a
    // relative link climbing out of the folder, a help file outside, a made-up help address, a
    // page outside.
    void refusedDocumentsAreSaidWithoutFullPaths() {
        Folders f;
        webtest::copyInto((kData / "ref" / "heb" / "Driver_Tenses.djvu").string(), f.outside.filePath("Driver.djvu"));
        webtest::copyInto((kData / "tools" / "Aide.chm").string(), f.outside.filePath("Aide.chm"));
        QVERIFY(QDir().mkpath(f.data.filePath("modules")));
        QVERIFY(QFile::link(f.outside.filePath("Driver.djvu"), f.data.filePath("modules/lien.djvu")));
        QCOMPARE(::mkfifo(f.data.filePath("modules/tube.djvu").toLocal8Bit().constData(), 0644), 0);
        QCOMPARE(::link(f.outside.filePath("Driver.djvu").toLocal8Bit().constData(),
                        f.data.filePath("modules/double.djvu").toLocal8Bit().constData()),
                 0);
        webtest::copyInto((kData / "modules" / "HE" / "HE.pdf").string(), f.outside.filePath("secret.pdf"));
        writeBytes(f.outside.filePath("secret.htm"), "<html><body><p>SECRET-HTM</p></body></html>");
        writeBytes(f.data.filePath("modules/documents.htm"),
                   fixturePage("refused_documents.htm", {{"@OUTPATH@", f.outside.path()},
                                                         {"@LONG@", "x"},
                                                         {"@LONGHOST@", QString(300, QLatin1Char('h'))}}));
        WebBrowser browser;
        browser.resize(600, 500);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        struct Case {
            const char* id;
            const char* named;
            const char* reason;
        };
        for (const Case& c : {Case{"linked", "\u00AB modules/lien.djvu \u00BB", "lien qui m\u00E8ne hors du dossier"},
                              Case{"fifo", "\u00AB modules/tube.djvu \u00BB", "pas un fichier ordinaire"},
                              Case{"hard", "\u00AB modules/double.djvu \u00BB", "plusieurs liens"},
                              Case{"climb", "\u00AB Driver.djvu \u00BB", "introuvable"},
                              Case{"chm", "\u00AB Aide.chm \u00BB", "n'est pas dans le dossier du programme"},
                              Case{"chmclimb", "orvanel-chm://data", "fichier d'aide"},
                              Case{"chmscheme", "\u00AB Aide.chm \u00BB", "n'est pas dans le dossier du programme"},
                              Case{"pdf", "\u00AB secret.pdf \u00BB", "n'est pas dans le dossier du programme"},
                              // A page, not a document: named and refused alike.
                              Case{"page", "\u00AB secret.htm \u00BB", "n'est pas dans le dossier du programme"},
                              Case{"longhost", "\u00AB smb:", "seules les adresses web"}}) {
            refusals_.clear();
            browser.Navigate(f.data.filePath("modules/documents.htm"));
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("documents"), 20000);
            clickElement(browser.webView(), c.id);
            QTRY_VERIFY2_WITH_TIMEOUT(refusals_.size() == 1, qPrintable(c.id + (": " + refusals_.join('|'))), 10000);
            const QString said = refusals_[0];
            QVERIFY2(said.contains(QString::fromUtf8(c.named)) && said.contains(QString::fromUtf8(c.reason)),
                     qPrintable(QString(c.id) + ": " + said));
            QVERIFY2(!said.contains(f.data.path()) && !said.contains(f.outside.path()), qPrintable(said));
            QTest::qWait(300);
            QCOMPARE(refusals_.size(), 1);
            QVERIFY(!browser.showsDjvu());
        }
        // The same file opened by a window (a path handed to the browser): its page says so alike.
        browser.Navigate(f.data.filePath("modules/lien.djvu"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("modules/lien.djvu"), 20000);
        const QString shown = webtest::loadedText(browser.webView());
        QVERIFY2(shown.contains("modules/lien.djvu") && shown.contains(QString::fromUtf8("lien qui m\u00E8ne hors")) &&
                     !shown.contains(f.data.path()) && !shown.contains(f.outside.path()),
                 qPrintable(shown));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        browser.Navigate("mk:@MSITStore:" + f.outside.filePath("Aide.chm"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(browser.webView()).contains("Aide.chm"), 20000);
        const QString help = webtest::loadedText(browser.webView());
        QVERIFY2(help.contains(QString::fromUtf8("\u00AB Aide.chm \u00BB")) && !help.contains(f.outside.path()) &&
                     !help.contains(QString::fromUtf8("\u00AB  \u00BB")) && !help.contains("\"\""),
                 qPrintable(help));
    }

    // Pages that a page running scripts frames, whatever their encoding or type: a page in
    // UTF-16, an SVG picture or an XML file as a frame or an object. Their scripts reach no
    // server, by WebTransport, a request or a picture; the SVG still shows as a picture.
    void framedPagesOfEveryKindSendNothing() {
        Folders f;
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
        const std::string call =
            QStringLiteral("try{new WebTransport('https://127.0.0.1:%1/wt')}catch(e){}"
                           "try{fetch('%2fetch')}catch(e){}try{new Image().src='%2image'}catch(e){}")
                .arg(udp.localPort())
                .arg(server.url("/").toString())
                .toStdString();
        const QString u16page = QString::fromStdString("<html><body><p>u16</p><script>" + call + "</script></body></html>");
        std::string u16 = "\xFF\xFE";
        for (const QChar c : u16page) {
            u16 += static_cast<char>(c.unicode() & 0xFF);
            u16 += static_cast<char>(c.unicode() >> 8);
        }
        writeBytes(f.user.filePath("modules/TC/u16.htm"), u16);
        writeBytes(f.user.filePath("modules/TC/doc.svg"),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\"><rect width=\"20\" "
                   "height=\"20\" fill=\"red\"/><script>" + call + "</script></svg>");
        writeBytes(f.user.filePath("modules/TC/doc.xml"),
                   "<r><script xmlns=\"http://www.w3.org/1999/xhtml\">" + call + "</script></r>");
        const QString scratch = f.user.filePath("modules/TC/temp.htm");
        writeBytes(scratch, fixturePage("scripted_frames.htm", {}));
        allowScriptsInPage(scratch);
        WebView view;
        view.resize(600, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.load(QUrl::fromLocalFile(scratch));
        QVERIFY(webtest::loadedText(&view).contains("page de lecture"));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::evaluate(&view, "document.getElementById('pic').naturalWidth").toInt() == 20, 10000);
        QTest::qWait(4000);
        QVERIFY2(!udp.hasPendingDatagrams(), "a frame's script reached the UDP port");
        QCOMPARE(server.requests(), QStringList());
    }

    // Refusals said while the engine waits for the program's answer (a link asking for a new
    // window, a download): a box the user leaves open past the watchdog's delay stops no page.
    void aRefusalBoxLeftOpenStopsNoPage() {
        Folders f;
        writeBytes(f.data.filePath("modules/fichier.bin"), "binaire");
        writeBytes(f.data.filePath("modules/liens.htm"),
                   fixturePage("new_window_links.htm", {{"@OUT@", f.out()}, {"@SERVER@", "http://127.0.0.1:9"}}));
        setAddressRefusalHook({});
        const int previous = setHungPageTimeout(2000);
        const auto restore = qScopeGuard([previous] { setHungPageTimeout(previous); });
        WebView view;
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.load(QUrl::fromLocalFile(f.data.filePath("modules/liens.htm")));
        QVERIFY(webtest::loadedText(&view).contains("liens nouvelle fenetre"));
        const auto findBox = []() -> QDialog* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
            return nullptr;
        };
        struct Case {
            const char* id;
            const char* said;
        };
        for (const Case& c : {Case{"outside", "secret.txt"}, Case{"bin", "t\u00E9l\u00E9charge"}}) {
            QString text;
            WhileADialogShows reader(findBox, [&] {
                QTimer::singleShot(5000, [&, findBox] {
                    auto* box = static_cast<QMessageBox*>(findBox());
                    if (!box) return;
                    text = box->text();
                    QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
                });
            });
            clickElement(&view, c.id);
            QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 30000);
            QVERIFY(!reader.answeredByTest);
            QVERIFY2(text.contains(QString::fromUtf8(c.said)), qPrintable(text));
            QTest::qWait(3000);
            const QString shown = webtest::loadedText(&view);
            QVERIFY2(shown.contains("liens nouvelle fenetre") && !shown.contains(QString::fromUtf8("arrêtée")),
                     qPrintable(c.id + (": " + shown)));
        }
    }

    // Links asking for a new window on a data page go where the same link without it goes: a web
    // page and a page of the folders are shown, a file outside and a document above the folder
    // are refused with the message.
    void newWindowLinksGoWhereTheSameLinkGoes() {
        Folders f;
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/web.htm", "<html><body><p>page du web</p></body></html>");
        writeBytes(f.data.filePath("modules/autre.htm"), "<html><body><p>autre page</p></body></html>");
        writeBytes(f.data.filePath("modules/liens.htm"),
                   fixturePage("new_window_links.htm", {{"@OUT@", f.out()}, {"@SERVER@", server.url("").toString()}}));
        WebView view;
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        struct Case {
            const char* id;
            const char* shown;    // the page then shown, or
            const char* refused;  // what the refusal says
        };
        for (const Case& c : {Case{"web", "page du web", nullptr}, Case{"page", "autre page", nullptr},
                              Case{"outside", nullptr, "secret.txt"},
                              Case{"climb", nullptr, "\u00AB outside/Driver.djvu \u00BB n'est pas affich\u00E9 : il est introuvable"}}) {
            refusals_.clear();
            view.load(QUrl::fromLocalFile(f.data.filePath("modules/liens.htm")));
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(&view).contains("liens nouvelle fenetre"), 20000);
            clickElement(&view, c.id);
            if (c.shown) {
                QTRY_VERIFY2_WITH_TIMEOUT(webtest::loadedText(&view).contains(c.shown), qPrintable(c.id), 20000);
                QVERIFY(refusals_.isEmpty());
            } else {
                QTRY_VERIFY2_WITH_TIMEOUT(refusals_.size() == 1 && refusals_[0].contains(QString::fromUtf8(c.refused)),
                                          qPrintable(c.id + (": " + refusals_.join('|'))), 10000);
            }
        }
        // The web page once (its site's icon aside).
        QStringList asked = server.requests();
        asked.removeAll("/favicon.ico");
        QVERIFY2(asked == QStringList{"/web.htm"}, qPrintable(server.requests().join('|')));
    }

    // An XHTML page of the data folder shows with its XML declaration and doctype.
    void anXhtmlPageShows() {
        Folders f;
        writeBytes(f.data.filePath("modules/page.xhtml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
                   "Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html "
                   "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>x</title></head><body><p>page "
                   "xhtml \xC3\xA9</p></body></html>");
        WebView view;
        view.resize(500, 400);
        view.show();
        view.load(QUrl::fromLocalFile(f.data.filePath("modules/page.xhtml")));
        const QString shown = webtest::loadedText(&view);
        QVERIFY2(shown.contains(QString::fromUtf8("page xhtml \u00E9")) && !shown.contains("error", Qt::CaseInsensitive),
                 qPrintable(shown));
        QCOMPARE(webtest::evaluate(&view, "document.compatMode").toString(), QString("CSS1Compat"));
    }

    // The refusal of a very long address, in its message box, stays within a 1024-pixel screen.
    void aLongRefusedAddressStaysOnTheScreen() {
        Folders f;
        writeBytes(f.data.filePath("modules/documents.htm"),
                   fixturePage("refused_documents.htm", {{"@OUTPATH@", f.outside.path()},
                                                         {"@LONG@", QString(600, QLatin1Char('w'))}}));
        setAddressRefusalHook({});
        WebView view;
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.load(QUrl::fromLocalFile(f.data.filePath("modules/documents.htm")));
        QVERIFY(webtest::loadedText(&view).contains("documents"));
        QRect frame;
        QString text;
        const auto findBox = []() -> QDialog* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
            return nullptr;
        };
        WhileADialogShows reader(findBox, [&] {
            QTimer::singleShot(1000, [&, findBox] {
                auto* box = static_cast<QMessageBox*>(findBox());
                if (!box) return;
                frame = wm::managedByWindowManager() ? wm::frameOnScreen(box) : box->frameGeometry();
                text = box->text();
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            });
        });
        clickElement(&view, "long");
        QTRY_VERIFY_WITH_TIMEOUT(!frame.isNull(), 20000);
        QVERIFY(!reader.answeredByTest);
        const QRect screen = view.screen()->availableGeometry();
        QVERIFY2(text.contains("smb://serveur/www") && text.contains("/fin.htm"), qPrintable(text));
        QVERIFY2(screen.contains(frame) && frame.width() <= 1024,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }
};

ORVANEL_UI_TEST_MAIN(LocalPageReaderTest)
#include "local_page_reader_test.moc"
