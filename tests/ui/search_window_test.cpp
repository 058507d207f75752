// The multi-criteria search window: its set-up by version, the search and its results, and the
// callers that reach it.
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/keyboards.h"
#include "opener_stand_in.h"
#include "typing.h"
#include "ui_test_main.h"
#include "window_checks.h"
#include "window_manager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

class SearchWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<launch::Request> launched_;
    QList<MessageRequest> messages_;
    QVariant reply_;

    void record() {
        launch::setRecorder([this](launch::Request& r) {
            r.reply = reply_;
            launched_ << r;
            return true;
        });
    }
    QStringList targets() const {
        QStringList out;
        for (const launch::Request& r : launched_) out << r.target;
        return out;
    }
    static frmRecherche* window() { return Forms::get<frmRecherche>(); }
    static void search(const QString& version, const QString& words) {
        frmRecherche* w = window();
        w->cboversion->setEditText(version);
        w->cboversion_LostFocus();
        w->txtMots->setText(words);
        w->btnGo_Click();
    }
    static void clickRow(int row) {
        frmRecherche* w = window();
        w->lstResultats->setCurrentIndex(w->resultats->index(row));
        w->lstResultats_Click();
    }

private slots:
    void initTestCase() { setMessageHook([this](const MessageRequest& m) { messages_ << m; }); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        launched_.clear();
        messages_.clear();
        reply_ = {};
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The keyboard button hides the search window until the keyboards window closes.
    void keyboardButtonHidesWindowUntilKeyboardsClose() {
        frmRecherche* search = Forms::get<frmRecherche>();
        search->show();
        search->Command2->click();
        QVERIFY(Forms::isLoaded<frmClaviers>());
        QVERIFY(search->isHidden());
        Forms::get<frmClaviers>()->close();
        QTRY_VERIFY(search->isVisible());
    }

    void versionSetUp_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("enabled");  // optBible, optAT, optNT
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("books");
        QTest::addColumn<QString>("book");
        QTest::newRow("NA27") << "NA27" << "Bwgrkn" << "001" << "optNT" << 27 << "Matthieu";
        QTest::newRow("TM*") << "TM*" << "Bwhebb" << "010" << "optAT" << 39 << "Genèse";
        QTest::newRow("LSG") << "LSG" << "MS Sans Serif" << "111" << "optBible" << 66 << "Genèse";
        QTest::newRow("lsg typed small") << "lsg" << "MS Sans Serif" << "111" << "optBible" << 66
                                         << "Genèse";
    }
    void versionSetUp() {
        QFETCH(QString, version);
        QFETCH(QString, font);
        QFETCH(QString, enabled);
        QFETCH(QString, selected);
        QFETCH(int, books);
        QFETCH(QString, book);
        frmRecherche* w = window();
        w->optLivre->setChecked(true);
        w->cboversion->setEditText(version);
        w->cboversion_LostFocus();
        QCOMPARE(w->txtMots->font().family(), font);
        const QString states = QString::number(w->optBible->isEnabled()) + QString::number(w->optAT->isEnabled()) +
                               QString::number(w->optNT->isEnabled());
        QCOMPARE(states, enabled);
        QRadioButton* chosen = selected == "optNT" ? w->optNT : selected == "optAT" ? w->optAT : w->optBible;
        QVERIFY(chosen->isChecked());
        QCOMPARE(w->cboRange->count(), books);
        QCOMPARE(w->cboRange->currentText(), book);
        QVERIFY(w->optLivre->isEnabled());
    }

    void leadingParenthesisRunsTheLemmaSearchOnly() {
        // Every verse with an item of the form's lemma, whatever the version and range say.
        search(QStringLiteral("LSG"), QStringLiteral(" )logoj "));
        frmRecherche* w = window();
        QCOMPARE(w->lblRacine->text(), QStringLiteral("logoj"));
        // The mark is the check box's, never a ")" in the Greek box (drawn as a raised dot there).
        QCOMPARE(w->txtMots->text(), QStringLiteral("logoj"));
        QVERIFY(w->chkRacine->isChecked());
        QVERIFY(!w->resultLines().isEmpty());
        QCOMPARE(w->resultLines()[0], QStringLiteral("Joh 1:1 "));
        QVERIFY(w->lblResultat->text().contains(QStringLiteral(" occurrences dans  ")));

        // A form found nowhere: the message, and nothing else changes.
        messages_.clear();
        w->txtMots->setText(QStringLiteral(")xyzw"));
        w->btnGo_Click();
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Votre recherche ne retourne aucun résultat."));
        QCOMPARE(messages_[0].icon, QMessageBox::Information);
    }

    // The Septuagint counts the parsed words its term names, by form, lemma or code (θεοῦ of
    // Gen 1:2 by its lemma), and says so beside the concordance's count of the text's forms.
    void septuagintSaysWhatItCounts() {
        frmRecherche* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cboversion->setEditText(QStringLiteral("LXX"));
        w->cboversion_LostFocus();
        QTest::mouseClick(w->txtMots, Qt::LeftButton);
        typing::typeUnicode(w->txtMots, QString::fromUtf8("θεος"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QCOMPARE(w->lblResultat->text(), QStringLiteral(" 6 mots (forme, lemme ou code) dans  5 versets."));
        QCOMPARE(w->resultLines().size(), 5);
    }

    void aClickShowsTheVerseWithItsFrenchTextAsTooltip() {
        search(QStringLiteral("LSG"), QStringLiteral("une lampe"));
        frmRecherche* w = window();
        QCOMPARE(w->resultLines().size(), 1);
        QVERIFY(w->resultLines()[0].startsWith("Psa 119:105 Ta parole est une lampe"));
        QCOMPARE(w->lblResultat->text(), QStringLiteral("2 mots, 1 passage trouvé."));
        clickRow(0);
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Psaumes"));
        QCOMPARE(bible->txtChapitre->text(), QStringLiteral("119"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("105"));
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QVERIFY(bible->txtPassage->toolTip().contains(QStringLiteral("lampe")));
        QVERIFY(bible->isVisible());
    }

    void theBusyMarkKeepsTheAnalysisWindowStill() {
        search(QStringLiteral("LSG"), QStringLiteral("Eternel"));
        frmRecherche* w = window();
        QVERIFY(w->resultLines().size() > 2);
        frmBible* bible = Forms::get<frmBible>();
        const QString verse = bible->txtVerset->text();
        w->txtCode = QStringLiteral("code");
        clickRow(1);
        QCOMPARE(bible->txtVerset->text(), verse);

        // The copy and the chart walk the list under the mark and leave it empty.
        record();
        w->txtCode.clear();
        w->Command1_Click();
        w->btnStats_Click();
        QVERIFY(w->txtCode.isEmpty());
        QCOMPARE(bible->txtVerset->text(), verse);
        QCOMPARE(w->lstResultats->currentIndex().row(), int(w->resultLines().size()) - 1);
        QCOMPARE(targets(), (QStringList{"editor", "fctGraphLSG"}));
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Résultats pour \"Eternel\" dans la totalité de la Bible\r\n")));
        QVERIFY(copied.contains(QStringLiteral("Genèse 2:4")));
        std::ifstream editorCopy(launched_[0].args[0].toStdString(), std::ios::binary);
        QVERIFY(editorCopy.good());
        std::ifstream scratch(std::filesystem::path(user_->path().toStdString()) / "tools/temp.txt", std::ios::binary);
        std::string first;
        std::getline(scratch, first);
        QVERIFY(QString::fromStdString(first).startsWith("Gen 2:4 "));
    }

    // Ctrl+M as the user goes: the version typed (none: kept), the words typed into their box,
    // then Enter.
    static frmRecherche* typeWords(const QString& version, const QString& words) {
        if (!window()->isVisible()) Forms::frmMain()->mnuRechercherCriteres_Click();
        frmRecherche* w = window();
        w->activateWindow();
        if (!version.isEmpty()) typing::typeInto(w->cboversion, version);
        QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
        QTest::keyClick(w->txtMots, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(w->txtMots, words);
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        return w;
    }

    // Ctrl+M in the main window, then a word typed at once: it lands in the words box, and the
    // version box keeps its version.
    void ctrlMGivesTheFirstKeysToTheWordsBox() {
        frmMain* main = Forms::frmMain();
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        frmRecherche* w = window();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("terre"));
        QCOMPARE(w->txtMots->text(), QStringLiteral("terre"));
        QCOMPARE(w->cboversion->currentText(), QStringLiteral("LSG"));
        w->hide();
    }

    // The analysis window's version box names the text its verse shows: the search window's
    // versions and searches leave it alone; a hit clicked is shown there, box and verse together.
    void theAnalysisWindowKeepsItsVersionUntilAHitIsShownThere() {
        frmBible* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText(QStringLiteral("NA27"));
        bible->cboLivre->setEditText(QStringLiteral("Jean"));
        bible->txtChapitre->setText(QStringLiteral("1"));
        bible->txtVerset->setText(QStringLiteral("1"));
        bible->btnGo_Click();
        QVERIFY(!bible->txtPassage->toPlainText().trimmed().isEmpty());
        QCOMPARE(bible->windowTitle(), QStringLiteral("Menu Général - NA27"));
        const auto shown = [bible] {
            return QStringList{bible->cboVersion->currentText(), bible->windowTitle(), bible->txtPassage->toPlainText()};
        };
        const QStringList before = shown();

        frmMain* main = Forms::frmMain();
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(window()->isVisible());
        QCOMPARE(shown(), before);
        frmRecherche* w = typeWords(QStringLiteral("LSG"), QStringLiteral("lumière"));
        QVERIFY(!w->resultLines().isEmpty());
        QCOMPARE(shown(), before);
        w = typeWords(QStringLiteral("TM*"), QString::fromUtf8("אור"));
        QVERIFY(!w->resultLines().isEmpty());
        QCOMPARE(shown(), before);

        clickRow(0);
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("BHS"));
        QCOMPARE(bible->windowTitle(), QStringLiteral("Menu Général - BHS"));
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Genèse"));
        w->hide();
    }

    // Greek capitals are sought as the small letters; an empty box is said, as the query
    // window says it.
    void capitalsAreSmallLettersAndAnEmptyBoxIsSaid() {
        const QStringList small = typeWords(QStringLiteral("NA27"), QString::fromUtf8("λογος"))->resultLines();
        frmRecherche* w = typeWords(QStringLiteral("NA27"), QString::fromUtf8("ΛΟΓΟΣ"));
        QCOMPARE(w->txtMots->text(), QStringLiteral("logoj"));
        QCOMPARE(w->resultLines(), small);
        QVERIFY(messages_.isEmpty());
        typeWords(QStringLiteral("LSG"), QString());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Il n'y a pas de recherche à effectuer."));
    }

    // Letters of another script than the version's are refused as the concordance window refuses
    // them, the box keeping them as typed and nothing listed.
    void aWordInTheOtherScriptIsRefused() {
        const struct {
            const char* version;
            const char* typed;
            const char* said;
        } cases[] = {
            {"TM*", "θεος", "« θ » (U+03B8) ne peut pas être saisi ici : le texte TM* est en hébreu."},
            {"NA27", "שלום", "« ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec."},
            {"LXX", "שלום", "« ש » (U+05E9) ne peut pas être saisi ici : le texte LXX est en grec."},
            {"LSG", "λόγος", "« λ » (U+03BB) ne peut pas être saisi ici : le texte LSG est en caractères latins."},
        };
        for (const auto& c : cases) {
            messages_.clear();
            frmRecherche* w = typeWords(QString::fromUtf8(c.version), QString::fromUtf8(c.typed));
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].text.contains(QString::fromUtf8(c.said)), qPrintable(messages_[0].text));
            QCOMPARE(w->txtMots->text(), QString::fromUtf8(c.typed));
            QVERIFY(w->resultLines().isEmpty());
        }
    }

    // λόγος found under NA27, then another version typed and left with Tab: the box shows the
    // letters typed, not their Greek code in the new version's font, and the NA27 results go.
    void anotherVersionKeepsTheLettersAndDropsTheResults() {
        for (const QString& version : {QStringLiteral("LSG"), QStringLiteral("TM*")}) {
            frmRecherche* w = typeWords(QStringLiteral("NA27"), QString::fromUtf8("λόγος"));
            QVERIFY(!w->resultLines().isEmpty());
            QVERIFY(QTest::qWaitForWindowActive(w));
            typing::typeInto(w->cboversion, version);
            QTest::keyClick(w->cboversion->lineEdit(), Qt::Key_Tab);
            QCOMPARE(w->txtMots->font().family(), version == "TM*" ? QStringLiteral("Bwhebb") : QStringLiteral("MS Sans Serif"));
            QCOMPARE(w->txtMots->text(), QString::fromUtf8("λόγος"));
            QVERIFY(w->resultLines().isEmpty());
            QCOMPARE(w->lblResultat->text(), QString());
            QVERIFY(messages_.isEmpty());
        }
    }

    // A word in Latin letters typed under LSG, TM* then LSG again (each typed and left with Tab):
    // the word comes back as typed, not as the Hebrew letters its code draws under TM*.
    void aLatinWordComesBackFromAHebrewVersion() {
        frmRecherche* w = typeWords(QStringLiteral("LSG"), QStringLiteral("terre"));
        QVERIFY(!w->resultLines().isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (const QString& version : {QStringLiteral("TM*"), QStringLiteral("LSG")}) {
            typing::typeInto(w->cboversion, version);
            QTest::keyClick(w->cboversion->lineEdit(), Qt::Key_Tab);
        }
        QCOMPARE(w->txtMots->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->txtMots->text(), QStringLiteral("terre"));
        messages_.clear();
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QTRY_VERIFY(!w->resultLines().isEmpty());
        QVERIFY(messages_.isEmpty());
    }

    // « Ce livre uniquement »: the list of books opens wide enough for their names; a click on a
    // result brings the analysis window to the front on its verse (Joh 1:4 holds « lumière »).
    void theBookListShowsWholeNamesAndAClickedVerseComesToTheFront() {
        frmRecherche* w = typeWords(QStringLiteral("LSG"), QString());
        QTest::mouseClick(w->optLivre, Qt::LeftButton, {}, QPoint(6, w->optLivre->height() / 2));
        QVERIFY(w->optLivre->isChecked());
        QTest::mouseClick(w->cboRange, Qt::LeftButton, {}, QPoint(w->cboRange->width() - 6, w->cboRange->height() / 2));
        QAbstractItemView* list = w->cboRange->view();
        QTRY_VERIFY(list->isVisible());
        QVERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0),
                 qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(list->sizeHintForColumn(0))));
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());

        typing::typeInto(w->cboRange, QStringLiteral("Jean"));
        messages_.clear();
        typeWords(QString(), QStringLiteral("lumière"));
        const int row = int(w->resultLines().indexOf(QRegularExpression(QStringLiteral("^Joh 1:4\\b.*"))));
        QVERIFY2(row >= 0, qPrintable(w->resultLines().join('|')));
        QVERIFY(w->resultLines().first().startsWith(QStringLiteral("Joh ")));
        const QRect place = w->lstResultats->visualRect(w->resultats->index(row));
        QTest::mouseClick(w->lstResultats->viewport(), Qt::LeftButton, {}, place.center());
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("4"));
        QTRY_VERIFY(bible->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        if (!wm::managedByWindowManager()) QSKIP("no window manager to stack the windows");
        QTRY_VERIFY(wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"})).indexOf(bible->winId()) >
                    wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"})).indexOf(w->winId()));
    }

    // While the desktop starts the editor for the copy (a second here), the window takes no
    // click: one on another range changes nothing behind the message that follows.
    void clicksWhileTheCopyOpensTheEditorAreNotTaken() {
        OpenerStandIn opener;
        opener.answer("#!/bin/sh\n/bin/sleep 1\nexit 0\n");
        frmRecherche* w = typeWords("LSG", QStringLiteral("lumière"));
        QVERIFY(w->optBible->isChecked());
        QVERIFY(!w->resultLines().isEmpty());
        messages_.clear();
        const QPoint nt(6, w->optNT->height() / 2);
        QTest::mouseClick(w->Command1, Qt::LeftButton, {}, w->Command1->rect().center());
        QTest::mouseClick(w->optNT, Qt::LeftButton, {}, nt);
        QVERIFY(w->optBible->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(messages_.size(), 1, 8000);
        QCOMPARE(messages_[0].text, QStringLiteral("Les résultats sont copiés dans le presse-papiers et écrits dans le "
                                                   "fichier tools/recherche.txt."));
        QTest::mouseClick(w->optNT, Qt::LeftButton, {}, nt);
        QVERIFY(w->optNT->isChecked());
    }

    // The copy names the search in the letters the box shows (Greek, Hebrew), with the summary
    // as the label shows it, whole.
    void theCopyWritesTheSearchAsShown() {
        struct Case {
            QString version, typed, shown;
        };
        // The version is typed while the window may not be the active one (no focus change
        // comes then when the box is left): the search still runs on the version's own ranges.
        for (const Case& c : {Case{"LSG", QStringLiteral("lumière"), QStringLiteral("lumière")},
                              Case{"LXX", QString::fromUtf8("θεος"), QString::fromUtf8("θεος")},
                              Case{"NA27", QString::fromUtf8("λόγος"), QString::fromUtf8("λογος")},
                              Case{"TM*", QString::fromUtf8("אלהים"), QString::fromUtf8("אלהים")}}) {
            // The version first, then the whole Bible as the range, then the words.
            if (!window()->isVisible()) Forms::frmMain()->mnuRechercherCriteres_Click();
            typing::typeInto(window()->cboversion, c.version);
            if (window()->optBible->isEnabled() && !window()->optBible->isChecked())
                QTest::mouseClick(window()->optBible, Qt::LeftButton, {}, QPoint(6, window()->optBible->height() / 2));
            frmRecherche* w = typeWords(QString(), c.typed);
            QVERIFY2(!w->resultLines().isEmpty(), qPrintable(c.version));
            record();
            QTest::mouseClick(w->Command1, Qt::LeftButton, {}, w->Command1->rect().center());
            const QStringList copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            QVERIFY2(copied[0].startsWith(QStringLiteral("Résultats pour \"%1\" dans ").arg(c.shown)),
                     qPrintable(copied[0]));
            QCOMPARE(copied[1], w->lblResultat->text());
            QVERIFY2(windowcheck::cutTexts(w).filter(QStringLiteral("lblResultat")).isEmpty(),
                     qPrintable(windowcheck::cutTexts(w).join('|')));
            // The editor's copy is the same text.
            std::ifstream editorCopy(launched_.last().args[0].toStdString(), std::ios::binary);
            const std::string file((std::istreambuf_iterator<char>(editorCopy)), std::istreambuf_iterator<char>());
            QCOMPARE(QString::fromStdString(file), QGuiApplication::clipboard()->text());
            launch::setRecorder({});
            launched_.clear();
        }
    }

    // « Ce livre uniquement » searches a book of the version's list, whatever the case it is typed
    // in; a name the list does not hold is said, and nothing is searched.
    void aBookOutsideTheVersionsListIsSaid() {
        struct Case {
            QString version, book, message;
        };
        const QString chooseOne = QStringLiteral(" : choisissez un livre de la liste.");
        for (const Case& c : {Case{"LSG", "Xyzzy", "Le livre Xyzzy n'existe pas dans la version LSG" + chooseOne},
                              Case{"NA27", "Genèse", "Le livre Genèse n'existe pas dans la version NA27" + chooseOne},
                              Case{"LSG", "", "Choisissez dans la liste le livre où chercher."},
                              Case{"LSG", "jean", ""}}) {
            frmRecherche* w = typeWords(c.version, QString());
            QTest::mouseClick(w->optLivre, Qt::LeftButton, {}, QPoint(6, w->optLivre->height() / 2));
            QVERIFY(w->optLivre->isChecked());
            typing::typeInto(w->cboRange, c.book);
            QTest::keyClick(w->cboRange->lineEdit(), Qt::Key_Delete);  // an empty name leaves nothing selected
            messages_.clear();
            typeWords(QString(), QStringLiteral("Dieu"));
            if (c.message.isEmpty()) {
                QVERIFY(messages_.isEmpty());
                QCOMPARE(w->cboRange->currentText(), QStringLiteral("Jean"));
                QVERIFY2(!w->resultLines().isEmpty() && w->resultLines().first().startsWith(QStringLiteral("Joh 1:1 ")),
                         qPrintable(w->resultLines().join('|')));
                continue;
            }
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, c.message);
            QVERIFY(w->resultLines().isEmpty());
            QCOMPARE(w->lblResultat->text(), QString());
            QCOMPARE(w->cboRange->currentText(), c.book);  // what the user typed stays
        }
    }

    // The chart of a Septuagint search counts its verses by Old Testament book, as the
    // concordance's does; a version without a chart says so.
    void theSeptuagintHasItsChart() {
        frmRecherche* w = typeWords(QStringLiteral("LXX"), QString::fromUtf8("θεος"));
        QVERIFY(!w->resultLines().isEmpty());
        record();
        QTest::mouseClick(w->btnStats, Qt::LeftButton, {}, w->btnStats->rect().center());
        QCOMPARE(targets(), QStringList{QStringLiteral("fctGraphAT")});
        std::ifstream scratch(std::filesystem::path(user_->path().toStdString()) / "tools/temp.txt", std::ios::binary);
        std::string first;
        std::getline(scratch, first);
        QVERIFY2(QString::fromStdString(first).startsWith("Gen 1:1"), first.c_str());
        QVERIFY(messages_.isEmpty());

        launched_.clear();
        typing::typeInto(w->cboversion, QStringLiteral("XYZ"));
        QTest::mouseClick(w->btnStats, Qt::LeftButton, {}, w->btnStats->rect().center());
        QVERIFY(launched_.isEmpty());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QStringLiteral("Le tableau des statistiques n'existe pas pour « XYZ » : il se fait "
                                                   "pour LSG, TM*, NA27 et LXX."));
    }

    // A lemma tick left from a Greek request goes with a version that has no lemma search: the
    // Masoretic word typed by keys, and the main window's statistics, find the verse whose last
    // word it is (Gen 1:1 ends with "הארץ", stored first after the label).
    void aLemmaTickGoesWithAVersionWithoutLemmas() {
        frmRecherche* w = typeWords(QStringLiteral("NA27"), QString::fromUtf8("λογος"));
        QTest::mouseClick(w->chkRacine, Qt::LeftButton, {}, QPoint(6, w->chkRacine->height() / 2));
        QVERIFY(w->chkRacine->isChecked());
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QVERIFY(!w->lblRacine->text().isEmpty());

        // The version typed, the words box reached by Tab (a click there would untick the box).
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        typing::typeInto(w->cboversion, QStringLiteral("TM*"));
        for (int i = 0; i < 30 && QApplication::focusWidget() != w->txtMots; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtMots);
        QVERIFY(!w->chkRacine->isChecked() && !w->chkRacine->isEnabled());
        typing::typeUnicode(w->txtMots, QString::fromUtf8("הארץ"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QCOMPARE(w->resultLines(), QStringList{QStringLiteral("Gen 1:1")});
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        w->close();

        // The main window's box and its statistics button.
        frmMain* main = Forms::frmMain();
        main->show();
        main->activateWindow();
        QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
        typing::typeText(main->txtRecherche, QString::fromUtf8("tm הארץ"));
        QTest::keyClick(main->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(!main->childWindows().isEmpty());
        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        std::ifstream scratch(std::filesystem::path(user_->path().toStdString()) / "tools/temp.txt", std::ios::binary);
        std::string first;
        std::getline(scratch, first);
        QVERIFY2(QString::fromStdString(first).startsWith("Gen 1:1"), first.c_str());
        QChartView* chart = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<QChartView*>(top); view && view->objectName() == "occurrenceChart") chart = view;
        QVERIFY(chart);
        const std::unique_ptr<QChartView> closing(chart);
        const QBarSet* counts = qobject_cast<QBarSeries*>(chart->chart()->series().first())->barSets().first();
        QCOMPARE(counts->at(0), 1.0);  // Genèse
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
    }

    void callersReachTheWindow() {
        // Ctrl+M in the main window.
        Forms::frmMain()->mnuRechercherCriteres_Click();
        QVERIFY(window()->isVisible());
        window()->hide();
        // The Hebrew word menu sets the window up for "TM*" before searching: row "TM*", AT.
        // The word comes without its vowel points and still finds the pointed text.
        frmRecherche::searchFromWordMenu("~yhla", "TM*");
        QVERIFY(window()->resultLines().contains(QStringLiteral("Gen 1:1")));
        QVERIFY(window()->lblResultat->text().endsWith(QStringLiteral(" passages trouvés.")));
    }

    // Ctrl+M: the window offers no minimise button (minimised by the window manager, it took
    // its owner down with it and, once back and closed, left a hidden window holding every
    // click); closed, the program takes the user's clicks again.
    void itOffersNoMinimiseAndClosedLeavesTheProgramFree() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager");
        launch::setRecorder({});
        frmMain* main = Forms::frmMain();
        main->show();
        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main));
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        QPointer<frmRecherche> w = window();
        QTRY_VERIFY(w->isVisible());
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(w.data()));
        QString allowed;
        QVERIFY(QTest::qWaitFor([&] { return (allowed = wm::allowedActions(w)).contains("_NET_WM_ACTION_CLOSE"); }));
        QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed));

        // Closed by its own close label, which hides it and keeps it for the next use.
        QTest::mouseClick(w->btnFermer, Qt::LeftButton, {}, w->btnFermer->rect().center());
        QTRY_VERIFY(!w->isVisible());
        QTRY_VERIFY(!QGuiApplication::modalWindow());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // A click into the main window's search box reaches it.
        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main));
        main->cboVersions->setFocus();
        QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
        QTRY_VERIFY(main->txtRecherche->hasFocus());
    }

    // A version the window does not search, typed into its box: said, nothing searched, and
    // not added to the list. The listed ones are read whatever their letter case.
    void anUnknownVersionIsSaidAndNotListed() {
        frmRecherche* w = window();
        w->show();
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        typing::typeInto(w->cboversion, QStringLiteral("Darby"));
        QTest::keyClick(w->cboversion->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
        typing::typeText(w->txtMots, QStringLiteral("Dieu"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains(QStringLiteral("« Darby »")), qPrintable(messages_[0].text));
        QVERIFY(w->resultLines().isEmpty());
        QCOMPARE(w->cboversion->findText(QStringLiteral("Darby")), -1);
        QCOMPARE(w->cboversion->count(), 4);

        messages_.clear();
        typing::typeInto(w->cboversion, QStringLiteral("lsg"));
        QTest::keyClick(w->cboversion->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(w->txtMots, Qt::LeftButton, {}, w->txtMots->rect().center());
        typing::typeText(w->txtMots, QStringLiteral("Dieu"));
        QTest::keyClick(w->txtMots, Qt::Key_Return);
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
        QCOMPARE(w->cboversion->currentText(), QStringLiteral("LSG"));
        QVERIFY(!w->resultLines().isEmpty());
        QCOMPARE(w->cboversion->count(), 4);
    }

    void aMissingTextSaysSo() {
        window();
        messages_.clear();
        setDataFolder(DataFolder(user_->path().toStdString() + "/none", user_->path().toStdString()));
        search(QStringLiteral("LSG"), QStringLiteral("Dieu"));
        QVERIFY(window()->resultLines().isEmpty());
        QCOMPARE(window()->lblResultat->text(), QStringLiteral("1 mot, 0 passage trouvé."));
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.contains(QStringLiteral("lsgfr.txt")));
    }
};

ORVANEL_UI_TEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
