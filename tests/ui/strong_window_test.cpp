// The Strong result window: an entry fills and shows it, its links build their addresses by
// testament, clicked words find their numbers, missing files say so.
#include "core/dictionaries/strong/strong_lookups.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/dictionaries/strong_windows.h"
#include "ui/morphology/greek/frmAutomatos.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace orvanel;
using namespace orvanel::ui;

class StrongWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;

    void useData(const QString& dir) {
        setDataFolder(DataFolder(dir.toStdString(), user_->path().toStdString()));
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
    }
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        useData(QStringLiteral(ORVANEL_FIXTURES_DIR "/strong"));
        messages_.clear();
    }
    void cleanup() { Forms::unloadAll(); }

    void greekEntryFillsAndShowsTheWindow() {
        const StrongEntry entry = showStrongNumber("025", StrongLexicon::Greek);
        QVERIFY(Forms::isLoaded<frmResultatStrong>());
        frmResultatStrong* w = Forms::get<frmResultatStrong>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblNStrong->text(), QStringLiteral("Strong : 25"));
        QCOMPARE(w->lblMotH->text(), QStringLiteral("a)gapa/w"));
        QCOMPARE(w->lblMotH->font().family(), QStringLiteral("SPIonic"));
        QVERIFY(w->txtStrong->toPlainText().contains(QStringLiteral("LSG - aimer")));
        QVERIFY(w->pageText().contains(QStringLiteral("to love &lt;much&gt; &amp; well<br>")));
        const auto page = dataFolder().read("\\modules\\TC\\temp.htm");
        QVERIFY(page && page->find("<strong>LSG -</strong>") != std::string::npos);
        const auto text = dataFolder().read("\\tools\\temp2.txt");
        QVERIFY(text && text->find("LSG - aimer; 143") != std::string::npos);
        QVERIFY(messages_.isEmpty());
    }

    void hebrewEntryCaptionsTheGrammar() {
        showStrongNumber("0430", StrongLexicon::Hebrew);
        frmResultatStrong* w = Forms::get<frmResultatStrong>();
        QCOMPARE(w->windowTitle(), QStringLiteral("nom masculin"));
        QCOMPARE(w->lblNStrong->text(), QStringLiteral("Strong : 430"));
        QCOMPARE(w->lblMotH->text(), QStringLiteral("Myhla"));
        QCOMPARE(w->lblMotH->font().family(), QStringLiteral("Gideon-Medium"));
        QCOMPARE(w->Label3->text(), QStringLiteral("| Gesenius"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Nelson"));
    }

    // Before any entry the links follow the current book; then the entry shown, whatever book
    // is current, so that a Hebrew number never goes to the Greek works nor a Greek one to the
    // Hebrew works.
    void linksFollowTheEntryShown() {
        frmResultatStrong* w = Forms::get<frmResultatStrong>();
        // No book open: Old Testament.
        QCOMPARE(w->Label3->text(), QStringLiteral("| Gesenius"));
        showStrongNumber("25", StrongLexicon::Greek);
        QVERIFY(w->pronunciationAddress().toString().endsWith(QStringLiteral("id=0025g")));
        QVERIFY(w->lexiconAddress().toString().endsWith(QStringLiteral("strongs=25&page=1&flag_full=1")));
        QCOMPARE(w->Label3->text(), QStringLiteral("| Thayer"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Vine"));
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setEditText(QStringLiteral("Jean"));
        showStrongNumber("0430", StrongLexicon::Hebrew);
        QVERIFY(w->pronunciationAddress().toString().endsWith(QStringLiteral("id=0430h")));
        QVERIFY(w->lexiconAddress().toString().endsWith(QStringLiteral("strongs=0430&page=1&flag_full=1")));
        QCOMPARE(w->Label3->text(), QStringLiteral("| Gesenius"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Nelson"));
        showStrongNumber("5485", StrongLexicon::Greek);
        QVERIFY(w->pronunciationAddress().toString().endsWith(QStringLiteral("id=5485g")));
        QCOMPARE(w->Label2->text(), QStringLiteral("Vine"));
    }

    void clickedWords() {
        lastStrongWordList() = "Au commencement <07225>\r\nDieu <0430>\r\n";
        showStrongOfLsgWord("Dieu,");
        QVERIFY(messages_.isEmpty());
        QCOMPARE(Forms::get<frmResultatStrong>()->lblNStrong->text(), QStringLiteral("Strong : 430"));
        showStrongOfLsgWord("Die");
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_.front().text, QStringLiteral("Mot inconnu"));
        lastStrongWordList() = "<0430> Myhla\r\n";
        Forms::unloadAll();
        showStrongOfBhsPlusWord("absent");
        QVERIFY(!Forms::isLoaded<frmResultatStrong>());
        showStrongOfBhsPlusWord("Myhla");
        QCOMPARE(Forms::get<frmResultatStrong>()->lblMotH->text(), QStringLiteral("Myhla"));
    }

    void filledButHiddenUnderTheAnalysisWindows() {
        QWidget& automatos = *Forms::get<frmAutomatos>();
        automatos.show();
        showStrongNumber("25", StrongLexicon::Greek);
        QVERIFY(Forms::isLoaded<frmResultatStrong>());
        QVERIFY(!Forms::get<frmResultatStrong>()->isVisible());
        QCOMPARE(Forms::get<frmResultatStrong>()->lblNStrong->text(), QStringLiteral("Strong : 25"));
        automatos.hide();
        QWidget& whm = *Forms::get<frmWHM>();
        whm.show();
        showStrongNumber("430", StrongLexicon::Hebrew);
        QVERIFY(!Forms::get<frmResultatStrong>()->isVisible());
        showStrongNumber("25", StrongLexicon::Greek);  // the Greek look-up ignores frmWHM
        QVERIFY(Forms::get<frmResultatStrong>()->isVisible());
    }

    void missingLexiconSaysSo() {
        QTemporaryDir empty;
        useData(empty.path());
        showStrongNumber("25", StrongLexicon::Greek);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.front().text.contains(QStringLiteral("est introuvable ou vide.")));
        QVERIFY(!Forms::isLoaded<frmResultatStrong>());
    }
};

ORVANEL_UI_TEST_MAIN(StrongWindowTest)
#include "strong_window_test.moc"
