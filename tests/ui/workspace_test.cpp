// The user's workspace through the user's own keys: Enter in a field of the main window does
// what that field is for, a question comes before anything closes, a passage that cannot be
// shown closes and remembers nothing, the analysis window and the tool windows stay above the
// main window inside the screen, and an empty answer says why.
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmConcord.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/library/frmNotesNET.h"
#include "ui/library/frmVincent.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "shell_test_helpers.h"
#include "window_manager.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWindow>
#include <filesystem>
#include <functional>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);


// The value of a script run in a page, once the page has answered.
QString evaluate(WebView* view, const QString& script) {
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) QTest::qWait(20);
    return result.toString();
}

using wm::managedByWindowManager;
using wm::windowIds;
using wm::xprop;

using orvanel::ui::typing::typeInto;

}  // namespace

class WorkspaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<QuestionRequest> questions_;
    QMessageBox::StandardButton answer_ = QMessageBox::No;

    std::filesystem::path prefsFile() const { return user_->path().toStdString() + "/tools/prefs.ini"; }

    void select(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        main_->cboVersions->setEditText(version);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
    }

    QStringList captions() const {
        QStringList out;
        for (QMdiSubWindow* sub : main_->childWindows())
            if (!sub->isHidden()) out << sub->windowTitle();
        return out;
    }

    void openMain() {
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }

    // "Analyse" on the toolbar, then a click into the analysis window: it has the keyboard.
    frmBible* openAnalysisWindow() {
        QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        if (!QTest::qWaitForWindowExposed(bible)) return bible;
        // The window manager may still be handing the focus around the new window.
        QTest::qWait(100);
        for (int i = 0; i < 20 && !bible->isActiveWindow(); ++i) {
            bible->activateWindow();
            QTest::qWait(50);
        }
        return bible;
    }

    // Every shown window but the main window.
    static QSet<QWidget*> shownWindows() {
        QSet<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && w != Forms::frmMain() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip)
                out << w;
        return out;
    }

    // A window just opened: framed by the window manager, inside the screen's free area, and
    // owned by the main window.
    void checkOpened(QWidget* w, const QString& what) {
        QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(what));
        const QRect available = w->screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(available.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                    .arg(what)
                                    .arg(w->frameGeometry().x())
                                    .arg(w->frameGeometry().y())
                                    .arg(w->frameGeometry().width())
                                    .arg(w->frameGeometry().height())),
                                  10000);
        if (!managedByWindowManager()) return;
        QTRY_VERIFY2_WITH_TIMEOUT(wm::frameExtents(w).top() > 0, qPrintable(what + ": no title bar"), 10000);
        const QList<quint64> owner =
            windowIds(xprop({"-id", QString::number(w->winId()), "WM_TRANSIENT_FOR"}));
        QVERIFY2(owner.contains(main_->winId()), qPrintable(what + ": not owned by the main window"));
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q;
            return answer_;
        });
    }
    void cleanupTestCase() {
        setMessageHook({});
        setQuestionHook({});
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        questions_.clear();
        answer_ = QMessageBox::No;
        openMain();
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- nothing closes the user's windows by surprise ------------------------------------

    void enterInTheBookBoxShowsThatBookAndSearchesNothing() {
        select("LSG", "Genèse", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        QCOMPARE(captions(), QStringList{"Louis Segond - Genèse 1:1"});
        // The search box used last: its button is the default one.
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        QCOMPARE(main_->defaultButton(), main_->btnRecherche);

        typeInto(main_->cboLivre, "Jean");
        QTest::keyClick(main_->cboLivre->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(captions(), QStringList{"Louis Segond - Jean 1:1"});
        QVERIFY(questions_.isEmpty());
        QVERIFY(messages_.isEmpty());
        QVERIFY(main_->statusLine() != QString("Recherche en cours..."));
    }

    // The version list's separator rows are no version: a click on one in the open list and the
    // arrow keys passing over them choose nothing.
    void separatorRowsOfTheVersionListCannotBeChosen() {
        main_->MDIForm_Load();  // fills the version list, as the start of the program does
        messages_.clear();
        QComboBox* box = main_->cboVersions;
        const int separator = box->findText(QStringLiteral("---"));
        QVERIFY(separator > 0);
        box->setCurrentIndex(separator - 1);
        const QString before = box->currentText();
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(separator, 0)).center());
        QTest::qWait(50);
        QCOMPARE(box->currentText(), before);
        box->hidePopup();
        QTRY_VERIFY(!list->isVisible());
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_Down);
        QCOMPARE(box->currentText(), box->itemText(separator + 1));
        QVERIFY(messages_.isEmpty());
    }

    void aShortSearchAsksBeforeAnythingChangesAndNoChangesNothing() {
        select("LSG", "Genèse", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        const QStringList before = captions();
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(main_->txtRecherche, "na ab");
        const QString status = main_->statusLine();
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(questions_.size(), 1);
        QCOMPARE(questions_[0].text, QString("Etes-vous sûr de vouloir effectuer une recherche ?"));
        QTest::qWait(50);
        // "Non": the windows, the box, the version and the status line as they were.
        QCOMPARE(captions(), before);
        QCOMPARE(main_->txtRecherche->text(), QString("na ab"));
        QCOMPARE(main_->cboVersions->currentText(), QString("LSG"));
        QCOMPARE(main_->statusLine(), status);
    }

    void aPassageThatFailsClosesNothingAndIsNotRemembered_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("unknown book") << "cboLivre" << "xyz";
        QTest::newRow("chapter past the end") << "cboChapitre" << "99";
        QTest::newRow("chapter 0") << "cboChapitre" << "0";
        QTest::newRow("unknown version") << "cboVersions" << "XYZ";
    }
    void aPassageThatFailsClosesNothingAndIsNotRemembered() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        select("LSG", "Jean", "3", "16");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        const QStringList before = captions();
        QCOMPARE(before, QStringList{"Louis Segond - Jean 3:16"});
        const std::string remembered = readBytes(prefsFile());
        QCOMPARE(QByteArray::fromStdString(remembered), QByteArray("LSG\r\nJean\r\n3\r\n16\r\n"));
        auto* bible = Forms::get<frmBible>();
        const QString analysisVerse = bible->txtPassage->toPlainText();

        auto* selector = main_->findChild<QComboBox*>(box);
        QVERIFY(selector);
        typeInto(selector, typed);
        QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 1);
        QTest::qWait(50);
        QCOMPARE(captions(), before);
        QCOMPARE(readBytes(prefsFile()), remembered);
        QCOMPARE(bible->txtPassage->toPlainText(), analysisVerse);

        // The next start opens on the last passage shown, with no error.
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages_.clear();
        openMain();
        main_->MDIForm_Load();
        QCOMPARE(captions(), before);
        QVERIFY(messages_.isEmpty());
    }

    // The aligned Hebrew-Greek text says its refusal after the analysis window took the passage;
    // the Verse Glossor of the verse shown before stays open, yet the refused verse is not remembered.
    void aRefusedAlignedVerseIsNotRemembered() {
        select("BHS/LXX", QString::fromUtf8("Genèse"), "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        QVERIFY(messages_.isEmpty());
        const std::string remembered = readBytes(prefsFile());
        QCOMPARE(QByteArray::fromStdString(remembered), QByteArray("BHS/LXX\r\nGen\xE8se\r\n1\r\n1\r\n"));

        typeInto(main_->cboverset, "999");
        QTest::keyClick(main_->cboverset->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!messages_.isEmpty());
        QVERIFY(messages_[0].text.contains(QString::fromUtf8("Genèse 1:999 n'existe pas")));
        QTest::qWait(50);
        // What the next start reads: the verse shown, not the one refused.
        QCOMPARE(readBytes(prefsFile()), remembered);
    }

    void replacedWindowsCloseOnceTheNewPageIsThere() {
        select("LSG", "Genèse", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        QVERIFY(main_->chkFenetres->isChecked());
        QPointer<QMdiSubWindow> old = main_->childWindows().first();
        // The new window is there before the old one goes.
        bool newBeforeOldClosed = false;
        connect(old.data(), &QObject::destroyed, this,
                [&] { newBeforeOldClosed = !childForms<frmDocument>(main_).isEmpty(); });
        typeInto(main_->cboChapitre, "2");
        QTest::keyClick(main_->cboChapitre->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(captions(), QStringList{"Louis Segond - Genèse 2:1"});
        QTRY_VERIFY(!old);
        QVERIFY(newBeforeOldClosed);
    }

    // ---- every window in reach ----------------------------------------------------------

    void theAnalysisWindowStaysAboveTheMainWindowOnItsPassage() {
        main_->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        select("LSG", "Jean", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        checkOpened(bible, "frmBible");
        const QRect place = bible->frameGeometry();
        const QString version = bible->cboVersion->currentText();
        const QString verse = bible->txtPassage->toPlainText();
        QVERIFY(!verse.isEmpty());

        // A click on the main window raises and activates it, as the window manager does.
        QTest::mouseClick(main_->mdiArea()->viewport(), Qt::LeftButton);
        main_->raise();
        main_->activateWindow();
        QTest::qWait(300);
        QVERIFY(bible->isVisible());
        QCOMPARE(bible->frameGeometry(), place);
        QCOMPARE(bible->cboVersion->currentText(), version);
        QCOMPARE(bible->txtPassage->toPlainText(), verse);
        if (!managedByWindowManager()) QSKIP("no window manager to stack the windows");
        const QList<quint64> stacking = windowIds(xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
        QVERIFY(stacking.contains(main_->winId()));
        QVERIFY(stacking.indexOf(bible->winId()) > stacking.indexOf(main_->winId()));
    }

    void everyWindowOpensFramedInsideTheScreen() {
        select("LSG", "Jean", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        // The windows the main window opens by its menus and bars, and those of the analysis
        // window's versions that show their text elsewhere.
        struct Opener {
            const char* what;
            std::function<void()> open;
        };
        auto bible = [] { return Forms::get<frmBible>(); };
        auto showVersion = [bible](const QString& version, const QString& book) {
            bible()->cboVersion->setEditText(version);
            bible()->cboLivre->setEditText(book);
            bible()->txtChapitre->setText("1");
            bible()->txtVerset->setText("1");
            bible()->btnGo_Click();
        };
        const QList<Opener> openers = {
            {"Analyse", [this] { main_->toolBarButton("Analyse")->trigger(); }},
            {"F2", [this] { main_->menuItem("mnuAGI")->trigger(); }},
            {"Ctrl+G", [this] { main_->menuItem("mnuDicoGF")->trigger(); }},
            {"Ctrl+H", [this] { main_->menuItem("mnuDicoHF")->trigger(); }},
            {"Ctrl+L", [this] { main_->menuItem("mnuLatinF")->trigger(); }},
            {"Ctrl+M", [this] { main_->menuItem("mnuRechercherCriteres")->trigger(); }},
            {"Ctrl+Y", [this] { main_->menuItem("mnuRoot")->trigger(); }},
            {"Recherche", [this] { main_->toolBarButton("Recherche")->trigger(); }},
            // On a verse of the Hebrew text: a New Testament verse would be said missing from it.
            {"Westminster", [this] {
                 select("LSG", "Genèse", "1", "1");
                 QTest::mouseClick(main_->Command12, Qt::LeftButton);
             }},
            {"WLC", [showVersion] { showVersion("WLC", "Genèse"); }},
            {"WHM", [showVersion] { showVersion("WHM", "Genèse"); }},
            {"Easton (Ctrl+E)", [bible] { bible()->menuItem("mnuDicEaston")->trigger(); }},
            {"NET notes (Ctrl+N)", [bible] { bible()->mnuNotesNET->trigger(); }},
        };
        QSet<QWidget*> seen = shownWindows();
        for (const Opener& o : openers) {
            o.open();
            QTRY_VERIFY2(!(shownWindows() - seen).isEmpty(), o.what);
            const QSet<QWidget*> now = shownWindows();
            const QSet<QWidget*> opened = now - seen;
            for (QWidget* w : opened) checkOpened(w, QString::fromLatin1(o.what) + " " + w->metaObject()->className());
            QVERIFY2(messages_.isEmpty(), qPrintable(o.what + QString(": ") + messages_.value(0).text));
            seen = now;
        }
    }

    void aFramelessPopUpClosesWithEscape() {
        auto* popUp = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        popUp->setAttribute(Qt::WA_DeleteOnClose);
        auto* field = new QLineEdit(popUp);
        popUp->resize(200, 100);
        popUp->show();
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        QPointer<QWidget> guard(popUp);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
    }

    // ---- the analysis window shows what it names, and says why a verse box is empty -----

    void theAnalysisWindowShowsTheVersionItNames() {
        select("LSG", "Jean", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        QVERIFY(bible->txtPassage->toPlainText().startsWith("Au commencement"));
        // The same verse in another version.
        typeInto(main_->cboVersions, "NKJ");
        QTest::keyClick(main_->cboVersions->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(captions(), QStringList{"New King James - Jean 1:1"});
        QCOMPARE(bible->cboVersion->currentText(), QString("NKJ"));
        QCOMPARE(bible->txtPassage->toPlainText(),
                 QString("In the beginning was the Word, and the Word was with God, and the Word was God."));
    }

    void anEmptyVerseBoxSaysWhy_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("book");    // the book box afterwards
        QTest::addColumn<QString>("notice");  // empty: a verse is shown
        QTest::newRow("WLC") << "WLC" << "1" << "Genèse" << "Le verset est affiché dans la fenêtre du texte hébreu.";
        QTest::newRow("Aleppo") << "Aleppo" << "1" << "Jean"
                                << "Le verset est affiché dans la fenêtre du texte hébreu.";
        QTest::newRow("NT hébreu") << "NT hébreu" << "1" << "Jean"
                                   << "Le verset est affiché dans la fenêtre du texte hébreu.";
        QTest::newRow("a verse that is not there")
            << "LSG" << "99" << "Jean" << "Le verset Jean 1:99 n'existe pas dans la version « LSG ».";
        QTest::newRow("Homère / Hésiode typed: the book follows") << "Homère / Hésiode" << "1"
                                                                  << "Homère - Iliade" << "";
        QTest::newRow("APF-G typed: the book follows") << "APF-G" << "1" << "1ère de Clément"
                                                       << "";
    }
    void anEmptyVerseBoxSaysWhy() {
        QFETCH(QString, version);
        QFETCH(QString, verse);
        QFETCH(QString, book);
        QFETCH(QString, notice);
        select("LSG", "Jean", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        bible->cboVersion->setEditText("LSG");
        bible->cboLivre->setEditText("Jean");
        bible->btnGo_Click();

        typeInto(bible->cboVersion, version);
        QTest::keyClick(bible->cboVersion->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton);  // empties the verse box
        QTest::keyClicks(bible->txtVerset, verse);
        QTest::keyClick(bible->txtVerset, Qt::Key_Return);
        QTRY_COMPARE(bible->cboLivre->currentText(), book);
        if (notice.isEmpty()) {
            QVERIFY2(!bible->txtPassage->toPlainText().trimmed().isEmpty(), qPrintable(bible->verseNotice->text()));
            QVERIFY(!bible->verseNotice->isVisible());
        } else {
            QVERIFY(bible->txtPassage->toPlainText().isEmpty());
            QTRY_VERIFY(bible->verseNotice->isVisible());
            QCOMPARE(bible->verseNotice->text(), notice);
        }
    }

    // "TM" typed in the analysis window: the Hebrew verse window that shows the verse comes up
    // in front of the analysis window, which keeps the keyboard.
    void theHebrewVerseWindowComesUpInFront() {
        select("LSG", "Genèse", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        typeInto(bible->cboVersion, "TM");
        QTest::keyClick(bible->cboVersion->lineEdit(), Qt::Key_Return);
        auto* hebrew = Forms::get<frmWLC>();
        QTRY_VERIFY(hebrew->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(hebrew));
        if (!managedByWindowManager()) QSKIP("no window manager to stack the windows");
        const auto above = [&] {
            const QList<quint64> stacking = windowIds(xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
            return stacking.contains(hebrew->winId()) &&
                   stacking.indexOf(hebrew->winId()) > stacking.indexOf(bible->winId());
        };
        QTRY_VERIFY_WITH_TIMEOUT(above(), 3000);
        QTest::qWait(300);
        QVERIFY(above());
    }

    void aMissingFileIsNamedOnceInsideTheDataFolder() {
        select("LSG", "Genèse", "1", "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        typeInto(bible->cboVersion, "LSG");
        QTest::keyClick(bible->cboVersion->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(bible->txtPassage->toPlainText().startsWith("Au commencement"));
        // "créa": its letter file is not in the sample.
        const QTextCursor word = bible->txtPassage->document()->find(QStringLiteral("créa"));
        QVERIFY(!word.isNull());
        QTextCursor inside(word);
        inside.setPosition(word.selectionStart() + 1);
        const QPoint at = bible->txtPassage->cursorRect(inside).center();
        QTest::mouseDClick(bible->txtPassage->viewport(), Qt::LeftButton, {}, at);
        auto* westphal = Forms::get<frmWestphal>();
        QTRY_VERIFY(westphal->isVisible());
        const QString said = westphal->txtResultat->toPlainText();
        QVERIFY2(said.endsWith(" est introuvable ou vide."), qPrintable(said));
        QVERIFY2(said.contains(QRegularExpression("^Le fichier modules/\\S+/c\\.txt est",
                                                  QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(said));
        QVERIFY(!said.contains(kSourceData));
        QVERIFY(!said.contains(user_->path()));
    }

    void anEnglishDictionarySaysWhenItHasNoEntry() {
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        QTest::keyClick(bible, Qt::Key_E, Qt::ControlModifier);  // Easton
        auto* dictionaries = Forms::get<frmDictionnaires>();
        QTRY_VERIFY(dictionaries->isVisible());
        QCOMPARE(dictionaries->cboEncyclo->currentText(), QString("Easton"));
        QTest::mouseClick(dictionaries->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(dictionaries->txtRecherche, "beginning");
        QTest::keyClick(dictionaries->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(dictionaries->txtResultat->toPlainText(),
                     QString("Aucune entrée pour « beginning » dans Easton."));
    }

    void theGreekDictionaryCountsTheVersesOfItsText() {
        main_->menuItem("mnuDicoGF")->trigger();  // Ctrl+G
        auto* dictionary = Forms::get<frmDicoGrNT>();
        QTRY_VERIFY(dictionary->isVisible());
        QTest::mouseClick(dictionary->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(dictionary->txtRecherche, "lo/goj");
        QTest::keyClick(dictionary->txtRecherche, Qt::Key_Return);
        // The verses of the parsed text that hold the word, Jean 1:1 and 1:14, as its list gives them;
        // the word stands three times in 1:1 (python on whm.txt).
        QTRY_COMPARE(dictionary->lstRefs->count(), 2);
        QCOMPARE(dictionary->lstRefs->item(1)->text(), QString("Joh 1:14  "));
        QCOMPARE(dictionary->Label6->text(), QString("4 occ. dans 2 versets"));
    }

    void aGeneratedPageSaysItsEncoding() {
        select("LSG", "Jean", "1", "1");
        main_->menuItem("mnuLinearGlossorOuvrir")->trigger();  // F8: the window, not modal
        auto* concord = Forms::get<frmConcord>();
        QTRY_VERIFY(concord->isVisible());
        main_->menuItem("mnuLPangl")->trigger();  // Ctrl+A: the English versions
        WebView* view = concord->ctlResultat->webView();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, "document.body ? document.body.innerText : ''").contains("Liste"), 20000);
        const QString charset = evaluate(view, "document.characterSet");
        const QString text = evaluate(view, "document.body.innerText");
        QCOMPARE(charset.toLower(), QString("windows-1252"));
        QVERIFY2(text.contains("Liste complète"), qPrintable(text));
    }

    // ---- the analysis window's companions and study aids ------------------------------------

    void restoringTheAnalysisWindowRestoresTheNetNotes() {
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        QTest::keyClick(bible, Qt::Key_N, Qt::ControlModifier);  // "Notes Glossor"
        auto* notes = Forms::get<frmNotesNET>();
        QTRY_VERIFY(notes->isVisible());
        QTest::mouseClick(bible->Label7, Qt::LeftButton);  // "V": both go down
        QTRY_VERIFY(bible->isMinimized());
        QTRY_VERIFY(notes->isMinimized());
        // A tool of the main window that moves the analysis window's passage leaves both down.
        main_->findChild<QAction*>("mnuLPve")->trigger();
        QTest::qWait(300);
        QVERIFY(bible->isMinimized());
        QVERIFY(notes->isMinimized());
        bible->showNormal();
        QTRY_VERIFY(!bible->isMinimized());
        QTRY_VERIFY(!notes->isMinimized());
    }

    void theGreekWordMenuOpensOpenTextAndVincent() {
        auto* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        bible->cboVersion->setEditText("NA27");
        bible->cboLivre->setEditText("Jean");
        bible->txtChapitre->setText("1");
        bible->txtVerset->setText("1");
        bible->btnGo_Click();
        // The "OpenText" submenu beside the commentaries, with its two readers.
        const QList<QAction*> items = bible->mnuRecherche->actions();
        QVERIFY(items.contains(bible->mnuOpenText->menuAction()));
        QVERIFY(items.contains(bible->mnuVincentNTWordStudies));
        QCOMPARE(bible->mnuOpenText->title(), QString("OpenText"));
        QCOMPARE(bible->mnuOpenText->actions().size(), 2);
        QCOMPARE(bible->mnuOtmots->text(), QString("ordre des mots"));
        QCOMPARE(bible->mnuOTphrase->text(), QString("structure de la phrase"));

        bible->mnuOtmots->trigger();
        auto* browser = Forms::get<frmBrowser>();
        QTRY_VERIFY(browser->isVisible());
        QVERIFY2(browser->cboAddress->currentText().endsWith("OpenText.chm::/NT/John/view/wordgroup-ch1.v0.html"),
                 qPrintable(browser->cboAddress->currentText()));
        bible->mnuOTphrase->trigger();
        QVERIFY(browser->cboAddress->currentText().endsWith("OpenText.chm::/NT/John/view/clause-ch1.v0.html"));

        bible->mnuVincentNTWordStudies->trigger();
        auto* vincent = Forms::get<frmVincent>();
        QTRY_VERIFY_WITH_TIMEOUT(vincent->isVisible(), 10000);
        QCOMPARE(vincent->windowTitle(), QString("Vincent's NT Word Studies : Jean 1:1"));
        QVERIFY(messages_.isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(WorkspaceTest)
#include "workspace_test.moc"
