#include "ui/analysis/frmBible.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/morphology/greek/frmAutomatos.h"
#include "ui/morphology/greek/frmRechercheMorphologique.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

class GreekMorphologyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;

    frmBible* display(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, chapter, verse);
        w->btnGo_Click();
        return w;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        // The sample data set: parsed Jean 1 and Genèse 1.
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        setMessageHook([](const MessageRequest&) {});
    }
    void cleanup() { Forms::unloadAll(); }

    void popupShowsWordLemmaAndAnalysis() {
        display("NA27", "Jean", "1", "1");
        const auto a = showGreekWordAnalysis("lo,goj", "NA27");
        QVERIFY(a);
        auto* p = Forms::get<frmAnalyseMorphologique>();
        QVERIFY(p->isVisible());
        QCOMPARE(p->lblMot->text(), QString("lo,goj"));
        QCOMPARE(p->lblVientde->text(), QString("lo,goj"));
        QCOMPARE(p->lblanalyse2->text(), QString("nnmsc"));
        QVERIFY(p->lblAnalyse->text().startsWith("nom"));
        // The first sense of the Greek–French lexicon, when the sample data is made.
        if (QFile::exists(QString::fromStdString((std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data" /
                                                  "lex" / "DicogrNT2.csv").string())))
            QCOMPARE(p->lblDefinition->text(), QString("parole"));
        // The full definition: the dictionary window on the lemma's bare letters.
        p->lblDefinition_Click();
        auto* dictionary = Forms::get<frmDicoGrNT>();
        QVERIFY(dictionary->isVisible());
        QCOMPARE(dictionary->txtRecherche->text(), QString("logoj"));
        // The assistant was loaded hidden and preset with the code.
        auto* s = Forms::get<frmAssistant>();
        QVERIFY(!s->isVisible());
        QCOMPARE(s->cbo[0]->currentText(), QString("nom (n)"));
        // Other versions: nothing.
        QVERIFY(!showGreekWordAnalysis("lo,goj", "LSG"));
    }

    void searchFromPopupIconAndFromCommand() {
        display("NA27", "Jean", "1", "1");
        QVERIFY(showGreekWordAnalysis("lo,goj", "NA27"));
        Forms::get<frmAnalyseMorphologique>()->Image1_Click();
        auto* s = Forms::get<frmAssistant>();
        QVERIFY(s->isVisible());
        QVERIFY(s->lstPassages->count() > 0);
        QCOMPARE(s->lstPassages->item(0)->text(), QString("Joh 1:1 "));
        const QString compte = s->lblOcc->text();
        QVERIFY(compte.contains("occurrence"));
        Forms::unloadAll();

        // "Recherche morphologique": the first hit shows its verse and the word form.
        frmBible* b = display("NA27", "Jean", "1", "3");
        QVERIFY(openMorphologicalSearch("pa,nta"));
        s = Forms::get<frmAssistant>();
        QVERIFY(s->isVisible());
        QCOMPARE(s->txtRecherche->text(), QString("pa=j"));
        QVERIFY(s->lstPassages->count() > 0);
        QCOMPARE(b->txtVerset->text(), QString("3"));
        QCOMPARE(s->Label1->text(), QString("pa,nta "));
        QVERIFY(!openMorphologicalSearch("xyz"));
    }

    void lxxWordWithoutItemShowsEmptyLemma() {
        display("LXX", QString::fromUtf8("Genèse"), "1", "1");
        QVERIFY(showGreekWordAnalysis("qeo.j", "LXX"));
        auto* p = Forms::get<frmAnalyseMorphologique>();
        QCOMPARE(p->lblVientde->text(), QString("qeo,j"));
        QVERIFY(showGreekWordAnalysis("zzz", "LXX"));
        QCOMPARE(p->lblMot->text(), QString("zzz"));
        QCOMPARE(p->lblVientde->text(), QString());
        QCOMPARE(p->lblAnalyse->text(), QString());
    }

    void wordAndLemmaOpenTheFormConcordance() {
        display("LXX", QString::fromUtf8("Genèse"), "1", "1");
        QVERIFY(showGreekWordAnalysis("qeo.j", "LXX"));
        QList<launch::Request> asked;
        launch::setRecorder([&asked](launch::Request& r) {
            asked << r;
            return true;
        });
        auto* p = Forms::get<frmAnalyseMorphologique>();
        p->Image3_Click();  // the analysis window's text
        p->lblVientde_Click();
        launch::setRecorder({});
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].target, QString("frmVoruDurodu"));
        QCOMPARE(asked[0].args, (QStringList{"LXX", "qeo.j"}));
        QCOMPARE(asked[1].args, (QStringList{"NA27", "qeo,j"}));
        QVERIFY(!p->isVisible());
    }

    void hoverWindowAnalysesLxxWord() {
        display("LXX", QString::fromUtf8("Genèse"), "1", "1");
        QVERIFY(!frmAutomatos::isShownNow());
        QVERIFY(!Forms::isLoaded<frmAutomatos>());  // asking created nothing
        auto* h = Forms::get<frmAutomatos>();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QVERIFY(h->RichTextBox1->toPlainText().startsWith("en <1722> arch <746> "));
        // The pointer on the first character: index 0.
        const QRect r = h->RichTextBox1->cursorRect(h->RichTextBox1->textCursor());
        h->RichTextBox1_MouseMove(QPoint(r.left() + 1, r.center().y()));
        QCOMPARE(h->Label1->text(), QString("en"));
        QCOMPARE(h->lblStrong->text(), QString("1722"));
        QVERIFY(h->lblMorpho->isVisible());
    }

    void hoverWindowWhmTooltipAndOtherVersions() {
        // The WHM verse's first word sends the analysis window to "BHS+" (its Strong number):
        // the hover window is asked with the version box on "WHM".
        display("WHM", QString::fromUtf8("Genèse"), "1", "1");
        auto* h = Forms::get<frmAutomatos>();
        Forms::get<frmBible>()->cboVersion->setEditText("WHM");
        QVERIFY(dataFolder().writeWhole("\\modules\\WHM\\temp2.txt", "\r\ntyvar@Pp Ncfsa\r\narb@Vqp3ms\r\n"));
        h->RichTextBox1->clear();
        h->RichTextBox1_MouseMove(QPoint(5, 5));  // no word: the first non-empty line's code
        QCOMPARE(h->RichTextBox1->toolTip(), QString("Pp Ncfsa"));
        Forms::unloadAll();

        display("LSG", QString::fromUtf8("Genèse"), "1", "1");
        h = Forms::get<frmAutomatos>();
        QVERIFY(h->windowTitle().startsWith("Verse Glossor : "));
        const QRect r = h->RichTextBox1->cursorRect(h->RichTextBox1->textCursor());
        h->RichTextBox1_MouseMove(QPoint(r.left() + 1, r.center().y()));
        QCOMPARE(h->Label1->text(), QString("Au"));
        QCOMPARE(h->lblStrong->text(), QString());
    }

    void olderWindowListsItsOwnHits() {
        display("NA27", "Jean", "1", "1");
        QVERIFY(showGreekWordAnalysis("lo,goj", "NA27"));
        auto* w = frmRechercheMorphologique::openFromPopup();
        QVERIFY(w->isVisible());
        QVERIFY(!Forms::get<frmAnalyseMorphologique>()->isVisible());
        w->Command2_Click();
        QCOMPARE(w->txtNouveauCode->text(), QString("nnms"));
        QCOMPARE(w->lstPassages->count(), Forms::get<frmAssistant>()->lstPassages->count());
    }

    void assistantBoxesRebuildAndParticiple() {
        display("NA27", "Jean", "1", "1");
        QVERIFY(showGreekWordAnalysis("h+n", "NA27"));  // a finite verb preset
        auto* s = Forms::get<frmAssistant>();
        QCOMPARE(s->cbo[1]->currentText(), QString("indicatif (i)"));
        // Entering the second box twice: each list holds its items once, and the word's
        // criteria stay in their boxes.
        s->cbo2_GotFocus();
        s->cbo2_GotFocus();
        QCOMPARE(s->cbo[1]->count(), 6);
        QCOMPARE(s->cbo[1]->currentText(), QString("indicatif (i)"));
        QVERIFY(s->cbo[6]->isHidden());
        s->cbo[1]->setCurrentIndex(s->cbo[1]->findText("participe (p)"));
        s->cbo3_GotFocus();
        QVERIFY(!s->cbo[6]->isHidden());
        QCOMPARE(s->cbo[6]->count(), 2);
        QCOMPARE(s->cbo[4]->itemText(0), QString("nominatif (n)"));
        // The chart button writes the listed verses.
        s->txtRecherche->setText("lo,goj");
        s->fctRechercheMorphologique("lo,goj (nnmsc)");
        s->btnStats_Click();
        const auto lines = dataFolder().read("\\tools\\temp.txt");
        QVERIFY(lines);
        QVERIFY(lines->starts_with("Joh 1:1 \r\n"));
        s->fctRechercheMorphologique("zzz (nnmsc)");
        QCOMPARE(s->lblOcc->text(), QString("0 passages"));
        QCOMPARE(s->Label1->text(), QString());
    }

    void lsjAddressesAreEncodedWebAddresses() {
        const QUrl u = adresseLSJ("lo,goj");
        QCOMPARE(u.scheme(), QString("https"));
        QVERIFY(u.toString().contains("/hopper/text.jsp?doc="));
        const QString m = adresseMorphologieLSJ("a b&a").toString(QUrl::FullyEncoded);
        QVERIFY2(m.contains("l=a%20b%26a&la=greek"), qPrintable(m));
    }
};

ORVANEL_UI_TEST_MAIN(GreekMorphologyTest)
#include "greek_morphology_test.moc"
