// The reference library window, its openers and the library's other windows.
#include "ui_test_main.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/library/frmNotesNET.h"
#include "ui/display/messages.h"
#include "ui/library/frmAudioEn.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/library/frmHE.h"
#include "ui/library/frmVincent.h"
#include "ui/platform/appdata.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/fonts.h"
#include "ui/platform/webview.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/webbrowser.h"
#include "ui/grammars/frmPDF.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "window_manager.h"

#include <QAction>
#include <QLineEdit>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::webtest;
using namespace orvanel::ui::analysistest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<frmDocument*> documents(frmMain* main) {
    QList<frmDocument*> found;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (auto* doc = qobject_cast<frmDocument*>(sub->widget())) found << doc;
    return found;
}

}  // namespace

class LibraryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QList<QUrl> opened_;
    QList<launch::Request> launched_;
    frmMain* main_ = nullptr;

    frmBibliotheque* library() {
        Forms::unload<frmBibliotheque>();
        return Forms::get<frmBibliotheque>();
    }
    void choose(frmBibliotheque* w, const QString& row) {
        const auto items = w->lstRef->findItems(row, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(row));
        w->lstRef->setCurrentItem(items.first());  // the selection change chooses the row
        settle();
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
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        messages_.clear();
        opened_.clear();
        launched_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        settle();
    }

    void listCaptionAndPrompt() {
        frmBibliotheque* w = library();
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Bibliothèque :  203 références"));
        QCOMPARE(w->lstRef->count(), 219);
        QCOMPARE(w->lstRef->currentRow(), -1);
        QCOMPARE(w->cboLivre->currentText(), QString::fromUtf8(" Choisissez l'ouvrage à consulter"));
        // Enter on the prompt: nothing opens, the window stays.
        w->show();
        QTest::keyClick(w, Qt::Key_Return);
        settle();
        QVERIFY(Forms::isLoaded<frmBibliotheque>());
        QVERIFY(opened_.isEmpty() && messages_.isEmpty() && documents(main_).isEmpty());
    }

    void f5OpensTheLibraryUnderTheWindowManager() {
        // Shown modal from the main window and activated by the window manager, the library
        // stays open on its prompt until a row is chosen. The window manager offers a close
        // box, but neither minimise (which took the whole program down with it) nor maximise.
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        bool active = false, shownOnPrompt = false, stayedOnLetter = false;
        QString allowed;
        // Armed once the main window is active, so that it runs in the window's modal loop.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmBibliotheque*>(QApplication::activeModalWidget());
            if (!w) return;
            const auto closed = qScopeGuard([w] { w->close(); });  // whatever is found, the modal loop ends
            active = QTest::qWaitForWindowActive(w);
            const auto closable = [&] { return (allowed = wm::allowedActions(w)).contains("_NET_WM_ACTION_CLOSE"); };
            if (wm::managedByWindowManager()) (void)QTest::qWaitFor(closable);
            settle();
            shownOnPrompt = Forms::isLoaded<frmBibliotheque>() && w->isVisible() && w->lstRef->selectedItems().isEmpty();
            // A typed letter moves to a row without choosing it.
            QTest::keyClick(w->lstRef, Qt::Key_W);
            settle();
            stayedOnLetter = Forms::isLoaded<frmBibliotheque>() && w->isVisible() &&
                             w->lstRef->currentItem() && w->lstRef->currentItem()->text().startsWith('W');
        });
        QTest::keyClick(main_, Qt::Key_F5);
        QVERIFY(active);
        QVERIFY(shownOnPrompt);
        if (wm::managedByWindowManager()) {
            QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(allowed));
            QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed));
            QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(allowed));
        }
        QVERIFY(stayedOnLetter);
        settle();
        QVERIFY(!Forms::isLoaded<frmBibliotheque>());
        QVERIFY(opened_.isEmpty() && messages_.isEmpty());
    }

    void f5OnAWebPageIsTheProgramsKey() {
        main_->btnGo_Click();  // a chapter page in a document window
        settle();
        const auto docs = documents(main_);
        QVERIFY(!docs.isEmpty());
        WebView* view = docs[0]->ctlDoc->webView();
        loadedText(view);
        int reloads = 0;
        connect(view, &QWebEngineView::loadStarted, this, [&reloads] { ++reloads; });
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        view->setFocus();
        QTRY_VERIFY(view->focusProxy() && view->focusProxy()->hasFocus());
        QString modal;
        QTimer::singleShot(0, [&modal] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                modal = w->objectName();
                w->close();
            }
        });
        QTest::keyClick(view->focusProxy(), Qt::Key_F5);
        QCOMPARE(modal, QStringLiteral("frmBibliotheque"));
        QTest::qWait(200);
        QCOMPARE(reloads, 0);
    }

    void headingClosesTheWindowAndOpensNothing() {
        // A heading row chosen by a click, or by the first Down key (no row is current yet: the
        // list's first row, "Bibles"): nothing opens, the window closes.
        const struct {
            const char* gesture;
            int row;  // the heading clicked; -1: the key
            Qt::Key key;
        } gestures[] = {{"click on Bibles", 0, Qt::Key_unknown},
                        {"click on Introductions", 35, Qt::Key_unknown},
                        {"Down", -1, Qt::Key_Down}};
        for (const auto& g : gestures) {
            frmBibliotheque* w = library();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            if (g.row >= 0) {
                QVERIFY(w->lstRef->item(g.row)->text().startsWith("-----"));
                w->lstRef->scrollToItem(w->lstRef->item(g.row));
                QTest::mouseClick(w->lstRef->viewport(), Qt::LeftButton, {},
                                  w->lstRef->visualItemRect(w->lstRef->item(g.row)).center());
            } else {
                w->lstRef->setFocus();
                QTest::keyClick(w->lstRef, g.key);
            }
            settle();
            QVERIFY2(!Forms::isLoaded<frmBibliotheque>(), g.gesture);
            QVERIFY2(opened_.isEmpty() && messages_.isEmpty() && documents(main_).isEmpty(), g.gesture);
        }
    }

    // End and Page Down with no row chosen yet choose the row they move to: End the last title
    // (its file is missing from the data: said), Page Down a row of the list's first page, below
    // the first.
    void endAndPageDownChooseTheRowTheyMoveTo_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    }
    void endAndPageDownChooseTheRowTheyMoveTo() {
        QFETCH(int, key);
        frmBibliotheque* w = library();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->lstRef->setFocus();
        QCOMPARE(w->lstRef->currentRow(), -1);
        int chosen = -1;
        connect(w->lstRef, &QListWidget::itemSelectionChanged, this,
                [&chosen, list = w->lstRef] { chosen = list->currentRow(); });
        const int lastOnFirstPage = w->lstRef->indexAt(QPoint(2, w->lstRef->viewport()->height() - 2)).row();
        QTest::keyClick(w->lstRef, Qt::Key(key));
        settle();
        QVERIFY(!Forms::isLoaded<frmBibliotheque>());
        if (key == Qt::Key_End) {
            QCOMPARE(chosen, 218);
            QCOMPARE(messages_, QStringList{QString::fromUtf8(
                                    "Le fichier ref/grk/Abbot_On_the_Construction_of_Titus_II_13.pdf est introuvable ou vide.")});
        } else {
            QVERIFY2(chosen > 0 && chosen <= lastOnFirstPage + 1,
                     qPrintable(QStringLiteral("row %1, first page to %2").arg(chosen).arg(lastOnFirstPage)));
        }
    }

    // The document opens beside the user's page: the main window keeps its version and passage.
    // A document window of the library starts the main window afresh: the user's windows close,
    // LSG Genèse 1:1 is shown again and the work is tiled beside it.
    void westphalOpensBesideGenesisOneAfresh() {
        main_->cboVersions->setEditText(QStringLiteral("NBS"));
        main_->cboLivre->setEditText(QStringLiteral("Jean"));
        main_->btnGo_Click();
        settle();
        QList<QPointer<frmDocument>> users;
        for (frmDocument* doc : documents(main_)) users << doc;
        QVERIFY(!users.isEmpty());
        frmBibliotheque* w = library();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto rows = w->lstRef->findItems(QString::fromUtf8("Westphal - Dictionnaire Encyclopédique de la Bible"),
                                               Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        w->lstRef->scrollToItem(rows.first());
        QTest::mouseClick(w->lstRef->viewport(), Qt::LeftButton, {}, w->lstRef->visualItemRect(rows.first()).center());
        settle();
        QVERIFY(!Forms::isLoaded<frmBibliotheque>());
        QTRY_COMPARE(documents(main_).size(), 2);
        const auto docs = documents(main_);
        QCOMPARE(main_->cboVersions->currentText(), QStringLiteral("LSG"));
        QCOMPARE(main_->cboLivre->currentText(), QString::fromUtf8("Genèse"));
        QCOMPARE(main_->cboChapitre->currentText(), QStringLiteral("1"));
        QCOMPARE(main_->cboverset->currentText(), QStringLiteral("1"));
        for (const QPointer<frmDocument>& doc : users) QVERIFY(!doc || !docs.contains(doc.data()));
        QCOMPARE(docs[1]->windowTitle(), QString::fromUtf8("Westphal - Dictionnaire Encyclopédique de la Bible"));
        QVERIFY(loadedText(docs[1]->ctlDoc->webView()).contains(QString::fromUtf8("Encyclopédique")));
        // Tiled side by side.
        QVERIFY(docs[0]->parentWidget()->geometry().left() != docs[1]->parentWidget()->geometry().left());
    }

    void shellAndWebOpenings() {
        // A PDF of the data folder in the program's PDF window under its title, not handed to
        // the desktop; a web page for the default browser, with its "*" kept.
        choose(library(), QString::fromUtf8("Eusèbe - Histoire Ecclésiastique"));
        QVERIFY(opened_.isEmpty());
        QVERIFY(Forms::isLoaded<frmPDF>());
        frmPDF* pdf = Forms::get<frmPDF>();
        QTRY_VERIFY(pdf->isVisible());
        QCOMPARE(pdf->windowTitle(), QString::fromUtf8("Eusèbe - Histoire Ecclésiastique"));
        QVERIFY(pdf->pageCount() > 0);
        QVERIFY(pdf->message().isEmpty());
        pdf->close();
        changeSetting("library_classics_site", "https://classics.example");
        choose(library(), "Hastings - Dictionary of Christ and the Gospels*");
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://classics.example/h/hastings/?show=worksBy")});
        QVERIFY(documents(main_).isEmpty());

        choose(library(), QString::fromUtf8("Codex Sinaïticus Online*"));
        QTRY_COMPARE(documents(main_).size(), 2);  // beside Genèse 1, shown afresh
        QCOMPARE(documents(main_)[1]->windowTitle(), QString::fromUtf8("Codex Sinaïticus Online*"));
    }

    void workThatCannotOpenSaysSoAndClosesTheLibrary() {
        // A document missing from the data folder, an online work whose site is unset: the
        // message is said, nothing opens, and the choice closes the library as any choice does.
        main_->Command7_Click();
        settle();
        const int before = documents(main_).size();
        const struct {
            const char* row;
            const char* said;
        } rows[] = {{"Oxford Bible Atlas", "est introuvable ou vide."},
                    {"Bullinger - The Companion Bible*", "companion_bible_site="}};
        for (const auto& r : rows) {
            messages_.clear();
            frmBibliotheque* w = library();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const auto items = w->lstRef->findItems(r.row, Qt::MatchExactly);
            QVERIFY2(items.size() == 1, r.row);
            w->lstRef->scrollToItem(items.first());
            QTest::mouseClick(w->lstRef->viewport(), Qt::LeftButton, {},
                              w->lstRef->visualItemRect(items.first()).center());
            settle();
            QVERIFY2(messages_.size() == 1 && messages_[0].contains(QString::fromUtf8(r.said)),
                     qPrintable(messages_.join('|')));
            QCOMPARE(documents(main_).size(), before);
            QVERIFY2(!Forms::isLoaded<frmBibliotheque>(), r.row);
        }
    }

    void webTitleGoesToTheAnalysisWindowCommandOnly() {
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
        choose(library(), "The Holman Bible Dictionary*");
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmBible.mnuHolman_Click"));
        QVERIFY(opened_.isEmpty() && documents(main_).isEmpty());
    }

    // ---- NET notes -----------------------------------------------------------------------

    void notesWindowFollowsTheAnalysisWindow() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "LSG", QString::fromUtf8("Genèse"), "1", "1");
        bible->show();
        bible->activateWindow();
        // Active for the application too (an owned window's activation takes a moment under a
        // window manager), so that its keys reach it.
        QTRY_COMPARE(QApplication::activeWindow(), bible);
        QVERIFY(!Forms::isLoaded<frmNotesNET>());  // nothing loads it before Ctrl+N
        QVERIFY(!bible->mnuNotesNET->isChecked());
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(notesWindowShown());
        QVERIFY(bible->mnuNotesNET->isChecked());
        // Opened by the user, it has the keys; going back to the analysis window takes them there.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms::get<frmNotesNET>()));
        frmNotesNET* notes = Forms::get<frmNotesNET>();
        QString text = loadedText(notes->ctlResultat->webView());
        QVERIFY2(text.contains("begins the book") && !text.contains("{"), qPrintable(text));

        // A verse typed follows; a range does not.
        bible->txtVerset->setText("10");
        QCOMPARE(notes->txtVerset->text(), QString("10"));
        bible->txtVerset->setText("1-3");
        QCOMPARE(notes->txtVerset->text(), QString("10"));

        // Ctrl+N again closes it; after its close box, one Ctrl+N opens it again. (The notes window
        // has the keys: its owner counts as active for the window system, so wait for the program.)
        bible->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);
        settle();
        QVERIFY(!Forms::isLoaded<frmNotesNET>());
        QVERIFY(!bible->mnuNotesNET->isChecked());
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(notesWindowShown());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms::get<frmNotesNET>()));
        bible->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        Forms::get<frmNotesNET>()->close();
        settle();
        QVERIFY(!bible->mnuNotesNET->isChecked());
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(notesWindowShown());
        QVERIFY(bible->mnuNotesNET->isChecked());
    }

    void mainWindowNotesPageLeavesTheMark() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "LSG", "Jean", "1", "1");
        main_->mnuNP_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmNotesNET>());
        QVERIFY(!bible->mnuNotesNET->isChecked());
        const auto docs = documents(main_);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("NET Bible Notes"));
        const QString text = loadedText(docs[0]->ctlDoc->webView());
        QVERIFY2(text.contains("was with God"), qPrintable(text));
    }

    void missingNotesFileSaysSo() {
        std::filesystem::create_directories(user_->filePath("data").toStdString());
        setDataFolder(DataFolder(user_->filePath("data").toStdString(), user_->filePath("user").toStdString()));
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "LSG", "Jean", "1", "1");
        const QString text = loadedText(Forms::get<frmNotesNET>()->ctlResultat->webView());
        QVERIFY2(text.contains("introuvable") && !text.contains("Pas de notes"), qPrintable(text));
    }

    // ---- Eusebius, Vincent, the audio page -------------------------------------------------

    void eusebiusFromTheAnalysisWindow() {
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->Command2->text(), QString::fromUtf8("Eusèbe"));
        QCOMPARE(bible->Command2->toolTip(), QString::fromUtf8("Eusèbe de Césarée - Histoire Ecclésiastique"));
        bible->show();
        QVERIFY(bible->Command2->isVisible());
        QTest::mouseClick(bible->Command2, Qt::LeftButton);
        QVERIFY(Forms::isLoaded<frmHE>() && Forms::get<frmHE>()->isVisible());
        frmHE* w = Forms::get<frmHE>();
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Eusèbe de Césarée - Histoire Ecclésiastique"));
        QString text = loadedText(w->ctlRecherche->webView());
        QVERIFY2(text.contains("successions of the holy apostles") && text.contains("run from our Saviour") &&
                     !text.contains("twofold nature") && !text.contains("p. 12"),
                 qPrintable(text));
        // The file's lines, joined, keep the words they end and begin apart.
        QVERIFY2(text.contains("history of the Church, and who have governed"), qPrintable(text));
        // The last chapter of the file, looked up twice: the book list keeps its ten books.
        w->cboLivre->setEditText("Livre X");
        w->txtChapitre->setText("5");
        w->btnChercher_Click();
        QTest::keyClick(w->txtChapitre, Qt::Key_Return);
        QCOMPARE(w->cboLivre->count(), 10);
        QCOMPARE(w->cboLivre->itemText(9), QString("Livre X"));
        (void)QTest::qWaitFor([&] { return loadedText(w->ctlRecherche->webView()).contains("imperial ordinances"); });
        text = loadedText(w->ctlRecherche->webView());
        QVERIFY2(text.contains("imperial ordinances") && text.contains("religious liberty"), qPrintable(text));
    }

    void eusebiusWithoutItsTextSaysSo() {
        std::filesystem::create_directories(user_->filePath("data").toStdString());
        setDataFolder(DataFolder(user_->filePath("data").toStdString(), user_->filePath("user").toStdString()));
        const QString text = loadedText(Forms::get<frmHE>()->ctlRecherche->webView());
        QVERIFY2(text.contains("introuvable ou vide"), qPrintable(text));
    }

    // A chapter typed that the text does not hold is said, not shown as an empty passage.
    void eusebiusSaysAChapterTheTextLacks() {
        frmHE* w = Forms::get<frmHE>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->txtChapitre, Qt::LeftButton, {}, w->txtChapitre->rect().center());
        QTest::keyClick(w->txtChapitre, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtChapitre, "999");
        QTest::keyClick(w->txtChapitre, Qt::Key_Return);
        const QString said = QString::fromUtf8("Le chapitre 999 du Livre I n'existe pas dans l'Histoire ecclésiastique.");
        (void)QTest::qWaitFor([&] { return loadedText(w->ctlRecherche->webView()).contains(said); });
        QCOMPARE(loadedText(w->ctlRecherche->webView()).trimmed(), said);
    }

    // The section box opens the chapter at that section; a section the chapter lacks is said
    // alone, without the chapter beneath.
    void eusebiusSectionOpensTheChapterThere_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        QTest::newRow("second section") << "2" << "and how many and how great things" << "successions of the holy apostles";
        QTest::newRow("last section") << "3" << "I shall begin with the beginning" << "and how many";
        QTest::newRow("section 999") << "999"
                                     << QString::fromUtf8("La section 999 du chapitre 1 du Livre I n'existe pas dans "
                                                          "l'Histoire ecclésiastique.")
                                     << "successions of the holy apostles";
    }
    void eusebiusSectionOpensTheChapterThere() {
        QFETCH(QString, section);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        frmHE* w = Forms::get<frmHE>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->txtSection, Qt::LeftButton, {}, w->txtSection->rect().center());
        QTest::keyClick(w->txtSection, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtSection, section);
        QTest::keyClick(w->txtSection, Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return loadedText(w->ctlRecherche->webView()).contains(shown); });
        const QString text = loadedText(w->ctlRecherche->webView());
        QVERIFY2(text.contains(shown) && !text.contains(absent), qPrintable(text));
    }

    void vincentShowsTheVerseEntry() {
        frmBible* bible = Forms::get<frmBible>();
        const struct {
            const char* verse;
            const char* shown;
            const char* absent;
        } cases[] = {
            {"13", "Not of blood", "All things"},
            {"30", "After me cometh", "Was made flesh"},  // the last entry of the page
            {"3-5", "Pas de r\u00E9sultat pour", "All things"},
        };
        for (const auto& c : cases) {
            fillPassage(bible, "LSG", "Jean", "1", c.verse);
            bible->lblChapitre->setText(QStringLiteral("Jean 1:") + c.verse);
            bible->mnuVincentNTWordStudies_Click();
            frmVincent* w = Forms::get<frmVincent>();
            QVERIFY(QTest::qWaitFor([&] { return w->isVisible() && !w->timz->isActive(); }, 5000));
            QCOMPARE(w->windowTitle(), QStringLiteral("Vincent's NT Word Studies : Jean 1:") + c.verse);
            (void)QTest::qWaitFor([&] { return loadedText(w->ctlResultat->webView()).contains(QString::fromUtf8(c.shown)); });
            const QString text = loadedText(w->ctlResultat->webView());
            QVERIFY2(text.contains(QString::fromUtf8(c.shown)) && !text.contains(c.absent), qPrintable(text));
        }
    }

    void labelVMinimisesBothWindows() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "LSG", QString::fromUtf8("Genèse"), "1", "1");
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        bible->mnuNotesNET_Click();
        QVERIFY(notesWindowShown());
        QCOMPARE(bible->Label7->text(), QString("V"));
        QTest::mouseClick(bible->Label7, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return bible->isMinimized() && Forms::get<frmNotesNET>()->isMinimized(); }));
    }

    void audioPageNeedsItsSite() {
        QVERIFY(audioPlayerAddress().isEmpty());
        const QString said = loadedText(Forms::get<frmAudioEn>()->WebBrowser1->webView());
        QVERIFY2(said.startsWith("Fonction non disponible : ") &&
                     said.contains(QString::fromUtf8("« audio_bible_site= »")),
                 qPrintable(said));
        Forms::unload<frmAudioEn>();
        QVERIFY(changeSetting("audio_bible_site", "http://audio.test/"));
        QCOMPARE(audioPlayerAddress(), QString("http://audio.test/bibleplayer/mp3bibleplayer.cfm?"
                                               "translation='NKVJ'&book='55'&chapter=+3,bibleplayer"));
    }
};

ORVANEL_UI_TEST_ENTRY(LibraryTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();
    QApplication app(argc, argv);
    registerProgramFonts();
    LibraryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "library_test.moc"
