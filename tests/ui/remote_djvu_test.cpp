// DjVu documents on the web: fetched once into the user layer's cache and shown in the DjVu
// view, from an online work's captioned window too; a refusal of the server, a document too
// large, a connection that fails and a file that is no DjVu document say why, and leave
// nothing in the cache. A local server stands in for the web.
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/launchers/online_works.h"
#include "ui/platform/appdata.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/main");
const QString kToy = QStringLiteral(ORVANEL_DOCUMENT_FIXTURES_DIR "/ref/grk/toy.djvu");

QByteArray response(const QByteArray& status, const QByteArray& body, qint64 announced = -1) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: image/vnd.djvu\r\nContent-Length: " +
           QByteArray::number(announced < 0 ? body.size() : announced) + "\r\nConnection: close\r\n\r\n" + body;
}

// Answers each GET with the canned response of its path; counts the requests.
class LocalServer : public QObject {
public:
    QMap<QByteArray, QByteArray> responses;
    QList<QByteArray> requested;

    bool start() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray head = socket->peek(8192);
                    if (!head.contains("\r\n\r\n")) return;
                    socket->readAll();
                    const QByteArray path = head.split(' ').value(1);
                    requested << path;
                    socket->write(responses.value(path, response("404 Not Found", {})));
                    // A response announcing more than it sends keeps the connection open.
                    if (!path.startsWith("/huge")) socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return server_.listen(QHostAddress::LocalHost, 0);
    }
    QString address(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    QString host() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

QString bodyText(WebBrowser* b) {
    return webtest::evaluate(b->webView(), "document.body ? document.body.innerText : ''").toString();
}

}  // namespace

class RemoteDjvuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> user_;
    LocalServer server_;
    QList<MessageRequest> messages_;

    QStringList cached() const { return QDir(user_->filePath("cache/djvu")).entryList(QDir::Files); }

private slots:
    void initTestCase() {
        QFile toy(kToy);
        QVERIFY2(toy.open(QIODevice::ReadOnly), qPrintable(kToy));
        server_.responses["/Abbott.djvu"] = response("200 OK", toy.readAll());
        server_.responses["/text.djvu"] = response("200 OK", "<html>not a document</html>");
        server_.responses["/huge.djvu"] = response("200 OK", "AT&TFORM", 300LL * 1024 * 1024);
        QVERIFY(server_.start());
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
    }
    void cleanupTestCase() { setMessageHook({}); }
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        server_.requested.clear();
        messages_.clear();
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void onlineWorkShowsTheFetchedDocumentOnce() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->mdiArea()->closeAllSubWindows();
        QVERIFY(changeSetting("maker_download_site", server_.host().toStdString()));
        for (int i = 0; i < 2; ++i) QVERIFY(openOnlineWork("mnuAbbottS_Click"));
        const auto docs = childForms<frmDocument>(main);
        QCOMPARE(docs.size(), 2);
        for (frmDocument* doc : docs) {
            QCOMPARE(doc->windowTitle(), QString("Abbott-Smith Greek Lexicon [en ligne]"));
            QTRY_VERIFY_WITH_TIMEOUT(doc->ctlDoc->showsDjvu(), 20000);
            QVERIFY(doc->ctlDoc->djvuView()->pageCount() > 0);
            QVERIFY(doc->ctlDoc->currentAddress().toLocalFile().startsWith(user_->filePath("cache/djvu/")));
        }
        QCOMPARE(cached().size(), 1);
        // The second window found the file fetched for the first, or both asked at once; a
        // window opened now reads the cache only.
        const qsizetype asked = server_.requested.size();
        QVERIFY(openOnlineWork("mnuAbbottS_Click"));
        QTRY_VERIFY(childForms<frmDocument>(main).last()->ctlDoc->showsDjvu());
        QCOMPARE(server_.requested.size(), asked);
        QVERIFY(messages_.isEmpty());
    }

    void failuresSayWhyAndKeepNothing_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << server_.address("/missing.djvu") << "le serveur a r\u00E9pondu 404.";
        QTest::newRow("too large") << server_.address("/huge.djvu") << "il d\u00E9passe 200 Mo.";
        QTest::newRow("no server") << "http://127.0.0.1:9/Thayer.djvu" << "la connexion a \u00E9chou\u00E9.";
        // Named by the address chosen, not by its cache file.
        QTest::newRow("not DjVu") << server_.address("/text.djvu")
                                  << QString("Impossible d'ouvrir le document \u00AB %1 \u00BB.")
                                         .arg(server_.address("/text.djvu"));
    }
    void failuresSayWhyAndKeepNothing() {
        QFETCH(QString, address);
        QFETCH(QString, said);
        WebBrowser browser;
        browser.resize(600, 400);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.Navigate(address);
        QTRY_VERIFY_WITH_TIMEOUT(bodyText(&browser).contains(said), 20000);
        QVERIFY(!browser.showsDjvu());
        QVERIFY(cached().isEmpty());
    }

    void anotherAddressStopsTheFetch() {
        WebBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.Navigate(server_.address("/huge.djvu"));
        browser.Navigate(QStringLiteral("about:blank"));
        QTest::qWait(300);
        QVERIFY(!bodyText(&browser).contains("Impossible"));
        QVERIFY(cached().isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(RemoteDjvuTest)

#include "remote_djvu_test.moc"
