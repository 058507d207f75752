// Greek words as the user types them, on the sample data, through the word-study windows:
// Zarudov's hand-over to the Morph Glossor and its refusals, the "!" form pages, the Root
// Finder's hand-over to the search box, the box's commands, and the concordance's copy, hit
// and count label.
// Counts checked with grep on data/modules/NA27 (λόγος: Jean 1:1 three times, 1:14 once).
#include "core/catalogue/unicode_input.h"
#include "core/concordance/concordance_pages.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/frmDocument.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/legacy_text_box.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/wordstudy/frmRoot.h"
#include "ui/wordstudy/frmZarudov.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "web_test_helpers.h"
#include "ui_test_main.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <utility>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

// A click into a box, then the text pasted from the clipboard, as from another program.
void pasteInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The letters a box shows: its text as the font it is drawn in draws it, composed.
QString lettersShown(const QLineEdit* box) {
    const QString text = box->text();
    const QString shown = toQt(fromQt(text)) == text ? legacyLetters(fromQt(text), fromQt(box->font().family())) : text;
    return shown.normalized(QString::NormalizationForm_C);
}

// A key that changes nothing, pressed in the box: the box draws itself for the version again.
void pressEnd(QLineEdit* box) { QTest::keyClick(box, Qt::Key_End); }

}  // namespace

class WordScriptsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QStringList messages_, questions_;
    QList<launch::Request> launched_;

    frmZarudov* zarudovFromTheMenu() {
        main_->menuItem("mnuZarudov")->trigger();
        auto* z = Forms::get<frmZarudov>();
        if (!QTest::qWaitForWindowExposed(z)) return nullptr;
        return z;
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q.text;
            return QMessageBox::No;
        });
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        questions_.clear();
        launched_.clear();
        main_ = Forms::frmMain();
        main_->resize(1024, 700);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "logoj" typed without its accents, as the analyser asks: "Voir toutes les formes de ce
    // mot" opens the Morph Glossor on λόγος of the text, 4 occurrences in 2 verses.
    void zarudovWordWithoutAccentsShowsItsForms() {
        frmZarudov* z = zarudovFromTheMenu();
        QVERIFY(z);
        QTest::mouseClick(z->txtMot1, Qt::LeftButton, {}, z->txtMot1->rect().center());
        QTest::keyClicks(z->txtMot1, "logoj");
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QTRY_VERIFY(z->lblplus->isVisible());
        QCOMPARE(z->lblVientde1->text(), QString("lo,goj"));
        QTest::mouseClick(z->lblplus, Qt::LeftButton, {}, z->lblplus->rect().center());
        QTRY_VERIFY(z->Label9->isVisible());
        QTest::mouseClick(z->Label9, Qt::LeftButton, {}, QPoint(10, z->Label9->height() / 2));
        auto* glossor = Forms::get<frmMorphoLex>();
        QTRY_VERIFY(glossor->isVisible());
        QCOMPARE(glossor->lblNombreForme->text(), QString("1 forme"));
        QCOMPARE(glossor->lstMots->item(0)->text(), QString("lo,goj"));
        QCOMPARE(glossor->lblNombre->text(), QString("4 occ. dans 2 versets"));
        QVERIFY(questions_.isEmpty());
        QVERIFY(messages_.isEmpty());
    }

    // An empty box is no word to look up; Hebrew pasted is refused, not read as Greek keys.
    void zarudovRefusesAnEmptyBoxAndHebrew() {
        frmZarudov* z = zarudovFromTheMenu();
        QVERIFY(z);
        QTest::mouseClick(z->txtMot1, Qt::LeftButton, {}, z->txtMot1->rect().center());
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QVERIFY(questions_.isEmpty());
        QVERIFY(messages_.isEmpty());

        const QString hebrew = QString::fromUtf8("אור");
        pasteInto(z->txtMot1, hebrew);
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QVERIFY(questions_.isEmpty());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0], QString::fromUtf8("Zarudov analyse les formes grecques du NT : « אור » est écrit en "
                                                 "hébreu.\n\nPour un mot hébreu, utilisez le dictionnaire hébreu."));
        QCOMPARE(z->txtMot1->text(), hebrew);
        QCOMPARE(z->lblVientde1->text(), QString());
    }

    // A form after "!" pasted into the search box under LSG: its page in a document window of
    // a readable size, captioned with the form in Greek as the page reads it (SPIonic: "x" chi,
    // "c" xi); the box draws the form in Greek, accents as accents.
    void greekFormPagesOpenCaptionedAtAReadableSize() {
        const struct {
            const char* pasted;
            const char* caption;
            const char* pageHolds;
            const char* boxShows;  // empty: not checked
        } cases[] = {
            {"!zzqq", "Analyse de ζζθθ", "Pas de résultat pour zzqq", "!ζζθθ"},
            {"!u[datoj", "Analyse de ", "udatoj", ""},  // the Septuagint's, its heading ending in a final sigma
            {"!logoj", "Analyse de λογος", "logoj", "!λογος"},
            {"! logoj", "Analyse de λογος", "3056", ""},  // a blank after "!" is not part of the form
            {"!λόγος", "Analyse de λόγος", "3056", "!λόγος"},  // typed in Greek: its accent, not a legacy sign
            {"!lo,goj", "Analyse de λογος", "3056", ""},  // the other code's accent sign: left out, as the heading does
            {"!qqqxyz", "Analyse de θθθχψζ", "Pas de résultat pour qqqxyz", "!θθθχψζ"},
            {"!xcx", "Analyse de χξχ", "Pas de résultat pour xcx", "!χξχ"},
        };
        main_->cboVersions->setEditText("LSG");
        for (const auto& c : cases) {
            pasteInto(main_->txtRecherche, QString::fromUtf8(c.pasted));
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            const QString pasted = QString::fromUtf8(c.pasted);
            QTRY_COMPARE(main_->childWindows().size(), 1);
            QMdiSubWindow* sub = main_->childWindows().first();
            auto* doc = qobject_cast<frmDocument*>(sub->widget());
            QVERIFY(doc);
            QVERIFY2(doc->windowTitle().startsWith(QString::fromUtf8(c.caption)), qPrintable(doc->windowTitle()));
            const QSize area = main_->mdiArea()->size();
            QVERIFY2(sub->width() >= area.width() / 2 && sub->height() >= area.height() / 2 && !sub->isMinimized(),
                     qPrintable(pasted + QStringLiteral(": %1x%2 in %3x%4")
                                             .arg(sub->width())
                                             .arg(sub->height())
                                             .arg(area.width())
                                             .arg(area.height())));
            const QString page = webtest::loadedText(doc->ctlDoc->webView());
            QVERIFY2(page.contains(QString::fromUtf8(c.pageHolds)), qPrintable(page));
            QCOMPARE(main_->txtRecherche->font().family(), QString("SPIonic"));
            // The box shows the Greek letters: held in the font's code, or as the letters themselves.
            if (*c.boxShows) {
                const QString box = main_->txtRecherche->text();
                const bool legacy = std::all_of(box.begin(), box.end(), [](QChar ch) { return ch.unicode() < 0x80; });
                QCOMPARE(legacy ? QString::fromStdString(legacyToUnicode(fromQt(box), "SPIonic")) : box,
                         QString::fromUtf8(c.boxShows));
            }
            if (pasted == "!u[datoj") {
                QVERIFY2(doc->windowTitle().endsWith(QString::fromUtf8("δατος")), qPrintable(doc->windowTitle()));
                QVERIFY2(!page.contains("udatos"), qPrintable(page));
            }
            for (QMdiSubWindow* s : main_->childWindows()) s->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(main_->childWindows().isEmpty());
        }
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));

    }

    // Form pages opened one after the other at 1024×768: each lies wholly inside the main
    // window's area, the later ones too.
    void greekFormPagesOpenInsideTheArea() {
        main_->resize(1024, 768);
        main_->cboVersions->setEditText("LSG");
        for (const char* form : {"!logoj", "!qeoj", "!zzqq"}) {
            const QList<QMdiSubWindow*> before = main_->childWindows();
            pasteInto(main_->txtRecherche, QString::fromUtf8(form));
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QMdiSubWindow* opened = nullptr;
            QTRY_VERIFY([&] {
                for (QMdiSubWindow* sub : main_->childWindows())
                    if (!before.contains(sub)) opened = sub;
                return opened != nullptr;
            }());
            const QRect area = main_->mdiArea()->viewport()->rect();
            QVERIFY2(area.contains(opened->geometry()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 outside %6x%7")
                                    .arg(QString::fromUtf8(form))
                                    .arg(opened->x())
                                    .arg(opened->y())
                                    .arg(opened->width())
                                    .arg(opened->height())
                                    .arg(area.width())
                                    .arg(area.height())));
        }
    }

    // A Greek or Hebrew word searched, then the version changed in the selector: the box keeps
    // the letters the user saw under every other version, and after a search there as well.
    void searchBoxKeepsItsLettersAcrossVersions() {
        const struct {
            const char* version;
            const char* word;
            QStringList then;
        } cases[] = {
            {"NA27", "λόγος", {"LSG", "KJV", "VUL", "BHS", "TM*", "LXX", "NA27"}},
            {"BHS", "אור", {"LSG", "NA27", "LXX", "KJV", "VUL", "TM*", "BHS"}},
            {"LXX", "θεός", {"LSG", "VUL", "TM*", "NA27", "LXX"}},
        };
        for (const auto& c : cases) {
            const QString word = QString::fromUtf8(c.word).normalized(QString::NormalizationForm_C);
            typing::typeInto(main_->cboVersions, QString::fromLatin1(c.version));
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
            typing::typeUnicode(main_->txtRecherche, word);
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            // Searched: the box holds the word in the code of its text.
            QTRY_VERIFY2(!main_->childWindows().isEmpty(), qPrintable(main_->txtRecherche->text()));
            QCOMPARE(lettersShown(main_->txtRecherche), word);
            for (const QString& version : c.then) {
                typing::typeInto(main_->cboVersions, version);
                pressEnd(main_->txtRecherche);
                QVERIFY2(lettersShown(main_->txtRecherche) == word,
                         qPrintable(version + ": " + lettersShown(main_->txtRecherche) + " for " + word));
            }
            // Searched under a French version: said (its text is in Latin letters), and still the
            // word typed.
            for (QMdiSubWindow* s : main_->childWindows()) s->close();
            QTRY_VERIFY(main_->childWindows().isEmpty());
            typing::typeInto(main_->cboVersions, "LSG");
            messages_.clear();
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(messages_.size(), 1);
            QVERIFY(main_->childWindows().isEmpty());
            QVERIFY2(lettersShown(main_->txtRecherche) == word, qPrintable(lettersShown(main_->txtRecherche)));
            messages_.clear();
        }
    }

    // Greek or Hebrew searched from the box in a text of Latin letters (typed under NA27 then
    // searched under LSG, or pasted under the version). The concordance pages of LSG, the
    // Vulgate, TMN and the Talmud say that their text is in Latin letters, as the Linear Glossor
    // does, and the box keeps the word as typed, never in the searches' Latin-letter code
    // ("lo,goj", "rwa"); the result list's button says the same and lists nothing.
    void aWordSearchedInALatinTextIsNamedAsTyped() {
        const struct {
            const char* typedUnder;  // the version the word is first searched under; empty: pasted
            const char* version;
            const char* word;
            const char* heading;  // what the page reads before the word; empty: said, no page
        } cases[] = {
            {"NA27", "LSG", "λόγος", ""},
            {"", "LSG", "אור", ""},
            {"", "VUL", "θεός", ""},
            {"", "TMN", "λόγος", ""},
            {"", "TAL", "λόγος", ""},
        };
        for (const auto& c : cases) {
            const QString word = QString::fromUtf8(c.word).normalized(QString::NormalizationForm_C);
            const QString version = QString::fromLatin1(c.version);
            if (*c.typedUnder) {
                typing::typeInto(main_->cboVersions, QString::fromLatin1(c.typedUnder));
                QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
                typing::typeUnicode(main_->txtRecherche, word);
                QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
                QTRY_VERIFY(!main_->childWindows().isEmpty());
                for (QMdiSubWindow* s : main_->childWindows()) s->close();
                QTRY_VERIFY(main_->childWindows().isEmpty());
                typing::typeInto(main_->cboVersions, version);
                pressEnd(main_->txtRecherche);
            } else {
                typing::typeInto(main_->cboVersions, version);
                pasteInto(main_->txtRecherche, word);
            }
            messages_.clear();
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            if (!*c.heading) {
                QTRY_COMPARE(messages_, QStringList{QStringLiteral("Le texte %1 est en lettres latines : choisissez "
                                                                   "NA27 ou LXX pour un mot grec, BHS ou TM* pour un "
                                                                   "mot hébreu.").arg(version)});
                QVERIFY(main_->childWindows().isEmpty());
                QCOMPARE(lettersShown(main_->txtRecherche), word);
                QCOMPARE(main_->cboVersions->currentText(), version);
                messages_.clear();
                continue;
            }
            QTRY_COMPARE(main_->childWindows().size(), 1);
            auto* doc = qobject_cast<frmDocument*>(main_->childWindows().first()->widget());
            QVERIFY(doc);
            QCOMPARE(doc->windowTitle(), word + QStringLiteral(" dans ") + version);
            QString page;
            QTRY_VERIFY2((page = webtest::loadedText(doc->ctlDoc->webView())).contains(QString::fromUtf8(c.heading)),
                         qPrintable(page));
            QVERIFY2(page.contains(QString::fromUtf8(c.heading) + word), qPrintable(version + ": " + page));
            QVERIFY2(lettersShown(main_->txtRecherche) == word, qPrintable(lettersShown(main_->txtRecherche)));
            for (QMdiSubWindow* s : main_->childWindows()) s->close();
            QTRY_VERIFY(main_->childWindows().isEmpty());
        }

        // The same with the box's prefixes, under another version.
        for (const auto& [typed, text] : {std::pair{"lsg λόγος", "LSG"}, std::pair{"vul בראשית", "VUL"}}) {
            typing::typeInto(main_->cboVersions, "NA27");
            const QString box = QString::fromUtf8(typed).normalized(QString::NormalizationForm_C);
            pasteInto(main_->txtRecherche, box);
            messages_.clear();
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].startsWith(QStringLiteral("Le texte %1 est en lettres latines").arg(text)),
                     qPrintable(messages_[0]));
            QVERIFY(main_->childWindows().isEmpty());
            QCOMPARE(main_->txtRecherche->text(), box);
        }
        messages_.clear();

        // Hebrew in a Greek text, Greek in a Hebrew one, typed under the version or after a
        // prefix: said as the concordance window says it, and nothing searched; the box keeps
        // the word as typed.
        const struct {
            const char* version;
            const char* typed;
            const char* said;
        } otherScript[] = {
            {"NA27*", "אלהים", "Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte NA27* est en grec."},
            {"LXX", "אלהים", "Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte LXX est en grec."},
            {"LSG", "na אלהים", "Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte NA27* est en grec."},
            {"LSG", "lxx אלהים", "Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte LXX est en grec."},
            {"BHS", "λόγος", "Le caractère « λ » (U+03BB) ne peut pas être saisi ici : le texte BHS est en hébreu."},
            {"NA27", "tm λόγος", "Le caractère « λ » (U+03BB) ne peut pas être saisi ici : le texte TM est en hébreu."},
            // The "!" analysis and the ")" lemma search read the NA27's Greek, whatever the version.
            {"TM*", "!שלום", "Le caractère « ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec."},
            {"NA27*", "!שלום", "Le caractère « ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec."},
            {"LSG", ")שלום", "Le caractère « ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec."},
        };
        for (const auto& c : otherScript) {
            typing::typeInto(main_->cboVersions, QString::fromLatin1(c.version));
            const QString box = QString::fromUtf8(c.typed).normalized(QString::NormalizationForm_C);
            // A leading "!" or ")" is typed (its key switches the box's mode), the word pasted.
            if (box.startsWith(QLatin1Char('!')) || box.startsWith(QLatin1Char(')'))) {
                pasteInto(main_->txtRecherche, QString());
                main_->txtRecherche->clear();
                QTest::keyClicks(main_->txtRecherche, box.left(1));
                QApplication::clipboard()->setText(box.mid(1));
                QTest::keyClick(main_->txtRecherche, Qt::Key_V, Qt::ControlModifier);
            } else {
                pasteInto(main_->txtRecherche, box);
            }
            messages_.clear();
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].startsWith(QString::fromUtf8(c.said)), qPrintable(messages_[0]));
            QVERIFY(main_->childWindows().isEmpty());
            QCOMPARE(main_->txtRecherche->text(), box);
            QCOMPARE(main_->cboVersions->currentText(), QString::fromLatin1(c.version));
        }
        messages_.clear();

        // The result list's button on the bottom bar, after Enter, says what the search button
        // says, lists nothing, and leaves the word typed as it was shown.
        for (const char* version : {"LSG", "TMN"}) {
            typing::typeInto(main_->cboVersions, QString::fromLatin1(version));
            const QString word = QString::fromUtf8("λογος");
            const QString said = QStringLiteral("Le texte %1 est en lettres latines : choisissez NA27 ou LXX pour un "
                                                "mot grec, BHS ou TM* pour un mot hébreu.")
                                     .arg(QString::fromLatin1(version));
            pasteInto(main_->txtRecherche, QString());
            main_->txtRecherche->clear();
            typing::typeUnicode(main_->txtRecherche, word);
            messages_.clear();
            QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            QTRY_COMPARE(messages_, QStringList{said});
            QCOMPARE(lettersShown(main_->txtRecherche), word);
            const QString text = main_->txtRecherche->text(), font = main_->txtRecherche->font().family();
            messages_.clear();
            QTest::mouseClick(main_->Command3, Qt::LeftButton);
            QTRY_COMPARE(messages_, QStringList{said});
            QVERIFY(main_->childWindows().isEmpty());
            QCOMPARE(main_->txtRecherche->text(), text);
            QCOMPARE(main_->txtRecherche->font().family(), font);
        }
        messages_.clear();
    }

    // A Root Finder word sent to the search box: in Greek letters under NA27*, the two-letter
    // word after its question too, and still after the version changes.
    void rootFinderWordKeepsItsLetters() {
        bool answer = false;
        setQuestionHook([&](const QuestionRequest&) { return answer ? QMessageBox::Yes : QMessageBox::No; });
        const auto restore = qScopeGuard([this] {
            setQuestionHook([this](const QuestionRequest& q) {
                questions_ << q.text;
                return QMessageBox::No;
            });
        });
        main_->menuItem("mnuRoot")->trigger();
        auto* r = Forms::get<frmRoot>();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        const struct {
            const char* typed;
            const char* word;  // the row clicked
            const char* shown;
            bool yes;
        } cases[] = {{"lo", "lo,goj", "λογος", true}, {"e", "evn", "εν", false}, {"e", "evn", "εν", true}};
        for (const auto& c : cases) {
            answer = c.yes;
            QTest::mouseClick(r->txtMot, Qt::LeftButton, {}, r->txtMot->rect().center());
            QTest::keyClicks(r->txtMot, c.typed);
            QTest::mouseClick(r->btnGo, Qt::LeftButton);
            const auto items = r->lstRoot->findItems(QString::fromLatin1(c.word), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            clickRow(r->lstRoot, r->lstRoot->row(items[0]));
            QCOMPARE(main_->cboVersions->currentText(), QString("NA27*"));
            pressEnd(main_->txtRecherche);
            QCOMPARE(lettersShown(main_->txtRecherche), QString::fromUtf8(c.shown));
            typing::typeInto(main_->cboVersions, "LSG");
            pressEnd(main_->txtRecherche);
            QCOMPARE(lettersShown(main_->txtRecherche), QString::fromUtf8(c.shown));
        }
    }

    // Greek letters typed for the Hebrew list, or Hebrew ones for the Greek list: said as the
    // other boxes say them, the box keeps the word and no list is made from it.
    void rootFinderSaysALetterOfTheOtherScript() {
        main_->menuItem("mnuRoot")->trigger();
        auto* r = Forms::get<frmRoot>();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        const struct {
            bool hebrew;
            const char* typed;
            const char* said;
        } cases[] = {
            {true, "λόγος", "Le caractère « λ » (U+03BB) ne peut pas être saisi ici : le texte BHS est en hébreu."},
            {false, "אור", "Le caractère « א » (U+05D0) ne peut pas être saisi ici : le texte NA27 est en grec."},
        };
        for (const auto& c : cases) {
            QRadioButton* script = c.hebrew ? r->Option1 : r->optGrec;
            QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(6, script->height() / 2));
            QVERIFY(script->isChecked());
            r->lstRoot->clear();
            QTest::mouseClick(r->txtMot, Qt::LeftButton, {}, r->txtMot->rect().center());
            r->txtMot->selectAll();
            typing::typeUnicode(r->txtMot, QString::fromUtf8(c.typed));
            messages_.clear();
            QTest::mouseClick(r->btnGo, Qt::LeftButton);
            QTRY_COMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].startsWith(QString::fromUtf8(c.said)), qPrintable(messages_[0]));
            QCOMPARE(r->txtMot->text(), QString::fromUtf8(c.typed));
            QCOMPARE(r->lstRoot->count(), 0);
        }
    }

    // "*jos" typed in the box after a Homer passage: the Josephus text, and the first work of
    // its list in place of the Iliad, at its first verse, so that the first go reads a passage
    // the text holds; "lsg" then puts Genèse 1:1 in place of the work.
    void boxCommandVersionTakesABookOfItsList() {
        main_->cboVersions->setEditText("HH");
        main_->cboLivre->setEditText(QString::fromUtf8("Homère - Iliade"));
        main_->cboChapitre->setEditText("119");
        main_->cboverset->setEditText("105");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QTest::keyClicks(main_->txtRecherche, "*jos");
        const auto selectors = [this] {
            return QStringList{main_->cboVersions->currentText(), main_->cboLivre->currentText(),
                               main_->cboChapitre->currentText(), main_->cboverset->currentText()};
        };
        QCOMPARE(selectors(), (QStringList{"JOS", QString::fromUtf8("Antiquités judaïques"), "1", "1"}));
        QCOMPARE(main_->txtRecherche->text(), QString());
        QTest::keyClicks(main_->txtRecherche, "lsg");
        QCOMPARE(selectors(), (QStringList{"LSG", QString::fromUtf8("Genèse"), "1", "1"}));
    }

    // "*jos" typed, then a word and Enter: the Josephus page says it counts whole words, as
    // the concordance window's count of the same text says it counts word starts (python on
    // data/modules/JOS/jos.txt: "kai" a whole word in three records, once in each).
    void josephusPageSaysItCountsWholeWords() {
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QTest::keyClicks(main_->txtRecherche, "*jos");
        QCOMPARE(main_->cboVersions->currentText(), QString("JOS"));
        QTest::keyClicks(main_->txtRecherche, "kai");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(childForms<frmDocument>(main_).size(), 1);
        const auto page = dataFolder().read(concordance::kScratchPage);
        QVERIFY(page);
        const QString html = toQt(*page);
        QVERIFY2(html.contains(" dans JOS : <b> 3 occurrences dans  3 versets. (mot entier)</font></b><hr>"),
                 qPrintable(html.left(400)));
        QVERIFY(messages_.isEmpty());
    }

    // The NA27 concordance: a hit of "logoj" (typed without accents) selects λόγος in its verse,
    // and the copy of a search for λόγος names it in Greek letters.
    void concordanceHitAndCopyKeepTheGreekWord() {
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
        auto* w = Forms::get<frmVoruDurodu>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto search = [w](const QString& word) {
            QLineEdit* list = w->cboVersion->lineEdit();
            QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(list, "NA27");
            QTest::mouseClick(w->txtRecherche, Qt::LeftButton, {}, w->txtRecherche->rect().center());
            QTest::keyClick(w->txtRecherche, Qt::Key_A, Qt::ControlModifier);
            typing::typeUnicode(w->txtRecherche, word);
            QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        };
        search("logoj");
        QTRY_COMPARE(w->lstResultat->count(), 2);
        // The count label lies wholly above the list that would hide its letters' bottom row.
        const QRect label = w->lblResultat->geometry();
        QVERIFY2(label.bottom() < w->lstResultat->geometry().top() &&
                     label.height() >= QFontMetrics(w->lblResultat->font()).height(),
                 qPrintable(QStringLiteral("label %1..%2, list from %3")
                                .arg(label.top())
                                .arg(label.bottom())
                                .arg(w->lstResultat->geometry().top())));
        clickRow(w->lstResultat, 0);
        QTRY_COMPARE(w->txtTxt->selectedText(), QString("lo,goj"));

        search(QString::fromUtf8("λόγος"));
        QTRY_COMPARE(w->lstResultat->count(), 2);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QString::fromUtf8("Résultats pour \"λόγος\"\r\n")), qPrintable(copied));
    }
};

ORVANEL_UI_TEST_MAIN(WordScriptsTest)
#include "word_scripts_test.moc"
