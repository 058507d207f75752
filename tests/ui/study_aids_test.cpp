// Study aids at a verse: the cross-reference list, the Word Pictures window, the analysis
// window's study-aid commands and the book-keyed commentary openers.
#include "ui_test_main.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmJFB.h"
#include "ui/commentaries/frmMHC.h"
#include "ui/commentaries/frmRWP.h"
#include "ui/commentaries/frmTSK.h"
#include "ui/commentaries/openers.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmKD.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/fonts.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "window_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;
using namespace orvanel::ui::webtest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class StudyAidsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QList<launch::Request> launched_;

    void record() {
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
    }
    frmBible* bibleOn(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, chapter, verse);
        settle();
        messages_.clear();
        return w;
    }
    void mainOn(const QString& book, const QString& chapter, const QString& verse) {
        frmMain* main = Forms::frmMain();
        main->cboLivre->setEditText(book);
        main->cboChapitre->setEditText(chapter);
        main->cboverset->setEditText(verse);
    }

    // The caption of the window showing Robertson's help file: the title it records.
    static QString rwpCaption() {
        return compiledHelpCaption(QString::fromStdString(dataFolder().fullPath("ref/bibli/RWP.chm").string()));
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        messages_.clear();
        launched_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        settle();
    }

    // ---- cross-references ------------------------------------------------------------------

    void crossReferenceClickShowsTheVerseInLsg() {
        const int count = fctLireTSK(QString::fromUtf8("Genèse"), "1", "1");
        frmTSK* w = Forms::get<frmTSK>();
        QVERIFY(!w->isVisible());
        QCOMPARE(count, w->lstTSK->count());
        QCOMPARE(w->lstTSK->item(0)->text(), QString("**** the beginning ****"));
        const int narrow = w->width();

        // A keyword line does nothing.
        w->lstTSK->setCurrentRow(0);
        w->lstTSK_Click();
        QVERIFY(w->txtTSK->toPlainText().isEmpty());
        QCOMPARE(w->width(), narrow);

        const auto john = w->lstTSK->findItems("John 1:1 ", Qt::MatchExactly);
        QCOMPARE(john.size(), 1);
        w->lstTSK->setCurrentItem(john[0]);
        w->lstTSK_Click();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("LSG"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(bible->txtChapitre->text(), QString("1"));
        QCOMPARE(bible->txtVerset->text(), QString("1"));
        QVERIFY2(w->txtTSK->toPlainText().contains("Au commencement"), qPrintable(w->txtTSK->toPlainText()));
        QCOMPARE(w->txtTSK->toolTip(), QString("Louis Segond"));
        const int wide = w->width();
        QVERIFY(wide > narrow);
        // A range goes to the verse box unchanged; the window stays wide.
        fctLireTSK("Jean", "1", "1");
        const auto prov = w->lstTSK->findItems("Proverbs 8:22-23 ", Qt::MatchExactly);
        QCOMPARE(prov.size(), 1);
        w->lstTSK->setCurrentItem(prov[0]);
        w->lstTSK_Click();
        QCOMPARE(bible->cboLivre->currentText(), QString("Proverbes"));
        QCOMPARE(bible->txtVerset->text(), QString("22-23"));
        QCOMPARE(w->width(), wide);

        // No entry: an empty list; the main window says so.
        QCOMPARE(fctLireTSK("Exode", "1", "1"), 0);
        QCOMPARE(w->lstTSK->count(), 0);
        QVERIFY(w->txtTSK->toPlainText().isEmpty());
    }

    // A reference reached with the arrow keys shows its verse as a click does; a keyword line
    // reached so leaves the verse shown.
    void crossReferenceChosenWithTheArrowKeysShowsItsVerse() {
        QCOMPARE(fctLireTSK("Jean", "3", "16"), 10);
        frmTSK* w = Forms::get<frmTSK>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto row = [w](const char* text) {
            for (int i = 0; i < w->lstTSK->count(); ++i)
                if (w->lstTSK->item(i)->text().trimmed() == QLatin1String(text)) return i;
            return -1;
        };
        const int john14 = row("John 1:14");
        QVERIFY(john14 >= 0);
        QCOMPARE(row("John 1:18"), john14 + 1);
        QTest::mouseClick(w->lstTSK->viewport(), Qt::LeftButton, {},
                          w->lstTSK->visualItemRect(w->lstTSK->item(john14)).center());
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->txtVerset->text(), QString("14"));
        const QString verse14 = w->txtTSK->toPlainText();
        QVERIFY(!verse14.trimmed().isEmpty());
        QTest::keyClick(w->lstTSK, Qt::Key_Down);
        QCOMPARE(w->lstTSK->currentRow(), john14 + 1);
        QCOMPARE(bible->txtChapitre->text(), QString("1"));
        QCOMPARE(bible->txtVerset->text(), QString("18"));
        const QString verse18 = w->txtTSK->toPlainText();
        QCOMPARE(verse18, bible->txtPassage->toPlainText());
        QVERIFY(verse18 != verse14);
        // The next row, a keyword line: the verse stays.
        QTest::keyClick(w->lstTSK, Qt::Key_Down);
        QVERIFY(w->lstTSK->currentItem()->text().startsWith("****"));
        QCOMPARE(w->txtTSK->toPlainText(), verse18);
    }

    void treasuryItemShowsTheListModal() {
        frmMain* main = Forms::frmMain();
        main->show();
        mainOn("Jean", "3", "16");
        int shownItems = -1;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* w = qobject_cast<frmTSK*>(modal)) {
                shownItems = w->lstTSK->count();
                w->close();
            }
        });
        main->mnuTSK_Click();
        QCOMPARE(shownItems, 10);
        QVERIFY(messages_.isEmpty());
        mainOn("Exode", "1", "1");
        main->mnuTSK_Click();
        QCOMPARE(messages_, QStringList{QString::fromUtf8("Pas d'entrée pour ce passage !")});
    }

    void keilDelitzschAtTheBookAndChapter() {
        fctKD("Matthieu", "1");
        QVERIFY(!Forms::isLoaded<frmKD>());
        QString shownTitle;
        QTimer poll;
        int tries = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* kd = qobject_cast<frmKD*>(QApplication::activeModalWidget());
            if (!kd) return;
            shownTitle = kd->ctl->webView()->title();
            if (shownTitle == QLatin1String("The Song of Solomon 2") || ++tries > 100) kd->close();
        });
        poll.start(100);
        fctKD("Cantique des cantiques", "2");
        QCOMPARE(shownTitle, QString("The Song of Solomon 2"));
    }

    // ---- Word Pictures ---------------------------------------------------------------------

    void robertsonOpensAtTheAnalysisVerseEveryTime() {
        frmBible* bible = bibleOn("NA27", "Jean", "1", "1");
        Forms::frmMain()->mnuRWP_Click();  // the main window's Robertson item
        frmRWP* w = Forms::get<frmRWP>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(w->txtChapitre->text(), QString("1"));
        QCOMPARE(w->txtVerset->text(), QString("1"));
        QVERIFY(w->txtResultat->toPlainText().startsWith("<strong>In the beginning</strong><br>"));
        QVERIFY(w->txtResultat->toPlainText().contains("<strong>The Word</strong>"));  // the second record
        const QString page = loadedText(w->web->webView());
        QVERIFY2(page.contains("In the beginning") && !page.contains("\x19"), qPrintable(page));

        // Hidden by "X", opened again on the same verse: looked up again.
        w->btnFermer_Click();
        QVERIFY(!w->isVisible());
        w->txtResultat->clear();
        bible->mnuRWPCont_Click();
        QVERIFY(w->isVisible());
        QVERIFY(w->txtResultat->toPlainText().contains("In the beginning"));

        // A typed verse runs the look-up; a verse without a record, or a book outside the
        // list, is said on the page, not left blank.
        w->txtVerset->setText("14");
        QVERIFY(w->txtResultat->toPlainText().contains("Became flesh"));
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());
        QTest::keyClick(w->txtVerset, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtVerset, "999");
        QCOMPARE(w->txtResultat->toPlainText(), QString("Pas de commentaire pour Jean 1:999."));
        (void)QTest::qWaitFor([&] { return loadedText(w->web->webView()).contains("1:999"); });
        QCOMPARE(loadedText(w->web->webView()).trimmed(), QString("Pas de commentaire pour Jean 1:999."));
        fillPassage(bible, "LSG", QString::fromUtf8("Genèse"), "1", "1");
        bible->mnuRWP_Click();
        QCOMPARE(w->cboLivre->currentText(), QString::fromUtf8("Genèse"));
        QCOMPARE(w->txtResultat->toPlainText(), QString::fromUtf8("Pas de commentaire pour Genèse 1:1."));
        QVERIFY(messages_.isEmpty());
    }

    // The Robertson window's red button: the help file opens raised and active in front of
    // that window, not behind it in the main window.
    void robertsonsHelpFileOpensInFrontOfTheWindow() {
        frmMain* main = Forms::frmMain();
        main->resize(1024, 768);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        bibleOn("NA27", "Jean", "1", "1");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->mnuRWP_Click();
        frmRWP* w = Forms::get<frmRWP>();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->Command2, Qt::LeftButton, {}, w->Command2->rect().center());

        QPointer<QWidget> viewer;
        const auto findViewer = [&viewer, w] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != w && t->isVisible() && t->windowTitle() == rwpCaption()) viewer = t;
            return !viewer.isNull();
        };
        QTRY_VERIFY(findViewer());
        QTest::qWait(300);
        QTRY_COMPARE(QApplication::activeWindow(), viewer.data());
        QVERIFY(w->isVisible());
        if (wm::managedByWindowManager()) {
            const auto stacked = [&] {
                const QList<quint64> order = wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
                const qsizetype at = order.indexOf(static_cast<quint64>(viewer->winId()));
                const qsizetype ownerAt = order.indexOf(static_cast<quint64>(w->winId()));
                return ownerAt >= 0 && at > ownerAt;
            };
            QTRY_VERIFY(stacked());
        }
    }

    // ---- the analysis window's study-aid commands ----------------------------------------

    void openTextPagesForNa27Only() {
        bibleOn("NA27", QString::fromUtf8("Philémon"), "1", "2")->mnuOtmots_Click();
        frmBrowser* browser = Forms::get<frmBrowser>();
        QVERIFY(browser->isVisible());
        // The address box names the help file by its place in the data folder, no disk path; the
        // page itself comes through the program's own scheme, and Enter in the box loads it again.
        const QString address = "mk:@MSITStore:modules/OT/OpenText.chm::/NT/Phlm/view/wordgroup-ch1.v0.html";
        QCOMPARE(browser->cboAddress->currentText(), address);
        WebView* view = browser->brwWebBrowser->webView();
        QVERIFY(loadedText(view).contains("Philemon 1 - word groups"));
        QCOMPARE(view->url().scheme(), QString(kCompiledHelpScheme));
        view->setUrl(QUrl("about:blank"));
        QTRY_COMPARE(view->url(), QUrl("about:blank"));
        QTest::mouseClick(browser->cboAddress->lineEdit(), Qt::LeftButton);
        QTest::keyClick(browser->cboAddress->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(view->url().scheme(), QString(kCompiledHelpScheme));
        QVERIFY(loadedText(view).contains("Philemon 1 - word groups"));
        QCOMPARE(browser->cboAddress->currentText(), address);
        Forms::get<frmBible>()->mnuOTphrase_Click();
        QVERIFY(browser->cboAddress->currentText().endsWith("/NT/Phlm/view/clause-ch1.v0.html"));
        QVERIFY(messages_.isEmpty());

        bibleOn("LSG", QString::fromUtf8("Philémon"), "1", "2")->mnuOTphrase_Click();
        QCOMPARE(messages_, QStringList{QString::fromUtf8("Cette fonctionnalité n'est disponible que pour NA27.")});
        bibleOn("NA27", QString::fromUtf8("Genèse"), "1", "1")->mnuOtmots_Click();
        QCOMPARE(messages_, QStringList{"Cette fonction n'est disponible que pour le Nouveau Testament"});
    }

    void vincentReachesTheWordStudiesWindow() {
        record();
        bibleOn("NA27", QString::fromUtf8("Philémon"), "1", "1")->mnuVincentNTWordStudies_Click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmVincent"));
        QVERIFY(launched_[0].args[0].endsWith("modules/dictionnaires/vincent/vincentphil1.htm"));
        bibleOn("LSG", QString::fromUtf8("Genèse"), "1", "1")->mnuVincentNTWordStudies_Click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(messages_, QStringList{"Cet outil n'est disponible que pour le Nouveau Testament"});
    }

    void chantedVerseGoesToThePlayer() {
        QStringList played;
        AudioPlayer::setHook([&](const QString&, const QUrl& source) { played << source.toString(); });
        bibleOn("BHS", QString::fromUtf8("Genèse"), "1", "3")->mnuCantillation_Click();
        // No archive named: the message names the line to fill in.
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith("Fonction non disponible : ") &&
                     messages_[0].endsWith(QString::fromUtf8("« cantillation_site= ».")),
                 qPrintable(messages_[0]));
        QVERIFY(played.isEmpty());
        QVERIFY(changeSetting("cantillation_site", "http://127.0.0.1:9/chant/"));
        bibleOn("BHS", QString::fromUtf8("Genèse"), "1", "3")->mnuCantillation_Click();
        QCOMPARE(played, QStringList{"http://127.0.0.1:9/chant/webmedia/t1/0103.ra"});
        QVERIFY(!Forms::isLoaded<frmBrowser>());
        // A verse the Hebrew text lacks (the sample's Genèse stops at 1:5), or whatever else the
        // verse box holds, is said from the word menu; the archive is not asked for it.
        messages_.clear();
        for (const char* verse : {"999", "5?x#y"}) {
            bibleOn("BHS", QString::fromUtf8("Genèse"), "1", verse)->wordMenuItem("mnuCantillation")->trigger();
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_.takeFirst(), QString::fromUtf8("Le verset Genèse 1:%1 n'existe pas dans la version "
                                                              "«\u00A0BHS\u00A0».")
                                                .arg(QString::fromLatin1(verse)));
        }
        QCOMPARE(played.size(), 1);
        bibleOn("BHS", QString::fromUtf8("Josué"), "1", "1")->mnuCantillation_Click();
        QCOMPARE(messages_, QStringList{"Cette fonction n'est disponible que pour le Pentateuque."});
        QCOMPARE(played.size(), 1);
        AudioPlayer::instance().stop();
        AudioPlayer::setHook({});
        QVERIFY(changeSetting("cantillation_site", ""));
    }

    void expositorAtTheBookPage() {
        record();
        bibleOn("NA27", "Luc", "1", "1")->mnuExpositor_Click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmPDF"));
        QVERIFY(launched_[0].args[0].endsWith("ref/grk/Nicoll.pdf"));
        QCOMPARE(launched_[0].args.mid(1), (QStringList{"Luc - The Expositor's Greek Testament", "460"}));
        bibleOn("NA27", QString::fromUtf8("Genèse"), "1", "1")->mnuExpositor_Click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(messages_, QStringList{"Ce livre n'est pas disponible."});
        // Bloomfield takes the main window's book.
        mainOn("Matthieu", "1", "1");
        fctBloomfield();
        QCOMPARE(launched_.size(), 2);
        QCOMPARE(launched_[1].args.mid(1), (QStringList{"Matthieu - Bloomfield, The Greek Testament", "43"}));
    }

    void volumesOpenTiledDocumentWindows() {
        frmMain* main = Forms::frmMain();
        main->show();
        mainOn("Romains", "1", "1");
        fctBengel();
        fctBengel();
        const auto children = main->childWindows();
        QCOMPARE(children.size(), 2);
        for (QMdiSubWindow* sub : children)
            QCOMPARE(sub->widget()->windowTitle(), QString("Bengel - Gnomon Novi Testamenti : Romains"));
        QCOMPARE(children[0]->height(), children[1]->height());  // side by side
        mainOn(QString::fromUtf8("Genèse"), "1", "1");
        fctNIVCom();
        QCOMPARE(main->childWindows().size(), 2);
        QCOMPARE(messages_, QStringList{"Nouveau Testament uniquement"});
    }

    // ---- text commentaries -----------------------------------------------------------------

    void textCommentariesShowTheRecordOrClose() {
        mainOn("Jean", "3", "16");
        Forms::get<frmJFB>()->Command1_Click();
        frmJFB* jfb = Forms::get<frmJFB>();
        QVERIFY(jfb->isVisible());
        QVERIFY(jfb->txtJFB()->toPlainText().startsWith("\nFor God so loved"));
        mainOn(QString::fromUtf8("Genèse"), "1", "4");
        jfb->Command1_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmJFB>());
        QCOMPARE(messages_, QStringList{"Pas de commentaire pour ce passage."});

        // The Matthew Henry file, missing here: the same message, no crash.
        setDataFolder(DataFolder(user_->path().toStdString() + "/none", user_->path().toStdString()));
        mainOn(QString::fromUtf8("Révélation"), "22", "20");
        Forms::get<frmMHC>()->Command1_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmMHC>());
        QCOMPARE(messages_.size(), 2);
    }
};

ORVANEL_UI_TEST_ENTRY(StudyAidsTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();
    QApplication app(argc, argv);
    registerProgramFonts();
    StudyAidsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "study_aids_test.moc"
