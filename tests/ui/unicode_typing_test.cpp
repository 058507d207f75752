// Greek and Hebrew typed on a Greek or Hebrew keyboard (or pasted in Unicode) give what the same
// word typed in the field's legacy code gives: the main window's search and dictionary boxes,
// the concordance windows, the query builder and the Greek word analyser. A letter that no
// legacy code holds is said, and nothing is searched.
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/query/frmRequete.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/wordstudy/frmZarudov.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const std::filesystem::path kData = std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data";

using typing::typeUnicode;

}  // namespace

class UnicodeTypingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;
    frmMain* main_ = nullptr;

    std::string scratchPage() const {
        return readBytes(std::filesystem::path(user_->path().toStdString()) / "modules/TC/temp.htm");
    }

    // A search typed into the main window's box under a version: the concordance page it writes.
    std::string boxSearch(const QString& version, const QString& typed, bool unicode) {
        std::filesystem::remove(std::filesystem::path(user_->path().toStdString()) / "modules/TC/temp.htm");
        main_->cboVersions->setEditText(version);
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        if (unicode) typeUnicode(main_->txtRecherche, typed);
        else QTest::keyClicks(main_->txtRecherche, typed);
        pressEnter(main_->txtRecherche);
        return scratchPage();
    }

    // A word typed into the main window's dictionary box with an option chosen, then Enter.
    void dictionaryLookUp(QRadioButton* option, const QString& typed, bool unicode) {
        option->setChecked(true);
        // The dictionary window the last look-up opened has the keys: the user comes back to
        // the main window first.
        for (int i = 0; i < 20 && QApplication::activeWindow() != main_; ++i) {
            main_->activateWindow();
            (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == main_; }, 500);
        }
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));
        // Coming into the box empties it.
        main_->txtRecherche->setFocus();
        main_->txtDico->setFocus();
        QTRY_VERIFY(main_->txtDico->hasFocus());
        QVERIFY(main_->txtDico->text().isEmpty());
        if (unicode) typeUnicode(main_->txtDico, typed);
        else QTest::keyClicks(main_->txtDico, typed);
        pressEnter(main_->txtDico);
    }

    // Enter in a box of the main window's bars: its default button runs once the key is handled.
    void pressEnter(QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(20);
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        setQuestionHook([](const QuestionRequest&) { return QMessageBox::No; });
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kData, user_->path().toStdString()));
        messages_.clear();
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void searchBoxFindsWhatTheLegacySpellingFinds_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QString>("font");
        QTest::newRow("NA27 polytonic") << "NA27" << "lo,goj" << QString::fromUtf8("λόγος") << "Bwgrkn";
        QTest::newRow("NA27 unaccented, σ at the end") << "NA27" << "logoj" << QString::fromUtf8("λογοσ") << "Bwgrkn";
        QTest::newRow("NA27 decomposed") << "NA27" << "avrch/|"
                                         << QString::fromUtf8("\u03B1\u0313\u03C1\u03C7\u03B7\u0342\u0345") << "Bwgrkn";
        QTest::newRow("LXX") << "LXX" << "evpoi,hsen" << QString::fromUtf8("ἐποίησεν") << "Bwgrkn";
        QTest::newRow("BHS pointed") << "BHS" << "tyviareB>" << QString::fromUtf8("בְּרֵאשִׁית") << "Bwhebb";
        QTest::newRow("TM final letter") << "TM" << "~yhil{a/" << QString::fromUtf8("אֱלֹהִים") << "Bwhebb";
    }

    void searchBoxFindsWhatTheLegacySpellingFinds() {
        QFETCH(QString, version);
        QFETCH(QString, legacy);
        QFETCH(QString, unicode);
        QFETCH(QString, font);
        const std::string byCode = boxSearch(version, legacy, false);
        QVERIFY(byCode.find(" occurrence") != std::string::npos);
        QVERIFY(byCode.find("> 0 occurrence") == std::string::npos);
        QCOMPARE(boxSearch(version, unicode, true), byCode);
        // The box holds the word in the code it was searched in, shown in that code's font.
        QCOMPARE(main_->txtRecherche->text(), legacy);
        QCOMPARE(main_->txtRecherche->font().family(), font);
        QVERIFY(messages_.isEmpty());
    }

    void letterWithoutLegacyEquivalentIsSaid() {
        main_->cboVersions->setEditText("NA27");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        const QString typed = QString::fromUtf8("λόγοϡ");
        typeUnicode(main_->txtRecherche, typed);
        pressEnter(main_->txtRecherche);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains(QString::fromUtf8("« ϡ » (U+03E1)")));
        QVERIFY(messages_[0].text.contains("Bwgrkn"));
        QVERIFY(!messages_[0].text.contains('?'));
        // Nothing searched, nothing of what was typed lost.
        QVERIFY(childForms<frmDocument>(main_).isEmpty());
        QCOMPARE(main_->txtRecherche->text(), typed);

        // The same in a dictionary window reached through the dictionary box.
        messages_.clear();
        dictionaryLookUp(main_->optHebreu, QString::fromUtf8("גֵּרְשׁ׳"), true);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains(QString::fromUtf8("« ׳ »")));
        QVERIFY(messages_[0].text.contains("OLB"));
    }

    void dictionariesFindWhatTheLegacySpellingFinds() {
        // Greek: the dictionary box in "Grec" hands the word to the Greek dictionary (SPIonic).
        dictionaryLookUp(main_->optGrec, "lo/goj", false);
        frmDicoGrNT* greek = Forms::get<frmDicoGrNT>();
        const QString strong = greek->lblStrong->text();
        const QString occurrences = greek->Label6->text();
        const QString box = greek->txtRecherche->text();
        QCOMPARE(strong, QString("Strong : 3056"));
        const std::string page = scratchPage();
        greek->lblStrong->clear();
        dictionaryLookUp(main_->optGrec, QString::fromUtf8("λόγος"), true);
        QCOMPARE(greek->lblStrong->text(), strong);
        QCOMPARE(greek->Label6->text(), occurrences);
        QCOMPARE(scratchPage(), page);
        QCOMPARE(greek->txtRecherche->text(), box);

        // Hebrew: the Hebrew dictionary (OLB code, last letter first), with and without points.
        dictionaryLookUp(main_->optHebreu, "tysarb", false);
        frmDicoHebreu* hebrew = Forms::get<frmDicoHebreu>();
        const QString hebrewStrong = hebrew->lblStrong->text();
        QVERIFY(!hebrewStrong.isEmpty());
        const int references = hebrew->lstRefs->count();
        for (const char* typed : {"בראשית", "בְּרֵאשִׁית"}) {
            hebrew->lblStrong->clear();
            dictionaryLookUp(main_->optHebreu, QString::fromUtf8(typed), true);
            QCOMPARE(hebrew->lblStrong->text(), hebrewStrong);
            QCOMPARE(hebrew->lstRefs->count(), references);
            QCOMPARE(hebrew->txtRecherche->text(), QString("tysarb"));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The dictionaries' counts say what they count: λόγος stands three times in Jean 1:1 and
    // once in 1:14 (python on whm.txt), אור (<0216>) twice in Genèse 1:3 (python on neg.txt).
    void dictionaryCountsSayOccurrencesAndVerses() {
        dictionaryLookUp(main_->optGrec, QString::fromUtf8("λόγος"), true);
        QCOMPARE(Forms::get<frmDicoGrNT>()->Label6->text(), QString("4 occ. dans 2 versets"));
        dictionaryLookUp(main_->optHebreu, QString::fromUtf8("אור"), true);
        QCOMPARE(Forms::get<frmDicoHebreu>()->lblOcc->text(), QString("2 occ. dans 1 verset (NEG)"));
        QVERIFY(messages_.isEmpty());
    }

    void multiCriteriaSearchTakesUnpointedHebrew() {
        frmRecherche::searchFromWordMenu("~yhla", "TM*");
        frmRecherche* w = Forms::get<frmRecherche>();
        const QStringList lines = w->resultLines();
        const QString label = w->lblResultat->text();
        QVERIFY(lines.contains("Gen 1:1"));
        w->txtMots->clear();
        w->txtMots->setFocus();
        typeUnicode(w->txtMots, QString::fromUtf8("אלהים"));
        w->btnGo_Click();
        QCOMPARE(w->resultLines(), lines);
        QCOMPARE(w->lblResultat->text(), label);
        QCOMPARE(w->txtMots->text(), QString("~yhla"));
        QVERIFY(messages_.isEmpty());
    }

    void pastedTextIsReadLikeTypedText() {
        // A word pasted into the list concordance's box (decomposed marks, as some pages give them).
        frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
        w->show();
        w->cboVersion->setEditText("NA27");
        w->txtRecherche->setText("lo,goj");
        w->btnRechercher_Click();
        const QString label = w->lblResultat->text();
        QVERIFY(!label.isEmpty() && !label.startsWith("0"));
        QApplication::clipboard()->setText(QString::fromUtf8("\u03BB\u03BF\u0301\u03B3\u03BF\u03C2"));
        w->txtRecherche->clear();
        w->txtRecherche->setFocus();
        QTest::keyClick(w->txtRecherche, Qt::Key_V, Qt::ControlModifier);
        w->btnRechercher_Click();
        QCOMPARE(w->lblResultat->text(), label);
        QCOMPARE(w->txtRecherche->text(), QString("lo,goj"));
    }

    // The query builder and the word analyser take a Greek form with its accents or without,
    // in the legacy code or in Unicode.
    void greekInputsTakeAccentsOrNone() {
        frmRequete* query = Forms::get<frmRequete>();
        query->cboVersion->setEditText("NA27");
        QStringList found;
        for (const char* typed : {"logoj", "lo,goj", "λόγος", "λογος"}) {
            query->txtSyntaxe->setText(QString::fromUtf8(typed));
            query->btnRecherche_Click();
            found << QString::number(query->lstResultat->count());
        }
        QCOMPARE(found, QStringList(4, found[0]));
        QVERIFY(found[0] != "0");

        frmZarudov* zarudov = frmZarudov::open();
        for (const char* typed : {"logoj", "lo,goj", "λόγος"}) {
            zarudov->txtMot1->setText(QString::fromUtf8(typed));
            zarudov->Command1_Click();
            QCOMPARE(zarudov->lblVientde1->text(), QString("lo,goj"));
            QCOMPARE(zarudov->txtCode->text(), QString("nnmsc"));
        }
        QVERIFY(messages_.isEmpty());
    }

    // A form typed in Unicode in the word analyser, then searched from its "forme" links: the
    // main window's box shows the form in Greek letters under either text.
    void analysedFormSearchedFromItsLinksShowsInGreek() {
        QTest::keyClick(main_, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(Forms::isLoaded<frmZarudov>() && Forms::get<frmZarudov>()->isVisible());
        frmZarudov* zarudov = Forms::get<frmZarudov>();
        QVERIFY(QTest::qWaitForWindowExposed(zarudov));
        QTest::mouseClick(zarudov->txtMot1, Qt::LeftButton, {}, zarudov->txtMot1->rect().center());
        typeUnicode(zarudov->txtMot1, QString::fromUtf8("λόγος"));
        QTest::keyClick(zarudov->txtMot1, Qt::Key_Return);
        QTRY_VERIFY(zarudov->lblplus->isVisible());
        QTest::mouseClick(zarudov->lblplus, Qt::LeftButton, {}, zarudov->lblplus->rect().center());
        for (ClickLabel* link : {zarudov->Label5, zarudov->Label7}) {
            QTRY_VERIFY(link->isVisible());
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
            QTRY_COMPARE(main_->txtRecherche->text().trimmed(), QString("lo,goj"));
            QCOMPARE(main_->txtRecherche->font().family(), QString("Bwgrkn"));
            zarudov->show();
            zarudov->activateWindow();
        }
        QVERIFY(messages_.isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(UnicodeTypingTest)
#include "unicode_typing_test.moc"
