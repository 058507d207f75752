#include "core/morphology/hebrew/wtm_reader.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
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
        QCOMPARE(whm->windowTitle(), QStringLiteral("  WHM : Analyse morphologique"));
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
        QCOMPARE(wtm->lblNbOcc->text(), QStringLiteral("1 occ. dans 1 verset"));  // <01254> once in neg.txt
        QVERIFY(!wtm->dictionaryFirstLine.empty());
        // "Ouvrir le Dictionnaire" shows it.
        wtm->Command3_Click();
        QVERIFY(dictionary->isVisible());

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
