// The links of data pages and notes: a local file opens only inside the data folder and the user
// layer, a mail address leaves with its addresses, subject and body only, a page goes nowhere by
// itself, a "javascript:" link says it is refused, and a page taken from a data page keeps its
// relative links.
#include "core/text/safe_html.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/local_pages.h"
#include "ui/platform/shell.h"
#include "ui/platform/webview.h"
#include "ui/views/page_actions.h"
#include "local_web_server.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvanel;
using namespace orvanel::ui;

using webtest::writeBytes;

// Stands in for the desktop's opener: records every address handed to it.
namespace {

using webtest::clickElement;

}  // namespace

class LinkRulesTest : public QObject {
    Q_OBJECT

    RecordingOpener opener_;
    QStringList refusals_;
    AddressRefusalHook previous_;
    QStringList messages_;

private slots:
    void init() {
        QDesktopServices::setUrlHandler("mailto", &opener_, "open");
        QDesktopServices::setUrlHandler("file", &opener_, "open");
        previous_ = setAddressRefusalHook([this](const QString& m) { refusals_ << m; });
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        opener_.opened.clear();
        refusals_.clear();
    }
    void cleanup() {
        setAddressRefusalHook(previous_);
        setMessageHook({});
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("file");
        setDataFolder({});
    }

    // In a data page and in a note: a file outside the two layers is refused (a link leading
    // out of the folder too), a mail address reaches the mail program without its other fields,
    // a "javascript:" link is refused with a message, and a file of the data folder opens.
    void localFilesAndMailLeaveOnlyWithinTheRules() {
        QTemporaryDir data, user, outside;
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        writeBytes(outside.filePath("secret.txt"), "secret");
        QVERIFY(QDir().mkpath(data.filePath("modules")));
        QVERIFY(QFile::link(outside.filePath("secret.txt"), data.filePath("modules/lien.txt")));
        writeBytes(data.filePath("modules/autre.htm"), "<html><body><p>autre page</p></body></html>");
        const std::string links =
            "<html><body><p>liens</p>"
            "<p><a id=passwd href='file:///etc/passwd'>passwd</a></p>"
            "<p><a id=out href='" + QUrl::fromLocalFile(data.filePath("modules/lien.txt")).toString().toStdString() +
            "'>lien</a></p>"
            "<p><a id=mail href='mailto:a@b.c?attach=/etc/passwd&amp;Subject=Salut%20%C3%A0%20toi&amp;"
            "X-Mailer=x&amp;cc=d@e.f&amp;body=L%C3%A0%26co&amp;attachment=/etc/shadow'>courrier</a></p>"
            "<p><a id=js href='javascript:document.title=1'>script</a></p>"
            "<p><a id=inside href='" + QUrl::fromLocalFile(data.filePath("modules/autre.htm")).toString().toStdString() +
            "'>autre</a></p></body></html>";
        writeBytes(data.filePath("modules/liens.htm"), links);
        writeBytes(user.filePath("modules/NP/note.htm"), safeHtml(links));
        struct Case {
            QString page;
            bool scriptLink;  // notes lose their "javascript:" links
        };
        for (const Case& c : {Case{data.filePath("modules/liens.htm"), true},
                              Case{user.filePath("modules/NP/note.htm"), false}}) {
            opener_.opened.clear();
            refusals_.clear();
            WebView view;
            view.resize(400, 400);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            view.load(QUrl::fromLocalFile(c.page));
            QVERIFY(webtest::loadedText(&view).contains("liens"));
            QStringList ids{"passwd", "out", "mail"};
            if (c.scriptLink) {
                QTRY_VERIFY(!webtest::evaluate(&view, "document.getElementById('js').getAttribute('href')")
                                 .toString()
                                 .startsWith("javascript:"));
                ids << "js";
            }
            for (const QString& id : ids) clickElement(&view, id);
            QTRY_COMPARE(opener_.opened.size(), 1);
            QCOMPARE(opener_.opened[0].toString(QUrl::FullyEncoded),
                     QString("mailto:a@b.c?subject=Salut%20%C3%A0%20toi&cc=d@e.f&body=L%C3%A0%26co"));
            QTRY_COMPARE(refusals_.size(), c.scriptLink ? 3 : 2);
            QTest::qWait(500);
            QCOMPARE(shownFileAddress(view.url()), QUrl::fromLocalFile(c.page));
            // The files named by their place in their folder (by their name alone elsewhere), with
            // the reason, never by a full path.
            QStringList said{QString::fromUtf8("« passwd » n'est pas affiché : il n'est pas dans le dossier du programme"),
                             QString::fromUtf8("« modules/lien.txt » n'est pas affiché : c'est un lien qui mène hors")};
            if (c.scriptLink) said << "javascript:document.title=1";
            for (const QString& text : said)
                QVERIFY2(refusals_.filter(text).size() == 1, qPrintable(refusals_.join('\n')));
            QVERIFY2(refusals_.filter("/etc/").isEmpty() && refusals_.filter(data.path()).isEmpty() &&
                         refusals_.filter(outside.path()).isEmpty(),
                     qPrintable(refusals_.join('\n')));
            QCOMPARE(webtest::title(&view), QString());
            QCOMPARE(opener_.opened.size(), 1);

            // A file of the data folder opens in the view.
            clickElement(&view, "inside");
            QTRY_COMPARE(shownFileAddress(view.url()), QUrl::fromLocalFile(data.filePath("modules/autre.htm")));
            QVERIFY(webtest::loadedText(&view).contains("autre page"));
        }
    }

    // A data page that sends itself elsewhere ("refresh" heading) stays where it is and says why,
    // to a local page as to a web one; the web server sees nothing.
    void aDataPageGoesNowhereByItself() {
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/x.htm", "<html><body>web</body></html>");
        QTemporaryDir data, user;
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        writeBytes(data.filePath("modules/autre.htm"), "<html><body><p>autre page</p></body></html>");
        writeBytes(data.filePath("modules/local.htm"),
                   "<html><head><meta http-equiv=refresh content='0;url=autre.htm'></head><body><p>reste</p></body></html>");
        writeBytes(data.filePath("modules/web.htm"),
                   "<html><head><meta http-equiv=refresh content='0;url=" + server.url("/x.htm").toString().toStdString() +
                       "'></head><body><p>reste</p></body></html>");
        for (const QString& name : {QString("local.htm"), QString("web.htm")}) {
            refusals_.clear();
            WebView view;
            view.resize(400, 300);
            view.show();
            const QUrl page = QUrl::fromLocalFile(data.filePath("modules/" + name));
            view.load(page);
            QVERIFY(webtest::loadedText(&view).contains("reste"));
            QTRY_COMPARE(refusals_.size(), 1);
            QTest::qWait(1000);
            QCOMPARE(shownFileAddress(view.url()), page);
            QVERIFY(webtest::loadedText(&view).contains("reste"));
            QVERIFY2(refusals_[0].contains(name == "local.htm" ? "autre.htm" : "/x.htm"), qPrintable(refusals_[0]));
            QVERIFY2(refusals_[0].contains(QStringLiteral("d'elle-m\u00EAme")), qPrintable(refusals_[0]));
        }
        QCOMPARE(server.requests(), QStringList());
    }

    // The refusal of a clicked link, read for longer than the watchdog waits, stops no page: the
    // message box comes once the engine has its answer.
    void aRefusalReadForLongStopsNoPage() {
        QTemporaryDir data, user;
        setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
        writeBytes(data.filePath("modules/lien.htm"),
                   "<html><body><p>reste</p><a id=out href='file:///etc/passwd'>dehors</a></body></html>");
        const AddressRefusalHook refusalHook = setAddressRefusalHook({});
        setMessageHook({});
        WebView view;
        view.resize(400, 300);
        view.show();
        view.load(QUrl::fromLocalFile(data.filePath("modules/lien.htm")));
        QVERIFY(webtest::loadedText(&view).contains("reste"));
        // The box is left open past the watchdog's 8 seconds, then closed as the user does.
        bool boxSeen = false;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&boxSeen] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxSeen = true;
                box->close();
            }
        });
        closer.start(9500);
        clickElement(&view, "out");
        QTRY_VERIFY_WITH_TIMEOUT(!closer.isActive(), 15000);
        QVERIFY(boxSeen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        setAddressRefusalHook(refusalHook);
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        const QString shown = webtest::loadedText(&view);
        QVERIFY2(shown.contains("reste") && !shown.contains(QStringLiteral("arr\u00EAt\u00E9e")), qPrintable(shown));
    }

    // A page taken from a data page and shown from the working page (or from memory when the
    // user layer takes no writes) follows its relative links from the data page's own place.
    void aPageFromADataPageKeepsItsRelativeLinks() {
        for (const bool readOnly : {false, true}) {
            QTemporaryDir data, user;
            if (readOnly) writeBytes(user.filePath("modules"), "not a folder");
            setDataFolder(DataFolder(data.path().toStdString(), user.path().toStdString()));
            writeBytes(data.filePath("modules/VIN/suite.htm"), "<html><body><p>la suite</p></body></html>");
            writeBytes(data.filePath("modules/VIN/mat.htm"), "<p>chapitre</p>");
            WebView view;
            view.resize(400, 300);
            view.show();
            showBuiltPage(&view, "\\modules\\TC\\temp.htm", "<p>entr&eacute;e <a id=rel href='suite.htm'>suite</a></p>",
                          std::filesystem::path(data.filePath("modules/VIN/mat.htm").toStdString()));
            QVERIFY(webtest::loadedText(&view).contains("entr"));
            clickElement(&view, "rel");
            QTRY_COMPARE(shownFileAddress(view.url()), QUrl::fromLocalFile(data.filePath("modules/VIN/suite.htm")));
            QVERIFY(webtest::loadedText(&view).contains("la suite"));
        }
    }
};

ORVANEL_UI_TEST_MAIN(LinkRulesTest)
#include "link_rules_test.moc"
