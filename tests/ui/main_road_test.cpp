// The main road: the selectors, the go button and what it opens, the remembered passage at
// start and at close, close-all-and-reset, and the main window's own commands.
#include "ui/platform/local_pages.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/frmTxt.h"
#include "ui/display/frmVersions.h"
#include "ui/display/messages.h"
#include "ui/display/rtfDoc.h"
#include "ui/platform/appdata.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDesktopServices>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <filesystem>
#include <fstream>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/main");
const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

}  // namespace

class MainRoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<QUrl> openedByDesktop_;
    int programEnds_ = 0;

    std::filesystem::path prefsFile() const { return user_->path().toStdString() + "/tools/prefs.ini"; }

    void useData(const QString& dataDir) {
        setDataFolder(DataFolder(dataDir.toStdString(), user_->path().toStdString()));
    }

    void select(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        main_->cboVersions->setEditText(version);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
    }

    // Typed key by key in the search box, then Enter.
    void typeInTheSearchBox(const QString& text) {
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        typing::typeText(main_->txtRecherche, text);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);  // Enter runs the default button at the next turn of the event loop
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const MessageRequest& m : messages_) texts << m.text;
        return texts;
    }

    QStringList selectorTexts() const {
        return {main_->cboVersions->currentText(), main_->cboLivre->currentText(), main_->cboChapitre->currentText(),
                main_->cboverset->currentText()};
    }

    template <class W>
    QList<W*> children() const {
        return childForms<W>(main_);
    }

public slots:
    // Stands in for the desktop's viewer of local files.
    void openFile(const QUrl& url) { openedByDesktop_ << url; }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        frmMain::setProgramEnd([this] { ++programEnds_; });
        QDesktopServices::setUrlHandler("file", this, "openFile");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        useData(kFixtureData);
        messages_.clear();
        openedByDesktop_.clear();
        programEnds_ = 0;
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCompiledHelpResolver({});
    }

    void barsAndMenusCarryTheirTexts() {
        QCOMPARE(main_->statusLine(), QString("État"));
        QVERIFY(main_->chkFenetres->isChecked());
        QCOMPARE(main_->chkFenetres->text(), QString("Remplacer les fenêtres"));
        QCOMPARE(main_->defaultButton(), main_->btnGo);
        QVERIFY(main_->btnAudio->isHidden());
        QVERIFY(main_->cmdClav->isHidden());
        QCOMPARE(main_->toolBarButton("Analyse")->toolTip(), QString("Ouvrir le Mode Analyse"));
        QCOMPARE(main_->Command4->toolTip(), QString("Réorganiser les fenêtres horizontalement "));
        QCOMPARE(main_->menuItem("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(main_->menuItem("mnuHelpAbout")->text(), QString("À &propos de Orvanel"));
        QVERIFY(!main_->menuItem("mnuNP")->isVisible());
        QVERIFY(!main_->menuBar()->actions().contains(main_->mnuExegese->menuAction()));
    }

    // ---- start and close ------------------------------------------------------------------

    void loadShowsTheRememberedPassage_data() {
        QTest::addColumn<QByteArray>("prefs");  // Windows-1252 bytes; "-" for no file
        QTest::addColumn<QStringList>("shown");
        const QStringList fallback{"BFC", "Genèse", "1", "1"};
        QTest::newRow("no file") << QByteArray("-") << fallback;
        QTest::newRow("three lines") << QByteArray("LSG\r\nGen\xE8se\r\n2\r\n") << fallback;
        QTest::newRow("four lines") << QByteArray("LSG\r\nJean\r\n1\r\n2\r\n") << QStringList{"LSG", "Jean", "1", "2"};
        QTest::newRow("TM stays TM") << QByteArray("TM\r\nGen\xE8se\r\n1\r\n1") << QStringList{"TM", "Genèse", "1", "1"};
    }
    void loadShowsTheRememberedPassage() {
        QFETCH(QByteArray, prefs);
        QFETCH(QStringList, shown);
        useData(kSourceData);  // every text shown, so every first display rewrites the file
        if (prefs != "-") writeBytes(prefsFile(), prefs.toStdString());
        main_->MDIForm_Load();
        QCOMPARE(main_->cboLivre->count(), 66);
        QCOMPARE(main_->cboVersions->count(), 23);
        QCOMPARE(main_->cboVersions->itemText(8), QString("---"));
        QCOMPARE(selectorTexts(), shown);
        // The first display rewrote the file whole.
        const std::string expected = fromQt(shown.join("\r\n") + "\r\n");
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray::fromStdString(expected));
    }

    // A start on a chapter without a verse (the analysis window's hidden first display said
    // nothing yet), then the top bar's « Analyse »: the analysis window shows the chapter asked
    // with no box about an earlier display.
    void analyseAfterAStartOnAChapterSaysNothingOfAnEarlierDisplay() {
        useData(kSourceData);
        writeBytes(prefsFile(), "LSG\r\nJean\r\n3\r\n\r\n");
        main_->MDIForm_Load();
        QCOMPARE(selectorTexts(), (QStringList{"LSG", "Jean", "3", ""}));
        messages_.clear();
        auto* button = qobject_cast<QToolButton*>(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        frmBible* bible = Forms::get<frmBible>();
        QTRY_VERIFY(bible->isVisible());
        QTest::qWait(300);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_.front().text));
        QCOMPARE(bible->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(bible->txtChapitre->text(), QString("3"));
    }

    void goWritesWhatTheNextStartReads_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("blanks trimmed") << QStringList{"LSG", "  Jean ", " 1", "2 "} << "Louis Segond - Jean 1:2";
        // A chapter without a verse: no colon left hanging, and the start shows it again.
        QTest::newRow("no verse") << QStringList{"LSG", "Jean", "1", ""} << "Louis Segond - Jean 1";
        // The analysis window shows these under names of its own list; the file keeps the code.
        QTest::newRow("VUL") << QStringList{"VUL", "Jean", "1", "5"} << "Vulgate - Jean 1:5";
        QTest::newRow("OST") << QStringList{"OST", "Jean", "1", "5"} << "Ostervald - Jean 1:5";
        QTest::newRow("CRP") << QStringList{"CRP", "Jean", "1", "5"} << "Crampon - Jean 1:5";
        QTest::newRow("MRT") << QStringList{"MRT", "Jean", "1", "5"} << "Martin - Jean 1:5";
        QTest::newRow("DRB") << QStringList{"DRB", "Jean", "1", "5"} << "Darby - Jean 1:5";
        QTest::newRow("FIL") << QStringList{"FIL", "Jean", "1", "5"} << "Fillion - Jean 1:5";
    }
    void goWritesWhatTheNextStartReads() {
        QFETCH(QStringList, typed);
        QFETCH(QString, caption);
        useData(kSourceData);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        const QList<QComboBox*> boxes{main_->cboVersions, main_->cboLivre, main_->cboChapitre, main_->cboverset};
        for (int i = 0; i < boxes.size(); ++i) {
            typing::typeInto(boxes[i], typed[i]);
            if (typed[i].isEmpty()) QTest::keyClick(boxes[i]->lineEdit(), Qt::Key_Delete);  // the selected text
        }
        QTest::keyClick(main_->cboverset->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(children<frmDocument>()[0]->windowTitle(), caption);
        QStringList stored;
        for (const QString& t : typed) stored << t.trimmed();
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())),
                 QByteArray::fromStdString(fromQt(stored.join("\r\n") + "\r\n")));
        main_->mnuFileExit_Click();  // ends without rewriting the file from the selectors
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_ = Forms::frmMain();
        main_->MDIForm_Load();
        QCOMPARE(selectorTexts(), stored);
        QTRY_COMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(children<frmDocument>()[0]->windowTitle(), caption);
        QVERIFY2(messages_.isEmpty(), qPrintable(messageTexts().join(" | ")));
    }

    void closeRemembersTheSelectors_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("TM becomes BHS*") << "TM" << QByteArray("BHS*\r\nGen\xE8se\r\n 1\r\n2\r\n");
        QTest::newRow("TM* stays") << "TM*" << QByteArray("TM*\r\nGen\xE8se\r\n 1\r\n2\r\n");
        // A version that does not hold the passage: written as it stands too.
        QTest::newRow("NA27 has no Genesis") << "NA27" << QByteArray("NA27\r\nGen\xE8se\r\n 1\r\n2\r\n");
    }
    void closeRemembersTheSelectors() {
        QFETCH(QString, version);
        QFETCH(QByteArray, stored);
        useData(kSourceData);
        select(version, "Genèse", " 1", "2");  // as they stand, not as last shown
        main_->close();
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), stored);
        QCOMPARE(programEnds_, 1);
    }

    // The user types a chapter and a verse without showing them (LSG Genèse 3:5, which the
    // sample text lacks) and closes the window from its title bar: the next start reads the
    // selectors as typed.
    void theCloseBoxRemembersTheSelectorsAsTyped() {
        useData(kSourceData);
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("LSG\r\nGen\xE8se\r\n1\r\n1\r\n"));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        typing::typeInto(main_->cboChapitre, "3");
        typing::typeInto(main_->cboverset, "5");
        QVERIFY(wm::closeAsTheWindowManager(main_));
        QTRY_COMPARE(programEnds_, 1);
        QCOMPARE(QByteArray::fromStdString(readBytes(prefsFile())), QByteArray("LSG\r\nGen\xE8se\r\n3\r\n5\r\n"));
    }

    void quitEndsWithoutRemembering() {
        select("LSG", "Genèse", "2", "1");
        main_->menuItem("mnuFileExit")->trigger();
        QCOMPARE(programEnds_, 1);
        main_->close();
        QVERIFY(!std::filesystem::exists(prefsFile()));
        QCOMPARE(programEnds_, 1);
    }

    // ---- the go button ----------------------------------------------------------------------

    void goShowsTheChapterPageInANewDocumentWindow() {
        select("LSG", " Genèse ", " 2 ", "1");
        main_->btnGo_Click();
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("Louis Segond - Genèse 2:1"));
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        const std::string html = readBytes(shownFileAddress(docs[0]->ctlDoc->webView()->url()).toLocalFile().toStdString());
        QVERIFY(html.find("Ainsi furent achev\xE9s") != std::string::npos);
        QVERIFY(html.find("Au commencement") == std::string::npos);  // chapter 2 only
        // The analysis window got the trimmed passage and stays hidden.
        auto* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("LSG"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Genèse"));
        QCOMPARE(bible->txtChapitre->text(), QString("2"));
        QCOMPARE(bible->txtVerset->text(), QString("1"));
        QVERIFY(!bible->isVisible());
        QCOMPARE(main_->statusLine(), QString("État"));
        QVERIFY(messages_.isEmpty());
    }

    void goShowsTheHomerHesiodPageUnderTheWorkCode() {
        useData(kSourceData);
        select("HH", "Hésiode - Théogonie", "1", "5");
        main_->btnGo_Click();
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("Tgn - Hésiode - Théogonie 1:5"));
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        const std::string html = readBytes(shownFileAddress(docs[0]->ctlDoc->webView()->url()).toLocalFile().toStdString());
        QVERIFY(html.find("<strong>kai/ te loessa/menai") != std::string::npos);
        QVERIFY(html.find("a)rxw/meq'") == std::string::npos);  // line 1 is before the wanted one
        QVERIFY(messages_.isEmpty());
    }

    void josephusBookListOffersItsWorksAndShowsTheirText() {
        useData(kSourceData);
        select("JOS", "Genèse", "1", "1");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->cboLivre->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(main_->cboLivre->count(), 4);
        QCOMPARE(main_->cboLivre->itemText(0), QString("Antiquités judaïques"));
        QCOMPARE(main_->cboLivre->itemText(3), QString("Contre Apion"));
        main_->cboLivre->setCurrentIndex(0);
        QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        const std::string html = readBytes(shownFileAddress(docs[0]->ctlDoc->webView()->url()).toLocalFile().toStdString());
        QVERIFY(html.find("Toi/j ta.j i`stori,aj") != std::string::npos);
        QVERIFY(messages_.isEmpty());
        // The wanted section (1) is bold, the next one (27) is not.
        QString weights;
        QTRY_VERIFY_WITH_TIMEOUT(
            (weights = webtest::evaluate(docs[0]->ctlDoc->webView(),
                                "(function(){var t=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),n,"
                                "a='',b='';while((n=t.nextNode())){var f=getComputedStyle(n.parentElement).fontWeight;"
                                "if(n.data.indexOf('Toi/j')>=0)a=f;if(n.data.indexOf('VEn avrch')>=0)b=f;}"
                                "return a+' '+b;})()")
                           .toString()) != QStringLiteral(" ") &&
                weights != QStringLiteral("(no answer)"),
            20000);
        QCOMPARE(weights, QStringLiteral("700 400"));
    }

    void goShowsTheTalmudChapterPage() {
        useData(kSourceData);
        select("TAL", "Bénédictions", "1", "1");
        main_->btnGo_Click();
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("Le Talmud, trad. J. Barclay (1878) - Bénédictions 1:1"));
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        const std::string html = readBytes(shownFileAddress(docs[0]->ctlDoc->webView()->url()).toLocalFile().toStdString());
        QVERIFY(html.starts_with("<a href = 'file://"));
        QVERIFY(html.find("<strong>1 Placeholder: from what time in the evening is the Shema read,") !=
                std::string::npos);
        QVERIFY(html.find("tenth chapter") == std::string::npos);  // chapter 10 stays out
        QVERIFY(messages_.isEmpty());
    }

    void goShowsTheWantedVerseInView() {
        useData(kSourceData);  // a long chapter
        select("LSG", "Jean", "1", "50");
        main_->btnGo_Click();
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        WebView* view = docs[0]->ctlDoc->webView();
        QTRY_VERIFY_WITH_TIMEOUT(view->page()->scrollPosition().y() > 0, 20000);
        QVariant inView;
        view->page()->runJavaScript(
            "(function(){var r=document.querySelector('strong').getBoundingClientRect();"
            "return r.top>=0&&r.bottom<=window.innerHeight;})()",
            QWebEngineScript::ApplicationWorld, [&](const QVariant& result) { inView = result; });
        QTRY_VERIFY(inView.isValid());
        QVERIFY(inView.toBool());
    }

    // Passages opened one after another beside the others (« Remplacer les fenêtres » unticked),
    // then the bottom bar's cascade: each window, made smaller, still shows its asked verse.
    void arrangedWindowsShowTheirWantedVerse() {
        useData(kSourceData);  // a long chapter
        main_->chkFenetres->setChecked(false);
        const auto wantedInView = [this] {
            const auto docs = children<frmDocument>();
            for (frmDocument* doc : docs) {
                const QVariant seen = webtest::evaluate(
                    doc->ctlDoc->webView(), "(function(){var a=document.getElementById('versetchoisi');"
                                            "if(!a)return false;var r=a.getBoundingClientRect();"
                                            "return r.top>=0&&r.top+20<=window.innerHeight;})()");
                if (!seen.toBool()) return false;
            }
            return !docs.isEmpty();
        };
        int opened = 0;
        for (const char* verse : {"40", "41", "42"}) {
            select("LSG", "Jean", "1", verse);
            QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
            QCOMPARE(children<frmDocument>().size(), ++opened);
            QTRY_VERIFY2_WITH_TIMEOUT(wantedInView(), verse, 20000);
        }
        QTest::mouseClick(main_->Command5, Qt::LeftButton, {}, main_->Command5->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(wantedInView(), 20000);
    }

    void goEndsWithTheCitationOfTheVerse() {
        select("LSG", "Jean", "1", "1");
        main_->btnGo_Click();
        QCOMPARE(main_->statusLine(), QString("Citation de Genèse 1:1"));
        // The pointer on a document window's frame asks the same look-up.
        main_->setStatusLine("x");
        children<frmDocument>()[0]->Form_MouseMove();
        QCOMPARE(main_->statusLine(), QString("Genèse 1:1"));
    }

    void replaceWindowsDecidesWhetherOthersClose() {
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        main_->btnGo_Click();
        QCOMPARE(main_->childWindows().size(), 1);
        main_->chkFenetres->setChecked(false);
        main_->btnGo_Click();
        QCOMPARE(main_->childWindows().size(), 2);
        // Side by side after each display.
        const auto subs = main_->childWindows();
        QCOMPARE(subs[0]->geometry().top(), subs[1]->geometry().top());
        QVERIFY(subs[0]->geometry().right() < subs[1]->geometry().left());
    }

    void plainTextVersionsOpenAPlainTextWindow_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("typed");  // lines typed into the search box; none: the go button
        // Captioned with the version's caption alone.
        QTest::newRow("NA27*, gg then a reference")
            << "NA27*" << "Jean" << "Nestle-Aland 27 / lemmatisé" << "Bwgrkn" << 16 << false
            << QStringList{"gg", "jn 1:1"};
        QTest::newRow("BHS*, go button") << "BHS*" << "Genèse"
                                         << "Biblia Hebraica Stuttgartensia with Westminster Morphology"
                                         << "Bwhebb" << 20 << true << QStringList{};
    }
    void plainTextVersionsOpenAPlainTextWindow() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, right);
        QFETCH(QStringList, typed);
        useData(kSourceData);  // read-only, the user layer is the temporary folder
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        if (typed.isEmpty()) {
            select(version, book, "1", "1");
            QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        }
        for (const QString& line : typed) typeInTheSearchBox(line);
        QCOMPARE(main_->cboVersions->currentText(), version);
        const auto txts = children<frmTxt>();
        QCOMPARE(txts.size(), 1);
        QCOMPARE(txts[0]->windowTitle(), caption);
        QCOMPARE(txts[0]->rtf->font().family(), font);
        QCOMPARE(txts[0]->rtf->font().pointSize(), size);
        QCOMPARE(bool(txts[0]->textAlignment() & Qt::AlignRight), right);
        QVERIFY(txts[0]->rtf->toPlainText().startsWith("1 "));  // one line a verse, from verse 1
        QVERIFY(children<frmDocument>().isEmpty());
    }

    void goAnswersWhatItCannotShow_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("sourceData");  // else the small fixture data, which lacks most texts
        QTest::addColumn<QString>("message");  // empty for none
        const QString unknown = "Fonction indisponible";
        QTest::newRow("unknown code") << "XYZ" << "Jean" << "1" << true << unknown;
        QTest::newRow("separator entry") << "---" << "Jean" << "1" << true << unknown;
        QTest::newRow("book outside the version")
            << "NA27" << "Genèse" << "1" << true << "Le passage Genèse 1:1 n'existe pas dans la version NA27.";
        QTest::newRow("chapter past the end")
            << "LSG" << "Genèse" << "99" << true << "Le passage Genèse 99:1 n'existe pas dans la version LSG.";
        QTest::newRow("chapter 0") << "LSG" << "Jean" << "0" << true
                                   << "Le passage Jean 0:1 n'existe pas dans la version LSG.";
        QTest::newRow("chapter in letters")
            << "LSG" << "Jean" << "abc" << true << "Le passage Jean abc:1 n'existe pas dans la version LSG.";
        QTest::newRow("unknown book") << "LSG" << "Hector" << "1" << true
                                      << "Le passage Hector 1:1 n'existe pas dans la version LSG.";
        QTest::newRow("NET chapter past the end: no notes either")
            << "NET" << "Genèse" << "99" << true << "Le passage Genèse 99:1 n'existe pas dans la version NET.";
        QTest::newRow("plain text chapter past the end")
            << "TR" << "Jean" << "999" << true << "Le passage Jean 999:1 n'existe pas dans la version TR.";
        QTest::newRow("missing text") << "BFC" << "Genèse" << "1" << false
                                      << "Le fichier modules/BFC/bfc.txt est introuvable ou vide.";
        QTest::newRow("missing corpus text") << "HH" << "Hésiode - Théogonie" << "1" << false
                                             << "Le fichier modules/HH/hhj.txt est introuvable ou vide.";
        QTest::newRow("missing Talmud") << "TAL" << "Bénédictions" << "1" << false
                                        << "Le fichier modules/BVT/bvt.txt est introuvable ou vide.";
        QTest::newRow("missing plain text") << "TM*" << "Genèse" << "1" << false
                                            << "Le fichier modules/bhs/bhs.txt est introuvable ou vide.";
        QTest::newRow("book without its file") << "NBS" << "Tobit" << "1" << true << "Ce livre n'est pas disponible.";
    }
    void goAnswersWhatItCannotShow() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(bool, sourceData);
        QFETCH(QString, message);
        useData(sourceData ? kSourceData : kFixtureData);
        select(version, book, chapter, "1");
        main_->btnGo_Click();
        QCOMPARE(main_->childWindows().size(), 0);
        QCOMPARE(messages_.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QCOMPARE(messages_[0].text, message);
        // A passage that is not shown is not remembered.
        QVERIFY(!std::filesystem::exists(prefsFile()));
    }

    // A verse the chapter lacks, typed in the search box, is said like a chapter the text lacks:
    // no bare chapter opens under its title, and the selectors keep the passage shown.
    void aVerseTheTextLacksIsSaid_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("past the chapter's end")
            << "Jean 1:99" << "Le passage Jean 1:99 n'existe pas dans la version LSG.";
        QTest::newRow("verse in letters")
            << "Genèse 1:abc" << "Le passage Genèse 1:abc n'existe pas dans la version LSG.";
        // The sample's Psaumes 119 holds verse 105 only.
        QTest::newRow("verse of a chapter held in part")
            << "Psaumes 119:1" << "Le passage Psaumes 119:1 n'existe pas dans la version LSG.";
    }
    void aVerseTheTextLacksIsSaid() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        useData(kSourceData);
        select("LSG", "Genèse", "1", "1");
        typeInTheSearchBox(typed);
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(main_->childWindows().size(), 0);
        QCOMPARE(selectorTexts(), (QStringList{"LSG", "Genèse", "1", "1"}));
        // The verse that is there opens.
        messages_.clear();
        typeInTheSearchBox("Psaumes 119:105");
        QVERIFY(messages_.isEmpty());
        QCOMPARE(children<frmDocument>().size(), 1);
    }

    // A book typed under its other French name ("Apocalypse", as the NBS file is named) is the
    // book of the lists, so the analysis window reads the verse that the main window shows.
    void aBookByItsOtherNameReadsInBothWindows() {
        useData(kSourceData);
        select("NBS", "Genèse", "1", "1");
        typeInTheSearchBox("Apocalypse 22:21");
        QVERIFY(messages_.isEmpty());
        QCOMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(main_->cboLivre->currentText(), QString("Révélation"));
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QCOMPARE(bible->txtPassage->toPlainText().trimmed(), QString("Que la grâce du Seigneur Jésus soit avec tous!"));
        QTest::qWait(20);
        QVERIFY2(messages_.isEmpty(), qPrintable(messageTexts().join('\n')));
    }

    void goSaysWhenThePageCannotBeSaved() {
        // A user folder that nothing can be written in: the page cannot be saved. The chapter is
        // shown from memory all the same, one message says that nothing can be saved, and the
        // program goes on.
        const std::filesystem::path blocked = user_->path().toStdString() + "/blocked";
        writeBytes(blocked, "");
        setDataFolder(DataFolder(kFixtureData.toStdString(), blocked));
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        QCOMPARE(children<frmDocument>().size(), 1);
        const auto nothingSaved = [this] {
            int said = 0;
            for (const auto& m : messages_) said += m.text.contains(QString("rien ne peut y être enregistré")) ? 1 : 0;
            return said;
        };
        QTRY_COMPARE(nothingSaved(), 1);

        useData(kFixtureData);
        main_->btnGo_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(nothingSaved(), 1);
    }

    void audioButtonFollowsTheVersion() {
        useData(kSourceData);
        select("BHS", "Genèse", "1", "1");
        main_->btnGo_Click();
        QVERIFY(!main_->btnAudio->isHidden());
        // At the right end of the top bar, well apart from the go button.
        QTRY_VERIFY(main_->btnAudio->isVisible());
        const QRect audio(main_->btnAudio->mapTo(main_, QPoint(0, 0)), main_->btnAudio->size());
        const QRect go(main_->btnGo->mapTo(main_, QPoint(0, 0)), main_->btnGo->size());
        QVERIFY2(audio.right() > main_->width() - 60, qPrintable(QString::number(audio.right())));
        QVERIFY(audio.left() > go.right() + 200);
        main_->cboVersions_GotFocus();
        QVERIFY(main_->btnAudio->isHidden());
        main_->btnGo_Click();
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        QVERIFY(main_->btnAudio->isHidden());
    }

    void enterInTheSelectorsRunsTheDefaultButton() {
        select("LSG", "Genèse", "1", "1");
        QTest::keyClick(main_->cboLivre, Qt::Key_Return);
        QTRY_COMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(main_->cboLivre->count(), 0);  // Enter added nothing to the list
    }

    // ---- close all and reset, back ------------------------------------------------------------

    void closeAllResetsToGenesisInLouisSegond() {
        // The main window has the keyboard, as when the user clicks its button.
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->chkFenetres->setChecked(false);  // close-all does not rely on it
        select("LSG", "Jean", "1", "1");
        for (int i = 0; i < 3; ++i) main_->btnGo_Click();
        auto* list = new rtfDoc;
        list->Show();
        QList<QPointer<QMdiSubWindow>> before;
        for (QMdiSubWindow* sub : main_->childWindows()) before << sub;
        QCOMPARE(before.size(), 4);
        main_->Command7_Click();
        QCOMPARE(selectorTexts(), (QStringList{"LSG", "Genèse", "1", "1"}));
        // The go button was made the default one; the go then gave the search box the focus,
        // whose own button is then the default one.
        QTRY_VERIFY(main_->txtRecherche->hasFocus());
        QCOMPARE(main_->defaultButton(), main_->btnRecherche);
        const auto docs = children<frmDocument>();
        QCOMPARE(main_->childWindows().size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("Louis Segond - Genèse 1:1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& sub : before) QVERIFY(sub.isNull());
    }

    void aWindowOutlivesItsOwnHandler() {
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        QPointer<frmDocument> doc = children<frmDocument>()[0];
        bool aliveAfterCall = false;
        // A handler of the window itself closes every window, its own included.
        QMetaObject::invokeMethod(
            doc.data(),
            [&] {
                main_->Command7_Click();
                aliveAfterCall = !doc.isNull() && doc->ctlDoc != nullptr;
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(doc.isNull());
        QVERIFY(aliveAfterCall);
        QCOMPARE(main_->childWindows().size(), 1);
    }

    void backIgnoresWindowsWithoutAWebView() {
        main_->Command6_Click();  // no child at all
        auto* txt = new frmTxt;
        txt->Show();
        main_->Command6_Click();
        QCOMPARE(main_->activeChild()->widget(), txt);
    }

    // The pointer over the bottom bar's first two buttons, on the main window as the program
    // shows it (maximised): both lie on the screen whatever its size.
    void firstTwoBottomButtonsDescribeThemselves() {
        main_->showMaximized();
        const QRect screen = main_->screen()->availableGeometry();
        QTRY_VERIFY(main_->isMaximized() && main_->frameGeometry().bottom() >= screen.bottom() - 5);
        const struct {
            QWidget* button;
            QString status;
        } cases[] = {{main_->Command7, QString("Fermer toutes les fenêtres et Remise à zéro (LSG / Gn 1:1)")},
                     {main_->Command6, QString("Précédent")}};
        for (const auto& c : cases) {
            // Once the window manager has laid the window out on the screen.
            QTRY_VERIFY2(screen.contains(QRect(c.button->mapToGlobal(QPoint()), c.button->size())),
                         qPrintable(c.button->objectName()));
            // From elsewhere: a pointer left on the button by an earlier step would not move.
            QTest::mouseMove(main_->txtRecherche);
            QTest::mouseMove(c.button);
            QTRY_COMPARE(main_->statusLine(), c.status);
        }
    }

    // ---- the selectors --------------------------------------------------------------------------

    void focusRefillsListsByVersionAndBook() {
        select("HH", "Hésiode - Théogonie", "2", "5");
        main_->cboLivre_GotFocus();
        QCOMPARE(main_->cboLivre->count(), 6);
        QCOMPARE(main_->cboLivre->currentText(), QString("Hésiode - Théogonie"));  // text kept
        select("LSG", "Ruth", "1", "5");
        main_->cboLivre_GotFocus();
        QCOMPARE(main_->cboLivre->count(), 66);
        main_->cboChapitre_GotFocus();
        QCOMPARE(main_->cboChapitre->count(), 4);
        main_->cboverset_GotFocus();
        QCOMPARE(main_->cboverset->count(), 22);
        QCOMPARE(main_->cboverset->currentText(), QString("5"));
        main_->cboLivre->setEditText("Inconnu");
        main_->cboChapitre_GotFocus();
        QCOMPARE(main_->cboChapitre->count(), 0);
    }

    void anEntryPickedFromTheListStays() {
        select("LSG", "Matthieu", "1", "1");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->cboLivre->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(main_->cboLivre->count(), 66);
        main_->cboLivre->showPopup();
        QAbstractItemView* list = main_->cboLivre->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex jean = list->model()->index(main_->cboLivre->findText("Jean"), 0);
        list->setCurrentIndex(jean);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(jean).center());
        QTRY_VERIFY(!list->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(main_->cboLivre->currentText(), QString("Jean"));
    }

    void upDownStepsChapterAndVerse_data() {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("typedVerse");
        QTest::newRow("chapter up is minus") << "upchapitreUp" << "2" << "5" << "5";
        QTest::newRow("chapter down is plus") << "upchapitreDown" << "4" << "5" << "5";
        QTest::newRow("verse up is minus") << "upversetUp" << "3" << "4" << "5";
        QTest::newRow("verse down is plus") << "upversetDown" << "3" << "6" << "5";
        // A number too long to step is kept as typed, not replaced by the step from 1.
        QTest::newRow("too long, down") << "upversetDown" << "3" << "99999999999" << "99999999999";
        QTest::newRow("too long, up") << "upversetUp" << "3" << "99999999999" << "99999999999";
    }
    void upDownStepsChapterAndVerse() {
        QFETCH(QString, arrow);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, typedVerse);
        select("LSG", "Jean", "3", typedVerse);
        QTest::mouseClick(main_->findChild<QToolButton*>(arrow), Qt::LeftButton);
        QCOMPARE(main_->cboChapitre->currentText(), chapter);
        QCOMPARE(main_->cboverset->currentText(), verse);
    }

    void upNeverGoesBelowOne() {
        select("LSG", "Jean", "1", "x");
        main_->upchapitre_UpClick();
        main_->upverset_UpClick();
        QCOMPARE(main_->cboChapitre->currentText(), QString("1"));
        QCOMPARE(main_->cboverset->currentText(), QString("1"));
    }

    // ---- launchers --------------------------------------------------------------------------------

    void analyseShowsThePassageInTheAnalysisWindow_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("analysis");
        QTest::newRow("LSG, New Testament") << "LSG" << "Jean" << "NA27";
        QTest::newRow("LSG, Old Testament") << "LSG" << "Genèse" << "BHS";
        QTest::newRow("VUL") << "VUL" << "Jean" << "Vulgate";
        QTest::newRow("JOS") << "JOS" << "Genèse" << "Flavius Josèphe";
        QTest::newRow("JOS-E") << "JOS-E" << "Jean" << "Flavius Josèphe - En";
    }
    void analyseShowsThePassageInTheAnalysisWindow() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, analysis);
        select(version, " " + book + " ", " 3", "16 ");
        main_->toolBarButton("Analyse")->trigger();
        auto* bible = Forms::get<frmBible>();
        QVERIFY(bible->isVisible());
        QCOMPARE(bible->cboVersion->currentText(), analysis);
        QCOMPARE(bible->cboLivre->currentText(), book);
        QCOMPARE(bible->txtChapitre->text(), QString("3"));
        QCOMPARE(bible->txtVerset->text(), QString("16"));
    }

    // A verse range shown by the main window, the analysis window open on another passage:
    // every version's analysis window follows the range (caption, verse box) and says in its
    // verse area where the range is read, with no message box, for a new verse box text as
    // for the same text again; through "Analyse" too.
    void aRangeShownIsSaidInTheAnalysisWindowsVerseArea_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QString>("notice");
        const QString oneVerse =
            QString::fromUtf8("La version « %1 » affiche un seul verset à la fois : tapez un seul numéro de verset au "
                              "lieu de « 2-4 ».");
        QTest::newRow("DRB") << "DRB" << "Darby" << oneVerse.arg("Darby");
        QTest::newRow("VUL") << "VUL" << "Vulgate" << oneVerse.arg("Vulgate");
        QTest::newRow("LXX") << "LXX" << "LXX" << oneVerse.arg("LXX");
        QTest::newRow("LSG") << "LSG" << "LSG"
                             << QString::fromUtf8("Le passage Genèse 1:2-4 s'ouvre dans la fenêtre d'impression par la "
                                                  "touche Entrée.");
    }
    void aRangeShownIsSaidInTheAnalysisWindowsVerseArea() {
        QFETCH(QString, version);
        QFETCH(QString, analysis);
        QFETCH(QString, notice);
        useData(kSourceData);
        const auto clickGo = [this] {
            QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
            QTest::qWait(50);
        };
        select("LSG", "Jean", "1", "3-5");
        clickGo();
        main_->toolBarButton("Analyse")->trigger();
        auto* bible = Forms::get<frmBible>();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        for (int round = 0; round < 2; ++round) {
            messages_.clear();
            select(version, QString::fromUtf8("Genèse"), "1", "2-4");
            clickGo();
            QVERIFY2(messages_.isEmpty(), qPrintable(messageTexts().join(" | ")));
            QCOMPARE(bible->windowTitle(), QString::fromUtf8("Menu Général - ") + analysis);
            QCOMPARE(bible->txtVerset->text(), QString("2-4"));
            QCOMPARE(bible->txtPassage->toPlainText().trimmed(), QString());
            QTRY_VERIFY(bible->verseNotice->isVisible());
            QCOMPARE(bible->verseNotice->text(), notice);
        }
        // "Analyse" on the range shown, for the versions it keeps: the same words in the verse
        // area, drawn over the whole area, no box.
        if (version == QLatin1String("VUL") || version == QLatin1String("LXX")) {
            bible->close();
            QTRY_VERIFY(!Forms::isLoaded<frmBible>());
            main_->toolBarButton("Analyse")->trigger();
            bible = Forms::get<frmBible>();
            QVERIFY(QTest::qWaitForWindowExposed(bible));
            QTest::qWait(50);
            QVERIFY2(messages_.isEmpty(), qPrintable(messageTexts().join(" | ")));
            QCOMPARE(bible->verseNotice->text(), notice);
            QVERIFY(bible->verseNotice->isVisible());
            QCOMPARE(bible->verseNotice->size(), bible->txtPassage->viewport()->size());
        }
    }

    void f2OpensTheGrammarHelp() {
        main_->menuItem("mnuAGI")->trigger();
        QVERIFY(Forms::get<frmGrammaire>()->isVisible());
        QVERIFY(messages_.isEmpty());
    }

    void searchButtonOpensTheConcordanceWindow() {
        main_->toolBarButton("Recherche")->trigger();
        QVERIFY(Forms::get<frmVoruDurodu>()->isVisible());
        QVERIFY(messages_.isEmpty());
    }

    void passageButtonOpensTheChooserModalThenTiles() {
        main_->chkFenetres->setChecked(false);
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        main_->btnGo_Click();
        main_->Arrange(frmMain::Cascade);
        select("LSG", " Jean ", " 3", "16 ");
        QStringList boxes;
        bool modal = false;
        // The button's procedure waits while the chooser is open.
        QTimer::singleShot(0, this, [&] {
            frmVersions* chooser = Forms::get<frmVersions>();
            modal = chooser->isVisible() && chooser->isModal();
            boxes = {chooser->cbolivre->currentText(), chooser->cbochapitre->currentText(),
                     chooser->cboverset->currentText()};
            chooser->close();
        });
        main_->toolBarButton("Passage")->trigger();
        QVERIFY(modal);
        QCOMPARE(boxes, (QStringList{"Jean", "3", "16"}));
        const auto subs = main_->childWindows();
        QCOMPARE(subs.size(), 2);
        QCOMPARE(subs[0]->geometry().top(), subs[1]->geometry().top());  // side by side again
        QVERIFY(subs[0]->geometry().right() < subs[1]->geometry().left());
        QVERIFY(messages_.isEmpty());
    }

    // The pointer left the main window while a modal window was up; when it closes, the
    // button it last crossed may still be taken as under the pointer (the stale position of
    // the last pointer event): it loses that look once the modal window is gone.
    void aButtonLeftDuringAModalWindowLosesItsHoverLook() {
        auto check = [&](const QString& key, auto close) {
            auto* button = qobject_cast<QToolButton*>(main_->tbToolBar->widgetForAction(main_->toolBarButton(key)));
            QVERIFY(button);
            QTimer::singleShot(100, this, [&] {
                QCursor::setPos(main_->mapToGlobal(QPoint(main_->width() + 50, main_->height() + 50)));
                button->setAttribute(Qt::WA_UnderMouse, true);
                close();
            });
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QTRY_VERIFY(!button->underMouse());
        };
        check("Passage", [] { Forms::get<frmVersions>()->close(); });
    }

    void newWindowOpensTheChooserWithChapterAndVerse() {
        select("LSG", "Jean", " 3", "5");
        main_->menuItem("mnuWindowNewWindow")->trigger();
        frmVersions* chooser = Forms::get<frmVersions>();
        QVERIFY(chooser->isVisible());
        QVERIFY(!chooser->isModal());
        // The book stays what the chooser's load preset; chapter and verse as they stand.
        QCOMPARE((QStringList{chooser->cbolivre->currentText(), chooser->cbochapitre->currentText(),
                              chooser->cboverset->currentText()}),
                 (QStringList{"Genèse", " 3", "5"}));
        // Already open: only the two boxes change.
        chooser->cbolivre->setEditText("Marc");
        select("LSG", "Luc", "7", "8");
        main_->menuItem("mnuWindowNewWindow")->trigger();
        QCOMPARE(Forms::get<frmVersions>(), chooser);
        QCOMPARE((QStringList{chooser->cbolivre->currentText(), chooser->cbochapitre->currentText(),
                              chooser->cboverset->currentText()}),
                 (QStringList{"Marc", "7", "8"}));
        QVERIFY(messages_.isEmpty());
    }

    void netInterlinearAddressIsBuiltFromTheSelectors() {
        select("LSG", "Jean", "3", "16 b");
        main_->Command15->click();
        const auto docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("NET Bible / Interlinear View"));
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        const QString url = docs[0]->ctlDoc->webView()->url().toString(QUrl::FullyEncoded);
        QVERIFY2(url.endsWith("/interlinear/?book=43&chapter=3&verse=16%20b&version=net&dir=classic"), qPrintable(url));
    }

    void helpSaysWhyItCannotOpen() {
        main_->menuItem("mnuHelpContents")->trigger();
        QCOMPARE(messages_.size(), 1);
        // Named once, inside the data folder.
        QCOMPARE(messages_[0].text, QString("Le fichier d'aide tools/Aide.chm est introuvable."));

        writeBytes(user_->path().toStdString() + "/tools/Aide.chm", "ITSF");
        main_->menuItem("mnuHelpContents")->trigger();
        QCOMPARE(messages_.size(), 2);
        QVERIFY(messages_[1].text.contains("Aucun lecteur d'aide compilée"));
        QCOMPARE(main_->childWindows().size(), 0);

        setCompiledHelpResolver([](const CompiledHelpAddress& a) -> std::optional<QUrl> {
            if (!a.file.endsWith("Aide.chm")) return std::nullopt;
            return QUrl("about:blank");
        });
        main_->menuItem("mnuHelpContents")->trigger();
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(main_->childWindows().size(), 1);
    }

    void windowMenuListsTheChildWindows() {
        main_->chkFenetres->setChecked(false);
        select("LSG", "Genèse", "1", "1");
        main_->btnGo_Click();
        select("LSG", "Jean", "1", "1");
        main_->btnGo_Click();
        emit main_->mnuWindow->aboutToShow();
        QAction* first = nullptr;
        QAction* second = nullptr;
        for (QAction* a : main_->mnuWindow->actions()) {
            if (a->text() == "&1 Louis Segond - Genèse 1:1") first = a;
            if (a->text() == "&2 Louis Segond - Jean 1:1") second = a;
        }
        QVERIFY(first && second);
        QVERIFY(second->isChecked() && !first->isChecked());
        first->trigger();
        QCOMPARE(main_->activeChild(), main_->childWindows()[0]);
    }

    // ---- the result-list window -------------------------------------------------------------------

    void resultListCaptionShowsTheWordUnderThePointer() {
        auto* list = new rtfDoc;
        list->rtf->setPlainText("Jean 3:16 église fin");
        list->setWindowTitle("Liste des résultats.");
        list->Show();
        const QTextDocument* doc = list->rtf->document();
        struct Case {
            int index;
            const char* word;
        };
        // The text's first character is a word like any other.
        const Case cases[] = {{0, "Jean"}, {3, "Jean"}, {4, ""}, {5, "3"}, {8, "16"}, {10, ""},
                              {11, "glise"}, {15, "glise"}, {17, "fin"}, {20, ""}, {-1, ""}};
        for (const Case& c : cases) QCOMPARE(rtfDoc::wordAt(doc, c.index), QString(c.word));

        // Through the pointer: the middle of a character picks it.
        auto centreOf = [&](int index) {
            QTextCursor cursor(list->rtf->document());
            cursor.setPosition(index);
            const QRect left = list->rtf->cursorRect(cursor);
            cursor.setPosition(index + 1);
            const QRect right = list->rtf->cursorRect(cursor);
            return QPoint((left.left() + right.left()) / 2, left.center().y());
        };
        const QPoint over = centreOf(1);
        QMouseEvent move(QEvent::MouseMove, over, list->rtf->viewport()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->rtf->viewport(), &move);
        QCOMPARE(list->windowTitle(), QString("Jean"));
        QCOMPARE(rtfDoc::RichWordOver(list->rtf, centreOf(0)), QString("Jean"));
        QCOMPARE(rtfDoc::RichWordOver(list->rtf, centreOf(8)), QString("16"));
        QCOMPARE(rtfDoc::RichWordOver(list->rtf, centreOf(4)), QString(""));
    }

    void resultListFindsWordsFarIntoALongText() {
        auto* list = new rtfDoc;
        list->rtf->setPlainText(QString(32760, ' ') + "abcdefghijklmnop" + QString(70000, ' ') + "lointain");
        const QTextDocument* doc = list->rtf->document();
        QCOMPARE(rtfDoc::wordAt(doc, 32767), QString("abcdefghijklmnop"));
        QCOMPARE(rtfDoc::wordAt(doc, 32768), QString("abcdefghijklmnop"));
        QCOMPARE(rtfDoc::wordAt(doc, 32760 + 16 + 70000 + 3), QString("lointain"));
        delete list;
    }
};

ORVANEL_UI_TEST_MAIN(MainRoadTest)
#include "main_road_test.moc"
