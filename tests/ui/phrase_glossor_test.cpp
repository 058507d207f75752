#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/text/lines.h"
#include "core/wordstudy/phrase_pages.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/wordstudy/frmLinear.h"
#include "analysis_test_helpers.h"
#include "core/analysis/dispatch.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kGenese = QString::fromUtf8("Genèse");

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string scratchPage() {
    const auto page = dataFolder().read(kPhraseScratchPage);
    return page ? *page : std::string();
}

}  // namespace

class PhraseGlossorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    frmBible* analysisAt(const QString& version, const QString& book) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, QStringLiteral("1"), QStringLiteral("1"));
        w->btnGo_Click();
        return w;
    }

    frmLinear* openOn(const QString& book) {
        launch::frmLinear_Open(book, QStringLiteral("1"), QStringLiteral("1"));
        settle();
        return Forms::get<frmLinear>();
    }

    // The main window at 1024×768, active, at Genèse CHAPTER:VERSE, and F11 pressed in it.
    frmMain* pressF11InTheMainWindowAt(const QString& chapter, const QString& verse) {
        frmMain* main = Forms::frmMain();
        main->resize(1024, 768);
        main->show();
        if (!QTest::qWaitForWindowExposed(main)) QTest::qFail("the main window is not shown", __FILE__, __LINE__);
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main)) QTest::qFail("the main window does not become active", __FILE__, __LINE__);
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(chapter);
        main->cboverset->setEditText(verse);
        QTest::keyClick(main, Qt::Key_F11);
        return main;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        frmLinear::saveFileHook = {};
        frmLinear::printDialogHook = {};
    }
    void cleanup() {
        Forms::unloadAll();
        settle();
    }

    void greekVerseColouredThenListed() {
        analysisAt(QStringLiteral("LSG"), QStringLiteral("Jean"));
        frmLinear* w = openOn(QStringLiteral("Jean"));
        QVERIFY(w->isVisible());
        QVERIFY(w->isModal());
        QVERIFY(w->btnListe->isEnabled());
        QCOMPARE(w->cboLivre->count(), 66);
        // The verse text ends with a blank: one empty word at the end.
        QCOMPARE(w->lstMot->count(), 18);
        QCOMPARE(w->lstMot->item(17)->text(), QString());
        // The verse was read by the core: the analysis window keeps the user's version.
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(w->passage, std::string("Jean 1:1"));

        const std::string page = w->page();
        QVERIFY(startsWith(page, std::string(kLinkStyleBlock) + phraseHeader("Jean 1:1")));
        QVERIFY(endsWith(page, kCaseLegend));
        // Every word of the sample verse has its item: 17 entries, verbs in red.
        QCOMPARE(count(page, "<font face = 'Bwgrkn' size = '4'"), 17);
        QCOMPARE(count(page, "color = 'red'><a  title='verbe"), 3);
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + page + "\r\n");
        const std::string verseText = readVerse(dataFolder(), {"NA27", "Jean", "1", "1"}).verse.text;
        QCOMPARE(*dataFolder().read(kPhraseWordListFile), replaced(verseText, " ", "\r\n") + "\r\n");

        Forms::get<frmAnalyseMorphologique>();
        w->btnListe_Click();
        const std::string listed = w->page();
        // The coloured page's lines (the nominal titles end in a line break) joined by blanks.
        QVERIFY(startsWith(listed, " " + replaced(page, "\r\n", " ") + "<br><br><hr>"));
        QCOMPARE(count(listed, "Vient de : "), 17);
        QVERIFY(listed.find("Vient de : </font><font face = 'Bwgrkn' size = '4'>lo,goj</font>") != std::string::npos);
        // The W/H word list pairs with the 17 words (its last line is empty).
        QCOMPARE(w->lstStrong->count(), 18);
        QCOMPARE(w->lstStrong->item(0)->text(), QStringLiteral("1722"));
        QVERIFY(!Forms::isLoaded<frmAnalyseMorphologique>());
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QVERIFY(messages_.isEmpty());
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + listed + "\r\n");
    }

    void hebrewVerseGivesTheWordPage() {
        frmLinear* w = openOn(kGenese);
        QVERIFY(!Forms::isLoaded<frmWHM>());
        QVERIFY(Forms::get<frmBible>()->isVisible());
        const std::string page = w->page();
        QVERIFY(startsWith(page, std::string(kLinkStyleBlock) +
                                     fromQt(QString::fromUtf8(
                                         "<font face = 'Arial' size='2'><strong> Analyse morphologique de Genèse 1:1"
                                         "</strong><hr>"))));
        QCOMPARE(count(page, "<font face = 'Bwhebb' size = '6'>"), 7);
        QVERIFY(page.find("<strong>tyvarb </strong>") != std::string::npos);
        QVERIFY(page.find("Bwhebb' size = '4'>tyvar</font>") != std::string::npos);
        QVERIFY(page.find("Analyse : verbe") != std::string::npos);
        QVERIFY(page.find("Nominatif") == std::string::npos);
        // Each word's definition is its rendering line of shf.dat (07225, 01254) without the
        // count, as the Verse Glossor gives it; nothing of the next line.
        for (const char* definition : {"finition : beginning chief (-est) first (-fruits part time) principal thing</font>",
                                       "finition : choose create (creator) cut down dispatch do make (fat)</font>"})
            QVERIFY2(page.find(definition) != std::string::npos, definition);
        QVERIFY2(page.find("TWOT") == std::string::npos, page.c_str());

        // The list right after a Hebrew analysis has no word to add.
        w->btnListe_Click();
        QCOMPARE(w->page(), " " + page + "<br><br><hr>");
    }

    void hebrewHeaderNamesTheVerseAskedFor() {
        // Genèse 1:1 of the sample, given out as Psaumes 1:2 (the word analysis of a Psalm moves
        // the analysis window to the verse less one).
        const std::string key = fromQt(settingText("whm_line_key"));
        std::string psalm;
        LineCursor lines(*dataFolder().read("\\modules\\WHM\\gn.whm"));
        std::string_view line;
        while (lines.next(line)) {
            std::string plain = fctdecrypter(line, key);
            if (plain == ">gn1:1") plain = ">ps1:2";
            else if (plain == ">gn1:2") plain = ">ps1:3";
            psalm += encipherWHM(plain, key) + "\r\n";
        }
        dataFolder().writeWhole("\\modules\\WHM\\ps.whm", psalm);
        frmLinear* w = Forms::get<frmLinear>();
        w->cboLivre->setEditText(QStringLiteral("Psaumes"));
        w->txtChapitre->setText(QStringLiteral("1"));
        w->txtVerset->setText(QStringLiteral("2"));
        w->btnGo_Click();
        settle();
        QVERIFY(w->page().find("Analyse morphologique de Psaumes 1:2</strong>") != std::string::npos);
        QCOMPARE(count(w->page(), "<font face = 'Bwhebb' size = '6'>"), 7);
    }

    void hoverHintsInTheTitle() {
        frmLinear* w = Forms::get<frmLinear>();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->Command2, &enter);
        QCOMPARE(w->windowTitle(), QStringLiteral("Enregistrer l'analyse morphologique en HTML"));
        QCoreApplication::sendEvent(w->btnListe, &enter);
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Editer l'analyse complète du verset"));
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QCOMPARE(w->windowTitle(), QStringLiteral("Phrase Glossor"));
    }

    void testamentIsThisWindowsBook() {
        // The window loads while the analysis window shows "BHS": Old Testament books only,
        // no list button.
        analysisAt(QStringLiteral("BHS"), kGenese);
        frmLinear* w = Forms::get<frmLinear>();
        QCOMPARE(w->cboLivre->count(), 39);
        QVERIFY(!w->btnListe->isEnabled());
        QCOMPARE(w->cboLivre->currentText(), QString());
        // A New Testament book typed in is still analysed as Greek.
        w->cboLivre->setEditText(QStringLiteral("Jean"));
        w->txtChapitre->setText(QStringLiteral("1"));
        w->txtVerset->setText(QStringLiteral("1"));
        w->show();
        // Enter runs the analysis.
        w->txtVerset->setFocus();
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        settle();
        QCOMPARE(w->lstMot->count(), 18);
        QVERIFY(w->page().find("Analyse syntaxique de Jean 1:1") != std::string::npos);
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("BHS"));
    }

    void aVerseThatDoesNotExistIsSaid() {
        frmBible* bible = analysisAt(QStringLiteral("BHS"), kGenese);
        for (const QString& book : {kGenese, QStringLiteral("Jean")}) {
            messages_.clear();
            launch::frmLinear_Open(book, QStringLiteral("99"), QStringLiteral("99"));
            settle();
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].contains(QStringLiteral("99:99 est introuvable")), qPrintable(messages_[0]));
            // The analysis window stays where the user left it.
            QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("BHS"));
            QCOMPARE(bible->txtChapitre->text(), QStringLiteral("1"));
            QCOMPARE(bible->txtVerset->text(), QStringLiteral("1"));
            Forms::unload<frmLinear>();
        }
    }

    // After Jean 1:1, the book « Zzzz » typed and ▶ clicked: said, and Jean 1:1's page, caption and
    // words stay (the caption again once the pointer has left ▶).
    void anUnknownVerseAfterOneShownKeepsItsPage() {
        frmLinear* w = openOn(QStringLiteral("Jean"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const std::string shown = w->page();
        QCOMPARE(w->windowTitle(), QStringLiteral("Phrase Glossor - Jean 1:1"));
        QCOMPARE(w->lstMot->count(), 18);
        w->cboLivre->lineEdit()->selectAll();
        QTest::keyClicks(w->cboLivre->lineEdit(), QStringLiteral("Zzzz"));
        // The pointer over ▶ shows its hint; once it has gone on to the page, the caption names
        // the verse the page still shows.
        QTest::mouseMove(w->btnGo);
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Voir l'analyse du verset"));
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        settle();
        QVERIFY(!messages_.isEmpty());
        QVERIFY2(messages_.last().contains(QStringLiteral("Zzzz 1:1 est introuvable")), qPrintable(messages_.last()));
        QTest::mouseMove(w->ctlResultat, w->ctlResultat->rect().center());
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Phrase Glossor - Jean 1:1"));
        QCOMPARE(w->page(), shown);
        QVERIFY(scratchPage().find("Jean 1:1") != std::string::npos);
        QCOMPARE(w->lstMot->count(), 18);
        QCOMPARE(w->cboLivre->currentText(), QStringLiteral("Zzzz"));
    }

    void exportWritesThePageShown() {
        frmLinear* w = openOn(QStringLiteral("Jean"));
        // Another window leaves something else in the scratch page: the export keeps to this one.
        dataFolder().writeWhole(kPhraseScratchPage, "autre page\r\n");
        const QString file = user_->filePath(QStringLiteral("analyse.html"));
        frmLinear::saveFileHook = [&] { return file; };
        w->Command2_Click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Phrase Glossor - Jean 1:1"));
        const auto written = readFileBytes(file.toStdString());
        QVERIFY(written);
        QCOMPARE(*written, exportedPage(w->page()));
        QVERIFY(messages_.isEmpty());

        // Cancelled: nothing written; a folder that does not exist: said.
        frmLinear::saveFileHook = [] { return QString(); };
        w->Command2_Click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Phrase Glossor - Jean 1:1"));
        webtest::writeBytes(user_->filePath(QStringLiteral("fichier")), "x");
        frmLinear::saveFileHook = [&] { return user_->filePath(QStringLiteral("fichier/x.html")); };
        w->Command2_Click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.first().contains(QStringLiteral("fichier/x.html")));
    }

    void printOpensThePrintDialogOnly() {
        frmLinear* w = openOn(QStringLiteral("Jean"));
        const std::string before = scratchPage();
        int asked = 0;
        frmLinear::printDialogHook = [&](QPrinter&) {
            ++asked;
            return false;
        };
        w->Command6_Click();
        QCOMPARE(asked, 1);
        QCOMPARE(scratchPage(), before);
    }

    void closingPaths() {
        frmBible* bible = Forms::get<frmBible>();
        frmLinear* w = openOn(QStringLiteral("Jean"));
        bible->hide();
        w->close();  // the title bar's close: the analysis window stays hidden
        settle();
        QVERIFY(!Forms::isLoaded<frmLinear>());
        QVERIFY(!bible->isVisible());

        w = openOn(QStringLiteral("Jean"));
        Forms::get<frmAnalyseMorphologique>();
        w->Command1_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmLinear>());
        QVERIFY(!Forms::isLoaded<frmAnalyseMorphologique>());
        QVERIFY(bible->isVisible());

        w = openOn(QStringLiteral("Jean"));
        QTest::keyClick(w->Text1, Qt::Key_A);
        settle();
        QVERIFY(!Forms::isLoaded<frmLinear>());
    }

    void mainWindowOpensThePhraseAnalysis() {
        frmMain* main = Forms::frmMain();
        // The analysis window was left on an Old Testament book: the main window's verse decides.
        analysisAt(QStringLiteral("BHS"), kGenese);
        main->cboLivre->setEditText(QStringLiteral("Jean"));
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("1"));
        main->Command19_Click();
        settle();
        QMdiSubWindow* child = main->activeChild();
        QVERIFY(child);
        QCOMPARE(child->windowTitle(), QStringLiteral("Analyse syntaxique"));
        QVERIFY(!Forms::get<frmLinear>()->isVisible());
        const std::string page = scratchPage();
        QCOMPARE(count(page, "Vient de : "), 17);
        auto* doc = qobject_cast<frmDocument*>(child->widget());
        QVERIFY(doc);
        QVERIFY(webtest::loadedText(doc->ctlDoc->webView()).contains(QStringLiteral("Analyse syntaxique de Jean 1:1")));
    }

    // F11 in the main window at an Old Testament verse: the analysis window shows that verse
    // in the BHS text the analysis reads, not a window at another version left behind.
    void f11ShowsTheHebrewVerseInTheAnalysisWindow() {
        frmMain* main = Forms::frmMain();
        main->resize(1024, 768);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->cboVersions->setEditText(QStringLiteral("LSG"));
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("2"));
        QTest::keyClick(main, Qt::Key_F11);
        QTRY_VERIFY(Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>()->isVisible());
        QCOMPARE(Forms::get<frmLinear>()->windowTitle(), toQt("Phrase Glossor - Gen\xE8se 1:2"));
        frmBible* bible = Forms::get<frmBible>();
        QVERIFY(bible->isVisible());
        QVERIFY2(bible->windowTitle().endsWith(" - BHS"), qPrintable(bible->windowTitle()));
        QCOMPARE((QStringList{bible->cboVersion->currentText(), bible->cboLivre->currentText(),
                              bible->txtChapitre->text(), bible->txtVerset->text()}),
                 (QStringList{"BHS", kGenese, "1", "2"}));
        QVERIFY(!bible->txtPassage->toPlainText().trimmed().isEmpty());
    }

    // F11 in the main window at a verse the Hebrew text lacks: said, and no window opens on an
    // empty analysis.
    void f11AtAVerseTheTextLacksOpensNoWindow() {
        pressF11InTheMainWindowAt(QStringLiteral("3"), QStringLiteral("16"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0], QString::fromUtf8("Le verset Genèse 3:16 est introuvable dans la version « BHS »."));
        QTest::qWait(200);
        QVERIFY(!Forms::isLoaded<frmLinear>() || !Forms::get<frmLinear>()->isVisible());
    }

    // F11 at Genèse 1:1, its page scrolled down, then verse 2 typed and ▶ clicked: the new
    // verse is shown from its top.
    void aNewVerseIsShownFromItsTop() {
        pressF11InTheMainWindowAt(QStringLiteral("1"), QStringLiteral("1"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>()->isVisible());
        frmLinear* w = Forms::get<frmLinear>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WebView* view = w->ctlResultat->webView();
        QTRY_VERIFY(webtest::loadedText(view).contains(toQt("Gen\xE8se 1:1")));
        const auto scrolled = [view] { return webtest::evaluate(view, QStringLiteral("window.scrollY")).toInt(); };
        webtest::evaluate(view, QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
        QTRY_VERIFY(scrolled() > 0);

        QTest::mouseDClick(w->txtVerset, Qt::LeftButton);
        w->txtVerset->selectAll();
        QTest::keyClicks(w->txtVerset, QStringLiteral("2"));
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QTRY_VERIFY(webtest::loadedText(view).contains(toQt("Gen\xE8se 1:2")));
        QTest::qWait(300);
        QCOMPARE(scrolled(), 0);
        QVERIFY(messages_.isEmpty());
    }

    // F11 on the main window as the program shows it (maximised), at an Old Testament verse:
    // the glossor and the analysis window it shows the verse in both lie on the screen, and
    // neither hides the whole of the other.
    void f11LeavesTheAnalysisWindowInSight() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QTRY_VERIFY(main->isMaximized());
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->cboVersions->setEditText(QStringLiteral("LSG"));
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("1"));
        QTest::keyClick(main, Qt::Key_F11);
        QTRY_VERIFY(Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>()->isVisible());
        frmLinear* glossor = Forms::get<frmLinear>();
        frmBible* bible = Forms::get<frmBible>();
        QVERIFY(bible->isVisible());
        const QRect screen = main->screen()->availableGeometry();
        const auto placed = [&] {
            const QRect g = glossor->frameGeometry();
            const QRect a = bible->frameGeometry();
            return screen.contains(g) && screen.contains(a) && !g.contains(a) && !a.contains(g);
        };
        QTRY_VERIFY2(placed(), qPrintable(QStringLiteral("glossor %1,%2 %3x%4, analysis %5,%6 %7x%8")
                                              .arg(glossor->frameGeometry().x()).arg(glossor->frameGeometry().y())
                                              .arg(glossor->frameGeometry().width()).arg(glossor->frameGeometry().height())
                                              .arg(bible->frameGeometry().x()).arg(bible->frameGeometry().y())
                                              .arg(bible->frameGeometry().width()).arg(bible->frameGeometry().height())));
        // Still so once the window manager has settled them.
        QTest::qWait(1200);
        QVERIFY(placed());
    }

    void analysisWindowMenuOpensTheWindow() {
        frmBible* bible = analysisAt(QStringLiteral("NA27"), QStringLiteral("Jean"));
        bible->mnuMorphoLexNA27_Click();
        settle();
        QVERIFY(Forms::isLoaded<frmLinear>());
        frmLinear* w = Forms::get<frmLinear>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboLivre->currentText(), QStringLiteral("Jean"));
        QCOMPARE(w->lstMot->count(), 18);
    }
};

ORVANEL_UI_TEST_MAIN(PhraseGlossorTest)
#include "phrase_glossor_test.moc"
