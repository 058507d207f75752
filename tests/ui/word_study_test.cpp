// The Greek word analyser and the root finder on small data: the dictionary box and the corpus
// double-click reach the analyser, the LSJ button adds its lines, the question's two answers,
// the "!" form page in a document window, and the root finder's search, click and copy.
#include "opener_stand_in.h"
#include "core/wordstudy/form_page.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/display/messages.h"
#include "ui/wordstudy/frmRoot.h"
#include "ui/wordstudy/frmZarudov.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/morphology/greek/clicklabel.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class WordStudyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_, user_;
    frmMain* main_ = nullptr;
    QStringList questions_, messages_;
    bool answerYes_ = false;
    QList<launch::Request> launched_;

    void write(const QString& relative, const QByteArray& bytes) { writeFile(data_->filePath(relative), bytes); }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q.text;
            return answerYes_ ? QMessageBox::Yes : QMessageBox::No;
        });
    }

    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        user_ = std::make_unique<QTemporaryDir>();
        write("modules/NA27/na27p.txt",
              "Joh 1:1  VEn evn (pd) avrch/| avrch, (ndfsc) o` o` (dnms) lo,goj lo,goj (nnmsc)\r\n"
              "Act 1:1  to.n o` (dams) lo,gon lo,goj (namsc)\r\n"
              "1Co 1:18  o` o` (dnms) lo,goj lo,goj (nnmsc) lo,goj lo,goj (nnmsc)\r\n");
        write("modules/LXX/lxx.txt", "Jdt 1:1  lo,goj lo,goj (nnmsc)\r\nGen 1:1  evn evn (pd)\r\n");
        write("modules/NA27/morph_NT.txt",
              "lo,goj lo,goj (nnmsc)\r\nlo,gon lo,goj (namsc)\r\nLo,goj lo,goj (nnmsc)\r\nlo,goj prolo,goj (x)\r\n");
        write("modules/HH/hjm.txt", "ILI 1:28 qeo/s@ngmsc lo/gos@nnmsc\r\nODY 1:21 pro/logos@nnmsc\r\n");
        write("modules/WHpars/morphwh.txt", "lo,goj lo,goj (nnmsc)\r\n");
        write("lex/lsjs.csv", "lo/goj;word, speech, the word by which the inward thought is expressed\r\nlo/gioj;eloquent\r\n");
        write("tools/greeknt.txt", "LOGOS<N NSM>LOGOS\r\nLOGOU<N GSM>LOGOS\r\n");
        write("modules/WHpars/whpar.txt", "Jean\r\n1:1 o 3588 {T-NSM} logov 3056 {N-NSM}\r\n");
        write("lex/robinson.dat", "N-NSM\r\nnoun, nominative singular masculine\r\n");
        write("lex/StrongNTfr.txt", "3056;parole; 339\r\n");
        write("tools/stylelien.txt", "<html><body>\r\n");
        write("tools/list_NA27.txt", "lo,goj 330\r\nlo,gou 1\r\navrch, 4\r\n");
        setDataFolder(DataFolder(data_->path().toStdString(), user_->path().toStdString()));
        questions_.clear();
        messages_.clear();
        launched_.clear();
        answerYes_ = false;
        main_ = Forms::frmMain();
        main_->show();
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dictionaryBoxAnalysesAndLsjClicksAddLines() {
        main_->optZarudov->setChecked(true);
        main_->txtDico->setText("logoj");
        main_->btnDico_Click();
        auto* z = Forms::get<frmZarudov>();
        QVERIFY(z->isVisible());
        QCOMPARE(z->lblVientde1->text(), QString("lo,goj"));
        QCOMPARE(z->txtCode->text(), QString("nnmsc"));
        QVERIFY(z->lblMot1->text().contains("nominatif"));
        QVERIFY(z->lblplus->isVisibleTo(z));
        QVERIFY(questions_.isEmpty());
        const QString gloss = z->lblTraduc1->text();
        for (int i = 0; i < 2; ++i) QTest::mouseClick(z->Picture1, Qt::LeftButton);
        QCOMPARE(z->lblTraduc1->text(), gloss + QString("\nLSJ : word, speech, the word by which the inward thought is expressed").repeated(2));
        // Every line added shows whole in the definition's room.
        QLabel* definition = z->lblTraduc1;
        const QRect needed = definition->fontMetrics().boundingRect(
            definition->contentsRect(), int(definition->alignment()) | Qt::TextWordWrap, definition->text());
        QVERIFY2(needed.height() <= definition->contentsRect().height(),
                 qPrintable(QString("%1 px of text in %2").arg(needed.height()).arg(definition->contentsRect().height())));
    }

    // A word typed in Latin letters ends in the final sigma, as Greek typed in Unicode does:
    // Zarudov finds "logos" as λόγος (lo,goj in na27p) without asking, and the Root Finder's
    // "ends with" takes "os" as ος.
    void latinSigmaAtTheEndOfAWordIsTheFinalOne() {
        auto* z = frmZarudov::open();
        QVERIFY(QTest::qWaitForWindowActive(z));
        QTest::mouseClick(z->txtMot1, Qt::LeftButton);
        QTest::keyClicks(z->txtMot1, "logos");
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QVERIFY2(questions_.isEmpty(), qPrintable(questions_.join('|')));
        QCOMPARE(z->txtMot1->text(), QString("logoj"));
        QCOMPARE(z->lblVientde1->text(), QString("lo,goj"));
        z->close();

        auto* r = frmRoot::open();
        QVERIFY(QTest::qWaitForWindowActive(r));
        r->lstChoix->setCurrentRow(2);  // se termine par
        QTest::mouseClick(r->txtMot, Qt::LeftButton);
        QTest::keyClicks(r->txtMot, "os");
        QTest::keyClick(r->txtMot, Qt::Key_Return);
        QCOMPARE(r->txtMot->text(), QString("oj"));
        QCOMPARE(r->lstRoot->count(), 1);
        QCOMPARE(r->lstRoot->item(0)->text(), QString("lo,goj"));
    }

    void formNotFoundAnswerNoGivesTheLsjHeadWord() {
        auto* z = frmZarudov::openWithForm("logioj");
        QCOMPARE(questions_.size(), 1);
        QVERIFY(questions_[0].startsWith("Ce mot ne figure pas tel quel dans le NT."));
        QCOMPARE(z->txtMot1->text(), QString("lo/gioj"));
        QCOMPARE(z->txtMot1->font().family(), QString("SPIonic"));
        QCOMPARE(z->lblTraduc1->text(), QString("eloquent"));
        // A click in the box resets the window and the font.
        z->txtMot1_Click();
        QVERIFY(z->txtMot1->text().isEmpty() && z->lblTraduc1->text().isEmpty());
        QCOMPARE(z->txtMot1->font().family(), QString("Bwgrkn"));
    }

    void formNotFoundAnswerYesLooksUpTheAnalysedForm() {
        answerYes_ = true;
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
        main_->txtDico->setText("something else");
        auto* z = Forms::get<frmZarudov>();
        z->txtMot1->setText("logioj");
        z->Command1_Click();
        QCOMPARE(questions_.size(), 1);
        QVERIFY(main_->optGrec->isChecked());
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmDicoGrNT"));
        QCOMPARE(launched_[0].args, QStringList{"logioj"});
        QTRY_VERIFY(!Forms::isLoaded<frmZarudov>());
    }

    void corpusDoubleClickOpensTheAnalyser() {
        auto* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText(QString::fromUtf8("Flavius Josèphe"));
        bible->txtPassage->setPlainText("lo,goj");
        bible->txtPassage->selectAll();
        bible->txtPassage_DblClick();
        QVERIFY(Forms::isLoaded<frmZarudov>());
        auto* z = Forms::get<frmZarudov>();
        QCOMPARE(z->txtMot1->text(), QString("logoj"));
        QCOMPARE(z->lblVientde1->text(), QString("lo,goj"));
    }

    void exclamationFormOpensItsPage() {
        main_->txtRecherche->setText("!logoj");
        main_->btnRecherche_Click();
        const auto docs = childForms<frmDocument>(main_);
        QCOMPARE(docs.size(), 1);
        const QByteArray page = readBytes(dataFolder().fullPath(kFormPagePath)).c_str();
        QVERIFY(page.contains("<strong>logoj</strong>"));
        QVERIFY(page.contains("Strong</u> : 3056"));
        QCOMPARE(main_->statusLine(), QString::fromUtf8("État"));
        QVERIFY(messages_.isEmpty());
    }

    void rootFinderSearchesCountsAndCopies() {
        auto* r = frmRoot::open();
        QVERIFY(r->optLSJ->isEnabled());
        r->txtMot->setText("log");
        r->optLSJ->setChecked(true);
        r->btnGo_Click();
        QCOMPARE(r->lstRoot->count(), 3);  // two words and "--"
        QCOMPARE(r->lstRoot2->count(), 2);
        QCOMPARE(r->lblOcc->text(), QString::fromUtf8(" 4 mots trouvés ( 2 +  2)."));
        QCOMPARE(r->windowTitle(), QString("Root Finder"));

        // "nbr occ": the count of the clicked word; none for the "--" line.
        r->optNbr->setChecked(true);
        r->lstRoot->setCurrentRow(1);
        r->lstRoot_Click();
        QCOMPARE(r->lblOcc->text(), QString("Hapax"));
        r->lstRoot->setCurrentRow(2);
        r->lstRoot_Click();
        QCOMPARE(r->lblOcc->text(), QString());

        launch::setRecorder([this](launch::Request& req) {
            launched_ << req;
            return true;
        });
        messages_.clear();
        QTest::mouseClick(r->Label4, Qt::LeftButton, {}, r->Label4->rect().center());
        const QString copy = QString::fromUtf8("lo,goj(lo,gou( --( ");
        QCOMPARE(QApplication::clipboard()->text(), copy);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("editor"));
        QCOMPARE(QString::fromStdString(readBytes(dataFolder().fullPath(frmRoot::kCopyFile))), copy);
        // Where the copy went is said the first time; the next copy opens the editor unsaid;
        // that no editor could open it is said each time.
        QCOMPARE(messages_, QStringList{QString::fromUtf8(
                                "Les résultats sont copiés dans le presse-papiers et écrits dans le fichier "
                                "tools/rootfinder.txt.")});
        QTest::mouseClick(r->Label4, Qt::LeftButton, {}, r->Label4->rect().center());
        QCOMPARE(launched_.size(), 2);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(r->windowTitle(), QString("Root Finder"));
        launch::setRecorder([](launch::Request&) { return false; });
        QTest::mouseClick(r->Label4, Qt::LeftButton, {}, r->Label4->rect().center());
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1], QString::fromUtf8("Les résultats sont copiés dans le presse-papiers et écrits dans le "
                                                 "fichier tools/rootfinder.txt. Aucun programme n'est installé pour "
                                                 "ouvrir le fichier « tools/rootfinder.txt »."));

        // "occ": the word's concordance through the main search, NA27 chosen.
        r->optOcc->setChecked(true);
        r->lstRoot->setCurrentRow(0);
        r->lstRoot_Click();
        QCOMPARE(main_->cboVersions->currentText(), QString("NA27*"));
        QCOMPARE(main_->txtRecherche->text(), QString("logoj"));

        // Hebrew: the LSJ tick is disabled and kept.
        r->Option1->click();
        QVERIFY(!r->optLSJ->isEnabled());
        QVERIFY(r->optLSJ->isChecked());
    }

    // An LSJ head word clicked in the root finder reaches the Greek dictionary as the same word
    // typed there: one answer for one word, its senses, its LSJ gloss and its number (sample data:
    // lex/DicogrNT2.csv a)gapa/w "(be-)love(-ed)", shown without the brackets as every lexicon line
    // is; lex/lsjs.csv a)gapa/w; lex/nstrong.txt 25).
    void rootFinderLsjWordAnswersAsTheTypedWord() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        const QString page = user_->filePath("modules/TC/temp.htm");
        auto* r = frmRoot::open();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        const auto contains = r->lstChoix->findItems(QStringLiteral("... contient"), Qt::MatchExactly);
        QCOMPARE(contains.size(), 1);
        QTest::mouseClick(r->lstChoix->viewport(), Qt::LeftButton, {},
                          r->lstChoix->visualItemRect(contains.front()).center());
        QTest::mouseClick(r->optLSJ, Qt::LeftButton, {}, QPoint(6, r->optLSJ->height() / 2));
        QVERIFY(r->optLSJ->isChecked());
        r->txtMot->setFocus();
        QTest::keyClicks(r->txtMot, "agap");
        QTest::mouseClick(r->btnGo, Qt::LeftButton);
        const auto head = r->lstRoot2->findItems(QStringLiteral("a)gapa/w"), Qt::MatchExactly);
        QCOMPARE(head.size(), 1);
        QTest::mouseClick(r->lstRoot2->viewport(), Qt::LeftButton, {},
                          r->lstRoot2->visualItemRect(head.front()).center());
        auto* dictionary = Forms::get<frmDicoGrNT>();
        QTRY_VERIFY(dictionary->isVisible());
        const QByteArray clicked = QByteArray::fromStdString(readBytes(page.toStdString()));
        QVERIFY2(clicked.contains("LSJ : to love (in a social or moral sense)"), clicked.constData());
        QVERIFY2(clicked.contains("<strong>be-love-ed<br>"), clicked.constData());
        QCOMPARE(dictionary->lblStrong->text(), QString("Strong : 25"));

        QFile::remove(page);
        dictionary->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dictionary));
        QTest::mouseClick(dictionary->txtRecherche, Qt::LeftButton);
        QTest::keyClick(dictionary->txtRecherche, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dictionary->txtRecherche, "avgapa,w");
        QTest::keyClick(dictionary->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(page));
        QCOMPARE(QByteArray::fromStdString(readBytes(page.toStdString())), clicked);
    }

    // A search in one script, then a click on the other script's button: the found words and
    // their count go, rather than stay drawn in the other script's letters (sample data:
    // tools/list_NA27.txt has words ending in "wn", tools/list_BHS.txt words holding "yh").
    void rootFinderScriptChangeEmptiesTheResults_data() {
        QTest::addColumn<bool>("greekFirst");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::newRow("grec puis hébreu") << true << 2 << QStringLiteral("wn");
        QTest::newRow("hébreu puis grec") << false << 1 << QStringLiteral("yh");
    }
    void rootFinderScriptChangeEmptiesTheResults() {
        QFETCH(bool, greekFirst);
        QFETCH(int, mode);
        QFETCH(QString, typed);
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        auto* r = frmRoot::open();
        QVERIFY(QTest::qWaitForWindowActive(r));
        const auto clickScript = [r](QRadioButton* b) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        };
        if (greekFirst) QTest::mouseClick(r->optLSJ, Qt::LeftButton, {}, QPoint(6, r->optLSJ->height() / 2));
        else clickScript(r->Option1);
        QTest::mouseClick(r->lstChoix->viewport(), Qt::LeftButton, {},
                          r->lstChoix->visualItemRect(r->lstChoix->item(mode)).center());
        QTest::mouseClick(r->txtMot, Qt::LeftButton);
        QTest::keyClicks(r->txtMot, typed);
        QTest::keyClick(r->txtMot, Qt::Key_Return);
        QVERIFY(r->lstRoot->count() > 0);
        QVERIFY(r->lblOcc->text().contains(QString::fromUtf8("trouvés")));
        QCOMPARE(r->lstRoot2->count() > 0, greekFirst);

        clickScript(greekFirst ? r->Option1 : r->optGrec);
        QVERIFY(greekFirst ? r->Option1->isChecked() : r->optGrec->isChecked());
        QCOMPARE(r->lstRoot->count(), 0);
        QCOMPARE(r->lstRoot2->count(), 0);
        QCOMPARE(r->lblOcc->text(), QString());
    }

    // "Copier les résultats" clicked, the desktop's opener (a stand-in for xdg-open) failing or
    // not: one message a copy, said once the opener's outcome is known; a copy no program could
    // open says both that it was made and why it was not shown.
    void rootFinderCopySaysOneMessage() {
        OpenerStandIn opener;
        auto* r = frmRoot::open();
        r->txtMot->setText("log");
        r->optLSJ->setChecked(true);
        r->btnGo_Click();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        const QString copied = QString::fromUtf8(
            "Les résultats sont copiés dans le presse-papiers et écrits dans le fichier tools/rootfinder.txt.");
        const auto copy = [&] {
            messages_.clear();
            QTest::mouseClick(r->Label4, Qt::LeftButton, {}, r->Label4->rect().center());
            QTRY_VERIFY(!QApplication::overrideCursor());
            QTest::qWait(100);
        };
        opener.answer(OpenerStandIn::kNoProgram);
        for (int i = 0; i < 2; ++i) {
            copy();
            QCOMPARE(messages_, QStringList{copied + QString::fromUtf8(" Aucun programme n'est installé pour ouvrir "
                                                                        "le fichier « tools/rootfinder.txt ».")});
        }
        opener.answer(OpenerStandIn::kOpens);
        copy();
        QCOMPARE(messages_, QStringList{copied});
        copy();
        QCOMPARE(messages_, QStringList());
    }

    // The "+" panel on the analysis of "logoj".
    frmZarudov* expanded() {
        auto* z = frmZarudov::openWithForm(" logoj ");
        z->lblplus_Click();
        return z;
    }
    static QStringList entries(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    // A click where the user clicks: on the label, at its middle.
    static void clickLabel(QWidget* label) {
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }
    static void clickRow(frmZarudov* z, int row) {
        z->lstResultat->setCurrentRow(row);
        z->lstResultat_Click();
    }

    void lemmaVersesListedAndShownInTheirCorpus() {
        auto* z = expanded();
        const int expandedWidth = z->width();
        clickLabel(z->Label6);
        // Sorted as text, the verse holding the lemma twice once: the three na27p.txt lines above
        // that hold "lo,goj (n", four occurrences.
        QCOMPARE(entries(z->lstResultat), (QStringList{"1Co 1:18", "Act 1:1", "Joh 1:1"}));
        // The count says what the list holds: verses.
        QCOMPARE(z->lblNum->text(), QString("3 versets"));
        QVERIFY(z->width() > expandedWidth);
        clickRow(z, 1);
        auto* b = Forms::get<frmBible>();
        QCOMPARE(b->cboVersion->currentText(), QString("NA27"));
        QCOMPARE(b->cboLivre->currentText(), QString("Actes"));
        QCOMPARE(b->txtChapitre->text(), QString("1"));
        QCOMPARE(b->txtVerset->text(), QString("1"));

        // The Septuagint list keeps its corpus although the NA27 link was hovered since.
        clickLabel(z->Label8);
        QCOMPARE(entries(z->lstResultat), QStringList{"Jdt 1:1"});
        QCOMPARE(z->lblNum->text(), QString("1 verset"));
        QCOMPARE(z->lblChoix->text(), QString("LXX"));
        z->Label6->onHover(true);
        QCOMPARE(z->lblChoix->text(), QString());
        clickRow(z, 0);
        QCOMPARE(b->cboVersion->currentText(), QString("LXX"));
        QCOMPARE(b->cboLivre->currentText(), QString("Judith"));

        // No hit: none counted.
        z->lblVientde1->setText("a;nqrwpoj");
        clickLabel(z->Label6);
        QCOMPARE(z->lstResultat->count(), 0);
        QCOMPARE(z->lblNum->text(), QString("0 verset"));
    }

    void formsOfTheLemmaListedOnceAndNotShown() {
        auto* z = expanded();
        clickLabel(z->Label6);
        QCOMPARE(z->lblNum->text(), QString("3 versets"));
        clickLabel(z->lblVientde1);
        QCOMPARE(entries(z->lstResultat), (QStringList{"logoj", "logon"}));
        // The count under the list is the forms', not the verses' of the list before.
        QCOMPARE(z->lblNum->text(), QString("2 formes"));
        QCOMPARE(z->lstResultat->font().family(), QString("Bwgrkn"));
        QCOMPARE(z->windowTitle(), QString("Zarudov"));
        // A form names no verse: the analysis window is left alone.
        clickRow(z, 0);
        QVERIFY(!Forms::isLoaded<frmBible>() || Forms::get<frmBible>()->cboLivre->currentText() != "logoj");
        // The next analysis gives the list its plain font back.
        z->Command1_Click();
        QCOMPARE(z->lstResultat->font().family(), QString("MS Sans Serif"));
    }

    void formLinksRunTheSearchesAsTyped() {
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
        auto* z = expanded();
        z->txtMot1->setText(" lo,goj ");
        z->Label7_Click();
        QCOMPARE(main_->cboVersions->currentText(), QString("LXX"));
        QCOMPARE(main_->txtRecherche->text().trimmed(), QString("lo,goj"));
        QCOMPARE(z->lblChoix->text(), QString("LXX"));
        z->Label5_Click();
        QCOMPARE(main_->cboVersions->currentText(), QString("NA27*"));
        QCOMPARE(z->lblChoix->text(), QString());

        launched_.clear();
        z->Label15_Click();
        z->Label16_Click();
        QCOMPARE(launched_.size(), 2);
        QCOMPARE(launched_[0].target, QString("frmVoruDurodu"));
        QCOMPARE(launched_[0].args, (QStringList{QString::fromUtf8("Flavius Josèphe"), "logoj"}));
        QCOMPARE(launched_[1].args, (QStringList{"APF-G", "logoj"}));
    }

    void homerLinesOfTheWholeLemma() {
        auto* z = expanded();
        z->lblVientde1->setText("lo,goj");
        clickLabel(z->Label18);
        auto* c = Forms::get<frmVoruDurodu>();
        QTRY_VERIFY(c->isVisible());
        QCOMPARE(entries(c->lstResultat), QStringList{"ILI 1:28"});
        QCOMPARE(c->cboVersion->currentText(), QString::fromUtf8("Homère / Hésiode"));
        // The word ends in the final sigma, as Greek is written ("j" in the box's font).
        QCOMPARE(c->txtRecherche->text(), QString("logoj"));
        QCOMPARE(c->txtRecherche->font().family(), QString("SPIonic"));
        QVERIFY(c->txtRecherche->font().italic());
        c->setWindowModality(Qt::NonModal);
    }

    void dictionaryLsjAndGlossorLinks() {
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
        auto* z = expanded();
        z->lblVientde1->setText("vIhsou/j");
        z->lblTraduc1_Click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmDicoGrNT"));
        QCOMPARE(launched_[0].args, QStringList{"Ihsouj"});
        launch::setRecorder({});

        // The online LSJ: every document window closed, then one of its own.
        z->lblVientde1->setText("lo,goj");
        QVERIFY(changeSetting("lsj_site", "http://127.0.0.1:9"));
        z->Label17_Click();
        frmDocument* lsj = nullptr;
        for (frmDocument* d : childForms<frmDocument>(main_))
            if (d->windowTitle() == QString("Henry George Liddell, Robert Scott, A Greek-English Lexicon*")) lsj = d;
        QVERIFY(lsj);
        QTRY_COMPARE(lsj->ctlDoc->webView()->url().toString(QUrl::FullyEncoded),
                     QString("http://127.0.0.1:9/cgi-bin/lexindex?lookup=lo%2Fgos&lang=greek&display=SPionic"));

        // The Morph Glossor on the form of the box, trimmed (a form of the verse last shown).
        z->txtMot1->setText(" lo,goj ");
        z->Label9_Click();
        QVERIFY(frmMorphoLex::visibleNow());
        auto* m = Forms::get<frmMorphoLex>();
        QCOMPARE(m->txtMot->text(), QString("lo,goj"));
        QCOMPARE(m->txtvientde->text(), QString("lo,goj"));
        QCOMPARE(entries(m->lstMots), (QStringList{"lo,goj", "lo,gon"}));
    }

    // Ctrl+S opens the compact window: the box, the analysis, the lemma and the gloss, no row of
    // the search panel; "+" then shows the panel. At each size no control lies across the
    // window's edges: each is wholly inside or wholly out of sight, and which controls show is
    // the window's own doing (the "+" after an analysis, the panel's links).
    void zarudovShowsNoControlCutAtItsEdges() {
        main_->resize(1024, 768);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(Forms::isLoaded<frmZarudov>() && Forms::get<frmZarudov>()->isVisible());
        auto* z = Forms::get<frmZarudov>();
        const auto cut = [z] {
            QStringList out;
            for (QWidget* w : z->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(z) && w->geometry().intersects(z->rect()) && !z->rect().contains(w->geometry()))
                    out << QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                               .arg(w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName())
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->width())
                               .arg(w->height())
                               .arg(z->width())
                               .arg(z->height());
            return out;
        };
        const auto inSight = [z](QWidget* w) { return w->isVisibleTo(z) && z->rect().contains(w->geometry()); };
        const auto panelInSight = [z] {
            QStringList out;
            for (QWidget* w : QList<QWidget*>{z->Label14, z->Label12, z->Label5, z->Label6, z->Line3, z->Label13,
                                              z->Label7, z->Label8, z->Line4, z->Label15, z->Label16, z->Label17,
                                              z->Label18, z->Label9, z->Label11})
                if (w->isVisibleTo(z) && w->geometry().intersects(z->rect()))
                    out << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
            return out;
        };
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(" | ")));
        QVERIFY2(panelInSight().isEmpty(), qPrintable(panelInSight().join(" | ")));
        for (QWidget* w : QList<QWidget*>{z->txtMot1, z->lblMot1, z->lblVientde1, z->lblTraduc1})
            QVERIFY2(inSight(w), qPrintable(w->objectName()));
        // A click in the box, a word analysed: the "+" comes, the compact size stays.
        QTest::mouseClick(z->txtMot1, Qt::LeftButton, {}, z->txtMot1->rect().center());
        QTest::keyClicks(z->txtMot1, QStringLiteral("logoj"));
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QTRY_VERIFY(!z->lblVientde1->text().isEmpty());
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(" | ")));
        QVERIFY(inSight(z->lblplus) && inSight(z->lblTraduc1));
        QVERIFY2(panelInSight().isEmpty(), qPrintable(panelInSight().join(" | ")));
        QVERIFY(z->Label9->isVisibleTo(z));  // the Morph Glossor link, below, out of sight
        clickLabel(z->lblplus);
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(" | ")));
        for (QWidget* w : QList<QWidget*>{z->Label5, z->Label6, z->Label7, z->Label8, z->Label9, z->Label11})
            QVERIFY2(inSight(w), qPrintable(w->objectName()));
        // A click in the box takes it back to the compact size.
        QTest::mouseClick(z->txtMot1, Qt::LeftButton, {}, z->txtMot1->rect().center());
        QTRY_VERIFY(!z->Label9->geometry().intersects(z->rect()));
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(" | ")));
        QVERIFY2(panelInSight().isEmpty(), qPrintable(panelInSight().join(" | ")));
    }

    void menuItemsOpenTheWindows() {
        main_->menuItem("mnuZarudov")->trigger();
        QVERIFY(Forms::get<frmZarudov>()->isVisible());
        QVERIFY(Forms::get<frmZarudov>()->txtMot1->text().isEmpty());
        main_->menuItem("mnuRoot")->trigger();
        QVERIFY(Forms::get<frmRoot>()->isVisible());
    }
};

ORVANEL_UI_TEST_MAIN(WordStudyTest)
#include "word_study_test.moc"
