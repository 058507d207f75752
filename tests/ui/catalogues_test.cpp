// The bibliographic search window and the verse pages of the online libraries.
#include "ui_test_main.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/library/frmBiblio.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "typing.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::webtest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);
const QString kSudoc = QStringLiteral("http://www.sudoc.abes.fr/DB=2.1/CHARSET=UTF-8/CMD?ACT=SRCHA&IKT=1016&SRT=RLV&TRM=");

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class CataloguesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<QUrl> opened_;
    QStringList messages_;

    frmBiblio* window() {
        Forms::unload<frmBiblio>();
        settle();
        auto* w = Forms::get<frmBiblio>();
        w->show();
        return w;
    }
    QString shown(frmBiblio* w) { return w->ctlResultat->webView()->url().toString(QUrl::FullyEncoded); }

    QList<frmDocument*> documents() {
        QList<frmDocument*> found;
        for (QMdiSubWindow* sub : Forms::frmMain()->mdiArea()->subWindowList())
            if (auto* doc = qobject_cast<frmDocument*>(sub->widget())) found << doc;
        return found;
    }

public slots:
    void openUrl(const QUrl& url) { opened_ << url; }

private slots:
    void initTestCase() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        opened_.clear();
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setSaveDialogHook({});
        Forms::unloadAll();
        settle();
    }

    void loadsOnTheStartPage() {
        frmBiblio* w = window();
        QCOMPARE(w->windowTitle(), QString("Recherches bibliographiques"));
        QCOMPARE(w->cbobibliotheque->count(), 42);
        QCOMPARE(w->cbobibliotheque->currentText(), QString("SUDOC"));
        QVERIFY(w->lblDescription->text().startsWith("SUDOC : Syst\u00E8me Universitaire"));
        QTRY_VERIFY(shown(w).endsWith("/tools/biblio.htm"));
        QVERIFY(!w->Label3->isEnabled());
    }

    void searchesGoToTheViewOrTheBrowser() {
        frmBiblio* w = window();
        w->txtRecherche->setText(QString::fromUtf8("\u00C9glise \u00E9t\u00E9"));
        w->btnGo_Click();
        QTRY_COMPARE(shown(w), kSudoc + "%C3%89glise+ete");

        w->cbobibliotheque->setEditText("TREN");
        w->btnGo_Click();
        QTRY_COMPARE(shown(w), QString("http://www.tren.com/search.cfm?q="));

        // A browser catalogue leaves the view on its page.
        w->cbobibliotheque->setEditText("CCFR");
        w->btnGo_Click();
        QCOMPARE(opened_, QList<QUrl>{QUrl("http://ccfr.bnf.fr/accdis/accdis.htm")});
        settle();
        QCOMPARE(shown(w), QString("http://www.tren.com/search.cfm?q="));

        // The separator, a name in other capitals and an unknown name describe nothing, ask
        // nothing and are said; the view keeps its page, the box what was typed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const char* name : {"---", "sudoc", "Zzzbase"}) {
            messages_.clear();
            typing::typeInto(w->cbobibliotheque, name);
            QTest::keyClick(w->txtRecherche, Qt::Key_Return);
            QVERIFY(w->lblDescription->text().isEmpty());
            QCOMPARE(messages_, QStringList{QString::fromUtf8("« %1 » n'est pas une base de la liste : choisissez-en "
                                                              "une dans la zone « 1. Choisissez la base ».")
                                                .arg(QString(name))});
            QCOMPARE(w->cbobibliotheque->currentText(), QString(name));
        }
        settle();
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(shown(w), QString("http://www.tren.com/search.cfm?q="));
    }

    // A catalogue searched by words, with no word typed (or blanks only): said, nothing asked,
    // the view stays on its page. A fixed page needs no word.
    void aWordSearchWithoutWordsIsSaid_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << "   ";
    }
    void aWordSearchWithoutWordsIsSaid() {
        QFETCH(QString, typed);
        frmBiblio* w = window();
        QTRY_VERIFY(shown(w).endsWith("/tools/biblio.htm"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(w->txtRecherche, typed);
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QCOMPARE(messages_, QStringList{QString::fromUtf8(
                                "Tapez dans la zone « 2. Saisissez votre recherche » le ou les mots à rechercher.")});
        settle();
        QVERIFY(shown(w).endsWith("/tools/biblio.htm"));
        QVERIFY(opened_.isEmpty());
        QCOMPARE(w->txtRecherche->text(), typed);

        messages_.clear();
        w->cbobibliotheque->setEditText("TREN");
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(shown(w), QString("http://www.tren.com/search.cfm?q="));
        QVERIFY(messages_.isEmpty());
    }

    void descriptionFollowsTheSearchBoxNotTheList() {
        frmBiblio* w = window();
        w->cbobibliotheque->setCurrentIndex(w->cbobibliotheque->findText("Gallica"));
        QVERIFY(w->lblDescription->text().startsWith("SUDOC"));
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        QVERIFY(w->lblDescription->text().startsWith("Gallica : "));
    }

    void leavingTheBoxOnIcpFocusesTheSearchBox() {
        frmBiblio* w = window();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->cbobibliotheque->setFocus();
        QTRY_VERIFY(!w->Label3->isEnabled());
        w->cbobibliotheque->setEditText("ICP");
        w->btnGo->setFocus();
        QTRY_VERIFY(w->txtRecherche->hasFocus());
        QVERIFY(w->Label3->isEnabled());

        w->cbobibliotheque->setFocus();
        QTRY_VERIFY(!w->Label3->isEnabled());
        w->cbobibliotheque->setEditText("CCFR");
        w->btnGo->setFocus();
        QTRY_VERIFY(w->btnGo->hasFocus());
        QVERIFY(!w->Label3->isEnabled());
    }

    void exportWritesThePageInUtf8() {
        const QString page = user_->filePath("page.html");
        writeBytes(page, "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>c\xC5\x93ur</body></html>");
        frmBiblio* w = window();
        w->ctlResultat->Navigate(page);
        QTRY_COMPARE(loadedText(w->ctlResultat->webView()), QString::fromUtf8("c\u0153ur"));

        const QString file = user_->filePath("out.html");
        setSaveDialogHook([&](const QString&, const QString& filter) {
            [&] { QCOMPARE(filter, QString("HTML|*.html")); }();
            return file;
        });
        w->Command3_Click();
        QTRY_VERIFY(QFile::exists(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("charset=\"utf-8\""));
        QVERIFY(bytes.contains("c\xC5\x93ur"));
        QVERIFY(!bytes.contains("<html"));
        f.close();

        // Cancelled after an earlier export: nothing written.
        QFile::remove(file);
        setSaveDialogHook([](const QString&, const QString&) { return QString(); });
        w->Command3_Click();
        QTest::qWait(200);
        QVERIFY(!QFile::exists(file));
        QVERIFY(messages_.isEmpty());

        // A local page does not go to the browser.
        w->Command2_Click();
        QVERIFY(opened_.isEmpty());
    }

    // The export button through the save dialog, a name typed without an extension: the file
    // takes ".html", and declares only the encoding it is written in (UTF-8), not the start
    // page's windows-1252 nor the program's page policy.
    void exportThroughTheDialogAddsTheExtensionAndDeclaresUtf8Only() {
        frmBiblio* w = window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(shown(w).endsWith("/tools/biblio.htm"));
        QTRY_VERIFY(!loadedText(w->ctlResultat->webView()).isEmpty());
        QTemporaryDir folder;
        bool typed = false;
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->setDirectory(folder.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;
            QTest::keyClicks(name, QStringLiteral("resultats"));
            QTest::keyClick(name, Qt::Key_Return);
            typed = true;
        });
        QTest::mouseClick(w->Command3, Qt::LeftButton, {}, w->Command3->rect().center());
        QVERIFY(typed);
        const QString saved = folder.filePath(QStringLiteral("resultats.html"));
        QTRY_VERIFY2(QFile::exists(saved), qPrintable(QDir(folder.path()).entryList(QDir::Files).join(", ")));
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll().toLower();
        QCOMPARE(bytes.count("charset"), 1);
        QVERIFY(bytes.startsWith("<meta charset=\"utf-8\">"));
        QVERIFY(!bytes.contains("windows-1252"));
        QVERIFY(!bytes.contains("content-security-policy"));
        QVERIFY(bytes.contains("<body"));
    }

    void versePagesOpenDocumentWindows() {
        frmMain* main = Forms::frmMain();
        main->resize(1400, 900);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->cboLivre->setEditText("1 Samuel");
        main->cboChapitre->setEditText("3");
        main->cboverset->setEditText("4");
        main->Command9_Click();
        main->Command10_Click();
        main->mnuQRGP_Click();
        const QList<frmDocument*> docs = documents();
        QCOMPARE(docs.size(), 3);
        QCOMPARE(docs[0]->windowTitle(), QString("Judeopedia"));
        QCOMPARE(docs[1]->windowTitle(), QString("Sefarim"));
        QCOMPARE(docs[2]->windowTitle(), QString("Quellor"));
        const auto address = [](frmDocument* d) { return d->ctlDoc->webView()->url().toString(QUrl::FullyEncoded); };
        QTRY_VERIFY(address(docs[0]).endsWith("Collection=Proph%E8tes&Book=Samuel%201&Chapter=3&Verse=4"
                                              "&Language=Fran%E7ais&Version=Samuel%20Cahen"));
        QTRY_VERIFY(address(docs[1]).endsWith("/?Library=Proph%C3%A8tes&Book=Samuel%201&Chapter=3&Verse=4"));
        QTRY_VERIFY(address(docs[2]).endsWith("/bible?source=greek&verseref=1%20Samuel+3%3A4"));
        // The selector keeps the French name.
        QCOMPARE(main->cboLivre->currentText(), QString("1 Samuel"));
    }

    // A chapter or verse typed past the book's end (Genèse has 50 chapters, 31 verses in its
    // first) and not yet entered: the library's button says so and opens no page.
    void versePageOfAPassageOutsideTheBibleIsSaid() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const struct {
            const char* chapter;
            const char* verse;
            const char* said;
        } passages[] = {{"999", "1", "Le passage Gen\u00E8se 999:1 n'existe pas dans la Bible."},
                        {"1", "32", "Le passage Gen\u00E8se 1:32 n'existe pas dans la Bible."}};
        for (const auto& p : passages) {
            for (QPushButton* button : {main->Command14, main->Command13}) {
                main->cboLivre->setEditText(QString::fromUtf8("Gen\u00E8se"));
                typing::typeInto(main->cboChapitre, QString::fromLatin1(p.chapter));
                typing::typeInto(main->cboverset, QString::fromLatin1(p.verse));
                messages_.clear();
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                settle();
                QCOMPARE(messages_, QStringList{QString::fromUtf8(p.said)});
                QVERIFY(documents().isEmpty());
            }
        }
    }
};

ORVANEL_UI_TEST_ENTRY(CataloguesTest) {
    prepareWebEngine();  // as the program does: the local pages' scheme exists before the application
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    CataloguesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "catalogues_test.moc"
