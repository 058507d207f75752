// The Latin dictionary window, the "Lexique NT" window with the user's Greek lexicon, the
// Greek/French word-pair window, the equivalence twins and the hidden analysis window.
#include "ui/analysis/word_targets.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/dictionaries/frmGF.h"
#include "ui/dictionaries/frmGrecHebreu.h"
#include "ui/dictionaries/frmLexiqueNT.h"
#include "ui/dictionaries/small_windows.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui_test_main.h"
#include "analysis_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class LatinLexiconsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    // A Vulgate double-click: the lemma's line, the block and its worded analyses, the window shown.
    void vulgateWordShowsLineBlockAndAnalyses() {
        targets::dicoLatFr("Principio");
        auto* w = Forms::get<frmDicoLatFr>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text2->toPlainText(), QString("principium, ii, n.: commencement, origine, principe, fondement"));
        QVERIFY(w->txtWords->toPlainText().startsWith("*principio\nprincip-io N 2 2 DAT S N"));
        QCOMPARE(w->List1->count(), 2);
        QCOMPARE(w->List1->item(1)->text(), QString("princip-io Nom ablatif neutre singulier"));

        // A lemma without a line of its own.
        w->Text1->setText("comprehenderunt");
        w->btnGo_Click();
        QCOMPARE(w->Text2->toPlainText(), QString("comprehendo: mot inconnu."));
        QCOMPARE(w->List1->item(0)->text(), QString("comprehend-erunt Verbe parfait actif indicatif 3ème pers. plur."));

        // French to Latin keeps the block, empties the list.
        w->Option1->setChecked(true);
        w->Text1->setText("lumière");
        w->btnGo_Click();
        QCOMPARE(w->Text2->toPlainText(), QString("lux, lucis, f."));
        QVERIFY(w->txtWords->toPlainText().startsWith("*comprehenderunt"));
        QCOMPARE(w->List1->count(), 0);
        QVERIFY(messages_.isEmpty());
    }

    // The captions over the boxes read whole: "français" keeps its cedilla and "anglais" its
    // descender, drawn clear of the box laid below (and over) them.
    void boxCaptionsReadWhole() {
        auto* w = Forms::get<frmDicoLatFr>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const struct {
            QLabel* caption;
            QWidget* box;
            const char* text;
        } cases[] = {{w->Label2, w->Text2, "fran\u00E7ais"}, {w->Label3, w->txtWords, "anglais"},
                     {w->Label4, w->List1, "analyse morphologique"}};
        for (const auto& c : cases) {
            QCOMPARE(c.caption->text(), QString::fromUtf8(c.text));
            const QRect drawn = QApplication::style()->itemTextRect(c.caption->fontMetrics(), c.caption->contentsRect(),
                                                                    int(c.caption->alignment()), true, c.caption->text());
            const QRect shown(c.caption->mapTo(w, drawn.topLeft()), drawn.size());
            QVERIFY2(!shown.intersects(c.box->geometry()) && w->rect().contains(shown), c.text);
        }
    }

    void enterSearchesEscapeClosesClickClears() {
        auto* w = Forms::get<frmDicoLatFr>();
        w->show();
        QTest::keyClicks(w->Text1, "Verbum");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(w->Text2->toPlainText(), QString("verbum, i, n.: mot, parole, verbe, expression"));
        QTest::mouseClick(w->Text1, Qt::LeftButton);
        QVERIFY(w->Text1->text().isEmpty() && w->Text2->toPlainText().isEmpty() && w->List1->count() == 0 &&
                w->txtWords->toPlainText().isEmpty());
        QTest::keyClick(w->Text1, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmDicoLatFr>());
    }

    void mainMenuAndDictionaryBoxReachTheWindow() {
        frmMain* main = Forms::frmMain();
        main->mnuLatinF_Click();
        QVERIFY(Forms::get<frmDicoLatFr>()->isVisible());
        main->optLatin->setChecked(true);
        main->txtDico->setText("lux");
        main->btnDico_Click();
        QCOMPARE(Forms::get<frmDicoLatFr>()->Text2->toPlainText(), QString("lux, lucis, f.: lumière, clarté, jour, vie"));
    }

    // A "NA26+" double-click: lemma, definition and analysis; then an entry of the edit mode that
    // is still in the user's lexicon once the window is reloaded.
    void ntLexiconShowsAndEditModeAddsAnEntry() {
        targets::lexiqueNT("lo/goj", "LOGOS");
        auto* w = Forms::get<frmLexiqueNT>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Lexique NT"));
        QCOMPARE(w->txtGrec->text(), QString("logoj"));
        QCOMPARE(w->txtVientde->text(), QString("lo/goj"));
        QCOMPARE(w->txtFrancais->toPlainText(), QString("parole"));
        QCOMPARE(w->txtAnalyse->toPlainText(), QString("Nom\nnominatif\nsingulier\nmasculin"));
        QVERIFY(!w->btnAjouter->isVisible());

        w->mnuEdition->trigger();
        QVERIFY(w->btnAjouter->isVisible() && w->txtNotes->isVisible());
        w->txtNotes->setPlainText("3 fois, \"Jean\"");
        w->btnAjouter->click();
        QVERIFY(w->txtGrec->text().isEmpty() && w->txtVientde->text().isEmpty());
        QVERIFY(messages_.isEmpty());

        Forms::unload<frmLexiqueNT>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fileBytes(user_->filePath("tools/lexiquegr.dic")), QByteArray("\"lo/goj  parole    3/3 fois~ 'Jean'\"\r\n"));
        QVERIFY(Forms::get<frmLexiqueNT>()->mnuConsultation->isChecked());
    }

    // NA26+ is headed as every version is; the lexicon's menu bar has its height: « Mode » opens
    // with the mouse and edit mode is chosen there.
    void na26HeadingAndNtLexiconMenuBar() {
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        analysistest::fillPassage(bible, "NA26+", "Jean", "1", "1");
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        QCOMPARE(bible->lblChapitre->text(), QString("Jean 1:1"));
        targets::lexiqueNT("lo/goj", "LOGOS");
        auto* w = Forms::get<frmLexiqueNT>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QMenuBar* bar = w->menuBar;
        QVERIFY2(bar->height() >= bar->fontMetrics().height(), qPrintable(QString::number(bar->height())));
        QVERIFY(w->Label3->geometry().top() >= bar->geometry().bottom());
        QAction* modeMenu = bar->actions().at(1);
        QCOMPARE(modeMenu->text(), QString("&Mode"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(modeMenu).center());
        QTRY_VERIFY(modeMenu->menu()->isVisible());
        QMenu* mode = modeMenu->menu();
        QTest::mouseClick(mode, Qt::LeftButton, {}, mode->actionGeometry(w->mnuEdition).center());
        QTRY_VERIFY(w->editMode());
        QVERIFY(w->btnAjouter->isVisible());
    }

    // "Quitter" by the menu or Ctrl+Q, Escape and "X" unload this window alone: the program runs
    // on, the entry added before stays in the user's lexicon, and the window comes back in
    // consultation mode.
    void closingGesturesUnloadTheLexiconOnly_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Fichier › Quitter") << QStringLiteral("menu");
        QTest::newRow("Ctrl+Q") << QStringLiteral("ctrl+q");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("X") << QStringLiteral("x");
    }
    void closingGesturesUnloadTheLexiconOnly() {
        QFETCH(QString, gesture);
        frmMain* main = Forms::frmMain();
        main->show();
        targets::lexiqueNT("qeo/n", "QEON");
        QPointer<frmLexiqueNT> w = Forms::get<frmLexiqueNT>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        w->mnuEdition->trigger();
        w->txtVientde->clear();
        w->txtGrec->setText("fw=j");
        w->txtFrancais->setPlainText("lumière");
        QTest::mouseClick(w->btnAjouter, Qt::LeftButton);
        QVERIFY(w->txtGrec->text().isEmpty());
        QTest::mouseClick(w->txtGrec, Qt::LeftButton);

        if (gesture == QStringLiteral("menu")) {
            QMenuBar* bar = w->menuBar;
            QAction* fichier = bar->actions().at(0);
            QCOMPARE(fichier->text(), QString("&Fichier"));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fichier).center());
            QTRY_VERIFY(fichier->menu()->isVisible());
            QMenu* menu = fichier->menu();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w->mnuQuit).center());
        } else if (gesture == QStringLiteral("ctrl+q")) {
            QTest::keyClick(w->txtGrec, Qt::Key_Q, Qt::ControlModifier);
        } else if (gesture == QStringLiteral("escape")) {
            QTest::keyClick(w->txtGrec, Qt::Key_Escape);
        } else {
            QTest::mouseClick(w->btnFermer, Qt::LeftButton);
        }
        QTRY_VERIFY(w.isNull());
        QVERIFY(!Forms::isLoaded<frmLexiqueNT>());
        QTest::qWait(50);  // the program goes on handling events
        QVERIFY(main->isVisible());
        QVERIFY(messages_.isEmpty());
        QVERIFY(fileBytes(user_->filePath("tools/lexiquegr.dic")).startsWith("\"fw=j  lumi\xE8re "));
        QVERIFY(Forms::get<frmLexiqueNT>()->mnuConsultation->isChecked());
    }

    void fillInEditModeKeepsTypedFrenchAndNotes() {
        auto* w = Forms::get<frmLexiqueNT>();
        w->mnuEdition->trigger();
        w->txtFrancais->setPlainText("ma parole");
        w->txtNotes->setPlainText("note");
        openNtLexicon("lo/goj", "LOGOS");
        QCOMPARE(w->txtVientde->text(), QString("lo/goj"));
        QCOMPARE(w->txtFrancais->toPlainText(), QString("ma parole"));
        QCOMPARE(w->txtNotes->toPlainText(), QString("note"));
    }

    void editModeLooksUpBothWaysWithoutMessages() {
        auto* w = Forms::get<frmLexiqueNT>();
        w->show();
        w->mnuEdition->trigger();
        w->txtGrec->setText("fw=j");
        QTRY_COMPARE(w->txtFrancais->toPlainText(), QString("lumière"));
        w->btnEffacer_Click();
        w->txtFrancais->setPlainText("Lumière");
        w->btnGo_Click();
        QCOMPARE(w->txtGrec->text(), QString("fw=j"));
        w->btnEffacer_Click();
        w->txtFrancais->setPlainText("rien de tel");
        w->btnGo_Click();
        QVERIFY(w->txtGrec->text().isEmpty());  // French never goes into the Greek box
        QVERIFY(messages_.isEmpty());
        w->txtFrancais->clear();
        w->btnGo_Click();
        QCOMPARE(messages_, QStringList{"Vous n'avez pas saisi votre recherche !"});
    }

    void addOnAReadOnlyUserFolderKeepsTheFields() {
        const QString blocker = user_->filePath("blocker");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, (blocker + "/user").toStdString()));
        auto* w = Forms::get<frmLexiqueNT>();
        w->mnuEdition->trigger();
        w->txtGrec->setText("fw=j");
        w->txtFrancais->setPlainText("lumière");
        w->txtNotes->setPlainText("n");
        w->btnAjouter_Click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains("n'a pas pu"));
        QCOMPARE(w->txtGrec->text(), QString("fw=j"));
        QCOMPARE(w->txtFrancais->toPlainText(), QString("lumière"));
        QCOMPARE(w->txtNotes->toPlainText(), QString("n"));
    }

    void wordPairWindow() {
        auto* w = Forms::get<frmGF>();
        w->show();
        w->optfra->click();
        w->Text1->setText("PAROLE");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(w->txtResult->toPlainText(), QString("lo/goj"));
        w->Text1->setText("zzz");
        w->Command1_Click();
        QCOMPARE(w->txtResult->toPlainText(), QString("***"));
        QTest::keyClick(w->Text1, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmGF>());
    }

    void equivalenceTwins() {
        auto* gh = Forms::get<frmGrecHebreu>();
        gh->txtStrong->setText("3056");
        gh->Command1_Click();
        QCOMPARE(gh->txtResultat->toPlainText(),
                 QString("1)  lo/goj logos parole\n2)  dabar rbd parole\n3) chose\n4)  emer rma parole\n"
                         "5)  imrah hrma parole\n6) commandement"));
        auto* hg = Forms::get<frmHebreuGrec>();
        hg->txtStrong->setText("rwa");
        hg->Command1_Click();
        QCOMPARE(hg->txtResultat->toPlainText(), QString());
        hg->txtStrong->setText("216");
        hg->Command1_Click();
        QCOMPARE(hg->txtResultat->toPlainText(), QString("1) rwa G5457 fw/j lumière\n2) rwa G5338 fe/ggoj clarté"));
    }

    void transliteratedChapterLoadsTheAnalysisWindowHidden() {
        QVERIFY(!Forms::isLoaded<frmParse>());
        frmMain* main = Forms::frmMain();
        main->cboVersions->setEditText("TRANS");
        main->cboLivre->setEditText("Jean");
        main->cboChapitre->setEditText("1");
        main->cboverset->setEditText("1");
        main->btnGo_Click();
        QVERIFY(Forms::isLoaded<frmParse>());
        auto* p = Forms::get<frmParse>();
        QVERIFY(!p->isVisible());
        QVERIFY(p->lblmot->text().isEmpty() && p->lblorigine->text().isEmpty() && p->txtAnalyse->text().isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(LatinLexiconsTest)
#include "latin_lexicons_test.moc"
