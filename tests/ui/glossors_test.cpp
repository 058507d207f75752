#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/frmVocab.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "core/views/verse_glossor.h"
#include "ui/views/frmParallel.h"
#include "ui/analysis/word_targets.h"
#include "ui/morphology/greek/frmAutomatos.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "core/views/glossed.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;
using namespace orvanel::ui::shelltest;

namespace {

const QString kGenese = QString::fromUtf8("Genèse");

QString pageOf(const std::string& page) { return QString::fromLatin1(page.data(), qsizetype(page.size())); }

// The Verse Glossor's page file.
QString verseGlossorPage() { return pageOf(*dataFolder().read(kVerseGlossorPage)); }

}  // namespace

class GlossorsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;
    frmMain* main_ = nullptr;

    frmBible* analysisAt(const QString& version, const QString& book, const QString& verse) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, QStringLiteral("1"), verse);
        w->btnGo_Click();
        return w;
    }

    // The analysis window on an LSG passage, then F12 pressed in the main window: the glossor
    // once it is there, null when the main window never came forward or the glossor never came.
    frmInterlinearGlossor* f12On(const QString& book, const QString& chapter, const QString& verse,
                                 const QString& version = QStringLiteral("LSG")) {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, version, book, chapter, verse);
        bible->btnGo_Click();
        main_->activateWindow();
        if (!QTest::qWaitForWindowActive(main_)) return nullptr;
        QTest::keyClick(main_, Qt::Key_F12);
        if (!QTest::qWaitFor([] { return Forms::isLoaded<frmInterlinearGlossor>(); }, 5000)) return nullptr;
        return Forms::get<frmInterlinearGlossor>();
    }

    // F4 pressed in the analysis window at an LSG passage: the Parallel Glossor once it shows,
    // null when the analysis window never came forward or the glossor never showed.
    frmParallel* f4At(const QString& book, const QString& chapter, const QString& verse) {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("LSG"), book, chapter, verse);
        bible->btnGo_Click();
        bible->show();
        bible->activateWindow();
        if (!QTest::qWaitForWindowActive(bible)) return nullptr;
        QTest::keyClick(bible, Qt::Key_F4);
        if (!QTest::qWaitFor([] { return Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible(); }, 5000))
            return nullptr;
        return Forms::get<frmParallel>();
    }
    frmParallel* f4AtJohn316() { return f4At(QStringLiteral("Jean"), QStringLiteral("3"), QStringLiteral("16")); }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
    }
    void cleanup() {
        setSaveDialogHook({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void f12ShowsTheHebrewWordsOverTheirGlosses() {
        frmBible* bible = analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        main_->menuItem("mnuIP")->trigger();
        QVERIFY(Forms::isLoaded<frmInterlinearGlossor>());
        frmInterlinearGlossor* w = Forms::get<frmInterlinearGlossor>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), bible->lblChapitre->text());
        QVERIFY(w->windowTitle().contains(QStringLiteral("1:1")));
        // One column per Strong number of "BHS+", the gloss found through "LSG & Strong".
        QCOMPARE(w->lstStrong.size(), std::size_t(7));
        QCOMPARE(w->lstStrong[2], std::string("0430"));
        const QString page = pageOf(w->page());
        QVERIFY(page.contains(QStringLiteral("Dieu</td>")));
        QVERIFY(!page.contains(QStringLiteral("<a href")));
        // The texts were read by the core: the analysis window keeps the user's version and verse.
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QVERIFY(bible->txtPassage->toPlainText().contains(QStringLiteral("commencement")));
        // The page is the scratch page the view shows.
        QCOMPARE(*dataFolder().read("\\modules\\TC\\temp.htm"), kDeclared1252 + w->page());

        // The Strong switch adds the linked numbers, leading zeros removed; again removes them.
        w->Command4_Click();
        QVERIFY(w->Check1->isChecked());
        QVERIFY(pageOf(w->page()).contains(QStringLiteral("'>430</a></td>")));
        w->Command4_Click();
        QVERIFY(!pageOf(w->page()).contains(QStringLiteral("<a href")));

        // "+": the next verse, in the same window; the analysis window follows, in its version
        // (LSG Genèse 1:2 « La terre était informe »).
        QVERIFY(messages_.isEmpty());
        QTest::mouseClick(w->Label4, Qt::LeftButton);
        QVERIFY(w->windowTitle().contains(QStringLiteral("1:2")));
        QCOMPARE(w->lstStrong[0], std::string("0776"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("2"));
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QVERIFY(bible->txtPassage->toPlainText().contains(QStringLiteral("informe")));
        // "-" back to 1:1, then to verse 0, found nowhere: it is said, and both windows keep
        // 1:1 (the glossor its page and caption).
        QTest::mouseClick(w->Label5, Qt::LeftButton);
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:1"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("1"));
        const std::string verseOne = w->page();
        const auto strongsOne = w->lstStrong;
        QTest::mouseClick(w->Label5, Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Le verset Genèse 1:0 est introuvable."));
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:1"));
        QCOMPARE(w->page(), verseOne);
        QCOMPARE(w->lstStrong, strongsOne);
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("1"));
        QVERIFY(bible->txtPassage->toPlainText().contains(QStringLiteral("commencement")));
        // "+" goes on from the verse shown.
        QTest::mouseClick(w->Label4, Qt::LeftButton);
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:2"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("2"));
    }

    // F12 on NA27 Jean 1:2, then "+" and "-": the analysis window names the glossor's verse at
    // each step, keeps its version, and the glossor keeps the keys.
    void f12StepsTakeTheAnalysisWindowAlong() {
        frmInterlinearGlossor* w = f12On(QStringLiteral("Jean"), QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("NA27"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        frmBible* bible = Forms::get<frmBible>();
        const struct {
            bool next;
            const char* verse;
        } steps[] = {{true, "3"}, {false, "2"}, {false, "1"}, {true, "2"}};
        for (const auto& step : steps) {
            QTest::mouseClick(step.next ? w->Label4 : w->Label5, Qt::LeftButton);
            const QString verse = QString::fromLatin1(step.verse);
            QCOMPARE(w->windowTitle(), QStringLiteral("Jean 1:") + verse);
            QCOMPARE(bible->txtVerset->text(), verse);
            QCOMPARE(bible->lblChapitre->text(), w->windowTitle());
            QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("NA27"));
            QTRY_VERIFY(w->isActiveWindow());
        }
        QVERIFY(messages_.isEmpty());
    }

    void newTestamentVerseUsesTheGreekText() {
        analysisAt(QStringLiteral("LSG"), QStringLiteral("Jean"), QStringLiteral("1"));
        Forms::get<frmBible>()->mnuInterlinearGlossor_Click();
        frmInterlinearGlossor* w = Forms::get<frmInterlinearGlossor>();
        QVERIFY(w->isVisible());
        QVERIFY(w->lstBHS.size() > 10);
        QCOMPARE(w->lstStrong[1], std::string("746"));
        const QString page = pageOf(w->page());
        QVERIFY(page.contains(QStringLiteral("<table width='900'")));
        QVERIFY(page.contains(QStringLiteral("<font face = 'Bwgrkn' size = '4'>")));
        QVERIFY(page.contains(QStringLiteral(">Au commencement</td>")));
    }

    // F12 on a verse that no Strong-tagged text holds: no column is made, the message says why,
    // and no empty window follows it.
    void f12OnAVerseWithoutStrongNumbersSaysSo() {
        QVERIFY(!f12On(QStringLiteral("Jean"), QStringLiteral("3"), QStringLiteral("16")));
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text,
                 QString::fromUtf8("Le verset Jean 3:16 n'est pas dans le texte à numéros Strong « LSG & Strong » : le tableau interlinéaire est vide."));
    }
    // The same F12 pressed in the analysis window itself (NA27): the message, and no empty
    // glossor window left behind it either.
    void f12InTheAnalysisWindowOnAVerseWithoutStrongNumbersLeavesNoWindow() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("NA27"), QStringLiteral("Jean"), QStringLiteral("3"), QStringLiteral("16"));
        bible->btnGo_Click();
        bible->show();
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::keyClick(bible, Qt::Key_F12);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text,
                 QString::fromUtf8("Le verset Jean 3:16 n'est pas dans le texte à numéros Strong « LSG & Strong » : le tableau interlinéaire est vide."));
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
    }

    // F12 on Genèse 1:1: the Hebrew columns read right to left, the verse's first word
    // (בְּרֵאשִׁית over « Au commencement ») drawn rightmost.
    void f12SetsTheHebrewColumnsRightToLeft() {
        frmInterlinearGlossor* w = f12On(kGenese, QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(w);
        WebView* view = w->WebBrowser1->webView();
        QVERIFY(webtest::loadedText(view).contains(QStringLiteral("commencement")));
        // The gloss row's cells, left to right on the screen.
        const QStringList drawn =
            webtest::evaluate(view, "Array.from(document.querySelectorAll('tr')[1].querySelectorAll('td'))"
                                    ".sort(function(a,b){return a.getBoundingClientRect().left-"
                                    "b.getBoundingClientRect().left}).map(function(c){return c.innerText.trim()})"
                                    ".join('|')")
                .toString()
                .split('|');
        QVERIFY2(drawn.size() == 7, qPrintable(drawn.join('|')));
        QCOMPARE(drawn.last(), QStringLiteral("Au commencement"));
        QCOMPARE(drawn.first(), QStringLiteral("la terre"));
    }

    // The Strong button, then the folder button: the browser is captioned with the verse, in
    // letters, not with the words' legacy code (the Hebrew page read in BHS, the Greek one).
    void f12BrowserButtonCaptionsTheBrowserWithTheVerse() {
        const struct {
            QString book;
            QString version;
        } cases[] = {{kGenese, QStringLiteral("BHS")}, {QStringLiteral("Jean"), QStringLiteral("NA27")}};
        for (const auto& c : cases) {
            frmInterlinearGlossor* w = f12On(c.book, QStringLiteral("1"), QStringLiteral("1"), c.version);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            QVERIFY(pageOf(w->page()).contains(QStringLiteral("<a href")));
            QTest::mouseClick(w->Command2, Qt::LeftButton);
            frmBrowser* browser = Forms::get<frmBrowser>();
            QTRY_VERIFY(browser->isVisible());
            QTRY_VERIFY(webtest::loadedText(browser->brwWebBrowser->webView()).contains(QStringLiteral("commencement")));
            QTRY_COMPARE(browser->windowTitle(), c.book + QStringLiteral(" 1:1"));
            Forms::unload<frmBrowser>();
            Forms::unload<frmInterlinearGlossor>();
            QTRY_VERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
        }
    }

    // F12 closed (by its "X", by the title bar's close) and pressed again shows its table again.
    void f12OpenedAgainShowsItsTable() {
        for (const bool byLabel : {true, false}) {
            frmInterlinearGlossor* w = f12On(kGenese, QStringLiteral("1"), QStringLiteral("1"));
            QVERIFY(w);
            QTRY_VERIFY(webtest::loadedText(w->WebBrowser1->webView()).contains(QStringLiteral("commencement")));
            if (byLabel) QTest::mouseClick(w->Label1, Qt::LeftButton);
            else w->close();
            QTRY_VERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
            main_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main_));
            QTest::keyClick(main_, Qt::Key_F12);
            QTRY_VERIFY(Forms::isLoaded<frmInterlinearGlossor>());
            w = Forms::get<frmInterlinearGlossor>();
            QTRY_VERIFY(w->isVisible());
            QCOMPARE(w->lstStrong.size(), std::size_t(7));
            QTRY_VERIFY2(webtest::loadedText(w->WebBrowser1->webView()).contains(QStringLiteral("commencement")),
                         qPrintable(webtest::loadedText(w->WebBrowser1->webView())));
            Forms::unload<frmInterlinearGlossor>();
            QTRY_VERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
        }
    }

    // F12 on Genèse 1:1 read in BHS: each Hebrew word is drawn as the text stores it (its signs
    // left to right: אֱלֹהִים is « ~yhil{a/ », its final mem first), and the window, narrower
    // than the table, opens on the verse's first word at the right.
    void f12DrawsTheHebrewWordsAsStoredAndOpensOnTheFirstWord() {
        frmInterlinearGlossor* w = f12On(kGenese, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("BHS"));
        QVERIFY(w);
        WebView* view = w->WebBrowser1->webView();
        QVERIFY(webtest::loadedText(view).contains(QStringLiteral("commencement")));
        // The words of the row, in the table's order (the verse's order).
        const QStringList words =
            webtest::evaluate(view, "Array.from(document.querySelectorAll('tr')[0].querySelectorAll('td'))"
                                    ".map(function(c){return c.textContent.trim()}).join('|')")
                .toString()
                .split('|');
        QVERIFY2(words.size() == 7, qPrintable(words.join('|')));
        for (const char* stored : {"tyviareB>", "~yhil{a/", "~yim;V'h;"})
            QVERIFY2(words.contains(QLatin1String(stored)), qPrintable(words.join('|')));
        // Every sign of every word drawn at or to the right of the sign before it.
        const QString misplaced =
            webtest::evaluate(view,
                              "(function(){var bad=[];"
                              "document.querySelectorAll('tr')[0].querySelectorAll('td').forEach(function(td){"
                              "var it=document.createTreeWalker(td,NodeFilter.SHOW_TEXT),n,last=-1e9;"
                              "while((n=it.nextNode()))for(var i=0;i<n.length;i++){if(!n.data[i].trim())continue;"
                              "var r=document.createRange();r.setStart(n,i);r.setEnd(n,i+1);"
                              "var x=r.getBoundingClientRect().left;"
                              "if(x<last-0.5){bad.push(td.textContent.trim());break;}last=x;}});"
                              "return bad.join('|');})()")
                .toString();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        // The first word and its gloss are in view without scrolling.
        const QString firstInView =
            webtest::evaluate(view,
                              "(function(){var out=[];document.querySelectorAll('tr').forEach(function(tr,k){"
                              "if(k>1)return;var r=tr.querySelectorAll('td')[0].getBoundingClientRect();"
                              "out.push(r.left>=0&&r.right<=window.innerWidth?'in':'out');});"
                              "return out.join(',')+' '+window.innerWidth+' '+document.body.scrollWidth;})()")
                .toString();
        QVERIFY2(firstInView.startsWith(QStringLiteral("in,in ")), qPrintable(firstInView));
    }

    // F12 on BHS Genèse 1:2, the table scrolled to its left end (the verse's last words), then
    // « + » and the Strong switch: each new page opens at the verse's start, its first word
    // (at the right) in view, not at the old page's offset.
    void f12NextVerseOpensAtItsStart() {
        frmInterlinearGlossor* w = f12On(kGenese, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("BHS"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WebView* view = w->WebBrowser1->webView();
        QVERIFY(webtest::loadedText(view).contains(QStringLiteral("terre")));
        // Where the verse's first word lies: "in" the view, or "out" of it; and the verse shown.
        const auto firstWord = [view] {
            return webtest::evaluate(view, "(function(){var c=document.querySelectorAll('tr')[0].querySelectorAll('td')[0];"
                                           "var r=c.getBoundingClientRect();"
                                           "return (r.left>=0&&r.right<=window.innerWidth?'in ':'out ')"
                                           "+c.textContent.trim();})()")
                .toString();
        };
        QVERIFY2(firstWord().startsWith(QStringLiteral("in ")), qPrintable(firstWord()));
        for (QWidget* control : {static_cast<QWidget*>(w->Label4), static_cast<QWidget*>(w->Command4)}) {
            // The user scrolls to the left end with the wheel, over the page.
            QWidget* surface = view->focusProxy();
            QVERIFY(surface);
            const QPoint at = surface->rect().center();
            for (int i = 0; i < 30; ++i) {
                QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(surface, &wheel);
            }
            QTRY_VERIFY2(firstWord().startsWith(QStringLiteral("out ")), qPrintable(firstWord()));
            const QString before = firstWord();
            QSignalSpy loaded(view, &QWebEngineView::loadFinished);
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            QTRY_VERIFY(!loaded.isEmpty());
            QTRY_VERIFY2(firstWord().startsWith(QStringLiteral("in ")), qPrintable(before + " -> " + firstWord()));
            QTest::qWait(500);  // and it stays there
            QVERIFY2(firstWord().startsWith(QStringLiteral("in ")), qPrintable(before + " -> " + firstWord()));
        }
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:3"));
    }

    void bottomBarButtonLeavesOnlyTheDocumentWindow() {
        main_->cboVersions->setEditText(QStringLiteral("LSG"));
        main_->cboLivre->setEditText(kGenese);
        main_->cboChapitre->setEditText(QStringLiteral("1 "));
        main_->cboverset->setEditText(QStringLiteral(" 1"));
        main_->Command17_Click();
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
        const QList<frmDocument*> docs = childForms<frmDocument>(main_);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QStringLiteral("Interlinear Glossor"));
        QCOMPARE(Forms::get<frmBible>()->txtChapitre->text(), QStringLiteral("1"));
        const QString page = pageOf(*dataFolder().read("\\modules\\TC\\temp.htm"));
        QVERIFY2(page.contains(QStringLiteral("Dieu</td>")), qPrintable(page));
    }

    void westminsterSideViewShowsTheInterlinearPage() {
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("3"));
        frmWTM* wtm = Forms::get<frmWTM>();
        const int before = wtm->height();
        wtm->Command4_Click();
        // The window's own passage (Genèse 1:1), the interlinear window loaded and unloaded.
        QCOMPARE(Forms::get<frmBible>()->txtVerset->text(), QStringLiteral("1"));
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
        QVERIFY(wtm->height() > before);
        QVERIFY(pageOf(*dataFolder().read("\\modules\\TC\\temp.htm")).contains(QStringLiteral("tyviareB&gt;")));
    }

    // The analysis window left on "BHS/LXX" by the BHS/LXX side view: the other two side views
    // show their page only, no Verse Glossor window besides; one the user had open stays open.
    void westminsterSideViewsOpenNoOtherWindow() {
        const struct {
            const char* button;
            bool userGlossor;
        } rows[] = {{"Interlinear Glossor", false}, {"Verse Glossor", false}, {"Interlinear Glossor", true}};
        for (const auto& row : rows) {
            analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
            frmWTM* wtm = Forms::get<frmWTM>();
            wtm->show();
            QVERIFY(QTest::qWaitForWindowExposed(wtm));
            QTest::mouseClick(wtm->btnListe, Qt::LeftButton);
            QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("BHS/LXX"));
            QVERIFY(!Forms::isLoaded<frmInterlineaire>());
            frmInterlineaire* open = nullptr;
            if (row.userGlossor) {
                Forms::get<frmBible>()->mnuAutomatos_Click();
                open = Forms::get<frmInterlineaire>();
                QVERIFY(open->isVisible());
            }
            QToolButton* button = row.button == QStringLiteral("Verse Glossor") ? wtm->btnVerseGlossor : wtm->Command4;
            QCOMPARE(button->toolTip(), QString::fromUtf8(row.button));
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(Forms::isLoaded<frmInterlineaire>(), row.userGlossor);
            if (open) QCOMPARE(Forms::get<frmInterlineaire>(), open);
            QCOMPARE(Forms::get<frmBible>()->txtVerset->text(), QStringLiteral("1"));
            Forms::unload<frmInterlineaire>();
            Forms::unload<frmWTM>();
        }
    }

    void verseGlossorRowsAndTheAnalysisWindowPutBack() {
        const QString link = QString::fromLatin1(kLinkStyleBlock.data(), qsizetype(kLinkStyleBlock.size()));
        const struct {
            const char* version;
            QString book, chapter;
            const char* built;   // what the page holds after the link style block (or before, for LXX)
            QString caption;
        } rows[] = {
            {"Vulgate", kGenese, "1", "<a href='#' title='", kGenese + QStringLiteral(" 1:1")},
            {"NA27", QStringLiteral("Jean"), "1", "<p align='left'> <a href='#' title='", QStringLiteral("Jean 1:1")},
            {"LSG", QStringLiteral("Psaumes"), "23", "<p align='right'>", QStringLiteral("Psaumes 23:1")},
            {"NOV", kGenese, "1", "<p align='right'><span dir='rtl'> <a dir='ltr' href='#' title='", kGenese + QStringLiteral(" 1:1")},
            {"LXX", kGenese, "1", "<style>", kGenese + QStringLiteral(" 1:1")},
        };
        for (const auto& row : rows) {
            frmBible* bible = Forms::get<frmBible>();
            fillPassage(bible, QString::fromLatin1(row.version), row.book, row.chapter, QStringLiteral("1"));
            bible->btnGo_Click();
            const QString shown = bible->txtPassage->toPlainText();
            bible->mnuAutomatos_Click();
            if (row.caption == QStringLiteral("Psaumes 23:1")) {
                // The sample's tagged Hebrew text lacks the psalm: said, and no empty window.
                QVERIFY(!Forms::isLoaded<frmInterlineaire>());
                QCOMPARE(bible->cboVersion->currentText(), QString::fromLatin1(row.version));
                QCOMPARE(bible->txtPassage->toPlainText(), shown);
                continue;
            }
            frmInterlineaire* w = Forms::get<frmInterlineaire>();
            QVERIFY(w->isVisible());
            const QString page = verseGlossorPage();
            // Every page names its code in front, ASCII pages too.
            const QString declared = QString::fromStdString(kDeclared1252);
            if (QLatin1String(row.version) == QLatin1String("LXX")) {
                QVERIFY2(page.startsWith(declared + QLatin1String(row.built)) && page.endsWith(link + QStringLiteral("\r\n")),
                         qPrintable(page));
                QVERIFY2(page.contains(QStringLiteral("<font face= 'OLBGRK' size='4'>")), qPrintable(page));
            } else {
                QVERIFY2(page.startsWith(declared + link + QLatin1String(row.built)), qPrintable(row.version + page));
            }
            QCOMPARE(w->windowTitle(), row.caption);
            // Back on its own version and passage, the verse shown again.
            QCOMPARE(bible->cboVersion->currentText(), QString::fromLatin1(row.version));
            QCOMPARE(bible->cboLivre->currentText(), row.book);
            QCOMPARE(bible->txtChapitre->text(), row.chapter);
            QCOMPARE(bible->txtPassage->toPlainText(), shown);
            w->Command1_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!Forms::isLoaded<frmInterlineaire>());
        }
        // Only the psalm, which the sample's tagged Hebrew text lacks, is said to be missing.
        QVERIFY2(messages_.size() == 1 && messages_[0].text.contains(QStringLiteral("Psaumes 23:1")) &&
                     messages_[0].text.contains(QStringLiteral("introuvable")),
                 qPrintable(messages_.isEmpty() ? QString() : messages_.last().text));
        // The Vulgate words carry their analyses, looked up as written.
        analysisAt(QStringLiteral("Vulgate"), kGenese, QStringLiteral("1"));
        Forms::get<frmBible>()->mnuAutomatos_Click();
        QVERIFY2(verseGlossorPage().contains(QStringLiteral("'>terram. </a>")), qPrintable(verseGlossorPage()));
        QVERIFY(!verseGlossorPage().contains(QStringLiteral("title=''>terram.")));
    }

    void verseGlossorHebrewGreekRowShowsTheAlignedPage() {
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        frmBible* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText(QStringLiteral("BHS/LXX"));
        bible->mnuAutomatos_Click();
        QVERIFY(messages_.isEmpty());
        // Each Hebrew word of the aligned text pops up the Greek that renders it.
        const QString page = verseGlossorPage();
        QVERIFY2(page.contains(QStringLiteral("<font face='OLBHEB' size='4'>")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("<span><font face='Grenet' size ='3'>")));
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("BHS/LXX"));
    }

    // « BHS/LXX » chosen in the analysis window: its empty verse box names the window the verse
    // is shown in, the Verse Glossor, which is there; the glossed pages of that path and of
    // « BHS+ » (their words all ASCII) name their encoding.
    void hebrewGreekVerseIsSaidToBeInTheVerseGlossorWhosePageNamesItsEncoding() {
        frmBible* bible = analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        bible->cboVersion->setEditText(QStringLiteral("BHS/LXX"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        QTRY_VERIFY(bible->verseNotice->isVisible());
        QVERIFY2(bible->verseNotice->text().contains(QStringLiteral("Verse Glossor")),
                 qPrintable(bible->verseNotice->text()));
        QVERIFY2(verseGlossorPage().startsWith(
                     QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">")),
                 qPrintable(verseGlossorPage().left(200)));
        Forms::unload<frmInterlineaire>();
        analysisAt(QStringLiteral("BHS+"), kGenese, QStringLiteral("1"));
        Forms::get<frmBible>()->mnuAutomatos_Click();
        QVERIFY2(verseGlossorPage().contains(QStringLiteral("beginning chief")), qPrintable(verseGlossorPage().left(400)));
        QVERIFY2(verseGlossorPage().startsWith(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")),
                 qPrintable(verseGlossorPage().left(200)));
    }

    void secondF7KeepsTheOldPageAndMainWindowReachesIt() {
        main_->cboVersions->setEditText(QStringLiteral("LSG"));
        main_->cboLivre->setEditText(kGenese);
        main_->cboChapitre->setEditText(QStringLiteral("1"));
        main_->cboverset->setEditText(QStringLiteral(" 1 "));
        main_->menuItem("mnuVP")->trigger();
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:1"));
        const QString page = verseGlossorPage();
        QVERIFY2(page.contains(QStringLiteral("<font face= 'Bwhebb' size='5'>")), qPrintable(page));
        // Another verse, F7 again: the window comes forward with its page and caption.
        main_->cboverset->setEditText(QStringLiteral("2"));
        main_->btnVerseGlossor_Click();
        QCOMPARE(Forms::get<frmInterlineaire>(), w);
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:1"));
        QCOMPARE(verseGlossorPage(), page);
        QCOMPARE(Forms::get<frmBible>()->txtVerset->text(), QStringLiteral("2"));
        // "VUL" is the analysis window's "Vulgate"; its window names the verse too.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_->cboVersions->setEditText(QStringLiteral("VUL"));
        main_->btnVerseGlossor_Click();
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("Vulgate"));
        QCOMPARE(Forms::get<frmInterlineaire>()->windowTitle(), kGenese + QStringLiteral(" 1:2"));
    }

    void westminsterVerseGlossorSideViewShowsItsOwnVerse() {
        // A Verse Glossor left open on Genèse 1:2.
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("2"));
        Forms::get<frmBible>()->mnuAutomatos_Click();
        frmInterlineaire* open = Forms::get<frmInterlineaire>();
        frmWTM* wtm = Forms::get<frmWTM>();  // on Genèse 1:1
        const int before = wtm->height();
        wtm->btnVerseGlossor_Click();
        QCOMPARE(Forms::get<frmInterlineaire>(), open);
        QVERIFY(wtm->height() > before);
        const QString page = verseGlossorPage();
        // Genèse 1:1 of the BHS text (its first word), then the six versions' links.
        QVERIFY2(page.contains(QStringLiteral("size='5'>tyviareB&gt;</font>")), qPrintable(page));
        QVERIFY2(page.endsWith(QStringLiteral("'> JER</a></font>\r\n")), qPrintable(page));
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("JER"));
        QCOMPARE(Forms::get<frmBible>()->txtVerset->text(), QStringLiteral("1"));
    }

    void writtenGlossedPagesLoadInAWebView() {
        // The New Testament hover page and the Verse Glossor's Greek page, as a web view shows them.
        const GlossedPage na27 = fctLemmatiserNA27(dataFolder(), "Jean", "1", "1");
        QVERIFY(na27.messages.empty());
        WebBrowser view;
        view.Navigate(dataFolder().fullPath(kNa27GlossedPage));
        QVERIFY(!webtest::loadedText(view.webView()).isEmpty());
        int boxes = 0;
        for (auto at = na27.page.find("<a class='info'"); at != std::string::npos; at = na27.page.find("<a class='info'", at + 1))
            ++boxes;
        QVERIFY(boxes > 0);
        QCOMPARE(webtest::evaluate(view.webView(), "document.querySelectorAll('a.info span').length").toInt(), boxes);
        analysisAt(QStringLiteral("NA27"), QStringLiteral("Jean"), QStringLiteral("1"));
        Forms::get<frmBible>()->mnuAutomatos_Click();
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QVERIFY(!webtest::loadedText(w->ctlResultat->webView()).isEmpty());
        const QString tip = webtest::evaluate(w->ctlResultat->webView(), "document.querySelector('a[title]').title").toString();
        QVERIFY2(tip.contains(QLatin1Char('\n')), qPrintable(tip));
    }

    void wordMenusAndTheHoverArrowsReachTheVerseGlossor() {
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        targets::mnuAutomatos();
        QVERIFY(Forms::isLoaded<frmInterlineaire>());
        QVERIFY(Forms::get<frmInterlineaire>()->isVisible());
        Forms::unload<frmInterlineaire>();
        // The hover window's ">" on "LXX": the next verse, then its Verse Glossor page.
        analysisAt(QStringLiteral("LXX"), kGenese, QStringLiteral("1"));
        Forms::get<frmAutomatos>()->Label5_Click();
        QVERIFY(Forms::isLoaded<frmInterlineaire>());
        QCOMPARE(Forms::get<frmInterlineaire>()->windowTitle(), kGenese + QStringLiteral(" 1:2"));
        QVERIFY(verseGlossorPage().startsWith(QString::fromStdString(kDeclared1252) + QStringLiteral("<style>")));
    }

    void exportWritesTheWindowsOwnPageOrSaysWhyNot() {
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        frmInterlinearGlossor* w = Forms::get<frmInterlinearGlossor>();
        // Another window rewrites the scratch page: the export still saves this window's page.
        dataFolder().writeWhole("\\modules\\TC\\temp.htm", "other");
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("verset.html"));
        QString filter;
        setSaveDialogHook([&](const QString&, const QString& f) {
            filter = f;
            return file;
        });
        w->Command3_Click();
        QCOMPARE(filter, QStringLiteral("HTML (*.html)"));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The declaration, then the page, titled with its verse, behind an empty line.
        QVERIFY2(bytes.startsWith(QByteArray::fromStdString(kDeclared1252) +
                                  "\r\n<html dir='rtl'><title>Gen\xE8se 1:1</title><STYLE>"),
                 bytes.left(120).toPercentEncoding().constData());
        QVERIFY(bytes.endsWith("</table>\r\n"));
        QVERIFY(messages_.isEmpty());

        // A cancelled dialog writes nothing; a file that cannot be written is reported.
        setSaveDialogHook([](const QString&, const QString&) { return QString(); });
        w->Command3_Click();
        QVERIFY(messages_.isEmpty());
        QFile plain(out.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString unwritable = out.filePath(QStringLiteral("plain/verset.html"));
        setSaveDialogHook([&](const QString&, const QString&) { return unwritable; });
        w->Command3_Click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains(unwritable));
        QVERIFY(!QFile::exists(unwritable));
    }

    void f4ComparesThreeVersionsOfTheAnalysisVerse() {
        frmBible* bible = analysisAt(QStringLiteral("LSG"), QStringLiteral("Jean"), QStringLiteral("3"));
        bible->show();
        bible->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        // F4 is the main window's key too: the active analysis window's own command runs.
        QTest::keyClick(bible, Qt::Key_F4);
        QTRY_VERIFY(Forms::isLoaded<frmParallel>());
        frmParallel* w = Forms::get<frmParallel>();
        QVERIFY(w->isVisible());
        // At once on the analysis window's verse, the first column in the testament's text.
        QCOMPARE(w->windowTitle(), QStringLiteral("Jean 1:3 dans : NA27, LSG et NET"));
        QCOMPARE(w->cboV1->currentText(), QStringLiteral("NA27"));
        QCOMPARE(w->cboV1->count(), 22);
        QCOMPARE(w->cboLivre->count(), 72);
        QCOMPARE(w->txt2->text(), QStringLiteral("Jean"));
        const QString page = pageOf(w->page());
        QVERIFY(page.contains(QStringLiteral("<font face = 'Bwgrkn' size='4'>pa,nta")));
        QVERIFY(page.contains(QStringLiteral("sans elle")));
        // The texts were read by the core: the analysis window keeps the user's version.
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("3"));
        QVERIFY(messages_.isEmpty());

        // "BHS" in a New Testament search becomes "NA27"; an Old Testament verse then shows
        // the Masoretic column, right-aligned in the first column: the reader's buffer byte for
        // byte, its digits and ":" removed.
        w->cboV3->setEditText(QStringLiteral("BHS"));
        w->btnGo_Click();
        QCOMPARE(w->cboV3->currentText(), QStringLiteral("NA27"));
        w->cboV1->setEditText(QStringLiteral("BHS"));
        w->cboLivre->setEditText(kGenese);
        w->txtverset->setText(QStringLiteral("1"));
        w->btnGo_Click();
        const std::string masoretic = "<td><div align='right'><meta http-equiv='Content-Type' "
                                      "content='text/html; charset=utf-'> " +
                                      QStringLiteral("בְּרֵאשִׁית").toUtf8().toStdString();
        QVERIFY(w->page().find(masoretic) != std::string::npos);
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Jean"));

        // A verse that none of the versions holds is said.
        w->txtChapitre->setText(QStringLiteral("99"));
        w->txtverset->setText(QStringLiteral("99"));
        w->btnGo_Click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains(QStringLiteral("99:99 est introuvable")), qPrintable(messages_[0].text));

        w->Command1_Click();
        QVERIFY(!Forms::isLoaded<frmParallel>());
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Jean"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("3"));
        QVERIFY(bible->txtPassage->toPlainText().contains(QStringLiteral("sans elle")));
    }

    // F4 from the analysis window on LSG Jean 3:16, then 999 typed in the verse box and Enter: the
    // The bottom bar's Verse Glossor button on a verse the Strong-tagged text it glosses lacks
    // (whpar.txt holds Jean 1:1-5, olb.txt no Psalm): said in the terms of the version chosen,
    // and no empty window opens. A verse the chosen version lacks too (na27.txt has no Jean 999)
    // is said missing from that version; one it holds (lsgfr.txt Joh 3:16, na27.txt Joh 1:14),
    // missing from the glossed text, named as what the Verse Glossor reads, not as a version the
    // user chose.
    void verseGlossorButtonSaysAVerseItsTextLacks_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("said");
        QTest::newRow("NA27 Jean 999:1")
            << "NA27" << "Jean" << "999" << "1"
            << QString::fromUtf8("Le verset Jean 999:1 est introuvable dans la version « NA27 ».");
        QTest::newRow("LSG Jean 3:16")
            << "LSG" << "Jean" << "3" << "16"
            << QString::fromUtf8("Le Verse Glossor n'a pas de mots glosés pour Jean 3:16 : il glose le Nouveau Testament "
                                 "dans le texte grec à numéros Strong (« W/H & Strong »), qui n'a pas ce verset.");
        QTest::newRow("NA27 Jean 1:14")
            << "NA27" << "Jean" << "1" << "14"
            << QString::fromUtf8("Le Verse Glossor n'a pas de mots glosés pour Jean 1:14 : il glose le Nouveau Testament "
                                 "dans le texte grec à numéros Strong (« W/H & Strong »), qui n'a pas ce verset.");
        QTest::newRow("LSG Psaumes 119:105")
            << "LSG" << "Psaumes" << "119" << "105"
            << QString::fromUtf8("Le Verse Glossor n'a pas de mots glosés pour Psaumes 119:105 : il glose l'Ancien "
                                 "Testament dans le texte hébreu à numéros Strong (« BHS+ »), qui n'a pas ce verset.");
    }
    void verseGlossorButtonSaysAVerseItsTextLacks() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, said);
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->cboVersions->setEditText(version);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
        QTest::mouseClick(main_->Command18, Qt::LeftButton);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, said);
        QVERIFY(!Forms::isLoaded<frmInterlineaire>());
    }

    // F7 in the main window with the analysis window open beside it: a verse the texts lack is
    // said once (not by the analysis window too) and leaves no window; a verse they hold opens
    // the Verse Glossor with the keys, so Escape closes it.
    void f7SaysAMissingVerseOnceAndOpensWithTheKeys() {
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        frmBible* bible = analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        main_->cboVersions->setEditText(QStringLiteral("LSG"));
        main_->cboLivre->setEditText(kGenese);
        main_->cboChapitre->setEditText(QStringLiteral("1"));
        main_->cboverset->setEditText(QStringLiteral("999"));
        // The analysis window has the keys (the main window, its owner, counts as active for the
        // window system while it does): wait until the program's keys are the main window's. The
        // analysis window asks for them for half a second after it opens (the window manager's
        // late answers): the user turns to the main window after that.
        QTest::qWait(700);
        main_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));
        QTest::keyClick(main_, Qt::Key_F7);
        QTRY_COMPARE(messages_.size(), 1);
        QTest::qWait(300);  // nothing more comes once the event loop has run
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains(QString::fromUtf8("1:999 est introuvable dans la version « LSG »")),
                 qPrintable(messages_[0].text));
        QVERIFY(!Forms::isLoaded<frmInterlineaire>());

        messages_.clear();
        main_->cboverset->setEditText(QStringLiteral("1"));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_F7);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        QVERIFY(messages_.isEmpty());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QTRY_VERIFY(!Forms::isLoaded<frmInterlineaire>());
    }

    // F7 in the main window on a book name that is no book (typed, or in Greek letters): the
    // book is said, and the analysis window stays on the verse it showed.
    void f7OnANonBookSaysTheBookAndLeavesTheAnalysisWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("misspelt") << "Gense" << "« Gense » n'est pas un livre de la Bible";
        QTest::newRow("Greek letters") << "Ιωάννης" << "« Ιωάννης » n'est pas un livre de la Bible";
        QTest::newRow("empty") << "" << "Tapez ou choisissez le livre";
    }
    void f7OnANonBookSaysTheBookAndLeavesTheAnalysisWindow() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        frmBible* bible = analysisAt(QStringLiteral("NA27"), QStringLiteral("Jean"), QStringLiteral("1"));
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        const auto shown = [bible] {
            return QStringList{bible->cboVersion->currentText(), bible->cboLivre->currentText(),
                               bible->txtChapitre->text(),       bible->txtVerset->text(),
                               bible->windowTitle(),             bible->txtPassage->toPlainText()};
        };
        const QStringList before = shown();
        main_->cboVersions->setEditText(QStringLiteral("NA27"));
        main_->cboChapitre->setEditText(QStringLiteral("1"));
        main_->cboverset->setEditText(QStringLiteral("1"));
        QTRY_VERIFY((main_->activateWindow(), QApplication::activeWindow() == main_));
        typing::typeInto(main_->cboLivre, typed);
        if (typed.isEmpty()) QTest::keyClick(main_->cboLivre->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(main_->cboLivre->lineEdit(), Qt::Key_F7);
        QTRY_COMPARE(messages_.size(), 1);
        QTest::qWait(300);  // nothing more comes once the event loop has run
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.startsWith(said), qPrintable(messages_[0].text));
        QVERIFY2(!messages_[0].text.contains(QStringLiteral("BHS")), qPrintable(messages_[0].text));
        QVERIFY(!Forms::isLoaded<frmInterlineaire>());
        QCOMPARE(shown(), before);
        QCOMPARE(main_->cboLivre->currentText(), typed);  // the box keeps what was typed
    }

    // verse is said missing, the window keeps Jean 3:16's page and caption.
    void f4KeepsItsVerseWhenTheTypedOneIsNotFound() {
        frmParallel* w = f4AtJohn316();
        QVERIFY(w);
        const QString caption = QStringLiteral("Jean 3:16 dans : NA27, LSG et NET");
        QCOMPARE(w->windowTitle(), caption);
        WebView* view = w->ctlResultat->webView();
        QTRY_VERIFY(webtest::loadedText(view).contains(QString::fromUtf8("tant aimé le monde")));
        const std::string shown = w->page();

        QTest::mouseDClick(w->txtverset, Qt::LeftButton);
        w->txtverset->selectAll();
        typing::typeText(w->txtverset, QStringLiteral("999"));
        QTest::keyClick(w->txtverset, Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains(QStringLiteral("Jean 3:999 est introuvable")), qPrintable(messages_[0].text));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->page(), shown);
        QCOMPARE(w->txtverset->text(), QStringLiteral("999"));
        QTest::qWait(300);
        QVERIFY(webtest::loadedText(view).contains(QString::fromUtf8("tant aimé le monde")));
    }

    // F4 on LSG Jean 1:14, « TM* » typed as the third version and Enter: its column says the
    // verse is not in that text, rather than staying blank; the other columns show the verse.
    void f4SaysAVerseMissingFromAColumnsVersion() {
        frmParallel* w = f4At(QStringLiteral("Jean"), QStringLiteral("1"), QStringLiteral("14"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typing::typeInto(w->cboV3, QStringLiteral("TM*"));
        QTest::keyClick(w->cboV3->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Jean 1:14 dans : NA27, LSG et TM*"));
        const QString said = QStringLiteral("Le verset Jean 1:14 n'existe pas dans la version TM*.");
        QString text;
        QTRY_VERIFY2((text = webtest::loadedText(w->ctlResultat->webView())).contains(said), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("la parole a été faite chair")), qPrintable(text));
        QVERIFY(messages_.isEmpty());
    }

    // F4 on LSG Jean 3:16, « ZZZ » typed as a version and Enter: the version no reader
    // knows is named, once; then chapter 99 as well: the verse not found is said beside it.
    void f4NamesAVersionNoReaderKnows() {
        frmParallel* w = f4AtJohn316();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // Enter in each version box builds the page once: one message, never two.
        for (QComboBox* box : {w->cboV1, w->cboV2, w->cboV3}) {
            const QString was = box->currentText();
            messages_.clear();
            typing::typeInto(box, QStringLiteral("ZZZ"));
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            QTRY_COMPARE(messages_.size(), 1);
            QTest::qWait(100);
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QString::fromUtf8("La version « ZZZ » est inconnue."));
            if (box == w->cboV3) break;
            typing::typeInto(box, was);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        }
        // The page and caption stay those of the last request shown: no column for « ZZZ ».
        QCOMPARE(w->windowTitle(), QStringLiteral("Jean 3:16 dans : NA27, LSG et NET"));
        QVERIFY(pageOf(w->page()).contains(QString::fromUtf8("tant aim")));
        QVERIFY(!pageOf(w->page()).contains(QStringLiteral("ZZZ")));

        messages_.clear();
        QTest::mouseDClick(w->txtChapitre, Qt::LeftButton);
        w->txtChapitre->selectAll();
        typing::typeText(w->txtChapitre, QStringLiteral("99"));
        QTest::keyClick(w->txtChapitre, Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text,
                 QString::fromUtf8("Le verset Jean 99:16 est introuvable.\n\nLa version « ZZZ » est inconnue."));
    }

    // F4 on LSG Genèse 1:1; « Jean », 3, 16 typed in the passage boxes, « NA27 » in the first
    // version box and Enter there, as the keyboard sends it to the box that has the focus: the
    // page is Jean 3:16's. Then, a version no reader knows in the last box (named on every
    // build), Enter in each box builds the page once.
    void f4EnterInEveryBoxBuildsThePageOnce() {
        frmParallel* w = f4At(kGenese, QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Genèse 1:1 dans : BHS, LSG et NET"));
        QWindow* window = w->windowHandle();
        const auto clickInto = [](QWidget* field) {
            auto* box = qobject_cast<QComboBox*>(field);
            QWidget* edit = box ? box->lineEdit() : field;
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        };
        const auto typeOver = [&](QWidget* field, const QString& text) {
            clickInto(field);
            QTest::keyClick(window, Qt::Key_End);
            QTest::keyClick(window, Qt::Key_Home, Qt::ShiftModifier);
            typing::typeText(w->focusWidget(), text);  // where the window sends its keys
        };
        typeOver(w->cboLivre, QStringLiteral("Jean"));
        typeOver(w->txtChapitre, QStringLiteral("3"));
        typeOver(w->txtverset, QStringLiteral("16"));
        typeOver(w->cboV1, QStringLiteral("NA27"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Jean 3:16 dans : NA27, LSG et NET"));
        QVERIFY(pageOf(w->page()).contains(QString::fromUtf8("tant aim")));
        QVERIFY(messages_.isEmpty());

        typeOver(w->cboV3, QStringLiteral("ZZZ"));
        for (QWidget* field : std::initializer_list<QWidget*>{w->cboV3, w->cboLivre, w->txtChapitre, w->txtverset,
                                                              w->cboV1, w->cboV2}) {
            messages_.clear();
            clickInto(field);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(!messages_.isEmpty());
            QTest::qWait(150);
            QVERIFY2(messages_.size() == 1, qPrintable(field->metaObject()->className() + QStringLiteral(" %1 builds")
                                                                                              .arg(messages_.size())));
            QCOMPARE(messages_[0].text, QString::fromUtf8("La version « ZZZ » est inconnue."));
        }
        QCOMPARE(w->windowTitle(), QStringLiteral("Jean 3:16 dans : NA27, LSG et NET"));
    }

    // F4 on Genèse 1:2, « TM* » typed as the first version and « ? »: in its narrow column the
    // Masoretic verse, stored in display order, wraps with its first words on the top line and
    // its last (the sof pasuq's) on the bottom one.
    void f4HebrewColumnWrapsInReadingOrder() {
        frmParallel* w = f4At(kGenese, QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typing::typeInto(w->cboV1, QStringLiteral("TM*"));
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        WebView* view = w->ctlResultat->webView();
        QTRY_VERIFY(webtest::loadedText(view).contains(QStringLiteral("Urahw")));
        // The top of a word of the first column's verse: "Urahw" is its first word in the OLBHEB
        // code ("vh`r&" reversed), ":Mymh" its last ("hmym." reversed, the sof pasuq first).
        const auto topOf = [view](const QString& word) {
            return webtest::evaluate(view, QStringLiteral(R"((function(word) {
                const cell = document.querySelectorAll('tr')[1].cells[0];
                const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
                for (let n = walker.nextNode(); n; n = walker.nextNode()) {
                    const at = n.data.indexOf(word);
                    if (at < 0) continue;
                    const r = document.createRange();
                    r.setStart(n, at);
                    r.setEnd(n, at + word.length);
                    return r.getBoundingClientRect().top;
                }
                return -1;
            })('%1'))").arg(word)).toDouble();
        };
        const double first = topOf(QStringLiteral("Urahw"));
        const double last = topOf(QStringLiteral(":Mymh"));
        QVERIFY2(first >= 0 && last >= 0, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
        QVERIFY2(first < last, qPrintable(QStringLiteral("first word at %1, last at %2").arg(first).arg(last)));
    }

    // F4 on a verse range (the analysis window's verse box, or the main window's F4 while the
    // analysis window shows it): none of the versions holds « 3-5 » as one verse; that is said,
    // and no empty Parallel Glossor follows the message.
    void f4OnAVerseRangeSaysItAndOpensNoWindow_data() {
        QTest::addColumn<bool>("fromMain");
        QTest::newRow("analysis window") << false;
        QTest::newRow("main window") << true;
    }
    void f4OnAVerseRangeSaysItAndOpensNoWindow() {
        QFETCH(bool, fromMain);
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("NA27"), QStringLiteral("Jean"), QStringLiteral("1"), QStringLiteral("3-5"));
        bible->btnGo_Click();
        QWidget* window = fromMain ? static_cast<QWidget*>(main_) : bible;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        messages_.clear();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == window ? focused : window, Qt::Key_F4);
        QTRY_VERIFY(!messages_.isEmpty());
        QVERIFY2(messages_[0].text.contains(QStringLiteral("Jean 1:3-5 est introuvable")), qPrintable(messages_[0].text));
        QTest::qWait(100);
        QVERIFY(!Forms::isLoaded<frmParallel>());
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("3-5"));
    }

    // The version lists of F4, narrower boxes than their names: opened, every name fits its row.
    void f4VersionListShowsWholeNames() {
        analysisAt(QStringLiteral("LSG"), QStringLiteral("Jean"), QStringLiteral("1"));
        main_->menuItem("mnuPPr")->trigger();
        frmParallel* w = Forms::get<frmParallel>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (QComboBox* box : {w->cboV1, w->cboV2, w->cboV3}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
            QAbstractItemView* list = box->view();
            QTRY_VERIFY(list->isVisible());
            QStringList cut;
            for (int i = 0; i < box->count(); ++i) {
                const QModelIndex item = list->model()->index(i, 0);
                if (list->visualRect(item).width() < list->sizeHintForIndex(item).width()) cut << box->itemText(i);
            }
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
            box->hidePopup();
        }
    }

    void mainWindowF4OpensModalOnTheTestamentsVersions() {
        analysisAt(QStringLiteral("LSG"), kGenese, QStringLiteral("1"));
        main_->cboVersions->setEditText(QStringLiteral("KJV"));
        main_->menuItem("mnuPPr")->trigger();
        frmParallel* w = Forms::get<frmParallel>();
        QVERIFY(w->isVisible());
        QVERIFY(w->isModal());
        QCOMPARE(w->cboV1->currentText(), QStringLiteral("BHS"));
        QCOMPARE(w->txt1->text(), QStringLiteral("KJV"));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" dans : BHS, LSG et NET")));

        // Opening the page in the browser: the window's own page, and the browser usable and
        // shown, also after a pronunciation page (the Vocab Builder's) loaded in it hidden.
        openPronunciationPage("1", VocabLanguage::Hebrew);
        QVERIFY(Forms::get<frmBrowser>()->isHidden());
        dataFolder().writeWhole("\\modules\\TC\\temp.htm", "other");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(!w->isModal());
        QVERIFY(Forms::get<frmBrowser>()->isVisible());
        QVERIFY(Forms::get<frmBrowser>()->cboAddress->currentText().endsWith(QStringLiteral("temp.htm")));
        QCOMPARE(*dataFolder().read("\\modules\\TC\\temp.htm"), w->page());
    }

    void mainWindowF4BeforeAnyAnalysisTakesTheSelectorsPassage() {
        // No analysis window has shown a verse: the passage the user chose in the main window.
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        typing::typeInto(main_->cboVersions, QStringLiteral("LSG"));
        typing::typeInto(main_->cboLivre, QStringLiteral("Jean"));
        typing::typeInto(main_->cboChapitre, QStringLiteral("1"));
        typing::typeInto(main_->cboverset, QStringLiteral("3"));
        QTest::keyClick(main_->cboverset->lineEdit(), Qt::Key_F4);
        QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
        frmParallel* w = Forms::get<frmParallel>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Jean 1:3 dans : NA27, LSG et NET"));
        QCOMPARE(w->cboV1->currentText(), QStringLiteral("NA27"));
        QVERIFY(pageOf(w->page()).contains(QStringLiteral("sans elle")));
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
    }
};

ORVANEL_UI_TEST_MAIN(GlossorsTest)
#include "glossors_test.moc"
