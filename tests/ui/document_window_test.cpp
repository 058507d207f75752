#include "ui/display/frmDocument.h"
#include "ui/grammars/frmPDF.h"
#include "ui/platform/appdata.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineScript>
#include <fstream>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QString writeFile(const QString& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()).parent_path());
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
}

// A one-page PDF with a correct cross-reference table.
std::string onePagePdf() {
    const char* objects[] = {
        "<</Type/Catalog/Pages 2 0 R>>",
        "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 300 200]>>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (int i = 0; i < 3; ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        pdf += line;
    }
    pdf += "trailer\n<</Size 4/Root 1 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// A script run beside the page's own (which do not run on local pages).
QVariant evaluate(frmDocument* doc, const QString& script) {
    QVariant result;
    bool done = false;
    doc->ctlDoc->webView()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000)) return QStringLiteral("(no answer)");
    return result;
}

QString pageText(frmDocument* doc) {
    QString text;
    bool done = false;
    doc->ctlDoc->webView()->page()->runJavaScript("document.body ? document.body.innerText : ''",
                                                  QWebEngineScript::ApplicationWorld,
                                                  [&](const QVariant& v) { text = v.toString(); done = true; });
    if (!QTest::qWaitFor([&] { return done; }, 10000)) return "(no answer)";
    return text;
}

bool waitLoaded(QSignalSpy& spy) { return spy.count() > 0 || spy.wait(20000); }

}  // namespace

class DocumentWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_, user_;
    frmMain* main_ = nullptr;

private slots:
    void init() {
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        main_ = Forms::frmMain();
        main_->resize(1200, 800);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() {
        frmDocument::setCitationLookUp({});
        setCompiledHelpResolver({});
        Forms::unloadAll();
    }

    void showsAWrittenPageUnderItsCaption() {
        // A chapter page as the readers write it: Windows-1252 bytes, no declared encoding.
        const QString page = writeFile(user_.filePath("tools/temp.html"),
                                       "<html><body><b>1 Au commencement, Dieu cr\xE9""a les cieux.</b></body></html>");
        auto* doc = new frmDocument;
        QVERIFY(!doc->isLoaded());
        QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
        doc->ctlDoc->Navigate(page);
        doc->setWindowTitle(QString::fromUtf8("Louis Segond - Genèse 1:1"));
        doc->Show();
        Forms::frmMain()->Arrange(frmMain::TileVertical);

        QVERIFY(waitLoaded(loaded));
        QCOMPARE(loaded.first().first().toBool(), true);
        QVERIFY(doc->isLoaded());
        QCOMPARE(main_->childWindows(), QList<QMdiSubWindow*>{doc->subWindow()});
        QCOMPARE(main_->activeChild(), doc->subWindow());
        QVERIFY(doc->ctlDoc->webView()->isVisible());
        QCOMPARE(doc->subWindow()->windowTitle(), QString::fromUtf8("Louis Segond - Genèse 1:1"));
        QCOMPARE(pageText(doc), QString::fromUtf8("1 Au commencement, Dieu créa les cieux."));
    }

    void everyPageGetsAWindowOfItsOwn() {
        const QString page = writeFile(user_.filePath("tools/temp.html"), "<p>un</p>");
        auto* first = new frmDocument;
        first->ctlDoc->Navigate(page);
        first->setWindowTitle("Premier");
        // An instance not yet touched is no child window yet, and is not shown.
        auto* second = new frmDocument;
        QCOMPARE(main_->childWindows().size(), 1);
        QVERIFY(!second->isVisible());
        // Navigating is enough to show it; an empty caption shows no title.
        second->ctlDoc->Navigate(page);
        second->setWindowTitle("");
        QCOMPARE(main_->childWindows().size(), 2);
        QVERIFY(second->subWindow()->isVisible());
        QCOMPARE(second->subWindow()->windowTitle(), QString());
        QCOMPARE(first->subWindow()->windowTitle(), QString("Premier"));
        // Closing one leaves the other.
        first->subWindow()->close();
        QTRY_COMPARE(main_->childWindows().size(), 1);
        QCOMPARE(main_->childWindows().first(), second->subWindow());
    }

    void theControlFitsInsideAFrame() {
        auto* doc = new frmDocument;
        doc->ctlDoc->Navigate(QString("about:blank"));
        doc->Show();
        doc->subWindow()->resize(600, 400);
        QTRY_VERIFY(doc->width() > 500);
        const int fx = twipsToPixelsX(100, doc), fy = twipsToPixelsY(100, doc);
        QVERIFY(fx > 0 && fy > 0);
        const QRect fitted(fx, fy, doc->width() - 2 * fx, doc->height() - 2 * fy);
        QCOMPARE(doc->ctlDoc->geometry(), fitted);
        // Too small for the frame: the control keeps its place and size.
        doc->resize(fx, 100);
        QCOMPARE(doc->ctlDoc->geometry(), fitted);
        doc->resize(100, fy);
        QCOMPARE(doc->ctlDoc->geometry(), fitted);
        // Growing again fits it again.
        doc->subWindow()->resize(500, 300);
        QTRY_VERIFY(doc->width() > 400);
        QCOMPARE(doc->ctlDoc->geometry(), QRect(fx, fy, doc->width() - 2 * fx, doc->height() - 2 * fy));
    }

    void thePointerOnTheFrameShowsTheCitation() {
        auto* doc = new frmDocument;
        doc->ctlDoc->Navigate(QString("about:blank"));
        QString citation = "Citation de Mt 5:3";
        frmDocument::setCitationLookUp([&] { return citation; });
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), doc->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(doc, &move);
        QCOMPARE(main_->statusLine(), citation);
        citation.clear();  // no citation for the verse: the status line empties
        QApplication::sendEvent(doc, &move);
        QCOMPARE(main_->statusLine(), QString());
    }

    // Ctrl+F4 closes the document window that has the focus, with the focus in its page or on
    // the window itself, and only that one; the PDF viewer window closes with Ctrl+F4 and Ctrl+W.
    // A right click in the page offers the page's moves, not the items every page refuses
    // (saving the page, its source).
    void rightClickOffersNoItemThatIsAlwaysRefused() {
        const QString page = writeFile(user_.filePath("tools/temp.html"), "<p>un</p><p>deux</p>");
        auto* doc = new frmDocument;
        QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
        doc->ctlDoc->Navigate(page);
        doc->setWindowTitle("Page");
        doc->Show();
        QVERIFY(waitLoaded(loaded));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTRY_VERIFY(doc->ctlDoc->webView()->focusProxy());
        QWidget* target = doc->ctlDoc->webView()->focusProxy();
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(60, 60));
        const auto shownMenu = []() -> QMenu* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
            return nullptr;
        };
        QTRY_VERIFY(shownMenu());
        QStringList items;
        for (QAction* a : shownMenu()->actions())
            if (a->isVisible() && !a->isSeparator()) items << a->text();
        shownMenu()->close();
        QCOMPARE(items, (QStringList{"Précédent", "Suivant", "Actualiser"}));
    }

    void ctrlF4ClosesTheActiveDocumentWindow() {
        const QString page = writeFile(user_.filePath("tools/temp.html"), "<p>un</p>");
        auto* kept = new frmDocument;
        kept->ctlDoc->Navigate(page);
        kept->setWindowTitle("Reste");
        kept->Show();
        for (const bool inThePage : {true, false}) {
            auto* doc = new frmDocument;
            QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
            doc->ctlDoc->Navigate(page);
            doc->setWindowTitle("Ferme");
            doc->Show();
            QVERIFY(waitLoaded(loaded));
            main_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main_));
            QPointer<QMdiSubWindow> sub = doc->subWindow();
            QTRY_COMPARE(main_->activeChild(), sub.data());
            QWidget* target = sub;
            if (inThePage) {
                QTRY_VERIFY(doc->ctlDoc->webView()->focusProxy());
                target = doc->ctlDoc->webView()->focusProxy();
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
                QTRY_VERIFY(target->hasFocus());
            } else {
                sub->setFocus();
            }
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_F4,
                            Qt::ControlModifier);
            QTRY_VERIFY2(!sub, inThePage ? "focus in the page" : "focus on the window");
            QCOMPARE(main_->childWindows(), QList<QMdiSubWindow*>{kept->subWindow()});
        }

        const QString pdf = writeFile(data_.filePath("ref/Livre.pdf"), onePagePdf());
        for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            QPointer<frmPDF> viewer = frmPDF::open(pdf.toStdString(), QStringLiteral("Livre"), 1);
            QVERIFY(QTest::qWaitForWindowExposed(viewer));
            viewer->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(viewer));
            QTest::mouseClick(viewer->pdfmain->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
            QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : viewer.data(), key);
            QTRY_VERIFY2(!viewer || !viewer->isVisible(), qPrintable(key.toString()));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void pdfFilesOpenInThePdfView() {
        const QString pdf = writeFile(data_.filePath("ref/Livre.PDF"), onePagePdf());
        auto* doc = new frmDocument;
        doc->ctlDoc->Navigate(pdf);
        QVERIFY(doc->ctlDoc->showsPdf());
        QCOMPARE(doc->ctlDoc->pdfView()->document()->pageCount(), 1);

        // A missing or broken PDF gives a message in the page instead.
        for (const QString& bad : {data_.filePath("ref/absent.pdf"),
                                   writeFile(data_.filePath("ref/casse.pdf"), "%PDF-1.4 garbage")}) {
            auto* other = new frmDocument;
            QSignalSpy loaded(other->ctlDoc->webView(), &QWebEngineView::loadFinished);
            other->ctlDoc->Navigate(bad);
            QVERIFY(!other->ctlDoc->showsPdf());
            QVERIFY(waitLoaded(loaded));
            // Named by its place in the data folder, never by the machine's full path.
            const QString name = QDir(data_.path()).relativeFilePath(bad);
            QVERIFY2(pageText(other).contains(name) && !pageText(other).contains(bad), qPrintable(pageText(other)));
        }
    }

    void compiledHelpPagesGoThroughTheirReader() {
        const QString address = "mk:@MSITStore:" + data_.filePath("tools/Aide.chm") + "::/intro.htm";
        auto* doc = new frmDocument;
        QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
        doc->ctlDoc->Navigate(address);
        QVERIFY(waitLoaded(loaded));
        QVERIFY2(pageText(doc).contains("Aide.chm"), qPrintable(pageText(doc)));

        const QString page = writeFile(user_.filePath("help/intro.htm"), "<p>Aide</p>");
        CompiledHelpAddress asked;
        setCompiledHelpResolver([&](const CompiledHelpAddress& a) -> std::optional<QUrl> {
            asked = a;
            return QUrl::fromLocalFile(page);
        });
        auto* helped = new frmDocument;
        QSignalSpy helpedLoaded(helped->ctlDoc->webView(), &QWebEngineView::loadFinished);
        helped->ctlDoc->Navigate(address);
        QVERIFY(waitLoaded(helpedLoaded));
        QCOMPARE(asked.file, data_.filePath("tools/Aide.chm"));
        QCOMPARE(asked.page, QString("intro.htm"));
        QCOMPARE(pageText(helped), QString("Aide"));
    }

    void aUserPageReadsFilesOfTheDataLayer() {
        // The page is written to the user layer; its style sheet lies only in the data layer,
        // under another letter case.
        writeFile(data_.filePath("tools/Titre.css"), "body { margin-left: 77px }");
        const QString page = writeFile(user_.filePath("tools/temp.html"),
                                       "<html><head><link rel=\"stylesheet\" href=\"titre.css\"></head>"
                                       "<body>x</body></html>");
        auto* doc = new frmDocument;
        QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
        doc->ctlDoc->Navigate(page);
        QVERIFY(waitLoaded(loaded));
        QTRY_COMPARE(evaluate(doc, "getComputedStyle(document.body).marginLeft").toString(), QString("77px"));
    }

    void goBackReturnsToThePreviousPage() {
        const QString one = writeFile(user_.filePath("tools/un.html"), "<p>un</p>");
        const QString two = writeFile(user_.filePath("tools/deux.html"), "<p>deux</p>");
        auto* doc = new frmDocument;
        QSignalSpy loaded(doc->ctlDoc->webView(), &QWebEngineView::loadFinished);
        doc->ctlDoc->Navigate(one);
        QTRY_COMPARE(loaded.count(), 1);
        doc->ctlDoc->Navigate(two);
        QTRY_COMPARE(loaded.count(), 2);
        doc->ctlDoc->GoBack();
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(pageText(doc), QString("un"));
        // From a PDF, back shows the page that was there before it.
        doc->ctlDoc->Navigate(writeFile(data_.filePath("ref/l.pdf"), onePagePdf()));
        QVERIFY(doc->ctlDoc->showsPdf());
        doc->ctlDoc->GoBack();
        QVERIFY(!doc->ctlDoc->showsPdf());
    }
};

ORVANEL_UI_TEST_MAIN(DocumentWindowTest)
#include "document_window_test.moc"
