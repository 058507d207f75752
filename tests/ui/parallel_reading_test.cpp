// The parallel reading of one verse by group: the main window's reading-group items open the
// concordance-page window on the group's page, with its caption and rows, and leave the analysis
// window on the last version read.
#include "ui/concordance/frmConcord.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const std::filesystem::path kData = std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data";

}  // namespace

class ParallelReadingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;
    frmMain* main_ = nullptr;

    std::filesystem::path scratch() const {
        return std::filesystem::path(user_->path().toStdString()) / "modules/TC/temp.htm";
    }

    frmConcord* openGroup(const char* item, const QString& book, const QString& chapter, const QString& verse) {
        main_->cboVersions->setEditText("LSG");
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
        main_->menuItem(item)->trigger();
        return Forms::isLoaded<frmConcord>() ? Forms::get<frmConcord>() : nullptr;
    }

    // The main window started on LSG Genèse 1:1 and active (false when it never became active).
    bool mainWindowActiveAtGenesis11() {
        main_->cboVersions->setEditText("LSG");
        main_->cboLivre->setEditText(QString::fromUtf8("Genèse"));
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("1");
        main_->MDIForm_Load();
        main_->activateWindow();
        return QTest::qWaitForWindowActive(main_);
    }

    // F8 pressed in the main window: the Linear Glossor once it shows and is the active window,
    // null otherwise.
    // The analysis window on LSG Jean at the verse, through its go.
    frmBible* analysisOnJean(const char* chapter, const char* verse) {
        auto* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText("LSG");
        bible->cboLivre->setEditText("Jean");
        bible->txtChapitre->setText(chapter);
        bible->txtVerset->setText(verse);
        bible->btnGo_Click();
        return bible;
    }

    frmConcord* f8FromTheMainWindow() {
        main_->activateWindow();
        if (!QTest::qWaitForWindowActive(main_)) return nullptr;
        QTest::keyClick(main_, Qt::Key_F8);
        if (!QTest::qWaitFor([] { return Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible(); }))
            return nullptr;
        frmConcord* w = Forms::get<frmConcord>();
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }) ? w : nullptr;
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
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void frenchItemShowsTheRowsAndLeavesTheAnalysisWindowOnMartin() {
        frmConcord* w = openGroup("mnuLPfr", "Jean", "1", "1");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isModal());
        QCOMPARE(w->windowTitle(), QString("Jean 1:1"));
        QCOMPARE(w->cboversion->currentText(), QString::fromUtf8("Français"));
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
        const QString text = webtest::loadedText(w->ctlResultat->webView());
        for (const char* tag : {"[LSG]", "[Fillion]", "[Darby]", "[BA]", "[Ostervald]", "[Crampon]", "[Martin]",
                                "D'autres en ligne", "Samuel Cahen"})
            QVERIFY2(text.contains(QString::fromLatin1(tag)), tag);
        QVERIFY(text.contains("Au commencement"));

        auto* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("Martin"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(bible->txtVerset->text(), QString("1"));
        QVERIFY(!bible->txtPassage->toPlainText().isEmpty());
        QVERIFY(messages_.isEmpty());
    }

    // Ctrl+F in the main window while the analysis window shows Jean 3:16: Martin's text has no
    // Jean 3, so its row is empty, and no message box covers the page.
    void frenchItemOverAnOpenAnalysisWindowSaysNothingOfAnEmptyRow() {
        auto* bible = analysisOnJean("3", "16");
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        main_->cboLivre->setEditText("Jean");
        main_->cboChapitre->setEditText("3");
        main_->cboverset->setEditText("16");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(Forms::isLoaded<frmConcord>());
        frmConcord* w = Forms::get<frmConcord>();
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
        const QString text = webtest::loadedText(w->ctlResultat->webView());
        QVERIFY(text.contains(QString::fromUtf8("tant aimé le monde")));
        const qsizetype martin = text.indexOf("[Martin]");
        QVERIFY(martin >= 0);
        QCOMPARE(text.mid(martin + 8).section("D'autres", 0, 0).section('[', 0, 0).trimmed(), QString());
        QTest::qWait(200);
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
        QCOMPARE(bible->cboVersion->currentText(), QString("Martin"));
    }

    // Ctrl+A's page ends with the NWT link: a click on it hands the search page of the verse to
    // the desktop's opener, as every link written in the page.
    void englishItemIsModelessAndItsNwtLinkOpens() {
        RecordingOpener opener;
        QDesktopServices::setUrlHandler("https", &opener, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });
        QStringList refusals;
        const AddressRefusalHook previous = setAddressRefusalHook([&](const QString& m) { refusals << m; });
        const auto restore = qScopeGuard([previous] { setAddressRefusalHook(previous); });
        frmConcord* w = openGroup("mnuLPangl", "Jean", "1", "1");
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
        const QString text = webtest::loadedText(w->ctlResultat->webView());
        QVERIFY(text.startsWith("[NET]"));
        QVERIFY(text.contains("[KJV]"));
        // The page's script sits beside the welcome page in the data folder.
        // The page may run it: its own scripts run on the parallel-reading page.
        WebView* view = w->ctlResultat->webView();
        QTRY_COMPARE(webtest::evaluate(view, "typeof LookUp", QWebEngineScript::MainWorld).toString(), QString("function"));
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QString("KJV"));

        const QVariantList at = webtest::evaluate(view, "(function(){var a=Array.from(document.querySelectorAll('a'))"
                                                        ".find(a=>a.textContent==='NWT');a.scrollIntoView();"
                                                        "var r=a.getBoundingClientRect();"
                                                        "return [r.left+r.width/2,r.top+r.height/2];})()")
                                    .toList();
        QCOMPARE(at.size(), 2);
        QTRY_VERIFY(view->focusProxy());
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
        QTRY_COMPARE(opener.opened.size(), 1);
        QCOMPARE(opener.opened[0].toString(QUrl::FullyEncoded), QString("https://www.jw.org/en/search/?q=Jean%201%3A1"));
        QTest::qWait(300);
        QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join('\n')));
        QVERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
    }

    void studyItemOnGenesisLinksItsGlossedPages() {
        frmConcord* w = openGroup("mnuLPve", QString::fromUtf8("Genèse"), "1", "1");
        QVERIFY(w);
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
        QVERIFY(webtest::loadedText(w->ctlResultat->webView()).contains("BHS/LXX"));
        const QVariant links = webtest::evaluate(
            w->ctlResultat->webView(),
            "Array.from(document.querySelectorAll('a[href]')).map(a => a.getAttribute('href')).join(' ')");
        for (const char* page : {"txt.htm", "bhsp.htm", "bhslxx.htm", "lxx.htm"})
            QVERIFY2(links.toString().contains(QString::fromLatin1(page)), page);
    }

    // The study group's [LXX] tag followed, the pointer on ἐποίησεν: its hover box is as wide as
    // its lines (lemma, definition, analysis), not the word's width with one word a line.
    void studyLxxPageHoverBoxKeepsItsLinesWhole() {
        frmConcord* w = openGroup("mnuLPve", QString::fromUtf8("Genèse"), "1", "1");
        QVERIFY(w);
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
        WebView* view = w->ctlResultat->webView();
        QVERIFY(webtest::loadedText(view).contains("BHS/LXX"));
        const auto centreOf = [view](const QString& element) {
            const QVariantList at =
                webtest::evaluate(view, QStringLiteral("(function(){var e=%1;if(!e)return [];e.scrollIntoView();"
                                                       "var r=e.getBoundingClientRect();"
                                                       "return [r.left+r.width/2,r.top+r.height/2];})()")
                                            .arg(element))
                    .toList();
            return at.size() == 2 ? QPoint(at[0].toInt(), at[1].toInt()) : QPoint(-1, -1);
        };
        const QPoint tag = centreOf("document.querySelector(\"a[href='lxx.htm']\")");
        QVERIFY(tag.x() >= 0);
        QTRY_VERIFY(view->focusProxy());
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, tag);
        QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/lxx.htm"));
        const QString word = "Array.from(document.querySelectorAll('a.info')).find(a=>a.firstChild.textContent."
                             "indexOf('evpoi,hsen')==0)";
        QTRY_VERIFY(webtest::evaluate(view, "!!" + word).toBool());
        const QPoint at = centreOf(word);
        QVERIFY(at.x() >= 0);
        QTest::mouseMove(view->focusProxy(), at);
        // The box's width against that of its text laid out without wrapping.
        const QString widths = QStringLiteral("(function(){var s=%1.querySelector('span');"
                                              "if(getComputedStyle(s).display=='none')return '';"
                                              "var c=s.cloneNode(true);c.style.cssText='position:absolute;"
                                              "display:inline-block;white-space:nowrap;visibility:hidden';"
                                              "document.body.appendChild(c);var full=c.getBoundingClientRect().width;"
                                              "c.remove();return Math.round(s.getBoundingClientRect().width)+' '+"
                                              "Math.round(full);})()")
                                   .arg(word);
        QString measured;
        QTRY_VERIFY((measured = webtest::evaluate(view, widths).toString()).contains(' '));
        const QStringList pair = measured.split(' ');
        QVERIFY2(pair[0].toInt() + 1 >= pair[1].toInt(), qPrintable(measured));
    }

    // Ctrl+F in the main window, the reading page's script (a hostile scriptureLookUp.js) shows
    // an alert, and the user reads it for longer than the watchdog's delay before OK: the main
    // window's page is not stopped as a page that stopped answering, during the alert or after.
    void readingAnAlertOfTheReadingPageStopsNoOtherPage() {
        const int previous = setHungPageTimeout(3000);
        const auto restore = qScopeGuard([previous] { setHungPageTimeout(previous); });
        webtest::writeBytes(user_->filePath("modules/TC/scriptureLookUp.js"),
                            "setTimeout(function () { alert('lecture'); }, 300);");
        QVERIFY(mainWindowActiveAtGenesis11());
        WebView* mainPage = nullptr;
        QTRY_VERIFY((mainPage = main_->findChild<WebView*>()) && mainPage->isVisible());
        const QString before = webtest::loadedText(mainPage);
        QVERIFY2(before.contains("commencement"), qPrintable(before));
        // The user reads the alert for 8 s, then clicks its OK.
        QElapsedTimer reading;
        bool answered = false;
        QTimer reader;
        reader.setInterval(100);
        connect(&reader, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->windowTitle() != QLatin1String("Message de la page")) continue;
                if (!reading.isValid()) reading.start();
                if (reading.elapsed() < 8000) return;
                answered = true;
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
                return;
            }
        });
        reader.start();
        QTest::keyClick(main_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
        reader.stop();
        QTest::qWait(5000);
        const QString after = webtest::loadedText(mainPage);
        QVERIFY2(after.contains("commencement") && !after.contains(QString::fromUtf8("arrêtée")), qPrintable(after));
        QVERIFY(Forms::isLoaded<frmConcord>());
        const QString reading2 = webtest::loadedText(Forms::get<frmConcord>()->ctlResultat->webView());
        QVERIFY2(reading2.contains("[LSG]") && !reading2.contains(QString::fromUtf8("arrêtée")), qPrintable(reading2));
    }

    // Ctrl+F in the main window, the reading page's script (a hostile scriptureLookUp.js) moves
    // to an address twice: the first move is refused with a box, which the user leaves open; the
    // second stops the page, named by the page it shows (never by an address its script asked
    // for) with what it did.
    void aPageStoppedForItsMovesIsNamedByThePageItShows() {
        webtest::writeBytes(user_->filePath("modules/TC/scriptureLookUp.js"),
                            "function LookUp(t) {}\n"
                            "setTimeout(function () { location.href = 'http://127.0.0.1:9/premier'; }, 500);\n"
                            "setTimeout(function () { location.href = 'http://127.0.0.1:9/second'; }, 2500);\n");
        const MessageHook hook = setMessageHook({});
        const auto restore = qScopeGuard([hook] { setMessageHook(hook); });
        main_->resize(1000, 700);
        QVERIFY(mainWindowActiveAtGenesis11());
        // The user leaves the refusal open until the reading page is stopped, then clicks its OK.
        QString refused, stopped;
        QTimer reader;
        reader.setInterval(100);
        connect(&reader, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || !box->text().contains("premier")) continue;
                refused = box->text();
                if (!Forms::isLoaded<frmConcord>()) return;
                const QString shown = webtest::loadedText(Forms::get<frmConcord>()->ctlResultat->webView());
                if (!shown.contains(QString::fromUtf8("arrêtée"))) return;
                stopped = shown;
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
                return;
            }
        });
        reader.start();
        QTest::keyClick(main_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), 30000);
        reader.stop();
        QVERIFY2(refused.contains(QString::fromUtf8("n'est pas ouverte")), qPrintable(refused));
        QVERIFY2(stopped.contains(QString::fromUtf8("« modules/TC/temp.htm »")) && !stopped.contains("second") &&
                     stopped.contains(QString::fromUtf8("une autre adresse alors qu'un message était ouvert")) &&
                     !stopped.contains(QString::fromUtf8("nouvelle fenêtre")),
                 qPrintable(stopped));
        // The box closed by its OK.
        const auto boxOpen = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.cbegin(), windows.cend(),
                               [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); });
        };
        QTRY_VERIFY(!boxOpen());
    }

    // Ctrl+F at a verse no French text holds: said as the other passage windows say it, and
    // no page of empty rows under its reference.
    void aVerseNoTextHoldsIsSaid() {
        main_->cboVersions->setEditText("LSG");
        main_->cboLivre->setEditText(QString::fromUtf8("Genèse"));
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("99");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(Forms::isLoaded<frmConcord>());
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Le verset Genèse 1:99 est introuvable."));
        QVERIFY(!std::filesystem::exists(scratch()));
        QVERIFY(!Forms::get<frmConcord>()->windowTitle().contains("1:99"));
    }

    // F8, a group picked, a verse no text holds typed, ok: every group says it, the glossed
    // ones (Septuagint, Hebrew and Greek) included, the page shown stays, and the analysis
    // window stays on its verse.
    void aVerseNoTextHoldsIsSaidInEveryGroupOfTheWindow() {
        auto* bible = analysisOnJean("1", "1");
        frmConcord* w = f8FromTheMainWindow();
        QVERIFY(w);
        const QString caption = w->windowTitle();
        const auto analysed = [bible] {
            return QStringList{bible->cboVersion->currentText(), bible->cboLivre->currentText(),
                               bible->txtChapitre->text(), bible->txtVerset->text(), bible->txtPassage->toPlainText()};
        };
        const QStringList before = analysed();
        for (const char* group : {"Langues anciennes", "Etude", "Français", "Anglais"}) {
            messages_.clear();
            typing::typeInto(w->cboversion, QString::fromUtf8(group));
            typing::typeInto(w->cboLivre, QString::fromUtf8("Genèse"));
            for (auto [box, typed] : {std::pair{w->txtChapitre, "1"}, std::pair{w->txtVerset, "99"}}) {
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
                typing::typeText(box, QString::fromLatin1(typed));
            }
            QTest::mouseClick(w->btnGo, Qt::LeftButton);
            QTRY_COMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QString::fromUtf8("Le verset Genèse 1:99 est introuvable."));
            QCOMPARE(w->windowTitle(), caption);
            QVERIFY(!std::filesystem::exists(scratch()));
            QCOMPARE(analysed(), before);
        }
    }

    // F8, a group, Jean 1 and no verse, then the range 1-3, ok: the first message offers no
    // range, the second says the reading shows one verse; no page is written.
    void aRangeTypedInTheWindowIsNotOfferedAndIsSaid() {
        frmConcord* w = f8FromTheMainWindow();
        QVERIFY(w);
        const std::pair<const char*, const char*> cases[] = {
            {"", "Veuillez indiquer un livre, un numéro de chapitre et un numéro de verset."},
            {"1-3", "La lecture parallèle montre un seul verset à la fois : tapez un numéro de verset (1, pas 1-3)."}};
        for (const char* group : {"Langues anciennes", "Français"}) {
            for (const auto& [verse, said] : cases) {
                messages_.clear();
                typing::typeInto(w->cboversion, QString::fromUtf8(group));
                typing::typeInto(w->cboLivre, QStringLiteral("Jean"));
                for (auto [box, typed] : {std::pair{w->txtChapitre, "1"}, std::pair{w->txtVerset, verse}}) {
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                    QTest::keyClick(box, Qt::Key_End);
                    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
                    QTest::keyClick(box, Qt::Key_Delete);
                    typing::typeText(box, QString::fromLatin1(typed));
                }
                QTest::mouseClick(w->btnGo, Qt::LeftButton);
                QTRY_COMPARE(messages_.size(), 1);
                QCOMPARE(messages_[0].text, QString::fromUtf8(said));
                QVERIFY(!std::filesystem::exists(scratch()));
            }
        }
    }

    // Ctrl+A at a verse the English texts lack: said, and no window on an empty page.
    void aMenuReadingOfAMissingVerseOpensNoEmptyWindow() {
        main_->cboLivre->setEditText(QString::fromUtf8("Genèse"));
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("99");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Le verset Genèse 1:99 est introuvable."));
        QVERIFY(!Forms::isLoaded<frmConcord>() || !Forms::get<frmConcord>()->isVisible());
    }

    // The study group at Jean 1:1, the analysis window open, then verse 99 typed and "ok":
    // the verse no text holds is said once, not again by the analysis window.
    void aMissingVerseTypedInTheWindowIsSaidOnce() {
        auto* bible = analysisOnJean("1", "1");
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        QStringList said;
        bool done = false;
        QTimer::singleShot(0, this, [&] {
            if (!QTest::qWaitFor([] { return Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible(); }))
                return;
            frmConcord* w = Forms::get<frmConcord>();
            if (!QTest::qWaitForWindowExposed(w)) return;
            QTRY_VERIFY(w->ctlResultat->currentAddress().toString().endsWith("modules/TC/temp.htm"));
            messages_.clear();
            QTest::mouseClick(w->txtVerset, Qt::LeftButton);
            w->txtVerset->selectAll();
            QTest::keyClicks(w->txtVerset, "99");
            QTest::mouseClick(w->btnGo, Qt::LeftButton);
            QTest::qWait(500);
            for (const MessageRequest& m : messages_) said << m.text;
            if (said.isEmpty()) said << "nothing said, the verse box reads " + w->txtVerset->text();
            w->close();
            done = true;
        });
        openGroup("mnuLPve", "Jean", "1", "1");
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QCOMPARE(said, QStringList{"Le verset Jean 1:99 est introuvable."});
    }

    void anEmptyVerseSaysSoAndWritesNoPage() {
        frmConcord* w = openGroup("mnuLPla", "Jean", "1", "");
        QVERIFY(w);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains("verset"));
        QVERIFY(!std::filesystem::exists(scratch()));
        QVERIFY(!w->windowTitle().contains("Patienter"));
    }
};

ORVANEL_UI_TEST_MAIN(ParallelReadingTest)
#include "parallel_reading_test.moc"
