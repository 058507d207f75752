// The in-program browser as the user drives it: addresses typed letter by letter into its
// address box (a refusal met on the way is said in the page and takes no key), « Précédent » and
// « Suivant » over the pages of a typing, the address box and the caption following the page or
// document shown (never a disk path, never a raw "data:" address), and documents and links of
// a web page served by a local server.
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "local_web_server.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineHistory>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/main");
const QString kDocuments = QStringLiteral(ORVANEL_DOCUMENT_FIXTURES_DIR);

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BrowserWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList said_;  // messages and refusals, as boxes would show them

    QString userFile(const QString& name) const { return user_->filePath(name); }

    frmBrowser* openBrowser(const QString& address) {
        frmBrowser* browser = Forms::get<frmBrowser>();
        browser->setAddress(address);
        browser->activateWindow();
        // The keys typed go to the window in front, as the user's do.
        if (!QTest::qWaitForWindowActive(browser)) qWarning("the browser window is not active");
        return browser;
    }

    QLineEdit* addressBox(frmBrowser* browser) { return browser->cboAddress->lineEdit(); }

    // Types an address as the user does: a click in the box, all of it chosen, each letter in
    // turn (each one navigating), then Enter.
    void typeAddress(frmBrowser* browser, const QString& address, bool enter = true) {
        QLineEdit* box = addressBox(browser);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, address, Qt::NoModifier, 15);
        if (enter) QTest::keyClick(box, Qt::Key_Return);
    }

    // Types an address letter by letter at a reader's pace: each letter's page is there before the
    // next letter, so that each one leaves a page in the history.
    void typeEachLetterShown(frmBrowser* browser, const QString& address) {
        QLineEdit* box = addressBox(browser);
        QWebEngineHistory* history = browser->brwWebBrowser->webView()->history();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar letter : address) {
            const QUrl before = history->currentItem().url();
            QTest::keyClicks(box, QString(letter));
            QTRY_VERIFY_WITH_TIMEOUT(history->currentItem().url() != before, 10000);
        }
    }

    // Types another page's name over the end of the address shown: the old name chosen with
    // Shift+Left from the end of the box, the new one typed letter by letter (each navigating), Enter.
    void typeOverName(frmBrowser* browser, const QString& oldName, const QString& newName) {
        QLineEdit* box = addressBox(browser);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_End);
        for (qsizetype i = 0; i < oldName.size(); ++i) QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(box, newName, Qt::NoModifier, 15);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Waits for a page of the user's folder as the user sees it: its text, its address in the box
    // and its title in the caption once it has come (no page of the address still coming, as the
    // one Enter asks for again).
    void waitForPage(frmBrowser* browser, const QString& text, const QString& name, const QString& title,
                     const QString& gesture) {
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_VERIFY2_WITH_TIMEOUT(webtest::loadedText(view).contains(text),
                                  qPrintable(gesture + " to " + name + ": " + webtest::loadedText(view)), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(browser->cboAddress->currentText(), "orvanel-page://user/pages/" + name, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(!browser->isBusy() && browser->windowTitle() == title,
                                  qPrintable(gesture + " to " + name + ": " + browser->windowTitle()), 20000);
    }

    // The refused downloads of the addresses typed are all said before the window closes: the
    // engine may still hand one over a while later.
    void waitForRefusalsToCome(const std::function<qsizetype()>& said) {
        for (int i = 0; i < 8; ++i) {
            const qsizetype before = said();
            QTest::qWait(1500);
            if (said() == before) return;
        }
    }

    void clickTool(frmBrowser* browser, const char* key) {
        QWidget* button = browser->tbToolBar->widgetForAction(browser->toolBarButton(key));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { said_ << m.text; });
        setAddressRefusalHook([this](const QString& m) { said_ << m; });
    }
    void cleanupTestCase() {
        setMessageHook({});
        setAddressRefusalHook({});
    }
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        said_.clear();
        webtest::writeBytes(userFile("pages/depart.htm"),
                            "<html><head><title>Depart</title></head><body><p>page de depart</p>"
                            "<p><a id=\"suite\" href=\"suite.htm\">la suite</a></p></body></html>");
        webtest::writeBytes(userFile("pages/suite.htm"),
                            "<html><head><title>Suite</title></head><body><p>page suivante</p></body></html>");
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Typed addresses, refused or shown, then « Précédent » and « Suivant »: the page of the
    // address typed before and the page the typing ended on, the address box showing each page's
    // own address (the program's, not the disk's); a refused address is named in the page and in
    // the caption, never by the raw address of its message page.
    void typedAddressesThenBackAndForward() {
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        QCOMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/depart.htm"));

        typeAddress(browser, "file:///etc/passwd");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(QString::fromUtf8("\u00AB passwd \u00BB")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(browser->windowTitle().contains("passwd"), 10000);
        QVERIFY2(!browser->windowTitle().startsWith("data:"), qPrintable(browser->windowTitle()));
        QCOMPARE(browser->cboAddress->currentText(), QString("file:///etc/passwd"));  // as typed

        typeAddress(browser, userFile("pages/suite.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Suite"), 20000);
        QCOMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/suite.htm"));
        // The page the typing ended on is there, as the user sees it, before « Précédent ».
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page suivante"), 20000);

        const QString refused = QString::fromUtf8("\u00AB passwd \u00BB");
        clickTool(browser, "Back");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(refused), 20000);
        QTRY_COMPARE(browser->cboAddress->currentText(), QString("file:///etc/passwd"));
        clickTool(browser, "Forward");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page suivante"), 20000);
        QTRY_COMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/suite.htm"));
        QVERIFY2(!browser->cboAddress->currentText().contains(user_->path()), qPrintable(browser->cboAddress->currentText()));
        // Back and forth again: the same two pages.
        clickTool(browser, "Back");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(refused), 20000);
        clickTool(browser, "Forward");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page suivante"), 20000);
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // Each address typed is one step of « Précédent » and « Suivant », however many letters it took
    // and two in a row as well; a link followed between two typings is a step of its own.
    void eachTypedAddressIsOneStep() {
        for (const char* name : {"a", "b", "c"})
            webtest::writeBytes(userFile(QString("pages/%1.htm").arg(name)),
                                std::string("<html><head><title>") + name + "</title></head><body><p>page " + name +
                                    "</p><p><a id=\"suite\" href=\"suite.htm\">la suite</a></p></body></html>");
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        // Each page as the user reaches it, waited for as the user sees it before the next gesture.
        struct Step {
            QString text, name, title;
            std::function<void()> reach;
        };
        const QList<Step> steps = {
            {"page de depart", "depart.htm", "Depart", [] {}},
            {"page a", "a.htm", "a", [&] { typeOverName(browser, "depart.htm", "a.htm"); }},
            {"page suivante", "suite.htm", "Suite", [&] { webtest::clickElement(view, "suite"); }},
            {"page b", "b.htm", "b", [&] { typeOverName(browser, "suite.htm", "b.htm"); }},
            {"page c", "c.htm", "c", [&] { typeOverName(browser, "b.htm", "c.htm"); }},
        };
        for (const Step& step : steps) {
            step.reach();
            waitForPage(browser, step.text, step.name, step.title, "reached");
            if (QTest::currentTestFailed()) return;
        }
        for (qsizetype i = steps.size() - 2; i >= 0 && !QTest::currentTestFailed(); --i) {
            clickTool(browser, "Back");
            waitForPage(browser, steps[i].text, steps[i].name, steps[i].title, "Back");
        }
        for (qsizetype i = 1; i < steps.size() && !QTest::currentTestFailed(); ++i) {
            clickTool(browser, "Forward");
            waitForPage(browser, steps[i].text, steps[i].name, steps[i].title, "Forward");
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A long address typed as fast as the keys come, then Enter: the page of the whole address is
    // the one shown, however the pages of its letters came, and it is one step after the page
    // before the typing, both ways.
    void longAddressTypedFastEndsOnItsPage() {
        const QString name = "une-page-au-nom-assez-long-pour-bien-des-lettres.htm";
        webtest::writeBytes(userFile("pages/" + name),
                            "<html><head><title>Longue</title></head><body><p>page au long nom</p></body></html>");
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        waitForPage(browser, "page de depart", "depart.htm", "Depart", "opened");
        // By its page address and by its path on the disk, each twice.
        for (int round = 0; round < 4 && !QTest::currentTestFailed(); ++round) {
            QLineEdit* box = addressBox(browser);
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, round % 2 ? userFile("pages/" + name) : "orvanel-page://user/pages/" + name);
            QTest::keyClick(box, Qt::Key_Return);
            waitForPage(browser, "page au long nom", name, "Longue", "typed");
            // Nothing still coming takes the page away.
            QTest::qWait(1500);
            QVERIFY2(webtest::loadedText(view).contains("page au long nom"), qPrintable(webtest::loadedText(view)));
            QCOMPARE(browser->cboAddress->currentText(), "orvanel-page://user/pages/" + name);
            clickTool(browser, "Back");
            waitForPage(browser, "page de depart", "depart.htm", "Depart", "Back");
            clickTool(browser, "Forward");
            waitForPage(browser, "page au long nom", name, "Longue", "Forward");
            browser->setAddress(userFile("pages/depart.htm"));
            waitForPage(browser, "page de depart", "depart.htm", "Depart", "asked again");
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // The engine keeps the last 50 pages of the history: a typing of 49 letters moves the page
    // before it to a lower place, one of 55 drops it. « Précédent » still shows that page (asked
    // for anew once dropped), and « Suivant » the page the typing ended on, both ways twice.
    void backOverATypingLongerThanTheHistory_data() {
        QTest::addColumn<int>("letters");
        QTest::newRow("page moved down") << 49;
        QTest::newRow("page dropped") << 55;
    }
    void backOverATypingLongerThanTheHistory() {
        QFETCH(int, letters);
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        webtest::clickElement(view, "suite");
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Suite"), 20000);
        const QString typed(letters, QLatin1Char('a'));
        typeEachLetterShown(browser, typed);
        const QString end = QString::fromUtf8("\u00AB %1 \u00BB").arg(typed);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(end), 20000);
        for (int round = 0; round < 2; ++round) {
            clickTool(browser, "Back");
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page suivante"), 20000);
            QTRY_COMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/suite.htm"));
            clickTool(browser, "Forward");
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(end), 20000);
            QTRY_COMPARE(browser->cboAddress->currentText(), typed);
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // Addresses refused while they are being typed (a compiled-help address naming no help file,
    // a mail address not yet whole) are said in the page, or not at all before Enter: no box takes
    // the keys, and the box keeps every letter typed.
    void refusalsMetWhileTypingTakeNoKey_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inPage");
        QTest::newRow("help") << "orvanel-chm://00000000000000000000/index.htm"
                              << QString::fromUtf8("ce n'est pas une page d'un fichier d'aide");
        QTest::newRow("svg") << "orvanel-page://user/pages/dessin.svg" << QString::fromUtf8("image SVG");
    }
    void refusalsMetWhileTypingTakeNoKey() {
        QFETCH(QString, typed);
        QFETCH(QString, inPage);
        webtest::writeBytes(userFile("pages/dessin.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        QVERIFY(QTest::qWaitForWindowActive(browser));
        typeAddress(browser, typed, false);
        QCOMPARE(browser->cboAddress->currentText(), typed);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains(inPage), 20000);
        QTest::keyClick(addressBox(browser), Qt::Key_Return);
        QTest::qWait(500);
        QCOMPARE(browser->cboAddress->currentText(), typed);
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The two folders themselves, typed by their file address (with or without the final slash)
    // or by their page address: refused as the folders inside them are, named, in the page and in
    // the caption.
    void layerFoldersTypedAreSaidToBeFolders_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("user");
        QTest::newRow("data folder") << "file://" + kFixtureData + "/" << false;
        QTest::newRow("data folder, no slash") << "file://" + kFixtureData << false;
        QTest::newRow("user folder") << "file://" + QStringLiteral("%USER%/") << true;
        QTest::newRow("data page address") << "orvanel-page://data/" << false;
        QTest::newRow("user page address") << "orvanel-page://user/" << true;
    }
    void layerFoldersTypedAreSaidToBeFolders() {
        QFETCH(QString, typed);
        QFETCH(bool, user);
        typed.replace("%USER%", user_->path());
        const QString folder = QFileInfo(user ? user_->path() : kFixtureData).fileName();
        const QString expected = QString::fromUtf8("Le fichier %1 ne peut pas \u00EAtre lu : c'est un dossier.").arg(folder);
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        typeAddress(browser, typed);
        QTRY_COMPARE_WITH_TIMEOUT(webtest::loadedText(view).trimmed(), expected, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), expected, 10000);
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A refused address typed again and again: once its refusal is said in the page, the caption
    // names that page by its words, never "about:blank" (the engine's title of a page being
    // replaced).
    void refusedAddressTypedIsNamedByItsRefusal() {
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        const QString refused = QString::fromUtf8("Le fichier \u00AB passwd \u00BB n'est pas affich\u00E9");
        QLineEdit* box = addressBox(browser);
        // Typed quickly and slowly, with Enter and without, over a page or over its own refusal.
        for (int round = 0; round < 8 && !QTest::currentTestFailed(); ++round) {
            if (round % 3 == 0) {
                browser->setAddress(userFile("pages/depart.htm"));
                QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy() && browser->windowTitle() == "Depart", 20000);
            }
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, "file:///etc/passwd", Qt::NoModifier, round % 2 ? 15 : 1);
            if (round % 4 > 1) QTest::keyClick(box, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("passwd"), 20000);
            QTRY_VERIFY2_WITH_TIMEOUT(!browser->isBusy() && browser->windowTitle().startsWith(refused),
                                      qPrintable(browser->windowTitle()), 10000);
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // The address box emptied shows the empty page, which has no name; an address pasted there
    // and refused (a file of the folders that is no page) leaves that page and its caption.
    void refusedAddressOverTheEmptyPageNamesNoPage() {
        webtest::writeBytes(userFile("tools/prefs.ini"), "TOB\r\n");
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        QLineEdit* box = addressBox(browser);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy() && view->url() == QUrl("about:blank"), 20000);
        QGuiApplication::clipboard()->setText("orvanel-page://user/tools/prefs.ini");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!said_.isEmpty(), 20000);
        QVERIFY2(said_.last().contains("prefs.ini"), qPrintable(said_.last()));
        QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy(), 20000);
        QTest::qWait(1000);
        QCOMPARE(view->url(), QUrl("about:blank"));
        QCOMPARE(browser->windowTitle(), QString());
        QCOMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/tools/prefs.ini"));
        waitForRefusalsToCome([this] { return said_.size(); });
    }

    // A box the browser says over its page (a file of the folders that is no page, refused as a
    // download) is captioned by the window's caption of the page, never by the busy caption of
    // the moment.
    void boxOfTheBrowserIsCaptionedByThePage() {
        webtest::writeBytes(userFile("tools/prefs.ini"), "TOB\r\n");
        QList<MessageRequest> boxes;
        // The refusal goes to a box, as for the user, and the box is recorded with its caption.
        setAddressRefusalHook({});
        setMessageHook([&boxes](const MessageRequest& m) { boxes << m; });
        const auto restore = qScopeGuard([this] {
            setAddressRefusalHook([this](const QString& m) { said_ << m; });
            setMessageHook([this](const MessageRequest& m) { said_ << m.text; });
        });
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        for (int round = 0; round < 3 && !QTest::currentTestFailed(); ++round) {
            boxes.clear();
            typeAddress(browser, "orvanel-page://user/tools/prefs.ini");
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 20000);
            QTest::qWait(300);
            for (const MessageRequest& box : boxes) {
                QVERIFY2(box.text.contains("prefs.ini"), qPrintable(box.text));
                QVERIFY2(!box.title.trimmed().isEmpty() && box.title != "Traitement en cours...", qPrintable(box.title));
            }
            browser->setAddress(userFile("pages/depart.htm"));
            QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy() && browser->windowTitle() == "Depart", 20000);
        }
        waitForRefusalsToCome([&boxes] { return boxes.size(); });
    }

    void mailAddressTypedGoesToTheMailProgramOnEnterOnly() {
        RecordingOpener opener;
        QDesktopServices::setUrlHandler("mailto", &opener, "open");
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("mailto"); });
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        typeAddress(browser, "mailto:auteur@example.org", false);
        QTest::qWait(300);
        QCOMPARE(opener.opened.size(), 0);
        QTest::keyClick(addressBox(browser), Qt::Key_Return);
        QTRY_COMPARE(opener.opened.size(), 1);
        QTest::qWait(300);
        QCOMPARE(opener.opened.size(), 1);  // one Enter, one mail
        QCOMPARE(opener.opened[0].path(), QString("auteur@example.org"));
        QCOMPARE(browser->cboAddress->currentText(), QString("mailto:auteur@example.org"));
    }

    // A link followed in a local page: the address box shows the page reached.
    void followedLinkShowsItsAddress() {
        frmBrowser* browser = openBrowser(userFile("pages/depart.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Depart"), 20000);
        QVERIFY(webtest::loadedText(view).contains("page de depart"));
        webtest::clickElement(view, "suite");
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Suite"), 20000);
        QTRY_COMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/suite.htm"));
    }

    // A PDF linked from a local page is named in the caption. Left by « Précédent », then passed
    // over by another link of that page, it is no longer behind it: « Précédent » shows the page.
    void documentLeftThenAnotherLinkIsNoLongerBehind() {
        QVERIFY(QFile::copy(kDocuments + "/ref/bibli/gough.pdf", userFile("pages/doc.pdf")));
        webtest::writeBytes(userFile("pages/liens.htm"),
                            "<html><head><title>Liens</title></head><body><p>page des liens</p>"
                            "<p><a id=\"pdf\" href=\"doc.pdf\">document</a></p>"
                            "<p><a id=\"suite\" href=\"suite.htm\">la suite</a></p></body></html>");
        frmBrowser* browser = openBrowser(userFile("pages/liens.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Liens"), 20000);
        // A caller's caption of the page does not name the document reached from it.
        browser->setPageCaption(QStringLiteral("Liste des liens"));
        webtest::clickElement(view, "pdf");
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->showsPdf(), 20000);
        QTRY_COMPARE(browser->windowTitle(), QString("pages/doc.pdf"));
        QTRY_COMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/doc.pdf"));

        clickTool(browser, "Back");
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->showsPdf(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page des liens"), 20000);
        QTRY_COMPARE(browser->windowTitle(), QString("Liens"));
        webtest::clickElement(view, "suite");
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Suite"), 20000);

        clickTool(browser, "Back");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page des liens"), 20000);
        QVERIFY(!browser->brwWebBrowser->showsPdf());
        QTRY_COMPARE(browser->windowTitle(), QString("Liens"));
        QTRY_COMPARE(browser->cboAddress->currentText(), QString("orvanel-page://user/pages/liens.htm"));
        clickTool(browser, "Forward");
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("page suivante"), 20000);
        QVERIFY(!browser->brwWebBrowser->showsPdf());
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A file of the folders that is no page, missing or refused, reached by its address typed or
    // by a page's link: the page says so, naming it; a missing picture of a page stays missing.
    void missingOrRefusedFileIsSaidInThePage() {
        QTemporaryDir outside;
        webtest::writeBytes(outside.filePath("secret.txt"), "SECRET");
        QCOMPARE(::link(outside.filePath("secret.txt").toLocal8Bit().constData(),
                        userFile("pages/double.txt").toLocal8Bit().constData()),
                 0);
        webtest::writeBytes(userFile("pages/fichiers.htm"),
                            "<html><head><title>Fichiers</title></head><body><p>les fichiers</p>"
                            "<img src=\"absente.png\" alt=\"\">"
                            "<p><a id=\"absent\" href=\"absent.txt\">absent</a></p>"
                            "<p><a id=\"double\" href=\"double.txt\">double</a></p></body></html>");
        const QString missing = QString::fromUtf8("Le fichier \u00AB %1 \u00BB est introuvable dans le dossier du programme.");
        const QString twoNames = QString::fromUtf8("Le fichier pages/double.txt ne peut pas \u00EAtre lu : c'est un fichier \u00E0 plusieurs liens");
        frmBrowser* browser = openBrowser(userFile("pages/fichiers.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        const struct {
            const char* link;
            QString typed, said;
        } cases[] = {
            {nullptr, "orvanel-page://user/nothere.txt", missing.arg("nothere.txt")},
            {nullptr, "orvanel-page://user/pages/double.txt", twoNames},
            {"absent", {}, missing.arg("pages/absent.txt")},
            {"double", {}, twoNames},
        };
        for (const auto& c : cases) {
            const QString gesture = c.link ? QString(c.link) : c.typed;
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("les fichiers"), 20000);
            if (c.link) webtest::clickElement(view, c.link);
            else typeAddress(browser, c.typed);
            QTRY_VERIFY2_WITH_TIMEOUT(!browser->isBusy() && browser->windowTitle().startsWith(c.said.left(60)),
                                      qPrintable(gesture + ": " + browser->windowTitle()), 20000);
            const QString shown = webtest::loadedText(view);
            QVERIFY2(shown.contains(c.said) && !shown.contains("SECRET"), qPrintable(gesture + ": " + shown));
            browser->setAddress(userFile("pages/fichiers.htm"));
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A PDF linked at a page from a local page ("#page=N", by its page address or a relative
    // link) opens at that page; a page beyond the last shows the last, and no page the first.
    void pdfLinkedAtAPageOpensThere() {
        QVERIFY(QFile::copy(kDocuments + "/modules/JOS/jof.pdf", userFile("pages/doc.pdf")));
        webtest::writeBytes(userFile("pages/pdfs.htm"),
                            "<html><head><title>Pdfs</title></head><body><p>les documents</p>"
                            "<p><a id=\"p5\" href=\"orvanel-page://user/pages/doc.pdf#page=5\">page 5</a></p>"
                            "<p><a id=\"p603\" href=\"doc.pdf#page=603\">page 603</a></p>"
                            "<p><a id=\"beyond\" href=\"doc.pdf#page=5000\">trop loin</a></p>"
                            "<p><a id=\"none\" href=\"doc.pdf\">sans page</a></p></body></html>");
        frmBrowser* browser = openBrowser(userFile("pages/pdfs.htm"));
        WebView* view = browser->brwWebBrowser->webView();
        const struct {
            const char* link;
            int page;
        } links[] = {{"p5", 5}, {"p603", 603}, {"beyond", 1320}, {"none", 1}, {"p5", 5}};
        for (const auto& l : links) {
            QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Pdfs"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("les documents"), 20000);
            webtest::clickElement(view, l.link);
            QTRY_VERIFY2_WITH_TIMEOUT(browser->brwWebBrowser->showsPdf(), l.link, 20000);
            QPdfView* pdf = browser->brwWebBrowser->pdfView();
            QTRY_COMPARE_WITH_TIMEOUT(pdf->pageNavigator()->currentPage() + 1, l.page, 5000);
            QTest::qWait(200);
            QCOMPARE(pdf->pageNavigator()->currentPage() + 1, l.page);
            clickTool(browser, "Back");
            QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->showsPdf(), 20000);
        }
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A web page's links: a DjVu document is fetched and shown under its own name and address; a
    // link to a file or a page of the program is refused with a message naming no disk path.
    void documentsAndProgramLinksOfAWebPage() {
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        const QString disk = kDocuments + "/ref/bibli/gough.pdf";
        server.serve("/liens.htm", "<html><head><title>Liens web</title></head><body><p>liens</p>"
                                   "<p><a id=\"fichier\" href=\"" + QUrl::fromLocalFile(disk).toEncoded() + "\">fichier</a></p>"
                                   "<p><a id=\"programme\" href=\"orvanel-page://data/ref/bibli/gough.pdf\">programme</a></p>"
                                   "<p><a id=\"djvu\" href=\"/d.djvu\">djvu</a></p></body></html>");
        const QByteArray djvu = fileBytes(kDocuments + "/ref/grk/toy.djvu");
        QVERIFY(!djvu.isEmpty());
        server.serve("/d.djvu", djvu, "image/vnd.djvu");
        frmBrowser* browser = openBrowser(server.url("/liens.htm").toString());
        WebView* view = browser->brwWebBrowser->webView();
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Liens web"), 20000);
        for (const char* id : {"fichier", "programme"}) {
            said_.clear();
            QVERIFY(webtest::loadedText(view).contains("liens"));
            webtest::clickElement(view, id);
            QTRY_VERIFY2_WITH_TIMEOUT(said_.size() == 1, qPrintable(id + (": " + said_.join('|'))), 10000);
            QVERIFY2(said_[0].contains(QString::fromUtf8("une page web n'ouvre pas les pages du programme")) &&
                         said_[0].contains("gough.pdf") && !said_[0].contains(kDocuments),
                     qPrintable(said_[0]));
            QCOMPARE(browser->windowTitle(), QString("Liens web"));
        }
        said_.clear();
        webtest::clickElement(view, "djvu");
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->showsDjvu(), 20000);
        QTRY_COMPARE(browser->windowTitle(), server.url("/d.djvu").toString().mid(7));
        QCOMPARE(browser->cboAddress->currentText(), server.url("/d.djvu").toString());
        // The page again and its link: the document, now from the cache, names itself too.
        browser->setAddress(server.url("/liens.htm").toString());
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Liens web"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(view).contains("liens"), 20000);
        QVERIFY(!browser->brwWebBrowser->showsDjvu());
        webtest::clickElement(view, "djvu");
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->showsDjvu(), 20000);
        QTRY_COMPARE(browser->windowTitle(), server.url("/d.djvu").toString().mid(7));
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }

    // A DjVu document of a web page's link, fetched (from a slow server: the notice of the
    // download is shown a while) and then from the cache: « Précédent » shows the page of the
    // link, never the notice, and « Suivant » the document again.
    void backFromAWebDjvuShowsThePageOfItsLink() {
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/page.htm", "<html><head><title>Page web</title></head><body><p>page du lien</p>"
                                  "<p><a id=\"djvu\" href=\"/d.djvu\">djvu</a></p></body></html>");
        server.serve("/d.djvu", fileBytes(kDocuments + "/ref/grk/toy.djvu"), "image/vnd.djvu");
        server.answerLate("/d.djvu", 1500);
        frmBrowser* browser = openBrowser(server.url("/page.htm").toString());
        WebView* view = browser->brwWebBrowser->webView();
        const QString document = server.url("/d.djvu").toString();
        for (const char* round : {"fetched", "from the cache"}) {
            QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Page web"), 20000);
            QVERIFY(webtest::loadedText(view).contains("page du lien"));
            webtest::clickElement(view, "djvu");
            QTRY_VERIFY2_WITH_TIMEOUT(browser->brwWebBrowser->showsDjvu(), round, 20000);
            QTRY_COMPARE(browser->windowTitle(), document.mid(7));
            for (int twice = 0; twice < 2; ++twice) {
                clickTool(browser, "Back");
                QTRY_VERIFY2_WITH_TIMEOUT(!browser->brwWebBrowser->showsDjvu(), round, 20000);
                QTRY_VERIFY2_WITH_TIMEOUT(webtest::loadedText(view).contains("page du lien"),
                                          qPrintable(round + (": " + webtest::loadedText(view))), 20000);
                QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Page web"), 20000);
                QTRY_COMPARE(browser->cboAddress->currentText(), server.url("/page.htm").toString());
                clickTool(browser, "Forward");
                QTRY_VERIFY2_WITH_TIMEOUT(browser->brwWebBrowser->showsDjvu(), round, 20000);
                QTRY_COMPARE(browser->windowTitle(), document.mid(7));
                QCOMPARE(browser->cboAddress->currentText(), document);
            }
            clickTool(browser, "Back");
            QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->showsDjvu(), 20000);
        }
        QCOMPARE(server.requests().count("/d.djvu"), 1);
        QVERIFY2(said_.isEmpty(), qPrintable(said_.join('|')));
    }
};

ORVANEL_UI_TEST_MAIN(BrowserWindowTest)

#include "browser_window_test.moc"
