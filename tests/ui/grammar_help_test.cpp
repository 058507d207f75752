// The grammar help window on fake keyword tables: F2 and the senders, the keywords and the
// grammar list, the language marker, what a click on a title opens, Esc back to the pop-up.
#include "core/grammars/members.h"
#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/hebrew.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmPDF.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/wordstudy/frmZarudov.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const std::filesystem::path kDocuments = ORVANEL_DOCUMENT_FIXTURES_DIR;

// Fake keyword tables, so that the window's wiring is tested apart from the real pages.
std::string greekPages(std::string_view k) { return k == "indicatif" ? "140" : k == "aoriste" ? "9" : ""; }
std::string hebrewPages(std::string_view k) { return k == "participe" ? "7" : k == "qal" ? " 12" : ""; }
std::string driverYes(std::string_view k) { return k == "participe" || k == "qal" ? "1" : ""; }
std::string never(std::string_view) { return {}; }
std::string onlineAddress(std::string_view k, std::string_view site) {
    return k == "indicatif" ? std::string(site) + "/hopper/text.jsp?doc=syntax:form=ind" : "";
}

// The program's member table with fake tables: Boxus, BDF, Votaw and Cox answer Greek keywords,
// Joüon and Driver Hebrew ones.
std::vector<GrammarMember> fakeMembers() {
    std::vector<GrammarMember> members(grammarMembers().begin(), grammarMembers().end());
    for (GrammarMember& m : members) {
        if (m.address) {
            m.address = m.function == "fctGrammaireCox" ? onlineAddress : nullptr;
            if (!m.address) m.address = [](std::string_view, std::string_view) { return std::string(); };
            continue;
        }
        m.pages = never;
        if (m.function == "fctGrammaireBoxus" || m.function == "fctGrammaireBDF" || m.function == "fctGrammaireVotaw")
            m.pages = greekPages;
        if (m.function == "fctGrammaireJouon") m.pages = hebrewPages;
        if (m.function == "fctGrammaireDriver") m.pages = driverYes;
    }
    return members;
}

QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

QString selectedEntry(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// The visible viewer window, owned by `owner`, that shows the document `title`; none: null.
QWidget* documentViewer(const QWidget* owner, const QString& title) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == "documentViewer" && t->windowTitle() == title &&
            t->parentWidget() == owner)
            return t;
    return nullptr;
}

void clickTitle(frmGrammaire* w, const QString& title) {
    const auto found = w->lstGrammaires->findItems(title, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(title));
    const QRect r = w->lstGrammaires->visualItemRect(found.front());
    QTest::mouseClick(w->lstGrammaires->viewport(), Qt::LeftButton, {}, r.center());
}

const QString kBoxus = "Boxus, Grammaire grecque";
const QString kBDF = "Blass/Debrunner/Funk - A Greek Grammar...";
const QString kVotaw = "Votaw - The Use of the Infinitive in Biblical Greek";
const QString kCox = "Jeffrey A. Rydberg-Cox, Overview of Greek Syntax";
const QString kJouon = toQt("Jo\xFCon - Grammaire de l'h\xE9" "breu biblique");
const QString kDriver = "Driver - A Treatise on the Use of the Tenses in Hebrew";
const QString kIndicatif = toQt("verbe (v) indicatif (i) aoriste (a) actif (a) 3\xE8me personne (3) singulier (s)");
const QString kHebreu = toQt("h\xE9" "breu");

}  // namespace

class GrammarHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir user_;
    std::vector<GrammarMember> members_ = fakeMembers();

    void setBook(const QString& book) {
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setEditText(book);
        bible->cboLivre->setCurrentText(book);
        QCOMPARE(bible->cboLivre->currentText(), book);
    }

    frmGrammaire* fromPopup(const QString& analysis) {
        frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
        popup->lblAnalyse->setText(analysis);
        popup->show();
        popup->lblAnalyse_Click();
        return Forms::get<frmGrammaire>();
    }

    // F2 pressed in the main window under Genèse: the grammar help window opens with the keys, and
    // its analysis box is clicked, ready for typing.
    void pressF2UnderGenese(frmGrammaire*& w) {
        setBook(toQt("Gen\xE8se"));
        frmMain* main = Forms::frmMain();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F2);
        QTRY_VERIFY(Forms::isLoaded<frmGrammaire>() && Forms::get<frmGrammaire>()->isVisible());
        w = Forms::get<frmGrammaire>();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->txtAnalyse->viewport(), Qt::LeftButton, {}, w->txtAnalyse->viewport()->rect().center());
    }

private slots:
    void init() {
        setDataFolder(DataFolder(kDocuments, user_.path().toStdString()));
        changeSetting("lsj_site", "http://127.0.0.1:9");
        frmGrammaire::useMembers(members_);
        Forms::frmMain()->resize(1200, 800);
        Forms::frmMain()->show();
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void f2OpensTheWindowInTheLanguageOfTheBook() {
        const struct {
            QString book;
            bool greek;
        } books[] = {{"Jean", true}, {toQt("Gen\xE8se"), false}, {"Siracide", false}};
        for (const auto& b : books) {
            setBook(b.book);
            Forms::frmMain()->mnuAGI_Click();
            frmGrammaire* w = Forms::get<frmGrammaire>();
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowTitle(), QString("Aide Grammaticale Intuitive"));
            QCOMPARE(w->optGrec->isChecked(), b.greek);
            QCOMPARE(w->optHebreu->isChecked(), !b.greek);
            QCOMPARE(w->Text1->text(), QString("Text1"));
            QCOMPARE(w->List1->count(), 0);
            QCOMPARE(w->lstGrammaires->count(), 0);
            // The choice is made once, when the window is created.
            setBook(b.greek ? toQt("Gen\xE8se") : "Jean");
            Forms::frmMain()->mnuAGI_Click();
            QCOMPARE(w->optGrec->isChecked(), b.greek);
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!Forms::isLoaded<frmGrammaire>());
        }
    }

    void popupAnalysisListsGreekTitlesInMemberOrder() {
        // An Old Testament book: the window is created for Hebrew, the Greek sender turns it over.
        setBook(toQt("Gen\xE8se"));
        frmGrammaire* w = fromPopup(kIndicatif);
        QVERIFY(w->isVisible());
        QVERIFY(!Forms::get<frmAnalyseMorphologique>()->isVisible());
        QVERIFY(w->optGrec->isChecked());
        QCOMPARE(w->txtAnalyse->toPlainText(), kIndicatif);
        QCOMPARE(entries(w->List1), (QStringList{"verbe", "indicatif", "aoriste", "actif", "singulier"}));
        QCOMPARE(selectedEntry(w->List1), QString("indicatif"));
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw, kCox}));
        QVERIFY(w->lstGrammaires->selectedItems().isEmpty());

        // Another keyword replaces the list; without the online library's site, no online title.
        changeSetting("lsj_site", "");
        w->List1->setCurrentRow(2);
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw}));
        w->List1->setCurrentRow(3);
        QCOMPARE(entries(w->lstGrammaires), QStringList());

        // A second analysis sent while the window is open is extracted too.
        fromPopup(toQt("nom (n) nominatif (n) masculin (m) singulier (s)"));
        QCOMPARE(entries(w->List1), (QStringList{"nom", "nominatif", "masculin", "singulier"}));
        QCOMPARE(selectedEntry(w->List1), QString("nominatif"));
        QCOMPARE(Forms::get<frmGrammaire>(), w);
    }

    void languageMarkerOfTheHebrewSenders() {
        setBook("Jean");
        frmWHM* whm = Forms::get<frmWHM>();
        whm->lblAnalyse->setText(toQt("verbe qal parfait 3\xE8me pers. masc. sing."));
        whm->lblAnalyse_Click();
        frmGrammaire* w = Forms::get<frmGrammaire>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text1->text(), kHebreu);
        QVERIFY(w->optHebreu->isChecked());
        QCOMPARE(entries(w->List1), (QStringList{"verbe", "qal", "parfait", "personne", "masculin", "singulier"}));
        QCOMPARE(selectedEntry(w->List1), QString("qal"));
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kJouon, kDriver}));

        // The marker wins over "Grec".
        w->optGrec->setChecked(true);
        w->List1->setCurrentRow(0);
        w->List1->setCurrentRow(1);
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kJouon, kDriver}));

        // A Greek sender clears it: a Septuagint word under an Old Testament book gets Greek grammars.
        fromPopup(kIndicatif);
        QCOMPARE(w->Text1->text(), QString());
        QVERIFY(w->optGrec->isChecked());
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw, kCox}));

        // The other Hebrew window trims its label and sends nothing when it is empty.
        frmWTM* wtm = Forms::get<frmWTM>();
        wtm->lblAnalyse->setText("  ");
        wtm->lblAnalyse_Click();
        QCOMPARE(w->Text1->text(), QString());
        wtm->lblAnalyse->setText(" verbe participe ");
        wtm->lblAnalyse_Click();
        QCOMPARE(w->txtAnalyse->toPlainText(), QString("verbe participe"));
        QCOMPARE(w->Text1->text(), kHebreu);
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kJouon, kDriver}));

        // Clicking into the analysis box clears everything, the marker included.
        QTest::mouseClick(w->txtAnalyse->viewport(), Qt::LeftButton);
        QCOMPARE(w->txtAnalyse->toPlainText(), QString());
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->List1->count(), 0);
        QCOMPARE(w->lstGrammaires->count(), 0);
        w->optGrec->setChecked(true);
        QTest::keyClicks(w->txtAnalyse, "verbe participe");
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(entries(w->lstGrammaires), QStringList());
    }

    void typedAnalysesAndExactMode() {
        // The scratch list file of the occurrence charts is left as it was.
        const QString scratch = user_.filePath("tools/temp.txt");
        QDir().mkpath(user_.filePath("tools"));
        QFile f(scratch);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Gen 1:1\r\n");
        f.close();

        setBook("Jean");
        frmGrammaire* w = frmGrammaire::open();
        QTest::keyClicks(w->txtAnalyse, "verbe (v) indicatif (i) 3 personne");
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(entries(w->List1), (QStringList{"verbe", "indicatif"}));
        QCOMPARE(selectedEntry(w->List1), QString("indicatif"));
        QCOMPARE(w->lstGrammaires->count(), 4);

        // Exact mode: one entry, nothing looked up, no title left from before.
        w->chkExact->setChecked(true);
        w->btnGo_Click();
        QCOMPARE(entries(w->List1), QStringList{"verbe (v) indicatif (i) 3 personne"});
        QVERIFY(w->List1->selectedItems().isEmpty());
        QCOMPARE(w->lstGrammaires->count(), 0);
        w->txtAnalyse->setPlainText("indicatif");
        w->btnGo_Click();
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                          w->List1->visualItemRect(w->List1->item(0)).center());
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw, kCox}));

        // Keywords are compared as typed: capitals find nothing the tables write in lower case.
        w->chkExact->setChecked(false);
        const struct {
            QRadioButton* language;
            const char* typed;
            const char* selected;
        } capitals[] = {{w->optGrec, "VERBE INDICATIF", "INDICATIF"}, {w->optHebreu, "verbe Qal", "Qal"}};
        for (const auto& c : capitals) {
            QTest::mouseClick(c.language, Qt::LeftButton, {}, QPoint(8, c.language->height() / 2));
            QVERIFY(c.language->isChecked());
            w->txtAnalyse->clear();
            QTest::keyClicks(w->txtAnalyse, c.typed);
            QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
            QCOMPARE(selectedEntry(w->List1), QString(c.selected));
            QCOMPARE(w->lstGrammaires->count(), 0);
        }
        QTest::mouseClick(w->optGrec, Qt::LeftButton, {}, QPoint(8, w->optGrec->height() / 2));

        // An analysis without keyword empties both lists.
        w->txtAnalyse->setPlainText("(a) 3 x");
        w->btnGo_Click();
        QCOMPARE(w->List1->count(), 0);
        QCOMPARE(w->lstGrammaires->count(), 0);

        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Gen 1:1\r\n"));
    }

    void hebrewAndGreekTypedAreListedAsTyped() {
        setBook("Jean");
        frmMain* main = Forms::frmMain();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F2);
        QTRY_VERIFY(Forms::isLoaded<frmGrammaire>() && Forms::get<frmGrammaire>()->isVisible());
        frmGrammaire* w = Forms::get<frmGrammaire>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->txtAnalyse->viewport(), Qt::LeftButton, {}, w->txtAnalyse->viewport()->rect().center());
        typing::typeUnicode(w->txtAnalyse, QString::fromUtf8("אלהים"));
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(entries(w->List1), QStringList{QString::fromUtf8("אלהים")});
        QCOMPARE(selectedEntry(w->List1), QString::fromUtf8("אלהים"));
        QCOMPARE(w->lstGrammaires->count(), 0);  // no grammar treats it

        // A keyword of the tables beside Greek letters: each listed as typed, the tables' own
        // keyword still found.
        QTest::mouseClick(w->txtAnalyse->viewport(), Qt::LeftButton, {}, w->txtAnalyse->viewport()->rect().center());
        typing::typeText(w->txtAnalyse, QString::fromUtf8("λόγος indicatif"));
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(entries(w->List1), (QStringList{QString::fromUtf8("λόγος"), "indicatif"}));
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw, kCox}));
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                          w->List1->visualItemRect(w->List1->item(0)).center());
        QCOMPARE(w->lstGrammaires->count(), 0);
    }

    void titlesOpenTheirGrammar() {
        setBook("Jean");
        frmGrammaire* w = fromPopup(kIndicatif);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // The PDF window at the page, under the caption that differs from the title.
        clickTitle(w, kBDF);
        frmPDF* pdf = Forms::get<frmPDF>();
        QVERIFY(pdf->isVisible());
        QCOMPARE(pdf->windowTitle(),
                 QString("Blass/Debrunner/Funk - A Greek Grammar of the NT and Other Early Christian Literature"));
        QCOMPARE(pdf->pageCount(), 286);  // the sample of \ref\grk\BDF.pdf
        QTRY_COMPARE(pdf->currentPage(), 140);
        clickTitle(w, kBoxus);
        QCOMPARE(pdf->windowTitle(), kBoxus);
        QCOMPARE(pdf->pageCount(), 494);
        QTRY_COMPARE(pdf->currentPage(), 140);

        // The online grammar: the in-program browser's address box.
        clickTitle(w, kCox);
        QCOMPARE(Forms::get<frmBrowser>()->cboAddress->currentText(),
                 QString("http://127.0.0.1:9/hopper/text.jsp?doc=syntax:form=ind"));
        Forms::unload<frmBrowser>();

        // A title whose table does not answer the keyword selected now opens nothing.
        w->List1->setCurrentRow(0);  // "verbe"
        w->lstGrammaires->addItem(kBoxus);
        Forms::unload<frmPDF>();
        clickTitle(w, kBoxus);
        QVERIFY(!Forms::isLoaded<frmPDF>());

        // Hebrew: Joüon under its own caption (Cellerier-style answer with a leading blank),
        // Driver's treatise opened whole in a viewer in front of the grammar window.
        frmWHM* whm = Forms::get<frmWHM>();
        whm->lblAnalyse->setText("verbe qal");
        whm->lblAnalyse_Click();
        QCOMPARE(selectedEntry(w->List1), QString("qal"));
        clickTitle(w, kJouon);
        pdf = Forms::get<frmPDF>();
        QCOMPARE(pdf->windowTitle(), toQt("Jo\xFCon - Grammaire de l'h\xE9" "brue biblique"));
        QCOMPARE(pdf->pageCount(), 312);
        QTRY_COMPARE(pdf->currentPage(), 12);
        clickTitle(w, kDriver);
        QVERIFY(Forms::frmMain()->childWindows().isEmpty());
        QWidget* viewer = documentViewer(w, kDriver);
        QVERIFY(viewer);
        auto* doc = viewer->findChild<WebBrowser*>();
        QVERIFY(doc);
        QVERIFY(doc->showsDjvu());
        QCOMPARE(doc->djvuView()->pageCount(), 3);
    }

    void realTablesOpenBoxusAndDriver() {
        // The program's own tables: Boxus treats the indicative on page 140, Driver the qal.
        QCOMPARE(fctGrammaireBoxus("indicatif"), std::string("140"));
        QCOMPARE(fctGrammaireDriver("qal"), std::string("1"));
        frmGrammaire::useMembers(grammarMembers());
        setBook("Jean");
        frmGrammaire* w = fromPopup(kIndicatif);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(selectedEntry(w->List1), QString("indicatif"));
        clickTitle(w, kBoxus);
        frmPDF* pdf = Forms::get<frmPDF>();
        QCOMPARE(pdf->windowTitle(), kBoxus);
        QTRY_COMPARE(pdf->currentPage(), 140);

        frmWHM* whm = Forms::get<frmWHM>();
        whm->lblAnalyse->setText(toQt("verbe qal parfait 3\xE8me pers. masc. sing."));
        whm->lblAnalyse_Click();
        QVERIFY(w->lstGrammaires->count() > 0);
        for (int i = 0; i < w->lstGrammaires->count(); ++i)
            QVERIFY(std::any_of(grammarMembers().begin(), grammarMembers().end(), [&](const GrammarMember& m) {
                return m.language == GrammarLanguage::Hebrew && toQt(m.title) == w->lstGrammaires->item(i)->text();
            }));
        clickTitle(w, kDriver);
        QVERIFY(Forms::frmMain()->childWindows().isEmpty());
        QVERIFY(documentViewer(w, kDriver));
    }

    void hebrewQalListsEveryGrammarThatNamesIt() {
        // The program's own tables: typed under a Hebrew book, "qal" is offered by every grammar
        // whose index names it, Gesenius, Cellerier and Waltke among them, and Gesenius opens at
        // its page for the qal.
        frmGrammaire::useMembers(grammarMembers());
        frmGrammaire* w = nullptr;
        pressF2UnderGenese(w);
        if (QTest::currentTestFailed()) return;
        typing::typeText(w->txtAnalyse, toQt("verbe qal parfait 3\xE8me pers. masc. sing."));
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(selectedEntry(w->List1), QString("qal"));
        const QString gesenius = "Gesenius - Hebrew Grammar";
        for (const QString& title : {gesenius, toQt("Cellerier - El\xE9ments de grammaire h\xE9" "bra\xEFque"),
                                     QString("Waltke / O'Connor - Biblical Hebrew Syntax"), kJouon, kDriver})
            QVERIFY2(w->lstGrammaires->findItems(title, Qt::MatchExactly).size() == 1, qPrintable(title));
        clickTitle(w, gesenius);
        frmPDF* pdf = Forms::get<frmPDF>();
        QCOMPARE(pdf->windowTitle(), gesenius);
        QTRY_COMPARE(pdf->currentPage(), 92);
    }

    // Under Genèse "aoriste" finds no Hebrew grammar; "Grec" chosen, a click on the keyword still
    // selected looks it up in Greek, and "Hébreu" chosen again, in Hebrew.
    void aClickOnTheSelectedKeywordLooksItUpInTheLanguageChosen() {
        frmGrammaire* w = nullptr;
        pressF2UnderGenese(w);
        if (QTest::currentTestFailed()) return;
        QVERIFY(w->optHebreu->isChecked());
        QTest::keyClicks(w->txtAnalyse, "aoriste");
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QCOMPARE(selectedEntry(w->List1), QString("aoriste"));
        QCOMPARE(w->lstGrammaires->count(), 0);
        const QPoint keyword = w->List1->visualItemRect(w->List1->item(0)).center();
        QTest::mouseClick(w->optGrec, Qt::LeftButton, {}, w->optGrec->rect().center());
        QVERIFY(w->optGrec->isChecked());
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, keyword);
        QCOMPARE(entries(w->lstGrammaires), (QStringList{kBoxus, kBDF, kVotaw}));
        QTest::mouseClick(w->optHebreu, Qt::LeftButton, {}, w->optHebreu->rect().center());
        QVERIFY(w->optHebreu->isChecked());
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, keyword);
        QCOMPARE(w->lstGrammaires->count(), 0);
    }

    void driverOpensReadablyAndEscapeGivesTheKeysBack() {
        // F2 over a Hebrew book, a keyword typed, Driver's treatise clicked: its viewer is not
        // squeezed to the size of the small grammar window, and lies on the screen.
        frmGrammaire* w = nullptr;
        pressF2UnderGenese(w);
        if (QTest::currentTestFailed()) return;
        typing::typeText(w->txtAnalyse, "qal");
        QTest::keyClick(w->txtAnalyse, Qt::Key_Return);
        QVERIFY(w->lstGrammaires->findItems(kDriver, Qt::MatchExactly).size() == 1);
        clickTitle(w, kDriver);
        QWidget* viewer = documentViewer(w, kDriver);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QVERIFY2(viewer->width() >= 600 && viewer->height() >= 450,
                 qPrintable(QString("%1x%2").arg(viewer->width()).arg(viewer->height())));
        const QRect screen = viewer->screen()->availableGeometry();
        QTRY_VERIFY2(screen.contains(viewer->frameGeometry()),
                     qPrintable(QString("%1,%2 %3x%4")
                                    .arg(viewer->frameGeometry().x())
                                    .arg(viewer->frameGeometry().y())
                                    .arg(viewer->frameGeometry().width())
                                    .arg(viewer->frameGeometry().height())));

        // A click in the treatise, then End and Home: its last and first page, as in the PDF window.
        QTRY_COMPARE(QApplication::activeWindow(), viewer);
        auto* djvu = viewer->findChild<DjvuView*>();
        QVERIFY(djvu && djvu->isVisible());
        QTest::mouseClick(djvu->viewport(), Qt::LeftButton, {}, djvu->viewport()->rect().center());
        QTRY_VERIFY(QApplication::focusWidget());
        QTRY_COMPARE(djvu->currentPage(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTRY_COMPARE(djvu->currentPage(), djvu->pageCount());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTRY_COMPARE(djvu->currentPage(), 1);
        QTRY_COMPARE(djvu->verticalScrollBar()->value(), 0);

        // Esc closes the viewer; the grammar window has the keys again, and a second Esc closes it.
        QTRY_COMPARE(QApplication::activeWindow(), viewer);
        QPointer<QWidget> closing(viewer);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer, Qt::Key_Escape);
        QTRY_VERIFY(!closing || !closing->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        if (wm::managedByWindowManager())  // the keyboard's keys go there too, not only Qt's
            QTRY_COMPARE(wm::windowIds(wm::xprop({"-root", "_NET_ACTIVE_WINDOW"})).value(0), quint64(w->winId()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmGrammaire>());
    }

    void escapeShowsThePopupAgain() {
        setBook("Jean");
        frmGrammaire* w = fromPopup(kIndicatif);
        frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
        QVERIFY(!popup->isVisible());
        QTest::keyClick(w->txtAnalyse, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmGrammaire>());
        QVERIFY(popup->isVisible());

        // The word analyser's analysis (it closes the pop-up): Esc shows nothing.
        frmZarudov* z = frmZarudov::open();
        z->lblMot1->setText(kIndicatif);
        Forms::unload<frmAnalyseMorphologique>();
        QVERIFY(z->lblMot1->onClick);
        z->lblMot1->onClick();
        frmGrammaire* again = Forms::get<frmGrammaire>();
        QVERIFY(again->optGrec->isChecked());
        QCOMPARE(selectedEntry(again->List1), QString("indicatif"));
        again->btnFermer_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmAnalyseMorphologique>());
    }
};

ORVANEL_UI_TEST_MAIN(GrammarHelpTest)
#include "grammar_help_test.moc"
