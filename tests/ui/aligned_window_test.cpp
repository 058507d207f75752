#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/frmBHSLXX.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/platform/text.h"
#include "core/analysis/passage.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "core/text/lines.h"
#include "ui_test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kGenese = QString::fromUtf8("Genèse");
const QString kNewTestament = QString::fromUtf8("Le module BHS/LXX n'est disponible que pour l'Ancien Testament.");

// The analysis windows that exist now, the default one and any other.
int analysisWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<frmBible*>(w) != nullptr;
    return n;
}

void rememberPassage(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
    QVERIFY(dataFolder().writeWhole("\\tools\\prefs.ini",
                                    fromQt(version + "\r\n" + book + "\r\n" + chapter + "\r\n" + verse + "\r\n")));
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// From the data: the Greek column of a verse of the aligned Genesis, as the pop-ups give it
// (notes out, lower case, final sigma "j").
QStringList alignedGreek(const QString& key) {
    const auto file = dataFolder().read("\\modules\\parallel\\Genese");
    if (!file) return {QStringLiteral("(no file)")};
    QStringList out;
    bool in = false;
    orvanel::LineCursor lines(*file);
    for (std::string_view line; lines.next(line);) {
        const QString text = toQt(line);
        if (!in) {
            in = text.startsWith(key) && (text.size() == key.size() || !text.at(key.size()).isDigit());
            continue;
        }
        if (text.isEmpty()) break;
        QString greek = text.mid(text.indexOf(QLatin1Char('\t')) + 1).toLower();
        greek.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
        greek = greek.trimmed().replace(QStringLiteral("s "), QStringLiteral("j "));
        if (greek.endsWith(QLatin1Char('s'))) greek.back() = QLatin1Char('j');
        out << greek;
    }
    return out;
}

// The Verse Glossor's boxes in the order of the page: pop-up text, top and right edge.
QVariantList boxes(frmInterlineaire* w) {
    return webtest::evaluate(w->ctlResultat->webView(),
                             "[...document.querySelectorAll('a.info')].map(a => { const r = a.getBoundingClientRect();"
                             " return [a.querySelector('span').textContent, r.top, r.right]; })")
        .toList();
}

QStringList popUps(frmInterlineaire* w) {
    QStringList out;
    for (const QVariant& box : boxes(w)) out << box.toList().value(0).toString();
    return out;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

class AlignedWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    frmBHSLXX* windowAt(const QString& book, const QString& chapter, const QString& verse) {
        frmBHSLXX* w = Forms::get<frmBHSLXX>();
        w->cboLivre->setEditText(book);
        w->txtChapitre->setText(chapter);
        w->txtverset->setText(verse);
        w->btnGo_Click();
        return w;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadShowsGenesisOneOne() {
        frmBHSLXX* w = Forms::get<frmBHSLXX>();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Parallel Aligned Hebrew-Aramaic and Greek Texts of Jewish Scriptures"));
        QCOMPARE(w->cboLivre->count(), 45);
        QCOMPARE(w->cboLivre->itemText(6), QString::fromUtf8("Josué [A]"));
        QCOMPARE(w->cboLivre->currentText(), kGenese);
        QCOMPARE(w->lstHebreu->font().family(), QStringLiteral("Bwhebb"));
        QVERIFY(w->lstGrec->font().bold());
        // Genèse 1:1, not the block of Genèse 1:10 that follows it in the file.
        QCOMPARE(items(w->lstGrec), (QStringList{"en arxh|", "epoihsen", "o qeoj", "", "ton ouranon", "kai",
                                                 "thn ghn"}));
        QCOMPARE(w->lstHebreu->count(), 7);
        QCOMPARE(w->lstHebreu->item(4)->text(), QStringLiteral("~ymvh"));
        QVERIFY(w->lblMot->text().isEmpty());
        QVERIFY(messages_.isEmpty());
    }

    void typingAndSteppingTheVerse() {
        frmBHSLXX* w = Forms::get<frmBHSLXX>();
        w->txtverset->setFocus();
        // Clearing the box shows nothing new.
        w->txtverset->clear();
        QCOMPARE(w->lstGrec->count(), 7);
        // Each keystroke shows a verse: 1, then 10.
        QTest::keyClick(w->txtverset, Qt::Key_1);
        QCOMPARE(w->lstGrec->count(), 7);
        QTest::keyClick(w->txtverset, Qt::Key_0);
        QCOMPARE(items(w->lstGrec), (QStringList{"kai ekalesen", "o qeoj", "thn xhran", "ghn"}));

        w->txtverset->setText(QStringLiteral("3b"));
        QTest::mouseClick(w->lblsuivant, Qt::LeftButton);
        QCOMPARE(w->txtverset->text(), QStringLiteral("4"));
        QCOMPARE(w->lstGrec->item(0)->text(), QStringLiteral("kai eiden"));
        // No lower bound: an empty box steps to -1, which no key line holds.
        w->txtverset->clear();
        QTest::mouseClick(w->lblprecedent, Qt::LeftButton);
        QCOMPARE(w->txtverset->text(), QStringLiteral("-1"));
        QCOMPARE(w->lstHebreu->count(), 0);
        QCOMPARE(w->lstGrec->count(), 0);
    }

    void aClickShowsTheEquivalentOfTheWord() {
        frmBHSLXX* w = windowAt(kGenese, "1", "2");
        QCOMPARE(w->lstHebreu->count(), w->lstGrec->count());
        // The notes of the verse, markers gone from the words.
        QCOMPARE(w->Text1->toPlainText(),
                 QString::fromUtf8("3Diff. de l'éd. Göttingen\n11mot équivalent trouvé plus loin dans le texte"));
        QCOMPARE(w->lstGrec->item(2)->text(), QStringLiteral("aoratoj"));

        QTest::mouseClick(w->lstHebreu->viewport(), Qt::LeftButton, {},
                          w->lstHebreu->visualItemRect(w->lstHebreu->item(2)).center());
        QCOMPARE(w->lblMotNumero->text(), QStringLiteral("2"));
        QCOMPARE(w->lstGrec->currentRow(), 2);
        QCOMPARE(w->lblMot->text(), QStringLiteral("aoratoj"));
        QCOMPARE(w->lblMot->font().family(), QStringLiteral("Grenet"));
        QCOMPARE(w->lblMot->font().pointSize(), 22);
        QVERIFY(w->lblMot->font().bold());
        // The other way round: the Hebrew word in the Hebrew font.
        w->lstGrec->setCurrentRow(5);
        QCOMPARE(w->lblMot->text(), w->lstHebreu->item(5)->text());
        QCOMPARE(w->lblMot->font().family(), QStringLiteral("Bwhebb"));
        QCOMPARE(w->lstHebreu->currentRow(), 5);

        // The next verse's notes replace these; a book without a row empties lists and label.
        windowAt(kGenese, "1", "3");
        QVERIFY(w->Text1->toPlainText().isEmpty());
        windowAt(QString::fromUtf8("Josué"), "1", "1");
        QCOMPARE(w->lstHebreu->count(), 0);
        QVERIFY(w->lblMot->text().isEmpty());
        windowAt(QString::fromUtf8("Josué [A]"), "1", "1");
        QCOMPARE(w->lstGrec->item(2)->text(), QStringLiteral("to teleuthsai"));
        QVERIFY(messages_.isEmpty());
    }

    void closeLabelPutsTheAnalysisWindowOnTheHebrewText() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("LSG"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        frmBHSLXX* w = Forms::get<frmBHSLXX>();
        w->show();
        QTest::mouseClick(w->Label1, Qt::LeftButton);
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("BHS"));
        QVERIFY(!bible->txtPassage->toPlainText().trimmed().isEmpty());
        QVERIFY(!Forms::isLoaded<frmBHSLXX>());
    }

    void analysisWindowOnBhsLxx() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("BHS/LXX"), kGenese, QStringLiteral("1"), QStringLiteral("5"));
        bible->btnGo_Click();
        QCOMPARE(bible->bhsLxxRuns(), 1);
        QVERIFY(Forms::isLoaded<frmBHSLXX>());
        frmBHSLXX* w = Forms::get<frmBHSLXX>();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->txtverset->text(), QStringLiteral("5"));
        QCOMPARE(w->lstGrec->count(), 13);
        QCOMPARE(w->lstGrec->item(12)->text(), QStringLiteral("mia"));  // digits and quotes out
        QCoreApplication::processEvents();
        QVERIFY(!messages_.contains(kNewTestament));

        // The Westminster window's side view runs it on the analysis window's passage.
        bible->cboVersion->setEditText(QStringLiteral("LSG"));
        bible->txtChapitre->setText(QStringLiteral("1"));
        Forms::get<frmWTM>()->btnListe->click();
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("BHS/LXX"));
        QCOMPARE(bible->bhsLxxRuns(), 2);
        QCOMPARE(w->txtverset->text(), QStringLiteral("5"));
    }

    // The Verse Glossor left open follows the verse asked in the analysis window: its caption,
    // its page, and the keys, as when it opens.
    void verseGlossorLeftOpenShowsTheVerseAsked() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("BHS/LXX"), kGenese, QStringLiteral("1"), QStringLiteral("2"));
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:2"));
        for (const QString& verse : {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3")}) {
            bible->activateWindow();
            QTRY_VERIFY(bible->isActiveWindow());
            QTest::mouseClick(bible->txtVerset, Qt::LeftButton);
            // (Ctrl+A is a command of this window: the verse is cleared key by key.)
            QTest::keyClick(bible->txtVerset, Qt::Key_End);
            while (!bible->txtVerset->text().isEmpty()) QTest::keyClick(bible->txtVerset, Qt::Key_Backspace);
            QTest::keyClicks(bible->txtVerset, verse);
            QTest::mouseClick(bible->btnGo, Qt::LeftButton);
            QCOMPARE(Forms::get<frmInterlineaire>(), w);
            QCOMPARE(w->windowTitle(), kGenese + QStringLiteral(" 1:") + verse);
            const QStringList expected = sorted(alignedGreek(QStringLiteral("Gen 1:") + verse));
            QVERIFY(expected.size() > 3);
            QTRY_COMPARE_WITH_TIMEOUT(sorted(popUps(w)), expected, 10000);
            QTRY_VERIFY2(w->isActiveWindow(), qPrintable(verse));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The pointer on בראשית of Genèse 1:1: its pop-up « en arxh| » reads left to right, the iota
    // subscript of its last letter after that letter, not apart at the left of the word.
    void aPopUpKeepsTheSignAfterItsLastLetter() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("BHS/LXX"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->show();
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WebView* view = w->ctlResultat->webView();
        QTRY_VERIFY_WITH_TIMEOUT(popUps(w).contains(QStringLiteral("en arxh|")), 10000);
        const QString box = QStringLiteral("[...document.querySelectorAll('a.info')].find(a => "
                                           "a.querySelector('span').textContent == 'en arxh|')");
        const QVariantList centre =
            webtest::evaluate(view, QStringLiteral("(function(){var r=%1.getBoundingClientRect();"
                                                   "return [r.left+r.width/2,r.top+r.height/2];})()")
                                        .arg(box))
                .toList();
        QCOMPARE(centre.size(), 2);
        QTRY_VERIFY(view->focusProxy());
        QTest::mouseMove(view->focusProxy(), QPoint(centre[0].toInt(), centre[1].toInt()));
        // The left edges of the pop-up's first letter and of its last sign, once it shows.
        const QString edges = QStringLiteral(
                                  "(function(){var s=%1.querySelector('span');if(getComputedStyle(s).display=='none')"
                                  "return [];var t=s.querySelector('font').firstChild,r=document.createRange();"
                                  "var at=function(i){r.setStart(t,i);r.setEnd(t,i+1);return r.getBoundingClientRect().left;};"
                                  "return [at(0),at(t.data.length-1)];})()")
                                  .arg(box);
        QVariantList shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = webtest::evaluate(view, edges).toList()).size() == 2, 10000);
        QVERIFY2(shown[1].toDouble() > shown[0].toDouble(),
                 qPrintable(QStringLiteral("first %1, last %2").arg(shown[0].toDouble()).arg(shown[1].toDouble())));
    }

    // A verse too long for one line wraps as Hebrew reads: its first word at the right of the
    // first line, each next word to the left of the one before or on a lower line.
    void aWrappedVerseReadsFromTheRightLineByLine() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("BHS/LXX"), kGenese, QStringLiteral("1"), QStringLiteral("2"));
        bible->show();
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        frmInterlineaire* w = Forms::get<frmInterlineaire>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList verse = alignedGreek(QStringLiteral("Gen 1:2"));
        QTRY_VERIFY_WITH_TIMEOUT(sorted(popUps(w)) == sorted(verse), 10000);
        QVariantList shown = boxes(w);
        QStringList inPage = popUps(w);
        // The page may list the boxes either way; they are taken in the verse's order.
        if (inPage != verse) {
            std::reverse(shown.begin(), shown.end());
            std::reverse(inPage.begin(), inPage.end());
        }
        QCOMPARE(inPage, verse);
        const double viewWidth = webtest::evaluate(w->ctlResultat->webView(), "document.documentElement.clientWidth").toDouble();
        QVERIFY2(shown.first().toList().value(2).toDouble() > viewWidth * 0.8, "the first word stands at the right");
        int lines = 1;
        for (int i = 1; i < shown.size(); ++i) {
            const QVariantList before = shown.at(i - 1).toList(), box = shown.at(i).toList();
            const double top = box.value(1).toDouble(), topBefore = before.value(1).toDouble();
            if (top > topBefore + 1) {
                ++lines;
                continue;
            }
            QVERIFY2(std::abs(top - topBefore) <= 1 && box.value(2).toDouble() < before.value(2).toDouble(),
                     qPrintable(QStringLiteral("word %1 (%2) after word %3").arg(i + 1).arg(inPage.at(i)).arg(i)));
        }
        QVERIFY2(lines > 1, "Genèse 1:2 wraps in this window");
    }

    // NA27 Jean 1:1 shown, « BHS/LXX » typed in the version box, the go button: the message
    // alone, in a box and in the verse box, the book left as it was (not Genèse shown unasked).
    void newTestamentBookGivesTheMessageOnly() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("NA27"), QStringLiteral("Jean"), QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        bible->show();
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        messages_.clear();
        QLineEdit* version = bible->cboVersion->lineEdit();
        QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
        QTest::keyClick(version, Qt::Key_End);
        QTest::keyClick(version, Qt::Key_Home, Qt::ShiftModifier);  // Ctrl+A is a program key here
        QTest::keyClicks(version, QStringLiteral("BHS/LXX"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton, {}, bible->btnGo->rect().center());
        QTRY_COMPARE(messages_, QStringList{kNewTestament});
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Jean"));
        QVERIFY(!Forms::isLoaded<frmBHSLXX>());
        // The empty verse box says the same, not that a Verse Glossor shows the verse.
        QVERIFY(bible->verseNotice->isVisible());
        QCOMPARE(bible->verseNotice->text(), kNewTestament);
    }

    void mainWindowGoOnBhsLxx() {
        frmMain* main = Forms::frmMain();
        main->chkFenetres->setChecked(false);
        frmBible* bible = Forms::get<frmBible>();
        const auto go = [&](const QString& book, const QString& verse) {
            main->cboVersions->setEditText(QStringLiteral("BHS/LXX"));
            main->cboLivre->setEditText(book);
            main->cboChapitre->setEditText(QStringLiteral("1"));
            main->cboverset->setEditText(verse);
            main->btnGo_Click();
        };
        go(kGenese, QStringLiteral("3"));
        QCOMPARE(bible->bhsLxxRuns(), 1);
        QCOMPARE(Forms::get<frmBHSLXX>()->lstGrec->count(), 6);
        // The same verse again: the analysis window's verse box does not change, the go runs it.
        go(kGenese, QStringLiteral("3"));
        QCOMPARE(bible->bhsLxxRuns(), 2);
        QCoreApplication::processEvents();
        QVERIFY(!messages_.contains(kNewTestament));
        go(QStringLiteral("Jean"), QStringLiteral("1"));
        QTRY_COMPARE(messages_.count(kNewTestament), 1);
    }

    // The analysis window's load shows the remembered passage; the windows its route opens
    // (BHS/LXX: the aligned texts, then the Verse Glossor, which reads the analysis window)
    // find the window being built, never build another one. Every version of its list.
    void rememberedPassageLoadsOneAnalysisWindow_data() {
        QTest::addColumn<QString>("version");
        for (std::string_view v : kAnalysisVersionList)
            if (v != "--" && v != "**") QTest::newRow(std::string(v).c_str()) << toQt(v);
    }
    void rememberedPassageLoadsOneAnalysisWindow() {
        QFETCH(QString, version);
        rememberPassage(version, kGenese, QStringLiteral("1"), QStringLiteral("1"));
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(Forms::get<frmBible>(), bible);
        QCOMPARE(analysisWindows(), 1);
        QCOMPARE(bible->cboVersion->currentText(), version);
        if (version == QStringLiteral("BHS/LXX")) {
            QVERIFY(bible->bhsLxxShown());
            QCOMPARE(Forms::get<frmBHSLXX>()->lstHebreu->count(), 7);
            QVERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
        }
    }

    // The same remembered passage, the analysis window closed: the main window's go on BHS/LXX
    // loads it once and shows the verse.
    void mainWindowGoLoadsTheClosedAnalysisWindowOnce() {
        rememberPassage(QStringLiteral("BHS/LXX"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY(!Forms::isLoaded<frmBible>());
        main->cboVersions->setEditText(QStringLiteral("BHS/LXX"));
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("1"));
        QTest::mouseClick(main->btnGo, Qt::LeftButton);
        QCOMPARE(analysisWindows(), 1);
        QVERIFY(Forms::get<frmBible>()->bhsLxxShown());
        QCOMPARE(Forms::get<frmBHSLXX>()->lstHebreu->count(), 7);
        QTRY_VERIFY(Forms::isLoaded<frmInterlineaire>() && Forms::get<frmInterlineaire>()->isVisible());
    }
};

ORVANEL_UI_TEST_MAIN(AlignedWindowTest)
#include "aligned_window_test.moc"
