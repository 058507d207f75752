// The word under the pointer, reached as a user reaches it: a double-click or a right-click
// at the place a word is drawn hands the whole word on, whatever accents, breathings, points
// or cantillation its legacy code writes with punctuation, and without the punctuation before
// or after it (a comma, a verse's full stop or sof pasuq); Hebrew reads right to left; each
// shown text is drawn in the letters of its code, messages and captions in the interface's.
#include "core/analysis/dispatch.h"
#include "core/concordance/concordance_pages.h"
#include "core/launchers/web_lookups.h"
#include "core/text/cp1252.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmApparat.h"
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmLexiqueNT.h"
#include "ui/dictionaries/frmNelson.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/display/frmTxt.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/frmPrint.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "analysis_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString W(const char* utf8) { return toQt(utf8ToCp1252(utf8)); }

// Where a word of the legacy text is drawn: found in the drawn document (a word keeps its bytes
// whatever order the box draws the words in), the middle of its extent on its line.
QPoint pointOf(QTextEdit* box, const QString& word, int occurrence = 0) {
    const QString drawn = box->document()->toPlainText();
    int at = -1;
    for (int n = 0; n <= occurrence; ++n) {
        do {
            at = drawn.indexOf(word, at + 1);
        } while (at > 0 && !drawn.at(at - 1).isSpace());
        if (at < 0) return {-1, -1};
    }
    QTextCursor c(box->document());
    c.setPosition(at);
    const QRect first = box->cursorRect(c);
    c.setPosition(at + static_cast<int>(word.size()));
    const QRect last = box->cursorRect(c);
    return {(first.left() + last.left()) / 2, first.center().y()};
}

QRect rectOf(QTextEdit* box, const QString& word) {
    const QPoint p = pointOf(box, word);
    const QString drawn = box->document()->toPlainText();
    QTextCursor c = box->cursorForPosition(p);
    const int at = drawn.lastIndexOf(word, c.position());
    c.setPosition(at);
    const QRect first = box->cursorRect(c);
    c.setPosition(at + static_cast<int>(word.size()));
    const QRect last = box->cursorRect(c);
    return QRect(QPoint(std::min(first.left(), last.left()), first.top()),
                 QPoint(std::max(first.left(), last.left()), first.bottom()));
}

QMenu* shownMenu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
    return nullptr;
}

}  // namespace

class WordGesturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    frmBible* bibleOn(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, chapter, verse);
        w->btnGo_Click();
        w->show();
        w->raise();
        w->activateWindow();
        if (!QTest::qWaitForWindowExposed(w)) return nullptr;
        settle();
        messages_.clear();
        return w;
    }

    void doubleClick(QTextEdit* box, const QString& word, int occurrence = 0) {
        const QPoint at = pointOf(box, word, occurrence);
        QVERIFY2(at.x() >= 0, qPrintable(word));
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);

    }

    // A double-click on the word through the window, as the window system gives it.
    void doubleClickInWindow(QTextEdit* box, const QString& word) {
        const QPoint at = pointOf(box, word);
        QVERIFY2(at.x() >= 0, qPrintable(word));
        QWidget* window = box->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, box->viewport()->mapTo(window, at));
    }

    // A right-click on the word, through the window as the window system gives it (the press
    // brings the context-menu event); the menu that comes up.
    QMenu* rightClick(QTextEdit* box, const QString& word) {
        const QPoint at = pointOf(box, word);
        if (at.x() < 0) return nullptr;
        QWidget* window = box->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, box->viewport()->mapTo(window, at));
        settle();
        return shownMenu();
    }

    // The main window on a version shown in a plain text window, through its go button: that
    // window.
    frmTxt* plainTextWindowOn(const QString& version, const QString& book, const QString& chapter,
                              const QString& verse) {
        frmMain* main = Forms::frmMain();
        main->resize(1200, 800);
        main->show();
        if (!QTest::qWaitForWindowExposed(main)) return nullptr;
        main->cboVersions->setEditText(version);
        main->cboLivre->setEditText(book);
        main->cboChapitre->setEditText(chapter);
        main->cboverset->setEditText(verse);
        QTest::mouseClick(main->btnGo, Qt::LeftButton);
        settle();
        frmTxt* txt = nullptr;
        for (QMdiSubWindow* sub : main->childWindows())
            if (auto* t = qobject_cast<frmTxt*>(sub->widget())) txt = t;
        return txt;
    }

    enum HebrewBox { AnalysisSg, WhmVerseLine, PlainTextBhs, ConcordanceHit };

    // The box of a window that shows a Hebrew verse, reached as the user reaches it.
    LegacyTextBox* hebrewBox(HebrewBox where) {
        switch (where) {
        case AnalysisSg: {
            frmBible* w = bibleOn("SG", "Jean", "1", "1");
            return w ? w->txtPassage : nullptr;
        }
        case WhmVerseLine: {
            if (!bibleOn("WHM", W("Genèse"), "1", "1")) return nullptr;
            frmWHM* whm = Forms::get<frmWHM>();
            if (!QTest::qWaitForWindowExposed(whm)) return nullptr;
            return whm->RichTextBox1;
        }
        case PlainTextBhs: {
            frmTxt* txt = plainTextWindowOn("BHS*", W("Genèse"), "1", "1");
            if (!txt) return nullptr;
            txt->subWindow()->resize(330, 600);
            settle();
            return txt->rtf;
        }
        case ConcordanceHit: {
            auto* w = Forms::get<frmVoruDurodu>();
            w->show();
            if (!QTest::qWaitForWindowExposed(w)) return nullptr;
            w->cboVersion->setEditText("BHS");
            w->txtRecherche->setFocus();
            QTest::keyClicks(w->txtRecherche, "Whb{w'");  // Genèse 1:2, a verse of two lines
            w->btnRechercher_Click();
            settle();
            if (w->lstResultat->count() == 0) return nullptr;
            QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {},
                              w->lstResultat->visualItemRect(w->lstResultat->item(0)).center());
            settle();
            w->raise();
            w->activateWindow();
            return w->txtTxt;
        }
        }
        return nullptr;
    }

    // Where the layout draws [begin, end) of the box's text, in the coordinates of the whole
    // document (the box scrolled to its top), when it lies on one line; an invalid rectangle
    // when it is split.
    static QRect rectOfText(LegacyTextBox* box, int begin, int end) {
        box->selectTextRange(begin, end);
        QTextCursor a = box->textCursor(), b = box->textCursor();
        a.setPosition(box->textCursor().selectionStart());
        b.setPosition(box->textCursor().selectionEnd());
        const QRect left = box->cursorRect(a), right = box->cursorRect(b);
        if (left.top() != right.top()) return {};
        const QPoint scrolled(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
        return QRect(QPoint(left.left(), left.top()), QPoint(right.left() - 1, left.bottom())).translated(scrolled);
    }

    static void choose(QMenu* menu, const char* item) {
        QAction* action = menu->findChild<QAction*>(QLatin1String(item));
        if (!action) {
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(item)) action = a;
        }
        QVERIFY2(action && action->isVisible() && action->isEnabled(), item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        settle();
    }

    // The morphological search assistant, opened by the word menu's item on `word` of NA27
    // Jean 1:1; null when a step fails.
    frmAssistant* assistantFromTheWordMenu(const QString& word) {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QMenu* menu = w ? rightClick(w->txtPassage, word) : nullptr;
        if (!menu) return nullptr;
        choose(menu, "mnuRechercheMorphoC");
        auto* assistant = Forms::get<frmAssistant>();
        return QTest::qWaitFor([assistant] { return assistant->isVisible(); }) ? assistant : nullptr;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        Forms::frmMain();  // the windows the words go to are its children
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
        Forms::unloadAll();
        settle();
    }

    // A double-click selects the run between blanks under the pointer without the punctuation
    // at its ends, and hands it to the window of the version: the whole word whatever accents,
    // breathings or points its code writes with punctuation bytes, and the word alone before a
    // comma and at a verse's end.
    void doubleClickHandsOnTheWholeWord_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("run");       // as drawn, between blanks
        QTest::addColumn<QString>("word");      // what the double-click selects
        QTest::addColumn<QString>("handedOn");  // what the window receives
        QTest::addColumn<QString>("found");     // what it found: the lemma, or the listed form
        const QString genese = W("Genèse");
        QTest::newRow("NA27 logos") << "NA27" << "Jean" << "1" << "1" << "lo,goj" << "lo,goj" << "lo,goj" << "lo,goj";
        QTest::newRow("NA27 arche") << "NA27" << "Jean" << "1" << "1" << "avrch/|" << "avrch/|" << "avrch/|" << "avrch,";
        QTest::newRow("NA26+ before a comma") << "NA26+" << "Jean" << "1" << "1" << "logoj," << "logoj" << "logoj" << "lo/goj";
        QTest::newRow("NA26+ last word") << "NA26+" << "Jean" << "1" << "1" << "logoj." << "logoj" << "logoj" << "lo/goj";
        QTest::newRow("LXX") << "LXX" << genese << "1" << "1" << "evpoi,hsen" << "evpoi,hsen" << "evpoi,hsen" << "poie,w";
        QTest::newRow("BHS bereshit") << "BHS" << genese << "1" << "1" << "tyviareB>" << "tyviareB>" << "tyviareB>" << "tyviareB>";
        QTest::newRow("BHS bara, inside bereshit's letters") << "BHS" << genese << "1" << "1" << "ar'B'" << "ar'B'" << "ar'B'" << "ar'B'";
        QTest::newRow("BHS maqqef") << "BHS" << genese << "1" << "2" << "yneP>-l[;" << "yneP>-l[;" << "yneP>-l[;" << "yneP>-l[;";
        QTest::newRow("BHS last word, sof pasuq")
            << "BHS" << genese << "1" << "1" << "`#r,a'h'" << "#r,a'h'" << "#r,a'h'" << "`#r,a'h'";
        QTest::newRow("Vulgate") << "Vulgate" << genese << "1" << "1" << "principio" << "principio" << "principio" << QString();
        QTest::newRow("Vulgate before a comma") << "Vulgate" << genese << "1" << "2" << "vacua," << "vacua" << "vacua" << QString();
        QTest::newRow("Vulgate last word") << "Vulgate" << genese << "1" << "1" << "terram." << "terram" << "terram"
                                          << "terra, ae, f.: terre, sol, pays";
        QTest::newRow("LSG l'homme") << "LSG" << genese << "1" << "27" << "l'homme" << "l'homme" << "homme" << QString();
        QTest::newRow("LSG Jesus-Christ") << "LSG" << "Matthieu" << "1" << "1" << W("Jésus-Christ,")
                                          << W("Jésus-Christ") << W("Jésus-Christ") << QString();
        QTest::newRow("LSG before a comma")
            << "LSG" << genese << "1" << "1" << "commencement," << "commencement" << "commencement" << QString();
        QTest::newRow("LSG last word") << "LSG" << genese << "1" << "1" << "terre." << "terre" << "terre" << QString();
    }
    void doubleClickHandsOnTheWholeWord() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, run);
        QFETCH(QString, word);
        QFETCH(QString, handedOn);
        QFETCH(QString, found);
        frmBible* w = bibleOn(version, book, chapter, verse);
        QVERIFY(w);
        doubleClick(w->txtPassage, run);
        QCOMPARE(w->txtPassage->selectedText(), word);  // before the word goes on
        settle();

        if (version == "NA27" || version == "LXX") {
            auto* popup = Forms::get<frmAnalyseMorphologique>();
            QTRY_VERIFY(popup->isVisible());
            QCOMPARE(popup->lblMot->text(), handedOn);
            QCOMPARE(popup->lblVientde->text(), found);  // the word was found: its lemma
        } else if (version == "NA26+") {
            auto* lexicon = Forms::get<frmLexiqueNT>();
            QTRY_VERIFY(lexicon->isVisible());
            QCOMPARE(lexicon->txtGrec->text(), handedOn);
            QCOMPARE(lexicon->txtVientde->text(), found);  // found: its lemma
        } else if (version == "BHS") {
            frmWTM* wtm = Forms::get<frmWTM>();
            QTRY_VERIFY(wtm->isVisible());
            QVERIFY(wtm->lstBHS2->currentItem());
            // The Westminster list writes a verse's last word with its sof pasuq.
            QCOMPARE(wtm->lstBHS2->currentItem()->text(), found);
        } else if (version == "Vulgate") {
            auto* latin = Forms::get<frmDicoLatFr>();
            QTRY_VERIFY(latin->isVisible());
            QCOMPARE(latin->Text1->text(), handedOn);
            // The word's analysis block names its lemma, whose dictionary line is shown.
            if (!found.isEmpty()) QTRY_COMPARE(latin->Text2->toPlainText(), found);
        } else {
            auto* westphal = Forms::get<frmWestphal>();
            QTRY_VERIFY(westphal->isVisible());
            QCOMPARE(westphal->txtMot->text(), handedOn);
        }
    }

    // Each word of the "LSG & Strong" verse opens the Strong entry of its own number (as the
    // tagged text gives it), whether the window opened on another version or not. The caption
    // names the entry shown: "verbe" for a record whose reference line holds "; v" (shf.dat:
    // 1254, 7363, 559, 1961), the window's own caption for the records without one, never
    // the label left by the entry before.
    void lsgStrongWordOpensItsOwnNumber() {
        const QString genese = W("Genèse");
        bibleOn("BHS", genese, "1", "1");
        const char* const own = "Strong's Dictionary of Greek and Hebrew Words";
        const struct {
            const char* verse;
            const char* word;
            const char* number;
            const char* caption;
        } cases[] = {
            {"1", "commencement", "7225", own}, {"1", "Dieu", "430", own},       {"1", "créa", "1254", "verbe"},
            {"1", "cieux", "8064", own},        {"1", "terre", "776", own},      {"2", "terre", "776", own},
            {"2", "informe", "8414", own},      {"2", "vide", "922", own},       {"2", "ténèbres", "2822", own},
            {"2", "surface", "6440", own},      {"2", "l'esprit", "7307", own},  {"2", "mouvait", "7363", "verbe"},
            {"2", "eaux", "4325", own},         {"3", "Dieu", "430", own},       {"3", "dit", "559", "verbe"},
            {"3", "lumière", "216", own},       {"3", "soit", "1961", "verbe"},  {"3", "fut", "1961", "verbe"},
        };
        for (const auto& c : cases) {
            const QString word = W(c.word);
            frmBible* w = bibleOn("LSG & Strong", genese, "1", c.verse);
            QVERIFY(w);
            if (Forms::isLoaded<frmResultatStrong>()) Forms::get<frmResultatStrong>()->lblNStrong->clear();
            doubleClickInWindow(w->txtPassage, word);
            settle();
            QVERIFY2(messages_.isEmpty(), qPrintable(word + ": " + messages_.join('\n')));
            auto* strong = Forms::get<frmResultatStrong>();
            QTRY_VERIFY(strong->isVisible());
            QCOMPARE(strong->lblNStrong->text(), QStringLiteral("Strong : ") + QString::fromLatin1(c.number));
            QCOMPARE(strong->windowTitle(), QString::fromLatin1(c.caption));
        }
    }

    // The Strong window's entry leaves the verse's word list alone: after a double-click on
    // "Dieu" has shown its entry, the word menu's Gesenius item still finds 0430 for it
    // (lsgstrongs.txt: "Dieu <0430>", "créa <01254>").
    void strongEntryLeavesTheVerseWordsTheirNumbers() {
        QVERIFY(changeSetting(webLookUpEndpointSetting(WebLookUpEndpoint::BibleStudyLexicon), "http://127.0.0.1:9"));
        frmBible* w = bibleOn("LSG & Strong", W("Genèse"), "1", "1");
        QVERIFY(w);
        doubleClickInWindow(w->txtPassage, "Dieu");
        settle();
        QTRY_VERIFY(Forms::get<frmResultatStrong>()->isVisible());
        QCOMPARE(Forms::get<frmResultatStrong>()->lblNStrong->text(), QStringLiteral("Strong : 430"));
        const struct {
            const char* word;
            const char* number;
        } cases[] = {{"Dieu", "0430"}, {"créa", "01254"}};
        for (const auto& c : cases) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QMenu* menu = rightClick(w->txtPassage, W(c.word));
            QVERIFY2(menu, c.word);
            choose(menu, "mnuGesHC");
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
            QTRY_COMPARE(Forms::get<frmBrowser>()->cboAddress->currentText(),
                         QStringLiteral("http://127.0.0.1:9/cgi-bin/words.pl?strongs=%1&page=1&flag_full=1")
                             .arg(QLatin1String(c.number)));
            Forms::get<frmBrowser>()->hide();
        }
    }

    // The Strong window left open from a New Testament word: a Hebrew word's entry links to the
    // Old Testament works, and "Nelson" looks its number up there, never in Vine's Greek words.
    void strongWindowLinksFollowTheEntryShown() {
        frmBible* w = bibleOn("LSG & Strong", "Jean", "1", "1");
        QVERIFY(w);
        doubleClickInWindow(w->txtPassage, "Parole");
        settle();
        auto* strong = Forms::get<frmResultatStrong>();
        QTRY_VERIFY(strong->isVisible());
        QCOMPARE(strong->lblNStrong->text(), QStringLiteral("Strong : 3056"));
        QCOMPARE(strong->Label3->text(), QStringLiteral("| Thayer"));
        QCOMPARE(strong->Label2->text(), QStringLiteral("Vine"));

        w = bibleOn("BHS+", W("Genèse"), "1", "1");
        QVERIFY(w);
        doubleClickInWindow(w->txtPassage, "Myhla");
        settle();
        QTRY_COMPARE(strong->lblNStrong->text(), QStringLiteral("Strong : 430"));
        QVERIFY(strong->isVisible());
        QCOMPARE(strong->Label3->text(), QStringLiteral("| Gesenius"));
        QCOMPARE(strong->Label2->text(), QStringLiteral("Nelson"));
        QVERIFY(strong->lexiconAddress().toString().endsWith(QStringLiteral("strongs=0430&page=1&flag_full=1")));
        QVERIFY(strong->pronunciationAddress().toString().endsWith(QStringLiteral("id=0430h")));
        strong->raise();
        strong->activateWindow();
        QTest::mouseClick(strong->Label2, Qt::LeftButton, {}, strong->Label2->rect().center());
        settle();
        auto* nelson = Forms::get<frmNelson>();
        QTRY_VERIFY(nelson->isVisible());
        QCOMPARE(nelson->txtRecherche->text(), QStringLiteral("430"));
        QVERIFY(!Forms::isLoaded<frmDictionnaires>() || !Forms::get<frmDictionnaires>()->isVisible());
    }

    // A double-click on the word already selected acts on that word, and the verse box takes no
    // typing: the verse stays as it was read.
    void doubleClickOnTheSelectedWordAndNoTyping() {
        const QString genese = W("Genèse");
        frmBible* w = bibleOn("LSG", genese, "1", "3");
        QVERIFY(w);
        const QString verse = w->txtPassage->toPlainText();
        auto* westphal = Forms::get<frmWestphal>();
        for (int time = 0; time < 2; ++time) {
            westphal->txtMot->clear();
            doubleClickInWindow(w->txtPassage, W("lumière"));
            settle();
            QTRY_COMPARE(westphal->txtMot->text(), W("lumière"));
        }
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, pointOf(w->txtPassage, "soit"));
        QTest::keyClicks(w->txtPassage, "ZZ");
        QTest::keyClick(w->txtPassage, Qt::Key_Delete);
        QTest::keyClick(w->txtPassage, Qt::Key_Backspace);
        settle();
        QCOMPARE(w->txtPassage->toPlainText(), verse);
        QVERIFY(!w->txtPassage->acceptDrops());
        // Keys still choose words.
        QTest::keyClick(w->txtPassage, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(w->txtPassage->textCursor().hasSelection());

        w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        auto* popup = Forms::get<frmAnalyseMorphologique>();
        for (int time = 0; time < 2; ++time) {
            popup->lblMot->clear();
            doubleClickInWindow(w->txtPassage, "lo,goj");
            settle();
            QTRY_VERIFY(popup->isVisible());
            QTRY_COMPARE(popup->lblMot->text(), QStringLiteral("lo,goj"));
            QCOMPARE(w->txtPassage->selectedText(), QStringLiteral("lo,goj"));
        }
    }

    // The plain text windows, as the main window opens them: a double-click on a word before a
    // comma or on a verse's last word selects the word alone and hands it to the tool of the
    // version, which finds it.
    void plainTextWindowTakesTheWordBeforePunctuation_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("run");    // as drawn, between blanks
        QTest::addColumn<QString>("word");   // what the double-click selects
        QTest::addColumn<QString>("shown");  // what the tool shows: the word, or its key
        QTest::addColumn<QString>("found");  // what the tool found for it
        QTest::newRow("NA27* Jean 1:1, before a comma")
            << "NA27*" << "Jean" << "lo,goj(" << "lo,goj" << "lo,goj" << "lo,goj";
        QTest::newRow("NA27* Jean 1:1, the verse's last word")
            << "NA27*" << "Jean" << W("lo,gojÅ") << "lo,goj" << "lo,goj" << "lo,goj";
        QTest::newRow("NA27* Jean 1:2, the verse's last word")
            << "NA27*" << "Jean" << W("qeo,nÅ") << "qeo,n" << "qeo,n" << "qeo,j";
        QTest::newRow("BHS* Genèse 1:1, the verse's last word")
            << "BHS*" << W("Genèse") << "`#r,a'h'" << "#r,a'h'" << "`#r,a'h'" << "";  // as the Westminster list writes it
        QTest::newRow("TM* Genèse 1:1, the verse's last word")
            << "TM*" << W("Genèse") << ":Urah" << "Urah" << "Urah" << "";
        QTest::newRow("SG Jean 1:1, the verse's last word")
            << "SG" << "Jean" << "`rb'D'h;" << "rb'D'h;" << "rbdh" << "";
    }
    void plainTextWindowTakesTheWordBeforePunctuation() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, run);
        QFETCH(QString, word);
        QFETCH(QString, shown);
        QFETCH(QString, found);
        frmTxt* txt = plainTextWindowOn(version, book, "1", "1");
        QVERIFY(txt);
        QVERIFY(QTest::qWaitForWindowExposed(txt));
        messages_.clear();
        doubleClick(txt->rtf, run);
        QCOMPARE(txt->rtf->selectedText(), word);
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));

        if (version == "NA27*") {
            auto* popup = Forms::get<frmAnalyseMorphologique>();
            QTRY_VERIFY(popup->isVisible());
            QCOMPARE(popup->lblMot->text(), shown);
            QCOMPARE(popup->lblVientde->text(), found);
            QVERIFY2(QApplication::clipboard()->text().startsWith(shown + " : "),
                     qPrintable(QApplication::clipboard()->text()));
        } else if (version == "BHS*") {
            frmWTM* wtm = Forms::get<frmWTM>();
            QTRY_VERIFY(wtm->isVisible());
            QVERIFY(wtm->lstBHS2->currentItem());
            QCOMPARE(wtm->lstBHS2->currentItem()->text(), shown);
        } else if (version == "TM*") {
            QCOMPARE(Forms::frmMain()->txtDico->text(), shown);
        } else {
            auto* dictionary = Forms::get<frmDicoHebreu>();
            QTRY_VERIFY(dictionary->isVisible());
            QCOMPARE(dictionary->txtRecherche->text(), shown);
        }
    }

    // BHS* Genèse 1: elohim stands in verses 1 to 5 (twice in verse 4). A double-click on it
    // in verse 4 analyses it in verse 4, not in the first verse holding the word.
    void plainTextBhsWordIsAnalysedInTheVerseClicked_data() {
        QTest::addColumn<int>("occurrence");  // of elohim in the drawn chapter
        QTest::addColumn<QString>("verse");
        QTest::newRow("verse 1") << 0 << "1";
        QTest::newRow("verse 4, one of the two") << 3 << "4";
        QTest::newRow("verse 4, the other") << 4 << "4";
        QTest::newRow("verse 5") << 5 << "5";
    }
    void plainTextBhsWordIsAnalysedInTheVerseClicked() {
        QFETCH(int, occurrence);
        QFETCH(QString, verse);
        frmTxt* txt = plainTextWindowOn("BHS*", W("Genèse"), "1", "1");
        QVERIFY(txt);
        QVERIFY(QTest::qWaitForWindowExposed(txt));
        doubleClick(txt->rtf, QStringLiteral("~yhil{a/"), occurrence);
        QCOMPARE(txt->rtf->selectedText(), QStringLiteral("~yhil{a/"));
        settle();
        frmWTM* wtm = Forms::get<frmWTM>();
        QTRY_VERIFY(wtm->isVisible());
        QCOMPARE(wtm->cboverset->currentText().trimmed(), verse);
        QVERIFY(wtm->lstBHS2->currentItem());
        QCOMPARE(wtm->lstBHS2->currentItem()->text(), QStringLiteral("~yhil{a/"));
        QCOMPARE(wtm->lstLemme->currentItem()->text(), QStringLiteral("~yhla"));
        // The main window goes back to the verse the user had chosen.
        QCOMPARE(Forms::frmMain()->cboverset->currentText().trimmed(), QStringLiteral("1"));
    }

    // NA27* Jean 1:1, a double-click on logos: the pop-up's definition is the long Strong
    // definition of 3056; it is drawn whole inside the pop-up, below the analysis.
    void plainTextGreekPopUpShowsTheLongDefinitionWhole() {
        frmTxt* txt = plainTextWindowOn("NA27*", "Jean", "1", "1");
        QVERIFY(txt);
        QVERIFY(QTest::qWaitForWindowExposed(txt));
        doubleClick(txt->rtf, QStringLiteral("lo,goj("));
        settle();
        auto* popup = Forms::get<frmAnalyseMorphologique>();
        QTRY_VERIFY(popup->isVisible());
        QLabel* definition = popup->lblDefinition;
        QVERIFY2(definition->text().startsWith(QStringLiteral("account")), qPrintable(definition->text()));
        const QRect needed = QFontMetrics(definition->font())
                                 .boundingRect(QRect(0, 0, definition->contentsRect().width(), 100000),
                                               int(definition->alignment()) | Qt::TextWordWrap, definition->text());
        QVERIFY2(needed.height() <= definition->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(definition->contentsRect().height())));
        QVERIFY(definition->geometry().bottom() < popup->height());
    }

    // The dictionary box used with « Zarudov » (Greek letters), then a double-click on a TM*
    // word: the box shows the word in the Hebrew letters of the « Hébreu » option it chose.
    void plainTextTmWordIsShownInHebrewLettersInTheDictionaryBox() {
        frmTxt* txt = plainTextWindowOn("TM*", W("Genèse"), "1", "1");
        QVERIFY(txt);
        frmMain* main = Forms::frmMain();
        QTest::mouseClick(main->optZarudov, Qt::LeftButton, {}, QPoint(8, main->optZarudov->height() / 2));
        QTest::mouseClick(main->txtDico, Qt::LeftButton);
        QCOMPARE(main->txtDico->font().family(), QStringLiteral("Bwgrkn"));
        txt->subWindow()->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(txt));
        doubleClick(txt->rtf, QStringLiteral(":Urah"));
        settle();
        QVERIFY(main->optHebreu->isChecked());
        QCOMPARE(main->txtDico->text(), QStringLiteral("Urah"));
        QCOMPARE(main->txtDico->font().family(), QStringLiteral("OLBHEB"));
    }

    // The passage print window takes the same word as the verse box.
    void passagePrintWindowSelectsTheWholeWord() {
        frmBible* w = bibleOn("LSG", "Matthieu", "1", "1");
        QVERIFY(w);
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());
        QTest::keyClicks(w->txtVerset, "1-2");
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        frmPrint* print = Forms::get<frmPrint>();
        QTRY_VERIFY(print->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(print));
        doubleClick(print->rtf, W("Jésus-Christ,"));
        QCOMPARE(print->rtf->selectedText(), W("Jésus-Christ"));
    }

    // The walk of a new user: NA27 Jean 1:1, double-click on logos (its analysis), then a
    // right-click on arche and "Recherche morphologique": the search is on arche, not on the
    // word selected before.
    void rightClickActsOnTheWordUnderThePointer() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        doubleClick(w->txtPassage, "lo,goj");
        settle();
        QTRY_VERIFY(Forms::get<frmAnalyseMorphologique>()->isVisible());
        QCOMPARE(Forms::get<frmAnalyseMorphologique>()->lblMot->text(), QString("lo,goj"));

        w->activateWindow();
        QMenu* menu = rightClick(w->txtPassage, "avrch/|");
        QVERIFY(menu);
        QCOMPARE(menu, w->mnuRecherche);
        QCOMPARE(w->txtPassage->selectedText(), QString("avrch/|"));
        choose(menu, "mnuRechercheMorphoC");
        auto* assistant = Forms::get<frmAssistant>();
        QTRY_VERIFY(assistant->isVisible());
        QCOMPARE(assistant->txtMot->text(), QString("avrch/|"));
        QVERIFY(!assistant->txtcode->text().isEmpty());  // found in the verse: its code

        // A right-click inside a selection of several words keeps it: the expression items.
        QTextCursor c = w->txtPassage->textCursor();
        const QString drawn = w->txtPassage->document()->toPlainText();
        c.setPosition(static_cast<int>(drawn.indexOf("h+n")));
        c.setPosition(static_cast<int>(drawn.indexOf("lo,goj") + 6), QTextCursor::KeepAnchor);
        w->txtPassage->setTextCursor(c);
        w->activateWindow();
        menu = rightClick(w->txtPassage, "o`");
        QVERIFY(menu);
        QCOMPARE(w->txtPassage->selectedText(), QString("h+n o` lo,goj"));
        QCOMPARE(w->wordMenuItem("mnuFormeExacte")->text(), QString("Rechercher cette expression"));
    }

    // The boxes of the assistant whose item is not shown from its first letter (drawn now, as
    // the user sees them).
    static QStringList boxesNotShownFromTheirStart(frmAssistant* assistant) {
        QStringList cut;
        for (int i = 0; i < 6; ++i) {
            QLineEdit* box = assistant->cbo[i]->lineEdit();
            box->repaint();
            if (box->cursorPositionAt(QPoint(box->contentsRect().left() + 1, box->height() / 2)) != 0)
                cut << box->text();
        }
        return cut;
    }

    // Opens a box's drop-down list by a click on its arrow and clicks the item in it.
    static void chooseInList(QComboBox* box, const QString& item) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        QTRY_VERIFY2(box->view()->isVisible(), qPrintable(item));
        const int row = box->findText(item);
        QVERIFY2(row >= 0, qPrintable(item));
        // The list takes no release this soon after it opens (it would be the opening click's).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView* list = box->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(box->model()->index(row, 0)).center());
        QTRY_VERIFY(!list->isVisible());
        settle();
    }

    // NA27 Jean 1:1, a right-click and "Recherche morphologique": the assistant's boxes show the
    // word's own code, so that "Ok" at once finds the verses just listed (python on na27p.txt:
    // "eivmi, (viia3s)" 11 times in 7 verses, "lo,goj (nnmsc)" 4 times in 2).
    void morphologicalSearchBoxesShowTheWordsCode_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("count");
        QTest::newRow("verb h+n") << "h+n"
                                  << QStringList{"verbe (v)", "indicatif (i)", "imparfait (i)", "actif (a)",
                                                 W("3ème personne (3)"), "singulier (s)"}
                                  << " 11 occurrences, dans  7 versets.";
        QTest::newRow("noun lo,goj") << "lo,goj"
                                     << QStringList{"nom (n)", "nominatif (n)", "masculin (m)", "singulier (s)",
                                                    "(nom commun) (c)", ""}
                                     << " 4 occurrences, dans  2 versets.";
    }
    void morphologicalSearchBoxesShowTheWordsCode() {
        QFETCH(QString, word);
        QFETCH(QStringList, boxes);
        QFETCH(QString, count);
        frmAssistant* assistant = assistantFromTheWordMenu(word);
        QVERIFY(assistant);
        QCOMPARE(assistant->lblOcc->text(), count);
        // The statistics button shows a picture, as the program's other statistics buttons do.
        QVERIFY(!assistant->btnStats->icon().pixmap(assistant->btnStats->iconSize()).isNull());
        QStringList shown;
        for (int i = 0; i < 6; ++i) shown << assistant->cbo[i]->currentText();
        QCOMPARE(shown, boxes);
        // Each box shows its item from its start (« (nom commun) (c) », « 3ème personne (3) »).
        QCOMPARE(boxesNotShownFromTheirStart(assistant), QStringList());
        // The word box shows the word searched: it takes no other word typed over it.
        QCOMPARE(assistant->txtMot->text(), word);
        QTest::mouseClick(assistant->txtMot, Qt::LeftButton);
        QTest::keyClicks(assistant->txtMot, "eivmi,");
        QCOMPARE(assistant->txtMot->text(), word);
        assistant->lstPassages->clear();
        assistant->lblOcc->clear();
        QTest::mouseClick(assistant->Command2, Qt::LeftButton);
        settle();
        QCOMPARE(assistant->lblOcc->text(), count);
    }

    // The assistant's boxes set from their lists, each chosen by a click in its drop-down list:
    // entering the second box rebuilds the lists of the part of speech, and the item chosen in
    // it stays; the code built from the chosen items finds the imperfects of eimi again.
    void morphologicalSearchBoxesTakeTheItemsChosenInTheirLists() {
        frmAssistant* assistant = assistantFromTheWordMenu("h+n");
        QVERIFY(assistant);
        assistant->raise();
        assistant->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(assistant));
        // A noun's case, spelt right.
        chooseInList(assistant->cbo[0], "nom (n)");
        chooseInList(assistant->cbo[1], "accusatif (a)");
        QCOMPARE(assistant->cbo[1]->currentText(), QString("accusatif (a)"));

        const QStringList items{"verbe (v)", "indicatif (i)", "imparfait (i)", "actif (a)", W("3ème personne (3)"),
                                "singulier (s)"};
        for (int i = 0; i < items.size(); ++i) chooseInList(assistant->cbo[i], items[i]);
        QStringList shown;
        for (int i = 0; i < 6; ++i) shown << assistant->cbo[i]->currentText();
        QCOMPARE(shown, items);
        QCOMPARE(boxesNotShownFromTheirStart(assistant), QStringList());
        assistant->lstPassages->clear();
        QTest::mouseClick(assistant->Command2, Qt::LeftButton);
        settle();
        QCOMPARE(assistant->lblOcc->text(), QString(" 11 occurrences, dans  7 versets."));
    }

    // The walk of a user: the assistant opened from the word menu on arche (Jean 1:1), left
    // behind the analysis window that keeps the keys; the second box's list opened and an item
    // clicked in it. The item is taken, and the gender, number and type that the word's code
    // put in the other boxes stay; a list opened again keeps what was chosen.
    void morphologicalSearchBoxKeepsTheOtherCriteria() {
        frmAssistant* assistant = assistantFromTheWordMenu("avrch/|");
        QVERIFY(assistant);
        const auto boxes = [assistant] {
            QStringList shown;
            for (int i = 0; i < 6; ++i) shown << assistant->cbo[i]->currentText();
            return shown;
        };
        QCOMPARE(boxes(), (QStringList{"nom (n)", "datif (d)", W("féminin (f)"), "singulier (s)", "(nom commun) (c)", ""}));
        chooseInList(assistant->cbo[1], "accusatif (a)");
        QCOMPARE(boxes(), (QStringList{"nom (n)", "accusatif (a)", W("féminin (f)"), "singulier (s)", "(nom commun) (c)", ""}));
        chooseInList(assistant->cbo[2], "masculin (m)");
        chooseInList(assistant->cbo[1], W("génitif (g)"));
        QCOMPARE(boxes(), (QStringList{"nom (n)", W("génitif (g)"), "masculin (m)", "singulier (s)", "(nom commun) (c)", ""}));
    }

    // NA27 Jean 1:5, a right-click on the article and "Rechercher forme exacte"; then the main
    // window's box, λόγος typed under NA27: each result page's heading names the word as
    // clicked or typed, breathing and accent kept (the search itself compares without them).
    void resultHeadingKeepsBreathingAndAccent() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "5");
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "h`");
        QVERIFY(menu);
        choose(menu, "mnuFormeExacte");
        QTRY_VERIFY(Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible());
        const auto heading = [] {
            const auto page = dataFolder().read(std::string(concordance::kScratchPage));
            if (!page) return std::string();
            const std::size_t from = page->find("sultats pour");
            return from == std::string::npos ? std::string() : page->substr(from, page->find(" : ", from) - from);
        };
        QCOMPARE(heading(), std::string("sultats pour <font face = 'Bwgrkn' size='4'> h` </font> dans NA27"));
        Forms::get<frmConcord>()->hide();

        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        typing::typeInto(main->cboVersions, "NA27");
        QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
        typing::typeUnicode(main->txtRecherche, QString::fromUtf8("λόγος").normalized(QString::NormalizationForm_C));
        QTest::keyClick(main->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(!main->childWindows().isEmpty());
        QCOMPARE(heading(), std::string("sultats pour <font face = 'Bwgrkn' size='4'> lo,goj </font> dans NA27"));
    }

    // A word menu's search shown in the Linear Glossor: its reading row holds the passage the
    // word was taken from, so that « ok » reads that verse instead of asking for one.
    void glossorFromTheWordMenuHoldsTheWordsPassage() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "5");
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "h`");
        QVERIFY(menu);
        choose(menu, "mnuFormeExacte");
        auto* concord = Forms::get<frmConcord>();
        QTRY_VERIFY(concord->isVisible());
        QCOMPARE((QStringList{concord->cboLivre->currentText(), concord->txtChapitre->text(), concord->txtVerset->text()}),
                 (QStringList{"Jean", "1", "5"}));
        QVERIFY(QTest::qWaitForWindowExposed(concord));
        QTest::mouseClick(concord->btnGo, Qt::LeftButton, {}, concord->btnGo->rect().center());
        QTRY_COMPARE(concord->windowTitle(), QString("Jean 1:5"));
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        concord->hide();
    }

    // Tischendorf+ writes its acute accent "~" (tis.txt « lo~goj », shown « lo,goj »): a
    // double-click on λόγος in Jean 1:1 lists the word in the concordance window (python on
    // tis.txt: words begun by « lo~goj » 3 times in Joh 1:1, once in 1:14).
    void tischendorfWordWithAnAcuteAccentIsFound() {
        frmBible* w = bibleOn("Tischendorf+", "Jean", "1", "1");
        QVERIFY(w);
        doubleClick(w->txtPassage, "lo,goj", 1);
        settle();
        auto* concordance = Forms::get<frmVoruDurodu>();
        QTRY_VERIFY(concordance->isVisible());
        QCOMPARE(concordance->cboVersion->currentText(), QString("Tischendorf+"));
        QStringList found;
        for (int i = 0; i < concordance->lstResultat->count(); ++i) found << concordance->lstResultat->item(i)->text();
        QCOMPARE(found, (QStringList{"Joh 1:1 ", "Joh 1:14 "}));
        QVERIFY2(concordance->lblResultat->text().startsWith(" 4 occurrences dans  2 versets."),
                 qPrintable(concordance->lblResultat->text()));
        concordance->hide();
    }

    // NA27 Jean 1:1, a right-click on theon and "Recherche toutes les formes": the items of the
    // lemma theos in the parsed New Testament (python on na27p.txt: " qeo,j (" 9 times in 7
    // verses), said to be the lemma's; ▶ on the same box counts the form alone and says nothing
    // of the lemma (" qeo,j" begins 3 words of na27.txt, in Jean 1:1, 1:18, 3:16).
    void allFormsInNa27SaysItCountsTheLemma() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "qeo,n");
        QVERIFY(menu);
        choose(menu, "mnuLemme");
        auto* concordance = Forms::get<frmVoruDurodu>();
        QTRY_VERIFY(concordance->isVisible());
        QCOMPARE(concordance->txtRecherche->text(), QString("qeo,j"));
        QCOMPARE(concordance->lstResultat->count(), 7);
        QCOMPARE(concordance->lblResultat->text(), QString("9 occurrences, dans 7 versets. Toutes les formes du lemme."));
        QVERIFY(QTest::qWaitForWindowExposed(concordance));
        QTest::mouseClick(concordance->btnGo, Qt::LeftButton, {}, concordance->btnGo->rect().center());
        QTRY_COMPARE(concordance->lstResultat->count(), 3);
        QVERIFY2(!concordance->lblResultat->text().contains(QString("lemme")), qPrintable(concordance->lblResultat->text()));
        QVERIFY(concordance->lblResultat->text().startsWith(QString("3 occurrences dans 3 versets.")));
        concordance->hide();
    }

    // NA27 Jean 1:1, a right-click on theon and "Rechercher la racine dans LXX": the items of the
    // lemma theos in the parsed Septuagint, whatever their form (python on lxx.txt: " qeo,j (" six
    // times in Genèse 1:1-5, twice in 1:4).
    void rootInTheSeptuagintCountsTheLemmaItems() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "qeo,n");
        QVERIFY(menu);
        choose(menu, "mnuLXXLemme");
        auto* concordance = Forms::get<frmVoruDurodu>();
        QTRY_VERIFY(concordance->isVisible());
        QCOMPARE(concordance->txtRecherche->text(), QString("qeo,j"));
        QCOMPARE(concordance->cboVersion->currentText(), QString("LXX"));
        QStringList found;
        for (int i = 0; i < concordance->lstResultat->count(); ++i) found << concordance->lstResultat->item(i)->text();
        QCOMPARE(found, (QStringList{"Gen 1:1 ", "Gen 1:2 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}));
        // Written as the Septuagint's concordance writes its counts, and saying they are the
        // lemma's, not the form's that the same window finds on its own button.
        QCOMPARE(concordance->lblResultat->text(), QString(" 6 occurrences dans  5 versets. Toutes les formes du lemme."));
        // The whole line readable at the window's own size: wrapped inside its label, above the list.
        QVERIFY(QTest::qWaitForWindowExposed(concordance));
        settle();
        const QLabel* count = concordance->lblResultat;
        const QRect drawn = QFontMetrics(count->font())
                                .boundingRect(count->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, count->text());
        QVERIFY2(count->contentsRect().contains(drawn), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                        .arg(drawn.width())
                                                                        .arg(drawn.height())
                                                                        .arg(count->width())
                                                                        .arg(count->height())));
        QVERIFY(concordance->rect().contains(count->geometry()));
        QVERIFY(count->geometry().bottom() < concordance->lstResultat->geometry().top());
        concordance->hide();
    }

    // BHS Genèse 1:1, a double-click on the blank between two words takes no word: the
    // Westminster window opens on the verse with no word chosen, never analysing the first
    // word (bereshit) as if it had been clicked.
    void bhsDoubleClickBesideTheWordsChoosesNoWord() {
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", "1");
        QVERIFY(w);
        const QString drawn = w->txtPassage->document()->toPlainText();
        const int blank = drawn.indexOf(QStringLiteral("~yhil{a/ ar'B'")) + 8;
        QVERIFY(blank > 8);
        QTextCursor c(w->txtPassage->document());
        c.setPosition(blank);
        const QRect before = w->txtPassage->cursorRect(c);
        c.setPosition(blank + 1);
        const QRect after = w->txtPassage->cursorRect(c);
        QTest::mouseDClick(w->txtPassage->viewport(), Qt::LeftButton, {},
                           QPoint((before.left() + after.left()) / 2, before.center().y()));
        settle();
        frmWTM* wtm = Forms::get<frmWTM>();
        QTRY_VERIFY(wtm->isVisible());
        QCOMPARE(wtm->lstBHS2->count(), 7);
        QCOMPARE(wtm->lstBHS2->currentRow(), -1);
        QCOMPARE(wtm->lstLemme->count(), 0);
        QVERIFY(wtm->lblAnalyse->text().isEmpty());
        QCOMPARE(wtm->windowTitle(), QStringLiteral("Westminister Hebrew Morphology"));
        // A word clicked in the list afterwards is analysed as usual.
        wtm->lstBHS2->setCurrentRow(1);
        QCOMPARE(wtm->lstLemme->count(), 1);
        QVERIFY(wtm->lblAnalyse->text().startsWith(QStringLiteral("verbe")));
    }

    // BHS Genèse 1:1, a double-click anywhere on a word: the Westminster window analyses that
    // word, never an earlier one that holds its letters (bereshit holds the letters of bara).
    void bhsDoubleClickAnalysesTheWordClicked_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("along");  // where in the word's extent the click falls
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<bool>("windowOpen");  // the Westminster window already open on elohim
        QTest::newRow("bara, its start") << "ar'B'" << 0.1 << 1 << "arb" << false;
        QTest::newRow("bara, its end") << "ar'B'" << 0.9 << 1 << "arb" << false;
        QTest::newRow("bereshit, its middle") << "tyviareB>" << 0.5 << 0 << "tyvar" << false;
        QTest::newRow("bara, the window open") << "ar'B'" << 0.5 << 1 << "arb" << true;
    }
    void bhsDoubleClickAnalysesTheWordClicked() {
        QFETCH(QString, word);
        QFETCH(double, along);
        QFETCH(int, row);
        QFETCH(QString, lemma);
        QFETCH(bool, windowOpen);
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", "1");
        QVERIFY(w);
        const auto doubleClickAt = [&](const QString& target, double fraction) {
            const QRect r = rectOf(w->txtPassage, target);
            QVERIFY2(r.width() > 0, qPrintable(target));
            QTest::mouseDClick(w->txtPassage->viewport(), Qt::LeftButton, {},
                               QPoint(r.left() + static_cast<int>(r.width() * fraction), r.center().y()));
            settle();
        };
        frmWTM* wtm = nullptr;
        if (windowOpen) {
            doubleClickAt(QStringLiteral("~yhil{a/"), 0.5);
            wtm = Forms::get<frmWTM>();
            QTRY_VERIFY(wtm->isVisible());
            QCOMPARE(wtm->lstBHS2->currentRow(), 2);
            w->raise();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        doubleClickAt(word, along);
        wtm = Forms::get<frmWTM>();
        QTRY_VERIFY(wtm->isVisible());
        QCOMPARE(wtm->lstBHS2->currentRow(), row);
        QVERIFY(wtm->lstLemme->currentItem());
        QCOMPARE(wtm->lstLemme->currentItem()->text(), lemma);
    }

    // The WHM window left open behind the analysis window: a double-click on « Dieu » in the
    // « LSG & Strong » verse still shows its Strong entry (lsgstrongs.txt: "Dieu <0430>"), as
    // a double-click on a « BHS+ » word does (olb.txt: Myhla <0430>).
    void strongDoubleClickShowsTheEntryWithTheWhmWindowOpen() {
        const struct {
            const char* version;
            const char* word;
        } cases[] = {{"LSG & Strong", "Dieu"}, {"BHS+", "Myhla"}};
        for (const auto& c : cases) {
            QVERIFY(bibleOn("WHM", W("Genèse"), "1", "1"));
            QTRY_VERIFY(Forms::get<frmWHM>()->isVisible());
            Forms::unload<frmResultatStrong>();
            frmBible* w = bibleOn(c.version, W("Genèse"), "1", "1");
            QVERIFY(w);
            QVERIFY(Forms::get<frmWHM>()->isVisible());
            doubleClickInWindow(w->txtPassage, QString::fromLatin1(c.word));
            settle();
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
            QTRY_VERIFY2(Forms::isLoaded<frmResultatStrong>() && Forms::get<frmResultatStrong>()->isVisible(), c.version);
            QCOMPARE(Forms::get<frmResultatStrong>()->lblNStrong->text(), QStringLiteral("Strong : 430"));
        }
    }

    // BHS Genèse 1:3, a double-click on or: the Westminster window counts the word's occurrences
    // and their verses, twice in 1:3 (python on neg.txt: "<0216>" twice, on that line only).
    void westminsterCountSaysOccurrencesAndVerses() {
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", "3");
        QVERIFY(w);
        doubleClick(w->txtPassage, "rAa");
        settle();
        frmWTM* wtm = Forms::get<frmWTM>();
        QTRY_VERIFY(wtm->isVisible());
        QCOMPARE(wtm->lblNbOcc->text(), QString("2 occ. dans 1 verset (NEG)"));
        // The whole count shows: no button over it, and room for its lines.
        wtm->lblNbOcc->setText(QStringLiteral("3 occ. dans 3 versets (NEG)"));
        for (QToolButton* b : wtm->findChildren<QToolButton*>())
            QVERIFY2(!b->isVisible() || !b->geometry().intersects(wtm->lblNbOcc->geometry()), qPrintable(b->toolTip()));
        QVERIFY(wtm->lblNbOcc->heightForWidth(wtm->lblNbOcc->width()) <= wtm->lblNbOcc->height());
    }

    // The BHS walk: a double-click on bereshit opens the Westminster window on it; its two
    // "chercher !" buttons search the word and its lemma in the Masoretic text through the main
    // window's search box.
    void westminsterSearchesGoToTheMasoreticText() {
        frmMain* main = Forms::frmMain();
        main->show();
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", "1");
        QVERIFY(w);
        doubleClick(w->txtPassage, "tyviareB>");
        settle();
        frmWTM* wtm = Forms::get<frmWTM>();
        QTRY_VERIFY(wtm->isVisible());
        QVERIFY(wtm->lstLemme->count() > 0);
        const auto searched = [main] {
            QStringList titles;
            for (QMdiSubWindow* sub : main->childWindows()) titles << sub->windowTitle();
            return titles.join('|');
        };
        QTest::mouseClick(wtm->Command2, Qt::LeftButton);
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        QCOMPARE(main->cboVersions->currentText(), QString("TM"));
        QCOMPARE(main->txtRecherche->text(), QString("tyvarb"));  // the word without its points
        // The title shows the word in its Hebrew letters.
        QVERIFY2(searched().contains(QString::fromUtf8("\u05D1\u05E8\u05D0\u05E9\u05C1\u05D9\u05EA dans TM")),
                 qPrintable(searched()));
        QVERIFY(wtm->isVisible());
        QTest::mouseClick(wtm->btnGo, Qt::LeftButton);
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        QCOMPARE(wtm->lstLemme->currentItem()->text(), QString("tyvar"));  // the lemma, not the word
        QCOMPARE(main->txtRecherche->text(), QString("tyvar"));
        QVERIFY2(searched().contains(QString::fromUtf8("\u05E8\u05D0\u05E9\u05C1\u05D9\u05EA dans TM")), qPrintable(searched()));
        QVERIFY(wtm->isVisible());
    }

    // Morph Glossor by its key after a click, and by "Voir toutes les formes de ce mot" after a
    // right-click: the word under the caret or the pointer is the word.
    void morphGlossorTakesTheWordAtTheCaretOrThePointer() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, pointOf(w->txtPassage, "qeo,n"));
        settle();
        QVERIFY(!w->txtPassage->textCursor().hasSelection());
        QTest::keyClick(w->txtPassage, Qt::Key_F9);
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        auto* glossor = Forms::get<frmMorphoLex>();
        QTRY_VERIFY(glossor->isVisible());
        QCOMPARE(glossor->txtMot->text(), QString("qeo,n"));

        Forms::unload<frmMorphoLex>();
        settle();
        w->activateWindow();
        QMenu* menu = rightClick(w->txtPassage, "avrch/|");
        QVERIFY(menu);
        choose(menu, "mnuMorphGlossor");
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        QTRY_VERIFY(Forms::get<frmMorphoLex>()->isVisible());
        QCOMPARE(Forms::get<frmMorphoLex>()->txtMot->text(), QString("avrch/|"));
    }

    // F9 with the caret at a word's start or end: put there by a click on the near half of the
    // word's first or last letter, or by an arrow key after a click between words.
    void morphGlossorTakesTheWordTheCaretTouches_data() {
        QTest::addColumn<QString>("context");  // unique in the verse
        QTest::addColumn<int>("clicked");      // the character clicked, in the context
        QTest::addColumn<int>("quarter");      // where across it: 1 left, 2 middle, 3 right
        QTest::addColumn<int>("key");          // then pressed (0: none)
        QTest::addColumn<QString>("word");
        QTest::newRow("right after lo,goj") << "lo,goj h+n pro.j" << 5 << 3 << 0 << "lo,goj";
        QTest::newRow("right before qeo,n") << "qeo,n kai" << 0 << 1 << 0 << "qeo,n";
        QTest::newRow("blank after h+n, then Left") << "h+n o`" << 3 << 2 << int(Qt::Key_Left) << "h+n";
    }
    void morphGlossorTakesTheWordTheCaretTouches() {
        QFETCH(QString, context);
        QFETCH(int, clicked);
        QFETCH(int, quarter);
        QFETCH(int, key);
        QFETCH(QString, word);
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        const int contextAt = w->txtPassage->toPlainText().indexOf(context);
        QVERIFY2(contextAt >= 0, qPrintable(w->txtPassage->toPlainText()));
        const int at = contextAt + clicked;
        QTextCursor c(w->txtPassage->document());
        c.setPosition(at);
        const QRect left = w->txtPassage->cursorRect(c);
        c.setPosition(at + 1);
        const QRect right = w->txtPassage->cursorRect(c);
        const int width = right.x() - left.x();
        QVERIFY(width > 2);
        const QPoint point(left.x() + quarter * width / 4, left.center().y());
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, point);
        settle();
        QVERIFY(!w->txtPassage->textCursor().hasSelection());
        if (quarter != 2) QCOMPARE(w->txtPassage->textCursor().position(), quarter == 3 ? at + 1 : at);
        if (key) QTest::keyClick(w->txtPassage, Qt::Key(key));
        QTest::keyClick(w->txtPassage, Qt::Key_F9);
        settle();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        auto* glossor = Forms::get<frmMorphoLex>();
        QTRY_VERIFY(glossor->isVisible());
        QCOMPARE(glossor->txtMot->text(), word);
        Forms::unload<frmMorphoLex>();
        settle();
    }

    // F9 with nothing selected after a click that fell on no word (on the blank between two
    // words, or under the text), though the caret stands beside one: said, and no Morph Glossor.
    void morphGlossorWithoutAWordSaysSo_data() {
        QTest::addColumn<bool>("underTheText");
        QTest::newRow("on the blank after h+n") << false;
        QTest::newRow("under the text") << true;
    }
    void morphGlossorWithoutAWordSaysSo() {
        QFETCH(bool, underTheText);
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* viewport = w->txtPassage->viewport();
        QPoint at(viewport->width() - 4, viewport->height() - 4);
        if (!underTheText) {
            const int blank = w->txtPassage->toPlainText().indexOf("h+n ") + 3;
            QTextCursor c(w->txtPassage->document());
            c.setPosition(blank);
            const QRect left = w->txtPassage->cursorRect(c);
            c.setPosition(blank + 1);
            const QRect right = w->txtPassage->cursorRect(c);
            at = QPoint((left.x() + right.x()) / 2, left.center().y());
        }
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        settle();
        QVERIFY(!w->txtPassage->textCursor().hasSelection());
        QTest::keyClick(w->txtPassage, Qt::Key_F9);
        settle();
        QTRY_COMPARE(messages_, QStringList{QString::fromUtf8("Aucun terme n'est sélectionné")});
        QVERIFY(!Forms::isLoaded<frmMorphoLex>() || !Forms::get<frmMorphoLex>()->isVisible());
    }

    // Every box that shows a verse of legacy Hebrew, with the verse wrapped: words read from the
    // right, the first line holds the verse's first words, the lines follow from top to bottom,
    // no word is split; a double-click takes a word, and the clipboard gets the legacy bytes as
    // stored.
    void wrappedHebrewReadsFromTheRightTopToBottom_data() {
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("order");       // how the box's text stores its words
        QTest::addColumn<QString>("first");   // the verse's first word
        QTest::addColumn<QString>("second");
        const int display = static_cast<int>(HebrewLineOrder::Display);
        QTest::newRow("analysis window, SG Jean 1:1") << int(AnalysisSg) << display << "tyviareB>" << "hy'h'";
        QTest::newRow("WHM window, its verse line") << int(WhmVerseLine) << display << "tyviareB>" << "ar'B'";
        QTest::newRow("plain text window, BHS* made narrow")
            << int(PlainTextBhs) << static_cast<int>(HebrewLineOrder::NumberedDisplay) << "1" << "tyviareB>";
        QTest::newRow("concordance window, a BHS hit") << int(ConcordanceHit) << display << "#r,a'h'w>" << "ht'y>h'";
    }
    void wrappedHebrewReadsFromTheRightTopToBottom() {
        QFETCH(int, where);
        QFETCH(int, order);
        QFETCH(QString, first);
        QFETCH(QString, second);
        LegacyTextBox* box = hebrewBox(static_cast<HebrewBox>(where));
        QVERIFY(box);
        QVERIFY(box->hebrewLayout());

        // The verse's words in reading order, as ranges of the text the box holds.
        const QString line = box->toPlainText().section('\n', 0, 0);
        std::vector<std::pair<int, int>> words;
        for (int i = 0; i < line.size();) {
            const int end = line.indexOf(' ', i) < 0 ? static_cast<int>(line.size()) : static_cast<int>(line.indexOf(' ', i));
            if (end > i) words.emplace_back(i, end);
            i = end + 1;
        }
        QVERIFY(words.size() > 3);
        const auto stored = static_cast<HebrewLineOrder>(order);
        if (stored != HebrewLineOrder::Reading)
            std::reverse(words.begin() + (stored == HebrewLineOrder::NumberedDisplay ? 1 : 0), words.end());
        const auto word = [&](std::size_t i) { return line.mid(words[i].first, words[i].second - words[i].first); };
        QCOMPARE(word(0), first);
        QCOMPARE(word(1), second);

        std::vector<QRect> rects;
        for (const auto& [begin, end] : words) {
            const QRect r = rectOfText(box, begin, end);
            QVERIFY2(r.isValid(), qPrintable(line.mid(begin, end - begin)));  // on one line: not split
            rects.push_back(r);
        }
        QCOMPARE(rects[1].top(), rects[0].top());  // the first line holds the first words
        for (std::size_t i = 1; i < rects.size(); ++i) {
            if (rects[i].top() == rects[i - 1].top())
                QVERIFY2(rects[i].right() <= rects[i - 1].left(), qPrintable(word(i)));  // from the right
            else
                QVERIFY2(rects[i].top() > rects[i - 1].top(), qPrintable(word(i)));  // then the next line down
        }
        QVERIFY(rects.back().top() > rects.front().top());  // wrapped

        // The gesture on the second word, through where the layout draws it.
        box->verticalScrollBar()->setValue(0);
        const QPoint at = rects[1].center() - QPoint(box->horizontalScrollBar()->value(), 0);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selectedText(), second);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), second);
        // The whole text, selected by keys (Ctrl+A is a command of the analysis window).
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), box->toPlainText());
    }

    // The analysis window's Strong-tagged Hebrew (words stored in reading order) reads from the
    // right too.
    // The BHS walk to the interlinear window: a right-click on a word of Genèse 1:1, then
    // « Genèse 1:1 interlinéaire hébreu/français ». Each Hebrew word carries the renderings of
    // its own Strong number, once, and the words read from the right, line after line.
    void interlinearHebrewGlossesEachWordInReadingOrder_data() {
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QStringList>("words");   // in verse order, as the BHS text writes them
        QTest::addColumn<QStringList>("titles");  // each word's renderings (shf.dat), or their start
        QTest::newRow("1:1") << "1"
                             << QStringList{"tyviareB>", "ar'B'", "~yhil{a/", "tae", "~yim;V'h;", "taew>", "`#r,a'h'"}
                             << QStringList{"beginning chief (-est) first (-fruits part time) principal thing",
                                            "choose create (creator) cut down dispatch do make (fat)", "angels exceeding God",
                                            "(As such unrepresented in English.)", "air astrologer heaven (-s)",
                                            "(As such unrepresented in English.)",
                                            "X common country earth field ground land nations way + wilderness world"};
        QTest::newRow("1:3") << "3"
                             << QStringList{"rm,aY{w;", "~yhil{a/", "yhiy>", "rAa", "yhiy>w;", "`rAa"}
                             << QStringList{"answer appoint avouch", "angels exceeding God", "beacon altogether be",
                                            "bright clear + day light", "beacon altogether be", "bright clear + day light"};
    }
    void interlinearHebrewGlossesEachWordInReadingOrder() {
        QFETCH(QString, verse);
        QFETCH(QStringList, words);
        QFETCH(QStringList, titles);
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", verse);
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "~yhil{a/");
        QVERIFY(menu);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text() == QString::fromUtf8("Genèse 1:%1 interlinéaire hébreu/français").arg(verse))
                item = a;
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settle();
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        WebView* view = Forms::get<frmInterlineaire>()->ctlResultat->webView();
        QVERIFY(!webtest::loadedText(view).isEmpty());
        // The links as drawn: by line from the top, on a line from the right.
        const QString script = QStringLiteral(
            "Array.from(document.querySelectorAll('a[title]')).map(a => { const r = a.getBoundingClientRect();"
            " return [Math.round(r.top), -Math.round(r.right), a.textContent.trim(), a.title]; })"
            ".sort((p, q) => p[0] - q[0] || p[1] - q[1]).map(p => p[2] + '|' + p[3]).join('\\n')");
        const QStringList drawn = webtest::evaluate(view, script).toString().split(QLatin1Char('\n'));
        QStringList drawnWords;
        for (const QString& link : drawn) drawnWords << link.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(drawnWords, words);
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(drawn[i].section(QLatin1Char('|'), 1).startsWith(titles[i]), qPrintable(drawn.join(" / ")));

        // A blank stands between each word and the next one on its line, the line's last word
        // too (the letters' extent, from the right one's left edge to the left one's right edge).
        const QString gapsScript = QStringLiteral(
            "(() => { const boxes = Array.from(document.querySelectorAll('a[title] font')).map(f => {"
            " const t = f.firstChild; const r = document.createRange();"
            " r.setStart(t, t.data.search(/\\S/)); r.setEnd(t, t.data.trimEnd().length);"
            " return r.getBoundingClientRect(); });"
            " return boxes.slice(1).map((b, i) => Math.round(boxes[i].top) === Math.round(b.top)"
            " ? Math.round(boxes[i].left - b.right) : 'line').join(' '); })()");
        const QString gaps = webtest::evaluate(view, gapsScript).toString();
        for (const QString& gap : gaps.split(QLatin1Char(' ')))
            QVERIFY2(gap == QLatin1String("line") || gap.toInt() >= 4, qPrintable(gaps));
    }

    // The Greek word menu's apparatus on Jean 1:1: the UBS4 entry's lines, wrapped by the word
    // processor between "ἀρχῇ" and "ἠν", keep those two words apart.
    void apparatusFromTheWordMenuKeepsWrappedWordsApart() {
        frmBible* w = bibleOn("NA27", "Jean", "1", "1");
        QVERIFY(w);
        QMenu* menu = rightClick(w->txtPassage, "lo,goj");
        QVERIFY(menu);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text() == QString::fromUtf8("Apparat critique : variantes pour Jean 1:1")) item = a;
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settle();
        QTRY_VERIFY(Forms::isLoaded<frmApparat>() && Forms::get<frmApparat>()->isVisible());
        const QString shown = webtest::loadedText(Forms::get<frmApparat>()->resultat);
        QVERIFY2(shown.contains(QStringLiteral("{A} \u1F10\u03BD \u1F00\u03C1\u03C7\u1FC7 \u1F20\u03BD \u1F41 \u03BB\u1F79\u03B3\u03BF\u03C2 p66 p75")), qPrintable(shown));
    }

    // The same verse in a window too narrow for one line: the second line goes on where the
    // first stops.
    void interlinearHebrewWrapsInReadingOrder() {
        frmBible* w = bibleOn("BHS", W("Genèse"), "1", "2");
        QVERIFY(w);
        w->mnuAutomatos_Click();
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        WebView* view = Forms::get<frmInterlineaire>()->ctlResultat->webView();
        QVERIFY(!webtest::loadedText(view).isEmpty());
        const QString script = QStringLiteral(
            "Array.from(document.querySelectorAll('a[title]')).map(a => { const r = a.getBoundingClientRect();"
            " return [Math.round(r.top), -Math.round(r.right), a.textContent.trim()]; })"
            ".sort((p, q) => p[0] - q[0] || p[1] - q[1]).map(p => p[0] + ' ' + p[2]).join('\\n')");
        const QStringList drawn = webtest::evaluate(view, script).toString().split(QLatin1Char('\n'));
        QStringList drawnWords;
        QSet<QString> lines;
        for (const QString& link : drawn) {
            lines << link.section(QLatin1Char(' '), 0, 0);
            drawnWords << link.section(QLatin1Char(' '), 1);
        }
        QVERIFY2(lines.size() > 1, qPrintable(drawn.join(" / ")));
        const QStringList verseOrder{"#r,a'h'w>", "ht'y>h'", "Wht{", "Whb{w'", "%v,x{w>", "l[;", "yneP>", "~Aht>",
                                     "x;Wrw>", "~yhil{a/", "tp,x,r;m>", "l[;", "yneP>", "`~yiM'h;"};
        QCOMPARE(drawnWords, verseOrder);
    }

    void bhsPlusReadsRightToLeft() {
        frmBible* w = bibleOn("BHS+", W("Genèse"), "1", "1");
        QVERIFY(w);
        QVERIFY(w->txtPassage->toPlainText().contains("tysarb"));
        const QRect first = rectOf(w->txtPassage, "tysarb");
        const QRect second = rectOf(w->txtPassage, "arb");
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.right() < first.left());
    }

    // A message in place of a Greek verse is drawn in the interface's letters; the next verse of
    // the text in its Greek font again.
    void aMessageInPlaceOfAVerseIsInTheInterfaceLetters() {
        frmBible* w = bibleOn("Platon", "Hippias Mineur", "1", "1");
        QVERIFY(w);
        QCOMPARE(w->txtPassage->toPlainText(), QString("Livre non disponible."));
        QCOMPARE(w->txtPassage->font().family(), QApplication::font().family());
        w = bibleOn("Platon", "Symposium", "1", "1");
        QVERIFY(w);
        QVERIFY(w->txtPassage->toPlainText().startsWith("1 Dokw/"));
        QCOMPARE(w->txtPassage->font().family(), QString("Bwgrkn"));
    }

    // The WHM window on Genèse 1:1: every word's short French gloss comes from its Strong entry.
    void whmWindowShowsTheGlosses() {
        frmBible* w = bibleOn("WHM", W("Genèse"), "1", "1");
        QVERIFY(w);
        frmWHM* whm = Forms::get<frmWHM>();
        QTRY_VERIFY(whm->isVisible());
        QCOMPARE(whm->lstWHM->count(), 7);
        QStringList glosses;
        for (int i = 0; i < whm->lstWHM->count(); ++i) {
            whm->lstWHM->scrollToItem(whm->lstWHM->item(i));
            QTest::mouseClick(whm->lstWHM->viewport(), Qt::LeftButton, {},
                              whm->lstWHM->visualItemRect(whm->lstWHM->item(i)).center());
            settle();
            glosses << whm->lstWHM->item(i)->text() + " = " + whm->lblDefinitionFr->text();
        }
        // Each word with the gloss of its number; the object marker (0853, "As such unrepresented
        // in English") has none.
        const QStringList expected = {
            "tyvarb = beginning chief",
            "arb = choose create",
            "~yhla = angels exceeding God",
            "ta = ",
            "~ymvh = air astrologer heaven",
            "taw = ",
            "#rah = X common country earth field ground land nations way + wilderness world",
        };
        QCOMPARE(glosses, expected);

        // The interlinear page of the verse: each word's gloss in its tooltip.
        QTest::mouseClick(whm->btnInterlineaire, Qt::LeftButton);
        settle();
        const auto page = dataFolder().read("\\modules\\TC\\temp.htm");
        QVERIFY(page);
        QVERIFY(toQt(*page).contains("title = 'beginning chief"));
        QVERIFY(toQt(*page).contains("title = 'choose create"));
    }
};

ORVANEL_UI_TEST_MAIN(WordGesturesTest)
#include "word_gestures_test.moc"
