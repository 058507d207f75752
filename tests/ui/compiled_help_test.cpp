// Compiled help: pages, pictures, style sheets and links of .chm files in the web views, F1.
#include "ui_test_main.h"
#include "core/corpora/josephus.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/analysis/frmBible.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmKD.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/platform/fonts.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "web_test_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEngineProfile>
#include <QTest>
#include <fstream>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::webtest;

namespace {

const std::filesystem::path kDocuments = ORVANEL_DOCUMENT_FIXTURES_DIR;
const std::filesystem::path kSourceData = ORVANEL_SOURCE_DATA_DIR;

}  // namespace

class CompiledHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir user_;
    QTemporaryDir data_;
    QStringList messages_;

    WebBrowser* shownBrowser() {
        auto* doc = new frmDocument;
        doc->Show();
        return doc->ctlDoc;
    }

    // The analysis window (« analysis ») or the grammar help brought up with the keys, F1 pressed
    // in it: the help viewer in front of it with the keys, null when it did not come.
    static QWidget* helpByF1In(const QString& window) {
        QWidget* w = window == "analysis" ? static_cast<QWidget*>(Forms::get<frmBible>())
                                          : static_cast<QWidget*>(Forms::get<frmGrammaire>());
        w->show();
        w->raise();
        w->activateWindow();
        // Qt counts a tool window active while the main window is: the active window compared.
        if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; })) return nullptr;
        QWidget* keys = QApplication::focusWidget() && QApplication::focusWidget()->window() == w
                            ? QApplication::focusWidget()
                            : w;
        QTest::keyClick(keys, Qt::Key_F1);
        QWidget* help = nullptr;
        if (!QTest::qWaitFor([&] {
                return (help = w->findChild<QWidget*>(QStringLiteral("documentViewer"), Qt::FindDirectChildrenOnly));
            }))
            return nullptr;
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }) ? help : nullptr;
    }

private slots:
    void init() {
        // The drawn documents, and the compiled-help samples of the data folder.
        setDataFolder(DataFolder(kDocuments, user_.path().toStdString()));
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        messages_.clear();
        Forms::frmMain()->resize(1200, 800);
        Forms::frmMain()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Forms::frmMain()));
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    // ---- compiled help -------------------------------------------------------------------------

    void compiledHelpPagesOfTheDataFolder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("wantTitle");  // empty: a message page
        QTest::addColumn<QString>("wantText");
        QTest::newRow("blanks escaped, other case") << "/22-the%20song%20of%20SOLOMON-2.HTM" << "The Song of Solomon 2"
                                                    << "banqueting house";
        QTest::newRow("blanks as they are") << "22-The Song of Solomon-2.htm" << "The Song of Solomon 2" << "Sharon";
        QTest::newRow("no page: default topic") << "" << "Keil and Delitzsch" << "Genesis 1";
        QTest::newRow("missing page") << "/02-Exodus-1.htm" << "" << "La page \"02-Exodus-1.htm\" est introuvable";
        // A folder of the help file (a link "images/"): said in the page as a folder, nothing downloaded.
        QTest::newRow("folder") << "/images/" << ""
                                << QString::fromUtf8("Le fichier images ne peut pas être lu : c'est un dossier.");
    }
    void compiledHelpPagesOfTheDataFolder() {
        QFETCH(QString, page);
        QFETCH(QString, wantTitle);
        QFETCH(QString, wantText);
        copyInto(kSourceData / "ref/grk/Keil_and_Delitzsch.chm", data_.filePath("ref/grk/Keil_and_Delitzsch.chm"));
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        WebBrowser* b = shownBrowser();
        // The program-folder path as the callers build it, backslashes and another letter case.
        b->Navigate("mk:@MSITStore:" + data_.path() + "\\REF\\grk\\keil_and_delitzsch.chm::" + page);
        const QString text = loadedText(b->webView());
        QVERIFY2(text.contains(wantText), qPrintable(text));
        if (!wantTitle.isEmpty()) QCOMPARE(title(b->webView()), wantTitle);
        QTest::qWait(200);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('|')));
    }

    // The Josephus chapter page's link opens the French translation in the sample help file.
    void josephusPageLinksToTheFrenchTranslation() {
        const DataFolder data(kSourceData, user_.path().toStdString());
        setDataFolder(data);
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        const ChapterPage page = fctLireJOS2008(data, "JOS-E", "Vie de FJ", "1", "1");
        QVERIFY2(!page.path.empty(), page.problem.c_str());
        std::ifstream in(page.path, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t start = html.find("href='") + 6;
        const QString link = QString::fromStdString(html.substr(start, html.find('\'', start) - start));
        QVERIFY2(link.startsWith("mk:@MSITStore:") && link.endsWith("FJ_OC.chm::/vie.htm"), qPrintable(link));
        WebBrowser* b = shownBrowser();
        b->Navigate(link);
        QVERIFY(loadedText(b->webView()).contains("Vie de Flavius"));
    }

    void compiledHelpKeepsTheAnchor() {
        copyInto(kSourceData / "ref/grk/Keil_and_Delitzsch.chm", data_.filePath("ref/grk/Keil_and_Delitzsch.chm"));
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        WebBrowser* b = shownBrowser();
        b->Navigate("mk:@MSITStore:" + data_.filePath("ref/grk/Keil_and_Delitzsch.chm") +
                    "::/22-The%20Song%20of%20Solomon-2.htm#v4");
        QVERIFY(loadedText(b->webView()).contains("Song 2:4"));
        QCOMPARE(b->webView()->url().fragment(), QString("v4"));
        QTRY_VERIFY(evaluate(b->webView(), "window.scrollY").toDouble() > 100);
    }

    // A help page whose frames and object ask by themselves for what the program refuses (a file
    // of the help file that would be downloaded, another help file missing, a file: address, a
    // web page): nothing is said, the page stays shown, and the frames get nothing.
    void refusedFramesOfAHelpPageSayNothing() {
        copyInto(std::filesystem::path(ORVANEL_FIXTURES_DIR) / "web/cadres.chm", data_.filePath("ref/cadres.chm"));
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        WebBrowser* b = shownBrowser();
        b->Navigate("mk:@MSITStore:" + data_.filePath("ref/cadres.chm") + "::/cadres.htm");
        QVERIFY(loadedText(b->webView()).contains("texte de l'aide aux cadres"));
        QTest::qWait(3000);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('|')));
        const QString shown = loadedText(b->webView());
        QVERIFY2(shown.contains("texte de l'aide aux cadres") && shown.contains("fin de l'aide"), qPrintable(shown));
        for (const char* frame : {"prefs", "other", "passwd", "web", "object"}) {
            const QString text = evaluate(b->webView(), QStringLiteral("(function(){try{var d=document.getElementById('%1')"
                                                                        ".contentDocument;return d&&d.body?d.body.innerText:''}"
                                                                        "catch(e){return ''}})()")
                                                            .arg(QLatin1String(frame)))
                                     .toString();
            QVERIFY2(!text.contains("SECRET") && !text.contains("root:"), qPrintable(frame + (": " + text)));
        }
    }

    void compiledHelpFilesMissingOrElsewhereSaySo() {
        QTemporaryDir elsewhere;
        copyInto(kSourceData / "ref/grk/Keil_and_Delitzsch.chm", elsewhere.filePath("Keil_and_Delitzsch.chm"));
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        // Each named by its place in its folder (or by its name alone), never by a full path.
        const QString outside = QString::fromUtf8("« Keil_and_Delitzsch.chm » n'est pas affiché : il n'est pas dans le "
                                                  "dossier du programme");
        for (const auto& [file, said] :
             {std::pair{elsewhere.filePath("Keil_and_Delitzsch.chm"), outside},
              std::pair{data_.filePath("ref/none.chm"),
                        QString::fromUtf8("« ref/none.chm » n'est pas affiché : il est introuvable dans le dossier des données")},
              std::pair{data_.path() + "/../" + QFileInfo(elsewhere.path()).fileName() + "/Keil_and_Delitzsch.chm", outside}}) {
            QVERIFY2(!resolveCompiledHelpAddress({file, "01-Genesis-1.htm"}), qPrintable(file));
            WebBrowser* b = shownBrowser();
            b->Navigate("mk:@MSITStore:" + file + "::/01-Genesis-1.htm");
            const QString text = loadedText(b->webView());
            QVERIFY2(text.contains(said) && !text.contains(elsewhere.path()) && !text.contains(data_.path()),
                     qPrintable(text));
        }
        // A file of the data folder that is no compiled help.
        writeBytes(data_.filePath("ref/bad.chm"), "ITSF but not really");
        QVERIFY(!resolveCompiledHelpAddress({data_.filePath("ref/bad.chm"), ""}));
    }

    // The Latin dictionary's « Lewis » item without its help file: the file named inside the data
    // folder, never by its place under the user folder.
    void lewisItemNamesTheMissingFileInTheDataFolder() {
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        auto* latin = Forms::get<frmDicoLatFr>();
        latin->show();
        latin->mnuLewis->trigger();
        frmDocument* doc = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<frmDocument*>(w)) doc = d;
        QVERIFY(doc);
        const QString text = loadedText(doc->ctlDoc->webView());
        QVERIFY2(text.contains(QString::fromUtf8("« modules/Vg/Elem_Lewis.chm » n'est pas affiché : il est introuvable "
                                                 "dans le dossier des données")),
                 qPrintable(text));
        QVERIFY2(!text.contains(user_.path()), qPrintable(text));
    }

    void keilDelitzschWindowShowsPictureAndFollowsLinks() {
        copyInto(kSourceData / "ref/grk/Keil_and_Delitzsch.chm", data_.filePath("ref/grk/Keil_and_Delitzsch.chm"));
        setDataFolder(DataFolder(data_.path().toStdString(), user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        auto* kd = new frmKD(Forms::frmMain());
        QCOMPARE(kd->windowTitle(), QString("Keil and Delitzsch Commentary on the Old Testament"));
        kd->ctl->Navigate("mk:@MSITStore:" + data_.filePath("ref/grk/Keil_and_Delitzsch.chm") + "::/01-Genesis-1.htm");
        kd->setModal(true);
        kd->show();
        QVERIFY(QTest::qWaitForWindowExposed(kd));
        QCOMPARE(kd->ctl->geometry(), kd->rect());
        WebView* view = kd->ctl->webView();
        QVERIFY(loadedText(view).contains("Gen 1:1"));
        QTRY_VERIFY(evaluate(view, "document.getElementById('picture').naturalWidth").toInt() > 0);
        // The style sheet is served too.
        QCOMPARE(evaluate(view, "getComputedStyle(document.querySelector('.verse')).fontWeight").toString(),
                 QString("700"));
        evaluate(view, "document.getElementById('song').click()");
        QTRY_VERIFY_WITH_TIMEOUT(view->url().path().endsWith("22-The Song of Solomon-2.htm"), 20000);
        QTRY_COMPARE(title(view), QString("The Song of Solomon 2"));
        QCOMPARE(view->url().fragment(), QString("v4"));
        kd->close();
    }

    void helpShowsTheHomePage() {
        setDataFolder(DataFolder(kSourceData, user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        Forms::frmMain()->mnuHelpContents_Click();
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        const auto children = Forms::frmMain()->childWindows();
        QCOMPARE(children.size(), 1);
        auto* doc = qobject_cast<frmDocument*>(children[0]->widget());
        QVERIFY(doc);
        QCOMPARE(doc->windowTitle(), QString("Aide"));
        const QString text = loadedText(doc->ctlDoc->webView());
        QVERIFY2(text.contains(QString::fromUtf8("Bienvenue dans l'aide de Orvanel, programme d'étude")), qPrintable(text));
        QCOMPARE(title(doc->ctlDoc->webView()), QString("Aide de Orvanel"));
    }

    // F1 again while the help is open brings that window up as the user left it, its page kept,
    // however many windows came over it; once closed, F1 opens it anew at its home page.
    void helpAskedAgainComesUpAsLeft() {
        setDataFolder(DataFolder(kSourceData, user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        frmMain* main = Forms::frmMain();
        const auto pressF1 = [main] {
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main));
            QTest::keyClick(main, Qt::Key_F1);
        };
        pressF1();
        QTRY_COMPARE(main->childWindows().size(), 1);
        QMdiSubWindow* help = main->childWindows()[0];
        WebView* view = qobject_cast<frmDocument*>(help->widget())->ctlDoc->webView();
        QVERIFY(loadedText(view).contains(QString::fromUtf8("Bienvenue dans l'aide")));
        evaluate(view, "document.querySelector('a[href=\"fenetres.htm\"]').click()");
        QTRY_VERIFY_WITH_TIMEOUT(view->url().path().endsWith("fenetres.htm"), 20000);

        help->showMinimized();
        auto* other = new frmDocument;
        other->ctlDoc->Navigate(QStringLiteral("about:blank"));
        other->Show();
        QCOMPARE(main->activeChild(), other->subWindow());
        pressF1();
        QCOMPARE(main->childWindows().size(), 2);
        QCOMPARE(main->activeChild(), help);
        QVERIFY(!help->isMinimized());
        QTest::qWait(300);
        QVERIFY2(view->url().path().endsWith("fenetres.htm"), qPrintable(view->url().toString()));

        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(main->childWindows().size(), 1);
        pressF1();
        QTRY_COMPARE(main->childWindows().size(), 2);
        auto* reopened = qobject_cast<frmDocument*>(main->activeChild()->widget());
        QVERIFY(reopened && reopened != other);
        QVERIFY(loadedText(reopened->ctlDoc->webView()).contains(QString::fromUtf8("Bienvenue dans l'aide")));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    // F1 is the help key in the program's other windows too: pressed in the analysis window or
    // in the grammar help, it opens the help in a viewer in front of that window (a document
    // window of the main window would stay behind it), once: pressed again, that viewer comes up.
    void f1InOtherWindowsOpensTheHelp_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("analysis") << "analysis";
        QTest::newRow("grammar help") << "grammar";
    }
    void f1InOtherWindowsOpensTheHelp() {
        QFETCH(QString, window);
        setDataFolder(DataFolder(kSourceData, user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        frmMain* main = Forms::frmMain();
        // The main window has the keys first, as the window manager gives them once it is shown.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget* help = helpByF1In(window);
        QVERIFY(help);
        QWidget* w = help->parentWidget();  // the window F1 was pressed in
        QCOMPARE(help->windowTitle(), QString("Aide"));
        auto* page = help->findChild<WebBrowser*>();
        QVERIFY(page);
        QVERIFY(loadedText(page->webView()).contains(QString::fromUtf8("Bienvenue dans l'aide")));
        QVERIFY(main->childWindows().isEmpty());
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QCOMPARE(w->findChildren<QWidget*>(QStringLiteral("documentViewer"), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    // The help open in the main window at another page than its first, F1 pressed in the
    // analysis window or the grammar help: the one help window comes in front of that window,
    // with the keys, at the page it showed; no second help opens at the start page.
    void f1InAnotherWindowBringsTheOpenHelp_data() { f1InOtherWindowsOpensTheHelp_data(); }
    void f1InAnotherWindowBringsTheOpenHelp() {
        QFETCH(QString, window);
        setDataFolder(DataFolder(kSourceData, user_.path().toStdString()));
        setCompiledHelpResolver(resolveCompiledHelpAddress);
        frmMain* main = Forms::frmMain();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F1);
        QTRY_COMPARE(main->childWindows().size(), 1);
        WebView* first = qobject_cast<frmDocument*>(main->childWindows()[0]->widget())->ctlDoc->webView();
        QVERIFY(loadedText(first).contains(QString::fromUtf8("Bienvenue dans l'aide")));
        evaluate(first, "document.querySelector('a[href=\"fenetres.htm\"]').click()");
        QTRY_VERIFY_WITH_TIMEOUT(first->url().path().endsWith("fenetres.htm"), 20000);

        QWidget* help = helpByF1In(window);
        QVERIFY(help);
        QWidget* w = help->parentWidget();  // the window F1 was pressed in
        QCOMPARE(help->windowTitle(), QString("Aide"));
        QTRY_VERIFY(main->childWindows().isEmpty());
        WebView* moved = help->findChild<WebBrowser*>()->webView();
        QTRY_VERIFY_WITH_TIMEOUT(moved->url().path().endsWith("fenetres.htm"), 20000);
        QTest::qWait(300);
        QVERIFY2(moved->url().path().endsWith("fenetres.htm"), qPrintable(moved->url().toString()));
        QCOMPARE(w->findChildren<QWidget*>(QStringLiteral("documentViewer"), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    void compiledHelpAddressPieces() {
        const struct {
            const char* page;
            const char* name;
            const char* anchor;
        } cases[] = {
            {"", "", ""},
            {"/a%20b.htm#x", "/a b.htm", "x"},
            {"\\dir\\Page.htm", "/dir/Page.htm", ""},
            {"//p.htm#", "/p.htm", ""},
            {"#only", "", "only"},
        };
        for (const auto& c : cases) {
            const CompiledHelpPage p = splitCompiledHelpPage(c.page);
            QCOMPARE(p.name, QString(c.name));
            QCOMPARE(p.anchor, QString(c.anchor));
        }
        // The default topic record, and records cut short.
        QByteArray system("\x03\0\0\0", 4);
        system += QByteArray("\x09\0\x02\0ab", 6);
        system += QByteArray("\x02\0\x0A\0index.htm\0", 14);
        QCOMPARE(defaultTopicOfSystem(system), QString("index.htm"));
        QCOMPARE(defaultTopicOfSystem(system.left(20)), QString());
        QCOMPARE(defaultTopicOfSystem(QByteArray("\x03\0\0\0\x02\0\xFF\xFF", 8)), QString());
        QCOMPARE(defaultTopicOfSystem(QByteArray()), QString());
        // The title record, in the Western single-byte code, among the others.
        system += QByteArray("\x03\0\x0F\0Lexique h\xE9" "breu\0", 19);
        QCOMPARE(titleOfSystem(system), QString::fromUtf8("Lexique hébreu"));
        QCOMPARE(defaultTopicOfSystem(system), QString("index.htm"));
        QCOMPARE(titleOfSystem(system.left(system.size() - 1)), QString());  // cut short
    }

};

ORVANEL_UI_TEST_ENTRY(CompiledHelpTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();
    QApplication app(argc, argv);
    registerProgramFonts();
    setCompiledHelpResolver({});
    CompiledHelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "compiled_help_test.moc"
