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

    void newTestamentBookGivesTheMessageOnly() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("BHS/LXX"), QStringLiteral("Jean"), QStringLiteral("1"),
                    QStringLiteral("1"));
        bible->btnGo_Click();
        QTRY_COMPARE(messages_, QStringList{kNewTestament});
        QVERIFY(!Forms::isLoaded<frmBHSLXX>());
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
