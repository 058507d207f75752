#include "core/concordance/concordance_pages.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/concordance/frmConcord.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/display/messages.h"
#include "ui/hebrew/frmBHSAnalyse.h"
#include "ui/hebrew/frmMorphoLex2.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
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

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

class HebrewStrongTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

    QStringList userFiles() const {
        QStringList out;
        for (const QString& sub : QStringList{"tools", "modules/bhs", "modules/TC"})
            for (const QString& f : QDir(user_->path() + "/" + sub).entryList(QDir::Files)) out << sub + "/" + f;
        return out;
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

    void entryWindowListsTheVersesOfTheNumber() {
        frmStrongWHM* w = frmStrongWHM::openFor("0430");
        w->show();
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Définition pour Strong n°0430"));
        QVERIFY(!w->txtStrong->toPlainText().isEmpty());
        const int collapsed = w->height();

        w->Label2_Click();
        QVERIFY(w->height() > collapsed);
        // Gen 1:4 holds the tag twice: listed and counted once.
        QCOMPARE(items(w->lstResultat), (QStringList{"Gen 1:1", "Gen 1:2", "Gen 1:3", "Gen 1:4"}));
        QCOMPARE(w->Label2->text(), QString::fromUtf8("4 versets trouvés (LSG)"));
        w->Label1_Click();
        QCOMPARE(QApplication::clipboard()->text(), QString("Gen 1:1,Gen 1:2,Gen 1:3,Gen 1:4"));

        // "^" empties the list and restores the link, the references stay for the copy.
        w->Command1_Click();
        QCOMPARE(w->height(), collapsed);
        QCOMPARE(w->lstResultat->count(), 0);
        QCOMPARE(w->Label2->text(), QString("Rechercher les occurrences de ce mot"));
        w->Label1_Click();
        QCOMPARE(QApplication::clipboard()->text(), QString("Gen 1:1,Gen 1:2,Gen 1:3,Gen 1:4"));

        // A second showing for another number: caption, entry and search all follow it.
        frmStrongWHM::openFor("09999");
        w->Label2_Click();
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Définition pour Strong n°09999"));
        QCOMPARE(w->lstResultat->count(), 0);
        QCOMPARE(w->Label2->text(), QString::fromUtf8("0 verset trouvé (LSG)"));
        w->Label1_Click();
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QVERIFY(messages_.isEmpty());
    }

    // The entry's French renderings start a line of their own (shf.dat: two lines of 07225).
    void renderingsStandOnTheirOwnLine() {
        frmStrongWHM* w = frmStrongWHM::openFor("07225");
        QVERIFY2(w->txtStrong->toPlainText().contains(
                     QStringLiteral("principal thing.\nLSG - beginning chief (-est) first (-fruits part time) principal thing; 50")),
                 qPrintable(w->txtStrong->toPlainText()));
    }

    void hitOpensItsVerseInLsg() {
        frmStrongWHM* w = frmStrongWHM::openFor("05216");
        w->Label2_Click();
        QCOMPARE(items(w->lstResultat), QStringList{"Psa 119:105"});
        w->lstResultat->setCurrentRow(0);
        w->lstResultat_Click();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("LSG"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Psaumes"));
        QCOMPARE(bible->txtChapitre->text(), QString("119"));
        QCOMPARE(bible->txtVerset->text(), QString("105"));
        QCOMPARE(w->txtPassage->toPlainText(), bible->txtPassage->toPlainText());
    }

    void formsOfANumberAndTheirConcordance() {
        fctFormesBHS("0776");
        QVERIFY(Forms::isLoaded<frmMorphoLex2>());
        frmMorphoLex2* forms = Forms::get<frmMorphoLex2>();
        QCOMPARE(items(forms->lstMots), (QStringList{"Urah", "Urahw"}));
        QCOMPARE(forms->windowTitle(), QString(" 2 formes"));

        forms->lstMots->setCurrentRow(0);
        forms->lstMots_Click();
        frmConcord* concord = Forms::get<frmConcord>();
        QCOMPARE(concord->cboChoix->currentText(), QString("TM*"));
        QCOMPARE(concord->txtMots->text(), QString("#rah"));

        forms->Label1_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmMorphoLex2>());

        fctFormesBHS("09999");
        QCOMPARE(Forms::get<frmMorphoLex2>()->windowTitle(), QString(" 0 forme"));
        // The forms stay in memory: no scratch list is written.
        QVERIFY(!userFiles().contains("tools/temp.txt"));
    }

    // A click on a form (letters only) finds the verses of the pointed Masoretic text that hold
    // it, and marks it there.
    void clickedFormFindsTheVersesThatHoldIt_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("verse");
        QTest::newRow("Gen 1:1") << "07225" << "tysarb" << "tyvarb" << " 1 occurrence dans  1 verset." << "Gen 1:1";
        // הארץ in 1:1; the וְהָאָרֶץ of 1:2 begins with its vav (python on the letters of tm.txt).
        QTest::newRow("final letter") << "0776" << "Urah" << "#rah" << " 1 occurrence dans  1 verset." << "Gen 1:1";
    }
    void clickedFormFindsTheVersesThatHoldIt() {
        QFETCH(QString, number);
        QFETCH(QString, form);
        QFETCH(QString, searched);
        QFETCH(QString, counts);
        QFETCH(QString, verse);
        fctFormesBHS(fromQt(number));
        frmMorphoLex2* forms = Forms::get<frmMorphoLex2>();
        QVERIFY(QTest::qWaitForWindowExposed(forms));
        const QList<QListWidgetItem*> found = forms->lstMots->findItems(form, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QRect place = forms->lstMots->visualItemRect(found[0]);
        QTest::mouseClick(forms->lstMots->viewport(), Qt::LeftButton, {}, place.center());
        frmConcord* concord = Forms::get<frmConcord>();
        QCOMPARE(concord->txtMots->text(), searched);
        const auto page = dataFolder().read(concordance::kScratchPage);
        QVERIFY(page);
        const QString html = toQt(*page);
        QVERIFY2(html.contains(counts), qPrintable(html.left(400)));
        QVERIFY(html.contains(QStringLiteral("<strong>&nbsp;&nbsp; %1 </strong>").arg(verse)));
        QVERIFY(html.contains(QStringLiteral("<font color ='red'>")));
        QVERIFY(messages_.isEmpty());
    }

    void taggedFrenchWordOpensItsEntry() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "LSG+", QString::fromUtf8("Genèse"), "1", "1");
        bible->btnGo_Click();
        settle();
        messages_.clear();

        targets::fctLireStrongNEG("commencement");
        QVERIFY(messages_.isEmpty());
        frmResultatStrong* strong = Forms::get<frmResultatStrong>();
        QCOMPARE(strong->lblNStrong->text(), QString("Strong : 7225"));

        targets::fctLireStrongNEG("Au");
        QCOMPARE(messages_, QStringList{QString::fromUtf8("Ce mot n'est pas apparenté à un numéro Strong")});
    }

    void bhsWordPopUpThroughTheWhmWindow() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "BHS", QString::fromUtf8("Genèse"), "1", "1");
        bible->btnGo_Click();
        settle();

        std::string word = "~yhla";
        fctDbleClickBHS(word);
        settle();
        frmBHSAnalyse* popup = Forms::get<frmBHSAnalyse>();
        QVERIFY(popup->isVisible());
        // The analysis window shows the verse in "WHM"; decoding a word in frmWHM leaves it there.
        QCOMPARE(bible->cboVersion->currentText(), QString("WHM"));
        QVERIFY(Forms::isLoaded<frmWHM>());
        frmWHM* whm = Forms::get<frmWHM>();
        QVERIFY(!whm->isVisible());
        QCOMPARE(whm->lstWHM->currentRow(), 2);
        QCOMPARE(popup->lblMot->text(), QString("~yhla"));
        // Genesis 1:1's third word, decoded from its WHM analysis.
        QCOMPARE(popup->lblVientde->text(), QString("~yhla"));
        QCOMPARE(popup->lblAnalyse->text(), QString("nom commun, masculin pluriel absolu"));

        // A prefixed form finds the same word; a word the verse lacks leaves the texts empty.
        word = "~yhlaw";
        fctDbleClickBHS(word);
        QCOMPARE(Forms::get<frmWHM>()->lstWHM->currentRow(), 2);
        word = "qqqq";
        fctDbleClickBHS(word);
        QCOMPARE(popup->lblAnalyse->text(), QString());
        QCOMPARE(popup->lblVientde->text(), QString());

        // Selah gets its fixed texts without a look-up.
        word = "hls";
        fctDbleClickBHS(word);
        QCOMPARE(popup->lblAnalyse->text(), QString("Terme liturgico-musical indiquant probablement une pause"));

        // "X": back to the BHS text, the WHM window unloaded.
        popup->Label2_Click();
        settle();
        QCOMPARE(bible->cboVersion->currentText(), QString("BHS"));
        QVERIFY(!Forms::isLoaded<frmWHM>());
        QVERIFY(!Forms::isLoaded<frmBHSAnalyse>());
    }

    void maqqefPartsAreOfferedInStoredOrder() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, "BHS", QString::fromUtf8("Genèse"), "1", "1");
        bible->btnGo_Click();
        settle();

        std::string word = "ta-~yhla-";
        fctDbleClickBHS(word);
        QVERIFY(Forms::isLoaded<frmBHSChoix>());
        frmBHSChoix* choice = Forms::get<frmBHSChoix>();
        QCOMPARE(items(choice->lstChoix), (QStringList{"ta", "~yhla"}));
        frmBHSAnalyse* popup = Forms::get<frmBHSAnalyse>();
        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->lblMot->text(), QString("ta-~yhla-"));

        choice->lstChoix->setCurrentRow(1);
        choice->lstChoix_Click();
        settle();
        QVERIFY(!Forms::isLoaded<frmBHSChoix>());
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->lblMot->text(), QString("~yhla"));
        QCOMPARE(Forms::get<frmWHM>()->lstWHM->currentRow(), 2);
        // The parts and the verse items stay in memory.
        for (const QString& scratch : QStringList{"modules/bhs/strongtemp.txt", "modules/TC/temp.txt"})
            QVERIFY2(!userFiles().contains(scratch), qPrintable(scratch));
    }
};

ORVANEL_UI_TEST_MAIN(HebrewStrongTest)
#include "hebrew_strong_test.moc"
