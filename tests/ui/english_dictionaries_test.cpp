// The English dictionaries window on the sample data: search, re-search, the analysis window's
// word command and the Strong result window's "Vine" link.
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmFBD.h"
#include "ui/dictionaries/frmISBE.h"
#include "ui/dictionaries/frmNelson.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "core/dictionaries/english/english_dictionaries.h"
#include "core/dictionaries/english/isbe_fausset.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui_test_main.h"
#include "typing.h"
#include "web_test_helpers.h"
#include "ui/dictionaries/frmDicoLatFr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

class EnglishDictionariesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(QStringLiteral(ORVANEL_SOURCE_DATA_DIR).toStdString(), user_->path().toStdString()));
    }
    void cleanup() { Forms::unloadAll(); }

    void enterSearchesAndAClickEmptiesBothBoxes() {
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        QCOMPARE(w->cboEncyclo->count(), 4);
        QCOMPARE(w->cboEncyclo->currentText(), QStringLiteral("Easton"));
        w->show();
        QTest::keyClicks(w->txtRecherche, QStringLiteral("abraham"));
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QVERIFY(w->txtResultat->toPlainText().startsWith(QStringLiteral("ABRAHAM :\nfather of a multitude")));
        // A double-clicked word of the result is searched without its punctuation.
        w->txtResultat->setPlainText(QStringLiteral("the (Moses. lawgiver"));
        QTextCursor c = w->txtResultat->textCursor();
        c.setPosition(4);
        c.setPosition(12, QTextCursor::KeepAnchor);
        w->txtResultat->setTextCursor(c);
        w->txtResultat_DblClick();
        QCOMPARE(w->txtRecherche->text(), QStringLiteral("Moses"));
        QVERIFY(w->txtResultat->toPlainText().startsWith(QStringLiteral("MOSES :\ndrawn out")));
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        QVERIFY(w->txtRecherche->text().isEmpty());
        QVERIFY(w->txtResultat->toPlainText().isEmpty());
        // A missing file is named.
        w->cboEncyclo->setEditText(QStringLiteral("Webster"));
        w->txtRecherche->setText(QStringLiteral("zeal"));
        w->btnRechercher_Click();
        QVERIFY(w->txtResultat->toPlainText().contains(QStringLiteral("est introuvable ou vide.")));
    }

    // ATSBD's lines joined keep a blank between their words (the empty line inside the first
    // entry adds none), and the second MOSES entry starts on its own line.
    void atsbdLinesJoinWithABlankAndEntriesStandApart() {
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cboEncyclo->setCurrentIndex(w->cboEncyclo->findText(QStringLiteral("ATSBD")));
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(w->txtRecherche, QStringLiteral("moses"));
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QCOMPARE(w->txtResultat->toPlainText(),
                 QStringLiteral("MOSES:\nThe great lawgiver of the Hebrews, of the tribe of Levi, born in Egypt and hidden "
                                "by his mother in an ark of bulrushes by the river.\nMOSES:\nHis burial place was "
                                "hidden, that it might not be honoured."));
    }

    // Ctrl+E in the analysis window, a word looked up, then Ctrl+K: the result box shows the
    // entry of Smith, the work the list now names, not Easton's under Smith's name.
    void theAnalysisWindowsKeysShowTheWorkTheyName() {
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::mouseClick(bible->txtChapitre, Qt::LeftButton);
        QTest::keyClick(bible->txtChapitre, Qt::Key_E, Qt::ControlModifier);
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->cboEncyclo->currentText(), QStringLiteral("Easton"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClicks(w->txtRecherche, QStringLiteral("abraham"));
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QVERIFY(w->txtResultat->toPlainText().startsWith(QStringLiteral("ABRAHAM :\nfather of a multitude")));

        bible->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bible));
        QTest::mouseClick(bible->txtChapitre, Qt::LeftButton);
        QTest::keyClick(bible->txtChapitre, Qt::Key_K, Qt::ControlModifier);
        QTRY_COMPARE(w->cboEncyclo->currentText(), QStringLiteral("Smith"));
        QVERIFY2(w->txtResultat->toPlainText().contains(QStringLiteral("originally Abram, the son of Terah")),
                 qPrintable(w->txtResultat->toPlainText()));
    }

    void wordCommandAndVineLink() {
        targets::dictionnairesEaston("Moses");
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        QVERIFY(w->isVisible());
        QVERIFY(w->txtResultat->toPlainText().startsWith(QStringLiteral("MOSES :")));
        frmResultatStrong* s = Forms::get<frmResultatStrong>();
        s->Label2->setText(QStringLiteral("Vine"));
        s->lblNStrong->setText(QStringLiteral("Strong : 25"));
        s->Label2_Click();
        QCOMPARE(w->cboEncyclo->currentText(), QStringLiteral("Vine"));
        QCOMPARE(w->txtRecherche->text(), QStringLiteral("25"));
        QVERIFY(w->txtResultat->toPlainText().startsWith(QStringLiteral("\nWord: Love (Noun and Verb)\n[ A-1, Verb, G25")));
        QVERIFY(w->txtResultat->toPlainText().contains(QStringLiteral("Word: Beloved")));
    }

    void nelsonLinkAndList() {
        frmResultatStrong* s = Forms::get<frmResultatStrong>();
        s->Label2->setText(QStringLiteral("Nelson"));
        s->lblNStrong->setText(QStringLiteral("Strong : 430"));
        s->Label2_Click();
        frmNelson* n = Forms::get<frmNelson>();
        QVERIFY(n->isVisible());
        QCOMPARE(n->cbochoix->itemText(0), QStringLiteral("ABIDE"));
        const auto page = dataFolder().read(kNelsonPagePath);
        QVERIFY(page && page->find("<body>\r\n\r\n'elohim (430), God, gods.<br>(placeholder) the plural") != std::string::npos);
        QVERIFY(Forms::get<frmDictionnaires>()->txtResultat->toPlainText().startsWith(QStringLiteral("'elohim (430)")));
        // The list's prompt does nothing; a chosen entry is searched.
        n->txtRecherche->setText(QStringLiteral("x"));
        n->btnok_Click();
        QCOMPARE(n->txtRecherche->text(), QStringLiteral("x"));
        n->cbochoix->setEditText(QStringLiteral("abide"));
        n->btnok_Click();
        QVERIFY(Forms::get<frmDictionnaires>()->txtResultat->toPlainText().startsWith(QStringLiteral("yashab (3427)")));
    }

    // Nelson chosen in this window finds a word in any case, as Nelson's own window does.
    void nelsonFindsTheWordInAnyCase() {
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cboEncyclo->setEditText(QStringLiteral("Nelson"));
        for (const QString& typed : {QStringLiteral("abide"), QStringLiteral("Abide"), QStringLiteral("ABIDE")}) {
            QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(w->txtRecherche, typed);
            QTest::keyClick(w->txtRecherche, Qt::Key_Return);
            QVERIFY2(w->txtResultat->toPlainText().startsWith(QStringLiteral("yashab (3427), to dwell")),
                     qPrintable(typed + ": " + w->txtResultat->toPlainText()));
        }
    }

    // A word the works cannot hold, or hold no entry for, is said in French with the word as typed:
    // never question marks, never a blank pane.
    void unsearchableAndUnknownWordsAreSaid() {
        const QString logos = QString::fromUtf8("λόγος");
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        w->show();
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        typing::typeUnicode(w->txtRecherche, logos);
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QCOMPARE(w->txtRecherche->text(), logos);
        QCOMPARE(w->txtResultat->toPlainText(),
                 QString::fromUtf8("« λόγος » : les dictionnaires anglais ne cherchent que des mots en lettres latines."));
        // A Hebrew word quoted first: the French sentence is still laid out left to right, its
        // opening quote at the left of the box.
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
        typing::typeUnicode(w->txtRecherche, QString::fromUtf8("אהבה"));
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        const QString shown = w->txtResultat->toPlainText();
        QVERIFY2(shown.contains(QString::fromUtf8("« אהבה » : les dictionnaires anglais ne cherchent que des mots en "
                                                  "lettres latines.")),
                 qPrintable(shown));
        QTextCursor quote(w->txtResultat->document());
        quote.setPosition(static_cast<int>(shown.indexOf(QString::fromUtf8("«"))));
        QVERIFY(w->txtResultat->cursorRect(quote).left() < w->txtResultat->viewport()->width() / 4);

        auto* latin = Forms::get<frmDicoLatFr>();
        latin->show();
        QTest::mouseClick(latin->Text1, Qt::LeftButton);
        typing::typeUnicode(latin->Text1, logos);
        QTest::keyClick(latin->Text1, Qt::Key_Return);
        QCOMPARE(latin->Text1->text(), logos);
        QCOMPARE(latin->Text2->toPlainText(),
                 QString::fromUtf8("« λόγος » : le dictionnaire ne cherche que des mots en lettres latines."));
        QTest::mouseClick(latin->Text1, Qt::LeftButton);
        QTest::keyClicks(latin->Text1, QStringLiteral("zzqx"));
        QTest::keyClick(latin->Text1, Qt::Key_Return);
        QCOMPARE(latin->Text2->toPlainText(), QString::fromUtf8("Aucune entrée pour « zzqx »."));

        // Nelson, opened from the Strong window, with a number it does not cite.
        frmResultatStrong* s = Forms::get<frmResultatStrong>();
        s->Label2->setText(QStringLiteral("Nelson"));
        s->lblNStrong->setText(QStringLiteral("Strong : 430"));
        s->Label2_Click();
        frmNelson* n = Forms::get<frmNelson>();
        QTest::mouseClick(n->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(n->txtRecherche, QStringLiteral("99999abc"));
        QTest::mouseClick(n->btnRechercher, Qt::LeftButton);
        const QString said = QString::fromUtf8("Aucune entrée pour « 99999ABC » dans Nelson.");
        QCOMPARE(w->txtResultat->toPlainText(), said);
        QTRY_VERIFY_WITH_TIMEOUT(webtest::loadedText(n->web).contains(said), 30000);
    }

    // Fausset's and Nelson's own windows say of a word in other letters what the English
    // dictionaries window says, the word as typed; nothing is searched and the box keeps it.
    void faussetAndNelsonSayAWordInOtherLettersAsTheDictionariesWindowDoes() {
        frmResultatStrong* s = Forms::get<frmResultatStrong>();
        s->Label2->setText(QStringLiteral("Nelson"));
        s->lblNStrong->setText(QStringLiteral("Strong : 430"));
        s->Label2_Click();
        frmNelson* n = Forms::get<frmNelson>();
        frmFBD* f = Forms::get<frmFBD>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(QTest::qWaitForWindowExposed(n));
        const struct {
            QLineEdit* box;
            std::function<QString()> shown;
        } windows[] = {{f->txtMot, [f] { return f->txtResultat->toPlainText(); }},
                       {n->txtRecherche, [n] { return webtest::loadedText(n->web).trimmed(); }}};
        for (const auto& w : windows) {
            for (const QString& typed : {QString::fromUtf8("λογος"), QString::fromUtf8("אהבה")}) {
                QTest::mouseClick(w.box, Qt::LeftButton);
                QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
                typing::typeUnicode(w.box, typed);
                QTest::keyClick(w.box, Qt::Key_Return);
                const QString said = latinLettersOnly(typed);
                QVERIFY(said.contains(QString::fromUtf8("« %1 » : les dictionnaires anglais ne cherchent que des "
                                                        "mots en lettres latines.").arg(typed)));
                QTRY_COMPARE_WITH_TIMEOUT(w.shown(), said.trimmed(), 10000);
                QCOMPARE(w.box->text(), typed);
            }
        }
        // Nothing was searched: Fausset's list keeps its caption, not a "?" letter.
        QCOMPARE(f->cboListe->currentText(), QStringLiteral("------ Liste des articles --------"));
    }

    // A word Smith has no entry for, short or of 3,000 letters, typed and searched with Enter:
    // the result box says so from its first line, in view, without a head line for an entry
    // that is not there.
    void aWordWithoutEntryIsSaidInView() {
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        w->cboEncyclo->setEditText(QStringLiteral("Smith"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const QString& word : {QStringLiteral("zzzz"), QString(3000, QLatin1Char('z'))}) {
            QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(w->txtRecherche, word);
            QTest::keyClick(w->txtRecherche, Qt::Key_Return);
            QCOMPARE(w->txtResultat->toPlainText(), QString::fromUtf8("Aucune entrée pour « %1 » dans Smith.").arg(word));
            QCoreApplication::processEvents();
            const QRect first = w->txtResultat->cursorRect(QTextCursor(w->txtResultat->document()));
            QVERIFY2(w->txtResultat->viewport()->rect().contains(first), qPrintable(QString::number(first.top())));
        }
    }

    // Enter on an empty or blank search box, in the English works and in the Latin dictionary:
    // said in the result box, never a silent empty pane.
    void anEmptySearchIsSaid() {
        const QString said = QString::fromUtf8("Il n'y a pas de recherche à effectuer.");
        frmDictionnaires* w = Forms::get<frmDictionnaires>();
        w->show();
        auto* latin = Forms::get<frmDicoLatFr>();
        latin->show();
        for (const QString& typed : {QString(), QStringLiteral("   ")}) {
            QTest::mouseClick(w->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(w->txtRecherche, typed);
            QTest::keyClick(w->txtRecherche, Qt::Key_Return);
            QCOMPARE(w->txtResultat->toPlainText(), said);
            QTest::mouseClick(latin->Text1, Qt::LeftButton);
            QTest::keyClicks(latin->Text1, typed);
            QTest::keyClick(latin->Text1, Qt::Key_Return);
            QCOMPARE(latin->Text2->toPlainText(), said);
        }
    }

    void isbeArticlePage() {
        frmISBE* w = Forms::get<frmISBE>();
        QCOMPARE(w->cboListe->itemText(0), QStringLiteral("ABEL (1)"));
        w->cboListe->setEditText(QStringLiteral("ABEL (1)"));
        w->btnGo_Click();
        const auto page = dataFolder().read(kIsbePagePath);
        QVERIFY(page && *page == "\r\n<p>a'-bel (hebhel): the second son of Adam and Eve.</p>\r\n");
        w->txtMot_Click();
        QCOMPARE(w->cboListe->currentText(), QString::fromLatin1(kIsbeListCaption.data(), kIsbeListCaption.size()));
        w->txtMot->setText(QStringLiteral("abraham"));
        w->btnGo_Click();
        QVERIFY(dataFolder().read(kIsbePagePath)->find("the friend of God") != std::string::npos);
    }

    void faussetListAndMiss() {
        frmFBD* f = Forms::get<frmFBD>();
        QCOMPARE(f->cboListe->itemText(2), QStringLiteral("JACOB'S WELL"));
        f->cboListe->setEditText(QStringLiteral("AARON"));
        f->btnGo_Click();
        QCOMPARE(f->txtMot->text(), QStringLiteral("AARON"));
        QVERIFY(f->txtResultat->toPlainText().contains(QStringLiteral("God. \n1.His call \n2.His priesthood\nHis death")));
        QCOMPARE(f->cboListe->currentText(), QStringLiteral("------ Liste des articles --------"));
        f->txtMot->setText(QStringLiteral("foo"));
        f->btnGo_Click();
        QVERIFY(f->txtResultat->toPlainText().startsWith(QStringLiteral("Il n'y a pas d'articles pour \"FOO\".")));
        QCOMPARE(f->cboListe->currentText(), QStringLiteral("F"));
        QCOMPARE(f->cboListe->toolTip(), QStringLiteral("Cliquez pour parcourir le FBD"));
    }

    // After a word without article the list keeps its letter as a hint; the words typed next are
    // the words searched, never replaced by that letter (nor by an entry chosen before).
    void faussetTypedWordAfterAMissIsSearched() {
        frmFBD* f = Forms::get<frmFBD>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const auto typeAndEnter = [f](const QString& word) {
            QTest::mouseClick(f->txtMot, Qt::LeftButton);
            QTest::keyClick(f->txtMot, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->txtMot, word);
            QTest::keyClick(f->txtMot, Qt::Key_Return);
        };
        typeAndEnter(QStringLiteral("zzqq"));
        QVERIFY(f->txtResultat->toPlainText().startsWith(QStringLiteral("Il n'y a pas d'articles pour \"ZZQQ\".")));
        QCOMPARE(f->cboListe->currentText(), QStringLiteral("Z"));
        const struct {
            QString typed, article;
        } cases[] = {{QStringLiteral("jacob's well"), QStringLiteral("At Sychar, where the Lord spoke")},
                     {QStringLiteral("moses"), QStringLiteral("The lawgiver, drawn out of the water")}};
        for (const auto& c : cases) {
            typeAndEnter(c.typed);
            QCOMPARE(f->txtMot->text(), c.typed);
            QVERIFY2(f->txtResultat->toPlainText().startsWith(c.article), qPrintable(f->txtResultat->toPlainText()));
            typeAndEnter(QStringLiteral("zzqq"));  // the letter back in the list before the next case
        }
        // An entry chosen in the list, then a word typed: the typed word is searched.
        f->cboListe->setCurrentIndex(f->cboListe->findText(QStringLiteral("AARON")));
        f->cboListe_Click();
        typeAndEnter(QStringLiteral("moses"));
        QVERIFY(f->txtResultat->toPlainText().startsWith(QStringLiteral("The lawgiver")));
        QCOMPARE(f->cboListe->currentText(), QStringLiteral("------ Liste des articles --------"));
        // A word double-clicked after a miss is the word searched too.
        typeAndEnter(QStringLiteral("zzqq"));
        f->txtResultat->setPlainText(QStringLiteral("see moses here"));
        QTextCursor at(f->txtResultat->document());
        at.setPosition(6);
        QTest::mouseDClick(f->txtResultat->viewport(), Qt::LeftButton, {}, f->txtResultat->cursorRect(at).center());
        QTRY_VERIFY2(f->txtResultat->toPlainText().startsWith(QStringLiteral("The lawgiver")),
                     qPrintable(f->txtResultat->toPlainText()));
        QCOMPARE(f->txtMot->text(), QStringLiteral("moses"));
    }
};

ORVANEL_UI_TEST_MAIN(EnglishDictionariesTest)
#include "english_dictionaries_test.moc"
