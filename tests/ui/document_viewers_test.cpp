// The document viewers: the PDF window, DjVu documents, links to the program readers, the
// page-image viewer.
#include "ui_test_main.h"
#include "core/analysis/dispatch.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmPDF.h"
#include "ui/grammars/frmReferences.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/platform/fonts.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEngineProfile>
#include <QTest>
#include <fstream>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::webtest;

namespace {

const std::filesystem::path kDocuments = ORVANEL_DOCUMENT_FIXTURES_DIR;
const std::filesystem::path kSourceData = ORVANEL_SOURCE_DATA_DIR;

bool sameImage(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

}  // namespace

class DocumentViewersTest : public QObject {
    Q_OBJECT

    QTemporaryDir user_;
    QTemporaryDir data_;
    QStringList messages_;

    WebBrowser* shownBrowser() {
        auto* doc = new frmDocument;
        doc->Show();
        return doc->ctlDoc;
    }

private slots:
    void init() {
        // The drawn documents, and the compiled-help samples of the data folder.
        setDataFolder(DataFolder(kDocuments, user_.path().toStdString()));
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        messages_.clear();
        Forms::frmMain()->resize(1200, 800);
        Forms::frmMain()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::frmMain()));
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    // ---- the PDF window ------------------------------------------------------------------------

    void pdfRequestsInARowShareOneWindow() {
        const auto jof = kDocuments / "modules/JOS/jof.pdf";
        frmPDF* w = frmPDF::open(jof, QString("Premier"), 603);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->pageCount(), 1320);
        QCOMPARE(w->windowTitle(), QString("Premier"));
        // In view after the first showing: the view has scrolled down to the page.
        QTRY_COMPARE(w->currentPage(), 603);
        QTRY_VERIFY(w->pdfmain->verticalScrollBar()->value() > 0);
        QCOMPARE(w->pdfmain->geometry(), w->rect());
        QVERIFY(w->message().isEmpty());

        // A page beyond the last is said above the document, which shows its last page; no
        // page, or one before the first, is the first page.
        const QString beyond = QString::fromUtf8("La page 5000 demandée n'existe pas : ce document s'arrête à la "
                                                 "page 1320, affichée ici.");
        const struct {
            qint32 page;
            int shown;
            bool said;
        } pages[] = {{0, 1, false},        {1, 1, false},  {1320, 1320, false},
                     {5000, 1320, true},   {-7, 1, false}, {22, 22, false}};
        for (const auto& p : pages) {
            QCOMPARE(frmPDF::open(jof, QString("Page %1").arg(p.page), p.page), w);
            QTRY_COMPARE(w->currentPage(), p.shown);
            QCOMPARE(w->windowTitle(), QString("Page %1").arg(p.page));
            QCOMPARE(w->pageNotice(), p.said ? beyond : QString());
            QCOMPARE(w->pdfmain->geometry().bottom(), w->rect().bottom());
            if (p.said) QVERIFY(w->pdfmain->geometry().top() >= w->fontMetrics().height());
            else QCOMPARE(w->pdfmain->geometry(), w->rect());
        }
        // No caption: the file's name, not the previous title; no page: the first page.
        frmPDF::open(kDocuments / "ref/bdb.pdf");
        QCOMPARE(w->windowTitle(), QString("bdb.pdf"));
        QCOMPARE(w->pageCount(), 1200);
        QTRY_COMPARE(w->currentPage(), 1);

        // A missing file: the message under the new caption, not the previous document.
        frmPDF::open(kDocuments / "ref/none.pdf", QString("Absent"), 5);
        QCOMPARE(Forms::get<frmPDF>(), w);
        QCOMPARE(w->windowTitle(), QString("Absent"));
        QCOMPARE(w->pageCount(), 0);
        QVERIFY(w->message().contains("introuvable"));
        // An unreadable one likewise.
        writeBytes(user_.filePath("bad.pdf"), "%PDF-1.4 not really");
        frmPDF::open(user_.filePath("bad.pdf").toStdString(), QString("Illisible"));
        QCOMPARE(w->windowTitle(), QString("Illisible"));
        QVERIFY(w->message().contains("ne peut pas"));
        // And the next good request shows its document again.
        frmPDF::open(jof, QString("Retour"), 2);
        QVERIFY(w->message().isEmpty());
        QTRY_COMPARE(w->currentPage(), 2);

        // Closed, it comes back as a new window on the next request.
        w->close();
        QTRY_VERIFY(!Forms::isLoaded<frmPDF>());
        frmPDF* again = frmPDF::open(jof, QString("Nouveau"), 10);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QTRY_COMPARE(again->currentPage(), 10);
    }

    // Home and End pressed in the document go to its first and last page, also after a page
    // asked beyond it; the scroll keys still scroll.
    void pdfHomeAndEndGoToFirstAndLastPage() {
        const auto jof = kDocuments / "modules/JOS/jof.pdf";
        frmPDF* w = frmPDF::open(jof, QString("Josèphe"), 603);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(w->currentPage(), 603);
        w->pdfmain->setFocus();
        QTRY_VERIFY(w->pdfmain->hasFocus());
        QTest::keyClick(w->pdfmain, Qt::Key_End);
        QTRY_COMPARE(w->currentPage(), 1320);
        QTest::keyClick(w->pdfmain, Qt::Key_Home);
        QTRY_COMPARE(w->currentPage(), 1);
        QTest::keyClick(w->pdfmain, Qt::Key_PageDown);
        QTRY_VERIFY(w->pdfmain->verticalScrollBar()->value() > 0);

        frmPDF::open(jof, QString("Au-delà"), 5000);
        QTRY_COMPARE(w->currentPage(), 1320);
        QTest::keyClick(w->pdfmain, Qt::Key_Home);
        QTRY_COMPARE(w->currentPage(), 1);
        // A document that could not be read: the keys do nothing, no failure.
        frmPDF::open(kDocuments / "ref/none.pdf", QString("Absent"));
        QTest::keyClick(w->pdfmain, Qt::Key_End);
        QCOMPARE(w->currentPage(), 0);
        QVERIFY(messages_.isEmpty());
    }

    // The grammar help's Robertson answers "ponctuation" with page 3332, beyond the 1116 pages
    // of the sample document: the PDF window shows its last page and says so.
    void aGrammarPageBeyondItsDocumentIsSaid() {
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setEditText("Jean");
        frmMain* main = Forms::frmMain();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F2);
        QTRY_VERIFY(Forms::isLoaded<frmGrammaire>() && Forms::get<frmGrammaire>()->isVisible());
        frmGrammaire* w = Forms::get<frmGrammaire>();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->optGrec->isChecked());
        QTest::mouseClick(w->txtAnalyse->viewport(), Qt::LeftButton, {}, w->txtAnalyse->viewport()->rect().center());
        QTest::keyClicks(w->txtAnalyse, "ponctuation");
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        const auto found =
            w->lstGrammaires->findItems("Robertson - A Grammar of the Greek New Testament...", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(w->lstGrammaires->viewport(), Qt::LeftButton, {},
                          w->lstGrammaires->visualItemRect(found.front()).center());
        QTRY_VERIFY(Forms::isLoaded<frmPDF>());
        frmPDF* pdf = Forms::get<frmPDF>();
        QVERIFY(QTest::qWaitForWindowExposed(pdf));
        QCOMPARE(pdf->pageCount(), 1116);
        QTRY_COMPARE(pdf->currentPage(), 1116);
        QCOMPARE(pdf->pageNotice(), QString::fromUtf8("La page 3332 demandée n'existe pas : ce document s'arrête à "
                                                      "la page 1116, affichée ici."));
        QVERIFY(messages_.isEmpty());
    }

    void josephusOpensTheCompleteWorksAtItsPage() {
        frmBible* b = Forms::get<frmBible>();
        const struct {
            const char* book;
            int page;
        } cases[] = {{"Contre Apion", 1318}, {"Guerre des Juifs", 22}, {"Vie de FJ", 1}, {"Antiquités judaïques", 603}};
        frmPDF* first = nullptr;
        for (const auto& c : cases) {
            b->cboVersion->setEditText(QString::fromUtf8("Flavius Josèphe - Fr"));
            b->cboLivre->setEditText(QString::fromUtf8(c.book));
            b->txtChapitre->setText("1");
            {
                const QSignalBlocker quiet(b->txtVerset);
                b->txtVerset->setText("1");
            }
            b->btnGo_Click();
            QVERIFY(Forms::isLoaded<frmPDF>());
            frmPDF* w = Forms::get<frmPDF>();
            if (!first) first = w;
            QCOMPARE(w, first);
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowTitle(), QString::fromUtf8("Oeuvres complètes de Flavius Josèphe"));
            QTRY_COMPARE(w->currentPage(), c.page);
            QCOMPARE(b->txtPassage->toPlainText(), QString());
        }
        QVERIFY(messages_.isEmpty());
    }

    // ---- DjVu ----------------------------------------------------------------------------------

    void djvuDocumentPages() {
        const auto doc = DjvuDocument::open(QString::fromStdString((kDocuments / "ref/grk/MM.djvu").string()));
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 3);
        const QImage one = doc->render(1, 400), two = doc->render(2, 400);
        QVERIFY(!one.isNull() && !two.isNull());
        QCOMPARE(one.width(), 400);
        QVERIFY(one != two);
        QVERIFY(one.pixelColor(0, 0) == QColor(Qt::white));
        QVERIFY(doc->render(4, 400).isNull());
        QVERIFY(doc->render(0, 400).isNull());

        // Damaged files: cut short, or not DjVu at all.
        const std::string whole = *readFileBytes(kDocuments / "ref/grk/MM.djvu");
        for (const std::string& bytes : {whole.substr(0, whole.size() / 2), whole.substr(0, 40), std::string("AT&TFORM junk")}) {
            writeBytes(user_.filePath("bad.djvu"), bytes);
            const auto bad = DjvuDocument::open(user_.filePath("bad.djvu"));
            if (bad) {
                for (int p = 1; p <= bad->pageCount(); ++p) bad->render(p, 200);  // no crash, maybe no picture
            }
        }
        QVERIFY(!DjvuDocument::open(user_.filePath("none.djvu")));
    }

    void djvuInADocumentWindow() {
        // The shell's open of a DjVu file: a new document window on it.
        QVERIFY(openDocument(kDocuments / "ref/grk/MM.djvu"));
        const auto children = Forms::frmMain()->childWindows();
        QCOMPARE(children.size(), 1);
        auto* doc = qobject_cast<frmDocument*>(children[0]->widget());
        QVERIFY(doc);
        QCOMPARE(doc->windowTitle(), QString("MM.djvu"));
        Forms::frmMain()->Arrange(frmMain::TileVertical);
        QVERIFY(doc->ctlDoc->showsDjvu());
        DjvuView* view = doc->ctlDoc->djvuView();
        QCOMPARE(view->pageCount(), 3);
        QTRY_COMPARE(view->currentPage(), 1);
        view->goToPage(2);
        QTRY_COMPARE(view->currentPage(), 2);
        view->goToPage(99);
        QTRY_COMPARE(view->currentPage(), 3);
        // Opened at a page, and past the end.
        doc->ctlDoc->Navigate(QUrl::fromLocalFile(QString::fromStdString((kDocuments / "ref/grk/MM.djvu").string())).toString() + "#page=2");
        QTRY_COMPARE(view->currentPage(), 2);

        // A damaged file says so.
        writeBytes(user_.filePath("bad.djvu"), "not a djvu file");
        doc->ctlDoc->Navigate(user_.filePath("bad.djvu"));
        QVERIFY(!doc->ctlDoc->showsDjvu());
        QVERIFY(loadedText(doc->ctlDoc->webView()).contains("Impossible d'ouvrir le document"));
    }

    void documentLinksGoToTheProgramReaders() {
        // A page of the data folder with links to a DjVu file and to compiled help.
        copyInto(kSourceData / "ref/grk/Keil_and_Delitzsch.chm", user_.filePath("ref/grk/Keil_and_Delitzsch.chm"));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        const QString mm = QUrl::fromLocalFile(QString::fromStdString((kDocuments / "ref/grk/MM.djvu").string())).toString();
        const QString kd = "mk:@MSITStore:" + user_.filePath("ref/grk/Keil_and_Delitzsch.chm") + "::/01-Genesis-1.htm";
        writeBytes(user_.filePath("links.html"),
                   ("<html><body><a id='d' href='" + mm + "#page=3'>MM</a> <a id='c' href='" + kd +
                    "'>KD</a> <a id='f' href='ref/grk/Keil_and_Delitzsch.chm'>CHM</a></body></html>")
                       .toStdString());
        for (const char* link : {"d", "c", "f"}) {
            WebBrowser* b = shownBrowser();
            QSignalSpy downloads(b->webView()->page()->profile(), &QWebEngineProfile::downloadRequested);
            b->Navigate(user_.filePath("links.html"));
            QVERIFY(loadedText(b->webView()).contains("MM"));
            evaluate(b->webView(), QString("document.getElementById('%1').click()").arg(link));
            if (QString(link) == "d") {
                QTRY_VERIFY(b->showsDjvu());
                QTRY_COMPARE(b->djvuView()->currentPage(), 3);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(b->webView()->url().scheme() == kCompiledHelpScheme, 20000);
                QTRY_VERIFY(title(b->webView()).startsWith(QString(link) == "c" ? "Genesis 1" : "Keil and Delitzsch"));
            }
            QCOMPARE(downloads.count(), 0);
        }
    }

    // ---- the page-image viewer -----------------------------------------------------------------

    void referencesPageButtons() {
        auto* w = new frmReferences;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Références"));
        QCOMPARE(w->cboRef->currentText(), QString::fromUtf8("Références"));
        QCOMPARE(w->txtPage->text(), QString());
        w->btnPrecedent->click();
        QCOMPARE(w->txtPage->text(), QString());
        w->btnSuivant->click();
        QCOMPARE(w->txtPage->text(), QString("1"));
        w->btnPrecedent->click();
        QCOMPARE(w->txtPage->text(), QString("0"));
        w->txtPage->setText("581");
        w->btnSuivant->click();
        QCOMPARE(w->txtPage->text(), QString("581"));
        // Anything but Gesenius's grammar: no picture.
        QVERIFY(w->Image1->pixmap().isNull());
        QTest::keyClick(w->txtPage, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    void referencesPictures() {
        auto* w = new frmReferences;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cboRef->setEditText("Gesenius's Hebrew Grammar");
        QPixmap previous;
        for (const char* page : {"0", "5", "7", "42", "100", "581"}) {
            w->txtPage->setText(page);
            const QPixmap shown = w->Image1->pixmap();
            QVERIFY2(!shown.isNull(), page);
            QVERIFY2(!sameImage(shown, previous), page);
            previous = shown;
        }
        // Nothing new for pages that name no picture: the last picture stays.
        for (const char* page : {"582", "abc", "../1", "8"}) {
            w->txtPage->setText(page);
            QVERIFY2(sameImage(w->Image1->pixmap(), previous), page);
        }
        // The buttons change the picture too.
        w->txtPage->setText("4");
        w->btnSuivant->click();
        QCOMPARE(w->txtPage->text(), QString("5"));
        QVERIFY(!sameImage(w->Image1->pixmap(), previous));
        w->close();
    }
};

ORVANEL_UI_TEST_ENTRY(DocumentViewersTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();
    QApplication app(argc, argv);
    registerProgramFonts();
    setCompiledHelpResolver({});
    DocumentViewersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "document_viewers_test.moc"
