// The concordance-page window: its term box, the page of a word with its red marks, the page
// commands, and the ways in (F8, the word menus, the search box).
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/analysis/word_targets.h"
#include "ui/display/frmDocument.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/rtfDoc.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/webview.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/studytools/formConvertToPDF.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QAction>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFileDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const std::filesystem::path kData = std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data";

}  // namespace

class ConcordancePagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;
    frmMain* main_ = nullptr;

    std::filesystem::path scratch() const { return std::filesystem::path(user_->path().toStdString()) / "modules/TC/temp.htm"; }
    QString address(frmConcord* w) const { return w->ctlResultat->currentAddress().toString(); }
    QString shownText(frmConcord* w) const { return webtest::loadedText(w->ctlResultat->webView()); }

    // The window on the welcome page, as F8 opens it.
    frmConcord* openWindow() {
        main_->menuItem("mnuLinearGlossorOuvrir")->trigger();
        if (!Forms::isLoaded<frmConcord>()) return nullptr;
        frmConcord* w = Forms::get<frmConcord>();
        w->printRequested = [] {};
        return w;
    }

    // The page of « ar'B' » (Gen 1:1) in a Hebrew text, from the Linear Glossor's search;
    // nullptr when it never shows.
    frmConcord* pageOfBara(const QString& text) {
        frmConcord* w = openWindow();
        if (!w || !QTest::qWaitFor([&] { return address(w).endsWith("accueil.htm"); })) return nullptr;
        search(w, text, "ar'B'");
        if (!QTest::qWaitFor([&] { return address(w).endsWith("temp.htm"); })) return nullptr;
        return shownText(w).contains("Gen 1:1") ? w : nullptr;
    }

    void search(frmConcord* w, const QString& text, const QString& word) {
        w->cboChoix->setEditText(text);
        w->txtMots->setFocus();
        w->txtMots->setText(word);
        QTest::keyClick(w->txtMots, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        setQuestionHook([](const QuestionRequest&) { return QMessageBox::Yes; });
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kData, user_->path().toStdString()));
        messages_.clear();
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
    }

    void cleanup() {
        setSaveDialogHook({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // F8 on the window left on a verse's reading: the start page, under the window's own name.
    void f8ShowsTheStartPageUnderTheWindowsName() {
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        launch::frmConcord_Parallel(QStringLiteral("Langues anciennes"), QString::fromUtf8("Genèse"), "1", "1", false);
        QVERIFY(Forms::isLoaded<frmConcord>());
        frmConcord* w = Forms::get<frmConcord>();
        w->printRequested = [] {};
        QTRY_VERIFY2(w->windowTitle().contains("1:1"), qPrintable(w->windowTitle()));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_F8);
        QCOMPARE(Forms::get<frmConcord>(), w);
        QTRY_VERIFY(address(w).endsWith("modules/TC/accueil.htm"));
        QCOMPARE(w->windowTitle(), QString("Linear Glossor"));
    }

    void waysInOpenTheWindowOnTheirPage() {
        // The Latin dictionary asks whether the window is on screen without loading it.
        Forms::get<frmDicoLatFr>()->fctLatinFrancais("verbum");
        QVERIFY(!Forms::isLoaded<frmConcord>());

        frmConcord* w = openWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QTRY_VERIFY(address(w).endsWith("modules/TC/accueil.htm"));
        QVERIFY(shownText(w).contains("Linear Glossor"));
        QCOMPARE(w->cboChoix->currentText(), QString("LSG"));
        QCOMPARE(w->cboChoix->count(), 6);
        QCOMPARE(w->cboversion->currentText(), QString("Langues anciennes"));
        QCOMPARE(w->cboLivre->count(), 66);
        QVERIFY(!w->Command5->isVisible());  // the text PDF export's button, hidden

        // A word menu opens the window on its word's page.
        Forms::unload<frmConcord>();
        targets::concord("Dieu", "LSG");
        QVERIFY(Forms::isLoaded<frmConcord>());
        w = Forms::get<frmConcord>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtMots->text(), QString("Dieu"));
        QTRY_VERIFY(address(w).endsWith("modules/TC/temp.htm"));
        QVERIFY(shownText(w).contains(QString::fromUtf8("Résultats pour \"Dieu\" dans LSG")));

        // "lsg Dieu" in the search box: the page in a new document window.
        Forms::unload<frmConcord>();
        main_->cboVersions->setEditText("LSG");
        main_->txtRecherche->setFocus();
        main_->txtRecherche->setText("lsg Dieu");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        QVERIFY(readBytes(scratch()).find("dans LSG : <b>") != std::string::npos);
        QVERIFY(!Forms::isLoaded<frmConcord>());
        QVERIFY(messages_.isEmpty());
    }

    // Every text of the text box shows whole when typed or chosen, « Vulgate » the longest: its
    // first letter stays in view (the box does not scroll it away), at the window's own size.
    void theTextBoxShowsEachTextWhole() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLineEdit* edit = w->cboChoix->lineEdit();
        for (int i = 0; i < w->cboChoix->count(); ++i) {
            const QString text = w->cboChoix->itemText(i);
            typing::typeInto(w->cboChoix, text);
            QCOMPARE(edit->text(), text);
            edit->end(false);
            // Text margins and the line edit's own two pixels on each side, and the cursor.
            const QMargins margins = edit->textMargins();
            const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
            const int needed = edit->fontMetrics().horizontalAdvance(text) + 1;
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: %2 px in %3").arg(text).arg(needed).arg(room)));
            QVERIFY(w->rect().contains(w->cboChoix->geometry()));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The term typed into the box by the user, then Enter; the page as written.
    std::string typeTerm(frmConcord* w, const QString& text, const QString& word) {
        w->cboChoix->setEditText(text);
        QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
        typing::typeUnicode(w->txtMots, word);
        std::filesystem::remove(scratch());
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        return readBytes(scratch());
    }

    // Greek capitals are sought as small letters, a closing Σ as the final sigma: ΛΟΓΟΣ is
    // λόγος, 4 times in Joh 1:1 and 1:14 (python on na27.txt). An empty box says so.
    void capitalsFindTheirWordAndAnEmptyBoxIsSaid() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        const std::string page = typeTerm(w, "NA27", QString::fromUtf8("ΛΟΓΟΣ"));
        QVERIFY2(page.find("'> logoj </font> dans NA27 : <b> 4 occurrences dans  2 versets.") != std::string::npos,
                 page.substr(0, 300).c_str());
        QVERIFY(page.find("<strong>Joh 1:14 </strong>") != std::string::npos);
        QVERIFY(messages_.isEmpty());

        QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
        typing::typeUnicode(w->txtMots, QStringLiteral("  "));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Il n'y a pas de recherche à effectuer."));

        // "*" (or "?") with no letter under a Greek text is said the same way: it listed every verse.
        for (const auto& [text, typed] : {std::pair{"NA27", "*"}, std::pair{"NA27", " ? "}, std::pair{"LXX", "**"}}) {
            messages_.clear();
            w->cboChoix->setEditText(QString::fromLatin1(text));
            QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
            w->txtMots->clear();
            QTest::keyClicks(w->txtMots, QString::fromLatin1(typed));
            std::filesystem::remove(scratch());
            QTest::keyClick(w->txtMots, Qt::Key_Return);
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QStringLiteral("Il n'y a pas de recherche à effectuer."));
            QVERIFY(!std::filesystem::exists(scratch()));
            QCOMPARE(w->txtMots->text(), QString::fromLatin1(typed));
        }
    }

    // Under the main window's JOS, a hit on a line that continues Ant 1:1 in jos.txt (« ἀλλὰ
    // πολλὴν καὶ τὰ τοῦ θεοῦ ἔργα ») is listed under Ant 1:1 with the whole section, its first
    // line too, from the search box and from F8.
    void aJosephusHitOnAContinuedLineShowsItsReference() {
        typing::typeInto(main_->cboVersions, QStringLiteral("JOS"));
        QTest::keyClick(main_->cboVersions->lineEdit(), Qt::Key_Return);
        QCOMPARE(main_->cboVersions->currentText(), QStringLiteral("JOS"));
        std::filesystem::remove(scratch());
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QTest::keyClick(main_->txtRecherche, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(main_->txtRecherche, QString::fromUtf8("θεοῦ"));
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(readBytes(scratch()).find("dans JOS") != std::string::npos);
        const std::string fromBox = readBytes(scratch());
        QVERIFY2(fromBox.find(" 1 occurrence dans  1 verset.") != std::string::npos, fromBox.substr(0, 300).c_str());
        QVERIFY2(fromBox.find("<strong>Ant 1:1 </strong></font> <font face='Bwgrkn' size='3'>Toi/j ta.j i`stori,aj "
                              "suggra,fein boulome,noij ouv mi,an ouvde. th.n auvth.n o`rw/ gi,nesqai pro,fasin( avlla. "
                              "pollh.n kai. ta. tou/ <font color ='red'>qeou/</font> e;rga diafe,rousan\\</font>") !=
                     std::string::npos,
                 fromBox.c_str());

        frmConcord* w = openWindow();
        QVERIFY(w);
        QCOMPARE(typeTerm(w, "NA27", QString::fromUtf8("θεοῦ")), fromBox);
        QVERIFY(messages_.isEmpty());
    }

    // The search box's "na" and "lxx" prefixes write the page the Linear Glossor writes for the
    // same term: under NA27 a "*" seeks a part of a word, accents and case aside (« pes » lies
    // only in ἀπεσταλμένος, Joh 1:6; « logo » in Joh 1:1 and 1:14: python on na27.txt).
    void searchBoxPrefixesWriteTheLinearGlossorsPage() {
        const struct {
            const char* text;
            const char* term;
            const char* counts;  // empty: the page need only agree
            const char* verse;
        } cases[] = {
            {"NA27", "*pes", "NA27 : <b> 1 passage ", "Joh 1:6 "},
            {"NA27", "*logo", "NA27 : <b> 2 passages ", "Joh 1:14 "},
            {"LXX", "*qeo", "", ""},
        };
        for (const auto& c : cases) {
            const QString prefixed = QString::fromLatin1(c.text) == "NA27" ? "na " : "lxx ";
            std::filesystem::remove(scratch());
            // The box's text selected with the keys (Ctrl+A is the main window's English reading).
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
            QTest::keyClick(main_->txtRecherche, Qt::Key_Home);
            QTest::keyClick(main_->txtRecherche, Qt::Key_End, Qt::ShiftModifier);
            typing::typeUnicode(main_->txtRecherche, prefixed + QString::fromLatin1(c.term));
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QTRY_VERIFY(!readBytes(scratch()).empty());
            const std::string fromBox = readBytes(scratch());
            QVERIFY2(fromBox.find(c.counts) != std::string::npos, fromBox.substr(0, 400).c_str());
            QVERIFY(fromBox.find(c.verse) != std::string::npos);
            frmConcord* w = openWindow();
            QVERIFY(w);
            QCOMPARE(typeTerm(w, QString::fromLatin1(c.text), QString::fromLatin1(c.term)), fromBox);
            Forms::unload<frmConcord>();
        }
        QVERIFY(messages_.isEmpty());
    }

    void termBoxFollowsTheText() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->defaultButton(), w->btnGo);
        w->txtMots->setText("abc");
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        QCOMPARE(w->txtMots->text(), QString());  // a click empties the box
        QCOMPARE(w->defaultButton(), w->btnChercher);

        w->cboChoix->setEditText("NA27");
        QTest::keyClicks(w->txtMots, "*kai");
        QCOMPARE(w->txtMots->text(), QString("*kai"));  // shown as typed, searched as "^kai"
        QCOMPARE(w->txtMots->font().family(), QString("Bwgrkn"));
        w->cboChoix->setEditText("LSG");
        w->txtMots->clear();
        QTest::keyClicks(w->txtMots, "a*");
        QCOMPARE(w->txtMots->text(), QString("a*"));
        QCOMPARE(w->txtMots->font().family(), QString("Arial"));

        // A reference box makes Enter run the parallel reading again.
        w->txtChapitre->setText("3");
        QCOMPARE(w->defaultButton(), w->btnGo);

        // "X" hides and unloads the window.
        w->Command4->click();
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(!Forms::isLoaded<frmConcord>());
    }

    // F8 on NA27: "*" and a beginning typed in Greek without accents find its accented forms
    // (λόγος three times in Jean 1:1, once in 1:14); the box shows the "*" typed.
    void greekBeginningTypedBareFindsItsForms() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        w->cboChoix->setEditText("NA27");
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        QTest::keyClick(w->txtMots, Qt::Key_Asterisk, Qt::NoModifier);
        typing::typeUnicode(w->txtMots, QString::fromUtf8("λογ"));
        QVERIFY(w->txtMots->text().startsWith('*'));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QTRY_VERIFY(address(w).endsWith("temp.htm"));
        QTRY_VERIFY(shownText(w).contains("2 passages"));
        const QString shown = shownText(w);
        QVERIFY2(shown.contains("Joh 1:1") && shown.contains("Joh 1:14"), qPrintable(shown));
        QCOMPARE(webtest::evaluate(w->ctlResultat->webView(), "document.querySelectorAll(\"font[color='red']\").length")
                     .toInt(),
                 4);
        QVERIFY(messages_.isEmpty());
    }

    // The caption names the page shown, a Greek word in Greek letters, not in the text's code;
    // "<" takes the caption back with the page, and the browser opened on the page takes it.
    void captionNamesThePageInItsLettersAndFollowsBack() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        QCOMPARE(w->windowTitle(), QString("Linear Glossor"));
        typeTerm(w, "NA27", QString::fromUtf8("θεος"));
        QTRY_VERIFY(shownText(w).contains("dans NA27"));
        const QString greek = w->windowTitle();
        QCOMPARE(greek, QString::fromUtf8("θεος dans NA27"));
        search(w, "LSG", "Dieu");
        QTRY_VERIFY(shownText(w).contains(QString::fromUtf8("Résultats pour \"Dieu\" dans LSG")));
        QCOMPARE(w->windowTitle(), QString("Dieu dans LSG"));
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        QTRY_VERIFY(shownText(w).contains("dans NA27"));
        QCOMPARE(w->windowTitle(), greek);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        auto* browser = Forms::get<frmBrowser>();
        QTRY_VERIFY(browser->isVisible());
        QTRY_COMPARE(browser->windowTitle(), greek);
        browser->close();
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        QCOMPARE(w->windowTitle(), QString("Linear Glossor"));
    }

    // "<" shows the result before the last one, then the start page.
    void previousGoesBackThroughTheResults() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        search(w, "LSG", "Dieu");
        QTRY_VERIFY(shownText(w).contains(QString::fromUtf8("Résultats pour \"Dieu\" dans LSG")));
        search(w, "LSG", "lumière");
        QTRY_VERIFY(shownText(w).contains(QString::fromUtf8("Résultats pour \"lumière\" dans LSG")));
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        QTRY_VERIFY(shownText(w).contains(QString::fromUtf8("Résultats pour \"Dieu\" dans LSG")));
        QTest::mouseClick(w->btnPrevious, Qt::LeftButton);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
    }

    // A Greek or Hebrew word under a text in Latin letters is said, and nothing is searched,
    // whether it is typed afresh under that text or left in the box by a search under a Greek or
    // Hebrew text (the text then typed in its box and Enter pressed there, or the search button
    // clicked): one word, one answer. The box keeps the word. Hebrew under a Greek text and Greek
    // under a Hebrew one are said as the concordance window says them.
    void greekOrHebrewTermInALatinTextIsSaid_data() {
        QTest::addColumn<QString>("firstUnder");  // the text first searched; empty: typed afresh
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("button");  // the search button; else Enter in the text box
        QTest::addColumn<QString>("said");  // empty: the text is in Latin letters
        const QString logos = QString::fromUtf8("λόγος"), or_ = QString::fromUtf8("אור");
        const QString elohim = QString::fromUtf8("אלהים");
        QTest::newRow("typed under LSG") << QString() << logos << "LSG" << false << QString();
        QTest::newRow("left from NA27, Enter") << "NA27" << logos << "LSG" << false << QString();
        QTest::newRow("left from NA27, button") << "NA27" << logos << "LSG" << true << QString();
        QTest::newRow("left from TM*, Vulgate") << "TM*" << or_ << "Vulgate" << true << QString();
        QTest::newRow("Hebrew under NA27")
            << QString() << elohim << "NA27" << false
            << QString::fromUtf8("Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte NA27 est en grec.");
        QTest::newRow("Hebrew under LXX")
            << QString() << elohim << "LXX" << true
            << QString::fromUtf8("Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte LXX est en grec.");
        QTest::newRow("Greek under BHS")
            << QString() << logos << "BHS" << false
            << QString::fromUtf8("Le caractère « λ » (U+03BB) ne peut pas être saisi ici : le texte BHS est en hébreu.");
        QTest::newRow("left from NA27, TM*")
            << "NA27" << logos << "TM*" << true
            << QString::fromUtf8("Le caractère « λ » (U+03BB) ne peut pas être saisi ici : le texte TM* est en hébreu.");
    }
    void greekOrHebrewTermInALatinTextIsSaid() {
        QFETCH(QString, firstUnder);
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(bool, button);
        QFETCH(QString, said);
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        typing::typeInto(w->cboChoix, firstUnder.isEmpty() ? text : firstUnder);
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        typing::typeUnicode(w->txtMots, word);
        if (!firstUnder.isEmpty()) {
            QTest::keyClick(w->txtMots, Qt::Key_Return);
            QTRY_VERIFY(address(w).endsWith("temp.htm"));
            QVERIFY(messages_.isEmpty());
            typing::typeInto(w->cboChoix, text);
        }
        const QString before = shownText(w);
        if (button)
            QTest::mouseClick(w->btnChercher, Qt::LeftButton);
        else
            // Where the keys go: the box with the focus (the text box itself, not its line).
            QTest::keyClick(firstUnder.isEmpty() ? static_cast<QWidget*>(w->txtMots) : w->cboChoix, Qt::Key_Return);
        QTest::qWait(100);
        QStringList told;
        for (const auto& m : messages_) told << m.text.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(told, QStringList{said.isEmpty() ? QStringLiteral("Le texte %1 est en lettres latines : choisissez "
                                                                   "NA27 ou LXX pour un mot grec, BHS ou TM* pour "
                                                                   "un mot hébreu.")
                                                        .arg(text)
                                                  : said});
        QTest::qWait(200);
        QCOMPARE(shownText(w), before);
        const QString box = w->txtMots->text();
        const QString shown =
            toQt(fromQt(box)) == box ? legacyLetters(fromQt(box), fromQt(w->txtMots->font().family())) : box;
        QCOMPARE(shown.normalized(QString::NormalizationForm_C), word.normalized(QString::NormalizationForm_C));
    }

    void enterShowsThePageAndTheCommandsActOnIt() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        search(w, "LSG", "Dieu");
        QTRY_VERIFY(address(w).endsWith("temp.htm"));
        QVERIFY(shownText(w).contains("occurrences dans"));
        QVERIFY(webtest::evaluate(w->ctlResultat->webView(), "document.querySelectorAll(\"font[color='red']\").length")
                    .toInt() > 0);
        QCOMPARE(w->txtMots->text(), QString("Dieu"));  // the box keeps what was typed

        // Export: the scratch page behind an empty line; a cancelled dialog writes nothing.
        const QString exported = user_->filePath("export.html");
        setSaveDialogHook([&](const QString&, const QString& filter) {
            return filter.contains("*.html") ? exported : QString();
        });
        w->Command3->click();
        // The scratch page names its code already: the export keeps that one declaration.
        const std::string page = readBytes(scratch());
        QVERIFY(page.starts_with(shelltest::kDeclared1252 + "<"));
        QVERIFY(page.ends_with("\r\n"));
        QCOMPARE(readBytes(exported.toStdString()), "\r\n" + page);
        setSaveDialogHook([](const QString&, const QString&) { return QString(); });
        std::filesystem::remove(exported.toStdString());
        w->Command3->click();
        QVERIFY(!QFile::exists(exported));

        // Print: the print copy (nothing in it runs) replaces the scratch page and the program
        // prints it.
        int printed = 0;
        w->printRequested = [&printed] { ++printed; };
        w->Command6->click();
        QTRY_COMPARE(printed, 1);
        QVERIFY(readBytes(scratch()).find("<html>") != std::string::npos);
        QVERIFY(readBytes(scratch()).find("occurrences dans") != std::string::npos);
        QVERIFY(readBytes(scratch()).find("script") == std::string::npos);

        // The PDF button opens the export dialog on the scratch page; its save dialog cancelled,
        // or the window closed, nothing more happens: no print.
        QString dialogInput;
        formConvertToPDF::destinationHook = [] { return QString(); };
        QTimer::singleShot(0, [&dialogInput] {
            if (auto* d = qobject_cast<formConvertToPDF*>(QApplication::activeModalWidget())) {
                dialogInput = d->txtFilename->text();
                d->btnConvert->click();
            }
        });
        w->Command5_Click();
        formConvertToPDF::destinationHook = {};
        QVERIFY(dialogInput.endsWith("modules/TC/temp.htm"));
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<formConvertToPDF*>(QApplication::activeModalWidget())) d->reject();
        });
        w->Command5_Click();
        QCOMPARE(printed, 1);

        // Open in the browser window: the scratch page's full path.
        w->Command2->click();
        QVERIFY(Forms::isLoaded<frmBrowser>());
        QVERIFY(Forms::get<frmBrowser>()->cboAddress->currentText().endsWith("modules/TC/temp.htm"));

        // Back: the previous page of the history.
        const QString before = address(w);
        w->btnPrevious->click();
        QTRY_VERIFY(address(w) != before);
        QVERIFY(messages_.isEmpty());
    }

    // A French reading typed into the window's row, exported, printed, exported again: the
    // print copy keeps the page's link style (its rules stand between "<!--" and "-->"), so
    // the second export is the same page and the links still show no underline.
    void printingKeepsThePageStyle() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        w->cboversion->setEditText(QString::fromUtf8("Français"));
        w->cboLivre->setEditText("Jean");
        w->txtChapitre->setText("1");
        w->txtVerset->setText("1");
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QTRY_VERIFY(shownText(w).contains("[Darby]"));
        const QString exported = user_->filePath("export.html");
        setSaveDialogHook([&](const QString&, const QString&) { return exported; });
        const auto exportNow = [&] {
            std::filesystem::remove(exported.toStdString());
            QTest::mouseClick(w->Command3, Qt::LeftButton);
            return readBytes(exported.toStdString());
        };
        const auto styleOf = [](const std::string& page) {
            const QString text = QString::fromLatin1(page.data(), qsizetype(page.size()));
            const QRegularExpression style("<style>(.*?)</style>", QRegularExpression::CaseInsensitiveOption |
                                                                      QRegularExpression::DotMatchesEverythingOption);
            return style.match(text).captured(1);
        };
        const auto linkLook = [&] {
            return webtest::evaluate(w->ctlResultat->webView(),
                                     "getComputedStyle(document.querySelector('a[href]')).textDecorationLine")
                .toString();
        };
        const std::string before = exportNow();
        QVERIFY2(styleOf(before).startsWith("<!--a:link"), before.substr(0, 400).c_str());
        QCOMPARE(linkLook(), QString("none"));
        const QString textBefore = shownText(w);

        int printed = 0;
        w->printRequested = [&printed] { ++printed; };
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QTRY_COMPARE(printed, 1);
        const std::string after = exportNow();
        QCOMPARE(styleOf(after), styleOf(before));
        QCOMPARE(shownText(w), textBefore);
        QCOMPARE(linkLook(), QString("none"));
        QVERIFY(messages_.isEmpty());
    }

    void pdfButtonWritesTheTextAndPrintingToAFileKeepsIt() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        search(w, "LSG", "Dieu");
        QTRY_VERIFY(shownText(w).contains("occurrences dans"));
        w->raise();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        // The hidden button's operation: the program's own text PDF of the page.
        const QString pdf = user_->filePath("concordance.pdf");
        formConvertToPDF::destinationHook = [&pdf] { return pdf; };
        int prints = 0;
        w->printRequested = [&prints] { ++prints; };
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<formConvertToPDF*>(QApplication::activeModalWidget())) d->btnConvert->click();
        });
        w->Command5_Click();
        formConvertToPDF::destinationHook = {};
        QCOMPARE(prints, 1);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        // It holds the page's text, not its source; the export done, the page is printed.
        QPdfDocument exported;
        QCOMPARE(exported.load(pdf), QPdfDocument::Error::None);
        const QString exportedText = exported.getAllText(0).text();
        QVERIFY2(exportedText.contains(QString::fromUtf8("Résultats pour")), qPrintable(exportedText.left(300)));
        QVERIFY2(exportedText.contains("occurrences dans"), qPrintable(exportedText.left(300)));
        for (const char* markup : {"<font", "<br", "<meta", "&#8226;"})
            QVERIFY2(!exportedText.contains(QLatin1String(markup)), markup);

        // Printed to a PDF file, the page keeps its text.
        const QString printed = user_->filePath("page.pdf");
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        QSignalSpy done(w->ctlResultat->webView()->page(), &QWebEnginePage::pdfPrintingFinished);
        printWebPage(w->ctlResultat->webView(), printer);
        QVERIFY(done.wait(20000));
        QPdfDocument document;
        QCOMPARE(document.load(printed), QPdfDocument::Error::None);
        QVERIFY(document.pageCount() >= 1);
        const QString text = document.getAllText(0).text();
        QVERIFY2(text.contains("occurrences"), qPrintable(text.left(200)));
        QVERIFY(messages_.isEmpty());
    }

    // A word typed on the page and in the concordance window gives the same verses; neither finds
    // a verse label ("mat" begins every verse of Matthew).
    void thePageAndTheConcordanceWindowListTheSameVerses() {
        // A small text in the user layer, counted by hand: the labels are never searched.
        webtest::writeBytes(user_->path() + "/modules/NA27/na27.txt",
                            "Mat 1:1 Bi,bloj gene,sewj VIhsou/ Cristou/\r\n"
                            "Joh 1:1 VEn avrch/| h+n o` lo,goj( kai. o` lo,goj h+n pro.j to.n qeo,n( kai. qeo.j h+n o` lo,goj\r\n"
                            "Joh 1:2 ou_toj h+n evn avrch/| pro.j to.n qeo,n\r\n"
                            "Joh 1:3 pa,nta div auvtou= evge,neto( kai. cwri.j auvtou= evge,neto ouvde. e[n\r\n");
        frmConcord* page = openWindow();
        QVERIFY(page);
        frmVoruDurodu* list = Forms::get<frmVoruDurodu>();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QRegularExpression counts(QStringLiteral("(\\d+) occurrences? dans +(\\d+) versets?"));
        const auto readCounts = [&](const QString& text) {
            const QRegularExpressionMatch m = counts.match(text);
            return m.hasMatch() ? QPair<int, int>(m.captured(1).toInt(), m.captured(2).toInt()) : QPair<int, int>(-1, -1);
        };
        const struct {
            const char* word;
            QPair<int, int> counts;  // occurrences, verses
        } cases[] = {{"mat", {0, 0}}, {"kai", {3, 2}}, {"lo,goj", {3, 1}}};
        for (const auto& c : cases) {
            const QString word = QString::fromLatin1(c.word);
            page->cboChoix->setEditText(QStringLiteral("NA27"));
            page->txtMots->clear();
            QTest::mouseClick(page->txtMots, Qt::LeftButton);
            QTest::keyClicks(page->txtMots, word);
            QTest::keyClick(page->txtMots, Qt::Key_Return);
            std::ifstream in(scratch(), std::ios::binary);
            const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            QCOMPARE(readCounts(toQt(written)), c.counts);

            list->cboVersion->setEditText(QStringLiteral("NA27"));
            QTest::mouseClick(list->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(list->txtRecherche, word);
            QTest::keyClick(list->txtRecherche, Qt::Key_Return);
            QCOMPARE(readCounts(list->lblResultat->text()), c.counts);
            QCOMPARE(list->lstResultat->count(), c.counts.second);
        }
    }

    // Each count line says after its counts how it counts, where it is not by whole words: the
    // same term counts differently on the page (inside words), in the concordance window (words
    // that begin with it) and in the bottom bar's result list (inside words). Typed by the user
    // in each window, the line read as the window shows it. An empty rule: whole words, no word.
    void countLinesSayHowTheyCount_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("rule");
        // The sample's lsgfr.txt (grep -i): "dirent" in Joh 1:22 as a word, inside « entendirent »
        // (1:37) and « répondirent » (1:38); vulgate.txt: "Dixitque" three times, "Benedixitque"
        // twice, five verses; lxxt.txt: "en" of the bare letters 11 times in 4 verses. The Hebrew
        // counts as the BHS and TM* concordances count them over the same sample (wtt.txt, tm.txt):
        // "rAa" as a word start twice in Gen 1:3, anywhere five times in three verses; אלהים
        // typed without points, "~yhla", six times in Gen 1:1-5.
        QTest::newRow("page LSG") << "page" << "LSG" << "dirent" << "3 occurrences dans 3 versets"
                                  << "(mot ou partie de mot, capitales confondues)";
        QTest::newRow("page Vulgate") << "page" << "Vulgate" << "Dixitque" << "5 occurrences dans 5 versets."
                                      << "(mot ou partie de mot, capitales confondues)";
        QTest::newRow("page TM* pointed") << "page" << "TM*" << "rAa" << "2 occurrences dans 1 verset."
                                          << QString::fromUtf8("(début de mot)");
        QTest::newRow("page BHS pointed") << "page" << "BHS" << "rAa" << "5 occurrences dans 3 versets."
                                          << "(mot ou partie de mot)";
        QTest::newRow("page BHS letters") << "page" << "BHS" << "~yhla" << "6 occurrences dans 5 versets."
                                          << QString::fromUtf8("(début de mot, consonnes seules)");
        QTest::newRow("page NA27 part") << "page" << "NA27" << "*log" << "2 passages"
                                        << "(mot ou partie de mot, accents et capitales confondus)";
        QTest::newRow("page NA27 word") << "page" << "NA27" << "lo,goj" << "occurrences dans" << "";
        QTest::newRow("window LSG") << "window" << "LSG" << "dirent" << "1 occurrence dans 1 verset"
                                    << QString::fromUtf8("(début de mot)");
        QTest::newRow("window BHS letters") << "window" << "BHS" << "~yhla" << "6 occurrences dans 5 versets."
                                            << QString::fromUtf8("(début de mot, consonnes seules)");
        QTest::newRow("window NA27 word") << "window" << "NA27" << "lo,goj" << "occurrences dans" << "";
        QTest::newRow("results LSG") << "results" << "LSG" << "dirent" << "3 occurrences dans 3 versets"
                                     << "(mot ou partie de mot, capitales confondues)";
        QTest::newRow("results LXX") << "results" << "LXX" << "evn" << "11 occurrences dans 4 versets"
                                     << "(mot ou partie de mot, accents et capitales confondus)";
    }
    void countLinesSayHowTheyCount() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(QString, counts);
        QFETCH(QString, rule);
        QString shown;
        if (window == "page") {
            frmConcord* w = openWindow();
            QVERIFY(w);
            QTRY_VERIFY(address(w).endsWith("accueil.htm"));
            w->cboChoix->setEditText(text);
            QTest::mouseClick(w->txtMots, Qt::LeftButton);
            QTest::keyClicks(w->txtMots, term);
            QTest::keyClick(w->txtMots, Qt::Key_Return);
            QTRY_VERIFY(address(w).endsWith("temp.htm"));
            QTRY_VERIFY(shownText(w).contains(QStringLiteral(" dans ")));
            shown = shownText(w).section(QLatin1Char('\n'), 0, 0);
        } else if (window == "window") {
            frmVoruDurodu* list = Forms::get<frmVoruDurodu>();
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            list->cboVersion->setEditText(text);
            QTest::mouseClick(list->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(list->txtRecherche, term);
            QTest::keyClick(list->txtRecherche, Qt::Key_Return);
            shown = list->lblResultat->text();
        } else {
            main_->cboVersions->setEditText(text);
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
            main_->txtRecherche->selectAll();
            QTest::keyClicks(main_->txtRecherche, term);
            QTest::mouseClick(main_->Command3, Qt::LeftButton);
            const QList<rtfDoc*> lists = childForms<rtfDoc>(main_);
            if (!lists.isEmpty()) {
                shown = lists.last()->rtf->toPlainText();
            } else {
                const std::string page = readBytes(user_->path().toStdString() + "/modules/TC/temp.html");
                shown = QTextDocumentFragment::fromHtml(toQt(page)).toPlainText();
            }
        }
        shown = shown.simplified();
        QVERIFY2(shown.contains(counts), qPrintable(shown));
        if (rule.isEmpty()) {
            QVERIFY2(!shown.contains(QStringLiteral("mot ou partie")) && !shown.contains(QString::fromUtf8("début de mot")),
                     qPrintable(shown));
        } else {
            // Right after the counts, before the list or the verses.
            const QRegularExpression after(QStringLiteral("(?:versets?|passages?)\\.? ") +
                                           QRegularExpression::escape(rule));
            QVERIFY2(after.match(shown).hasMatch(), qPrintable(shown));
        }
        QVERIFY(messages_.isEmpty());
    }

    // "tm WORD" typed in the main window's search box: the Masoretic text's page in a document
    // window, with the counts and the verses of the sample's tm.txt (grep: "dx'a," once, in
    // Gen 1:5, the verse's last word; "rAa" twice in Gen 1:3 as a word; "rAah'" and "rAal'" of
    // 1:4 and 1:5, stored last letter first, are הָאוֹר and לָאוֹר, words that only end with it).
    void tmPageFromTheSearchBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QStringList>("verses");
        QTest::newRow("dx'a,") << "tm dx'a," << "1 occurrence dans 1 verset." << QStringList{"Gen 1:5"};
        QTest::newRow("rAa") << "tm rAa" << "2 occurrences dans 1 verset." << QStringList{"Gen 1:3"};
    }
    void tmPageFromTheSearchBox() {
        QFETCH(QString, typed);
        QFETCH(QString, counts);
        QFETCH(QStringList, verses);
        main_->chkFenetres->setChecked(false);
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        main_->txtRecherche->selectAll();
        QTest::keyClicks(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        frmDocument* doc = childForms<frmDocument>(main_)[0];
        QTRY_VERIFY(webtest::loadedText(doc->ctlDoc->webView()).contains("Gen 1:"));
        const QString shown = webtest::loadedText(doc->ctlDoc->webView()).simplified();
        QVERIFY2(shown.contains(counts), qPrintable(shown));
        QStringList found;
        const QRegularExpression label(QStringLiteral("Gen \\d+:\\d+"));
        for (auto it = label.globalMatch(shown); it.hasNext();) found << it.next().captured();
        QCOMPARE(found, verses);
        QVERIFY(messages_.isEmpty());
    }

    // Each Hebrew verse is followed by its reference: a gap stands between them.
    void hebrewReferencesStandApartFromTheirVerse_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("BHS") << "BHS";
        QTest::newRow("TM*") << "TM*";
    }
    void hebrewReferencesStandApartFromTheirVerse() {
        QFETCH(QString, text);
        frmConcord* w = pageOfBara(text);
        QVERIFY(w);
        // From the right end of the first verse to the first letter of its reference.
        const QVariant gap = webtest::evaluate(w->ctlResultat->webView(), R"((function(){
            var verse = document.querySelectorAll("font[face='Bwhebb']")[1];
            var label = verse.nextElementSibling;
            var walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
            var node = walker.nextNode();
            while (node && !/\S/.test(node.data.replace(/\u00a0/g, ' '))) node = walker.nextNode();
            var start = node.data.replace(/\u00a0/g, ' ').search(/\S/);
            var ref = document.createRange();
            ref.setStart(node, start);
            ref.setEnd(node, start + 1);
            var rects = verse.getClientRects();
            return ref.getBoundingClientRect().left - rects[rects.length - 1].right;
        })())");
        QVERIFY2(gap.toDouble() >= 6, qPrintable(gap.toString()));
    }

    // The caption of a Hebrew word's page reads left to right, the word then "dans" and the text:
    // the Hebrew letters first do not turn it round.
    void hebrewPageCaptionReadsLeftToRight_data() { hebrewReferencesStandApartFromTheirVerse_data(); }
    void hebrewPageCaptionReadsLeftToRight() {
        QFETCH(QString, text);
        frmConcord* w = pageOfBara(text);
        QVERIFY(w);
        const QString caption = w->windowTitle();
        QVERIFY2(!caption.isRightToLeft(), qPrintable(caption));
        QVERIFY2(caption.endsWith(QStringLiteral(" dans ") + text), qPrintable(caption));
    }

    // A Hebrew verse's reference ("Gen 1:1") never breaks over two lines, whatever the width
    // of the page: it goes to the next line whole.
    void hebrewReferencesNeverBreak_data() { hebrewReferencesStandApartFromTheirVerse_data(); }
    void hebrewReferencesNeverBreak() {
        QFETCH(QString, text);
        frmConcord* w = pageOfBara(text);
        QVERIFY(w);
        const QString broken = R"((function(){
            var out = [];
            document.querySelectorAll("font + font[face='Arial']").forEach(function(label){
                if (!/\d:\d/.test(label.textContent)) return;
                var range = document.createRange();
                range.selectNodeContents(label);
                var tops = Array.from(range.getClientRects()).filter(function(r){ return r.width > 0; })
                                .map(function(r){ return r.top; });
                if (Math.max.apply(null, tops) - Math.min.apply(null, tops) > 4) out.push(label.textContent.trim());
            });
            return out.join(" | ");
        })())";
        QStringList found;
        const QSize opened = w->ctlResultat->size();
        for (int width = 140; width <= 560; width += 15) {
            w->ctlResultat->resize(width, opened.height());
            QTest::qWait(60);
            const QString labels = webtest::evaluate(w->ctlResultat->webView(), broken).toString();
            if (!labels.isEmpty()) found << QStringLiteral("%1 px: %2").arg(width).arg(labels);
        }
        w->ctlResultat->resize(opened);
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    }

    // A text the list does not hold, typed in the text box: said, and the page shown stays.
    void aTextWithoutAPageIsSaid() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        typing::typeInto(w->cboChoix, QStringLiteral("KJV"));
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        typing::typeUnicode(w->txtMots, QStringLiteral("light"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Le texte « KJV » n'a pas de page de concordance : choisissez "
                                                      "LSG, BHS, TM*, NA27, LXX, Vulgate."));
        QCOMPARE(w->txtMots->text(), QStringLiteral("light"));
        QTest::qWait(200);
        QVERIFY(address(w).endsWith("accueil.htm"));
        QVERIFY(!std::filesystem::exists(scratch()));
    }

    // A Hebrew verse wrapped over several lines reads on from line to line: its first word (the
    // last one stored) opens the first line, its last word (stored first) ends the last one
    // (Gen 1:2 of wtt.txt and tm.txt).
    void aWrappedHebrewVerseReadsInOrder_data() { hebrewReferencesStandApartFromTheirVerse_data(); }
    void aWrappedHebrewVerseReadsInOrder() {
        QFETCH(QString, text);
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        w->cboChoix->setEditText(text);
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        typing::typeUnicode(w->txtMots, QString::fromUtf8("אלהים"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QTRY_VERIFY(address(w).endsWith("temp.htm"));
        QTRY_VERIFY(shownText(w).contains("Gen 1:2"));
        w->ctlResultat->resize(320, w->ctlResultat->height());
        const QString tops = R"((function(){
            var verse = Array.from(document.querySelectorAll("font[face='Bwhebb']")).find(function(f){
                var label = f.nextElementSibling;
                return label && /Gen 1:2 /.test(label.textContent);
            });
            if (!verse) return "none";
            function top(word) {
                var walker = document.createTreeWalker(verse, NodeFilter.SHOW_TEXT), node;
                while ((node = walker.nextNode())) {
                    var at = node.data.indexOf(word);
                    if (at < 0) continue;
                    var range = document.createRange();
                    range.setStart(node, at);
                    range.setEnd(node, at + word.length);
                    return Math.round(range.getBoundingClientRect().top);
                }
                return NaN;
            }
            return top("#r,a\x27h\x27w>") + " " + top("`~yiM\x27h;");
        })())";
        QStringList found;
        QTRY_VERIFY((found = webtest::evaluate(w->ctlResultat->webView(), tops).toString().split(' ')).size() == 2 &&
                    found[0] != found[1]);
        QVERIFY2(found[0].toInt() < found[1].toInt(), qPrintable(found.join(' ')));
    }

    // The "*" of a Greek beginning shows as typed (in a font that draws it) in the heading and
    // in the export, which a name typed without an extension saves under ".html". The
    // Septuagint's word search does not use it (lxxt.txt: qeo.j/qeo,j 5 times in Gen 1:1-5),
    // but its heading shows it all the same, never as a glyph the Greek font lacks.
    void aGreekBeginningIsShownAndExportedAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("exportedHeading");
        QTest::newRow("NA27") << "NA27" << QString::fromUtf8("λογ") << "2 passages"
                              << QString::fromUtf8("Résultats pour *log dans NA27")
                              << "<font face='Arial'>*</font>log</font> dans NA27";
        QTest::newRow("LXX") << "LXX" << QString::fromUtf8("θεος") << "5 occurrences"
                             << QString::fromUtf8("Résultats pour *qeoj dans LXX")
                             << "<font face='Arial'>*</font>qeoj </font> dans LXX";
    }
    void aGreekBeginningIsShownAndExportedAsTyped() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, count);
        QFETCH(QString, heading);
        QFETCH(QString, exportedHeading);
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        w->cboChoix->setEditText(text);
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        QTest::keyClick(w->txtMots, Qt::Key_Asterisk, Qt::NoModifier);
        typing::typeUnicode(w->txtMots, word);
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QTRY_VERIFY(shownText(w).contains(count));
        QVERIFY2(shownText(w).contains(heading), qPrintable(shownText(w)));

        QTemporaryDir folder;
        QTimer::singleShot(0, [&folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->setDirectory(folder.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return dialog->reject();
            QTest::keyClicks(name, QStringLiteral("page"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY2(QFile::exists(folder.filePath("page.html")), qPrintable(QDir(folder.path()).entryList().join(' ')));
        QVERIFY(!QFile::exists(folder.filePath("page")));
        const std::string exported = readBytes(folder.filePath("page.html").toStdString());
        QVERIFY2(exported.find(exportedHeading.toStdString()) != std::string::npos, exported.c_str());
        QVERIFY(exported.find('^') == std::string::npos);
        QVERIFY(messages_.isEmpty());
    }

    void aTextThatCannotBeReadKeepsThePage() {
        frmConcord* w = openWindow();
        QVERIFY(w);
        QTRY_VERIFY(address(w).endsWith("accueil.htm"));
        search(w, "Vulgate", "   ");  // blank: said, nothing written
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Il n'y a pas de recherche à effectuer."));
        messages_.clear();
        search(w, "Inconnu", "Deus");  // not in the list: said, nothing written
        QCOMPARE(messages_.size(), 1);
        QVERIFY(!std::filesystem::exists(scratch()));
        messages_.clear();

        const QString empty = user_->filePath("emptydata");
        QDir().mkpath(empty);
        setDataFolder(DataFolder(empty.toStdString(), user_->path().toStdString()));
        search(w, "BHS", "ar'B'");
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains("wtt.txt"));
        QVERIFY(!std::filesystem::exists(scratch()));
        QTest::qWait(200);
        QVERIFY(address(w).endsWith("accueil.htm"));
    }
};

ORVANEL_UI_TEST_MAIN(ConcordancePagesTest)
#include "concordance_pages_test.moc"
