// The passage print window: its openers, the go action on both texts and on other version
// texts, copy, the word under the pointer and its analysis, and the printed page read back.
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/shell/questions.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/studytools/frmPrint.h"
#include "analysis_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEnginePage>
#include <memory>
#include <utility>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

frmPrint* printWindow() { return Forms::isLoaded<frmPrint>() ? Forms::get<frmPrint>() : nullptr; }

// The analysis window on a passage, as its go button shows it.
frmBible* analysisOn(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
    frmBible* bible = Forms::get<frmBible>();
    analysistest::fillPassage(bible, version, book, chapter, verse);
    bible->btnGo_Click();
    return bible;
}

// A range typed in the verse box of the analysis window on Jean 1 of a version, then Enter,
// as the user opens the print window; nullptr when the analysis window never got the keyboard.
frmPrint* rangeTypedInTheAnalysisWindow(const QString& version, const QString& range) {
    frmBible* bible = analysisOn(version, "Jean", "1", "1");
    bible->show();
    bible->activateWindow();
    if (!QTest::qWaitForWindowActive(bible)) return nullptr;
    QTest::mouseClick(bible->txtVerset, Qt::LeftButton, {}, bible->txtVerset->rect().center());
    QTest::keyClicks(bible->txtVerset, range);
    QTest::keyClick(bible->txtVerset, Qt::Key_Return);
    return printWindow();
}

// A point inside the character at an index of the box (viewport pixels).
QPoint insideCharacter(QTextEdit* box, int index) {
    QTextCursor cursor(box->document());
    cursor.setPosition(index);
    const QRect gap = box->cursorRect(cursor);
    return {gap.left() + 2, gap.center().y()};
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class PassagePrintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QStringList titles_;

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        titles_.clear();
        setMessageHook([this](const MessageRequest& m) {
            messages_ << m.text;
            titles_ << m.title;
        });
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void contextOnNa27OpensTheGreekRange() {
        frmBible* bible = analysisOn("NA27", "Jean", "1", "1");
        bible->mnuContexte_Click();
        frmPrint* w = printWindow();
        QVERIFY(w && w->isVisible() && !w->isModal());
        QCOMPARE(w->windowTitle(), QString("Jean 1:1-11"));
        QCOMPARE(w->cboversion->currentText(), QString("NA27"));
        QCOMPARE(w->txtverset2->text(), QString("11"));
        QCOMPARE(w->rtf->font().family(), QString("Bwgrkn"));
        QCOMPARE(w->rtf->font().pointSize(), 14);
        const QString text = w->rtf->toPlainText();
        // Verse numbers kept, labels and diacritics gone; verse 11 is the last.
        QVERIFY2(text.startsWith("1 En arch hn o logoj( kai o logoj"), qPrintable(text));
        QVERIFY(text.contains(" 2 outoj hn en arch"));
        QVERIFY(text.contains(" 11 eij ta idia"));
        QVERIFY(!text.contains(" 12 "));
        QCOMPARE(bible->cboVersion->currentText(), QString("NA27"));
        QVERIFY(messages_.isEmpty());

        // Copy: the plain text on the clipboard.
        w->Command3_Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void loadStepCopiesTheAnalysisVerse() {
        frmBible* bible = analysisOn("NA27", "Jean", "1", "1");
        bible->txtPassage->setPlainText(toQt("VEn avrch/| h+n o` lo,goj( kai."));
        analysistest::fillPassage(bible, "NA27", "Jean", "1", "5-8");
        frmPrint* w = Forms::get<frmPrint>();
        QCOMPARE(w->cboversion->currentText(), QString("NA27"));
        QCOMPARE(w->cboversion->count(), 2);
        QCOMPARE(w->cboLivre->count(), 66);
        QCOMPARE(w->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(w->txtverset->text(), QString("5"));
        QVERIFY(w->txtChapitre2->text().isEmpty() && w->txtverset2->text().isEmpty());
        // The load step also takes "(" away.
        QCOMPARE(w->rtf->toPlainText(), QString("En arch hn o logoj kai"));
        QCOMPARE(w->rtf->font().family(), bible->txtPassage->font().family());

        // Focus on the last-chapter box: it takes the first chapter.
        w->txtChapitre2->setText("9");
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(w->txtChapitre2, &focus);
        QCOMPARE(w->txtChapitre2->text(), QString("1"));
    }

    void goActionOnVersionTexts() {
        frmBible* bible = analysisOn("LSG", "Jean", "1", "1");
        frmPrint* w = Forms::get<frmPrint>();
        w->cboLivre->setEditText("Jean");
        w->txtChapitre->setText("1");
        w->txtChapitre2->setText("1");
        w->txtverset->setText("4");
        w->txtverset2->setText("5");
        w->cboversion->setEditText("LSG");
        w->btnGo_Click();
        QCOMPARE(w->windowTitle(), QString("Jean 1:4-5"));
        QCOMPARE(w->rtf->toPlainText(), toQt("4 En elle \xE9tait la vie, et la vie \xE9tait la lumi\xE8re des hommes. "
                                             "5 La lumi\xE8re luit dans les t\xE9n\xE8" "bres, et les t\xE9n\xE8"
                                             "bres ne l'ont point re\xE7ue."));
        QCOMPARE(w->rtf->font().family(), QString("Times"));
        QCOMPARE(w->rtf->font().pointSize(), 11);

        // Same verse and chapter: only the caption. Same verse in two chapters is a range.
        w->txtverset->setText("2");
        w->txtverset2->setText("2");
        const QString before = w->rtf->toPlainText();
        w->btnGo_Click();
        QCOMPARE(w->windowTitle(), QString("Jean 1:2"));
        QCOMPARE(w->rtf->toPlainText(), before);
        w->txtChapitre2->setText("2");
        w->btnGo_Click();
        // The sample's Jean 1 ends at verse 51 and has no chapter 2: the range shown ends there.
        QCOMPARE(w->windowTitle(), QString("Jean 1:2-51"));
        QVERIFY(w->rtf->toPlainText().startsWith("2 Elle"));
        // The text stops before 2:2: the verses it lacks are said.
        QCOMPARE(messages_, QStringList{toQt("Les versets Jean 2:1-2 sont introuvables dans la version \xAB LSG \xBB.")});
        messages_.clear();

        // A version text other than "NA27" and "LSG": the message, then the window closes.
        w->cboversion->setEditText("lsg");
        w->btnGo_Click();
        QCOMPARE(messages_, QStringList{"Fonction non disponible"});
        QCOMPARE(bible->cboVersion->currentText(), QString("lsg"));
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>());
    }

    // What the text lacks of a range typed in the window is said by its verses; a verse box
    // that holds no number is refused, the text and the title shown staying as they were.
    void aRangeTheTextLacksIsSaid_data() {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");  // the title afterwards
        QTest::addColumn<QString>("text");     // the text afterwards begins so; empty: unchanged
        // The sample's Matthieu 1 ends at verse 2.
        QTest::newRow("the text ends first")
            << "Matthieu" << "1" << "5" << "Les versets Matthieu 1:3-5 sont introuvables dans la version « LSG »."
            << "Matthieu 1:1-2" << "1 Généalogie de Jésus-Christ";
        QTest::newRow("one verse past the end")
            << "Matthieu" << "1" << "3" << "Le verset Matthieu 1:3 est introuvable dans la version « LSG »."
            << "Matthieu 1:1-2" << "1 Généalogie de Jésus-Christ";
        QTest::newRow("last verse in letters")
            << "Jean" << "1" << "zz" << "Le passage Jean 1:1-zz est introuvable dans la version « LSG »."
            << "Jean 1:4-5" << "";
        QTest::newRow("first verse in letters")
            << "Jean" << "abc" << "3" << "Le passage Jean 1:abc-3 est introuvable dans la version « LSG »."
            << "Jean 1:4-5" << "";
        QTest::newRow("reversed")
            << "Jean" << "5" << "1"
            << "Le passage Jean 1:5-1 est à l'envers : le dernier verset (1:1) vient avant le premier (1:5)."
            << "Jean 1:4-5" << "";
    }
    void aRangeTheTextLacksIsSaid() {
        QFETCH(QString, book);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        analysistest::fillPassage(Forms::get<frmBible>(), "LSG", "Jean", "1", "4-5");
        Forms::get<frmBible>()->goRequested();
        frmPrint* w = printWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Jean 1:4-5"));
        const QString before = w->rtf->toPlainText();
        messages_.clear();
        titles_.clear();

        typing::typeInto(w->cboLivre, book);
        for (const auto& [box, typed] : {std::pair{w->txtverset, first}, std::pair{w->txtverset2, last}}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
        }
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QTRY_COMPARE(messages_, QStringList{message});
        // The box is captioned with the window's name.
        QCOMPARE(titles_, QStringList{QStringLiteral("Context Glossor")});
        QCOMPARE(w->windowTitle(), caption);
        const QString after = w->rtf->toPlainText();
        if (text.isEmpty()) QCOMPARE(w->txtverset2->text(), last);
        if (text.isEmpty()) QCOMPARE(after, before);
        else QVERIFY2(after.startsWith(text) && after.contains(" 2 Abraham") && !after.contains(" 3 "), qPrintable(after));
    }

    // Genèse 1 has 31 verses in the sample: an end typed past them is said, and the range shown,
    // the title and the printed heading end at verse 31.
    void anEndPastTheChapterEndsWhereTheTextDoes() {
        analysistest::fillPassage(Forms::get<frmBible>(), "LSG", "Genèse", "1", "1-2");
        Forms::get<frmBible>()->goRequested();
        QTRY_VERIFY(printWindow() && printWindow()->isVisible());
        frmPrint* w = printWindow();
        messages_.clear();
        QTest::mouseClick(w->txtverset2, Qt::LeftButton, {}, w->txtverset2->rect().center());
        QTest::keyClick(w->txtverset2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtverset2, "99");
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QTRY_COMPARE(messages_, QStringList{"Les versets Genèse 1:32-99 sont introuvables dans la version « LSG »."});
        QCOMPARE(w->windowTitle(), QString("Genèse 1:1-31"));
        QCOMPARE(w->txtverset2->text(), QString("31"));
        const QString text = w->rtf->toPlainText();
        QVERIFY2(text.startsWith("1 Au commencement") && text.contains(" 31 Dieu vit tout"), qPrintable(text));

        bool printed = false;
        w->printRequested = [&printed] { printed = true; };
        QTest::mouseClick(w->Command6, Qt::LeftButton, {}, w->Command6->rect().center());
        QTRY_VERIFY(printed);
        QString page;
        w->ctlResultat->webView()->page()->toPlainText([&page](const QString& t) { page = t; });
        QTRY_VERIFY(!page.isEmpty());
        QVERIFY2(page.contains("LSG: Genèse 1:1 - 1:31") && !page.contains("99"), qPrintable(page));
    }

    void missingTextIsSaid() {
        QTemporaryDir empty;
        setDataFolder(DataFolder(empty.path().toStdString(), user_->path().toStdString()));
        analysistest::fillPassage(Forms::get<frmBible>(), "LSG", "Jean", "1", "3-5");
        Forms::get<frmBible>()->goRequested();
        QVERIFY(messages_.contains(toQt("Le fichier \\modules\\lsg\\lsgfr.txt est introuvable ou vide.")));
        QCOMPARE(printWindow()->rtf->toPlainText(), QString());
    }

    void contextOnARefusedVersionLeavesNoWindow() {
        frmBible* bible = analysisOn("LXX", "Jean", "1", "1");
        bible->mnuContexte_Click();
        QCOMPARE(messages_, QStringList{"Fonction non disponible"});
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>());
    }

    void rangeInTheAnalysisWindowOpensTheLsgVerses() {
        frmBible* bible = analysisOn("LSG", "Jean", "1", "1");
        bible->show();
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        // A click empties the verse box; the range typed, then Enter.
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton, {}, bible->txtVerset->rect().center());
        QTest::keyClicks(bible->txtVerset, "3-5");
        QVERIFY(!printWindow());  // typing asks for nothing yet
        QTest::keyClick(bible->txtVerset, Qt::Key_Return);
        frmPrint* w = printWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Jean 1:3-5"));
        const QString text = w->rtf->toPlainText();
        QVERIFY2(text.startsWith("3 Toutes choses") && text.contains(" 5 La lumi") && !text.contains(" 6 "),
                 qPrintable(text));
        QCOMPARE(bible->txtVerset->text(), QString("3-5"));
        // The verses exist: the analysis window says where they are shown, not that they are missing.
        QVERIFY(messages_.isEmpty());
        QCOMPARE(bible->verseNotice->text(),
                 QString::fromUtf8("Le passage Jean 1:3-5 s'ouvre dans la fenêtre d'impression par la touche Entrée."));

        // The window's own book box on a book that lacks the range: said, and the title still
        // names the verses the window shows.
        w->cboLivre->setCurrentText("Matthieu");
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(w->windowTitle(), QString("Jean 1:3-5"));
        QCOMPARE(w->rtf->toPlainText(), text);
        messages_.clear();

        // Closed, then a book change run by the program: the window stays closed.
        w->Command1_Click();
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>());
        bible->cboLivre->setEditText("Matthieu");
        bible->btnGo_Click();
        QVERIFY(!Forms::isLoaded<frmPrint>());

        // A range the text lacks: said, and no empty window.
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::mouseClick(bible->txtVerset, Qt::LeftButton, {}, bible->txtVerset->rect().center());
        QTest::keyClicks(bible->txtVerset, "3-5");
        QTest::keyClick(bible->txtVerset, Qt::Key_Return);
        QCOMPARE(messages_, QStringList{QString::fromUtf8("Le passage Matthieu 1:3-5 est introuvable dans la version « LSG ».")});
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>() || !printWindow()->isVisible());
    }

    void wordUnderThePointerAndItsAnalysis() {
        analysisOn("NA27", "Jean", "1", "1");
        Forms::get<frmBible>()->mnuContexte_Click();
        frmPrint* w = printWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString passage = w->windowTitle();
        QVERIFY2(passage.startsWith("Jean 1:1"), qPrintable(passage));
        w->rtf->setPlainText("kai logoj ou_toj");
        // The first letter of the text, a whole Bwgrkn word from any of its letters, a blank.
        QCOMPARE(w->RichWordOver(insideCharacter(w->rtf, 0)), QString("kai"));
        QCOMPARE(w->RichWordOver(insideCharacter(w->rtf, 7)), QString("logoj"));
        QCOMPARE(w->RichWordOver(insideCharacter(w->rtf, 11)), QString("ou_toj"));
        QCOMPARE(w->RichWordOver(insideCharacter(w->rtf, 3)), QString());

        // The hook: caption (in Greek letters) and panel follow the word; a blank keeps the panel's
        // page, and the caption names the passage again.
        w->rtf_MouseMove(insideCharacter(w->rtf, 1));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("και"));
        QCOMPARE(w->lblInfo->text(), QString("kai"));
        QString panel = webtest::loadedText(w->web->webView());
        QVERIFY2(panel.startsWith("kai") && panel.contains("Analyse:") && panel.contains(toQt("D\xE9" "finition:")),
                 qPrintable(panel));
        w->rtf_MouseMove(insideCharacter(w->rtf, 3));
        QCOMPARE(w->windowTitle(), passage);
        QCOMPARE(webtest::loadedText(w->web->webView()), panel);

        // A real pointer move over the text drives the hook.
        QTest::mouseMove(w->rtf->viewport(), insideCharacter(w->rtf, 6));
        QTRY_COMPARE(w->windowTitle(), QString::fromUtf8("λογος"));

        // With "LSG" in the version box the hook does nothing.
        w->cboversion->setEditText("LSG");
        w->rtf_MouseMove(insideCharacter(w->rtf, 1));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("λογος"));
        QCOMPARE(w->lblInfo->text(), QString("logoj"));
    }

    // The range typed in the analysis window's verse box: no word of the Greek text keeps a
    // breathing or accent sign, and the pointer on ἦν and on οὗτος gives their own analyses
    // (with "h+n" left in the text it gave the article ἡ, and "ou_toj" nothing).
    void pointerOnWordsThatHadBreathingAndCircumflex() {
        frmPrint* w = rangeTypedInTheAnalysisWindow("NA27", "1-2");
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString text = w->rtf->toPlainText();
        QCOMPARE(text, QString("1 En arch hn o logoj( kai o logoj hn proj ton qeon( kai qeoj hn o logoj "
                               "2 outoj hn en arch proj ton qeon"));

        const struct {
            int at;               // a letter of the word in the text
            const char* caption;  // the word in Greek letters
            const char* analysis;
            const char* definition;
        } words[] = {
            {static_cast<int>(text.indexOf("arch ")) + 5, "ην",
             "Analyse: verbe, imparfait indicatif, 3ème pers. singulier",
             "+ agree, be, have (+ charge of), hold, use, was(-t), were"},
            // Its item in whpar.txt wraps: "logov 3056" ends a line, " {N-NSM}" begins the next.
            {static_cast<int>(text.indexOf("o logoj(")) + 4, "λογος",
             "Analyse: nom, nominatif singulier masculin", "account, cause, communication"},
            {static_cast<int>(text.indexOf(" 2 ")) + 4, "ουτος",
             "Analyse: pronom démonstratif, nominatif singulier masculin",
             "he (it was that), hereof, it, she, such as"},
        };
        for (const auto& word : words) {
            QTest::mouseMove(w->rtf->viewport(), insideCharacter(w->rtf, word.at));
            QTRY_COMPARE(w->windowTitle(), QString::fromUtf8(word.caption));
            QTRY_VERIFY2(webtest::loadedText(w->web->webView()).contains(QString::fromUtf8(word.definition)),
                         qPrintable(webtest::loadedText(w->web->webView())));
            QVERIFY2(webtest::loadedText(w->web->webView()).contains(QString::fromUtf8(word.analysis)),
                     qPrintable(webtest::loadedText(w->web->webView())));
        }
    }

    void latinAnalysisWhenTheAnalysisWindowReadsVulgate() {
        analysisOn("NA27", "Jean", "1", "1");
        Forms::get<frmBible>()->mnuContexte_Click();
        frmPrint* w = printWindow();
        QVERIFY(w);
        Forms::get<frmBible>()->cboVersion->setEditText("Vulgate");
        w->rtf->setPlainText("Verbum erat");
        w->rtf_MouseMove(insideCharacter(w->rtf, 2));
        // Every second line of the entry up to the next head, run together as plain text.
        QCOMPARE(webtest::loadedText(w->web->webView()), QString("verb-um N 2 2 ACC S N verbum, verbi N N"));
    }

    // No blank band: without an analysis to show, the text reaches down to the row of controls
    // at the window's foot; a word's analysis takes the lower part, under the row, to the foot.
    void theTextAndThePanelFillTheWindow() {
        frmPrint* w = rangeTypedInTheAnalysisWindow("LSG", "3-5");
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        const auto rowOf = [w] {
            QRect row;
            for (QWidget* c : std::initializer_list<QWidget*>{w->cboversion, w->cboLivre, w->txtChapitre, w->txtverset,
                                                              w->txtChapitre2, w->txtverset2, w->btnGo, w->Command3,
                                                              w->Command6})
                row |= c->geometry();
            return row;
        };
        const auto shows = [w](const QRect& r) { return QStringLiteral("%1..%2 of %3").arg(r.top()).arg(r.bottom()).arg(w->height()); };
        QRect row = rowOf();
        QCOMPARE(w->rtf->y(), 0);
        QVERIFY2(w->rtf->geometry().bottom() >= row.top() - 1, qPrintable("text " + shows(w->rtf->geometry()) + ", row " + shows(row)));
        QVERIFY2(row.bottom() >= w->height() - 4, qPrintable("row " + shows(row)));
        QVERIFY(!w->web->isVisibleTo(w));

        // A Greek word under the pointer: its analysis under the row, down to the foot.
        w->cboversion->setEditText("NA27");
        Forms::get<frmBible>()->cboVersion->setEditText("NA27");
        w->rtf->setPlainText("kai logoj");
        QTest::mouseMove(w->rtf->viewport(), insideCharacter(w->rtf, 1));
        QTRY_VERIFY(w->web->isVisibleTo(w));
        row = rowOf();
        QVERIFY2(w->rtf->geometry().bottom() >= row.top() - 1, qPrintable("text " + shows(w->rtf->geometry()) + ", row " + shows(row)));
        QVERIFY2(w->web->y() <= row.bottom() + 2 && w->web->geometry().bottom() >= w->height() - 4,
                 qPrintable("panel " + shows(w->web->geometry()) + ", row " + shows(row)));
        QVERIFY(webtest::loadedText(w->web->webView()).startsWith("kai"));

        // The next passage shown: the panel goes, the text takes its room again.
        w->cboversion->setEditText("LSG");
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QTRY_VERIFY(!w->web->isVisibleTo(w));
        QVERIFY(rowOf().bottom() >= w->height() - 4);
        // The word the panel was analysing is not drawn over the text once the panel is gone.
        QCOMPARE(w->lblInfo->text(), QString("kai"));
        QVERIFY(!w->lblInfo->isVisibleTo(w));
    }

    // "Contexte" from the analysis window hands the keys to the print window: Escape then
    // closes it, and asks nothing about quitting the program.
    void contextTakesTheKeyboard() {
        QStringList questions;
        setQuestionHook([&questions](const QuestionRequest& q) {
            questions << q.text;
            return QMessageBox::No;
        });
        frmBible* bible = analysisOn("NA27", "Jean", "1", "1");
        bible->show();
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        bible->mnuContexte_Click();
        frmPrint* w = printWindow();
        QVERIFY(w);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>());
        setQuestionHook({});
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join('\n')));
    }

    void escapeUnloads() {
        analysisOn("LSG", "Jean", "1", "3-5")->goRequested();
        frmPrint* w = printWindow();
        QVERIFY(w && w->btnGo->isDefault());
        QTest::keyClick(w->txtverset, Qt::Key_Escape);
        QTRY_VERIFY(!Forms::isLoaded<frmPrint>());
    }

    void printedPageReadBack() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdffonts").isEmpty())
            QSKIP("poppler-utils missing (scripts/packages.txt)");
        analysisOn("NA27", "Jean", "1", "1");
        Forms::get<frmBible>()->mnuContexte_Click();
        frmPrint* w = printWindow();
        QVERIFY(w);
        const QString pdf = user_->filePath("page.pdf");
        QWebEnginePage* page = w->ctlResultat->webView()->page();
        QSignalSpy written(page, &QWebEnginePage::pdfPrintingFinished);
        w->printRequested = [&] { page->printToPdf(pdf); };
        w->Command6_Click();
        QVERIFY(written.wait(30000));
        QVERIFY(written.first().at(1).toBool());

        const QString text = run("pdftotext", {pdf, "-"});
        QVERIFY2(text.contains("NA27: Jean 1:1 - 1:11"), qPrintable(text));
        QVERIFY(text.contains("11 eij ta idia"));
        const QString fonts = run("pdffonts", {pdf});
        const QStringList greek = fonts.split('\n').filter("Bwgrkn");
        QVERIFY2(!greek.isEmpty() && greek.first().contains(" yes "), qPrintable(fonts));
    }
};

ORVANEL_UI_TEST_MAIN(PassagePrintTest)
#include "passage_print_test.moc"
