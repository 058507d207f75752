// The list concordance window: a search fills the list and the label, a click shows the verse
// through the analysis window, the copy goes to the editor, and the callers that open it.
#include "core/catalogue/unicode_input.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "opener_stand_in.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

// The main window under HH, a word typed in Unicode into its search box, Enter.
frmMain* homerSearchFromTheMainBox(const QString& word) {
    launch::setRecorder({});
    frmMain* main = Forms::frmMain();
    main->show();
    typing::typeInto(main->cboVersions, QStringLiteral("HH"));
    QTest::keyClick(main->cboVersions->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
    QTest::keyClick(main->txtRecherche, Qt::Key_A, Qt::ControlModifier);
    typing::typeUnicode(main->txtRecherche, word);
    QTest::keyClick(main->txtRecherche, Qt::Key_Return);
    return main;
}

}  // namespace

class ConcordanceWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<launch::Request> launched_;
    QList<MessageRequest> messages_;

    static frmVoruDurodu* window() { return Forms::get<frmVoruDurodu>(); }
    static void search(const QString& version, const QString& word) {
        frmVoruDurodu* w = window();
        w->cboVersion->setEditText(version);
        w->txtRecherche->setText(word);
        w->btnRechercher_Click();
    }
    // The user picks a text, clicks into the search box, types the word on their keyboard and
    // presses Enter. Counts checked with grep against the sample data.
    static void typeAndEnter(const QString& version, const QString& word) {
        frmVoruDurodu* w = window();
        w->show();
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        QLineEdit* list = w->cboVersion->lineEdit();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(list, version);
        QCOMPARE(w->cboVersion->currentText(), version);
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton, {}, w->txtRecherche->rect().center());
        QTest::keyClick(w->txtRecherche, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(w->txtRecherche, word);
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
    }

    static QStringList lines() {
        QStringList out;
        for (int i = 0; i < window()->lstResultat->count(); ++i) out << window()->lstResultat->item(i)->text();
        return out;
    }

private slots:
    void initTestCase() { setMessageHook([this](const MessageRequest& m) { messages_ << m; }); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        launched_.clear();
        messages_.clear();
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
    }

    void loadsWithItsTextList() {
        frmVoruDurodu* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Concordance VoroVuzari"));
        QCOMPARE(w->cboVersion->count(), 21);
        QCOMPARE(w->cboVersion->itemText(20), QStringLiteral("Homère / Hésiode"));
        QCOMPARE(w->cboVersion->currentText(), QStringLiteral("NA27"));
        w->txtRecherche_MouseMove();
        QCOMPARE(w->txtRecherche->toolTip(), QStringLiteral("Précéder un mot de ')' pour une recherche lemmatique."));
        w->cboVersion->setEditText(QStringLiteral("WH+"));
        w->txtRecherche->setText(QStringLiteral("lo,goj"));
        w->cboVersion_LostFocus();
        QCOMPARE(w->txtRecherche->text(), QString());
        QCOMPARE(w->txtRecherche->font().family(), QStringLiteral("Bwgrkn"));
    }

    void kjvSearchListsVersesAndAClickShowsOne() {
        search(QStringLiteral("KJV"), QStringLiteral("God"));
        frmVoruDurodu* w = window();
        const QStringList found = lines();
        QVERIFY(found.size() > 1000);
        QVERIFY2(found.first().startsWith(QStringLiteral("Gen 1:1  In the beginning God")), qPrintable(found.first()));
        QVERIFY(found.first().endsWith(QStringLiteral("...")));
        QVERIFY(w->lblResultat->text().contains(QStringLiteral(" occurrences dans  ")));

        w->txtRecherche->setText(QStringLiteral("god"));  // selected whatever the case in the verse
        w->lstResultat->setCurrentRow(0);
        QVERIFY2(w->txtTxt->toPlainText().contains(QStringLiteral("In the beginning God created")),
                 qPrintable(w->txtTxt->toPlainText()));
        QCOMPARE(w->txtTxt->textCursor().selectedText(), QStringLiteral("God"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Concordance RuvoDavere : ") +
                                       Forms::get<frmBible>()->lblChapitre->text());
        QVERIFY(w->windowTitle().contains(QStringLiteral("1:1")));
        QVERIFY2(w->txtTxt->toolTip().endsWith(QStringLiteral(" (LSG)")) && w->txtTxt->toolTip().size() > 20,
                 qPrintable(w->txtTxt->toolTip()));
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("KJV"));
        QVERIFY(w->height() > w->lstResultat->geometry().bottom() + w->txtTxt->height() / 2);
    }

    // A clicked hit leaves the analysis window on the concordance's own text, whether the French
    // text holds the passage (its verse as the tooltip) or not (no tooltip, nothing said).
    void aClickedHitStaysInTheConcordanceText() {
        const struct {
            const char* version;
            const char* line;
            const char* book;
            bool french;  // lsgfr.txt holds the passage
        } cases[] = {
            {"Flavius Josèphe", "Ant 1:27 ", "Antiquités judaïques", false},
            {"LXX", "Gen 1:3 ", "Genèse", true},
            {"APF-G", "HV1 1:1 ", "Hermas - Vision 1", false},
        };
        for (const auto& c : cases) {
            frmVoruDurodu* w = window();
            w->show();
            w->cboVersion->setEditText(QString::fromUtf8(c.version));
            w->lstResultat->clear();
            w->lstResultat->addItem(QStringLiteral("Gen 1:1 "));
            w->lstResultat->addItem(QString::fromUtf8(c.line));
            messages_.clear();
            const QRect row = w->lstResultat->visualItemRect(w->lstResultat->item(1));
            QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {}, row.center());
            frmBible* bible = Forms::get<frmBible>();
            QCOMPARE(bible->cboVersion->currentText(), QString::fromUtf8(c.version));
            QCOMPARE(bible->cboLivre->currentText(), QString::fromUtf8(c.book));
            QVERIFY2(!w->txtTxt->toPlainText().trimmed().isEmpty(), c.version);
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_.first().text));
            QCOMPARE(w->txtTxt->toolTip().endsWith(QStringLiteral(" (LSG)")), c.french);
            Forms::unloadAll();
        }
    }

    // Hebrew typed without points finds the verses that the pointed word finds.
    void hebrewTypedWithoutPointsFindsItsVerses() {
        const QStringList verses{QStringLiteral("Gen 1:1 "), QStringLiteral("Gen 1:2 "), QStringLiteral("Gen 1:3 "),
                                 QStringLiteral("Gen 1:4 "), QStringLiteral("Gen 1:5 ")};
        for (const char* typed : {"אלהים", "אֱלֹהִים"}) {
            typeAndEnter(QStringLiteral("BHS"), QString::fromUtf8(typed));
            QCOMPARE(lines(), verses);
            QVERIFY2(window()->lblResultat->text().startsWith(QStringLiteral(" 6 occurrences dans")) &&
                         window()->lblResultat->text().contains(QStringLiteral(" 5 versets")),
                     qPrintable(window()->lblResultat->text()));
        }
        QVERIFY(messages_.isEmpty());
    }

    // A Hebrew term finds the words beginning with it, not those ending with it: הים ends the six
    // אלהים and לה ends לילה; אור stands twice as a word in Genèse 1:3 (python on wtt.txt).
    void hebrewFindsWordsBeginningWithTheTerm() {
        const struct {
            const char* typed;
            QStringList lines;
            const char* label;
        } cases[] = {
            {"הים", {}, " 0 occurrences dans  0 versets. (début de mot, consonnes seules)"},
            {"לה", {}, " 0 occurrences dans  0 versets. (début de mot, consonnes seules)"},
            {"אור", {QStringLiteral("Gen 1:3 ")}, " 2 occurrences dans  1 verset. (début de mot, consonnes seules)"},
            {"אוֹר", {QStringLiteral("Gen 1:3 ")}, " 2 occurrences dans  1 verset. (début de mot)"},
        };
        for (const auto& c : cases) {
            typeAndEnter(QStringLiteral("BHS"), QString::fromUtf8(c.typed));
            QCOMPARE(lines(), c.lines);
            QCOMPARE(window()->lblResultat->text(), QString::fromUtf8(c.label));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The count line with its note (« (début de mot) », « (mot ou partie de mot, capitales
    // confondues) ») is read whole inside the window, at its first size and once a hit's verse
    // has made it taller: its lines stay a letter clear of the right edge (a line drawn up to
    // the edge lost its last letters there), and the label lies above the list, as high as its
    // lines.
    void countLineWithItsNoteShowsWholeInsideTheWindow() {
        const auto problem = [this]() -> QString {
            frmVoruDurodu* w = window();
            QLabel* label = w->lblResultat;
            const QFontMetrics metrics(label->font());
            const QRect drawn =
                metrics.boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text())
                    .translated(label->pos());
            if (drawn.left() >= 0 && drawn.right() + metrics.averageCharWidth() <= w->width() &&
                drawn.top() >= label->y() && drawn.bottom() <= label->geometry().bottom() &&
                label->geometry().bottom() < w->lstResultat->geometry().top())
                return {};
            return QStringLiteral("%1: text %2,%3..%4,%5 in a window %6 wide, label %7..%8, list from %9")
                .arg(label->text())
                .arg(drawn.left())
                .arg(drawn.top())
                .arg(drawn.right())
                .arg(drawn.bottom())
                .arg(w->width())
                .arg(label->geometry().top())
                .arg(label->geometry().bottom())
                .arg(w->lstResultat->geometry().top());
        };
        for (const auto& [version, word] : {std::pair{"LSG", "terre"}, std::pair{"Vulgate", ","}, std::pair{"NET", "Let"}}) {
            typeAndEnter(QString::fromLatin1(version), QString::fromLatin1(word));
            frmVoruDurodu* w = window();
            QTRY_VERIFY(w->lstResultat->count() > 0);
            QVERIFY2(w->lblResultat->text().contains(QLatin1Char('(')), qPrintable(w->lblResultat->text()));
            QTRY_VERIFY2(problem().isEmpty(), qPrintable(problem()));
            const int height = w->height();
            QListWidgetItem* hit = w->lstResultat->item(0);
            QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {}, w->lstResultat->visualItemRect(hit).center());
            QTRY_VERIFY(w->height() > height);
            QTRY_VERIFY2(problem().isEmpty(), qPrintable(problem()));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The Septuagint's text is searched, not its lemmas nor its parsing codes: θεὸς, θεός, and
    // twice θεὸς in 1:4 (python on the forms of lxx.txt); ἦν's lemma and a code are in no verse.
    void septuagintSearchesItsTextAlone() {
        const struct {
            const char* typed;
            QStringList lines;
            const char* label;
        } cases[] = {
            {"θεος", {"Gen 1:1 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}, " 5 occurrences dans  4 versets."},
            {"ειμι", {}, " 0 occurrences dans  0 versets."},
            {"nnmsc", {}, " 0 occurrences dans  0 versets."},
        };
        for (const auto& c : cases) {
            typeAndEnter(QStringLiteral("LXX"), QString::fromUtf8(c.typed));
            QCOMPARE(lines(), c.lines);
            QCOMPARE(window()->lblResultat->text(), QString::fromUtf8(c.label));
        }
        QVERIFY(messages_.isEmpty());
    }

    // The Vulgate writes "," as "~": the list shows the comma, as the pages do.
    void vulgateLinesShowTheirCommas() {
        typeAndEnter(QStringLiteral("Vulgate"), QStringLiteral("vacua"));
        const QStringList found = lines();
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().startsWith(QStringLiteral("Gen 1:2  Terra autem erat inanis et vacua, et tenebr")) &&
                     !found.first().contains(QLatin1Char('~')),
                 qPrintable(found.first()));
    }

    // A French word after an elision ("l'abîme", Genèse 1:2) is a word.
    void aFrenchWordAfterAnElisionIsFound() {
        typeAndEnter(QStringLiteral("LSG"), QStringLiteral("abîme"));
        const QStringList found = lines();
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().startsWith(QStringLiteral("Gen 1:2  La terre")), qPrintable(found.first()));
        QVERIFY2(window()->lblResultat->text().startsWith(QStringLiteral(" 1 occurrence")) &&
                     window()->lblResultat->text().contains(QStringLiteral(" 1 verset")),
                 qPrintable(window()->lblResultat->text()));
        QVERIFY(messages_.isEmpty());
    }

    void afterACopyClicksShowNothingUntilTheSearchBoxIsClicked() {
        frmVoruDurodu* w = window();
        w->txtRecherche->setText(QStringLiteral("x"));
        w->lblResultat->setText(QStringLiteral(" 3 occurrences dans  3 versets"));
        w->lstResultat->addItems({QStringLiteral("Mat 1:1 "), QStringLiteral("Mat 1:5 "), QStringLiteral("Mar 2:3 ")});
        w->Command3_Click();
        const QString expected = QStringLiteral("Résultats pour \"x\"\r\n 3 occurrences dans  3 versets\r\n\r\n"
                                                "Matthieu 1:1, 1:5, Marc 2:3.");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QStringLiteral("editor"));
        std::ifstream file(launched_[0].args[0].toStdString(), std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(file)), {});
        QCOMPARE(QString::fromUtf8(written), expected);
        QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));

        w->lstResultat->setCurrentRow(1);
        QCOMPARE(w->txtTxt->toPlainText(), QString());
        QVERIFY(!Forms::isLoaded<frmBible>() || Forms::get<frmBible>()->txtChapitre->text() != QStringLiteral("1") ||
                Forms::get<frmBible>()->txtVerset->text() != QStringLiteral("5"));

        w->txtRecherche_Click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Concordance RuvoDavere"));
        QCOMPARE(w->lstResultat->count(), 0);
        QCOMPARE(w->lblResultat->text(), QString());
        QCOMPARE(w->cboVersion->count(), 21);
    }

    // The copy of a search typed and run by hand: one blank after each comma of the references
    // (λόγος: Joh 1:1 and 1:14 of na27.txt).
    void theCopyPutsOneBlankAfterEachComma() {
        typeAndEnter(QStringLiteral("NA27"), QString::fromUtf8("λόγος"));
        QCOMPARE(lines(), (QStringList{QStringLiteral("Joh 1:1 "), QStringLiteral("Joh 1:14 ")}));
        QTest::mouseClick(window()->Command3, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.endsWith(QStringLiteral("\r\n\r\nJean 1:1, 1:14.")), qPrintable(copied));
    }

    // « Copier » clicked after a search typed by hand, the desktop's opener (a stand-in for
    // xdg-open) finding no program, then one that opens the copy: one message each time, that
    // says where the copy went and why no editor shows it; with an editor, where it went the
    // first time only.
    void theCopySaysOneMessage() {
        OpenerStandIn opener;
        launch::setRecorder({});
        typeAndEnter(QStringLiteral("NA27"), QString::fromUtf8("λόγος"));
        QCOMPARE(lines().size(), 2);
        const QString copied = QString::fromUtf8(
            "Les résultats sont copiés dans le presse-papiers et écrits dans le fichier tools/concordance.txt.");
        const auto copy = [&] {
            messages_.clear();
            QTest::mouseClick(window()->Command3, Qt::LeftButton);
            QTRY_VERIFY(!QApplication::overrideCursor());
            QTest::qWait(100);
        };
        opener.answer(OpenerStandIn::kNoProgram);
        for (int i = 0; i < 2; ++i) {
            copy();
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, copied + QString::fromUtf8(" Aucun programme n'est installé pour ouvrir le "
                                                                   "fichier « tools/concordance.txt »."));
        }
        opener.answer(OpenerStandIn::kOpens);
        copy();
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, copied);
        copy();
        QCOMPARE(messages_.size(), 0);
    }

    // The chart marks the caption; a search started elsewhere (here the main window's box under
    // HH) lifts the mark, and a click on its line shows the verse (ILI 1:1 of hhj.txt).
    void aSearchStartedElsewhereLiftsTheMark() {
        typeAndEnter(QStringLiteral("LSG"), QStringLiteral("lumière"));
        frmVoruDurodu* w = window();
        QVERIFY(w->lstResultat->count() > 0);
        QTest::mouseClick(w->btnStats, Qt::LeftButton);
        QCOMPARE(launched_.last().target, QStringLiteral("fctGraphLSG"));
        QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));
        QTest::mouseClick(w->Command2, Qt::LeftButton);  // "+": the search window instead
        QVERIFY(!w->isVisible());
        Forms::get<frmRecherche>()->close();

        homerSearchFromTheMainBox(QString::fromUtf8("μῆνιν"));
        QTRY_VERIFY(w->isVisible());
        QVERIFY2(!w->windowTitle().contains(QLatin1Char('*')), qPrintable(w->windowTitle()));
        QCOMPARE(lines(), QStringList{QStringLiteral("ILI 1:1 ")});

        QListWidgetItem* hit = w->lstResultat->item(0);
        QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {}, w->lstResultat->visualItemRect(hit).center());
        QVERIFY2(w->windowTitle().endsWith(QStringLiteral(": Homère - Iliade 1:1")), qPrintable(w->windowTitle()));
        const QString verse = QString::fromStdString(
            legacyToUnicode(fromQt(w->txtTxt->toPlainText()), fromQt(w->txtTxt->font().family())));
        QVERIFY2(verse.contains(QString::fromUtf8("μῆνιν ἄειδε θεὰ Πηληϊάδεω Ἀχιλῆος")), qPrintable(verse));
    }

    // Greek capitals are sought as small letters where the text is searched in small letters:
    // ΛΟΓΟΣ is λόγος (4 times in Joh 1:1 and 1:14 of na27.txt). The corpora compare the letter
    // case typed, so a capital stays one: Τοῖς begins jos.txt's Ant 1:1 and Διά apfg.txt's
    // 1Cl 1:1, neither holds διά, and ΘΕΟΥ is no θεοῦ there.
    void greekCapitalsFindTheirWord() {
        const struct {
            const char* version;
            const char* typed;
            QStringList lines;
            const char* label;
        } cases[] = {
            {"NA27", "ΛΟΓΟΣ", {"Joh 1:1 ", "Joh 1:14 "}, "4 occurrences dans 2 versets."},
            {"NA27", "λόγος", {"Joh 1:1 ", "Joh 1:14 "}, "4 occurrences dans 2 versets."},
            {"Flavius Josèphe", "Τοῖς", {"Ant 1:1 "}, " 1 occ / 1 verset. (début de mot, accents confondus)"},
            {"Flavius Josèphe", "ΘΕΟΥ", {}, " 0 occ / 0 versets. (début de mot, accents confondus)"},
            {"APF-G", "Διά", {"1Cl 1:1 "}, " 1 occ /  1 verset. (début de mot, accents confondus)"},
            {"APF-G", "διά", {}, " 0 occ /  0 versets. (début de mot, accents confondus)"},
        };
        for (const auto& c : cases) {
            typeAndEnter(QString::fromUtf8(c.version), QString::fromUtf8(c.typed));
            QCOMPARE(lines(), c.lines);
            QCOMPARE(window()->lblResultat->text(), QString::fromUtf8(c.label));
        }
        QVERIFY(messages_.isEmpty());
    }

    // Homer and Hesiod: the box and the copy keep the accents typed (θεά, not « θεα, »).
    void homerBoxAndCopyKeepTheWordTyped() {
        const struct {
            const char* typed;
            const char* box;
        } cases[] = {{"θεά", "qea/"}, {"καί", "kai/"}};
        for (const auto& c : cases) {
            typeAndEnter(QStringLiteral("Homère / Hésiode"), QString::fromUtf8(c.typed));
            frmVoruDurodu* w = window();
            if (c.box == std::string_view("qea/")) QCOMPARE(lines(), QStringList{QStringLiteral("ILI 1:1 ")});
            QCOMPARE(w->txtRecherche->text(), QString::fromLatin1(c.box));
            QCOMPARE(QString::fromStdString(legacyToUnicode(c.box, fromQt(w->txtRecherche->font().family()))),
                     QString::fromUtf8(c.typed));
            QTest::mouseClick(w->Command3, Qt::LeftButton);
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY2(copied.startsWith(QStringLiteral("Résultats pour \"") + QString::fromUtf8(c.typed) + "\""),
                     qPrintable(copied));
        }
    }

    // A text name typed that the window does not know is said as unknown, whatever the letters
    // of the word (a Greek word is not said to be in the wrong letters for it); the box keeps
    // the word as typed and the list of an earlier search goes.
    void anUnknownTextIsSaidWhateverTheLetters() {
        const QString logos = QString::fromUtf8("λογος");
        for (const QString& word : {logos, QStringLiteral("logos"), QString::fromUtf8("אור")}) {
            typeAndEnter(QStringLiteral("LSG"), QStringLiteral("Dieu"));
            QVERIFY(!lines().isEmpty());
            messages_.clear();
            typeAndEnter(QStringLiteral("--NA27"), word);
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
            QCOMPARE(window()->lblResultat->text(), QStringLiteral("Texte inconnu : --NA27."));
            QCOMPARE(lines(), QStringList());
            QCOMPARE(window()->txtRecherche->text(), word);
        }
    }

    // An empty box, or one of blanks, is said as the query window says it.
    void anEmptySearchIsSaid() {
        for (const QString& typed : {QString(), QStringLiteral("   ")}) {
            messages_.clear();
            typeAndEnter(QStringLiteral("LSG"), typed);
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QStringLiteral("Il n'y a pas de recherche à effectuer."));
        }
    }

    void everySearchResetsListAndLabel() {
        QTemporaryDir data;
        const std::filesystem::path lsg = std::filesystem::path(data.path().toStdString()) / "modules/LSG/lsgfr.txt";
        std::filesystem::create_directories(lsg.parent_path());
        std::ofstream(lsg, std::ios::binary) << "Gen 1:1 Au commencement, Dieu cr\xE9""a; dieu dit.\r\n";
        setDataFolder(DataFolder(data.path().toStdString(), user_->path().toStdString()));

        search(QStringLiteral("LSG"), QStringLiteral("dieu"));
        QCOMPARE(lines(), QStringList{toQt("Gen 1:1  Au commencement, Dieu cr\xE9""a; dieu dit....")});
        // "Dieu" finds the verse; beyond the first, only "dieu" in the letter case typed counts.
        QCOMPARE(window()->lblResultat->text(), QString::fromUtf8(" 1 occurrence dans  1 verset (début de mot)"));

        std::filesystem::remove(lsg);
        search(QStringLiteral("LSG"), QStringLiteral("dieu"));
        QCOMPARE(lines(), QStringList());
        QVERIFY2(window()->lblResultat->text().startsWith(QStringLiteral("Fichier introuvable")),
                 qPrintable(window()->lblResultat->text()));

        search(QStringLiteral("TM*"), QStringLiteral("dieu"));
        QCOMPARE(window()->lblResultat->text(), QStringLiteral("Texte inconnu : TM*."));

        // Homer and Hesiod have a search of their own over hhj.txt.
        const auto hhj = std::filesystem::path(data.path().toStdString()) / "modules" / "HH" / "hhj.txt";
        std::filesystem::create_directories(hhj.parent_path());
        std::ofstream(hhj, std::ios::binary) << "ILI 1:1 mh=nin a)/eide, mh=nin\r\nILI 1:2 mh=nin.\r\n";
        search(QStringLiteral("Homère / Hésiode"), QStringLiteral(" mhnin "));
        QCOMPARE(lines(), QStringList{QStringLiteral("ILI 1:1 ")});
        QCOMPARE(window()->lblResultat->text(), QStringLiteral("2 occurrences dans 1 verset."));
        QCOMPARE(window()->txtRecherche->text(), QStringLiteral("mhnin"));
        QCOMPARE(window()->txtRecherche->font().family(), QStringLiteral("SPIonic"));
        std::filesystem::remove(hhj);
        search(QStringLiteral("Homère / Hésiode"), QStringLiteral("mhnin"));
        QCOMPARE(lines(), QStringList());
        QVERIFY(window()->lblResultat->text().contains(QStringLiteral("hhj.txt")));

        // An empty box changes nothing.
        window()->lstResultat->addItem(QStringLiteral("Gen 1:1 "));
        search(QStringLiteral("LSG"), QString());
        QCOMPARE(lines(), QStringList{QStringLiteral("Gen 1:1 ")});
    }

    // As the user does it: the text typed into the list of texts, a click into the search box,
    // the word typed and Enter. Homer and Hesiod list each line that holds the word once.
    void homerSearchTypedAndEnteredListsItsLines() {
        QTemporaryDir data;
        const auto hhj = std::filesystem::path(data.path().toStdString()) / "modules" / "HH" / "hhj.txt";
        std::filesystem::create_directories(hhj.parent_path());
        std::ofstream(hhj, std::ios::binary) << "ILI 1:1 mh=nin a)/eide, mh=nin\r\nILI 1:2 mh=nin.\r\n"
                                                "ODY 1:1 a)/ndra moi mh=nin\r\n";
        setDataFolder(DataFolder(data.path().toStdString(), user_->path().toStdString()));
        typeAndEnter(QStringLiteral("Homère / Hésiode"), QStringLiteral("mhnin"));
        frmVoruDurodu* w = window();

        QCOMPARE(lines(), (QStringList{QStringLiteral("ILI 1:1 "), QStringLiteral("ODY 1:1 ")}));
        QCOMPARE(w->lblResultat->text(), QStringLiteral("3 occurrences dans 2 versets."));
        QVERIFY(messages_.isEmpty());
    }

    void aCorpusHitIsHandedOnUnderItsWorkTitle() {
        frmVoruDurodu* w = window();
        w->cboVersion->setEditText(QStringLiteral("APF-G"));
        w->lstResultat->addItem(QStringLiteral("HV1 1:1 "));
        w->lstResultat->setCurrentRow(0);
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboLivre->currentText(), QStringLiteral("Hermas - Vision 1"));
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("APF-G"));
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Concordance RuvoDavere : ")));
    }

    void callersOpenItModalOrRunAndShown() {
        launch::setRecorder({});
        launch::frmVoruDurodu_Open(QStringLiteral("LSG"));
        QVERIFY(window()->isVisible());
        QVERIFY(window()->isModal());
        QCOMPARE(window()->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(window()->lstResultat->count(), 0);
        window()->hide();
        QVERIFY(!window()->isModal());

        launch::frmVoruDurodu_Search(QStringLiteral("WEB"), QStringLiteral("Jesus"));
        QVERIFY(window()->isVisible());
        QVERIFY(window()->lstResultat->count() > 100);
        QVERIFY(window()->lstResultat->item(0)->text().startsWith(QStringLiteral("Mat 1:1  ")));
    }

    void wordMenuLemmaSearches() {
        // The verse on display left its parsed items in the scratch file.
        std::filesystem::create_directories(user_->filePath("modules/WHpars").toStdString());
        std::ofstream(user_->filePath("modules/WHpars/morphwh.txt").toStdString())
            << "o` o` (dnms)\r\nqeo.j qeo,j (nnmsc)\r\n";
        frmVoruDurodu* w = window();

        // All forms in NA27: the lemma in the search box, Greek italic, the window modal.
        launch::setRecorder({});
        targets::lemmaSearch("qeo.j", "NA27", false);
        QVERIFY(w->isVisible() && w->isModal());
        QCOMPARE(w->txtRecherche->text(), QStringLiteral("qeo,j"));
        QCOMPARE(w->txtRecherche->font().family(), QStringLiteral("Bwgrkn"));
        QVERIFY(w->txtRecherche->font().italic());
        QCOMPARE(w->cboVersion->currentText(), QStringLiteral("NA27"));
        QCOMPARE(lines(),
                 (QStringList{"Joh 1:1 ", "Joh 1:2 ", "Joh 1:6 ", "Joh 1:12 ", "Joh 1:13 ", "Joh 1:18 ", "Joh 3:16 "}));
        w->hide();

        // The root in the Septuagint: the items of the NA27 lemma in the parsed Septuagint.
        targets::lemmaSearch("qeo.j", "NA27", true);
        QCOMPARE(w->cboVersion->currentText(), QStringLiteral("LXX"));
        QCOMPARE(lines(), (QStringList{"Gen 1:1 ", "Gen 1:2 ", "Gen 1:3 ", "Gen 1:4 ", "Gen 1:5 "}));
        w->hide();

        // A word the verse does not hold: no lemma, an empty list under the message.
        targets::lemmaSearch("xyz", "LXX", false);
        QVERIFY(lines().isEmpty());
        QVERIFY(w->lblResultat->text().startsWith(QStringLiteral("Aucun lemme")));
        QVERIFY(messages_.isEmpty());
    }

    // A verse is found whatever the letter case; its occurrences are those in the case typed,
    // at least one (python on asv.txt: Jean 1:7-1:9 hold "Light", 1:5 "light" and "Light").
    void occurrencesCountTheLetterCaseTyped() {
        const struct {
            const char* typed;
            const char* label;
        } cases[] = {
            {"light", " 18 occurrences dans  13 versets (début de mot)"},
            {"Light", " 14 occurrences dans  13 versets (début de mot)"},
        };
        for (const auto& c : cases) {
            typeAndEnter(QStringLiteral("ASV"), QString::fromUtf8(c.typed));
            QCOMPARE(lines().size(), 13);
            QCOMPARE(window()->lblResultat->text(), QString::fromUtf8(c.label));
        }
    }

    // A click on a Hebrew hit selects the word sought, found by its letters: the verse is
    // stored last word first, so its start is the verse's last word (~yhil{a/ in Gen 1:1 and
    // 1:2 of wtt.txt).
    void aHebrewHitSelectsTheWordSought() {
        typeAndEnter(QStringLiteral("BHS"), QString::fromUtf8("אלהים"));
        frmVoruDurodu* w = window();
        QVERIFY(w->lstResultat->count() >= 2);
        for (int row : {0, 1}) {
            QListWidgetItem* hit = w->lstResultat->item(row);
            QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {},
                              w->lstResultat->visualItemRect(hit).center());
            QTRY_VERIFY(w->windowTitle().contains(QStringLiteral("1:%1").arg(row + 1)));
            QCOMPARE(w->txtTxt->selectedText(), QStringLiteral("~yhil{a/"));
        }
    }

    // A word in the other script of the Bible texts is refused with a message, as a character
    // the box cannot take is, and the box keeps it; nothing is searched.
    void aWordInTheOtherScriptIsRefused() {
        const struct {
            const char* version;
            const char* typed;
            const char* said;
        } cases[] = {
            {"NA27", "שלום", "« ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec."},
            {"BHS", "λόγος", "« λ » (U+03BB) ne peut pas être saisi ici : le texte BHS est en hébreu."},
            // A translation holds neither script.
            {"LSG", "λόγος", "« λ » (U+03BB) ne peut pas être saisi ici : le texte LSG est en caractères latins."},
            {"ASV", "שלום", "« ש » (U+05E9) ne peut pas être saisi ici : le texte ASV est en caractères latins."},
        };
        for (const auto& c : cases) {
            messages_.clear();
            typeAndEnter(QString::fromUtf8(c.version), QString::fromUtf8(c.typed));
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].text.contains(QString::fromUtf8(c.said)), qPrintable(messages_[0].text));
            QCOMPARE(window()->txtRecherche->text(), QString::fromUtf8(c.typed));
            QCOMPARE(window()->lstResultat->count(), 0);
            QCOMPARE(window()->lblResultat->text(), QString());
        }
    }

    // After a Hebrew hit (right to left, right-aligned), the verse of a Greek, Latin or French
    // hit reads left to right from the left edge again.
    void aVerseAfterAHebrewOneIsLeftAligned() {
        const auto clickFirstHit = [] {
            frmVoruDurodu* w = window();
            QTRY_VERIFY(w->lstResultat->count() > 0);
            QListWidgetItem* hit = w->lstResultat->item(0);
            const QString before = w->windowTitle();
            QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {},
                              w->lstResultat->visualItemRect(hit).center());
            QTRY_VERIFY(w->windowTitle() != before);
        };
        typeAndEnter(QStringLiteral("BHS"), QString::fromUtf8("אלהים"));
        clickFirstHit();
        QVERIFY(window()->txtTxt->document()->defaultTextOption().alignment() & Qt::AlignRight);
        const struct {
            const char* version;
            const char* word;
        } cases[] = {{"NA27", "λόγος"}, {"Vulgate", "Deus"}, {"LSG", "Dieu"}};
        for (const auto& c : cases) {
            typeAndEnter(QString::fromUtf8(c.version), QString::fromUtf8(c.word));
            clickFirstHit();
            const QTextOption option = window()->txtTxt->document()->defaultTextOption();
            QVERIFY2(!(option.alignment() & Qt::AlignRight), c.version);
            QVERIFY2(!(QTextCursor(window()->txtTxt->document()).blockFormat().alignment() & Qt::AlignRight),
                     c.version);
        }
    }

    // A search from the main window's box replaces the list: the verse of a hit of the earlier
    // list and its caption go with it.
    void aSearchFromTheMainBoxTakesAwayTheEarlierVerse() {
        typeAndEnter(QString::fromUtf8("Homère / Hésiode"), QString::fromUtf8("θεά"));
        frmVoruDurodu* w = window();
        QTRY_VERIFY(w->lstResultat->count() > 0);
        QListWidgetItem* hit = w->lstResultat->item(0);
        QTest::mouseClick(w->lstResultat->viewport(), Qt::LeftButton, {}, w->lstResultat->visualItemRect(hit).center());
        QTRY_VERIFY(w->windowTitle().contains(QStringLiteral("1:1")));
        QVERIFY(!w->txtTxt->toPlainText().isEmpty());
        const int withVerse = w->height();
        QTest::mouseClick(w->Command2, Qt::LeftButton);  // "+"
        QVERIFY(!w->isVisible());
        Forms::get<frmRecherche>()->close();

        homerSearchFromTheMainBox(QString::fromUtf8("καί"));
        QTRY_VERIFY(w->isVisible());
        QVERIFY(w->lstResultat->count() > 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Concordance RuvoDavere"));
        QCOMPARE(w->txtTxt->toPlainText(), QString());
        // The window manager may apply the smaller size a moment after the window shows.
        QTRY_VERIFY2(w->height() < withVerse, qPrintable(QStringLiteral("%1 / %2").arg(w->height()).arg(withVerse)));
    }

    // Greek typed in Unicode in the main box under HH: both boxes show it with its accent
    // (καί: "kai," in the searches' code, whose "," the SPIonic font drew as a comma).
    void aHomerSearchFromTheMainBoxKeepsTheAccent() {
        frmMain* main = homerSearchFromTheMainBox(QString::fromUtf8("καί"));
        frmVoruDurodu* w = window();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->txtRecherche->font().family(), QStringLiteral("SPIonic"));
        QCOMPARE(QString::fromStdString(legacyToUnicode(fromQt(w->txtRecherche->text()), "SPIonic")),
                 QString::fromUtf8("καί"));
        QCOMPARE(main->txtRecherche->text(), QString::fromUtf8("καί"));
    }

    // Ctrl+Z after "+" hid the window: a fixed tool window without minimise and maximise
    // buttons, its grey title in Greek letters (the Symbol font), and no list of the text
    // searched before under the text it now names.
    void ctrlZShowsTheToolWindowWithItsOwnText() {
        typeAndEnter(QStringLiteral("NA27"), QString::fromUtf8("λόγος"));
        frmVoruDurodu* w = window();
        QVERIFY(w->lstResultat->count() > 0);
        QTest::mouseClick(w->Command3, Qt::LeftButton);  // the copy marks the caption
        QTest::mouseClick(w->Command2, Qt::LeftButton);  // "+"
        QVERIFY(!w->isVisible());
        Forms::get<frmRecherche>()->close();

        launch::setRecorder({});
        frmMain* main = Forms::frmMain();
        main->show();
        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main));
        QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(w->lstResultat->count(), 0);
        QCOMPARE(w->lblResultat->text(), QString());
        QVERIFY2(!w->windowTitle().contains(QLatin1Char('*')), qPrintable(w->windowTitle()));
        QCOMPARE(QFontInfo(w->Label2->font()).family(), QStringLiteral("Symbol"));

        if (!wm::managedByWindowManager()) QSKIP("no window manager");
        const auto allowed = [w] { return wm::xprop({"-id", QString::number(w->winId()), "_NET_WM_ALLOWED_ACTIONS"}); };
        QTRY_VERIFY(allowed().contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        QVERIFY2(!allowed().contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed()));
        QVERIFY2(!allowed().contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(allowed()));
        w->hide();
    }

    void aLemmaSearchGoesThroughTheMainSearchBox() {
        frmVoruDurodu* w = window();
        w->txtRecherche->setText(QStringLiteral(")lo,goj"));
        w->btnGo_Click();
        QCOMPARE(Forms::frmMain()->txtRecherche->text(), QStringLiteral(")lo,goj"));
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QStringLiteral("frmRecherche"));
        QCOMPARE(launched_[0].args, (QStringList{QStringLiteral("NA27"), QStringLiteral(")lo,goj")}));
        QVERIFY(!w->isVisible());

        // Typed in Greek and entered: the main box shows the mark and the letters as typed, in a
        // font that draws the mark as itself (the Greek font drew a raised dot).
        launched_.clear();
        typeAndEnter(QStringLiteral("NA27"), QString::fromUtf8(")λόγος"));
        QCOMPARE(Forms::frmMain()->txtRecherche->text(), QString::fromUtf8(")λόγος"));
        QCOMPARE(Forms::frmMain()->txtRecherche->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].args, (QStringList{QStringLiteral("NA27"), QStringLiteral(")lo,goj")}));
    }
};

ORVANEL_UI_TEST_MAIN(ConcordanceWindowTest)
#include "concordance_window_test.moc"
