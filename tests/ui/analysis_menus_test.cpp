// The analysis window's menu tree and its tool launchers: the toolbar's pop-ups, the keys of
// hidden items, and the launchers' steps on the analysis window's passage.
#include "core/launchers/reference_documents.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmApparat.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/concordance/frmConcord.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/grammars/frmPDF.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmPrint.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmParallel.h"
#include "analysis_test_helpers.h"
#include "local_web_server.h"
#include "ui_test_main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The visible top-level window of a class ("frmParallel"), or none.
QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()).endsWith("::" + name)) return w;
    return nullptr;
}

// The captions a menu lists when it pops up, separators as "-".
QStringList listed(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

}  // namespace

class AnalysisMenusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QStringList requests_;
    QStringList opened_;

    frmBible* activeBible(const QString& version, const QString& book, const QString& chapter,
                          const QString& verse) {
        frmBible* bible = Forms::get<frmBible>();
        analysistest::fillPassage(bible, version, book, chapter, verse);
        bible->show();
        bible->activateWindow();
        if (!QTest::qWaitForWindowActive(bible)) return nullptr;
        settle();
        messages_.clear();
        return bible;
    }

public slots:
    void openUrl(const QUrl& url) { opened_ << url.toLocalFile(); }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        requests_.clear();
        opened_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        launch::setRecorder({});
        setQuestionHook({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
        Forms::unloadAll();
        settle();
    }

    void toolbarPopsUpTheAnalysisMenus() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        frmBible* bible = Forms::get<frmBible>();

        main->toolBarButton("Grammaires")->trigger();
        QVERIFY(bible->mnuGrammaires->isVisible());
        const QStringList grammars = listed(bible->mnuGrammaires);
        QCOMPARE(grammars.first(), QString("Gesenius - Hebrew Grammar"));
        QCOMPARE(grammars.count("Gesenius - Hebrew Grammar"), 2);
        QCOMPARE(grammars.size(), 10);  // nine grammars and the separator before the Greek ones
        QVERIFY(!grammars.contains("Recherche") && !grammars.contains("Aide Grammaticale Intuitive"));
        bible->mnuGrammaires->close();

        main->toolBarButton("Dictionnaires")->trigger();
        QVERIFY(bible->mnuLexique->isVisible());
        QCOMPARE(listed(bible->mnuLexique).first(), toQt("Orvanel - h\xE9" "breu / fran\xE7" "ais"));
        bible->mnuLexique->close();

        main->toolBarButton(toQt("R\xE9" "f\xE9rences"))->trigger();
        QVERIFY(bible->mnuDictionnaires->isVisible());
        QCOMPARE(listed(bible->mnuDictionnaires).first(), QString("A. Westphal - Dictionnaire de la Bible"));
        QVERIFY(!bible->isVisible());
        QVERIFY(messages_.isEmpty());
    }

    // An item chosen in a toolbar pop-up opens its document window, and that window is tiled
    // side by side with the one already open, as after every toolbar button.
    void toolbarItemWindowIsTiled_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Liddell-Scott") << "Dictionnaires" << "Liddell-Scott" << "LSJ [en ligne]";
        QTest::newRow("Cellerier") << "Grammaires" << QString::fromUtf8("Cellerier - Elemens de grammaire hébraïque")
                                   << QString::fromUtf8("Cellerier - Elemens de grammaire hébraïque");
    }
    void toolbarItemWindowIsTiled() {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QVERIFY(changeSetting("lsj_site", "http://127.0.0.1:9"));
        QVERIFY(changeSetting("maker_download_site", "http://127.0.0.1:9"));
        frmMain* main = Forms::frmMain();
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto* first = new frmDocument;
        first->setWindowTitle(QStringLiteral("Louis Segond - Genèse 1:1"));
        first->Show();
        main->Arrange(frmMain::TileVertical);
        QWidget* bar = nullptr;
        for (auto* toolBar : main->findChildren<QToolBar*>())
            if (QWidget* w = toolBar->widgetForAction(main->toolBarButton(button))) bar = w;
        QVERIFY(bar && bar->isVisible());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        QMenu* menu = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
            return menu != nullptr;
        }());
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == item) chosen = a;
        QVERIFY(chosen);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QMdiSubWindow* opened = nullptr;
        QTRY_VERIFY([&] {
            for (QMdiSubWindow* w : main->childWindows())
                if (w->windowTitle() == caption) opened = w;
            return opened != nullptr;
        }());
        settle();
        QVERIFY(messages_.isEmpty());
        const QRect a = first->subWindow()->geometry(), b = opened->geometry();
        QVERIFY2(a.top() == b.top() && a.height() == b.height() && qAbs(a.width() - b.width()) <= 1 && !a.intersects(b),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                                .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    }

    // A grammar on the program's file server that is a PDF: toolbar « Grammaires », then the
    // grammar's item, opens its captioned window and the web engine's PDF viewer draws the file
    // in it (its dark grey ground around the page), never a blank window.
    void webPdfGrammarShowsInItsWindow() {
        webtest::LocalWebServer server;
        QVERIFY(server.listening());
        QFile pdf(QStringLiteral(ORVANEL_SOURCE_DATA_DIR "/ref/heb/ingelaere.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        server.serve("/GRAMHEB.PDF", pdf.readAll(), "application/pdf");
        QVERIFY(changeSetting("maker_download_site", server.url("").toString().toStdString()));
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QWidget* button = nullptr;
        for (auto* bar : main->findChildren<QToolBar*>())
            if (QWidget* w = bar->widgetForAction(main->toolBarButton("Grammaires"))) button = w;
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QMenu* menu = Forms::get<frmBible>()->mnuGrammaires;
        QTRY_VERIFY(menu->isVisible());
        const QString title = QString::fromUtf8("Cellerier - Elemens de grammaire hébraïque");
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == title) item = a;
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        frmDocument* doc = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                for (auto* d : w->findChildren<frmDocument*>())
                    if (d->windowTitle() == title && d->isVisible()) doc = d;
            return doc != nullptr;
        }());
        QVERIFY(messages_.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("/GRAMHEB.PDF"), 10000);
        // The viewer draws in a frame of its own: the window is read as the screen shows it. Its
        // dark ground and the white page drawn on it both take a good share of the window.
        const auto drawn = [doc] {
            QWidget* top = doc->window();
            const QImage shot = top->grab(QRect(doc->mapTo(top, QPoint()), doc->size())).toImage();
            qsizetype dark = 0, white = 0, all = 0;
            for (int y = 0; y < shot.height(); y += 5)
                for (int x = 0; x < shot.width(); x += 5, ++all) {
                    const QColor c = shot.pixelColor(x, y);
                    if (qAbs(c.red() - c.blue()) > 20 || qAbs(c.red() - c.green()) > 20) continue;
                    dark += c.red() < 110;
                    white += c.red() > 245;
                }
            return QStringLiteral("%1 %2").arg(double(dark) / all, 0, 'f', 2).arg(double(white) / all, 0, 'f', 2);
        };
        QTRY_VERIFY2_WITH_TIMEOUT([&] {
            const QStringList shares = drawn().split(' ');
            return shares[0].toDouble() > 0.1 && shares[1].toDouble() > 0.1;
        }(), qPrintable("dark, white: " + drawn()), 20000);
    }

    // "Références" clicked in the main window: its pop-up names none of the analysis window's
    // keys, which do not run its items there (Ctrl+A there is "versions anglaises"); once
    // closed, the analysis window's menu names its keys again.
    void referencesOverTheMainWindowNameNoKeysOfTheAnalysisWindow() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QMenu* menu = Forms::get<frmBible>()->mnuDictionnaires;
        const auto keysShown = [menu] {
            QStringList keys;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->shortcut().isEmpty() && a->isShortcutVisibleInContextMenu())
                    keys << a->shortcut().toString();
            return keys;
        };
        const QStringList ownKeys{"Ctrl+V", "Ctrl+E", "Ctrl+K", "Ctrl+A"};
        for (const QString& key : ownKeys) QVERIFY2(keysShown().contains(key), qPrintable(key));
        QWidget* button = main->tbToolBar->widgetForAction(main->toolBarButton(toQt("R\xE9" "f\xE9rences")));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(keysShown(), QStringList());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        for (const QString& key : ownKeys) QVERIFY2(keysShown().contains(key), qPrintable(key));
    }

    // The boxes of the analysis window's menu items name the item the user chose, not the
    // analysis window's caption (« Menu Général - BHS »): the apparatus refused on Genèse from the
    // main window's « Références », Wordsworth's title box and its refusal.
    void menuBoxesNameTheirItemNotTheAnalysisWindow() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        frmBible* bible = activeBible("BHS", toQt("Gen\xE8se"), "1", "1");
        QVERIFY(bible);
        bible->btnGo_Click();
        QCOMPARE(bible->windowTitle(), toQt("Menu G\xE9n\xE9ral - BHS"));
        QList<MessageRequest> boxes;
        setMessageHook([&](const MessageRequest& m) { boxes << m; });
        const auto ownHook = qScopeGuard([this] { setMessageHook([this](const MessageRequest& m) { messages_ << m.text; }); });
        main->cboLivre->setEditText(toQt("Gen\xE8se"));
        main->cboChapitre->setEditText("1");
        main->cboverset->setEditText("1");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget* button = main->tbToolBar->widgetForAction(main->toolBarButton(toQt("R\xE9" "f\xE9rences")));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QMenu* menu = bible->mnuDictionnaires;
        QTRY_VERIFY(menu->isVisible());
        QAction* apparatus = bible->menuItem("mnuFRMApparat");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(apparatus).center());
        QTRY_COMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Cet apparat n'est disponible que pour le Nouveau Testament."));
        QCOMPARE(boxes[0].title, QStringLiteral("Apparat critique : Nouveau Testament grec"));

        // Wordsworth, on a book it has no notes on, then on one of its DjVu documents.
        const QString wordsworth = QStringLiteral("Wordsworth : The NT of Our Lord");
        const std::pair<const char*, QString> books[] = {
            {"Gen\xE8se", QStringLiteral("Ce livre n'est pas disponible.")},
            {"2 Jean", toQt(kWordsworthTitle)},
        };
        for (const auto& [book, said] : books) {
            QVERIFY(activeBible("NA27", toQt(book), "1", "1"));
            bible->btnGo_Click();
            settle();  // the verse NA27 lacks (Genèse) is said first
            boxes.clear();
            QCOMPARE(bible->windowTitle(), toQt("Menu G\xE9n\xE9ral - NA27"));
            bible->menuItem("mnuWordsworth")->trigger();
            QTRY_COMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].text, said);
            QCOMPARE(boxes[0].title, wordsworth);
        }
    }

    void keysOfHiddenAndToolItemsActInTheActiveWindow() {
        frmBible* bible = activeBible("LSG", "Jean", "1", "1");
        QVERIFY(bible);
        launch::setRecorder([this](launch::Request& r) {
            requests_ << r.target;
            return true;
        });
        QVERIFY(!bible->menuItem("mnuAG")->isVisible());
        QTest::keyClick(bible, Qt::Key_F2);
        QCOMPARE(requests_, QStringList{"frmGrammaire"});
        QTest::keyClick(bible, Qt::Key_F5);
        QTRY_VERIFY(Forms::isLoaded<frmBibliotheque>() && Forms::get<frmBibliotheque>()->isVisible());
        // Ctrl+N reaches the notes toggle.
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(bible->menuItem("mnuNotesNET")->isChecked());
        // The online works open through their procedures: one on the program's own file server
        // (no host by default) says so; one on the classics library opens its captioned window.
        messages_.clear();
        bible->menuItem("mnuThayer")->trigger();
        settle();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith("Fonction non disponible : ") && messages_[0].contains("« maker_download_site= »"),
                 qPrintable(messages_[0]));
        messages_.clear();
        QVERIFY(changeSetting("lsj_site", "http://127.0.0.1:9"));
        bible->menuItem("mnuLSJFull")->trigger();
        settle();
        QVERIFY(messages_.isEmpty());
        bool captioned = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            for (auto* doc : w->findChildren<frmDocument*>())
                captioned = captioned || doc->windowTitle() == "LSJ [en ligne]";
        QVERIFY(captioned);
    }

    void contextGlossor_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("caption");  // empty: refused
        QTest::addColumn<QString>("lastVerse");  // the text's last verse, its opening words
        QTest::newRow("LSG") << "LSG" << "Jean" << "1" << "Jean 1:1-11" << "11 Elle est venue";
        QTest::newRow("range") << "LSG" << "Jean" << "1-3" << "Jean 1:1-11" << "11 Elle est venue";
        QTest::newRow("NA27") << "NA27" << "Jean" << "2" << "Jean 1:2-12" << "12 ";
        // Ten verses on pass the chapter's end (Genèse 1 has 31): the range ends there, unsaid.
        QTest::newRow("LSG, the chapter ends first") << "LSG" << "Genèse" << "25" << "Genèse 1:25-31"
                                                     << "31 Dieu vit tout ce qu'il avait fait";
        QTest::newRow("LSG & Strong") << "LSG & Strong" << "Jean" << "1" << "" << "";
        QTest::newRow("TOB") << "TOB" << "Jean" << "1" << "" << "";
    }
    void contextGlossor() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, verse);
        QFETCH(QString, caption);
        QFETCH(QString, lastVerse);
        frmBible* bible = activeBible(version, book, "1", verse);
        QVERIFY(bible);
        QString shownCaption, shownText;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            if (!Forms::isLoaded<frmPrint>()) return;
            frmPrint* w = Forms::get<frmPrint>();
            shownCaption = w->windowTitle();
            shownText = w->rtf->toPlainText();
            modal = w->isModal() && w->isVisible();
            w->close();
        });
        QTest::keyClick(bible, Qt::Key_P, Qt::ControlModifier);
        settle();
        if (caption.isEmpty()) {
            QCOMPARE(messages_, QStringList{"Fonction non disponible pour cette version."});
            QVERIFY(!Forms::isLoaded<frmPrint>());
            return;
        }
        QVERIFY(messages_.isEmpty());
        QCOMPARE(shownCaption, caption);
        QVERIFY(modal);
        const qsizetype last = shownText.lastIndexOf(QRegularExpression(QStringLiteral(" \\d+ ")));
        QVERIFY2(last >= 0 && shownText.mid(last + 1).startsWith(lastVerse), qPrintable(shownText));
    }

    // The main window's passage goes into the analysis window, which shows it: with the same
    // chapter and verse numbers as the verse it showed, not only its book box changes.
    void apparatusFromReferencesTakesTheMainPassage() {
        frmMain* main = Forms::frmMain();
        frmBible* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText("KJV");
        bible->cboLivre->setEditText("Jean");
        bible->txtChapitre->setText("1");
        bible->txtVerset->setText("1");
        bible->btnGo_Click();
        QVERIFY2(bible->txtPassage->toPlainText().contains("was the Word"), qPrintable(bible->txtPassage->toPlainText()));
        main->cboLivre->setEditText(toQt("Gen\xE8se"));
        main->cboChapitre->setEditText("1");
        main->cboverset->setEditText("1");
        bible->menuItem("mnuFRMApparat")->trigger();
        settle();
        QCOMPARE(messages_, QStringList{"Cet apparat n'est disponible que pour le Nouveau Testament."});
        QCOMPARE(bible->cboLivre->currentText(), toQt("Gen\xE8se"));
        QVERIFY2(bible->txtPassage->toPlainText().contains("In the beginning God created"),
                 qPrintable(bible->txtPassage->toPlainText()));
        QVERIFY2(bible->lblChapitre->text().contains(toQt("Gen\xE8se")), qPrintable(bible->lblChapitre->text()));
        QVERIFY(!Forms::isLoaded<frmApparat>());

        messages_.clear();
        main->cboLivre->setEditText("Matthieu");
        main->cboChapitre->setEditText("5");
        main->cboverset->setEditText("3");
        bible->menuItem("mnuFRMApparat")->trigger();
        settle();
        QCOMPARE(bible->txtVerset->text(), QString("3"));
        QVERIFY(Forms::isLoaded<frmApparat>() && Forms::get<frmApparat>()->isVisible());
    }

    void citationOpensGoughOrToy() {
        frmBible* bible = Forms::get<frmBible>();
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        QString asked;
        setQuestionHook([&](const QuestionRequest& q) {
            asked = q.title;
            return answer;
        });
        QDesktopServices::setUrlHandler("file", this, "openUrl");
        QStringList readerOpened;
        setProgramReaderOpener([&](const std::filesystem::path& f, QWidget*) {
            readerOpened << QString::fromStdString(f.filename().string());
            return true;
        });
        bible->mnuSepRWP2b_Click();
        QCOMPARE(asked, QString("Citations du Nouveau Testament"));
        // Gough's PDF in the program's PDF window, never handed to the desktop.
        QVERIFY(opened_.isEmpty());
        QVERIFY(Forms::isLoaded<frmPDF>());
        QTRY_VERIFY(Forms::get<frmPDF>()->isVisible());
        QVERIFY(Forms::get<frmPDF>()->pageCount() > 0);
        QCOMPARE(Forms::get<frmPDF>()->windowTitle(), QString("Gough - The New Testament Quotations"));
        // Toy's DjVu file in the program's reader, captioned with the work as the question names
        // it (not with the file's name).
        const QString toy = QStringLiteral("Toy - Quotations in the New Testament");
        const auto toyWindows = [&] {
            const QWidgetList all = QApplication::allWidgets();
            return std::count_if(all.begin(), all.end(), [&](QWidget* w) {
                return w->isVisible() && w->isWindow() && w->windowTitle() == toy;
            }) + std::count_if(all.begin(), all.end(), [&](QWidget* w) {
                auto* sub = qobject_cast<QMdiSubWindow*>(w);
                return sub && sub->widget() && sub->widget()->windowTitle() == toy;
            });
        };
        answer = QMessageBox::No;
        bible->mnuSepRWP2b_Click();
        QTRY_COMPARE(toyWindows(), 1);
        QVERIFY(readerOpened.isEmpty());
        answer = QMessageBox::Cancel;
        bible->mnuSepRWP2b_Click();
        settle();
        QCOMPARE(toyWindows(), 1);
        QVERIFY(opened_.isEmpty());
        settle();
        QVERIFY(messages_.isEmpty());

        // A data folder without the documents: the missing one is named.
        QTemporaryDir empty;
        setDataFolder(DataFolder(empty.path().toStdString(), user_->path().toStdString()));
        answer = QMessageBox::Yes;
        bible->mnuSepRWP2b_Click();
        settle();
        QDesktopServices::unsetUrlHandler("file");
        setProgramReaderOpener({});
        QCOMPARE(messages_, QStringList{"Impossible d'ouvrir le document \\ref\\bibli\\gough.pdf."});
        QVERIFY(opened_.isEmpty());
    }

    void linearGlossorHidesTheAnalysisWindow() {
        frmBible* bible = activeBible("NA27", "Jean", "3", "16");
        QVERIFY(bible);
        QString verse;
        bool hiddenMeanwhile = false;
        QTimer::singleShot(0, [&] {
            frmConcord* w = Forms::get<frmConcord>();
            verse = w->txtVerset->text();
            hiddenMeanwhile = !Forms::get<frmBible>()->isVisible();
            w->close();
        });
        QTest::keyClick(bible, Qt::Key_F8);
        settle();
        QCOMPARE(verse, QString("16"));
        QVERIFY(hiddenMeanwhile);
        QVERIFY(!bible->isVisible());
    }

    // F8 here, a search, then "<": the start page comes back under the window's own name, not
    // under the caption of the search's page it left.
    void linearGlossorBackToTheStartPageTakesItsCaption() {
        frmBible* bible = activeBible("NA27", "Jean", "1", "1");
        QVERIFY(bible);
        QString searched, back;
        bool started = false;
        QTimer::singleShot(0, [&] {
            frmConcord* w = Forms::get<frmConcord>();
            w->printRequested = [] {};
            // The page engine may take its time to start on a busy machine.
            const auto shows = [w](const char* file) {
                return QTest::qWaitFor([&] { return w->ctlResultat->currentAddress().toString().endsWith(file); },
                                       20000);
            };
            started = shows("accueil.htm");
            w->cboChoix->setEditText("LSG");
            w->txtMots->setFocus();
            w->txtMots->setText("Dieu");
            QTest::keyClick(w->txtMots, Qt::Key_Return);
            if (shows("temp.htm")) searched = w->windowTitle();
            QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
            if (shows("accueil.htm")) back = w->windowTitle();
            w->close();
        });
        QTest::keyClick(bible, Qt::Key_F8);
        settle();
        QVERIFY(started);
        QCOMPARE(searched, QString("Dieu dans LSG"));
        QCOMPARE(back, QString("Linear Glossor"));
    }

    // Each key, or item without a key, opens its tool; "detail" is what the tool shows of the
    // launch (the parallel view's first version, the dictionary chosen).
    void toolsOpenOnTheirKeys_data() {
        QTest::addColumn<QString>("key");  // empty: the item is chosen in its menu
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("detail");
        const QString genesis = toQt("Gen\xE8se");
        QTest::newRow("F3") << "F3" << "" << "Jean" << "frmVocabLearn" << false << "";
        QTest::newRow("F4 Genesis") << "F4" << "" << genesis << "frmParallel" << false << "BHS";
        QTest::newRow("F4 Matthew") << "F4" << "" << "Matthieu" << "frmParallel" << false << "NA27";
        QTest::newRow("F6") << "F6" << "" << "Jean" << "frmBiblio" << false << "";
        QTest::newRow("Ctrl+Z") << "Ctrl+Z" << "" << "Jean" << "frmVoruDurodu" << true << "";
        QTest::newRow("Ctrl+H") << "Ctrl+H" << "" << genesis << "frmDicoHebreu" << false << "";
        QTest::newRow("Ctrl+G") << "Ctrl+G" << "" << "Jean" << "frmDicoGrNT" << false << "";
        QTest::newRow("Ctrl+L") << "Ctrl+L" << "" << "Jean" << "frmDicoLatFr" << false << "";
        QTest::newRow("Ctrl+K") << "Ctrl+K" << "" << "Jean" << "frmDictionnaires" << false << "Smith";
        QTest::newRow("Ctrl+A") << "Ctrl+A" << "" << "Jean" << "frmDictionnaires" << false << "ATSBD";
        QTest::newRow("Fausset") << "" << "mnuFBD" << "Jean" << "frmFBD" << false << "";
        QTest::newRow("Westphal") << "" << "mnuWestphal" << "Jean" << "frmWestphal" << false << "";
    }
    void toolsOpenOnTheirKeys() {
        QFETCH(QString, key);
        QFETCH(QString, item);
        QFETCH(QString, book);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        QFETCH(QString, detail);
        frmBible* bible = activeBible("LSG", book, "1", "1");
        QVERIFY(bible);
        QString modalWindow;
        QTimer::singleShot(0, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                modalWindow = QString::fromLatin1(m->metaObject()->className());
                m->close();
            }
        });
        if (key.isEmpty()) bible->menuItem(item)->trigger();
        else QTest::keySequence(bible, QKeySequence(key));
        settle();
        QVERIFY(messages_.isEmpty());
        if (modal) {
            QVERIFY2(modalWindow.endsWith("::" + window), qPrintable(modalWindow));
            return;
        }
        QWidget* shown = shownWindow(window);
        QVERIFY2(shown, qPrintable(window));
        if (auto* parallel = qobject_cast<frmParallel*>(shown)) QCOMPARE(parallel->cboV1->currentText(), detail);
        if (auto* dictionaries = qobject_cast<frmDictionnaires*>(shown))
            QCOMPARE(dictionaries->cboEncyclo->currentText(), detail);
        if (auto* hebrew = qobject_cast<frmDicoHebreu*>(shown)) QCOMPARE(hebrew->lstChoix->count(), 0);
    }

    // The word menus' aliases run the commentary and Verse Glossor launchers.
    // F5 in the analysis window, a document row clicked: the document opens active in front of
    // the analysis window, takes the keys (Page Down pages it, not the version box) and closes
    // with Ctrl+F4; the main window gets no document window behind it.
    void libraryDocumentOpensInFrontOfTheAnalysisWindow() {
        frmMain* main = Forms::frmMain();
        main->show();
        frmBible* bible = activeBible("LSG", "Jean", "1", "1");
        QVERIFY(bible);
        const QString version = bible->cboVersion->currentText();
        QTest::keyClick(bible, Qt::Key_F5);
        QTRY_VERIFY(Forms::isLoaded<frmBibliotheque>() && Forms::get<frmBibliotheque>()->isVisible());
        frmBibliotheque* library = Forms::get<frmBibliotheque>();
        const QList<QListWidgetItem*> rows = library->lstRef->findItems("Le Pentateuque Samaritain", Qt::MatchStartsWith);
        QVERIFY(!rows.isEmpty());
        library->lstRef->scrollToItem(rows.first());
        QTest::mouseClick(library->lstRef->viewport(), Qt::LeftButton, {},
                          library->lstRef->visualItemRect(rows.first()).center());
        QPointer<QWidget> viewer;
        QTRY_VERIFY((viewer = QApplication::activeWindow()) && viewer->windowTitle().startsWith("Le Pentateuque Samaritain"));
        QVERIFY(main->childWindows().isEmpty());
        settle();
        QCOMPARE(QApplication::activeWindow(), viewer.data());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer.data(), Qt::Key_PageDown);
        QCOMPARE(bible->cboVersion->currentText(), version);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer.data(), Qt::Key_F4,
                        Qt::ControlModifier);
        QTRY_VERIFY(viewer.isNull() || !viewer->isVisible());
    }

    // Jean 1:1, a verse every glossed text of the sample holds (a verse one lacks opens no window).
    void aliasesRunTheirLauncher() {
        frmBible* bible = Forms::get<frmBible>();
        analysistest::fillPassage(bible, "LSG", "Jean", "1", "1");
        const struct {
            void (frmBible::*alias)();
            const char* window;
        } aliases[] = {
            {&frmBible::mnuCommentairesE_Click, "frmCommentaires"},
            {&frmBible::mnuCommentairesF_Click, "frmCommentaires"},
            {&frmBible::mnuCommentairesG_Click, "frmCommentaires"},
            {&frmBible::mnuCommentairesH_Click, "frmCommentaires"},
            {&frmBible::mnuVerseGlossor_Click, "frmInterlineaire"},
            {&frmBible::mnuVerseGlossorFr_Click, "frmInterlineaire"},
            {&frmBible::mnuVerseGlossorNA27_Click, "frmInterlineaire"},
        };
        for (const auto& a : aliases) {
            (bible->*a.alias)();
            settle();
            QWidget* shown = shownWindow(a.window);
            QVERIFY2(shown, a.window);
            if (auto* commentaries = qobject_cast<frmCommentaires*>(shown)) {
                QCOMPARE(commentaries->cboLivre->currentText(), QString("Jean"));
                QCOMPARE(commentaries->txtChapitre->text(), QString("1"));
                QCOMPARE(commentaries->txtverset->text(), QString("1"));
            }
            shown->close();
            settle();
        }
    }

    // A verse citing the Old Testament turns both citation separators of the word menus into
    // items, and a verse citing none turns them back.
    void citationSeparatorsBecomeItemsAndBack() {
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        const char* separators[] = {"mnuSepRWP2b", "mnuSepFrCont"};
        analysistest::fillPassage(bible, "LSG", "Matthieu", "1", "23");
        bible->txtPassage->setPlainText("Voici, la vierge sera enceinte");
        QTest::mouseClick(bible->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        for (const char* id : separators) {
            QAction* a = bible->wordMenuItem(id);
            QVERIFY2(!a->isSeparator(), id);
            QCOMPARE(a->text(), toQt(">> Citation ou allusion \xE0 Esa\xEF" "e 7:14"));
        }
        analysistest::fillPassage(bible, "LSG", "Matthieu", "1", "22");
        bible->txtPassage->setPlainText("Tout cela arriva");
        QTest::mouseClick(bible->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // Back to separators, with no "-" left over the line.
        for (const char* id : separators) {
            QVERIFY2(bible->wordMenuItem(id)->isSeparator(), id);
            QVERIFY2(bible->wordMenuItem(id)->text().isEmpty(), id);
        }
    }

    void englishDictionariesOnTheirDictionary() {
        frmBible* bible = Forms::get<frmBible>();
        bible->mnuVine_Click();
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboEncyclo->currentText(), QString("Vine"));
        bible->mnuDicEaston_Click();
        QCOMPARE(w->cboEncyclo->currentText(), QString("Easton"));
    }
};

ORVANEL_UI_TEST_MAIN(AnalysisMenusTest)
#include "analysis_menus_test.moc"
