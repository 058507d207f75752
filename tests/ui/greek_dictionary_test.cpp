// The Greek dictionary window on the sample data: a caller's search whatever the direction box
// says, the occurrence click into the analysis window, the French search and its candidates,
// the LSJ option and the menu of further lexicons.
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/forms.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closes the next message box and keeps its text.
void answerNextMessage(QString* text) {
    QTimer::singleShot(200, [text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                *text = box->text();
                box->accept();
            }
    });
}

}  // namespace

// Records the local files handed to the desktop's default application.
class CopyFilesOpened : public QObject {
    Q_OBJECT
public:
    QStringList files;
public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

class GreekDictionaryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmDicoGrNT* window_ = nullptr;

    // The main window shown (1024×700) with the keys, Ctrl+G pressed there: whether the
    // dictionary then has the keys.
    bool openedByCtrlG() {
        frmMain* main = Forms::frmMain();
        main->resize(1024, 700);
        main->show();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main)) return false;
        QTest::keyClick(main, Qt::Key_G, Qt::ControlModifier);
        return QTest::qWaitForWindowActive(window_);
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        if (!QFile::exists(ORVANEL_SOURCE_DATA_DIR "/lex/DicogrNT2.csv")) QSKIP("sample data not made");
        window_ = Forms::get<frmDicoGrNT>();
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
    }

    void callerSearchWhenTheBoxSaysFrench() {
        window_->Check1_Click();
        QCOMPARE(window_->Check1->text(), QString("français > grec"));
        window_->searchWord("lo/goj");
        QCOMPARE(window_->Check1->text(), QString("grec > français"));
        QVERIFY(window_->Check1->isChecked());
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 3056"));
        // The verses of the parsed text it names: Jean 1:1 and 1:14, one entry each; the word
        // stands three times in 1:1 (python on whm.txt).
        QCOMPARE(window_->Label6->text(), QString("4 occ. dans 2 versets"));
        QCOMPARE(window_->lstRefs->count(), 2);
        QCOMPARE(window_->lstRefs->item(0)->text(), QString("Joh 1:1  "));
        QVERIFY(fileBytes(user_->filePath("modules/TC/temp.htm")).contains("parole"));
        QCOMPARE(fileBytes(user_->filePath("tools/reftemp.txt")), QByteArray("Joh 1:1 ,Joh 1:14  \r\n"));
        // The Hebrew equivalents replace the candidates, and reach the Hebrew window in step.
        QCOMPARE(window_->Label3->text(), QString("3 équivalents hébreux."));
        QVERIFY(!window_->cboChoix->isHidden());
        QVERIFY(window_->lstChoix->isHidden());
        QCOMPARE(window_->cboChoix->count(), 3);
        QCOMPARE(window_->lsttemp->count(), 3);
        frmDicoHebreu* hebrew = Forms::get<frmDicoHebreu>();
        QCOMPARE(hebrew->lstChoix->count(), 3);
        QCOMPARE(hebrew->lstStrong->count(), 3);
        QCOMPARE(hebrew->lstStrong->item(0)->text(), QString("1697"));

        // A word without number: no number of the earlier search is left.
        window_->searchWord("zzz");
        QCOMPARE(window_->lblStrong->text(), QString());
        QCOMPARE(window_->Label6->text(), QString("0 occ. dans 0 verset"));
    }

    // A word handed on (as the Zarudov window's "Oui" does) and then one typed over it with no
    // entry: nothing of the first word's root, analysis or Hebrew equivalents stays beside the
    // "Pas de résultat" of the second.
    void aWordWithoutEntryLeavesNothingOfTheWordBefore() {
        window_->searchWord("lo/goj");
        QVERIFY(!window_->lblVientde->text().isEmpty());
        QCOMPARE(window_->Label3->text(), QString("3 équivalents hébreux."));
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->txtRecherche->setFocus();
        QTest::keyClick(window_->txtRecherche, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window_->txtRecherche, "zzqq");
        QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(window_->Label6->text(), QString("0 occ. dans 0 verset"));
        QVERIFY(window_->lblVientde->text().isEmpty());
        QVERIFY(window_->lbltxtvientde->isHidden());
        QVERIFY(window_->lblAnalyse->text().isEmpty());
        QVERIFY(!window_->Label3->text().contains(QString("équivalent")));
        QCOMPARE(window_->cboChoix->count(), 0);
        QCOMPARE(window_->lsttemp->count(), 0);
    }

    // After lo/goj, a search of another kind (LSJ, with the box emptied by the direction box or
    // with a word; French with no candidate) leaves none of its number, Son button or root: the
    // Son button would pronounce the old word and the Strong label open its Thayer page.
    void anotherKindOfSearchLeavesNothingOfTheWordBefore() {
        struct Case {
            bool lsj;
            bool switchDirection;  // a click on the direction box, which empties the search box
            const char* typed;
            const char* pageFile;
            const char* pageHolds;
        } cases[] = {
            {true, true, "", "tools/temp.html", "Pas de r"},
            {true, false, "lo/goj", "tools/temp.html", "Emploi chez"},
            {false, true, "zzqq", "modules/TC/temp.htm", "<strong>0</strong> choix possible"},
        };
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
        for (const Case& c : cases) {
            const QString row = QString("%1 %2 %3").arg(c.lsj).arg(c.switchDirection).arg(c.typed);
            if (window_->optLSJ->isChecked()) click(window_->optLSJ);
            if (!window_->Check1->isChecked()) click(window_->Check1);
            click(window_->txtRecherche);
            QTest::keyClicks(window_->txtRecherche, "lo/goj");
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(window_->lblStrong->text(), QString("Strong : 3056"));
            QVERIFY(!window_->btnSon->isHidden());
            QVERIFY(!window_->lbltxtvientde->isHidden());

            if (c.lsj) click(window_->optLSJ);
            if (c.switchDirection) click(window_->Check1);
            QCOMPARE(window_->txtRecherche->text(), QString(c.switchDirection ? "" : "lo/goj"));
            if (*c.typed) {
                window_->txtRecherche->setFocus();
                QTest::keyClick(window_->txtRecherche, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(window_->txtRecherche, c.typed);
            }
            QFile::remove(user_->filePath(c.pageFile));
            click(window_->btnGo);
            QTRY_VERIFY2(fileBytes(user_->filePath(c.pageFile)).contains(c.pageHolds), qPrintable(row));
            QVERIFY2(window_->lblStrong->text().isEmpty(), qPrintable(row));
            QVERIFY2(window_->btnSon->isHidden(), qPrintable(row));
            QVERIFY2(window_->lbltxtvientde->isHidden(), qPrintable(row));
            QVERIFY2(window_->lblVientde->text().isEmpty(), qPrintable(row));
            QVERIFY2(window_->lblAnalyse->text().isEmpty(), qPrintable(row));
        }
    }

    // One word typed three ways, Enter: bare letters, the texts' signs ("lo,goj") and Greek
    // letters with their accents give one answer: the French senses and the LSJ line (DicogrNT2,
    // lsjs.csv lo/goj), the analysis and the word it comes from (greeknt LOGOS<N NSM>), 3056.
    void oneWordOneAnswerWhateverTheAccentsTyped() {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->chkAccents->setChecked(false);
        const QStringList typings{"logoj", "lo,goj", QString::fromUtf8("λόγος")};
        QStringList answers;
        for (const QString& typed : typings) {
            window_->txtRecherche->setFocus();
            QTest::keyClick(window_->txtRecherche, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Delete);
            if (typed.at(0).unicode() > 127)
                typing::typeUnicode(window_->txtRecherche, typed);
            else
                QTest::keyClicks(window_->txtRecherche, typed);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(window_->lblStrong->text(), QString("Strong : 3056"));
            const QByteArray page = fileBytes(user_->filePath("modules/TC/temp.htm"));
            QVERIFY2(page.contains("parole") && page.contains("LSJ : something said"), page.constData());
            QVERIFY(!window_->lblAnalyse->text().isEmpty());
            answers << window_->lblAnalyse->text() + " | " + window_->lblVientde->text() + " | " +
                           window_->Label6->text() + " | " + QString::fromLatin1(page);
            window_->lblStrong->clear();
        }
        QCOMPARE(answers.value(1), answers.value(0));
        QCOMPARE(answers.value(2), answers.value(0));
    }

    void occurrenceClickShowsTheVerseInNa27() {
        window_->searchWord("lo/goj");
        window_->lstRefs->setCurrentRow(0);
        window_->lstRefs_Click();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("NA27"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(bible->txtChapitre->text(), QString("1"));
        QCOMPARE(bible->txtVerset->text(), QString("1"));
        QVERIFY(!bible->txtPassage->toolTip().isEmpty());  // the "TMN" verse
        // "Mat 5:3" with its two blanks.
        window_->lstRefs->addItem("Mat 5:3  ");
        window_->lstRefs->setCurrentRow(window_->lstRefs->count() - 1);
        window_->lstRefs_Click();
        QCOMPARE(bible->cboLivre->currentText(), QString("Matthieu"));
        QCOMPARE(bible->txtChapitre->text(), QString("5"));
        QCOMPARE(bible->txtVerset->text(), QString("3"));
        QCOMPARE(bible->cboVersion->currentText(), QString("NA27"));
    }

    void frenchSearchThenCandidate() {
        window_->Check1_Click();
        window_->txtRecherche->setText("parole");
        window_->btnGo_Click();
        const auto found = window_->lstChoix->findItems("lo/goj", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QVERIFY(fileBytes(user_->filePath("modules/TC/temp.htm")).contains("choix possible"));
        window_->lstChoix->setCurrentItem(found[0]);
        window_->lstChoix_Click();
        QCOMPARE(window_->txtRecherche->text(), QString("lo/goj"));
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 3056"));
        QCOMPARE(window_->Label6->text(), QString("4 occ. dans 2 versets"));
        QVERIFY(!window_->btnSon->isHidden());
    }

    // "Copier les Résultats" after a search with occurrences copies them; after a search with
    // none it says there is nothing to copy, and the clipboard and file keep the earlier copy.
    void copyWithNothingFoundKeepsTheEarlierCopy() {
        CopyFilesOpened opened;
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        QDesktopServices::setUrlHandler("file", &opened, "open");
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        const QString copied = QString("Joh 1:9, Joh 1:10, Joh 3:16.");
        const auto searchAndCopy = [this](const char* word) {
            QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(window_->txtRecherche, word);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
            QTest::mouseClick(window_->Label9, Qt::LeftButton);
        };
        searchAndCopy("kosmoj");
        QCOMPARE(window_->Label6->text(), QString("5 occ. dans 3 versets"));
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(messages.size(), 1);
        searchAndCopy("zzz");
        QDesktopServices::unsetUrlHandler("file");
        setMessageHook({});
        QCOMPARE(window_->Label6->text(), QString("0 occ. dans 0 verset"));
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith(QString::fromUtf8("Il n'y a rien à copier")), qPrintable(messages[1]));
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(fileBytes(user_->filePath("tools/copie_dicogr.txt")), (copied + "\r\n").toLatin1());
        QCOMPARE(opened.files.size(), 1);
    }

    void lsjOptionWidensTheViewUntilTheReset() {
        window_->optLSJ->setChecked(true);
        window_->txtRecherche->setText("lo/goj");
        window_->btnGo_Click();
        QCOMPARE(window_->webWidthTwips(), 4935);
        QVERIFY(window_->Label3->isHidden());
        QVERIFY(fileBytes(user_->filePath("tools/temp.html")).contains("Emploi chez"));
        window_->optLSJ->setChecked(false);
        window_->btnGo_Click();
        QCOMPARE(window_->webWidthTwips(), 2775);
        QVERIFY(window_->Label3->isHidden());
        window_->txtRecherche_Click();
        QVERIFY(!window_->Label3->isHidden());
        QCOMPARE(window_->txtRecherche->text(), QString());
    }

    // Ctrl+G, then searches typed one after the other (found, not found, a verb, the LSJ, the
    // French direction): the window keeps the size it opened with and its « X » its place, the
    // count, the Strong number, the analysis and the list heading each show whole, and the box
    // and the lists keep their places (the Hebrew equivalents where the candidates were); only
    // the LSJ's wider page narrows the lists.
    void searchesKeepTheWindowsSize() {
        QVERIFY(openedByCtrlG());
        const QSize opened = window_->size();
        const QPoint x = window_->Label1->mapTo(window_, QPoint());
        const auto search = [this](const char* word) {
            QTest::mouseClick(window_->txtRecherche, Qt::LeftButton, {}, window_->txtRecherche->rect().center());
            QTest::keyClicks(window_->txtRecherche, word);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        };
        const auto cut = [this] {
            QStringList out;
            for (QLabel* l : {static_cast<QLabel*>(window_->Label6), static_cast<QLabel*>(window_->lblStrong),
                              static_cast<QLabel*>(window_->lblAnalyse), static_cast<QLabel*>(window_->Label3)})
                if (l->isVisibleTo(window_) && l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                    out << l->text();
            return out;
        };
        const struct {
            const char* word;
            bool lsj = false;
            bool french = false;
        } searches[] = {{"logoj"}, {"aapestalmenoj"}, {"lambanw"}, {"eilhfen"}, {"logoj", true}, {"parole", false, true}};
        const auto place = [this](QWidget* w) { return QRect(w->mapTo(window_, QPoint()), w->size()); };
        const auto choices = [this]() -> QWidget* {
            return window_->cboChoix->isVisibleTo(window_) ? static_cast<QWidget*>(window_->cboChoix)
                                                            : static_cast<QWidget*>(window_->lstChoix);
        };
        const QRect box = place(window_->txtRecherche), refs = place(window_->lstRefs);
        const QPoint choicesAt = place(choices()).topLeft();
        for (const auto& s : searches) {
            if (window_->optLSJ->isChecked() != s.lsj) QTest::mouseClick(window_->optLSJ, Qt::LeftButton, {}, QPoint(6, window_->optLSJ->height() / 2));
            if (window_->Check1->isChecked() == s.french) QTest::mouseClick(window_->Check1, Qt::LeftButton, {}, QPoint(6, window_->Check1->height() / 2));
            search(s.word);
            QCoreApplication::processEvents();
            QTest::qWait(100);
            QCOMPARE(window_->size(), opened);
            QCOMPARE(window_->Label1->mapTo(window_, QPoint()), x);
            QVERIFY2(cut().isEmpty(), qPrintable(QString::fromLatin1(s.word) + ": " + cut().join(" | ")));
            QCOMPARE(place(window_->txtRecherche).y(), box.y());
            QCOMPARE(place(window_->txtRecherche).height(), box.height());
            QCOMPARE(place(window_->lstRefs).y(), refs.y());
            QCOMPARE(place(window_->lstRefs).height(), refs.height());
            QCOMPARE(place(choices()).y(), choicesAt.y());
            if (!s.lsj) {
                QCOMPARE(place(window_->lstRefs), refs);
                QCOMPARE(place(choices()).topLeft(), choicesAt);
            }
        }
    }

    // The title bar's close box, then Ctrl+G again: the window starts afresh, as after its « X »
    // (no option, word or list of the earlier use; the accents option would change the word
    // pop-up's definitions).
    void closeBoxStartsTheNextUseAfresh() {
        QVERIFY(openedByCtrlG());
        QTest::mouseClick(window_->chkAccents, Qt::LeftButton, {}, QPoint(6, window_->chkAccents->height() / 2));
        QVERIFY(window_->chkAccents->isChecked());
        QTest::mouseClick(window_->txtRecherche, Qt::LeftButton, {}, window_->txtRecherche->rect().center());
        QTest::keyClicks(window_->txtRecherche, "logoj");
        QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        QCOMPARE(window_->lstRefs->count(), 2);
        const QPointer<frmDicoGrNT> closed = window_;
        if (!wm::closeAsTheWindowManager(window_)) window_->close();
        QTRY_VERIFY(closed.isNull());
        window_ = Forms::get<frmDicoGrNT>();
        QVERIFY(openedByCtrlG());
        QVERIFY(!window_->chkAccents->isChecked());
        QCOMPARE(window_->txtRecherche->text(), QString());
        QCOMPARE(window_->lstRefs->count(), 0);
    }

    void referenceMenu() {
        int items = 0;
        for (QAction* action : window_->mnuDicos->findChildren<QAction*>())
            if (action->objectName().startsWith("mnu")) ++items;
        QCOMPARE(items, 36);
        QString message;
        answerNextMessage(&message);
        window_->mnuDicos->findChild<QAction*>("mnuLNen_Click")->trigger();
        QCOMPARE(message, QString("Saisissez d'abord un terme anglais  à traduire en grec."));
        message.clear();
        answerNextMessage(&message);
        window_->mnuDicos->findChild<QAction*>("mnuCIG_Click")->trigger();  // its host is not set
        QVERIFY2(message.startsWith("Fonction non disponible : ") &&
                     message.endsWith(QString::fromUtf8("« inscriptions_site= ».")),
                 qPrintable(message));
        // "Concordances › Moulton", whose document the sample folder lacks: said over the
        // dictionary, no document window opened behind it.
        message.clear();
        answerNextMessage(&message);
        window_->mnuDicos->findChild<QAction*>("mnuMoulton_Click")->trigger();
        QVERIFY2(message.startsWith(QString::fromUtf8("Le document « Moulton » n'est pas disponible. Le fichier ")),
                 qPrintable(message));
        QVERIFY2(message.contains("Moulton.pdf"), qPrintable(message));
        QVERIFY(Forms::frmMain()->childWindows().isEmpty());
    }

    void menuAndHelpOpenLocalDocuments() {
        frmMain* main = Forms::frmMain();
        main->resize(1200, 800);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const auto documentTitled = [main](const QString& title) -> frmDocument* {
            for (QMdiSubWindow* child : main->childWindows())
                if (auto* doc = qobject_cast<frmDocument*>(child->widget()); doc && doc->windowTitle() == title)
                    return doc;
            return nullptr;
        };
        window_->mnuDicos->findChild<QAction*>("mnuMM_Click")->trigger();
        frmDocument* mm = documentTitled("Moulton & Milligan - Vocabulary of the Greek Testament");
        QVERIFY(mm);
        QVERIFY(mm->ctlDoc->showsDjvu());
    }

    // Ctrl+G in the main window, then the dictionary's « CHM »: its compiled-help edition opens
    // in a viewer active in front of the dictionary, not as a document of the main window
    // behind it.
    void theChmEditionOpensInFrontOfTheDictionary() {
        QVERIFY(openedByCtrlG());
        QTest::mouseClick(window_->Command2, Qt::LeftButton, {}, window_->Command2->rect().center());

        QPointer<QWidget> viewer;
        QTRY_VERIFY([&viewer] {
            for (QWidget* t : QApplication::topLevelWidgets())
                // Captioned with the title the help file records (the sample's is unaccented).
                if (t->isVisible() && t->windowTitle() == "Dictionnaire Grec - Francais du Nouveau Testament")
                    viewer = t;
            return !viewer.isNull();
        }());
        QTRY_COMPARE(QApplication::activeWindow(), viewer.data());
        QVERIFY(window_->isVisible());
        QVERIFY(Forms::frmMain()->childWindows().isEmpty());
        if (wm::managedByWindowManager()) {
            const auto stacked = [&] {
                const QList<quint64> order = wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
                const qsizetype at = order.indexOf(static_cast<quint64>(viewer->winId()));
                const qsizetype ownerAt = order.indexOf(static_cast<quint64>(window_->winId()));
                return ownerAt >= 0 && at > ownerAt;
            };
            QTRY_VERIFY(stacked());
        }
    }
};

ORVANEL_UI_TEST_MAIN(GreekDictionaryTest)
#include "greek_dictionary_test.moc"
