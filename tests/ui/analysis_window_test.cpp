#include "core/analysis/dispatch.h"
#include "core/analysis/passage.h"
#include "core/readers/verse/headed.h"
#include "core/shell/splash.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmPrint.h"
#include "ui/views/frmInterlineaire.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kVerse1 = QString::fromUtf8("Au commencement, Dieu créa les cieux et la terre.");
const QString kVerse2 = QString::fromUtf8("La terre était informe et vide.");
const QString kVerse3 = QString::fromUtf8("Dieu dit: Que la lumière soit!");
const QString kGenese = QString::fromUtf8("Genèse");

std::string W(const char* utf8) { return utf8ToCp1252(utf8); }

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QColor foreColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// A version whose text file the fixture folder does not hold.
const QString kMissingTextCode = QStringLiteral("Martin");

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

void selectText(QComboBox* box, const QString& text) {
    box->addItem(text);
    box->setCurrentIndex(box->count() - 1);
}

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    int endRequests_ = 0;

    // The remembered passage in the user layer; nullptr leaves the file missing.
    void remember(const char* prefsUtf8) {
        if (prefsUtf8) QVERIFY(dataFolder().writeWhole("\\tools\\prefs.ini", W(prefsUtf8)));
    }

    frmBible* shownWindow() {
        frmBible* w = Forms::get<frmBible>();
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) return nullptr;
        settle();
        messages_.clear();
        return w;
    }

    void setPassage(frmBible* w, const QString& version, const QString& book, const QString& chapter,
                    const QString& verse) {
        w->cboVersion->setEditText(version);
        w->cboLivre->setEditText(book);
        w->txtChapitre->setText(chapter);
        w->txtVerset->setText(verse);
    }
    // The passage through the go button alone.
    void display(frmBible* w, const QString& version, const QString& book, const QString& chapter,
                 const QString& verse) {
        {
            const QSignalBlocker quiet(w->txtVerset);
            setPassage(w, version, book, chapter, verse);
        }
        w->btnGo_Click();
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / "ui" / "analysis",
                                 user_->path().toStdString()));
        messages_.clear();
        endRequests_ = 0;
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        frmBible::endProgramHook = [this] { ++endRequests_; };
    }
    void cleanup() {
        Forms::unloadAll();
        settle();
    }

    void loadShowsTheRememberedPassage_data() {
        QTest::addColumn<QString>("prefs");  // empty: no file
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("caption");
        QTest::newRow("remembered") << QString::fromUtf8("LSG\r\nGenèse\r\n1\r\n2\r\n")
                                    << QStringList{"LSG", kGenese, "1", "2"} << kVerse2 << "Times"
                                    << QString::fromUtf8("Menu Général - LSG");
        QTest::newRow("empty verse line reads 1") << QString::fromUtf8("LSG\r\nGenèse\r\n1\r\n\r\n")
                                                  << QStringList{"LSG", kGenese, "1", "1"} << kVerse1 << "Times"
                                                  << QString::fromUtf8("Menu Général - LSG");
        QTest::newRow("no file") << QString() << QStringList{"", "", "", "1"} << " "
                                 << "Times New Roman" << QString::fromUtf8("Menu Général - ");
    }
    void loadShowsTheRememberedPassage() {
        QFETCH(QString, prefs);
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(QString, caption);
        if (!prefs.isEmpty()) remember(prefs.toUtf8().constData());

        frmBible* w = Forms::get<frmBible>();
        QVERIFY(!w->isVisible());
        QCOMPARE((QStringList{w->cboVersion->currentText(), w->cboLivre->currentText(), w->txtChapitre->text(),
                              w->txtVerset->text()}),
                 boxes);
        QCOMPARE(w->txtPassage->toPlainText(), text);
        QCOMPARE(w->txtPassage->font().family(), font);
        QCOMPARE(w->windowTitle(), caption);

        const ProgramVersion& v = kProgramVersion;
        QCOMPARE(w->Label4->text(), QString("version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
        QCOMPARE(w->cboVersion->count(), 57);
        QCOMPARE(w->cboVersion->itemText(0), QString("LSG & Strong"));
        QCOMPARE(w->cboVersion->itemText(4), QString("**"));
        QCOMPARE(w->cboVersion->itemText(33), QString::fromUtf8("Flavius Josèphe"));
        QVERIFY(!w->lblprecedent->isHidden() && !w->lblsuivant->isHidden());
        QVERIFY(w->txtSel->isHidden() && w->lblstrongfr->isHidden() && w->optstrongfr->isHidden());
        QVERIFY(w->chkstrong->isChecked());
        settle();
        QVERIFY(messages_.isEmpty());
    }

    // The list's separator rows are no version: a click on one in the open list and the arrow
    // keys passing over them choose nothing.
    void separatorRowsCannotBeChosen() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        display(w, "Vulgate", kGenese, "1", "1");
        settle();
        const QString caption = w->windowTitle();
        QCOMPARE(w->cboVersion->itemText(20), QString("--"));
        QCOMPARE(w->cboVersion->itemText(21), QString("LSG"));
        w->cboVersion->setCurrentIndex(19);  // "Vulgate"
        w->cboVersion->showPopup();
        QAbstractItemView* list = w->cboVersion->view();
        QTRY_VERIFY(list->isVisible());
        const QRect row = list->visualRect(list->model()->index(20, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::qWait(50);
        QCOMPARE(w->cboVersion->currentText(), QString("Vulgate"));
        QCOMPARE(w->windowTitle(), caption);
        w->cboVersion->hidePopup();
        QTRY_VERIFY(!list->isVisible());

        w->cboVersion->lineEdit()->setFocus();
        QTest::keyClick(w->cboVersion->lineEdit(), Qt::Key_Down);
        QCOMPARE(w->cboVersion->currentText(), QString("LSG"));
        QTest::keyClick(w->cboVersion->lineEdit(), Qt::Key_Up);
        QCOMPARE(w->cboVersion->currentText(), QString("Vulgate"));
        QVERIFY2(!w->windowTitle().endsWith("--"), qPrintable(w->windowTitle()));
    }

    void closingUnloadsAndTheNextUseLoadsAgain() {
        remember("LSG\r\nGenèse\r\n1\r\n2\r\n");
        frmBible* w = shownWindow();
        QVERIFY(w);
        QPointer<frmBible> first = w;
        setPassage(w, "TOB", kGenese, "1", "1");
        w->close();
        QTRY_VERIFY(first.isNull());
        QVERIFY(!Forms::isLoaded<frmBible>());
        frmBible* again = Forms::get<frmBible>();
        QCOMPARE(again->cboVersion->currentText(), QString("LSG"));
        QCOMPARE(again->txtPassage->toPlainText(), kVerse2);
    }

    void goShowsTheVerseItsHeadingAndFont_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("text");
        QTest::newRow("LSG") << "LSG" << "1" << kVerse1;
        QTest::newRow("TOB, ~ shown as a comma")
            << "TOB" << "1" << QString::fromUtf8("Lorsque Dieu commença la création du ciel, de la terre");
        QTest::newRow("LSG 1:10 is not 1:1") << "LSG" << "10" << QString::fromUtf8("Dieu appela le sec terre.");
    }
    void goShowsTheVerseItsHeadingAndFont() {
        QFETCH(QString, version);
        QFETCH(QString, verse);
        QFETCH(QString, text);
        frmBible* w = Forms::get<frmBible>();
        w->lblChapitre->setText("avant");
        w->txtPassage->setToolTip("avant");
        display(w, version, kGenese, "1", verse);
        QCOMPARE(w->txtPassage->toPlainText(), text);
        QCOMPARE(w->lblChapitre->text(), kGenese + " 1:" + verse);
        QCOMPARE(w->txtPassage->font().family(), QString("Times"));
        QCOMPARE(w->txtPassage->font().pointSize(), 12);
        QCOMPARE(w->txtPassage->toolTip(), QString());
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Menu Général - ") + version);
        QVERIFY(!w->passageRightToLeft());
    }

    void shortcutAndUnknownCodes() {
        frmBible* w = Forms::get<frmBible>();
        display(w, "a", kGenese, "1", "1");
        // "a" is NET: the box shows the full code; the sample folder has no NET text.
        QCOMPARE(w->cboVersion->currentText(), QString("NET"));
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        setPassage(w, "A", kGenese, "1", "2");
        QCOMPARE(w->cboVersion->currentText(), QString("A"));
        QCOMPARE(w->txtPassage->toPlainText(), QString(" "));
        QCOMPARE(w->txtPassage->font().family(), QString("Times New Roman"));
        // An empty verse box stops the display: the verse text stays.
        w->txtVerset->clear();
        QCOMPARE(w->txtPassage->toPlainText(), QString(" "));
    }

    void stepsThroughVerses_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");  // a verse 0 or below keeps the verse shown before
        QTest::newRow("next") << "1" << +1 << "2" << kVerse2 << "2";
        QTest::newRow("past the chapter's last verse") << "3" << +1 << "4" << "" << "4";
        QTest::newRow("before verse 1") << "1" << -1 << "0" << "" << "1";
        QTest::newRow("below zero") << "0" << -1 << "-1" << "" << "3";
        QTest::newRow("from a range") << "2-3" << +1 << "3" << kVerse3 << "3";
        QTest::newRow("from an empty box") << "" << +1 << "1" << kVerse1 << "1";
    }
    void stepsThroughVerses() {
        QFETCH(QString, start);
        QFETCH(int, step);
        QFETCH(QString, verse);
        QFETCH(QString, text);
        QFETCH(QString, heading);
        frmBible* w = Forms::get<frmBible>();
        setPassage(w, "LSG", kGenese, "1", "3");
        QCOMPARE(w->txtPassage->toPlainText(), kVerse3);
        w->txtVerset->setText(start);
        step > 0 ? w->lblsuivant_Click() : w->lblprecedent_Click();
        QCOMPARE(w->txtVerset->text(), verse);
        QCOMPARE(w->txtPassage->toPlainText(), text);  // never the next chapter's first verse
        QCOMPARE(w->lblChapitre->text(), kGenese + " 1:" + heading);
        QCOMPARE(w->cboLivre->currentText(), kGenese);
        QCOMPARE(w->txtChapitre->text(), QString("1"));
    }

    void stepLabelsColourAndClick() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        setPassage(w, "LSG", kGenese, "1", "1");
        // Moves are sent to the widgets themselves: other test windows may share the screen.
        const auto moveOver = [](QWidget* target, QPoint pos) {
            QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        };
        moveOver(w->lblprecedent, QPoint(5, 5));
        QCOMPARE(foreColour(w->lblprecedent), QColor(255, 0, 0));
        moveOver(w->txtPassage->viewport(), QPoint(5, 5));  // onto the verse: still red
        QCOMPARE(foreColour(w->lblprecedent), QColor(255, 0, 0));
        moveOver(w, QPoint(2, w->height() / 2));  // the window's background
        QCOMPARE(foreColour(w->lblprecedent), QColor(0, 0, 0));
        QTest::mouseClick(w->lblsuivant, Qt::LeftButton);
        QCOMPARE(w->txtVerset->text(), QString("2"));
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
        QCOMPARE(foreColour(w->lblsuivant), QColor(0, 0, 0));
    }

    void hebrewReadingOrderDoesNotCarryOver() {
        // A stale word list from an earlier display.
        QVERIFY(dataFolder().writeWhole("\\tools\\temp.txt", "old verse\r\n"));
        frmBible* w = shownWindow();
        QVERIFY(w);
        const auto blockDirection = [w] { return w->txtPassage->document()->begin().blockFormat().layoutDirection(); };

        display(w, "BHS", kGenese, "1", "1");
        QVERIFY(w->passageRightToLeft());
        QCOMPARE(w->passageAlignment(), Alignment::Right);
        QCOMPARE(w->txtPassage->layoutDirection(), Qt::RightToLeft);
        // The legacy Hebrew bytes are in display order: the paragraph keeps them as stored.
        QCOMPARE(blockDirection(), Qt::LeftToRight);
        const auto wordList = dataFolder().read("\\tools\\temp.txt");
        QVERIFY(!wordList || *wordList != "old verse\r\n");

        setPassage(w, "LSG", kGenese, "1", "2");
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
        QVERIFY(!w->passageRightToLeft());
        QCOMPARE(w->passageAlignment(), Alignment::Left);
        QCOMPARE(w->txtPassage->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(blockDirection(), Qt::LeftToRight);

        // The book box of a Hebrew version switches right-to-left on; the next French verse
        // reads left to right again.
        w->cboVersion->setEditText("ZK");
        w->cboLivre_GotFocus();
        QVERIFY(w->passageRightToLeft());
        w->cboVersion->setEditText("LSG");
        w->btnGo_Click();
        QVERIFY(!w->passageRightToLeft());
        QCOMPARE(blockDirection(), Qt::LeftToRight);
    }

    void everyRowShowsItsVerseOrSaysWhyNot() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        for (const DispatchRow& row : dispatchTable()) {
            for (std::string_view code : row.codes) {
                setPassage(w, "LSG", kGenese, "1", "2");
                QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
                settle();
                messages_.clear();
                display(w, toQt(code), kGenese, "1", "1");
                settle();
                const QString text = w->txtPassage->toPlainText();
                const QByteArray what = QByteArray::number(row.number) + " " + QByteArray(code.data(), code.size());
                QVERIFY2(!text.contains("informe"), what);  // never the verse shown before
                // "BHS/LXX" hands the verse to the Verse Glossor, whose answer is its own.
                if (code == "BHS/LXX") continue;
                // The Gospels-only version says so for any other book; a version whose text
                // the fixture folder lacks says that.
                // A verse the text does not hold is said too.
                QStringList said;
                const VerseDisplay shown = showVerse(dataFolder(), Passage{std::string(code), fromQt(kGenese), "1", "1"});
                if (code == "Tresmontant") said << toQt(kGospelsOnlyMessage);
                else if (shown.verse.status == ReadStatus::FileMissing) said << toQt(missingTextMessage(code));
                else if (shown.verse.status == ReadStatus::NotFound && text.trimmed().isEmpty() &&
                         row.companion == Companion::None && row.read && !row.showsNothing)
                    said << toQt(verseNotInTextMessage(code, shown.readerBook, "1", "1"));
                QCOMPARE(messages_, said);
            }
        }
    }

    void aTextOfRandomBytesHoldsNoVerse() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        std::string noise(4096, '\0');
        unsigned state = 12345;
        for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
        QVERIFY(dataFolder().writeWhole("\\modules\\lsg\\lsgfr.txt", noise));  // the user layer's copy is read
        display(w, "LSG", kGenese, "1", "1");
        settle();
        QCOMPARE(w->txtPassage->toPlainText().trimmed(), QString());
        QCOMPARE(messages_, QStringList{toQt(verseNotInTextMessage("LSG", fromQt(kGenese), "1", "1"))});
    }

    void missingTextMessageWaitsForTheWindow() {
        remember(QString(kMissingTextCode + "\r\nGenèse\r\n1\r\n1\r\n").toUtf8().constData());
        frmBible* w = Forms::get<frmBible>();
        settle();
        QVERIFY(messages_.isEmpty());  // loaded hidden: no box at start
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle();
        QCOMPARE(messages_, QStringList{toQt(missingTextMessage("Martin"))});
        // ">" displays twice (the verse box and the step); the user is told once.
        messages_.clear();
        w->lblsuivant_Click();
        settle();
        QCOMPARE(messages_, QStringList{toQt(missingTextMessage("Martin"))});
    }

    // A version whose text is missing: typing a verse keeps every key and says nothing; each
    // request (Enter, the go button, a passage set from the main window) says it once.
    void typingSaysNothingEachRequestSaysOnce() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        display(w, kMissingTextCode, kGenese, "1", "1");
        settle();
        QCOMPARE(messages_, QStringList{toQt(missingTextMessage("Martin"))});
        messages_.clear();

        w->txtVerset->setFocus();
        w->txtVerset->clear();
        for (const char* key : {"1", "2", "3"}) {
            QTest::keyClicks(w->txtVerset, key);
            settle();
        }
        QCOMPARE(w->txtVerset->text(), QString("123"));
        QVERIFY(messages_.isEmpty());

        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        settle();
        QCOMPARE(messages_, QStringList{toQt(missingTextMessage("Martin"))});

        messages_.clear();
        w->txtVerset->setText("4");  // as the main window's go sets it
        settle();
        QCOMPARE(messages_, QStringList{toQt(missingTextMessage("Martin"))});
    }

    void keyFiltersAndEnter() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        setPassage(w, "LSG", kGenese, "1", "1");
        w->txtChapitre->clear();
        QTest::keyClicks(w->txtChapitre, "1a-/2");
        QCOMPARE(w->txtChapitre->text(), QString("1/2"));
        // A letter held with Alt (or Ctrl and Alt) is a letter all the same: refused.
        QTest::keyClick(w->txtChapitre, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(w->txtChapitre, Qt::Key_X, Qt::AltModifier | Qt::ControlModifier);
        QCOMPARE(w->txtChapitre->text(), QString("1/2"));
        w->txtChapitre->setText("1");

        // Typing a range shows its first verse, then nothing until Enter.
        w->txtVerset->clear();
        QTest::keyClicks(w->txtVerset, "2x");
        QTest::keyClick(w->txtVerset, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w->txtVerset->text(), QString("2"));
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
        QTest::keyClicks(w->txtVerset, "-3");
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
        settle();
        QVERIFY(messages_.isEmpty());
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        // The range goes to the passage print window; here LSG finds no verse "2-3".
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        settle();
        QVERIFY(messages_.isEmpty());
        QVERIFY(Forms::isLoaded<frmPrint>() && Forms::get<frmPrint>()->isVisible());
        QCOMPARE(Forms::get<frmPrint>()->rtf->toPlainText(), "2 " + kVerse2 + " 3 " + kVerse3);

        // Enter in the chapter box shows the passage too; a verse box of "WHM" waits for it.
        w->cboVersion->setEditText("WHM");
        w->txtVerset->setText("1");
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        w->cboVersion->setEditText("LSG");
        QTest::keyRelease(w->txtChapitre, Qt::Key_Enter);  // pressed elsewhere: nothing
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        QTest::keyClick(w->txtChapitre, Qt::Key_Enter);
        QCOMPARE(w->txtPassage->toPlainText(), kVerse1);
        // Enter in the version box: the go button is the window's default button.
        w->cboVersion->setEditText("TOB");
        w->cboVersion->setFocus();
        QTest::keyClick(w->cboVersion, Qt::Key_Return);
        QCOMPARE(w->txtPassage->toPlainText(), QString::fromUtf8("Lorsque Dieu commença la création du ciel, de la terre"));
    }

    // The user's go with an empty verse box (a click in it empties it), by Enter or the go
    // button, says the verse is missing; the verse shown stays, the caption follows the version.
    // A go run by the program says nothing.
    void anEmptyVerseBoxIsSaidOnTheUsersGo() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        display(w, "LSG", kGenese, "1", "2");
        settle();
        messages_.clear();
        const auto click = [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); };
        const QString said = QString::fromUtf8(
            "Le numéro du verset manque : tapez-le dans la case du verset (par exemple 1), puis Entrée.");
        w->cboVersion->setEditText("TOB");
        click(w->txtVerset);
        QCOMPARE(w->txtVerset->text(), QString());
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        settle();
        QCOMPARE(messages_, QStringList{said});
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Menu Général - TOB"));

        messages_.clear();
        click(w->btnGo);
        settle();
        QCOMPARE(messages_, QStringList{said});

        messages_.clear();
        w->btnGo_Click();
        settle();
        QVERIFY(messages_.isEmpty());
        QCOMPARE(w->txtPassage->toPlainText(), kVerse2);
    }

    // Typed codes stay as typed: the list completes nothing ("LSG" is a prefix of
    // "LSG & Strong", the shortcut "a" of "ASV", "lsg" of "LSG" in another case).
    void typedVersionIsTakenAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("LSG") << "LSG" << "LSG" << kVerse1 << "Menu Général - LSG";
        // no NET text in the fixture
        QTest::newRow("shortcut a") << "a" << "NET" << QString() << "Menu Général - NET";
        // No text has that code: the caption still names it.
        QTest::newRow("lower case") << "lsg" << "lsg" << " " << "Menu Général - lsg";
    }
    void typedVersionIsTakenAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, version);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        frmBible* w = shownWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        display(w, "TOB", kGenese, "1", "1");
        w->cboVersion->setFocus();
        w->cboVersion->lineEdit()->selectAll();
        QTest::keyClicks(w->cboVersion, typed);
        QTest::keyClick(w->cboVersion, Qt::Key_Return);
        QCOMPARE(w->cboVersion->currentText(), version);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->txtPassage->toPlainText(), text);
    }

    void bookBoxFocusRefillsTheFamilyList() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        setPassage(w, "g", kGenese, "1", "1");
        w->txtChapitre->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->txtChapitre->text(), QString());  // the chapter box empties on focus
        for (int round = 0; round < 2; ++round) {
            w->cboLivre->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(w->cboLivre->hasFocus());
            QCOMPARE(w->cboVersion->currentText(), QString("NA27"));
            QCOMPARE(w->windowTitle(), QString::fromUtf8("Menu Général - NA27"));
            QCOMPARE(w->cboLivre->count(), 27);
            QCOMPARE(w->cboLivre->itemText(0), QString("Matthieu"));
            QCOMPARE(w->cboLivre->currentText(), kGenese);  // kept, though not in the list
            w->txtVerset->setFocus(Qt::TabFocusReason);
        }
        w->cboVersion->setEditText(QString::fromUtf8("Flavius Josèphe - Fr"));
        w->cboLivre_GotFocus();
        QCOMPARE(items(w->cboLivre).size(), 4);
        QCOMPARE(w->cboLivre->currentText(), QString::fromUtf8("Antiquités judaïques"));
    }

    void escapeAsksThenClosesAsTheMainWindowDoes() {
        frmMain* m = Forms::frmMain();
        if (!m->cboVersions) m->cboVersions = new QComboBox(m);
        if (!m->cboLivre) m->cboLivre = new QComboBox(m);
        if (!m->cboChapitre) m->cboChapitre = new QComboBox(m);
        if (!m->cboverset) m->cboverset = new QComboBox(m);
        selectText(m->cboVersions, "TOB");
        selectText(m->cboLivre, kGenese);
        selectText(m->cboChapitre, "1");
        selectText(m->cboverset, "2");
        // The page's header, so that the main window could show the TOB chapter.
        QVERIFY(dataFolder().writeWhole("\\tools\\stylelien.txt", "<html><body>\r\n"));
        QStringList questions;
        QMessageBox::StandardButton answer = QMessageBox::No;
        const QuestionHook before = setQuestionHook([&](const QuestionRequest& q) {
            questions << q.text;
            return answer;
        });
        const auto restore = qScopeGuard([&] { setQuestionHook(before); });

        frmBible* w = shownWindow();
        QVERIFY(w);
        QTest::keyClick(w->txtChapitre, Qt::Key_Escape);
        // The release of an Escape that closed a message box elsewhere.
        QTest::keyRelease(w->txtVerset, Qt::Key_Escape);
        QVERIFY(questions.isEmpty());
        QCOMPARE(endRequests_, 0);

        // Asked first; "Non" ends nothing and remembers nothing.
        QTest::keyClick(w->txtVerset, Qt::Key_Escape);
        QCOMPARE(questions, QStringList{"Quitter Orvanel ?"});
        QCOMPARE(endRequests_, 0);
        QVERIFY(!dataFolder().exists("\\tools\\prefs.ini"));

        answer = QMessageBox::Yes;
        QTest::keyClick(w->txtVerset, Qt::Key_Escape);
        QCOMPARE(endRequests_, 1);
        const auto prefs = dataFolder().read("\\tools\\prefs.ini");
        QVERIFY(prefs);
        QCOMPARE(*prefs, W("TOB\r\nGenèse\r\n1\r\n2\r\n"));

        selectText(m->cboverset, "1");
        QTest::keyClick(w->txtPassage, Qt::Key_Escape);
        QCOMPARE(endRequests_, 2);
        QCOMPARE(*dataFolder().read("\\tools\\prefs.ini"), W("TOB\r\nGenèse\r\n1\r\n1\r\n"));

        // Boxes naming a passage their version does not hold are remembered as they stand, as
        // the main window's close box remembers them.
        selectText(m->cboLivre, "Jean");
        QTest::keyClick(w->txtPassage, Qt::Key_Escape);
        QCOMPARE(endRequests_, 3);
        QCOMPARE(*dataFolder().read("\\tools\\prefs.ini"), W("TOB\r\nJean\r\n1\r\n1\r\n"));
    }

    void na27VerseInItsGreekFont() {
        frmBible* w = Forms::get<frmBible>();
        display(w, "NA27", "Jean", "1", "1");
        QCOMPARE(w->txtPassage->toPlainText(), QString("VEn avrch/| h+n o` lo,goj "));
        QCOMPARE(w->txtPassage->font().family(), QString("Bwgrkn"));
        QCOMPARE(w->txtPassage->font().pointSize(), 14);
        QCOMPARE(w->lblChapitre->text(), QString("Jean 1:1"));
        QVERIFY(!w->passageRightToLeft());
        const auto scratch = dataFolder().read("\\modules\\WHpars\\morphwh.txt");
        QVERIFY(scratch);
        QCOMPARE(*scratch, std::string("VEn evn (pd)\r\navrch/| avrch, (ndfsc)\r\nh+n eivmi, (viia3s)\r\n"
                                       "o` o` (dnms)\r\nlo,goj lo,goj (nnmsc)\r\n"));
    }

    // The code stays between its quotes however the box wraps the message: the blanks there do
    // not break.
    void aVerseTheTextDoesNotHoldIsSaid() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        display(w, "NA27", "Jean", "9", "99");
        settle();
        QCOMPARE(w->txtPassage->toPlainText(), QString());
        QCOMPARE(messages_, QStringList{QString::fromUtf8("Le verset Jean 9:99 n'existe pas dans la version «\u00A0NA27\u00A0».")});
    }

    void bhsVerseRightToLeftInItsHebrewFont() {
        frmBible* w = Forms::get<frmBible>();
        display(w, "BHS", kGenese, "1", "1");
        QCOMPARE(w->txtPassage->toPlainText(), QString("tyviareb.> ar'b.' ~yhil{a/ tae ~yim;v.'h; taew> :#r,a'h'"));
        QCOMPARE(w->txtPassage->font().family(), QString("Bwhebb"));
        QCOMPARE(w->txtPassage->font().pointSize(), 18);
        QVERIFY(w->passageRightToLeft());
        QCOMPARE(w->passageAlignment(), Alignment::Right);
        QCOMPARE(w->lblChapitre->text(), kGenese + " 1:1");
    }

    void hebrewStrongTextOutsideItsBooksWarns() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        QList<MessageRequest> boxes;
        const MessageHook previous = setMessageHook([&boxes](const MessageRequest& m) { boxes << m; });
        w->lblChapitre->setText("avant");
        display(w, "BHS+", "Actes", "1", "1");
        settle();
        setMessageHook(previous);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QString::fromUtf8("Vous n'avez pas sélectionné de livre !"));
        QCOMPARE(boxes[0].title, QString::fromUtf8("Quel verset désirez-vous ?"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(w->lblChapitre->text(), QString("Actes 1:1"));  // the passage asked for
        QCOMPARE(w->txtPassage->toPlainText(), QString());
    }
    // The generated KJV, as published, in Times 12.
    void kjvShowsJohn316InTimes12() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmBible* w = Forms::get<frmBible>();
        display(w, "KJV", "Jean", "3", "16");
        QCOMPARE(w->txtPassage->toPlainText(),
                 QString("For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
                         "in him should not perish, but have everlasting life."));
        QCOMPARE(w->txtPassage->font().family(), QString("Times"));
        QCOMPARE(w->txtPassage->font().pointSize(), 12);
        QCOMPARE(w->lblChapitre->text(), QString("Jean 3:16"));
        QVERIFY(!w->passageRightToLeft());
    }

    // The heading names the passage typed, whatever the version does with it: the Hebrew verse
    // window's version, or a Hebrew text asked for a New Testament verse. A code that the window
    // does not show (two codes run together, a code of another window's list) shows nothing: the
    // heading stays on the passage shown before, the caption names the code typed, and the
    // boxes keep what was typed.
    void headingAndCaptionFollowThePassageTyped_data() {
        QTest::addColumn<QString>("before");  // version, book, chapter, verse shown first
        QTest::addColumn<QString>("typed");   // version, book, chapter, verse typed, then Enter
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("said");  // the message box, when one is checked
        QTest::newRow("WLC, next verse")
            << "LSG|Genèse|1|1" << "WLC|Genèse|1|2" << "Genèse 1:2" << "Menu Général - WLC" << QString();
        QTest::newRow("WLC after a New Testament verse")
            << "NA26+|Jean|1|1" << "WLC|Genèse|1|1" << "Genèse 1:1" << "Menu Général - WLC" << QString();
        QTest::newRow("TM* on a New Testament book")
            << "LSG|Genèse|1|1" << "TM*|Jean|1|1" << "Jean 1:1" << "Menu Général - TM*" << QString();
        QTest::newRow("unknown code after LSG")
            << "LSG|Genèse|1|1" << "BHSNA27|GenèseJean|1|1" << "Genèse 1:1" << "Menu Général - BHSNA27" << QString();
        QTest::newRow("unknown code after NA27, other verse")
            << "NA27|Jean|1|1" << "BHSNA27|GenèseJean|2|3" << "Jean 1:1" << "Menu Général - BHSNA27" << QString();
        QTest::newRow("NEG+ after NA27")
            << "NA27|Jean|1|1" << "NEG+|Jean|1|1" << "Jean 1:1" << "Menu Général - NEG+" << QString();
        QTest::newRow("list separator after NA27")
            << "NA27|Jean|1|1" << "**|Jean|1|1" << "Jean 1:1" << "Menu Général - **" << QString();
        // A passage no text holds: said as such; the heading stays on the verse shown, the
        // caption names the version.
        QTest::newRow("unknown book")
            << "NA27|Jean|1|1" << "NA27|Gense|1|1" << "Jean 1:1" << "Menu Général - NA27"
            << QString::fromUtf8("Le livre «\u00A0Gense\u00A0» est inconnu : choisissez un livre dans la liste.");
        QTest::newRow("no chapter")
            << "BHS|Genèse|1|1" << "BHS|Genèse||99999" << "Genèse 1:1" << "Menu Général - BHS"
            << QString::fromUtf8("Le chapitre n'est pas indiqué : tapez le numéro du chapitre.");
        QTest::newRow("verse 0")
            << "NA27|Jean|1|1" << "NA27|Jean|1|0" << "Jean 1:1" << "Menu Général - NA27"
            << QString::fromUtf8("Le verset Jean 1:0 n'existe pas dans la version «\u00A0NA27\u00A0».");
    }
    void headingAndCaptionFollowThePassageTyped() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QFETCH(QString, said);
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmBible* w = shownWindow();
        QVERIFY(w);
        const QStringList b = before.split('|');
        display(w, b[0], b[1], b[2], b[3]);
        settle();
        QCOMPARE(w->lblChapitre->text(), b[1] + " " + b[2] + ":" + b[3]);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QStringList t = typed.split('|');
        typing::typeInto(w->cboVersion, t[0]);
        typing::typeInto(w->cboLivre, t[1]);
        QTest::mouseClick(w->txtChapitre, Qt::LeftButton, {}, w->txtChapitre->rect().center());
        QTest::keyClick(w->txtChapitre, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->txtChapitre, Qt::Key_Delete);
        QTest::keyClicks(w->txtChapitre, t[2]);
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());  // empties the box
        QTest::keyClicks(w->txtVerset, t[3]);
        messages_.clear();
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        settle();
        QCOMPARE(w->cboVersion->currentText(), t[0]);
        QCOMPARE(w->cboLivre->currentText(), t[1]);
        QCOMPARE(w->txtChapitre->text(), t[2]);
        QCOMPARE(w->lblChapitre->text(), heading);
        QCOMPARE(w->windowTitle(), caption);
        if (!said.isEmpty()) QCOMPARE(messages_, QStringList{said});
    }

    // A range typed in the verse box, then Enter, under every version of the list: the print
    // window takes it (LSG, NA27), the version shows it, or it is said that the version shows
    // one verse at a time; the verses are never said to be missing.
    void aRangeIsNeverSaidMissing() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmBible* w = shownWindow();
        QVERIFY(w);
        QStringList versions;
        for (std::string_view code : kAnalysisVersionList)
            if (code != "**" && code != "--" && !versions.contains(toQt(code))) versions << toQt(code);
        const auto click = [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); };
        for (const QString& version : versions) {
            // A book the version holds: Genèse, or Jean for a New Testament text.
            const auto holds = [&](const QString& book) {
                return !trimView(readVerse(dataFolder(), Passage{fromQt(version), fromQt(book), "1", "1"}).verse.text)
                            .empty();
            };
            const QString book = !holds(kGenese) && holds("Jean") ? QStringLiteral("Jean") : kGenese;
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            typing::typeInto(w->cboVersion, version);
            typing::typeInto(w->cboLivre, book);
            click(w->txtChapitre);
            QTest::keyClick(w->txtChapitre, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->txtChapitre, "1");
            click(w->txtVerset);  // empties the box
            QTest::keyClicks(w->txtVerset, "1-3");
            settle();
            messages_.clear();
            QTest::keyClick(w->txtVerset, Qt::Key_Return);
            settle();
            const QString what = version + " " + book + " : " + messages_.join(" | ") + " / " + w->verseNotice->text();
            QCOMPARE(w->cboVersion->currentText(), version);
            QVERIFY2(!w->verseNotice->text().contains("n'existe pas"), qPrintable(what));
            for (const QString& said : messages_) QVERIFY2(!said.contains("n'existe pas"), qPrintable(what));
            if (version == QLatin1String("BHS")) {
                const QString oneVerse = QString::fromUtf8("La version «\u00A0BHS\u00A0» affiche un seul verset à la fois : "
                                                           "tapez un seul numéro de verset au lieu de «\u00A0""1-3\u00A0».");
                QCOMPARE(messages_, QStringList{oneVerse});
                QCOMPARE(w->verseNotice->text(), QString(oneVerse).replace(QChar(0xA0), QLatin1Char(' ')));
            }
            Forms::unload<frmPrint>();
        }
    }

    // What the verse area says of a range written while the window was hidden is drawn over
    // the whole verse area once the window shows.
    void aNoticeWrittenHiddenCoversTheVerseArea() {
        frmBible* w = Forms::get<frmBible>();
        QVERIFY(!w->isVisible());
        {
            const QSignalBlocker quiet(w->txtVerset);
            setPassage(w, "TOB", kGenese, "1", "2-3");
        }
        w->showWithoutMessage();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle();
        QVERIFY(w->verseNotice->isVisible());
        QVERIFY2(w->verseNotice->text().startsWith(QString::fromUtf8("La version « TOB » affiche un seul verset")),
                 qPrintable(w->verseNotice->text()));
        QCOMPARE(w->verseNotice->size(), w->txtPassage->viewport()->size());
        QVERIFY(w->verseNotice->heightForWidth(w->verseNotice->width()) <= w->verseNotice->height());
        QVERIFY(messages_.isEmpty());
    }

    // A verse the text lacks, typed in the verse box, then Enter: said as not in this text
    // (the verse box's notice says the same), not blamed on the file; no Verse Glossor opens
    // empty for the aligned Hebrew-Greek text.
    void aVerseTheTextLacksIsSaid_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("message");
        QTest::newRow("past the chapter's end")
            << "LSG" << "Jean" << "1" << "99"
            << QString::fromUtf8("Le verset Jean 1:99 n'existe pas dans la version «\u00A0LSG\u00A0».");
        // The sample's Psaumes 119 holds verse 105 only.
        QTest::newRow("chapter held in part")
            << "LSG" << "Psaumes" << "119" << "1"
            << QString::fromUtf8("Le verset Psaumes 119:1 n'existe pas dans la version «\u00A0LSG\u00A0».");
        QTest::newRow("aligned text")
            << "BHS/LXX" << kGenese << "999" << "1"
            << QString::fromUtf8("Le verset Genèse 999:1 n'existe pas dans la version «\u00A0BHS/LXX\u00A0».");
    }
    void aVerseTheTextLacksIsSaid() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, message);
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmBible* w = shownWindow();
        QVERIFY(w);
        display(w, version, book, chapter, "105");
        settle();
        messages_.clear();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());  // empties the box
        QTest::keyClicks(w->txtVerset, verse);
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        settle();
        QCOMPARE(messages_, QStringList{message});
        QCOMPARE(w->verseNotice->text(), QString(message).replace(QChar(0xA0), QLatin1Char(' ')));
        QCOMPARE(w->txtPassage->toPlainText().trimmed(), QString());
        QVERIFY(!Forms::isLoaded<frmInterlineaire>());
    }

    // A reader's own caption and book: the Diaglott names its work; Tresmontant, which holds
    // only the Gospels, says so and shows Jean in the book box; Stephanus shows Matthieu.
    void readerSetsTheCaptionAndTheBookBox() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        frmBible* w = shownWindow();
        QVERIFY(w);
        display(w, "DIAGLOTT", "Jean", "1", "1");
        QCOMPARE(w->windowTitle(), QString("The Emphatic Diaglott, Benjamin Rodeza [1942]"));
        QVERIFY(w->txtPassage->toPlainText().startsWith("In the beginning was the Word,"));
        display(w, "Tresmontant", "Actes", "1", "1");
        settle();
        QCOMPARE(w->cboLivre->currentText(), QString("Jean"));
        QCOMPARE(messages_, QStringList{toQt(kGospelsOnlyMessage)});
        QCOMPARE(w->lblChapitre->text(), QString::fromUtf8("Iôhanan 1:1"));
        QVERIFY(!w->txtPassage->toPlainText().isEmpty());
        display(w, "Stephanus", "Exode", "1", "1");
        QCOMPARE(w->cboLivre->currentText(), QString("Matthieu"));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Menu Général - Stephanus"));
    }

    // The window's keys open their works from each of its boxes, as the main window's keys do
    // from its search box: no box keeps Ctrl+A (select all), Ctrl+E (end of line) or Ctrl+V
    // (paste) for itself.
    void theWindowsKeysReachItsCommandsFromEveryBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("work");
        for (const char* box : {"verse", "chapter", "verse number", "version"}) {
            QTest::addRow("%s Ctrl+A", box) << box << int(Qt::Key_A) << "ATSBD";
            QTest::addRow("%s Ctrl+E", box) << box << int(Qt::Key_E) << "Easton";
            QTest::addRow("%s Ctrl+V", box) << box << int(Qt::Key_V) << "Vine";
        }
    }
    void theWindowsKeysReachItsCommandsFromEveryBox() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, work);
        frmBible* w = shownWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        display(w, "LSG", kGenese, "1", "1");
        QWidget* field = box == "verse"          ? static_cast<QWidget*>(w->txtPassage)
                         : box == "chapter"      ? static_cast<QWidget*>(w->txtChapitre)
                         : box == "verse number" ? static_cast<QWidget*>(w->txtVerset)
                                                 : static_cast<QWidget*>(w->cboVersion->lineEdit());
        QWidget* clicked = field == w->txtPassage ? w->txtPassage->viewport() : field;
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, clicked->height() / 2));
        QTRY_VERIFY(field->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("collé"));
        const QString before = w->txtPassage->toPlainText() + w->txtChapitre->text() + w->txtVerset->text() +
                               w->cboVersion->currentText();
        QTest::keyClick(field, static_cast<Qt::Key>(key), Qt::ControlModifier);
        auto* dictionaries = Forms::get<frmDictionnaires>();
        QTRY_VERIFY(dictionaries->isVisible());
        QCOMPARE(dictionaries->cboEncyclo->currentText(), work);
        QCOMPARE(w->txtPassage->toPlainText() + w->txtChapitre->text() + w->txtVerset->text() +
                     w->cboVersion->currentText(),
                 before);
    }

    // Pasted into the version box from a program that offers rich text: the plain text goes in,
    // and only it. The verse box takes no paste (Shift+Insert; Ctrl+V is Vine's): it is read-only.
    void pasteTakesThePlainText() {
        frmBible* w = shownWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        display(w, "LSG", kGenese, "1", "1");
        const auto offer = [] {
            auto* data = new QMimeData;
            data->setHtml(QStringLiteral("<b>Dieu</b> <span style='color:red'>dit</span>"));
            data->setText(QStringLiteral("Dieu dit"));
            QApplication::clipboard()->setMimeData(data);
        };
        offer();
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(w->txtPassage, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->txtPassage, Qt::Key_Insert, Qt::ShiftModifier);
        settle();
        QCOMPARE(w->txtPassage->toPlainText(), kVerse1);

        // Over a Hebrew verse laid out right to left, and into the version box.
        display(w, "BHS", kGenese, "1", "1");
        QVERIFY(w->txtPassage->hebrewLayout());
        offer();
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(w->txtPassage, Qt::Key_Insert, Qt::ShiftModifier);
        settle();
        QVERIFY2(!w->txtPassage->toPlainText().contains(QStringLiteral("Dieu dit")), qPrintable(w->txtPassage->toPlainText()));
        offer();
        QLineEdit* version = w->cboVersion->lineEdit();
        QTest::mouseClick(version, Qt::LeftButton);
        version->selectAll();
        QTest::keyClick(version, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(w->cboVersion->currentText(), QStringLiteral("Dieu dit"));
    }
};

ORVANEL_UI_TEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
