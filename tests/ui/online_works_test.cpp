// The analysis window's online reference works: captioned document windows on fixed addresses,
// "SDBH*" after a reset and tiled, the library's web titles in the default browser, and an
// unset host that says so.
#include "core/launchers/online_works.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/launchers/online_works.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/main");
// A local port nothing listens on: the page fails at once, the window keeps its address.
constexpr std::string_view kHost = "http://127.0.0.1:9";

}  // namespace

class OnlineWorksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<QUrl> browsed_;

public slots:
    // Stands in for the default web browser.
    void browse(const QUrl& url) { browsed_ << url; }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        QDesktopServices::setUrlHandler("http", this, "browse");
        QDesktopServices::setUrlHandler("https", this, "browse");
    }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        setMessageHook({});
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        browsed_.clear();
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages_.clear();
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void eachChoiceOpensAnotherCaptionedWindow() {
        QVERIFY(changeSetting("book_scanning_site", kHost));
        QVERIFY(changeSetting("lsj_site", kHost));
        QVERIFY(openOnlineWork("mnuGlaire_Click"));
        QVERIFY(openOnlineWork("mnuGlaire_Click"));
        QVERIFY(openOnlineWork("mnuLSJFull_Click"));
        const auto docs = childForms<frmDocument>(main_);
        QCOMPARE(docs.size(), 3);
        const QString glaire = "http://127.0.0.1:9/books?vid=OCLC09435609&id=J1Oq2dg7cWkC&pg=PA1&lpg=PA1";
        for (int i : {0, 1}) {
            QCOMPARE(docs[i]->windowTitle(), QString::fromUtf8("Glaire - Grammaire hébraïque et chaldaïque"));
            QTRY_COMPARE(docs[i]->ctlDoc->currentAddress().toString(QUrl::FullyEncoded), glaire);
        }
        QCOMPARE(docs[2]->windowTitle(), QString("LSJ [en ligne]"));
        QTRY_COMPARE(docs[2]->ctlDoc->currentAddress().toString(), QString("http://127.0.0.1:9/cgi-bin/resolveform"));
        QVERIFY(messages_.isEmpty());
    }

    void sdbhResetsThenTilesHorizontally() {
        QVERIFY(changeSetting("sdbh_site", kHost));
        QVERIFY(changeSetting("lsj_site", kHost));
        for (int i = 0; i < 3; ++i) QVERIFY(openOnlineWork("mnuLSJFull_Click"));
        QCOMPARE(main_->childWindows().size(), 3);
        QVERIFY(openOnlineWork("mnuSDBH_Click"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto children = main_->childWindows();
        QCOMPARE(children.size(), 2);
        const auto docs = childForms<frmDocument>(main_);
        QCOMPARE(docs[0]->windowTitle(), QString("Louis Segond - Gen\u00E8se 1:1"));
        QCOMPARE(docs[1]->windowTitle(), QString("Semantic Dictionary of Biblical Hebrew*"));
        QTRY_COMPARE(docs[1]->ctlDoc->currentAddress().toString(), QString("http://127.0.0.1:9/vocabula/index.html"));
        // Tiled horizontally: one above the other, each the width of the area.
        const int width = main_->mdiArea()->viewport()->width();
        for (QMdiSubWindow* sub : children) QCOMPARE(sub->geometry().width(), width);
        QVERIFY(children[0]->geometry().bottom() < children[1]->geometry().top() ||
                children[1]->geometry().bottom() < children[0]->geometry().top());
    }

    // Works whose opener arranges nothing: the Greek dictionary's LSJ, the Latin dictionary's
    // Lewis and an online grammar of the analysis window's menu each open, on a 1024×768
    // screen, a captioned window of a readable size inside the main window's area.
    void unarrangedWorksOpenAtAReadableSize() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        QDir(user_->path()).mkpath("ref/grk");
        QFile pdf(user_->filePath("ref/grk/LSJ.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
        pdf.close();
        QVERIFY(changeSetting("book_scanning_site", kHost));
        main_->resize(1024, 700);
        QTest::qWait(50);

        const auto fromGreekDictionary = [] {
            auto* w = Forms::get<frmDicoGrNT>();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            auto* lsj = w->mnuDicos->findChild<QAction*>("mnuLSJ_Click");
            QVERIFY(lsj);
            lsj->trigger();
        };
        const auto fromLatinDictionary = [] {
            auto* w = Forms::get<frmDicoLatFr>();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            w->mnuLewis->trigger();
        };
        const auto fromGrammarMenu = [] {
            auto* bible = Forms::get<frmBible>();
            QAction* glaire = bible->menuItem("mnuGlaire");
            QVERIFY(glaire);
            glaire->trigger();
        };
        const struct {
            std::function<void()> open;
            const char* caption;
        } cases[] = {
            {fromGreekDictionary, "LSJ"},
            {fromLatinDictionary, "Charlton T. Lewis"},
            {fromGrammarMenu, "Glaire - Grammaire"},
        };
        for (const auto& c : cases) {
            const QList<QMdiSubWindow*> before = main_->childWindows();
            c.open();
            QMdiSubWindow* opened = nullptr;
            QTRY_VERIFY([&] {
                for (QMdiSubWindow* sub : main_->childWindows())
                    if (!before.contains(sub)) opened = sub;
                return opened != nullptr;
            }());
            const QRect area = main_->mdiArea()->viewport()->rect();
            const QString where = QStringLiteral("%1: %2,%3 %4x%5 in %6x%7")
                                      .arg(opened->windowTitle())
                                      .arg(opened->x())
                                      .arg(opened->y())
                                      .arg(opened->width())
                                      .arg(opened->height())
                                      .arg(area.width())
                                      .arg(area.height());
            QVERIFY2(opened->windowTitle().startsWith(QString::fromUtf8(c.caption)), qPrintable(where));
            QVERIFY2(!opened->isMinimized() && opened->width() >= area.width() / 2 &&
                         opened->height() >= area.height() / 2 && area.contains(opened->geometry()),
                     qPrintable(where));
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        }
    }

    void anUnsetHostSaysSoAndOpensNothing() {
        // The program's own servers have no host until one is set.
        QVERIFY(!openOnlineWork("mnuAbbottS_Click"));
        QVERIFY(!openOnlineWork("mnuCompanion_Click"));
        QCOMPARE(messages_.size(), 2);
        // The message names the line of the settings file that sets the host.
        QCOMPARE(messages_[0].text, QString("Fonction non disponible : aucune adresse web n'est indiquée pour cet "
                                            "ouvrage. Indiquez-la dans le fichier de réglages tools/orvanel.ini, à la "
                                            "ligne « maker_download_site= »."));
        QVERIFY2(messages_[1].text.contains("« companion_bible_site= »"), qPrintable(messages_[1].text));
        QCOMPARE(messages_[0].title, QString("Abbott-Smith"));
        QVERIFY(main_->childWindows().isEmpty());
        QVERIFY(browsed_.isEmpty());
        // An unknown procedure is no work at all: no message either.
        QVERIFY(!openOnlineWork("mnuInconnu_Click"));
        QCOMPARE(messages_.size(), 2);
    }

    void libraryTitlesOpenInTheBrowser() {
        QVERIFY(changeSetting("companion_bible_site", "http://companion.example"));
        QVERIFY(changeSetting("bible_study_portal_site", "https://portal.example/"));
        QVERIFY(launch::frmBible_mnuCompanion());
        QVERIFY(launch::frmBible_mnuHolman());
        QCOMPARE(browsed_.size(), 2);
        QCOMPARE(browsed_[0].toEncoded(),
                 QByteArray("http://companion.example/companion/The%20Companion%20Bible%20-%20Bullinger/"
                            "frameset.htm?index.htm&../inhoudsopgave_companion.htm"));
        QCOMPARE(browsed_[1].toEncoded(), QByteArray("https://portal.example/dic/hbd/"));
        QVERIFY(main_->childWindows().isEmpty());
        // A host of another kind is never handed to the desktop.
        QVERIFY(changeSetting("vine_dictionary_site", "file:///etc"));
        QVERIFY(!launch::frmBible_mnuVineW());
        QCOMPARE(browsed_.size(), 2);
        QVERIFY2(messages_.last().text.startsWith("Fonction non disponible : aucune adresse web") &&
                     messages_.last().text.contains("« vine_dictionary_site= »"),
                 qPrintable(messages_.last().text));
    }
};

ORVANEL_UI_TEST_MAIN(OnlineWorksTest)

#include "online_works_test.moc"
