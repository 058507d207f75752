// The critical apparatus on the sample data: the apparatus window and its look-up, the manuscript
// browser's three modes, the apparatus page of the version "TC" and of the chooser, and the
// chapter's manuscript list (Ctrl+T).
#include "core/commentaries/apparatus_page.h"
#include "core/commentaries/ubs4_entries.h"
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/commentaries/apparatus.h"
#include "ui/commentaries/frmApparat.h"
#include "ui/commentaries/frmNTPapyri.h"
#include "ui/display/frmDocument.h"
#include "ui/display/frmVersions.h"
#include "ui/display/messages.h"
#include "typing.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "shell_test_helpers.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

std::string scratchPage() {
    const auto page = dataFolder().read(kApparatusScratchPage);
    return page ? *page : std::string();
}

}  // namespace

class ApparatusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;

    void useData(const QString& dataDir) {
        setDataFolder(DataFolder(dataDir.toStdString(), user_->path().toStdString()));
    }

    void setAnalysisPassage(const QString& book, const QString& chapter, const QString& verse) {
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setCurrentText(book);
        bible->txtChapitre->setText(chapter);
        bible->txtVerset->setText(verse);
    }

    void selectMain(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        frmMain* main = Forms::frmMain();
        main->cboVersions->setEditText(version);
        main->cboLivre->setEditText(book);
        main->cboChapitre->setEditText(chapter);
        main->cboverset->setEditText(verse);
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        installCompiledHelpReader();
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        useData(kSourceData);
        messages_.clear();
    }
    void cleanup() {
        for (QMdiSubWindow* child : Forms::frmMain()->childWindows()) delete child;
        Forms::unloadAll();
    }

    void apparatusWindowLooksUpEachVerseChange() {
        setAnalysisPassage("Jean", "1", "1");
        targets::mnuNewApparatCritique();  // the analysis window's "Apparat critique"
        frmApparat* w = Forms::get<frmApparat>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Apparat critique"));
        QCOMPARE(w->cboLivre->count(), 27);
        QCOMPARE(w->cboLivre->currentText(), QStringLiteral("Jean"));
        // Jean 1:1, its cut start restored and the next paragraph's cut span dropped.
        std::string page = scratchPage();
        QVERIFY2(page.starts_with(shelltest::kDeclared1252 + "<p style='text-autospace:none'><b><span style='font-family:\"Palatino Linotype\";"
                                  "\"Palatino Linotype\"'>1:1</span></b>"),
                 page.c_str());
        QVERIFY(page.ends_with("</span></p><p class=MsoNormal><b>\r\n"));
        QVERIFY(fromQt(webtest::loadedText(w->resultat)).find("p66 p75") != std::string::npos);

        // Typed one digit at a time: 1:1 again, then 1:10.
        w->txtVerset->clear();
        QTest::keyClicks(w->txtVerset, "10");
        QVERIFY(scratchPage().find(">1:10<") != std::string::npos);
        w->txtVerset->setText("3-4");
        QVERIFY(scratchPage().find(">1:3-4<") != std::string::npos);
        w->txtChapitre->setText("11");
        w->txtVerset->setText("1");
        QVERIFY(scratchPage().find(">11:1<") != std::string::npos);

        // Titus has no entries; a book outside the New Testament leaves the page as it was.
        w->cboLivre->setEditText("Tite");
        w->txtVerset->setText("2");
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + "Pas d'entr\xE9" "e pour Tite 11:2\r\n");
        w->cboLivre->setEditText(QStringLiteral("Genèse"));
        w->txtVerset->setText("3");
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + "Pas d'entr\xE9" "e pour Tite 11:2\r\n");
    }

    // A chapter or book typed with the verse left as it is: the page follows the boxes, and a
    // passage without entry is said.
    void aChapterOrBookTypedAloneIsLookedUp() {
        setAnalysisPassage("Jean", "1", "1");
        targets::mnuNewApparatCritique();
        frmApparat* w = Forms::get<frmApparat>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(scratchPage().find(">1:1<") != std::string::npos);
        const auto typeOver = [](QLineEdit* box, const QString& text) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        };
        typeOver(w->txtChapitre, "999");
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + "Pas d'entr\xE9" "e pour Jean 999:1\r\n");
        QVERIFY(fromQt(webtest::loadedText(w->resultat)).find("Jean 999:1") != std::string::npos);
        typeOver(w->txtChapitre, "21");
        typeOver(w->txtVerset, "25");
        QVERIFY(scratchPage().find(">21:25<") != std::string::npos);
        typing::typeInto(w->cboLivre, "Tite");
        QCOMPARE(scratchPage(), shelltest::kDeclared1252 + "Pas d'entr\xE9" "e pour Tite 21:25\r\n");
    }

    // The sample's Jean 1:3 and 1:4 have no entry of their own but the range entry "1:3-4": the
    // apparatus window and the UBS4 section of the version "TC" show it for both, and nothing for
    // the verses beside it.
    void aVerseInsideARangeEntryShowsTheRange() {
        setAnalysisPassage("Jean", "1", "1");
        targets::mnuNewApparatCritique();
        frmApparat* w = Forms::get<frmApparat>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const std::string rangeEntry = "p66 p75 C D L 050";
        struct Case {
            const char* verse;
            bool covered;
        } cases[] = {{"3", true}, {"4", true}, {"2", false}, {"5", false}};
        for (const Case& c : cases) {
            QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());
            QTest::keyClick(w->txtVerset, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->txtVerset, c.verse);
            const std::string page = scratchPage();
            if (c.covered) {
                QVERIFY2(page.find(">1:3-4<") != std::string::npos && page.find(rangeEntry) != std::string::npos,
                         page.c_str());
                QVERIFY2(page.find(">1:10<") == std::string::npos, page.c_str());
                QVERIFY(fromQt(webtest::loadedText(w->resultat)).find(rangeEntry) != std::string::npos);
            } else {
                QCOMPARE(page, shelltest::kDeclared1252 + "Pas d'entr\xE9" "e pour Jean 1:" + c.verse + "\r\n");
            }
        }

        frmMain* main = Forms::frmMain();
        main->chkFenetres->setChecked(false);
        main->resize(1024, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        for (const Case& c : cases) {
            selectMain("TC", "Jean", "1", c.verse);
            QFile::remove(user_->filePath("tools/temp2.html"));
            QTest::mouseClick(main->btnGo, Qt::LeftButton, {}, main->btnGo->rect().center());
            const auto page = dataFolder().read(kApparatusPage);
            QVERIFY(page);
            const std::size_t ubs4 = page->find("UBS4 : Apparatum Criticum");
            QVERIFY(ubs4 != std::string::npos);
            QCOMPARE(page->find(rangeEntry, ubs4) != std::string::npos, c.covered);
        }
    }

    void apparatusWindowLeadsToManuscriptsAndCloses() {
        setAnalysisPassage("Jean", "1", "1");
        frmApparat* w = Forms::get<frmApparat>();
        w->show();
        // Enter after an abbreviation asks for the manuscript (the window stays).
        QTest::keyClicks(w->txtPapyrus, " 01 ");
        QTest::keyClick(w->txtPapyrus, Qt::Key_Return);
        QVERIFY(Forms::isLoaded<frmApparat>());
        frmNTPapyri* b = Forms::get<frmNTPapyri>();
        QVERIFY(b->isVisible());
        QCOMPARE(b->cboChoix->currentText(), QStringLiteral("01"));
        QCOMPARE(b->txtDate->text(), QStringLiteral("IV"));
        QCOMPARE(b->txtcontenu->toPlainText(), QStringLiteral("eapr; Barnabas"));
        QCOMPARE(b->txtNom->toPlainText(), QStringLiteral(" Codex Sinaiticus Londres, British Library"));

        // "mss": the outside list in the in-program browser, its host a setting.
        QVERIFY(changeSetting("manuscript_list_site", "http://127.0.0.1:9"));
        w->Label2_Click();
        QCOMPARE(Forms::get<frmBrowser>()->cboAddress->currentText(),
                 QStringLiteral("http://127.0.0.1:9/greco/manoscritti.php"));
        QVERIFY(changeSetting("manuscript_list_site", ""));
        w->Label2_Click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains("manuscript_list_site"));

        // Enter in the verse box closes the window.
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(!Forms::isLoaded<frmApparat>());
    }

    void plusShowsEachFieldOfTheFirstManuscriptInItsOwnBox() {
        setAnalysisPassage("Jean", "1", "1");
        frmApparat* w = Forms::get<frmApparat>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->Label1, Qt::LeftButton, {}, w->Label1->rect().center());
        frmNTPapyri* b = Forms::get<frmNTPapyri>();
        QVERIFY(b->isVisible());
        // "p1;III;A;e;Philadelphie;University of Pennsylvania E 2746"
        QCOMPARE(b->cboChoix->currentText(), QStringLiteral("p1"));
        QCOMPARE(b->txtDate->text(), QStringLiteral("III"));
        QCOMPARE(b->txtCategorie->toPlainText(), QStringLiteral("alexandrin"));
        QCOMPARE(b->txtcontenu->toPlainText(), QStringLiteral("e"));
        QCOMPARE(b->txtNom->toPlainText(), QStringLiteral("Philadelphie University of Pennsylvania E 2746"));
    }

    void manuscriptBrowserModes() {
        frmNTPapyri* b = Forms::get<frmNTPapyri>();
        QCOMPARE(b->windowTitle(), QStringLiteral("Manuscrits du Nouveau Testament"));
        // Opens on "p1" of the main list.
        QCOMPARE(b->cboChoix->currentText(), QStringLiteral("p1"));
        QCOMPARE(b->txtCategorie->toPlainText(), QStringLiteral("alexandrin"));
        QCOMPARE(b->cboChoix->itemText(1), QStringLiteral("p45"));
        b->cboChoix->setEditText("p45");
        b->btnGo_Click();
        QCOMPARE(b->txtCategorie->toPlainText(), QStringLiteral("Alexandrian dans  évangiles"));

        // The double-clicked text-type word is explained.
        QTextCursor c = b->txtCategorie->textCursor();
        c.setPosition(0);
        c.setPosition(11, QTextCursor::KeepAnchor);
        b->txtCategorie->setTextCursor(c);
        b->txtCategorie_DblClick();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.startsWith("The Alexandrian branch is characterized as: "));

        // Papyri: a record at each keystroke, the contents listed and counted.
        b->cboversion->setEditText(QStringLiteral("papyri uniquement"));
        b->cboversion_LostFocus();
        QVERIFY(b->txtPapyrus->isVisibleTo(b) && !b->cboChoix->isVisibleTo(b) && !b->btnGo->isVisibleTo(b));
        QTest::keyClicks(b->txtPapyrus, "5");
        QCOMPARE(b->txtCategorie->toPlainText(), QStringLiteral("Texte de bonne qualité, fixé"));
        QCOMPARE(b->lstContenu->count(), 3);  // two blocks
        QCOMPARE(b->lblNombre->text(), QStringLiteral("3"));
        QTest::keyClicks(b->txtPapyrus, "2");
        QCOMPARE(b->txtDate->text(), QStringLiteral("II"));
        QCOMPARE(b->lstContenu->item(0)->text(), QStringLiteral("Jn 18,31-33"));
        QCOMPARE(b->lblNombre->text(), QStringLiteral("2"));
        QTest::keyClicks(b->txtPapyrus, "7");
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1].text, QStringLiteral("Le papyrus 527 n'existe pas !"));
        QVERIFY(b->txtDate->text().isEmpty());

        // The complete list: no line with ";;" offered, the class "-" first.
        b->cboversion->setEditText(QStringLiteral("Liste complète"));
        b->cboversion_LostFocus();
        QVERIFY(b->cboChoix->isVisibleTo(b) && b->btnGo->isVisibleTo(b) && !b->txtPapyrus->isVisibleTo(b));
        QCOMPARE(b->cboChoix->currentText(), QStringLiteral("P52"));
        QCOMPARE(b->cboChoix->findText("0171"), -1);
        b->btnGo_Click();
        QCOMPARE(b->txtCategorie->toPlainText(), QStringLiteral("-, A"));
        QVERIFY(b->txtNom->toPlainText().startsWith("Nom : P. Rylands Greek 457\n"));

    }

    // A manuscript or a list that is not there, typed in the boxes, is said; the fields stay empty.
    void manuscriptBrowserSaysWhatIsNotThere_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("main list") << "GNT mss" << "zz999" << "Le manuscrit zz999 n'existe pas dans cette liste !";
        QTest::newRow("complete list") << "Liste complète" << "zz999"
                                       << "Le manuscrit zz999 n'existe pas dans cette liste !";
        QTest::newRow("nothing typed") << "GNT mss" << ""
                                       << "Choisissez un manuscrit dans la liste, ou saisissez son sigle, puis appuyez "
                                          "sur Entrée.";
        QTest::newRow("unknown list")
            << "xyz" << "p1"
            << "La liste « xyz » n'existe pas : choisissez « GNT mss », « papyri uniquement » ou « Liste complète ».";
    }
    void manuscriptBrowserSaysWhatIsNotThere() {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        QFETCH(QString, said);
        frmNTPapyri* b = Forms::get<frmNTPapyri>();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QVERIFY(messages_.isEmpty());
        for (QComboBox* box : {b->cboversion, b->cboChoix}) {
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
            QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            typing::typeText(box->lineEdit(), box == b->cboversion ? mode : key);
        }
        // Return goes to the focused box, which hands it to its line.
        QTest::keyClick(b->cboChoix, Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, said);
        QVERIFY(b->txtDate->text().isEmpty() && b->txtNom->toPlainText().isEmpty());
    }

    void manuscriptBrowserWithoutItsLists() {
        QTemporaryDir empty;
        useData(empty.path());
        frmNTPapyri* b = Forms::get<frmNTPapyri>();
        QCOMPARE(b->cboChoix->count(), 0);
        QVERIFY(b->txtDate->text().isEmpty());
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains("ntmss.csv"));
        b->cboversion->setEditText(QStringLiteral("papyri uniquement"));
        b->cboversion_LostFocus();
        b->txtPapyrus->setText("1");
        QCOMPARE(messages_.size(), 2);
        QVERIFY(messages_[1].text.contains("NT_Papyri.csv"));
    }

    void versionTcShowsTheApparatusPage() {
        frmMain* main = Forms::frmMain();
        main->chkFenetres->setChecked(false);
        selectMain("TC", " Jean ", "1", "1");
        main->btnGo_Click();
        const auto docs = shelltest::childForms<frmDocument>(main);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QStringLiteral("TC - Jean 1:1"));
        const auto page = dataFolder().read(kApparatusPage);
        QVERIFY(page);
        QVERIFY(page->find("NA27 : Apparatum Criticum") != std::string::npos);
        QVERIFY(page->find("omit p66*") != std::string::npos);                         // NA27
        QVERIFY(page->find("without the article is overwhelming") != std::string::npos);  // Metzger
        QVERIFY(page->find("p66 p75 &#1488; A B C D L W 33") != std::string::npos);      // UBS4
        const QString text = webtest::loadedText(docs[0]->ctlDoc->webView());
        QVERIFY2(text.contains("Metzger : TC"), qPrintable(text));

        // A book outside the New Testament: the message, no window.
        selectMain("TC", QStringLiteral("Genèse"), "1", "1");
        main->btnGo_Click();
        QCOMPARE(shelltest::childForms<frmDocument>(main).size(), 1);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Cet apparat n'est disponible que pour le Nouveau Testament."));

        // A chapter the book lacks: said as the other passage windows say it, and no page is
        // built.
        selectMain("TC", "Jean", "999", "1");
        main->btnGo_Click();
        QCOMPARE(shelltest::childForms<frmDocument>(main).size(), 1);
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1].text, QStringLiteral("Le passage Jean 999:1 n'existe pas dans la Bible."));
    }

    void chooserEntryShowsTheApparatusPage() {
        frmVersions* chooser = Forms::get<frmVersions>();
        chooser->show();
        chooser->cbolivre->setEditText("Jean");
        chooser->cbochapitre->setEditText("1");
        chooser->cboverset->setEditText("1");
        const auto items = chooser->lstVersions->findItems(QStringLiteral("NA27/Apparat"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        chooser->lstVersions->setCurrentItem(items[0]);
        const auto docs = shelltest::childForms<frmDocument>(Forms::frmMain());
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QStringLiteral("NA27/Apparat - Jean 1:1"));
        QVERIFY(messages_.isEmpty());
    }

    void pageLinksOpenDocumentsOfTheDataFolder() {
        // Only the linked documents in the data folder; the page goes to the user layer.
        QTemporaryDir data;
        webtest::copyInto(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "tools/Aide.chm",
                          data.path() + "/ref/grk/Tischendorf.chm");
        webtest::copyInto(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/TC/mantext2.chm",
                          data.path() + "/modules/TC/mantext2.chm");
        webtest::copyInto(std::filesystem::path(ORVANEL_DOCUMENT_FIXTURES_DIR) / "ref/grk/MM.djvu",
                          data.path() + "/ref/djvu/Merk.djvu");
        for (const char* page : {"modules/TC/introubs4.htm", "modules/na27app/Introduction.htm"})
            webtest::copyInto(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / page, data.path() + "/" + page);
        useData(data.path());
        QVERIFY(showApparatusPage("Jean", "1", "1", "TC - Jean 1:1"));
        struct Link {
            const char* selector;
            const char* title;
        } links[] = {{"a[href='../ref/grk/Tischendorf.chm']", "Aide de Orvanel"},
                     {"a[href^='mk:']", "John 1"},
                     {"a[href='../ref/djvu/Merk.djvu']", nullptr},
                     // The introductions' pages, whatever way the page writes their place.
                     {"a[href$='introubs4.htm#intro']", "UBS4 : introduction"},
                     {"a[href$='Introduction.htm#signes']", "NA27 : introduction"}};
        for (const Link& link : links) {
            auto* doc = new frmDocument;
            doc->Show();
            WebView* view = doc->ctlDoc->webView();
            doc->ctlDoc->Navigate(dataFolder().fullPath(kApparatusPage));
            QVERIFY(webtest::loadedText(view).contains("UBS4 : Apparatum Criticum"));
            webtest::evaluate(view, QStringLiteral("document.querySelector(\"%1\").click()").arg(link.selector));
            if (!link.title) {
                QTRY_VERIFY(doc->ctlDoc->showsDjvu());
                continue;
            }
            if (QString(link.selector).contains(".htm")) {
                QTRY_COMPARE_WITH_TIMEOUT(webtest::title(view), QString(link.title), 20000);
                continue;
            }
            QTRY_VERIFY_WITH_TIMEOUT(view->url().scheme() == kCompiledHelpScheme, 20000);
            QTRY_COMPARE(webtest::title(view), QString(link.title));
        }
        // No link of the page names a place on the disk: the scheme handler could not serve it.
        const auto page = dataFolder().read(kApparatusPage);
        QVERIFY(page);
        QVERIFY2(page->find(data.path().toStdString()) == std::string::npos, page->c_str());
    }

    void chapterManuscriptListOpensInTheCompiledHelp() {
        frmMain* main = Forms::frmMain();
        selectMain("LSG", "Jean", "1", " 3 ");
        main->mnuApparat_Click();
        const auto docs = shelltest::childForms<frmDocument>(main);
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QStringLiteral("Apparat critique pour Jean 1:3"));
        const QString text = webtest::loadedText(docs[0]->ctlDoc->webView());
        QVERIFY2(text.contains("John 1 : manuscrits"), qPrintable(text));
    }

    // Ctrl+T on a book of the Old Testament: the apparatus says, in its own letters, that it
    // covers the New Testament only; no help page is opened.
    void ctrlTOnTheOldTestamentSaysTheApparatusIsForTheNewOnly() {
        frmMain* main = Forms::frmMain();
        main->show();
        selectMain("LSG", QStringLiteral("Genèse"), "1", "1");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Cet apparat n'est disponible que pour le Nouveau Testament."));
        QCOMPARE(messages_[0].title, QStringLiteral("Apparat critique grec"));  // the box names the tool
        QVERIFY(shelltest::childForms<frmDocument>(main).isEmpty());
    }

    // With the apparatus window active, the toolbar's "Passage" opens the chooser under its
    // own name: the apparatus caption is no reference, so it presets nothing.
    void passageButtonOverTheApparatusKeepsTheChoosersCaption() {
        frmMain* main = Forms::frmMain();
        main->show();
        selectMain("LSG", "Jean", "1", "3");
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(shelltest::childForms<frmDocument>(main).size(), 1);
        QCOMPARE(main->activeChild()->windowTitle(), QStringLiteral("Apparat critique pour Jean 1:3"));

        auto* button = qobject_cast<QToolButton*>(main->tbToolBar->widgetForAction(main->toolBarButton("Passage")));
        QVERIFY(button);
        QString title;
        QStringList boxes;
        QTimer::singleShot(0, this, [&] {
            frmVersions* chooser = Forms::get<frmVersions>();
            title = chooser->windowTitle();
            boxes = {chooser->cbolivre->currentText(), chooser->cbochapitre->currentText(),
                     chooser->cboverset->currentText()};
            chooser->close();
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(title, QStringLiteral("Nouveau Passage"));
        QCOMPARE(boxes, (QStringList{"Jean", "1", "3"}));  // from the main window's selectors
    }

    // A book name put into a help page's address comes back whole where the help reader reads
    // the page's name (a name of its own that no English name replaces).
    void bookNamesKeepTheirLettersInHelpAddresses_data() {
        QTest::addColumn<QString>("book");
        for (const char* name : {"Genèse", "Exode", "Ésaïe", "Deutéronome"}) QTest::newRow(name) << QString::fromUtf8(name);
    }
    void bookNamesKeepTheirLettersInHelpAddresses() {
        QFETCH(QString, book);
        const QUrl address(toQt(orvanel::fctLaParola("/p", fromQt(book), "1")));
        QCOMPARE(address.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1), book + QStringLiteral(" 001.htm"));
    }
};

ORVANEL_UI_TEST_MAIN(ApparatusTest)
#include "apparatus_test.moc"
