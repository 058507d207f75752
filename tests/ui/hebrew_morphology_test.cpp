#include "core/morphology/hebrew/wtm_reader.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/morphology/hebrew/bhs_word.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "analysis_test_helpers.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <utility>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kGenese = QString::fromUtf8("Genèse");

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

class HebrewMorphologyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    frmBible* analysisAt(const QString& version) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, kGenese, QStringLiteral("1"), QStringLiteral("1"));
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
        settle();
    }

    void whmVersionShowsTheWhmWindow() {
        frmBible* bible = analysisAt(QStringLiteral("WHM"));
        QVERIFY(Forms::isLoaded<frmWHM>());
        frmWHM* whm = Forms::get<frmWHM>();
        QVERIFY(whm->isVisible());
        QCOMPARE(whm->windowTitle(), QStringLiteral("WHM : Analyse morphologique"));
        QCOMPARE(items(whm->lstWHM), (QStringList{"tyvarb", "arb", "~yhla", "ta", "~ymvh", "taw", "#rah"}));
        QCOMPARE(whm->cboLivre->currentText(), kGenese);
        // The verse line is the BHS verse in the Bwhebb code: shin "v", final mem "~", final tsade "#".
        const QString line = whm->RichTextBox1->toPlainText();
        QVERIFY2(line.contains(QStringLiteral("tyviareB>")) && line.contains(QStringLiteral("~yim;V'h;")) &&
                     line.contains(QStringLiteral("#r,a'h'")),
                 qPrintable(line));
        QCOMPARE(whm->RichTextBox1->font().family(), QStringLiteral("Bwhebb"));
        // The first word is analysed: its lemma in Hebrew letters and its French analysis.
        QCOMPARE(whm->lstWHM->currentRow(), 0);
        QCOMPARE(whm->lblMotOriginal->text(), QStringLiteral("tyvar"));
        QVERIFY(whm->lblAnalyse->text().startsWith(QStringLiteral("nom")));
        QCOMPARE(QString::fromStdString(whm->txtstrong), QStringLiteral("07225"));
        // The word analysis reads "BHS+" itself: the analysis window stays on "WHM" and its verse.
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("WHM"));
        QCOMPARE(bible->txtPassage->toPlainText(), line);

        whm->lstWHM->setCurrentRow(1);
        QCOMPARE(whm->lblMotOriginal->text(), QStringLiteral("arb"));
        QVERIFY(whm->lblAnalyse->text().startsWith(QStringLiteral("verbe")));
        QCOMPARE(QString::fromStdString(whm->txtcode), QStringLiteral("vqp3ms"));

        // "ok" loads the verse named in the window's own boxes.
        whm->txtverset->setText(QStringLiteral("2"));
        whm->Command3_Click();
        QCOMPARE(whm->lstWHM->count(), 14);
        QCOMPARE(whm->lstWHM->currentRow(), 0);
        QVERIFY2(whm->RichTextBox1->toPlainText().contains(QStringLiteral("#r,a'h'w>")),
                 qPrintable(whm->RichTextBox1->toPlainText()));
        QCOMPARE(whm->lblMotOriginal->text(), QStringLiteral("#ra"));
        // A word whose display form begins with "-" (before a maqqef) keeps its own analysis.
        whm->lstWHM->setCurrentRow(5);
        QCOMPARE(whm->lstWHM->currentItem()->text(), QStringLiteral("-l["));
        QVERIFY(whm->lblAnalyse->text().startsWith(QStringLiteral("particule")));

        // The Brown-Driver-Briggs picture opens the PDF window under its caption.
        whm->imgBDB_Click();
        QVERIFY(Forms::isLoaded<frmPDF>());
        QCOMPARE(Forms::get<frmPDF>()->windowTitle(), QStringLiteral("The Abridged Brown-Driver-Briggs"));
    }

    // The verse box shows the whole verse, Genèse 1:1 and the longer 1:2 alike, without a
    // scroll, and the window stays on a 1024×768 screen.
    void whmVerseBoxShowsTheWholeVerse() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("WHM"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        frmWHM* whm = Forms::get<frmWHM>();
        QVERIFY(QTest::qWaitForWindowExposed(whm));
        QVERIFY(whm->frameGeometry().height() < 700);
        for (const QString& verse : {QStringLiteral("1"), QStringLiteral("2")}) {
            QTest::mouseDClick(whm->txtverset, Qt::LeftButton);
            whm->txtverset->selectAll();
            QTest::keyClicks(whm->txtverset, verse);
            QTest::mouseClick(whm->Command3, Qt::LeftButton);
            QTRY_VERIFY(whm->RichTextBox1->toPlainText().contains(verse == "1" ? QStringLiteral("#r,a'h'")
                                                                                 : QStringLiteral("#r,a'h'w>")));
            QCoreApplication::processEvents();
            QVERIFY2(whm->RichTextBox1->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("verse %1 scrolls by %2").arg(verse).arg(whm->RichTextBox1->verticalScrollBar()->maximum())));
            // Nothing of the window lies over the box.
            for (QWidget* w : whm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != whm->RichTextBox1 && w->isVisible()) QVERIFY(!w->geometry().intersects(whm->RichTextBox1->geometry()));
        }
    }

    // « ok » on a passage the tagged text lacks: the WHM window says so itself and keeps its
    // verse, its words and its analysis; its boxes name the verse shown again, and the analysis
    // window stays on that verse too.
    void whmRefusesAPassageItLacksAndKeepsItsVerse() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("WHM"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        frmWHM* whm = Forms::get<frmWHM>();
        QVERIFY(QTest::qWaitForWindowExposed(whm));
        const QString verseLine = whm->RichTextBox1->toPlainText();
        const QString analysis = whm->lblAnalyse->text();
        QVERIFY(!analysis.isEmpty());
        const struct {
            const char* chapter;
            const char* verse;
            const char* said;
        } cases[] = {
            {"999", "1", "Le verset Genèse 999:1 n'existe pas dans la version « WHM »."},
            {"1", "999", "Le verset Genèse 1:999 n'existe pas dans la version « WHM »."},
        };
        for (const auto& c : cases) {
            messages_.clear();
            for (auto [box, text] : {std::pair{whm->txtChapitre, c.chapter}, std::pair{whm->txtverset, c.verse}}) {
                QTest::mouseDClick(box, Qt::LeftButton);
                box->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(text));
            }
            QTest::mouseClick(whm->Command3, Qt::LeftButton);
            settle();
            QCOMPARE(messages_, QStringList{QString::fromUtf8(c.said)});
            QVERIFY(whm->isVisible());
            QCOMPARE(whm->RichTextBox1->toPlainText(), verseLine);
            QCOMPARE(items(whm->lstWHM), (QStringList{"tyvarb", "arb", "~yhla", "ta", "~ymvh", "taw", "#rah"}));
            QCOMPARE(whm->lblAnalyse->text(), analysis);
            QCOMPARE(whm->txtChapitre->text(), QStringLiteral("1"));
            QCOMPARE(whm->txtverset->text(), QStringLiteral("1"));
            QCOMPARE(bible->txtChapitre->text(), QStringLiteral("1"));
            QCOMPARE(bible->txtPassage->toPlainText(), verseLine);
        }
    }

    // Genèse 1:3 (WAYO.)MER )MR@vqw3ms): the analysis, the lemma and the whole definition, each
    // readable in its own place; after « ok » the analysis is there without a click on the word.
    void whmAnalysisLemmaAndDefinitionAreReadable() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("WHM"), kGenese, QStringLiteral("1"), QStringLiteral("3"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        frmWHM* whm = Forms::get<frmWHM>();
        QVERIFY(QTest::qWaitForWindowExposed(whm));
        auto check = [whm] {
            QCOMPARE(whm->lstWHM->currentRow(), 0);
            QCOMPARE(whm->lstWHM->item(0)->text(), QStringLiteral("rmayw"));
            QVERIFY2(whm->lblAnalyse->text().startsWith(QStringLiteral("verbe")), qPrintable(whm->lblAnalyse->text()));
            QCOMPARE(whm->lblMotOriginal->text(), QStringLiteral("rma"));
            QCOMPARE(whm->lblDefinitionFr->text(), QStringLiteral("answer appoint avouch bid boast self call certify challenge charge +"));
            const QList<QLabel*> stack{whm->lblAnalyse, whm->lblMotOriginal, whm->lblDefinitionFr, whm->lblInfo};
            for (int i = 0; i < stack.size(); ++i) {
                QLabel* l = stack[i];
                if (i < 3)
                    QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
                for (int j = i + 1; j < stack.size(); ++j)
                    QVERIFY2(!l->geometry().intersects(stack[j]->geometry()), qPrintable(l->text()));
            }
        };
        check();
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(whm->Command3, Qt::LeftButton);
        check();
    }

    // TM* closes Genèse 1:1 with its sof pasuq after הארץ: on the left of the line, as BHS does,
    // never beside בראשית.
    void tmStarSofPasuqClosesTheVerse() {
        frmBible* bible = analysisAt(QStringLiteral("TM*"));
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        const QString text = bible->txtPassage->toPlainText();
        QCOMPARE(text.count(QLatin1Char(':')), 1);
        const int sof = text.indexOf(QLatin1Char(':')), last = text.indexOf(QStringLiteral("Urah")),
                  first = text.indexOf(QStringLiteral("tysarb"));
        QVERIFY2(last >= 0 && first >= 0, qPrintable(text));
        auto xAt = [&](int pos) {
            bible->txtPassage->selectTextRange(pos, pos);
            return bible->txtPassage->cursorRect().x();
        };
        QVERIFY2(xAt(sof) < xAt(last) && xAt(last) < xAt(first), qPrintable(text));
    }

    void doubleClickedBhsWordOpensTheWestminsterWindow() {
        analysisAt(QStringLiteral("BHS"));
        Forms::frmMain();
        fctDbleClickBHS2(QStringLiteral("ar'B'"));
        QVERIFY(Forms::isLoaded<frmWTM>());
        frmWTM* wtm = Forms::get<frmWTM>();
        QVERIFY(wtm->isVisible());
        QCOMPARE(wtm->windowTitle(), QStringLiteral("Westminister Hebrew Morphology"));
        QCOMPARE(wtm->lstBHS2->count(), 7);
        QCOMPARE(wtm->lstBHS2->currentRow(), 1);
        QCOMPARE(items(wtm->lstLemme), QStringList{"arb"});
        QVERIFY(wtm->lblAnalyse->text().startsWith(QStringLiteral("verbe")));
        QCOMPARE(Forms::frmMain()->cboLivre->currentText(), kGenese);
        // The word was looked up in the Hebrew dictionary, loaded but not shown.
        QVERIFY(Forms::isLoaded<frmDicoHebreu>());
        frmDicoHebreu* dictionary = Forms::get<frmDicoHebreu>();
        QVERIFY(!dictionary->isVisible());
        QCOMPARE(dictionary->lblStrong->text(), QStringLiteral("Strong : 1254"));
        QCOMPARE(wtm->lblNbOcc->text(), dictionary->lblOcc->text());
        QCOMPARE(wtm->lblNbOcc->text(), QStringLiteral("1 occ. dans 1 verset (NEG)"));  // <01254> once in neg.txt
        QVERIFY(!wtm->dictionaryFirstLine.empty());
        // "Ouvrir le Dictionnaire" shows it.
        wtm->Command3_Click();
        QVERIFY(dictionary->isVisible());
        // "Consulter le Brown-Driver-Briggs": the lexicon's window under its name, as the WHM
        // window captions it.
        QTest::mouseClick(wtm->imgBDB, Qt::LeftButton, {}, wtm->imgBDB->rect().center());
        const QList<frmDocument*> documents = Forms::frmMain()->findChildren<frmDocument*>();
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.front()->windowTitle(), QStringLiteral("The Abridged Brown-Driver-Briggs"));

        // The first word: its prefix and its host, the host selected.
        wtm->lstBHS2->setCurrentRow(0);
        wtm->lstBHS2_Click();
        QCOMPARE(items(wtm->lstLemme), (QStringList{"b", "tyvar"}));
        QCOMPARE(wtm->lstLemme->currentRow(), 1);
        QVERIFY(wtm->lblAnalyse->text().startsWith(QStringLiteral("nom")));
    }

    void verseAnalysisPageFromTheMainWindow() {
        frmMain* main = Forms::frmMain();
        // The analysis window on another verse: the page is still the main window's verse.
        analysisAt(QStringLiteral("BHS"))->txtVerset->setText(QStringLiteral("3"));
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("1"));
        main->Command19_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmWTM>());
        const auto page = dataFolder().read(kWtmVersePage);
        QVERIFY(page);
        QVERIFY(toQt(*page).startsWith(
            QString::fromStdString(shelltest::kDeclared1252) + QString::fromUtf8("<font face = 'Arial' size = '3'><strong>Analyse morphologique de Genèse 1:1</font>")));
        QVERIFY(page->find("<a title='particule, pr") != std::string::npos);
        QCOMPARE(toQt(*page).count(QStringLiteral("Vient de :")), 7);
    }
};

ORVANEL_UI_TEST_MAIN(HebrewMorphologyTest)
#include "hebrew_morphology_test.moc"
