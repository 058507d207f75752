// The analysis window's web look-ups: the selected word percent-encoded into the browser
// window's address, a hidden browser brought back into view, the Strong items' refusal when
// the word has no number, and the verse pages (browser window, default web browser).
#include "core/analysis/dispatch.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/launchers/web_lookups.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/main");
// A local port nothing listens on: the page fails at once, the window keeps its address.
const QString kHost = QStringLiteral("http://127.0.0.1:9");

void selectAll(QTextEdit* box) {
    QTextCursor c(box->document());
    c.select(QTextCursor::Document);
    box->setTextCursor(c);
}

}  // namespace

class WebLookUpsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QList<QUrl> browsed_;

    frmBible* bibleWith(const QString& version, const QString& book, const QString& selection) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, QStringLiteral("1"), QStringLiteral("1"));
        w->txtPassage->setPlainText(selection);
        selectAll(w->txtPassage);
        return w;
    }

    // The browser window loaded and hidden, as when it plays a recording.
    frmBrowser* hiddenBrowser() {
        frmBrowser* b = Forms::get<frmBrowser>();
        b->hide();
        return b;
    }

    QString browserAddress() const {
        return Forms::isLoaded<frmBrowser>() ? Forms::get<frmBrowser>()->cboAddress->currentText() : QString();
    }


public slots:
    // Stands in for the default web browser.
    void browse(const QUrl& url) { browsed_ << url; }

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler("http", this, "browse");
        QDesktopServices::setUrlHandler("https", this, "browse");
    }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        for (WebLookUpEndpoint e : {WebLookUpEndpoint::FrenchDictionary, WebLookUpEndpoint::LatinLemmatiser,
                                    WebLookUpEndpoint::ClassicsLibrary, WebLookUpEndpoint::BibleStudyLexicon,
                                    WebLookUpEndpoint::BibleStudyConcordance, WebLookUpEndpoint::NtTranscripts,
                                    WebLookUpEndpoint::GreekNtSite})
            QVERIFY(changeSetting(webLookUpEndpointSetting(e), kHost.toStdString()));
        messages_.clear();
        browsed_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void wordGoesEncodedAndBringsBackAHiddenBrowser() {
        // Through the word menu's item, as a click on it runs it.
        frmBible* w = bibleWith("LSG", "Jean", toQt(" l'homme & fils#? \xE9t\xE9 "));
        frmBrowser* browser = hiddenBrowser();
        QAction* item = w->wordMenuItem(QStringLiteral("mnuTFLI"));
        QVERIFY(item);
        item->setEnabled(true);
        item->trigger();
        QCOMPARE(browserAddress(),
                 kHost + "/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=7180461807;mot="
                         "l%27homme%20%26%20fils%23%3F%20%C3%A9t%C3%A9"
                         ";pot=40,53,41,42,43,44,46;from=atilf,51,7180461807;ru=no;");
        QVERIFY(browser->isVisible());

        // Lewis and Short keeps the blanks around the word, encoded.
        w = bibleWith("Vulgate", "Jean", QStringLiteral(" verbum "));
        hiddenBrowser();
        w->mnuLS_Click();
        QCOMPARE(browserAddress(), kHost + "/hopper/morph.jsp?l=%20verbum%20&la=la#lexicon");
        QVERIFY(browser->isVisible());

        w->mnuJo_Click();
        QCOMPARE(browserAddress(), kHost + "/jcoll.php?forme=m:verbum");
        QVERIFY(browser->windowTitle().startsWith(QStringLiteral("Analyse Collatinus - ")));
        QVERIFY(messages_.isEmpty());
    }

    // The browser open already, the analysis window in front with the keys: a word menu item
    // that sends the browser a page brings it in front with the keys, as its first opening does.
    void aBrowserOpenAlreadyComesInFrontWithTheKeys() {
        frmBible* w = bibleWith("Vulgate", "Jean", QStringLiteral("verbum"));
        w->show();
        QAction* lewis = w->wordMenuItem(QStringLiteral("mnuLS"));
        QVERIFY(lewis);
        lewis->setEnabled(true);
        lewis->trigger();
        frmBrowser* browser = Forms::get<frmBrowser>();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        w->raise();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QAction* perseus = w->wordMenuItem(QStringLiteral("mnuPerseusVulgate"));
        QVERIFY(perseus);
        perseus->setEnabled(true);
        perseus->trigger();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        QVERIFY(messages_.isEmpty());
    }

    void blankFrenchSelectionOpensNothing() {
        frmBible* w = bibleWith("LSG", "Jean", QStringLiteral("   "));
        w->mnuAnalyseMorphoFr_Click();
        w->mnuTFLI_Click();
        QVERIFY(!Forms::isLoaded<frmBrowser>());
        QVERIFY(messages_.isEmpty());
    }

    void strongItemsSendTheNumberOrSayThereIsNone() {
        // No verse shown: no word list.
        lastStrongWordList().clear();
        frmBible* w = bibleWith("LSG & Strong", "Jean", QStringLiteral("Dieu"));
        w->mnuThayerC_Click();
        QCOMPARE(messages_, QStringList{toQt(kNoStrongNumberMessage)});
        QVERIFY(!Forms::isLoaded<frmBrowser>());

        // The list of the verse shown, as the verse reader gives it.
        lastStrongWordList() = "Au commencement <07225>\r\nDieu <0430>\r\n";
        messages_.clear();
        w->mnuThayerC_Click();
        QCOMPARE(browserAddress(), kHost + "/cgi-bin/words.pl?strongs=430&page=1&flag_full=1");
        hiddenBrowser();
        w->mnuGesHC_Click();
        QCOMPARE(browserAddress(), kHost + "/cgi-bin/words.pl?strongs=0430&page=1&flag_full=1");
        QVERIFY(Forms::get<frmBrowser>()->isVisible());

        // A word the list does not tag: no other word's number.
        w = bibleWith("LSG & Strong", "Jean", QStringLiteral("absent"));
        w->mnuGesHC_Click();
        QCOMPARE(messages_, QStringList{toQt(kNoStrongNumberMessage)});
        QCOMPARE(browserAddress(), kHost + "/cgi-bin/words.pl?strongs=0430&page=1&flag_full=1");
    }

    void unsetHostIsNotAvailable() {
        QVERIFY(changeSetting(webLookUpEndpointSetting(WebLookUpEndpoint::BibleStudyConcordance), ""));
        frmBible* w = bibleWith("KJV", "Jean", QStringLiteral("love"));
        w->mnuLexiConc_Click();
        // The message names the settings line to fill in.
        QCOMPARE(messages_, QStringList{toQt(noSiteMessage(
                                webLookUpEndpointSetting(WebLookUpEndpoint::BibleStudyConcordance)))});
        QVERIFY(!Forms::isLoaded<frmBrowser>());
    }

    void versePagesOfTheReference() {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, "NA27", "Actes", "28", "31");
        frmBrowser* browser = hiddenBrowser();
        w->wordMenuItem(QStringLiteral("mnuNA28"))->setEnabled(true);
        w->wordMenuItem(QStringLiteral("mnuNA28"))->trigger();
        QCOMPARE(browserAddress(), kHost + "/AnaServer?NTtranscripts+0+wordcoll.anv+book=5&chapter=28&verse=31");
        QVERIFY(browser->isVisible());

        w->wordMenuItem(QStringLiteral("mnuApparatCritique"))->setEnabled(true);
        w->wordMenuItem(QStringLiteral("mnuApparatCritique"))->trigger();
        QCOMPARE(browsed_.size(), 1);
        QCOMPARE(browsed_.front().toString(QUrl::FullyEncoded), kHost + "/greco/index.php?rif1=51&rif2=28%3A31");

        // Another name of the last book: said, nothing opened.
        fillPassage(w, "NA27", "Apocalypse", "1", "1");
        w->mnuNA28_Click();
        w->mnuApparatCritique_Click();
        QCOMPARE(messages_, QStringList(2, toQt(kNotNtBookMessage)));
        QCOMPARE(browsed_.size(), 1);
        QCOMPARE(browserAddress(), kHost + "/AnaServer?NTtranscripts+0+wordcoll.anv+book=5&chapter=28&verse=31");
    }
};

ORVANEL_UI_TEST_MAIN(WebLookUpsTest)
#include "web_lookups_test.moc"
