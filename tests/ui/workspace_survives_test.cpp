// The workspace survives the user's own gestures: the remembered passage always names a passage
// its version holds and a start never opens empty, Escape in the analysis window asks before
// the program ends (and never counts when it closed a menu), a search never replaces the pages
// with nothing, and the analysis window and the main window never answer with a silent empty
// page.
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/shell/questions.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using orvanel::ui::typing::typeInto;

// Where the first word of a verse box is drawn: the middle of its extent on its line.
QPoint firstWordAt(QTextEdit* box) {
    const QString drawn = box->document()->toPlainText();
    int start = 0;
    while (start < drawn.size() && drawn.at(start).isSpace()) ++start;
    int end = start;
    while (end < drawn.size() && !drawn.at(end).isSpace()) ++end;
    QTextCursor c(box->document());
    c.setPosition(start);
    const QRect first = box->cursorRect(c);
    c.setPosition(end);
    const QRect last = box->cursorRect(c);
    return {(first.left() + last.left()) / 2, first.center().y()};
}

QMenu* shownMenu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
    return nullptr;
}

}  // namespace

class WorkspaceSurvivesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<QuestionRequest> questions_;
    QMessageBox::StandardButton answer_ = QMessageBox::No;
    int endRequests_ = 0;

    std::filesystem::path prefsFile() const { return user_->path().toStdString() + "/tools/prefs.ini"; }

    QStringList captions() const {
        QStringList out;
        for (QMdiSubWindow* sub : main_->childWindows())
            if (!sub->isHidden()) out << sub->windowTitle();
        return out;
    }

    QStringList selectorTexts() const {
        return {main_->cboVersions->currentText(), main_->cboLivre->currentText(), main_->cboChapitre->currentText(),
                main_->cboverset->currentText()};
    }

    void openMain() {
        main_ = Forms::frmMain();
        main_->resize(1200, 800);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }

    // The passage typed into the main window's four boxes, then Enter in the verse box.
    void showInMain(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        typeInto(main_->cboVersions, version);
        typeInto(main_->cboLivre, book);
        typeInto(main_->cboChapitre, chapter);
        typeInto(main_->cboverset, verse);
        QTest::keyClick(main_->cboverset->lineEdit(), Qt::Key_Return);
        settle();
    }

    // "Analyse" on the toolbar, then the analysis window has the keyboard.
    frmBible* openAnalysisWindow() {
        QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        if (!QTest::qWaitForWindowExposed(bible)) return bible;
        QTest::qWait(100);
        for (int i = 0; i < 20 && !bible->isActiveWindow(); ++i) {
            bible->activateWindow();
            QTest::qWait(50);
        }
        return bible;
    }

    // The passage typed into the analysis window's boxes, then Enter.
    void showInAnalysis(frmBible* bible, const QString& version, const QString& book, const QString& chapter,
                        const QString& verse) {
        typeInto(bible->cboVersion, version);
        QTest::keyClick(bible->cboVersion->lineEdit(), Qt::Key_Tab);
        typeInto(bible->cboLivre, book);
        QTest::mouseClick(bible->txtChapitre, Qt::LeftButton);  // empties it
        QTest::keyClicks(bible->txtChapitre, chapter);
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton);  // empties it
        QTest::keyClicks(bible->txtVerset, verse);
        QTest::keyClick(bible->txtVerset, Qt::Key_Return);
        settle();
    }

    // A key pressed and released as the window system gives it: to the open pop-up if there is
    // one, else to the focused box of the window.
    static void pressKey(QWidget* window, Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
        settle();
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q;
            return answer_;
        });
        frmBible::endProgramHook = [this] { ++endRequests_; };
    }
    void cleanupTestCase() {
        setMessageHook({});
        setQuestionHook({});
        frmBible::endProgramHook = {};
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        questions_.clear();
        answer_ = QMessageBox::No;
        endRequests_ = 0;
        openMain();
    }

    void cleanup() {
        Forms::unloadAll();
        settle();
    }

    // ---- the remembered passage ---------------------------------------------------------

    void aWordOfAnotherVersionIsRememberedAsTheBoxesStand() {
        showInMain("NA27", "Jean", "1", "1");
        QCOMPARE(captions().size(), 1);
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("NA27\r\nJean\r\n1\r\n1\r\n"));

        // A double-click on a Hebrew word writes its book, chapter and verse into the main
        // window's boxes, whose version stays NA27.
        frmBible* bible = openAnalysisWindow();
        showInAnalysis(bible, "BHS", "Genèse", "1", "3");
        QVERIFY(!bible->txtPassage->toPlainText().trimmed().isEmpty());
        QTest::mouseDClick(bible->txtPassage->viewport(), Qt::LeftButton, {}, firstWordAt(bible->txtPassage));
        QTRY_COMPARE(main_->cboLivre->currentText(), QString("Genèse"));
        QCOMPARE(main_->cboverset->currentText(), QString("3"));
        QCOMPARE(main_->cboVersions->currentText(), QString("NA27"));

        // Closing remembers the boxes as they stand, although NA27 does not hold that passage:
        // the next start says so, shows nothing and leaves them in the selectors and the file as
        // they were, for the user to mend.
        main_->close();
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("NA27\r\nGen\xE8se\r\n1\r\n3\r\n"));
        Forms::unloadAll();
        settle();
        messages_.clear();
        openMain();
        main_->MDIForm_Load();
        settle();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains("NA27"), qPrintable(messages_[0].text));
        QCOMPARE(selectorTexts(), (QStringList{"NA27", "Genèse", "1", "3"}));
        QCOMPARE(captions().size(), 0);
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("NA27\r\nGen\xE8se\r\n1\r\n3\r\n"));
        // The user mends the version and shows it.
        main_->cboVersions->setEditText("LSG");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        QTRY_COMPARE(captions().size(), 1);
        QVERIFY2(captions()[0].endsWith(" - Genèse 1:3"), qPrintable(captions()[0]));
    }

    void closingRemembersTheBoxesWhenTheirVersionHoldsThem() {
        showInMain("LSG", "Jean", "1", "1");
        // Written by hand, not shown: LSG holds Genèse 1:3.
        main_->cboLivre->setEditText("Genèse");
        main_->cboverset->setEditText("3");
        main_->close();
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("LSG\r\nGen\xE8se\r\n1\r\n3\r\n"));
    }

    // ---- Escape in the analysis window ----------------------------------------------------

    void escapeAsksBeforeTheProgramEndsAndNeverCountsWhenItClosedAMenu() {
        showInMain("LSG", "Jean", "1", "1");
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible->isActiveWindow());
        const QStringList pages = captions();

        // Right-click a word: its menu; Escape closes the menu and asks nothing.
        const QPoint word = firstWordAt(bible->txtPassage);
        QTest::mouseClick(bible->windowHandle(), Qt::RightButton, {}, bible->txtPassage->viewport()->mapTo(bible, word));
        settle();
        QTRY_VERIFY(shownMenu());
        pressKey(bible, Qt::Key_Escape);
        QTRY_VERIFY(!shownMenu());
        QVERIFY(questions_.isEmpty());

        // Escape again, in the verse text: the question; "Non" keeps every window.
        pressKey(bible, Qt::Key_Escape);
        QCOMPARE(questions_.size(), 1);
        QCOMPARE(questions_[0].text, QString("Quitter Orvanel ?"));
        QCOMPARE(questions_[0].buttons.toInt(), (QMessageBox::Yes | QMessageBox::No).toInt());
        QCOMPARE(endRequests_, 0);
        QVERIFY(bible->isVisible());
        QVERIFY(main_->isVisible());
        QCOMPARE(captions(), pages);

        // In the verse box, "Oui": the program ends.
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton);
        answer_ = QMessageBox::Yes;
        pressKey(bible, Qt::Key_Escape);
        QCOMPARE(questions_.size(), 2);
        QCOMPARE(endRequests_, 1);
    }

    // ---- the analysis window under a version it has no reader for ----------------------

    void theAnalysisWindowSaysWhyUnderTheRightReference_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("heading");
        QTest::newRow("BHS*") << "BHS*" << "Genèse" << "Genèse 1:1";
        QTest::newRow("NA27*") << "NA27*" << "Jean" << "Jean 1:1";
        QTest::newRow("HH") << "HH" << "Homère - Iliade" << "Homère - Iliade 1:1";
        QTest::newRow("JOS") << "JOS" << "Antiquités judaïques" << "Antiquités judaïques 1:1";
    }
    void theAnalysisWindowSaysWhyUnderTheRightReference() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, heading);
        showInMain("LSG", "Genèse", "1", "2");
        frmBible* bible = openAnalysisWindow();
        QCOMPARE(bible->lblChapitre->text(), QString("Genèse 1:2"));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));

        showInMain(version, book, "1", "1");
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));
        QCOMPARE(captions().size(), 1);
        QCOMPARE(bible->cboVersion->currentText(), version);
        QCOMPARE(bible->lblChapitre->text(), heading);
        QVERIFY(bible->txtPassage->toPlainText().trimmed().isEmpty());
        QTRY_VERIFY(bible->verseNotice->isVisible());
        QCOMPARE(bible->verseNotice->text(), QString("La version « %1 » ne s'affiche pas dans le Mode Analyse.").arg(version));
    }

    // A text the analysis window lists under its own name follows the main window's code:
    // shown there under that name, not refused (the verse's words as the data files hold them).
    void theAnalysisWindowFollowsATextItNamesOtherwise_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        const QString french = "Toutes choses ont été faites par elle";
        QTest::newRow("OST") << "OST" << "Ostervald" << french;
        QTest::newRow("DRB") << "DRB" << "Darby" << french;
        QTest::newRow("CRP") << "CRP" << "Crampon" << french;
        QTest::newRow("MRT") << "MRT" << "Martin" << french;
        QTest::newRow("FIL") << "FIL" << "Fillion" << french;
        QTest::newRow("VUL") << "VUL" << "Vulgate" << "Omnia per ipsum facta sunt";
    }
    void theAnalysisWindowFollowsATextItNamesOtherwise() {
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, words);
        showInMain("LSG", "Jean", "1", "2");
        frmBible* bible = openAnalysisWindow();
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));

        showInMain(version, "Jean", "1", "3");
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));
        QCOMPARE(bible->cboVersion->currentText(), name);
        QCOMPARE(bible->lblChapitre->text(), QString("Jean 1:3"));
        QTRY_VERIFY2(bible->txtPassage->toPlainText().contains(words), qPrintable(bible->txtPassage->toPlainText()));
        QVERIFY(!bible->verseNotice->isVisible());
    }

    // ---- the main window's version change and searches ----------------------------------

    void anotherFamilyOfBooksTakesItsFirstBook() {
        main_->MDIForm_Load();  // the version list
        showInMain("TAL", "Bénédictions", "1", "1");
        QCOMPARE(captions().size(), 1);
        typeInto(main_->cboVersions, "HH");
        QTest::keyClick(main_->cboVersions->lineEdit(), Qt::Key_Return);
        QCOMPARE(main_->cboLivre->currentText(), QString("Homère - Iliade"));
        QTRY_VERIFY2(captions().size() == 1 && captions()[0].endsWith("Homère - Iliade 1:1"),
                     qPrintable(captions().join(" | ")));
        QVERIFY(messages_.isEmpty());

        // Back to a Bible from the list: Genèse.
        const int lsg = main_->cboVersions->findText("LSG");
        QVERIFY(lsg >= 0);
        main_->cboVersions->setFocus();
        main_->cboVersions->showPopup();
        QTRY_VERIFY(main_->cboVersions->view()->isVisible());
        main_->cboVersions->view()->setCurrentIndex(main_->cboVersions->model()->index(lsg, 0));
        QTest::keyClick(main_->cboVersions->view(), Qt::Key_Return);
        QTRY_COMPARE(main_->cboLivre->currentText(), QString("Genèse"));
    }

    // A version typed, then the go button clicked straight away: the book follows the version
    // all the same; a work the version lacks is said, with no empty page.
    void aTypedVersionThenGoTakesItsFirstBookAndAMissingWorkIsSaid() {
        main_->MDIForm_Load();
        showInMain("TAL", "Bénédictions", "1", "1");
        QCOMPARE(captions().size(), 1);
        typeInto(main_->cboVersions, "HH");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        settle();
        QCOMPARE(main_->cboLivre->currentText(), QString("Homère - Iliade"));
        QTRY_VERIFY2(captions().size() == 1 && captions()[0].endsWith("Homère - Iliade 1:1"),
                     qPrintable(captions().join(" | ")));
        QVERIFY(messages_.isEmpty());

        typeInto(main_->cboLivre, "Bénédictions");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton);
        settle();
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("Le passage Bénédictions 1:1 n'existe pas dans la version HH."));
        QVERIFY2(captions().size() == 1 && captions()[0].endsWith("Homère - Iliade 1:1"),
                 qPrintable(captions().join(" | ")));
    }

    void anHhConcordanceLeavesTheChapterPage() {
        QVERIFY(main_->chkFenetres->isChecked());
        showInMain("HH", "Homère - Iliade", "1", "1");
        const QStringList pages = captions();
        QCOMPARE(pages.size(), 1);
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(main_->txtRecherche, "menin");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(Forms::isLoaded<frmVoruDurodu>() && Forms::get<frmVoruDurodu>()->isVisible());
        settle();
        QCOMPARE(captions(), pages);
    }

    void aSearchForNothingIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("version");  // afterwards
        QTest::addColumn<bool>("said");        // false: the box command was all that was asked
        QTest::newRow("empty box") << "" << "LSG" << true;
        QTest::newRow("lxx alone") << "lxx" << "LXX" << false;
    }
    void aSearchForNothingIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, version);
        QFETCH(bool, said);
        showInMain("LSG", "Jean", "1", "1");
        const QStringList pages = captions();
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);  // empties it
        QTest::keyClicks(main_->txtRecherche, typed);
        QCOMPARE(main_->txtRecherche->text(), QString());
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        if (said) {
            QTRY_COMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QString("Tapez dans la zone de recherche le mot ou la référence à rechercher."));
        }
        QVERIFY(questions_.isEmpty());
        settle();
        if (!said) QVERIFY(messages_.isEmpty());
        QCOMPARE(captions(), pages);
        QCOMPARE(main_->cboVersions->currentText(), version);
        QVERIFY(main_->statusLine() != QString("Recherche en cours..."));
    }

    // Windows replaced, a reference typed in the search box under "BHS/LXX", whose verse shows in
    // the Verse Glossor: a New Testament verse, or one the aligned text lacks, is said and closes
    // no page; a verse it holds shows there and the pages go.
    void aBhsLxxReferenceThatShowsNothingClosesNoPage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");  // empty: shown
        QTest::newRow("New Testament") << "jn 1:1" << "n'est disponible que pour l'Ancien Testament";
        QTest::newRow("verse the aligned text lacks") << "gn 1:999" << "Genèse 1:999 n'existe pas";
        QTest::newRow("verse it holds") << "gn 1:2" << "";
    }
    void aBhsLxxReferenceThatShowsNothingClosesNoPage() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QVERIFY(main_->chkFenetres->isChecked());
        showInMain("LSG", "Jean", "1", "1");
        const QStringList pages = captions();
        QCOMPARE(pages.size(), 1);
        typeInto(main_->cboVersions, "BHS/LXX");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        settle();
        if (said.isEmpty()) {
            QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
            QTRY_VERIFY(captions().isEmpty());
            QVERIFY(messages_.isEmpty());
            return;
        }
        QTRY_COMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains(said), qPrintable(messages_[0].text));
        QTest::qWait(300);
        settle();
        QCOMPARE(captions(), pages);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(!Forms::isLoaded<frmInterlineaire>() || !Forms::get<frmInterlineaire>()->isVisible());
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("LSG\r\nJean\r\n1\r\n1\r\n"));
    }
};

ORVANEL_UI_TEST_MAIN(WorkspaceSurvivesTest)
#include "workspace_survives_test.moc"
