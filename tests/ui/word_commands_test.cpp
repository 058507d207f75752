// Word commands: the analysis window's double-click and word menus, and the plain text
// window's double-click that drives the analysis tools.
#include "core/analysis/double_click.h"
#include "core/analysis/dispatch.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/display/frmTxt.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects the n-th occurrence (from 0) of a text in a box, as a double-click or a drag would.
bool selectWord(QTextEdit* box, const QString& word, int occurrence = 0) {
    const QString text = box->toPlainText();
    int at = -1;
    for (int i = 0; i <= occurrence; ++i) {
        at = text.indexOf(word, at + 1);
        if (at < 0) return false;
    }
    QTextCursor c(box->document());
    c.setPosition(at);
    c.setPosition(at + word.size(), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    return true;
}

}  // namespace

class WordCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QStringList titles_;

    frmBible* bibleOn(const QString& version, const QString& book, const QString& chapter, const QString& verse,
                      const QString& text) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, chapter, verse);
        if (!text.isNull()) w->txtPassage->setPlainText(text);
        settle();
        messages_.clear();
        titles_.clear();
        return w;
    }

    // A right-click on the selection (a right-click elsewhere would take the word there).
    bool rightClick(frmBible* w) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) return false;
        QTextCursor c = w->txtPassage->textCursor();
        const int end = c.selectionEnd();
        c.setPosition(c.selectionStart());
        const QRect first = w->txtPassage->cursorRect(c);
        c.setPosition(end);
        const QPoint at((first.left() + w->txtPassage->cursorRect(c).left()) / 2, first.center().y());
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, w->txtPassage->viewport()->mapToGlobal(at));
        QApplication::sendEvent(w->txtPassage->viewport(), &click);
        return click.isAccepted();
    }

    frmMain* shownMain() {
        frmMain* main = Forms::frmMain();
        main->resize(1400, 900);
        main->show();
        return QTest::qWaitForWindowExposed(main) ? main : nullptr;
    }

    QList<frmTxt*> plainTextWindows() const {
        QList<frmTxt*> out;
        for (QMdiSubWindow* sub : Forms::frmMain()->childWindows())
            if (auto* w = qobject_cast<frmTxt*>(sub->widget())) out << w;
        return out;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        titles_.clear();
        setMessageHook([this](const MessageRequest& m) {
            messages_ << m.text;
            titles_ << m.title;
        });
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
        Forms::unloadAll();
        settle();
    }

    // ---- word menus --------------------------------------------------------------------

    void rightClickInEnglishVersePopsTheEnglishMenu() {
        frmBible* w = bibleOn("KJV", "Jean", "3", "16", "For God so loved the world, Smith&Sons");
        QVERIFY(selectWord(w->txtPassage, "world"));
        QVERIFY(rightClick(w));
        QTRY_VERIFY(w->mnuDicoC->isVisible());
        QCOMPARE(w->wordMenuItem("mnuZGC")->text(),
                 QString("Rechercher toutes les occurrences de \"world\" dans [KJV]"));
        QCOMPARE(w->wordMenuItem("mnuLexiConc")->text(),
                 QString::fromUtf8("Equivalents Hébreu et Grec pour \"world\""));
        QVERIFY(w->wordMenuItem("mnuLexiConc")->isVisible());
        QVERIFY(w->wordMenuItem("mnuAudioEn")->isEnabled());
        w->mnuDicoC->close();

        // "&" is a letter of the word, not a mnemonic.
        QVERIFY(selectWord(w->txtPassage, "Smith&Sons"));
        QVERIFY(rightClick(w));
        QCOMPARE(w->wordMenuItem("mnuZGC")->text(),
                 QString("Rechercher toutes les occurrences de \"Smith&&Sons\" dans [KJV]"));
        w->mnuDicoC->close();

        // The concordance window opens on the word in the verse's text.
        QVERIFY(selectWord(w->txtPassage, "world"));
        w->wordMenuItem("mnuZGC")->trigger();
        settle();
        QVERIFY(messages_.isEmpty());
        const frmVoruDurodu* concordance = Forms::get<frmVoruDurodu>();
        QVERIFY(concordance->isVisible());
        QCOMPARE(concordance->cboVersion->currentText(), QString("KJV"));
        QCOMPARE(concordance->txtRecherche->text(), QString("world"));
        QVERIFY(concordance->lstResultat->count() > 100);
    }

    // The Hebrew menu with no word taken (a right click off the words): "Définir" has nothing
    // to look up and is greyed, as the two searches are; with a word it looks that word up.
    void hebrewMenuWithoutAWordDefinesNothing() {
        frmBible* w = bibleOn("BHS", QString::fromUtf8("Genèse"), "1", "1", QString());
        w->btnGo_Click();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // A right click in the box's empty foot, below the verse.
        QWidget* box = w->txtPassage->viewport();
        const QPoint foot(box->width() / 2, box->height() - 4);
        QTextCursor end(w->txtPassage->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(w->txtPassage->cursorRect(end).bottom() < foot.y());
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, box->mapTo(w, foot));
        QTRY_VERIFY(w->mnuAudioH->isVisible());
        QVERIFY(w->txtPassage->textCursor().selectedText().isEmpty());
        for (const char* item : {"mnuDefinirBHS", "mnuConcordBHS", "mnuConcordBHS2"})
            QVERIFY2(!w->wordMenuItem(item)->isEnabled(), item);
        QVERIFY(w->wordMenuItem("mnuCommentairesH")->isEnabled());
        w->mnuAudioH->close();
        QVERIFY(!Forms::isLoaded<frmDicoHebreu>());

        QVERIFY(selectWord(w->txtPassage, QStringLiteral("~yim;V'h;")));
        QVERIFY(rightClick(w));
        QTRY_VERIFY(w->mnuAudioH->isVisible());
        QAction* define = w->wordMenuItem("mnuDefinirBHS");
        QVERIFY(define->isEnabled());
        QTest::mouseClick(w->mnuAudioH, Qt::LeftButton, {}, w->mnuAudioH->actionGeometry(define).center());
        settle();
        QTRY_VERIFY(Forms::isLoaded<frmDicoHebreu>() && Forms::get<frmDicoHebreu>()->isVisible());
        QCOMPARE(Forms::get<frmDicoHebreu>()->lblStrong->text(), QStringLiteral("Strong : 8064"));
    }

    void leftClickNamesTheVerseAndItsCitationsOnly() {
        frmMain* main = shownMain();
        QVERIFY(main);
        frmBible* w = bibleOn("LSG", "Matthieu", "1", "23", "Voici, la vierge sera enceinte");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QCOMPARE(main->statusLine(), QString::fromUtf8("Citation de Esaïe 7:14"));
        QAction* citation = w->wordMenuItem("mnuSepFrCont");
        QCOMPARE(citation->text(), QString::fromUtf8(">> Citation ou allusion à Esaïe 7:14"));
        QVERIFY(!citation->isSeparator());
        QCOMPARE(w->wordMenuItem("mnuVerseGlossorFr")->text(),
                 QString::fromUtf8("Matthieu 1:23 interlinéaire grec/français"));
        for (QMenu* m : {w->mnuRecherche, w->mnuDicoC, w->mnuVulgate, w->mnuAudioH, w->mnuContextuelFr,
                         w->mnuLexiquesC})
            QVERIFY(!m->isVisible());

        // A verse without citations: the item is a separator again.
        w = bibleOn("LSG", "Matthieu", "1", "22", "Tout cela arriva");
        QTest::mouseClick(w->txtPassage->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->wordMenuItem("mnuSepFrCont")->isSeparator());
        QCOMPARE(main->statusLine(), QString::fromUtf8("État"));
    }

    void greekMenuAfterTheSeptuagint() {
        frmBible* w = bibleOn("LXX", QString::fromUtf8("Genèse"), "1", "1", "evn avrch/| evpoi,hsen");
        QVERIFY(selectWord(w->txtPassage, "avrch/|"));
        QVERIFY(rightClick(w));
        QTRY_VERIFY(w->mnuRecherche->isVisible());
        QCOMPARE(w->wordMenuItem("mnuNA27LXX")->text(), QString("Rechercher cette forme dans NA27"));
        QVERIFY(!w->wordMenuItem("mnuExpositor")->isVisible());
        QVERIFY(w->wordMenuItem("mnuVerseGlossorNA27")->isVisible());
        w->mnuRecherche->close();

        w = bibleOn("NA27", "Jean", "1", "1", "VEn avrch/| h+n o` lo,goj");
        QVERIFY(selectWord(w->txtPassage, "o` lo,goj"));
        QVERIFY(rightClick(w));
        QTRY_VERIFY(w->mnuRecherche->isVisible());
        QVERIFY(w->wordMenuItem("mnuExpositor")->isVisible());
        QVERIFY(w->wordMenuItem("mnuNA28")->isVisible());
        QCOMPARE(w->wordMenuItem("mnuFormeExacte")->text(), QString("Rechercher cette expression"));
        QVERIFY(!w->wordMenuItem("mnuLemme")->isEnabled());
        QCOMPARE(w->wordMenuItem("mnuRWPCont")->text(), QString("Robertson's Word Pictures [RWP] : Jean 1:1"));
        w->mnuRecherche->close();
    }

    void commandsCheckTheirInput() {
        frmBible* w = bibleOn("LSG", "Jean", "1", "1", QString::fromUtf8("Au commencement était la Parole"));
        w->wordMenuItem("mnuFrVuvaVururi")->trigger();
        settle();
        QCOMPARE(messages_, QStringList{"Vous n'avez saisi aucune recherche !"});

        // F9 in the LXX: the version is checked before the selection.
        messages_.clear();
        w = bibleOn("LXX", QString::fromUtf8("Genèse"), "1", "1", "evn avrch/|");
        QCOMPARE(w->wordMenuItem("mnuMorphoLex")->shortcut(), QKeySequence(Qt::Key_F9));
        QVERIFY(w->actions().contains(w->wordMenuItem("mnuMorphoLex")));
        w->wordMenuItem("mnuMorphoLex")->trigger();
        settle();
        QCOMPARE(messages_, QStringList{"Morph Glossor n'est disponible que pour le Nouveau Testament Grec (NA27)"});
        QCOMPARE(titles_, QStringList{"Morph Glossor"});
    }

    // ---- double-click ------------------------------------------------------------------

    void unknownWhStrongWordHasNoInformation() {
        QVERIFY(dataFolder().writeWhole("\\tools\\corrwh.txt", "en 1722 {PREP}\r\nlogov 3056 {N-NSM}\r\n"));
        frmBible* w = bibleOn("W/H & Strong", "Jean", "1", "1", "en arch hn o logov");
        QVERIFY(selectWord(w->txtPassage, "arch"));
        w->txtPassage_DblClick();
        settle();
        QCOMPARE(messages_, QStringList{"Pas d'information pour ce mot !"});

        messages_.clear();
        QVERIFY(selectWord(w->txtPassage, "en"));
        w->txtPassage_DblClick();
        settle();
        // The Greek Strong entry of the word's number opens in the Strong result window.
        QVERIFY(messages_.isEmpty());
        frmResultatStrong* strong = Forms::get<frmResultatStrong>();
        QVERIFY(strong->isVisible());
        QCOMPARE(strong->lblNStrong->text(), QString("Strong : 1722"));

        // The window is captioned with the French analysis of the word's parsing code
        // (lex/robinson.dat: PREP "preposition", N-NSM "noun, nominative singular masculine").
        const struct {
            const char* word;
            const char* number;
            const char* caption;
        } words[] = {{"en", "Strong : 1722", "préposition"},
                     {"logov", "Strong : 3056", "nom, nominatif singulier masculin"}};
        for (const auto& c : words) {
            QVERIFY(selectWord(w->txtPassage, c.word));
            w->txtPassage_DblClick();
            settle();
            QCOMPARE(strong->lblNStrong->text(), QString(c.number));
            QCOMPARE(strong->windowTitle(), QString::fromUtf8(c.caption));
        }
    }

    void na27DoubleClickPutsTheAnalysisOnTheClipboard() {
        frmBible* w = Forms::get<frmBible>();
        w->cboVersion->setEditText("NA27");
        w->cboLivre->setEditText("Jean");
        w->txtChapitre->setText("1");
        w->txtVerset->setText("1");
        w->btnGo_Click();
        settle();
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText("avant");

        w->txtSel->setText("ouvk");  // not in the verse
        w->txtPassage->moveCursor(QTextCursor::Start);
        w->txtPassage_DblClick();
        QCOMPARE(clipboard->text(), QString("avant"));  // a word not found changes nothing

        QVERIFY(selectWord(w->txtPassage, "h+n"));
        w->txtPassage_DblClick();
        // The word, " : ", the analysis of "viia3s", ", de " and the lemma.
        QCOMPARE(clipboard->text(),
                 QString::fromUtf8("h+n : verbe indicatif imparfait actif 3ème personne singulier , de eivmi,"));
        // The word-analysis pop-up shows the word.
        frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->lblMot->text(), QString("h+n"));
    }

    // A word of the "LSG & Strong" verse opens its entry in the Strong result window.
    void lsgStrongDoubleClickOpensTheStrongEntry() {
        frmBible* w = Forms::get<frmBible>();
        w->cboVersion->setEditText("LSG & Strong");
        w->cboLivre->setEditText(QString::fromUtf8("Genèse"));
        w->txtChapitre->setText("1");
        w->txtVerset->setText("1");
        w->btnGo_Click();
        settle();
        messages_.clear();
        QVERIFY(selectWord(w->txtPassage, "commencement"));
        w->txtPassage_DblClick();
        settle();
        QVERIFY(messages_.isEmpty());
        frmResultatStrong* strong = Forms::get<frmResultatStrong>();
        QVERIFY(strong->isVisible());
        QCOMPARE(strong->lblNStrong->text(), QString("Strong : 7225"));
    }

    // ---- plain text windows --------------------------------------------------------------

    void greekPlainTextDrivesTheAnalysisWindowToTheClickedVerse() {
        frmMain* main = shownMain();
        QVERIFY(main);
        main->cboVersions->setEditText("NA27*");
        main->cboLivre->setEditText("Jean");
        main->cboChapitre->setEditText("1");
        main->cboverset->setEditText("1");
        main->btnGo_Click();
        settle();
        const QList<frmTxt*> txts = plainTextWindows();
        QCOMPARE(txts.size(), 1);
        frmTxt* txt = txts[0];
        const QStringList lines = txt->rtf->toPlainText().split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 2);
        const QString second = lines[1];
        const QString verse = second.section(' ', 0, 0);
        const QString word = second.section(' ', 1, 1);
        QVERIFY(selectWord(txt->rtf, second));
        QTextCursor c = txt->rtf->textCursor();
        const int start = c.selectionStart();
        c.setPosition(start + verse.size() + 1);
        c.setPosition(start + verse.size() + 1 + word.size(), QTextCursor::KeepAnchor);
        txt->rtf->setTextCursor(c);
        messages_.clear();
        QApplication::clipboard()->setText("avant");

        txt->rtf_DblClick();
        settle();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QString("NA27"));
        QCOMPARE(bible->txtVerset->text(), verse);
        QCOMPARE(bible->txtSel->text(), word);
        // John 1:2 opens with the demonstrative pronoun.
        QCOMPARE(verse, QString("2"));
        QCOMPARE(word, QString("ou_toj"));
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8("ou_toj : pronom démonstratif nominatif masculin singulier, de ou_toj"));
        QVERIFY(messages_.isEmpty());
        QVERIFY(Forms::get<frmAnalyseMorphologique>()->isVisible());

        // Another version in the main window: the double-click does nothing.
        main->cboVersions->setEditText("LSG");
        messages_.clear();
        txt->rtf_DblClick();
        settle();
        QVERIFY(messages_.isEmpty());
    }

    void bhsPlainTextKeepsTheVerseSelector() {
        frmMain* main = shownMain();
        QVERIFY(main);
        QVERIFY(main->chkFenetres->isChecked());
        main->cboVersions->setEditText("BHS*");
        main->cboLivre->setEditText(QString::fromUtf8("Genèse"));
        main->cboChapitre->setEditText("1");
        main->cboverset->setEditText("1");
        main->btnGo_Click();
        settle();
        QCOMPARE(plainTextWindows().size(), 1);
        QPointer<frmTxt> first = plainTextWindows()[0];

        // A word of no line changes nothing.
        first->rtf->setPlainText("1 absent");
        QVERIFY(selectWord(first->rtf, "absent"));
        messages_.clear();
        first->rtf_DblClick();
        settle();
        QVERIFY(first);
        QCOMPARE(plainTextWindows().size(), 1);
        QVERIFY(messages_.isEmpty());

        // A word of verse 2: the chapter is shown from verse 2, then from verse 3 again; the
        // window clicked in is closed without being freed under its own handler.
        const auto lines = dataFolder().read("\\tools\\bhstxt.txt");
        QVERIFY(lines);
        const QString text = toQt(*lines);
        const QString line2 = text.section('\n', 1, 1).remove('\r');
        QVERIFY(line2.startsWith("2 "));
        const QString word = line2.section(' ', 1, 1);
        first->rtf->setPlainText(text);
        QVERIFY(selectWord(first->rtf, word));
        first->rtf_DblClick();
        settle();
        QVERIFY(first.isNull());
        QCOMPARE(main->cboverset->currentText(), QString("1"));
        QCOMPARE(plainTextWindows().size(), 1);
        QVERIFY(plainTextWindows()[0]->rtf->toPlainText().startsWith("1 "));
        QVERIFY(messages_.isEmpty());
        QVERIFY(Forms::get<frmWTM>()->isVisible());  // the Westminster window on the word
    }
};

ORVANEL_UI_TEST_MAIN(WordCommandsTest)
#include "word_commands_test.moc"
