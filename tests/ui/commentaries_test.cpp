// The commentary window: its callers, its list, and what a click on a commentary opens.
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "local_web_server.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"
#include "window_manager.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <utility>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);
const QString kDocuments = QStringLiteral(ORVANEL_DOCUMENT_FIXTURES_DIR);

void copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    QVERIFY(QFile::copy(from, to));
}

QStringList rowsOf(const frmCommentaires* w) {
    QStringList rows;
    for (int i = 0; i < w->lstChoix->count(); ++i) rows << w->lstChoix->item(i)->text();
    return rows;
}

}  // namespace

class CommentariesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<QUrl> opened_;

public slots:
    void openUrl(const QUrl& url) { opened_ << url; }

    void selectInMain(const QString& book, const QString& chapter, const QString& verse) {
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
    }

    // Clicks the first row of that name.
    void click(frmCommentaires* w, const QString& name) {
        const auto items = w->lstChoix->findItems(name, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        w->lstChoix->setCurrentItem(items.first());
        w->lstChoix_Click();
    }

    // The caption of the window showing Keil and Delitzsch's help file: the title it records.
    static QString keilCaption() {
        return compiledHelpCaption(QString::fromStdString(dataFolder().fullPath("ref/grk/Keil_and_Delitzsch.chm").string()));
    }

private slots:
    void initTestCase() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
    }

    void init() {
        // The drawn documents as the data folder; the start page and the sample help file in
        // the user layer above them.
        user_ = std::make_unique<QTemporaryDir>();
        copyInto(kSourceData + "/tools/com.html", user_->filePath("tools/com.html"));
        copyInto(kSourceData + "/ref/bibli/ECB.chm", user_->filePath("ref/bibli/ECB.chm"));
        setDataFolder(DataFolder(kDocuments.toStdString(), user_->path().toStdString()));
        messages_.clear();
        opened_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        selectInMain("Marc", "1", "1");
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void f3OpensTheWindowModalOnTheMainWindowsPassage() {
        QPointer<frmCommentaires> seen;
        Qt::WindowModality modality = Qt::NonModal;
        QStringList rows;
        QString caption;
        QTimer::singleShot(0, [&] {
            seen = Forms::get<frmCommentaires>();
            modality = seen->windowModality();
            rows = rowsOf(seen);
            caption = seen->windowTitle();
            seen->Command1->click();
        });
        QAction* f3 = main_->menuItem("mnuCom");
        QCOMPARE(f3->shortcut(), QKeySequence(Qt::Key_F3));
        f3->trigger();  // returns once the window is closed
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(rows.size(), 51);
        QCOMPARE(rows.count("Gould"), 2);
        QCOMPARE(caption, QString("50 commentaires disponibles pour ce passage"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmCommentaires>());  // closing unloads it
    }

    // F3 under the window manager: the window takes the focus and offers a close box, but
    // neither minimise (which took the whole program down with it) nor maximise.
    void f3WindowOffersNeitherMinimiseNorMaximise() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager");
        main_->resize(1024, 768);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        bool active = false;
        QString allowed;
        // Armed once the main window is active, so that it runs in the window's modal loop.
        QTimer::singleShot(0, this, [&] {
            frmCommentaires* w = nullptr;
            (void)QTest::qWaitFor([&] {
                w = qobject_cast<frmCommentaires*>(QApplication::activeModalWidget());
                return w && w->isVisible();
            });
            if (!w) return;
            active = QTest::qWaitForWindowActive(w);
            (void)QTest::qWaitFor([&] { return (allowed = wm::allowedActions(w)).contains("_NET_WM_ACTION_CLOSE"); });
            w->close();  // the modal loop ends
        });
        QTest::keyClick(main_, Qt::Key_F3);
        QVERIFY(active);
        QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(allowed));
        QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed));
        QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(allowed));
    }

    // F3, then a link of its start page to a web page that asks without end (confirm after
    // confirm): while the question shows in the modal window, the user closes the main window by
    // its title bar. The question is answered, the program ends within a few seconds, and no
    // page's question stays on the screen.
    void closingTheMainWindowEndsAPageAskingInTheModalWindow() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager");
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        server.serve("/question.htm", "<html><body><p>question</p><script>setTimeout(function () {"
                                      " for (;;) { confirm('encore'); } }, 200);</script></body></html>");
        webtest::writeBytes(user_->filePath("tools/com.html"),
                            ("<html><body><p>accueil</p><p><a id=question href=\"" +
                             server.url("/question.htm").toString() + "\">une question</a></p></body></html>")
                                .toStdString());
        int ends = 0;
        QElapsedTimer closing;
        qint64 endedAfter = -1;
        frmMain::setProgramEnd([&] {
            if (++ends == 1 && closing.isValid()) endedAfter = closing.elapsed();
        });
        const auto restore = qScopeGuard([] { frmMain::setProgramEnd({}); });
        const auto pageDialog = []() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == QLatin1String("Message de la page")) return w;
            return nullptr;
        };
        main_->resize(1024, 768);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        // The user's steps run beside the modal window's loop (and the page question's), each
        // once; a question still there 15 s after the close is answered by the test, and the
        // window closed, so that a fault ends the test rather than holding it.
        bool clicked = false, busy = false, answeredByTest = false;
        QTimer user;
        user.setInterval(100);
        connect(&user, &QTimer::timeout, this, [&] {
            if (busy) return;
            busy = true;
            const auto done = qScopeGuard([&] { busy = false; });
            QPointer<frmCommentaires> w = qobject_cast<frmCommentaires*>(QApplication::activeModalWidget());
            if (!clicked && w && w->isVisible() && webtest::loadedText(w->ctlResultat->webView()).contains("une question")) {
                clicked = true;
                webtest::clickElement(w->ctlResultat->webView(), "question");
                return;
            }
            QWidget* dialog = pageDialog();
            if (dialog && !closing.isValid()) {
                closing.start();
                QVERIFY(wm::closeAsTheWindowManager(main_));
            } else if (closing.isValid() && (ends > 0 || closing.elapsed() > 15000)) {
                // The program's end leaves the modal loop (the test's end only counts).
                if (dialog) {
                    answeredByTest = true;
                    static_cast<QDialog*>(dialog)->reject();
                }
                if (Forms::isLoaded<frmCommentaires>()) Forms::get<frmCommentaires>()->close();
            }
        });
        user.start();
        QTest::keyClick(main_, Qt::Key_F3);  // returns once the window is closed
        user.stop();
        QVERIFY(clicked);
        QVERIFY(closing.isValid());
        QVERIFY(!answeredByTest);
        QCOMPARE(ends, 1);
        QVERIFY2(endedAfter >= 0 && endedAfter < 5000, qPrintable(QString::number(endedAfter)));
        QTest::qWait(300);
        QVERIFY(!pageDialog());
        QVERIFY(!main_->isVisible());
    }

    // F3 at Genèse 1:1, a click on « Keil and Delitzsch » (a compiled-help file the window hands
    // to the shell): its viewer opens in front of the commentary window, where the user sees it.
    void aHelpFileHandedToTheShellOpensInFront() {
        selectInMain(QString::fromUtf8("Genèse"), "1", "1");
        QString stacked = "no commentary window";
        QString said;
        QTimer::singleShot(0, this, [&] {
            frmCommentaires* w = nullptr;
            for (int i = 0; i < 100 && !w; ++i) {
                QTest::qWait(50);
                if (Forms::isLoaded<frmCommentaires>() && Forms::get<frmCommentaires>()->isVisible())
                    w = Forms::get<frmCommentaires>();
            }
            if (!w || !QTest::qWaitForWindowExposed(w)) return;
            QTest::qWait(300);
            const auto items = w->lstChoix->findItems("Keil and Delitzsch", Qt::MatchExactly);
            if (items.isEmpty()) return;
            w->lstChoix->scrollToItem(items.first());
            QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {},
                              w->lstChoix->visualItemRect(items.first()).center());
            // The window that shows the help file, and where it stands among the program's windows.
            WebBrowser* shower = nullptr;
            for (int i = 0; i < 100 && !shower; ++i) {
                QTest::qWait(50);
                for (QWidget* widget : QApplication::allWidgets()) {
                    auto* b = qobject_cast<WebBrowser*>(widget);
                    if (b && b != w->ctlResultat && b->isVisible() && b->parentWidget() &&
                        b->parentWidget()->windowTitle() == keilCaption())
                        shower = b;
                }
            }
            if (!shower) {
                stacked = "no window shows Keil_and_Delitzsch.chm";
                return;
            }
            (void)QTest::qWaitFor([&] { return webtest::loadedText(shower->webView()).contains("Keil and Delitzsch"); });
            said = webtest::loadedText(shower->webView());
            QTest::qWait(300);
            const QList<quint64> order =
                wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
            const qsizetype viewerAt = order.indexOf(static_cast<quint64>(shower->window()->winId()));
            const qsizetype commentariesAt = order.indexOf(static_cast<quint64>(w->winId()));
            stacked = viewerAt > commentariesAt && commentariesAt >= 0
                          ? QString()
                          : QStringLiteral("the help file's window at %1 in the stacking order, the commentary window at %2")
                                .arg(viewerAt)
                                .arg(commentariesAt);
            w->close();
        });
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_F3);
        QVERIFY2(stacked.isEmpty(), qPrintable(stacked));
        QVERIFY2(said.contains("Keil and Delitzsch Commentary"), qPrintable(said));
    }

    // F3 from the toolbar at Genèse 1:1, « Keil and Delitzsch » clicked: the help file's viewer
    // offers no minimise button (minimised, it took the program down with it) and closes with
    // the keys of the document windows, the commentary window staying.
    void theHelpViewerClosesWithTheDocumentKeys_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    }
    void theHelpViewerClosesWithTheDocumentKeys() {
        QFETCH(QKeySequence, key);
        main_->resize(1024, 768);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        selectInMain(QString::fromUtf8("Genèse"), "1", "1");
        QWidget* button = main_->tbToolBar->widgetForAction(main_->toolBarButton("Commentaires"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QTRY_VERIFY(Forms::isLoaded<frmCommentaires>() && Forms::get<frmCommentaires>()->isVisible());
        frmCommentaires* w = Forms::get<frmCommentaires>();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const auto items = w->lstChoix->findItems("Keil and Delitzsch", Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        w->lstChoix->scrollToItem(items.first());
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(items.first()).center());

        QPointer<QWidget> viewer;
        const auto findViewer = [&viewer] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->windowTitle() == keilCaption()) viewer = t;
            return !viewer.isNull();
        };
        QTRY_VERIFY(findViewer());
        // Active once the window manager has settled (the activation passes through the main window).
        QTest::qWait(300);
        QTRY_COMPARE(QApplication::activeWindow(), viewer.data());
        if (wm::managedByWindowManager()) {
            QString allowed;
            QTRY_VERIFY((allowed = wm::allowedActions(viewer)).contains("_NET_WM_ACTION_CLOSE"));
            QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed));
        }
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus && focus->window() == viewer ? focus : viewer.data(), key);
        QTRY_VERIFY(viewer.isNull() || !viewer->isVisible());
        QVERIFY(w->isVisible());
    }

    // Every page shown, a document or a page of the web view, is one step of « ‹ » and « › »:
    // a PDF, a help page, a DjVu document, the start page ("H"), back to the first start page
    // and forward again.
    void backAndForwardGoThroughEveryPageShown() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->setPassage("Romains", "3", "23");
        w->Command3_Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("tools/com.html"));
        const auto clickRow = [w](const QString& name) {
            const auto items = w->lstChoix->findItems(name, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(name));
            w->lstChoix->scrollToItem(items.first());
            QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {},
                              w->lstChoix->visualItemRect(items.first()).center());
        };
        // What the window shows: a document's file name, or the web view's address.
        const auto shown = [w] {
            if (w->ctlResultat->showsPdf() || w->ctlResultat->showsDjvu())
                return QFileInfo(w->ctlResultat->currentAddress().toLocalFile()).fileName();
            return w->ctlResultat->webView()->url().toString();
        };
        const QString pdf("Marguerat_NT.pdf"), djvu("Field_NoteTranslationNT.djvu");
        const auto isHelpPage = [&shown] { return shown().contains("ECB.htm"); };
        const auto isStartPage = [&shown] { return shown().endsWith("tools/com.html"); };
        clickRow("Marguerat");
        QTRY_COMPARE(shown(), pdf);
        clickRow("Evangelical Commentary");
        QTRY_VERIFY2(isHelpPage(), qPrintable(shown()));
        clickRow("Field");
        QTRY_COMPARE(shown(), djvu);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QTRY_VERIFY2(isStartPage(), qPrintable(shown()));

        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_COMPARE(shown(), djvu);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_VERIFY2(isHelpPage(), qPrintable(shown()));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_COMPARE(shown(), pdf);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_VERIFY2(isStartPage(), qPrintable(shown()));

        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTRY_COMPARE(shown(), pdf);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTRY_VERIFY2(isHelpPage(), qPrintable(shown()));
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTRY_COMPARE(shown(), djvu);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTRY_VERIFY2(isStartPage(), qPrintable(shown()));

        // A document shown from a page reached by « ‹ » ends what lay ahead: « › » goes no further.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_COMPARE(shown(), djvu);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_VERIFY2(isHelpPage(), qPrintable(shown()));
        clickRow("Marguerat");
        QTRY_COMPARE(shown(), pdf);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(shown(), pdf);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_VERIFY2(isHelpPage(), qPrintable(shown()));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_COMPARE(shown(), pdf);
    }

    void okRebuildsTheListForTheBoxes() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        QCOMPARE(w->cboLivre->count(), 66);
        QCOMPARE(w->cboLivre->currentText(), QString("Livre"));
        // "Livre": the main window's book gives both the testament rows and the book rows.
        QCOMPARE(rowsOf(w).size(), 51);
        QVERIFY(rowsOf(w).contains("Nelson Study Bible"));
        w->setPassage(QString::fromUtf8("Lévitique"), "1", "1");
        w->Command3->click();
        QCOMPARE(rowsOf(w).size(), 31);
        QCOMPARE(w->windowTitle(), QString("30 commentaires disponibles pour ce passage"));
        w->cboLivre->setEditText("Actes");
        QTest::keyClick(w->txtverset, Qt::Key_Return);
        QCOMPARE(rowsOf(w).last(), QString("Barde"));
    }

    void toolbarAndAnalysisItemOpenTheWindowAtTheirPassages() {
        selectInMain("Jude", "1", "3");
        main_->toolBarButton("Commentaires")->trigger();
        frmCommentaires* w = Forms::get<frmCommentaires>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QCOMPARE(w->cboLivre->currentText(), QString("Jude"));
        QCOMPARE(w->txtverset->text(), QString("3"));
        QCOMPARE(rowsOf(w).last(), QString("Bigg"));

        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setCurrentText("Tite");
        bible->txtChapitre->setText("2");
        bible->txtVerset->setText("11");
        targets::mnuCommentaires();
        QCOMPARE(w->cboLivre->currentText(), QString("Tite"));
        QCOMPARE(w->txtChapitre->text(), QString("2"));
        QCOMPARE(rowsOf(w).last(), QString("Cambridge Greek Testament"));
    }

    void rowsOpenTheirDocumentsPagesAndMessages() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->setPassage("Romains", "1", "1");
        w->Command3_Click();
        w->show();

        click(w, "Marguerat");
        QVERIFY(w->ctlResultat->showsPdf());
        click(w, "Field");
        QVERIFY(w->ctlResultat->showsDjvu());
        QCOMPARE(w->ctlResultat->djvuView()->pageCount(), 2);

        click(w, "Godet");  // the Pauline volume at the book's page, in the PDF window
        frmPDF* pdf = Forms::get<frmPDF>();
        QVERIFY(pdf->isVisible());
        QCOMPARE(pdf->windowTitle(), QString("Godet"));
        QTRY_COMPARE(pdf->currentPage(), 362);
        QVERIFY(w->isVisible());

        click(w, "Evangelical Commentary");
        QTRY_VERIFY(w->ctlResultat->webView()->title().contains("Evangelical Commentary"));
        QVERIFY(w->ctlResultat->currentAddress().toLocalFile().endsWith("ref/bibli/ECB.chm"));

        click(w, "Barth");  // a document the data folder lacks: the viewer says so
        QTRY_VERIFY(!w->ctlResultat->showsPdf());

        w->cboLivre->setEditText("Jacques");
        click(w, "Olshausen");
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("Jacques n'est pas disponible."));
        click(w, "---");
        QCOMPARE(messages_.size(), 1);
    }

    // Typed passages and clicked rows: a row's message box is captioned as the window is named,
    // not by its count of rows; a passage with no rows keeps the list's width, and the page
    // beside it its place.
    void messagesAndListKeepTheWindowsLook() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->setPassage("Romains", "1", "1");
        w->Command3_Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typing::typeInto(w->cboLivre, "Jacques");
        const auto items = w->lstChoix->findItems("Olshausen", Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        w->lstChoix->scrollToItem(items.first());
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(items.first()).center());
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("Jacques n'est pas disponible."));
        QCOMPARE(messages_[0].title, QString("Commentaires"));
        // An online work whose site is not set names the settings line to fill in.
        const auto annotated = w->lstChoix->findItems(QString::fromUtf8("Bible Annotée"), Qt::MatchExactly);
        QVERIFY(!annotated.isEmpty());
        w->lstChoix->scrollToItem(annotated.first());
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {},
                          w->lstChoix->visualItemRect(annotated.first()).center());
        QTRY_COMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1].text, QString::fromUtf8("Fonction non disponible : aucune adresse web n'est indiquée pour cet "
                                                      "ouvrage. Indiquez-la dans le fichier de réglages tools/orvanel.ini, "
                                                      "à la ligne « annotated_bible_site= »."));

        QTest::keyClick(w->txtverset, Qt::Key_Return);  // the list of Jacques 1:1
        QVERIFY(!rowsOf(w).isEmpty());
        const int listWidth = w->lstChoix->width();
        const int pageAt = w->ctlResultat->x();
        QVERIFY2(listWidth > twipsToPixelsX(161 * 15, w), "the list is no wider than with no rows");
        typing::typeInto(w->cboLivre, "Xyzzy");
        QTest::keyClick(w->txtverset, Qt::Key_Return);
        QVERIFY(rowsOf(w).isEmpty());
        QTest::qWait(100);
        QCOMPARE(w->lstChoix->width(), listWidth);
        QCOMPARE(w->ctlResultat->x(), pageAt);
    }

    // A passage of no book of the Bible, typed in the boxes, gets no list: the page says why.
    void aPassageOutsideTheBibleIsSaid_data() {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown book") << "Xyzzy" << "1" << "1" << "Le passage Xyzzy 1:1 n'existe pas dans la Bible.";
        QTest::newRow("chapter past the end") << "Jean" << "999" << "1"
                                              << "Le passage Jean 999:1 n'existe pas dans la Bible.";
        QTest::newRow("verse past the end (Jean 1 has 51)")
            << "Jean" << "1" << "52" << "Le passage Jean 1:52 n'existe pas dans la Bible.";
        QTest::newRow("chapter in letters") << "Jean" << "x" << "1" << "Le passage Jean x:1 n'existe pas dans la Bible.";
    }
    void aPassageOutsideTheBibleIsSaid() {
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, said);
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(rowsOf(w).size(), 51);  // Marc 1:1, the main window's passage
        typing::typeInto(w->cboLivre, book);
        for (const auto& [box, typed] : {std::pair{w->txtChapitre, chapter}, std::pair{w->txtverset, verse}}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
        }
        QTest::keyClick(w->txtverset, Qt::Key_Return);
        QVERIFY(rowsOf(w).isEmpty());
        QCOMPARE(w->windowTitle(), QString("0 commentaires disponibles pour ce passage"));
        WebView* view = w->ctlResultat->webView();
        (void)QTest::qWaitFor([&] { return webtest::loadedText(view).trimmed() == said; });
        QCOMPARE(webtest::loadedText(view).trimmed(), said);
        QVERIFY(messages_.isEmpty());

        // A good passage afterwards takes the stale message away with the new list.
        typing::typeInto(w->cboLivre, "Jean");
        for (QLineEdit* box : {w->txtChapitre, w->txtverset}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, "1");
        }
        QTest::keyClick(w->txtverset, Qt::Key_Return);
        QVERIFY(!rowsOf(w).isEmpty());
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("tools/com.html"));
        QTRY_VERIFY(!webtest::loadedText(view).contains("n'existe pas"));
    }

    // A document the data folder lacks is named at its place there, not under the user folder.
    void aMissingDocumentIsNamedInTheDataFolder() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->setPassage(QString::fromUtf8("Genèse"), "1", "1");
        w->Command3_Click();
        w->show();
        click(w, "NIBC");
        const QString said = QString::fromUtf8("Le document ref/bibli/NIBC/Genèse.pdf est introuvable dans le dossier des données.");
        WebView* view = w->ctlResultat->webView();
        (void)QTest::qWaitFor([&] { return webtest::loadedText(view).trimmed() == said; });
        QCOMPARE(webtest::loadedText(view).trimmed(), said);
    }

    // A document outside the data folders is neither shown nor handed to the desktop; one of the
    // data folders is both.
    void outsideOpenerTakesOnlyWebPagesAndDataFiles() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->show();
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("x.pdf");
        QVERIFY(QFile::copy(kDocuments + "/ref/sup/Marguerat_NT.pdf", outside));
        w->ctlResultat->Navigate(outside);
        QVERIFY(!w->ctlResultat->showsPdf());
        QTRY_COMPARE(webtest::loadedText(w->ctlResultat->webView()).trimmed(),
                     QString::fromUtf8("Le document « x.pdf » n'est pas affiché : il n'est pas dans le dossier du "
                                       "programme ni dans celui de l'utilisateur."));
        w->Command2->click();
        QVERIFY(opened_.isEmpty());
        w->ctlResultat->Navigate(kDocuments + "/ref/sup/Marguerat_NT.pdf");
        w->Command2->click();
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_[0], QUrl::fromLocalFile(kDocuments + "/ref/sup/Marguerat_NT.pdf"));
    }

    void noResultPageBackAndForward() {
        frmCommentaires* w = Forms::get<frmCommentaires>();
        w->show();
        WebView* view = w->ctlResultat->webView();
        QTRY_VERIFY(view->url().path().endsWith("tools/com.html"));
        w->setPassage(QString::fromUtf8("Genèse"), "1", "2");
        w->Command3_Click();
        click(w, "Marvin Vincent");
        QFile scratch(user_->filePath("modules/TC/temp.htm"));
        QVERIFY(scratch.open(QIODevice::ReadOnly));
        QCOMPARE(scratch.readAll(), QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
                                             "Pas de r\xE9sultat pour <strong>Gen\xE8se 1:2</strong>.\r\n"));
        QTRY_VERIFY(view->url().path().endsWith("modules/TC/temp.htm"));
        w->Command4->click();
        QTRY_VERIFY(view->url().path().endsWith("tools/com.html"));
        w->Command5->click();
        QTRY_VERIFY(view->url().path().endsWith("modules/TC/temp.htm"));
        w->Command6->click();
        QTRY_VERIFY(view->url().path().endsWith("tools/com.html"));
    }
};

ORVANEL_UI_TEST_ENTRY(CommentariesTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();  // the help pages of the commentaries
    QApplication app(argc, argv);
    installFrenchTranslations();
    registerProgramFonts();
    CommentariesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "commentaries_test.moc"
