// The main window's bottom bar and the small windows it and the menus open, on the sample data
// at 1024×768: an empty or unsuitable request is said at once and opens no empty window; what
// opens is named and takes the keyboard.
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmTSK.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/search/frmRecherche.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmEditeur.h"
#include "ui/shell/frmMAJ.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/studytools/clickable_label.h"
#include "ui/studytools/frmPrint.h"
#include "ui/studytools/keyboard_maps.h"
#include "ui/studytools/keyboards.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/wordstudy/frmRoot.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"
#include "window_checks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;
using namespace orvanel::ui::windowcheck;

namespace {

void clickAt(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Picks the cross-reference list's entry that reads so, as a click on it does.
bool clickEntry(frmTSK* tsk, const QString& text) {
    for (int row = 0; row < tsk->lstTSK->count(); ++row) {
        QListWidgetItem* item = tsk->lstTSK->item(row);
        if (item->text().trimmed() != text) continue;
        tsk->lstTSK->setCurrentItem(item);
        tsk->lstTSK_Click();
        return true;
    }
    return false;
}

// The build folder's data, where the keyboard pictures are drawn.
std::filesystem::path builtData() { return std::filesystem::path(ORVANEL_PROGRAM).parent_path() / "data"; }

// The mean difference of grey levels between the keyboard picture shown and one drawn afresh
// (255 when no picture is shown).
double differenceFrom(const QLabel* pct, KeyboardMap map) {
    const QImage shown = pct->pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    if (shown.isNull()) return 255;
    const QImage drawn = drawKeyboardMap(map).scaled(shown.size()).convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* a = shown.constScanLine(y);
        const uchar* b = drawn.constScanLine(y);
        for (int x = 0; x < shown.width(); ++x) sum += std::abs(int(a[x]) - int(b[x]));
    }
    return double(sum) / (double(shown.width()) * shown.height());
}

}  // namespace

class BarWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;

    void select(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        main_->cboVersions->setEditText(version);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const MessageRequest& m : messages_) texts << m.text;
        return texts;
    }

    // Ctrl+N at LSG Genèse 1:2, "une note" typed into the editor; null on failure (said).
    void openNoteEditorWithANote(frmEditeur*& editor) {
        select("LSG", "Genèse", "1", "2");
        QTest::keyClick(main_, Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(Forms::isLoaded<frmEditeur>() && Forms::get<frmEditeur>()->isVisible());
        frmEditeur* opened = Forms::get<frmEditeur>();
        opened->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened));
        clickAt(opened->txtNote);
        typing::typeText(opened->txtNote, "une note");
        editor = opened;
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        // The note typed is not kept when the editor closes at the end of a test.
        setQuestionHook([](const QuestionRequest&) { return QMessageBox::No; });
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        main_ = Forms::frmMain();
        main_->setGeometry(0, 0, 1024, 768);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        messages_.clear();
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void anEmptyDictionaryBoxAsksForAWord_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Encyclopédies, nothing") << "optEncy" << "";
        QTest::newRow("Encyclopédies, the complete search's dot alone") << "optEncy" << ".";
        QTest::newRow("Grec, blanks") << "optGrec" << "   ";
        QTest::newRow("Hébreu") << "optHebreu" << "";
        QTest::newRow("Latin") << "optLatin" << "";
        QTest::newRow("Zarudov") << "optZarudov" << "";
    }
    void anEmptyDictionaryBoxAsksForAWord() {
        QFETCH(QString, option);
        QFETCH(QString, typed);
        clickAt(main_->findChild<QRadioButton*>(option));
        clickAt(main_->txtDico);  // the box empties as it takes the focus
        typing::typeText(main_->txtDico, typed);
        const QSet<QWidget*> before = shownWindows();
        clickAt(main_->btnDico);
        QCOMPARE(messageTexts(), QStringList{"Tapez dans la zone du dictionnaire le mot à rechercher."});
        QVERIFY(!messages_.first().title.isEmpty() && messages_.first().title != "Orvanel");
        QCOMPARE(shownWindows(), before);
        QVERIFY(childForms<frmDocument>(main_).isEmpty());
        QCOMPARE(main_->txtDico->text(), typed);
    }

    // Words the box's target does not take, in Greek or Hebrew letters: said with the word as
    // typed (never as "?"), nothing opened.
    void aWordInOtherLettersIsSaidAsTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Encyclopédies, Hebrew")
            << "txtDico" << QString::fromUtf8("אברהם")
            << QString::fromUtf8("« אברהם » : les encyclopédies ne cherchent que des mots français.");
        QTest::newRow("Encyclopédies, Greek")
            << "txtDico" << QString::fromUtf8("Ἀβραάμ")
            << QString::fromUtf8("« Ἀβραάμ » : les encyclopédies ne cherchent que des mots français.");
        QTest::newRow("book box, Greek")
            << "cboLivre" << QString::fromUtf8("Ἰωάννης")
            << QString::fromUtf8("« Ἰωάννης » : tapez ou choisissez le nom français du livre (par exemple Jean).");
    }
    void aWordInOtherLettersIsSaidAsTyped() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QSet<QWidget*> before = shownWindows();
        if (box == "txtDico") {
            clickAt(main_->optEncy);
            clickAt(main_->txtDico);
            typing::typeUnicode(main_->txtDico, typed);
            clickAt(main_->btnDico);
            QCOMPARE(main_->txtDico->text(), typed);
        } else {
            select("LSG", "Jean", "3", "16");
            typing::typeInto(main_->cboLivre, QString());
            typing::typeUnicode(main_->cboLivre->lineEdit(), typed);
            clickAt(main_->btnGo);
            QCOMPARE(main_->cboLivre->currentText(), typed);
            QVERIFY(main_->childWindows().isEmpty());
        }
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(shownWindows(), before);
    }

    // The dictionary box's Hebrew search starts from no choice: the Hebrew equivalents the Greek
    // dictionary left in the Hebrew window's choice list are gone, their numbers with them.
    void hebrewDictionaryFromTheBoxHasNoChoiceLeftOver() {
        Forms::get<frmDicoGrNT>()->searchWord("lo/goj");
        QCOMPARE(Forms::get<frmDicoHebreu>()->lstChoix->count(), 3);
        clickAt(main_->optHebreu);
        clickAt(main_->txtDico);
        typing::typeText(main_->txtDico, "Myhla");
        clickAt(main_->btnDico);
        auto* hebrew = Forms::get<frmDicoHebreu>();
        QTRY_VERIFY(hebrew->isVisible());
        QCOMPARE(hebrew->lblStrong->text(), QStringLiteral("Strong : 430"));
        QCOMPARE(hebrew->lstChoix->count(), 0);
        QCOMPARE(hebrew->lstStrong->count(), 0);
        QVERIFY(messages_.isEmpty());
    }

    // Closed by its "X", by Escape or by the edit mode's "Fermer", the Hebrew dictionary comes back
    // through Ctrl+H as new: empty box, start page, direction "hébreu > français", no labels, and
    // no choice — neither the user's old one nor the Greek dictionary's Hebrew equivalents.
    void theHebrewDictionaryComesBackFreshAfterClosing_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("X") << "X";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Fermer") << "Fermer";
    }
    void theHebrewDictionaryComesBackFreshAfterClosing() {
        QFETCH(QString, gesture);
        const auto openWithCtrlH = [this] {
            main_->activateWindow();
            QTRY_VERIFY(main_->isActiveWindow());
            QTest::keyClick(main_, Qt::Key_H, Qt::ControlModifier);
            QTRY_VERIFY(Forms::isLoaded<frmDicoHebreu>() && Forms::get<frmDicoHebreu>()->isVisible());
        };
        openWithCtrlH();
        frmDicoHebreu* hebrew = Forms::get<frmDicoHebreu>();
        QVERIFY(QTest::qWaitForWindowExposed(hebrew));
        clickAt(hebrew->txtRecherche);
        typing::typeText(hebrew->txtRecherche, "Myhla");
        QTest::keyClick(hebrew->txtRecherche, Qt::Key_Return);
        QCOMPARE(hebrew->lblStrong->text(), QStringLiteral("Strong : 430"));
        QTest::mouseClick(hebrew->Check1, Qt::LeftButton, {}, QPoint(6, hebrew->Check1->height() / 2));
        QCOMPARE(hebrew->Check1->text(), QStringLiteral("français > hébreu"));
        clickAt(hebrew->txtRecherche);
        typing::typeText(hebrew->txtRecherche, "create");
        QTest::keyClick(hebrew->txtRecherche, Qt::Key_Return);
        QCOMPARE(hebrew->lstChoix->count(), 1);

        if (gesture == "X") {
            clickAt(hebrew->Label10);
        } else if (gesture == "Escape") {
            QTest::keyClick(hebrew->txtRecherche, Qt::Key_Escape);
        } else {
            QVERIFY(hebrew->enterEditMode("zofirma"));
            QTRY_VERIFY(hebrew->btnFermer->isVisible());
            clickAt(hebrew->btnFermer);
        }
        QTRY_VERIFY(!hebrew->isVisible());
        QCoreApplication::processEvents();
        // The Greek dictionary fills the Hebrew window's choice list unseen.
        Forms::get<frmDicoGrNT>()->searchWord("lo/goj");
        QCOMPARE(Forms::get<frmDicoHebreu>()->lstChoix->count(), 3);

        openWithCtrlH();
        hebrew = Forms::get<frmDicoHebreu>();
        QCOMPARE(hebrew->txtRecherche->text(), QString());
        QCOMPARE(hebrew->Check1->text(), QStringLiteral("hébreu > français"));
        QVERIFY(hebrew->Check1->isChecked());
        QCOMPARE(hebrew->lstChoix->count(), 0);
        QCOMPARE(hebrew->lstStrong->count(), 0);
        QCOMPARE(hebrew->lstRefs->count(), 0);
        QCOMPARE(hebrew->lblStrong->text(), QString());
        QCOMPARE(hebrew->lblOcc->text(), QString());
        QVERIFY(hebrew->shownPage().empty());
        QVERIFY(!hebrew->editMode());
        QVERIFY(messages_.isEmpty());
    }

    void theLemmaSearchButtonSaysItIsForNA27() {
        select("LSG", "Genèse", "1", "1");
        clickAt(main_->txtRecherche);
        typing::typeText(main_->txtRecherche, "lumière");
        const QSet<QWidget*> before = shownWindows();
        clickAt(main_->btnToutesFormes);
        QCOMPARE(messageTexts(),
                 QStringList{"La recherche lemmatique ne fonctionne que sur le texte grec NA27 : choisissez la version "
                             "NA27 (ou NA27*)."});
        QCOMPARE(shownWindows(), before);
        QVERIFY(main_->lblRacine->text().isEmpty());
        QCOMPARE(main_->txtRecherche->text(), QString("lumière"));
    }

    // Gen 1:1 lists Proverbs 8:22 and John 1:1; the LSG sample has no Proverbs.
    void crossReferencesSayAVerseTheTextLacks() {
        select("LSG", "Genèse", "1", "1");
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* tsk = qobject_cast<frmTSK*>(QApplication::activeModalWidget());
            if (!tsk || !QTest::qWaitForWindowExposed(tsk)) return;
            for (const QString& entry : {QString("Proverbs 8:22"), QString("John 1:1")}) {
                if (!clickEntry(tsk, entry)) shown << "no entry " + entry;
                else shown << tsk->txtTSK->toPlainText();
            }
            tsk->close();
        });
        main_->menuItem("mnuTSK")->trigger();  // the list opens modal
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QString("Le verset Proverbes 8:22 n'existe pas dans la version « LSG »."));
        QVERIFY2(shown.last().contains("Au commencement était la Parole"), qPrintable(shown.last()));
    }

    // With the analysis window open: a reference the text lacks is said once, in the pane; a
    // verse range opens in the passage print window with Enter (keypad Enter too), as the pane
    // says, while the list stays up.
    void crossReferenceRangesOpenWithEnterAndAMissingVerseIsSaidOnce() {
        QDir().mkpath(user_->filePath("modules/TSK"));
        QFile tsk(user_->filePath("modules/TSK/TSK.txt"));
        QVERIFY(tsk.open(QIODevice::WriteOnly));
        tsk.write("John 1:1\r\nIn the beginning was the Word.\r\n"
                  "the beginning -*Genesis 1:1-2 *Proverbs 8:22-23 *1 John 1:1\r\n\r\n");
        tsk.close();
        frmBible* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText("LSG");
        bible->cboLivre->setEditText("Jean");
        bible->txtChapitre->setText("1");
        bible->txtVerset->setText("1");
        bible->show();
        QVERIFY(QTest::qWaitForWindowExposed(bible));
        select("LSG", "Jean", "1", "1");
        QStringList problems;
        QString pane, printed, missingSaid;
        int messagesAfterMissingVerse = -1;
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<frmTSK*>(QApplication::activeModalWidget());
            if (!w || !QTest::qWaitForWindowExposed(w)) return;
            const auto rowOf = [w](const QString& text) -> QListWidgetItem* {
                for (int row = 0; row < w->lstTSK->count(); ++row)
                    if (w->lstTSK->item(row)->text().trimmed() == text) return w->lstTSK->item(row);
                return nullptr;
            };
            const auto clickRow = [w](QListWidgetItem* item) {
                QTest::mouseClick(w->lstTSK->viewport(), Qt::LeftButton, {}, w->lstTSK->visualItemRect(item).center());
            };
            QListWidgetItem* missing = rowOf("1 John 1:1");
            QListWidgetItem* range = rowOf("Genesis 1:1-2");
            QListWidgetItem* absent = rowOf("Proverbs 8:22-23");
            if (!missing || !range || !absent) {
                problems << "entries missing";
                w->close();
                return;
            }
            clickRow(missing);
            QTest::qWait(300);
            pane = w->txtTSK->toPlainText();
            messagesAfterMissingVerse = messages_.size();

            clickRow(range);
            QTest::keyClick(w->lstTSK, Qt::Key_Return);
            if (!QTest::qWaitFor([] { return Forms::isLoaded<frmPrint>() && Forms::get<frmPrint>()->isVisible(); }))
                problems << "no print window after Enter";
            else
                printed = Forms::get<frmPrint>()->rtf->toPlainText();
            if (!w->isVisible()) problems << "the list closed";
            Forms::unload<frmPrint>();

            QTest::mouseClick(w->lstTSK->viewport(), Qt::LeftButton, {}, w->lstTSK->visualItemRect(absent).center());
            const qsizetype before = messages_.size();
            QTest::keyClick(w->lstTSK, Qt::Key_Enter, Qt::KeypadModifier);
            if (QTest::qWaitFor([&] { return messages_.size() > before; }, 3000)) missingSaid = messages_.last().text;
            w->close();
        });
        main_->menuItem("mnuTSK")->trigger();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        QVERIFY2(pane.contains("1 Jean 1:1") && pane.contains("LSG"), qPrintable(pane));
        QCOMPARE(messagesAfterMissingVerse, 0);
        QVERIFY2(printed.contains("Au commencement") && printed.contains("La terre"), qPrintable(printed));
        QVERIFY2(missingSaid.contains("Proverbes 8:22"), qPrintable(missingSaid));
    }

    void theNotePreviewIsNamedByItsVerseAndTakesTheKeyboard() {
        frmEditeur* editor = nullptr;
        openNoteEditorWithANote(editor);
        if (!editor) return;
        clickAt(editor->Command2);

        QTRY_VERIFY(Forms::isLoaded<frmBrowser>());
        frmBrowser* preview = Forms::get<frmBrowser>();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(preview));
        QTRY_VERIFY(!preview->isBusy());
        QTest::qWait(300);  // the caption a finished load gives
        QCOMPARE(preview->windowTitle(), QString("Notes Personnelles – Genèse 1:2"));
        const QRect screen = preview->screen()->availableGeometry();
        QVERIFY2(screen.contains(preview->frameGeometry()) && preview->frameGeometry() != screen,
                 qPrintable(rectText(preview->frameGeometry()) + " on " + rectText(screen)));
        QVERIFY(editor->isVisible());  // the editor stays open behind it
    }

    // The editor's question keeps its "?" with the word before it, whatever the box's width.
    void theNoteQuestionKeepsItsQuestionMarkWithTheWord() {
        frmEditeur* editor = nullptr;
        openNoteEditorWithANote(editor);
        if (!editor) return;
        QStringList asked;
        const QuestionHook before = setQuestionHook([&](const QuestionRequest& q) {
            asked << q.text;
            return QMessageBox::No;
        });
        editor->close();  // as its close box does
        setQuestionHook(before);
        QCOMPARE(asked, QStringList{QStringLiteral("La note de Genèse 1:2 n'est pas enregistrée. Voulez-vous "
                                                   "l'enregistrer\u00A0?")});
    }

    // "hh" then the keyboard button: the Hebrew keyboard, ticked and drawn. Without the pictures
    // drawn at build time (a program copied away from its build folder) the missing picture is
    // said, and the other keyboard's picture is never left under the option ticked.
    // The Greek picture shows what each key types in a Greek box, in the texts' own code:
    // "Cristou/" is Χριστοῦ, "x" is xi, "v" the smooth breathing written after a letter.
    void theGreekPictureShowsWhatTheKeysType() {
        QString word;
        for (char key : std::string("cristou")) word += greekKeyLabel(key);
        QCOMPARE(word, QStringLiteral("χριστου"));
        const std::pair<char, QString> keys[] = {{'x', "ξ"}, {'q', "θ"}, {'j', "ς"}, {'y', "ψ"},
                                                 {'w', "ω"}, {'h', "η"}, {'v', "◌\u0313"}};
        for (const auto& [key, shown] : keys) QCOMPARE(greekKeyLabel(key), shown);
    }

    void theKeyboardButtonShowsTheKeyboardTicked_data() {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("pictures drawn") << true;
        QTest::newRow("no pictures") << false;
    }
    void theKeyboardButtonShowsTheKeyboardTicked() {
        QFETCH(bool, drawn);
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString(),
                                 drawn ? builtData() : std::filesystem::path()));
        clickAt(main_->txtRecherche);
        typing::typeText(main_->txtRecherche, "hh");
        QVERIFY(main_->cmdClav->isVisible());
        clickAt(main_->cmdClav);
        QTRY_VERIFY(Forms::isLoaded<frmClaviers>() && Forms::get<frmClaviers>()->isVisible());
        frmClaviers* k = Forms::get<frmClaviers>();
        QVERIFY(k->optHebreu->isChecked());
        QVERIFY(!k->optGrec->isChecked());
        if (drawn) {
            QVERIFY(messages_.isEmpty());
            QVERIFY(differenceFrom(k->pct, KeyboardMap::Hebrew) < differenceFrom(k->pct, KeyboardMap::Greek));
            clickAt(k->optGrec);
            QVERIFY(k->optGrec->isChecked() && !k->optHebreu->isChecked());
            QVERIFY(differenceFrom(k->pct, KeyboardMap::Greek) < differenceFrom(k->pct, KeyboardMap::Hebrew));
            clickAt(k->optHebreu);
            QVERIFY(differenceFrom(k->pct, KeyboardMap::Hebrew) < differenceFrom(k->pct, KeyboardMap::Greek));
            QVERIFY(messages_.isEmpty());
            return;
        }
        const QString hebrew = "Le fichier tools/hebfontmap.jpg est introuvable.";
        QCOMPARE(messageTexts(), QStringList{hebrew});
        QVERIFY(k->pct->pixmap().isNull());
        QCOMPARE(k->pct->text(), hebrew);
        clickAt(k->optGrec);
        QVERIFY(k->optGrec->isChecked() && !k->optHebreu->isChecked());
        QCOMPARE(messageTexts(), (QStringList{hebrew, "Le fichier tools/grfontmap.jpg est introuvable."}));
        QVERIFY(k->pct->pixmap().isNull());
    }

    // The Root Finder's keyboard button shows the keyboard of the script chosen there, also
    // when the keyboard window is still open on the other one.
    void theRootFindersKeyboardStartsOnItsScript() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString(), builtData()));
        frmRoot* root = frmRoot::open();
        QVERIFY(QTest::qWaitForWindowExposed(root));
        for (const bool hebrew : {true, false, true}) {
            QRadioButton* script = hebrew ? root->Option1 : root->optGrec;
            QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(6, script->height() / 2));
            QVERIFY(script->isChecked());
            clickAt(root->Command2);
            QTRY_VERIFY(Forms::isLoaded<frmClaviers>() && Forms::get<frmClaviers>()->isVisible());
            frmClaviers* k = Forms::get<frmClaviers>();
            QCOMPARE(k->optHebreu->isChecked(), hebrew);
            QCOMPARE(k->optGrec->isChecked(), !hebrew);
            const KeyboardMap shown = hebrew ? KeyboardMap::Hebrew : KeyboardMap::Greek;
            const KeyboardMap other = hebrew ? KeyboardMap::Greek : KeyboardMap::Hebrew;
            QVERIFY(differenceFrom(k->pct, shown) < differenceFrom(k->pct, other));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The multi-criteria window's keyboard button hides it; it comes back as the keyboard closes
    // (a click on the picture), but not while the main window's keyboard button ("hh") or the
    // Root Finder is on screen: the keyboard then serves them.
    void theSearchWindowComesBackUnlessAnotherKeyboardCallerIsShown_data() {
        QTest::addColumn<QString>("alsoShown");
        QTest::newRow("nothing else") << QString();
        QTest::newRow("main window's keyboard button") << QStringLiteral("button");
        QTest::newRow("Root Finder") << QStringLiteral("root");
    }
    void theSearchWindowComesBackUnlessAnotherKeyboardCallerIsShown() {
        QFETCH(QString, alsoShown);
        auto* search = Forms::get<frmRecherche>();
        search->show();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        clickAt(search->Command2);
        QTRY_VERIFY(Forms::isLoaded<frmClaviers>() && Forms::get<frmClaviers>()->isVisible());
        QVERIFY(search->isHidden());
        frmClaviers* keyboard = Forms::get<frmClaviers>();
        if (alsoShown == "button") {
            clickAt(main_->txtRecherche);
            typing::typeText(main_->txtRecherche, "hh");
            QVERIFY(main_->cmdClav->isVisible());
        } else if (alsoShown == "root") {
            QVERIFY(frmRoot::open()->isVisible());
        }
        QTest::mouseClick(keyboard->pct, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!Forms::isLoaded<frmClaviers>());
        QTest::qWait(100);
        QCOMPARE(search->isVisible(), alsoShown.isEmpty());
    }

    // Jean 3:16 shown in LSG has no Strong-tagged text in the sample data: F12 and the bottom bar's
    // "Interlinear Glossor" say so and open no window, neither the glossor nor an empty page.
    void theInterlinearGlossorOpensNothingForAVerseWithoutStrongText() {
        select("LSG", "Jean", "3", "16");
        clickAt(main_->btnGo);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        messages_.clear();
        const QString said =
            "Le verset Jean 3:16 n'est pas dans le texte à numéros Strong « LSG & Strong » : le tableau interlinéaire est vide.";
        const QSet<QWidget*> before = shownWindows();
        const int pages = childForms<frmDocument>(main_).size();
        QTest::keyClick(main_, Qt::Key_F12);
        QCOMPARE(messageTexts(), QStringList{said});
        QTest::qWait(100);
        QCOMPARE(shownWindows(), before);
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());

        messages_.clear();
        clickAt(main_->Command17);
        QCOMPARE(messageTexts(), QStringList{said});
        QTest::qWait(100);
        QCOMPARE(shownWindows(), before);
        QCOMPARE(childForms<frmDocument>(main_).size(), pages);
        QVERIFY(!Forms::isLoaded<frmInterlinearGlossor>());
    }

    void theUpdateWindowSaysAtOnceThatNoPageIsSet() {
        main_->menuItem("mnuMAJ")->trigger();
        QTRY_VERIFY(Forms::isLoaded<frmMAJ>() && Forms::get<frmMAJ>()->isVisible());
        frmMAJ* update = Forms::get<frmMAJ>();
        QCOMPARE(update->rtf->placeholderText(),
                 QString("Aucune page des versions n'est indiquée dans les réglages : la mise à jour ne peut pas être "
                         "vérifiée."));
        QVERIFY(update->rtf->toPlainText().isEmpty());  // the result text its readers see stays empty
        QVERIFY(messages_.isEmpty());
    }

    void theHebrewMorphologyButtonSaysAVerseItHasNot() {
        // The morphology data holds Genèse 1:1-5: a verse it lacks opens no empty window.
        const struct {
            const char* book;
            const char* chapter;
            const char* verse;
            const char* said;
        } cases[] = {
            {"Jean", "1", "14",
             "Le verset Jean 1:14 est du Nouveau Testament : il n'a pas de texte hébreu à analyser (la morphologie "
             "hébraïque couvre l'Ancien Testament)."},
            {"Genèse", "1", "999",
             "Le verset Genèse 1:999 n'est pas dans les données de la morphologie hébraïque : son analyse ne peut "
             "pas être faite."},
            {"Psaumes", "119", "105",
             "Le verset Psaumes 119:105 n'est pas dans les données de la morphologie hébraïque : son analyse ne "
             "peut pas être faite."},
        };
        for (const auto& c : cases) {
            messages_.clear();
            select("LSG", QString::fromUtf8(c.book), c.chapter, c.verse);
            clickAt(main_->Command12);
            QCOMPARE(messageTexts(), QStringList{QString::fromUtf8(c.said)});
            QVERIFY2(!Forms::isLoaded<frmWTM>(), c.verse);
            QCOMPARE(main_->cboverset->currentText(), QString(c.verse));
        }

        // An Old Testament verse opens the window, which takes the keyboard.
        messages_.clear();
        select("LSG", "Genèse", "1", "1");
        clickAt(main_->Command12);
        QTRY_VERIFY(Forms::isLoaded<frmWTM>() && Forms::get<frmWTM>()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms::get<frmWTM>()));
        QVERIFY(messages_.isEmpty());
    }

    // "Consulter l'analyse syntaxique du verset" on Old Testament verses shown in LSG, windows
    // replaced: the passage, its window, the analysis window the user opened and the passage
    // remembered stay; a verse the morphology data lacks (it holds Genèse 1:1-5) is said.
    void theSyntaxButtonKeepsThePassage() {
        QVERIFY(main_->chkFenetres->isChecked());
        const std::filesystem::path prefs = std::filesystem::path(user_->path().toStdString()) / "tools/prefs.ini";
        const auto selectors = [this] {
            return QStringList{main_->cboVersions->currentText(), main_->cboLivre->currentText(),
                               main_->cboChapitre->currentText(), main_->cboverset->currentText()};
        };
        const auto captions = [this] {
            QStringList shown;
            for (frmDocument* doc : childForms<frmDocument>(main_)) shown << doc->windowTitle();
            return shown;
        };

        select("LSG", "Psaumes", "119", "105");
        clickAt(main_->btnGo);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        const QStringList passageWindow = captions();
        clickAt(main_->Command19);
        QCOMPARE(messageTexts(), QStringList{"Le verset Psaumes 119:105 n'est pas dans les données de la morphologie "
                                             "hébraïque : son analyse ne peut pas être faite."});
        QCOMPARE(selectors(), (QStringList{"LSG", "Psaumes", "119", "105"}));
        QCOMPARE(captions(), passageWindow);
        QCOMPARE(QByteArray::fromStdString(readBytes(prefs)), QByteArray("LSG\r\nPsaumes\r\n119\r\n105\r\n"));
        QVERIFY(!Forms::isLoaded<frmWTM>());

        messages_.clear();
        select("LSG", "Genèse", "1", "3");
        clickAt(main_->btnGo);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        const QStringList verseWindow = captions();
        clickAt(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")));
        QTRY_VERIFY(Forms::isLoaded<frmBible>() && Forms::get<frmBible>()->isVisible());
        const QPointer<frmBible> analysis = Forms::get<frmBible>();
        clickAt(main_->Command19);
        QTRY_VERIFY(captions().contains("Analyse morphologique de Genèse 1:3"));
        QVERIFY(messages_.isEmpty());
        QTest::qWait(100);
        QVERIFY2(analysis && analysis->isVisible(), "the analysis window was closed");
        QCOMPARE(selectors(), (QStringList{"LSG", "Genèse", "1", "3"}));
        QVERIFY2(captions().contains(verseWindow.first()), qPrintable(captions().join(" | ")));
        QCOMPARE(QByteArray::fromStdString(readBytes(prefs)), QByteArray("LSG\r\nGen\xE8se\r\n1\r\n3\r\n"));
    }

    // "hh" typed (the keyboard button comes) and a lemma search (its lemma shown): the bottom
    // bar's controls stay where they were under the pointer and the bar keeps its height.
    void theBottomBarStaysInPlace() {
        const QList<QWidget*> watched = {main_->txtRecherche, main_->btnRecherche, main_->Command3,
                                         main_->btnToutesFormes, main_->btnStats, main_->cmdClav,
                                         main_->optHebreu, main_->txtDico, main_->btnDico, main_->Command13};
        const auto places = [&] {
            QList<QRect> at;
            for (QWidget* w : watched) at << QRect(w->mapTo(main_, QPoint()), w->size());
            at << main_->Toolbar1->geometry();
            return at;
        };
        select("NA27", "Jean", "1", "1");
        clickAt(main_->btnGo);
        QTest::qWait(300);
        const QList<QRect> before = places();
        clickAt(main_->txtRecherche);
        typing::typeText(main_->txtRecherche, "hh");
        QTRY_VERIFY(main_->cmdClav->isVisible());
        QTest::qWait(100);
        QCOMPARE(places(), before);

        main_->cboVersions->setEditText("NA27");  // "hh" chose a Hebrew text
        main_->txtRecherche->selectAll();
        typing::typeText(main_->txtRecherche, "logoj");
        clickAt(main_->btnToutesFormes);
        QTRY_VERIFY2(main_->lblRacine->text() == "logoj",
                     qPrintable(main_->lblRacine->text() + " / " + messageTexts().join(" | ")));
        QTest::qWait(100);
        QCOMPARE(places(), before);
        // The lemma stands inside the search box; the words typed do not run under it.
        const QRect box(main_->txtRecherche->mapTo(main_, QPoint()), main_->txtRecherche->size());
        const QRect lemma(main_->lblRacine->mapTo(main_, QPoint()), main_->lblRacine->size());
        QVERIFY2(main_->lblRacine->isVisible() && box.contains(lemma) && lemma.width() > 0, qPrintable(QString::number(lemma.width())));
        QVERIFY(main_->txtRecherche->textMargins().right() >= lemma.width());
    }

    // The lemma shown goes with the lemma search that drew it: a click into the box and words
    // typed for another search, or another search on the same words, take it away.
    void theLemmaGoesWithItsSearch() {
        select("NA27", "Jean", "1", "1");
        clickAt(main_->btnGo);
        QTest::qWait(200);
        for (const bool retype : {true, false}) {
            clickAt(main_->txtRecherche);
            typing::typeText(main_->txtRecherche, "logoj");
            clickAt(main_->btnToutesFormes);
            QTRY_COMPARE(main_->lblRacine->text(), QString("logoj"));
            for (QWidget* w : QApplication::topLevelWidgets())  // the lemma search's window
                if (w != main_ && w->isVisible()) w->close();
            if (retype) {
                clickAt(main_->txtRecherche);
                typing::typeText(main_->txtRecherche, "kai");
            } else {
                main_->txtRecherche->setFocus();
                QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
                QTest::qWait(50);
            }
            QTRY_COMPARE(main_->lblRacine->text(), QString());
            QTRY_COMPARE(main_->txtRecherche->textMargins().right(), 0);
        }
    }
};

ORVANEL_UI_TEST_MAIN(BarWindowsTest)
#include "bar_windows_test.moc"
