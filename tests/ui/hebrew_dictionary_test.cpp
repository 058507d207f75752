// The Hebrew dictionary window on a small data folder: searches, the forced direction of a
// caller, the choice click, Escape, and the user's lexicon records.
#include "core/dictionaries/shared/reference_lexicons.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "window_manager.h"
#include "ui_test_main.h"
#include "typing.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QCheckBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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

void copyFile(const std::filesystem::path& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    QVERIFY(QFile::copy(QString::fromStdString(from.string()), to));
}

frmDocument* documentOf(QMdiSubWindow* sub) { return qobject_cast<frmDocument*>(sub->widget()); }

const std::filesystem::path kDocuments = ORVANEL_DOCUMENT_FIXTURES_DIR;

}  // namespace

// Records the local files handed to the desktop's default application.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QStringList files;
public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

class HebrewDictionaryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_, user_;
    std::unique_ptr<frmDicoHebreu> window_;

private slots:
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        user_ = std::make_unique<QTemporaryDir>();
        writeFile(data_->filePath("modules/bhs/olb.txt"),
                  "Genesis 1\r\n(1:1) <07225> tysarb <01254> arb <0430> Myhla <0853> ta\r\n");
        writeFile(data_->filePath("modules/NEG/neg.txt"),
                  "Gen 1-1 Au commencement <07225>~ Dieu <0430> cr\xE9" "a <01254>.\r\n"
                  "Psa 119-100 Dieu <0430>\r\n");
        writeFile(data_->filePath("lex/StrongATfr.txt"), "1;chief father, ancestor; 1\r\n430;dieux, Dieu; 2606\r\n");
        writeFile(data_->filePath("lex/lststrongheb.txt"),
                  "Word: ba Pronunc: awb\r\nStrong: #H1 'M\r\nWord: Myhla Pronunc: el\r\nStrong: #H430 'M\r\n");
        setDataFolder(DataFolder(data_->path().toStdString(), user_->path().toStdString()));
        window_ = std::make_unique<frmDicoHebreu>();
    }
    void cleanup() {
        window_.reset();
        setMessageHook({});
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    void hebrewSearchEvenWhenTheBoxSaysFrench() {
        window_->Check1_Click();
        QCOMPARE(window_->Check1->text(), QString("français > hébreu"));
        window_->searchWord("Myhla");
        QCOMPARE(window_->Check1->text(), QString("hébreu > français"));
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 430"));
        QCOMPARE(window_->lblOcc->text(), QString("2 occ. dans 2 versets (NEG)"));
        QCOMPARE(window_->lstRefs->item(1)->text(), QString("Psa 119:100"));
        QCOMPARE(fileBytes(user_->filePath("tools/reftemp.txt")), QByteArray("\r\nGen 1:1\r\nPsa 119:100\r\n"));

        // The number's pronunciation page loads unseen; its full entry is shown.
        QVERIFY(changeSetting("strong_pronunciation_page", "http://127.0.0.1:9/lexicon.pl?id="));
        QVERIFY(changeSetting("strong_lexicon_site", "http://127.0.0.1:9/"));
        window_->btnSon_Click();
        frmBrowser* browser = Forms::get<frmBrowser>();
        QCOMPARE(browser->cboAddress->currentText(), QString("http://127.0.0.1:9/lexicon.pl?id=0430h"));
        QVERIFY(!browser->isVisible());
        window_->lblStrong_Click();
        QCOMPARE(browser->cboAddress->currentText(),
                 QString("http://127.0.0.1:9/cgi-bin/words.pl?strongs=H430&page=1&flag_full=1"));
        QVERIFY(browser->isVisible());

        // An unknown word: no stale number, no sound button.
        window_->searchWord("zzz");
        QCOMPARE(window_->lblStrong->text(), QString());
        QVERIFY(window_->btnSon->isHidden());
        QCOMPARE(window_->lblOcc->text(), QString("0 occ. dans 0 verset (NEG)"));
    }

    // Typed and entered: a verse line's last word ("ta" ends Gn 1:1 here, as "Urah", Strong
    // 776, does in the sample's olb.txt) has no blank after it and is found all the same.
    void theLastWordOfAVerseLineIsFound() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(window_->txtRecherche, "ta");
        QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 853"));
    }

    // The Hebrew equivalents another window's word left in the choices (the Greek dictionary
    // writes them there) go when a Hebrew word is sought, as the Westminster window's
    // « Ouvrir le Dictionnaire » seeks its word: they are not that word's choices.
    void aHebrewSearchDropsChoicesLeftByAnotherWord() {
        for (const char* left : {"rbd", "rma"}) {
            window_->lstChoix->addItem(QString::fromLatin1(left));
            window_->lstStrong->addItem(QStringLiteral("01697"));
        }
        window_->searchWord(QStringLiteral("Myhla"));
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 430"));
        QCOMPARE(window_->lstChoix->count(), 0);
        QCOMPARE(window_->lstStrong->count(), 0);
    }

    // Searches typed one after the other (found, not found, the French direction and back): the
    // lists and the page keep their places and sizes, and the count and the number show whole.
    void searchesKeepTheListsInPlace() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const auto place = [this](QWidget* w) { return QRect(w->mapTo(window_.get(), QPoint()), w->size()); };
        const QRect refs = place(window_->lstRefs), choices = place(window_->lstChoix), page = place(window_->web);
        const struct {
            const char* word;
            bool french;
        } searches[] = {{"Myhla", false}, {"zzz", false}, {"father", true}, {"dieux", true}, {"ta", false}};
        for (const auto& s : searches) {
            if ((window_->Check1->text() == QString("français > hébreu")) != s.french)
                QTest::mouseClick(window_->Check1, Qt::LeftButton, {}, QPoint(8, window_->Check1->height() / 2));
            QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(window_->txtRecherche, s.word);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
            QTest::qWait(100);
            QCOMPARE(place(window_->lstRefs), refs);
            QCOMPARE(place(window_->lstChoix), choices);
            QCOMPARE(place(window_->web), page);
            for (QLabel* l : {window_->lblOcc, window_->lblStrong})
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                         qPrintable(l->text() + QString(" in %1 px").arg(l->contentsRect().width())));
        }
    }

    void frenchSearchThenChoice() {
        window_->searchWord("father", true);
        QCOMPARE(window_->lstChoix->count(), 1);
        QCOMPARE(window_->lstChoix->item(0)->text(), QString("ba"));
        window_->searchWord("dieux", true);
        QCOMPARE(window_->lstChoix->count(), 1);  // afresh
        window_->lstChoix->setCurrentRow(0);
        window_->lstChoix_Click();
        QCOMPARE(window_->txtRecherche->text(), QString("Myhla"));
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 430"));
        QCOMPARE(window_->lstRefs->count(), 2);
        QCOMPARE(window_->txtHebreu->text(), QString());  // searches never write the edit boxes
    }

    // "Copier les Résultats" copies the references the window shows: after a choice click, its
    // own (not the list another dictionary's search left in the shared list file); with none
    // shown, it says there is nothing to copy and the earlier copy stays.
    void copyTakesTheReferencesShown() {
        dataFolder().writeWhole("\\tools\\reftemp.txt", "Joh 1:1  ,Joh 3:16  \r\n");  // a Greek search's
        OpenedFiles opened;
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        QDesktopServices::setUrlHandler("file", &opened, "open");
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(window_->Check1, Qt::LeftButton, {}, QPoint(8, window_->Check1->height() / 2));  // its box
        QCOMPARE(window_->Check1->text(), QString("français > hébreu"));
        QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(window_->txtRecherche, "dieux");
        QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        QListWidget* choices = window_->lstChoix;
        QCOMPARE(choices->count(), 1);
        QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, choices->visualItemRect(choices->item(0)).center());
        QCOMPARE(window_->lstRefs->count(), 2);
        QTest::mouseClick(window_->Label2, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("Gen 1:1, Psa 119:100."));
        QCOMPARE(fileBytes(user_->filePath("tools/copie_dicoheb.txt")), QByteArray("Gen 1:1, Psa 119:100.\r\n"));
        QCOMPARE(messages.size(), 1);

        QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);  // empties the lists
        QCOMPARE(window_->lstRefs->count(), 0);
        QTest::mouseClick(window_->Label2, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith(QString::fromUtf8("Il n'y a rien à copier")), qPrintable(messages[1]));
        QCOMPARE(QApplication::clipboard()->text(), QString("Gen 1:1, Psa 119:100."));
        QCOMPARE(fileBytes(user_->filePath("tools/copie_dicoheb.txt")), QByteArray("Gen 1:1, Psa 119:100.\r\n"));
        QCOMPARE(opened.files.size(), 1);
    }

    void escapeCloses() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    // An entry being written in the edit mode: Escape in its fields keeps it; the close box asks
    // first, « Non » keeps the window and the entry, « Oui » closes.
    void anEntryBeingWrittenIsNotThrownAwayUnasked() {
        QStringList asked;
        QMessageBox::StandardButton answer = QMessageBox::No;
        setQuestionHook([&](const QuestionRequest& q) {
            asked << q.text;
            return answer;
        });
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(window_->enterEditMode("zofirma"));
        QTest::mouseClick(window_->txtFrancais, Qt::LeftButton);
        typing::typeText(window_->txtFrancais, QString::fromUtf8("lumière"));
        QTest::keyClick(window_->txtFrancais, Qt::Key_Escape);
        QVERIFY(window_->isVisible());
        QVERIFY(asked.isEmpty());
        QCOMPARE(window_->txtFrancais->text(), QString::fromUtf8("lumière"));

        if (!wm::closeAsTheWindowManager(window_.get())) window_->close();
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(asked.front().contains(QString::fromUtf8("n'a pas été ajoutée")));
        QTest::qWait(200);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->txtFrancais->text(), QString::fromUtf8("lumière"));

        answer = QMessageBox::Yes;
        QTest::mouseClick(window_->btnFermer, Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QVERIFY(!window_->isVisible());
        setQuestionHook({});
    }

    void twoRecordsAppendedWhole() {
        QVERIFY(!window_->enterEditMode("Zofirma"));
        QVERIFY(window_->enterEditMode("zofirma"));
        QCOMPARE(window_->txtHebreu->text(), QString());
        window_->txtHebreu->setText("ba");
        window_->txtFrancais->setText("p\u00E8re, anc\u00EAtre");
        window_->txtNotes->setPlainText("Gen 3,\"x\"\nfin");
        window_->btnAjouter_Click();
        QCOMPARE(window_->txtHebreu->text(), QString());
        window_->txtHebreu->setText("Mya");
        window_->btnAjouter_Click();
        QCOMPARE(fileBytes(user_->filePath("lex/lexiqueheb.dic")),
                 QByteArray("\"ba1/2/p\xE8re~ anc\xEAtre3/Gen 3~'x' fin\"\r\n\"Mya1/2/3/\"\r\n"));
    }

    // The edit mode as the user reaches it: the window's context menu, the access code typed
    // into the prompt. The Hebrew box opens empty; "Ajouter" on it asks for the word and writes
    // nothing; the "X" ends the mode, and a French search's choice click works afterwards.
    void editModeStartsEmptyAndEndsWithTheWindow() {
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTimer::singleShot(300, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* edit = menu->actions().value(0);
            QCOMPARE(edit->text(), QString("Mode Edition"));
            QTimer::singleShot(300, [] {
                auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(prompt);
                auto* field = prompt->findChild<QLineEdit*>();
                QTest::keyClicks(field, "zofirma");
                QTest::keyClick(field, Qt::Key_Return);
            });
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
        });
        const QPoint at(4, window_->height() - 4);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, window_->mapToGlobal(at));
        QApplication::sendEvent(window_.get(), &rightClick);
        QTRY_VERIFY(window_->editMode());
        QTRY_VERIFY(window_->txtHebreu->isVisible());
        QCOMPARE(window_->txtHebreu->text(), QString());
        // The word being entered is drawn in Hebrew letters, as the search box draws it.
        QCOMPARE(window_->txtHebreu->font().family(), window_->txtRecherche->font().family());

        QTest::mouseClick(window_->btnAjouter, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QString::fromUtf8("Veuillez saisir le mot hébreu.")});
        QVERIFY(!QFile::exists(user_->filePath("lex/lexiqueheb.dic")));

        QTest::mouseClick(window_->Label10, Qt::LeftButton);
        QTRY_VERIFY(!window_->isVisible());
        QVERIFY(!window_->editMode());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(!window_->txtHebreu->isVisible());
        window_->searchWord("dieux", true);
        QTRY_COMPARE(window_->lstChoix->count(), 1);
        QListWidget* choices = window_->lstChoix;
        QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, choices->visualItemRect(choices->item(0)).center());
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 430"));
        QCOMPARE(window_->txtRecherche->text(), QString("Myhla"));
    }

    // In the edit mode the Hebrew choices listed before it began take no click; a French search
    // made in it lists choices that do, until a record added empties the edit boxes.
    void theEditModesFrenchSearchGivesChoicesThatTakeAClick() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(window_->Check1, Qt::LeftButton, {}, QPoint(8, window_->Check1->height() / 2));
        QCOMPARE(window_->Check1->text(), QString("français > hébreu"));
        const auto frenchSearch = [this](const char* word) {
            QTest::mouseClick(window_->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(window_->txtRecherche, word);
            QTest::keyClick(window_->txtRecherche, Qt::Key_Return);
        };
        QListWidget* choices = window_->lstChoix;
        const auto clickChoice = [choices] {
            QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, choices->visualItemRect(choices->item(0)).center());
        };
        frenchSearch("father");
        QCOMPARE(choices->count(), 1);
        QVERIFY(window_->enterEditMode("zofirma"));
        clickChoice();
        QCOMPARE(window_->lblStrong->text(), QString());

        frenchSearch("father");
        QCOMPARE(choices->count(), 1);
        clickChoice();
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 1"));
        QCOMPARE(window_->txtRecherche->text(), QString("ba"));
        QCOMPARE(window_->lstRefs->count(), 0);

        QTest::mouseClick(window_->Check1, Qt::LeftButton, {}, QPoint(8, window_->Check1->height() / 2));
        frenchSearch("dieux");
        QCOMPARE(choices->count(), 1);
        QTest::mouseClick(window_->txtHebreu, Qt::LeftButton);
        QTest::keyClicks(window_->txtHebreu, "ba");
        QTest::mouseClick(window_->btnAjouter, Qt::LeftButton);
        QCOMPARE(window_->txtHebreu->text(), QString());
        clickChoice();
        QCOMPARE(window_->lblStrong->text(), QString());
        QCOMPARE(window_->txtRecherche->text(), QString("dieux"));
    }

    // The edit mode's Hebrew box takes Hebrew letters, typed in Unicode or in the legacy code: a
    // Greek letter anywhere in it is said, nothing is written and the box keeps what was typed.
    void hebrewBoxOfTheEditModeRefusesOtherLetters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");  // the letter said, empty when the entry is added
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Greek word") << QString::fromUtf8("λόγος") << QString::fromUtf8("λ") << QByteArray();
        QTest::newRow("Hebrew then a Greek letter") << QString::fromUtf8("שלוםα") << QString::fromUtf8("α")
                                                    << QByteArray();
        QTest::newRow("Hebrew") << QString::fromUtf8("שלום") << QString() << QByteArray("\"Mwls1/2/paix3/\"\r\n");
        QTest::newRow("legacy code") << QStringLiteral("Mwls") << QString() << QByteArray("\"Mwls1/2/paix3/\"\r\n");
    }
    void hebrewBoxOfTheEditModeRefusesOtherLetters() {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QByteArray, written);
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->enterEditMode("zofirma"));
        QTest::mouseClick(window_->txtHebreu, Qt::LeftButton);
        typing::typeUnicode(window_->txtHebreu, typed);
        QTest::mouseClick(window_->txtFrancais, Qt::LeftButton);
        QTest::keyClicks(window_->txtFrancais, "paix");
        QTest::mouseClick(window_->btnAjouter, Qt::LeftButton);
        QCOMPARE(fileBytes(user_->filePath("lex/lexiqueheb.dic")), written);
        if (refused.isEmpty()) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
            QVERIFY(window_->txtHebreu->text().isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("« %1 »").arg(refused)), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QString::fromUtf8("ce champ prend des lettres hébraïques")), qPrintable(messages[0]));
        QCOMPARE(window_->txtHebreu->text(), typed);
        QCOMPARE(window_->txtFrancais->text(), QStringLiteral("paix"));
        // "<>", which turns the word round, says it as well and leaves the box as it is.
        QTest::mouseClick(window_->Command1, Qt::LeftButton);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(window_->txtHebreu->text(), typed);
    }

    void referenceMenuHasItsItems() {
        int items = 0;
        for (QAction* action : window_->mnuDicos->findChildren<QAction*>())
            if (action->objectName().startsWith("mnu")) ++items;
        QCOMPARE(items, 17);
        // "Strong (Biblos)*" needs the number of a search first.
        QAction* biblos = window_->mnuDicos->findChild<QAction*>("mnuBiblos_Click");
        QVERIFY(biblos);
        QString message;
        answerNextMessage(&message);
        biblos->trigger();
        QVERIFY(message.startsWith("Dictionnaire bas\u00E9 sur les num\u00E9ros Strong"));
    }

    void failedWriteKeepsTheFields() {
        // A user "folder" that is a file: nothing can be written.
        const QString blocker = user_->filePath("blocker");
        writeFile(blocker, "x");
        setDataFolder(DataFolder(data_->path().toStdString(), (blocker + "/user").toStdString()));
        QVERIFY(window_->enterEditMode("zofirma"));
        window_->txtHebreu->setText("ba");
        window_->txtNotes->setPlainText("note");
        QString message;
        answerNextMessage(&message);
        window_->btnAjouter_Click();
        QVERIFY(message.contains("n'a pas pu"));
        QCOMPARE(window_->txtHebreu->text(), QString("ba"));
        QCOMPARE(window_->txtNotes->toPlainText(), QString("note"));
    }

    void entrySurvivesARestart() {
        QVERIFY(window_->enterEditMode("zofirma"));
        window_->txtHebreu->setText("ba");
        window_->txtFrancais->setText("p\u00E8re");
        window_->btnAjouter_Click();
        // The program again: a new data folder on the same places, a new window.
        window_.reset();
        setDataFolder(DataFolder(data_->path().toStdString(), user_->path().toStdString()));
        window_ = std::make_unique<frmDicoHebreu>();
        QVERIFY(window_->enterEditMode("zofirma"));
        window_->txtHebreu->setText("Mya");
        window_->btnAjouter_Click();
        const auto file = dataFolder().read("\\lex\\lexiqueheb.dic");
        QVERIFY(file);
        QCOMPARE(QByteArray::fromStdString(*file), QByteArray("\"ba1/2/p\xE8re3/\"\r\n\"Mya1/2/3/\"\r\n"));
    }

    void referenceWorksOpenInDocumentWindows() {
        copyFile(kDocuments / "ref/grk/MM.djvu", data_->filePath("ref/heb/Allouch.djvu"));
        copyFile(kDocuments / "ref/grk/MM.djvu", data_->filePath("ref/heb/Cohn.djvu"));
        copyFile(kDocuments / "ref/bdb.pdf", data_->filePath("ref/heb/TLOT.pdf"));
        QStringList messages;  // the start passage, which this folder lacks, says so
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        frmMain* main = Forms::frmMain();
        main->resize(1200, 800);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));

        // A DjVu work, twice: two windows side by side.
        QAction* allouch = window_->mnuDicos->findChild<QAction*>("mnuAllouch_Click");
        QVERIFY(allouch);
        allouch->trigger();
        allouch->trigger();
        auto children = main->childWindows();
        QCOMPARE(children.size(), 2);
        for (QMdiSubWindow* sub : children) {
            QVERIFY(documentOf(sub)->ctlDoc->showsDjvu());
            QCOMPARE(sub->windowTitle(), QString("Allouch - Dictionnaire Fran\u00E7ais-H\u00E9" "breu"));
            QCOMPARE(sub->geometry().height(), main->mdiArea()->viewport()->height());
        }
        QVERIFY(children[0]->geometry().right() < children[1]->geometry().left() ||
                children[1]->geometry().right() < children[0]->geometry().left());

        // "TLOT" closes every document window first, then shows its PDF.
        const QPointer<QMdiSubWindow> earlier = children[0];
        window_->mnuDicos->findChild<QAction*>("mnuTLOT_Click")->trigger();
        QCoreApplication::processEvents();
        QTRY_VERIFY(earlier.isNull());
        frmDocument* tlot = documentOf(main->childWindows().last());
        QCOMPARE(tlot->windowTitle(), QString("Jenni & Westermann - Theological Lexicon of the Old Testament"));
        QTRY_VERIFY(tlot->ctlDoc->pdfView()->document()->pageCount() > 0);

        // A launcher no menu item calls, reached through the same table.
        for (const ReferenceLexicon& work : referenceLexicons())
            if (work.item == "Cohn") QVERIFY(window_->openReferenceLexicon(work));
        frmDocument* cohn = documentOf(main->childWindows().last());
        QVERIFY(cohn->ctlDoc->showsDjvu());
        QCOMPARE(cohn->windowTitle(), QString("Cohn - Dictionnaire H\u00E9" "breu > Fran\u00E7" "ais"));
    }

    void occurrenceShowsTheHebrewVerseWithTheFrenchOne() {
        // The sample data: Genesis 1 in the tagged texts, the French and Hebrew verse readers.
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        window_ = std::make_unique<frmDicoHebreu>();
        window_->searchWord("Myhla");
        QCOMPARE(window_->lblStrong->text(), QString("Strong : 430"));
        QVERIFY(window_->lstRefs->count() > 1);
        window_->lstRefs->setCurrentRow(0);
        QCOMPARE(window_->lstRefs->currentItem()->text(), QString("Gen 1:1"));
        window_->lstRefs_Click();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("BHS+"));
        QCOMPARE(bible->cboLivre->currentText(), QString("Gen\u00E8se"));
        QVERIFY(!bible->txtPassage->toPlainText().isEmpty());
        QVERIFY(bible->txtPassage->toolTip().contains("Au commencement"));
        QVERIFY(bible->isVisible());

        // "Copier les Résultats": the list on the clipboard and in a file for the editor.
        OpenedFiles opened;
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        QDesktopServices::setUrlHandler("file", &opened, "open");
        window_->Label2_Click();
        QDesktopServices::unsetUrlHandler("file");
        setMessageHook({});
        QCOMPARE(messages, QStringList{QString::fromUtf8("Les résultats sont copiés dans le presse-papiers et écrits "
                                                         "dans le fichier tools/copie_dicoheb.txt.")});
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith("Gen 1:1, Gen 1:2"));
        QVERIFY(copied.endsWith("."));
        QCOMPARE(opened.files.size(), 1);
        QCOMPARE(QString::fromLatin1(fileBytes(opened.files[0])).trimmed(), copied);
        QCOMPARE(window_->txtNotes->toPlainText(), QString());
    }
};

ORVANEL_UI_TEST_MAIN(HebrewDictionaryTest)
#include "hebrew_dictionary_test.moc"
