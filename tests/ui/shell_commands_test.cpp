// The search box, the dictionary box, the tools menus and the result list: what reaches the
// passage display, the box's version and font, and each study window's launcher.
#include "ui/platform/local_pages.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/rtfDoc.h"
#include "ui/grammars/frmPDF.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/studytools/keyboards.h"
#include "shell_test_helpers.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::shelltest;

namespace {

const QString kFixtureData = QStringLiteral(ORVANEL_FIXTURES_DIR "/ui/shellcmd");
const QString kQueryMode = QStringLiteral("Formuler une requête : activé");

}  // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QList<launch::Request> launched_;
    QList<QString> questions_;
    bool answerYes_ = true;
    QVariant reply_;
    QList<QUrl> mails_;

    void record() {
        launch::setRecorder([this](launch::Request& r) {
            r.reply = reply_;
            launched_ << r;
            return true;
        });
    }

    void select(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        main_->cboVersions->setEditText(version);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText(chapter);
        main_->cboverset->setEditText(verse);
    }

    // Types a line into the search box and presses Enter there.
    void typeAndEnter(const QString& text) {
        main_->txtRecherche->setFocus();
        main_->txtRecherche->setText(text);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);  // Enter runs the default button at the next turn of the event loop
    }

    // A text file of the user layer (what the fixture folder lacks).
    void writeUserFile(const QString& relative, const QByteArray& bytes) {
        const QString path = user_->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    template <class W>
    QList<W*> children() const {
        return childForms<W>(main_);
    }

public slots:
    // Stands in for the mail program.
    void openMail(const QUrl& url) { mails_ << url; }

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler("mailto", this, "openMail");
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q.text;
            return answerYes_ ? QMessageBox::Yes : QMessageBox::No;
        });
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        launched_.clear();
        questions_.clear();
        answerYes_ = true;
        reply_ = {};
        main_ = Forms::frmMain();
        main_->resize(1400, 900);
        main_->show();
        QApplication::setActiveWindow(main_);
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        select("LSG", "Genèse", "1", "1");
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- the search box ----------------------------------------------------------------------

    void typedReferenceShowsThePassage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::newRow("jn 3:16") << "jn 3:16" << "Jean" << "3" << "16";
        QTest::newRow("Jean 3:16") << " Jean 3:16 " << "Jean" << "3" << "16";
        QTest::newRow("gn 1:3") << "gn 1:3" << "Genèse" << "1" << "3";
    }
    void typedReferenceShowsThePassage() {
        QFETCH(QString, typed);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        main_->btnGo_Click();  // one window open: "Remplacer les fenêtres" closes it
        typeAndEnter(typed);
        QCOMPARE(main_->cboLivre->currentText(), book);
        QCOMPARE(main_->cboChapitre->currentText(), chapter);
        QCOMPARE(main_->cboverset->currentText(), verse);
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QVERIFY2(docs[0]->windowTitle().endsWith(" - " + book + " " + chapter + ":" + verse),
                 qPrintable(docs[0]->windowTitle()));
        // Tiled: the one window fills the area.
        QCOMPARE(docs[0]->subWindow()->geometry(), main_->mdiArea()->viewport()->rect());
        QCOMPARE(main_->statusLine(), QString("État"));
        QVERIFY(messages_.isEmpty());
    }

    void unknownReferenceSaysSo() {
        typeAndEnter("1 Jean 2:1");
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].icon, QMessageBox::Critical);
        QVERIFY(messages_[0].text.startsWith("1 Jean 2:1: référence non reconnue."));
        QCOMPARE(main_->cboLivre->currentText(), QString("Genèse"));
        QCOMPARE(main_->statusLine(), QString("État"));
    }

    // Enter right after a box command that emptied the box says nothing; Enter on a box the
    // user emptied by a click says what to type.
    void enterAfterABoxCommandSaysNothing() {
        main_->cboVersions->setEditText("BFC");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        messages_.clear();
        typing::typeText(main_->txtRecherche, QStringLiteral("lsg"));
        QCOMPARE(main_->cboVersions->currentText(), QString("LSG"));
        QCOMPARE(main_->txtRecherche->text(), QString());
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(main_->cboVersions->currentText(), QString("LSG"));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.startsWith(QStringLiteral("Tapez dans la zone de recherche")),
                 qPrintable(messages_[0].text));
    }

    // « na » and a blank, with no word after it: the missing word is said, nothing is asked and
    // nothing searched; « na » without its blank is a short word, asked about first.
    void aPrefixWithoutItsWordSaysSo() {
        record();
        main_->cboVersions->setEditText("NA27*");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QTest::keyClicks(main_->txtRecherche, "na ");
        messages_.clear();
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Tapez après « na » le mot à rechercher dans NA27*."));
        QVERIFY(questions_.isEmpty());
        QVERIFY(launched_.isEmpty());
        QCOMPARE(main_->txtRecherche->text(), QString("na "));
        QCOMPARE(main_->cboVersions->currentText(), QString("NA27*"));
        answerYes_ = false;
        QTest::keyClick(main_->txtRecherche, Qt::Key_Backspace);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(questions_, QStringList{"Etes-vous sûr de vouloir effectuer une recherche ?"});
    }

    // The result-list button on an empty box says what to type, as Enter in the box does, and
    // opens nothing.
    void resultListButtonOnAnEmptyBoxSaysWhatToType() {
        main_->cboVersions->setEditText("LSG");
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        QCOMPARE(main_->txtRecherche->text(), QString());
        const int windows = main_->childWindows().size();
        messages_.clear();
        QTest::mouseClick(main_->Command3, Qt::LeftButton, {}, main_->Command3->rect().center());
        QTest::qWait(20);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("Tapez dans la zone de recherche le mot ou la référence à rechercher."));
        QCOMPARE(main_->childWindows().size(), windows);
    }

    void unknownBookLeavesTheLastPassageInTheSelectors() {
        QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        QCOMPARE(children<frmDocument>().size(), 1);
        messages_.clear();
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        typing::typeText(main_->txtRecherche, QStringLiteral("Xyzzy 3:16"));
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(messages_.size(), 1);  // the unknown book, said once
        QVERIFY2(messages_[0].text.contains("Xyzzy"), qPrintable(messages_[0].text));
        // The selectors show the passage on display again; the page stays.
        QCOMPARE(main_->cboVersions->currentText(), QString("LSG"));
        QCOMPARE(main_->cboLivre->currentText(), QString("Genèse"));
        QCOMPARE(main_->cboChapitre->currentText(), QString("1"));
        QCOMPARE(main_->cboverset->currentText(), QString("1"));
        QCOMPARE(children<frmDocument>().size(), 1);
        // The analysis window opens on that passage, with nothing more to say.
        QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        frmBible* bible = Forms::get<frmBible>();
        QVERIFY(bible->isVisible());
        QCOMPARE(bible->cboLivre->currentText(), QString("Genèse"));
        QCOMPARE(messages_.size(), 1);
    }

    // A long name typed in the book selector is shortened in the middle in the refusal, in
    // Latin or in Greek letters, so that the box stays within the screen.
    void aLongBookNameIsShortenedInTheRefusal_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("said");
        QTest::newRow("latin") << "Abcdefghij" << QString::fromUtf8("Le passage %1 1:5 n'existe pas dans la version LSG.");
        QTest::newRow("greek") << QString::fromUtf8("αβγδεζηθικ")
                               << QString::fromUtf8("« %1 » : tapez ou choisissez le nom français du livre (par "
                                                    "exemple Jean).");
    }
    void aLongBookNameIsShortenedInTheRefusal() {
        QFETCH(QString, letters);
        QFETCH(QString, said);
        const QString book = letters.repeated(30);
        main_->cboLivre->setEditText(book);
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("5");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, said.arg(book.left(50) + QChar(0x2026) + book.right(25)));
    }

    // A book typed in Greek letters, in the book selector or the search box, is refused by its
    // name as typed: not as "?" nor as the box's legacy code.
    void aGreekBookIsRefusedByTheNameTyped() {
        const QString book = QString::fromUtf8("χωάννης");
        typing::typeInto(main_->cboLivre, book);
        typing::typeInto(main_->cboChapitre, "3");
        typing::typeInto(main_->cboverset, "1");
        QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("« %1 » : tapez ou choisissez le nom français du livre (par "
                                                      "exemple Jean).").arg(book));

        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        typing::typeUnicode(main_->txtRecherche, book);
        typing::typeText(main_->txtRecherche, " 3:16");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 2);
        QVERIFY2(messages_[1].text.contains(book, Qt::CaseInsensitive) && !messages_[1].text.contains("nnhj"),
                 qPrintable(messages_[1].text));
    }

    // "!form" opens the analysis page in a document window tiled with the others: alone (the
    // windows before replaced), it fills the area; beside a window kept, the two share it.
    void theGreekAnalysisPageIsTiled() {
        for (const bool replace : {true, false}) {
            main_->chkFenetres->setChecked(replace);
            main_->btnGo_Click();
            const int before = int(children<frmDocument>().size());
            typeAndEnter("!logoj");
            const QList<frmDocument*> docs = children<frmDocument>();
            QCOMPARE(docs.size(), replace ? 1 : before + 1);
            QVERIFY2(docs.last()->windowTitle().startsWith("Analyse de "), qPrintable(docs.last()->windowTitle()));
            const QRect area = main_->mdiArea()->viewport()->rect();
            int width = 0;
            for (frmDocument* doc : docs) {
                QCOMPARE(doc->subWindow()->geometry().height(), area.height());
                width += doc->subWindow()->geometry().width();
            }
            QVERIFY2(std::abs(width - area.width()) <= docs.size(), qPrintable(QString::number(width)));
        }
    }

    void boxCommandsSwitchVersionAndFont_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("keyboards");
        QTest::newRow("tob") << "tob" << "TOB" << "Times New Roman" << false;
        QTest::newRow("lsg") << "lsg" << "LSG" << "Times New Roman" << false;
        QTest::newRow("hh") << "hh" << "TM" << "Bwhebb" << true;
        QTest::newRow("gg") << "gg" << "NA27*" << "SPIOnic" << false;
    }
    void boxCommandsSwitchVersionAndFont() {
        QFETCH(QString, typed);
        QFETCH(QString, version);
        QFETCH(QString, font);
        QFETCH(bool, keyboards);
        main_->cboVersions->setEditText("BFC");
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, typed);
        QCOMPARE(main_->cboVersions->currentText(), version);
        QCOMPARE(main_->txtRecherche->text(), QString());
        QCOMPARE(main_->txtRecherche->font().family(), font);
        QCOMPARE(main_->cmdClav->isVisible(), keyboards);
        // A click in the box sets the font of the version.
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        const QString clickFont = version == "TM" ? "Bwhebb" : version == "NA27*" ? "Bwgrkn" : "Times New Roman";
        QCOMPARE(main_->txtRecherche->font().family(), clickFont);
        QCOMPARE(main_->txtRecherche->font().pointSize(), 16);
        QCOMPARE(main_->defaultButton(), main_->btnRecherche);
    }

    void typedSignsSwitchTheMode() {
        main_->txtRecherche->setFocus();
        QTest::keyClick(main_->txtRecherche, '!');
        QCOMPARE(main_->txtRecherche->text(), QString("!"));
        QCOMPARE(main_->txtRecherche->font().family(), QString("SPIonic"));
        QCOMPARE(main_->statusLine(), QString("Recherche Sémantique Activée"));
        QTest::keyClick(main_->txtRecherche, ')');
        QCOMPARE(main_->statusLine(), QString("Recherche Lemmatique Activée"));
        // The keypad's decimal point empties the box and goes back to French.
        QTest::keyClick(main_->txtRecherche, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(main_->txtRecherche->text(), QString());
        QCOMPARE(main_->txtRecherche->font().family(), QString("Times New Roman"));
        QCOMPARE(main_->statusLine(), QString("Recherche Verset Activée !"));
        // The other full stop is only typed.
        QTest::keyClicks(main_->txtRecherche, "a.");
        QCOMPARE(main_->txtRecherche->text(), QString("a."));
    }

    void patristicsProgramStartsOnceWhenTheBoxBecomesMpg() {
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, "mpg");
        QCOMPARE(messages_.size(), 1);  // no program set in the fixture's settings
        // The setting named as the user writes it: the file and its line.
        QCOMPARE(messages_[0].text, QString("Fonction non disponible : aucun programme de patristique n'est indiqué. "
                                            "Indiquez-le dans le fichier de réglages tools/orvanel.ini, à la ligne "
                                            "« patristics_program= »."));
        QTest::keyClick(main_->txtRecherche, Qt::Key_Left);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Shift);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(main_->txtRecherche->text(), QString("mpg"));
    }

    void queryModeLastsWhileTheStatusLineSaysSo() {
        record();
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, "**");
        QCOMPARE(main_->statusLine(), kQueryMode);
        QTest::keyClicks(main_->txtRecherche, "lo");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmRequete"));
        QCOMPARE(launched_[0].args, QStringList{"lo"});
        QCOMPARE(main_->statusLine(), kQueryMode);  // the next search is a query again
        // The pointer over the box writes its hover text: the mode ends.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), main_->txtRecherche->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(main_->txtRecherche, &move);
        QVERIFY(main_->statusLine().startsWith("5 POSSIBILITES"));
        main_->txtRecherche->setText("lo");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(launched_.size(), 2);
        QCOMPARE(launched_[1].target, QString("fctConcordanceLSG"));
        QCOMPARE(questions_, QStringList{"Etes-vous sûr de vouloir effectuer une recherche ?"});
    }

    void hoverTextFollowsThePointer() {
        // The pointer over the bar: each control's text while it is there, none once it has moved
        // on to a control without one or off the bar. The whole bar on the screen first, where the
        // pointer can reach it.
        const QRect screen = main_->screen()->availableGeometry();
        main_->resize(screen.size() - QSize(40, 80));
        main_->move(screen.topLeft());
        QTRY_VERIFY(screen.contains(main_->btnStats->mapToGlobal(main_->btnStats->rect().bottomRight())));
        const auto hover = [](QWidget* w) { QTest::mouseMove(w, w->rect().center()); };
        hover(main_->mdiArea());  // from wherever the pointer was left
        QTest::qWait(50);
        hover(main_->btnStats);
        QTRY_COMPARE(main_->statusLine(), QString("Voir le tableau des statistiques"));
        hover(main_->btnRecherche);
        QTRY_COMPARE(main_->statusLine(), QString("Lancer la recherche"));
        hover(main_->btnStats);
        QTRY_COMPARE(main_->statusLine(), QString("Voir le tableau des statistiques"));
        hover(main_->btnDico);  // no text of its own
        QTRY_COMPARE(main_->statusLine(), QString());
        hover(main_->btnToutesFormes);
        QTRY_COMPARE(main_->statusLine(), QString("Effectuer une recherche lemmatique"));
        hover(main_->mdiArea());
        QTRY_COMPARE(main_->statusLine(), QString());
        // What a command wrote while the pointer was there is not the pointer's: it stays.
        hover(main_->btnStats);
        QTRY_COMPARE(main_->statusLine(), QString("Voir le tableau des statistiques"));
        main_->setStatusLine(kQueryMode);
        hover(main_->mdiArea());
        QTest::qWait(50);
        QCOMPARE(main_->statusLine(), kQueryMode);
    }

    void searchesReachTheirTargets_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("caption");  // the result window; empty for none
        QTest::newRow("concordance") << "LSG" << "lumière" << "fctConcordanceLSG" << QStringList{"lumière"}
                                     << "lumière dans LSG";
        QTest::newRow("tmn prefix") << "LSG" << "tmn shalom" << "fctFindTMN" << QStringList{"shalom"}
                                    << "shalom dans TMN";
        QTest::newRow("lemma") << "LSG" << ")logos" << "frmRecherche" << QStringList{"NA27", ")logos"} << "";
        QTest::newRow("analysis") << "LSG" << "!logos" << "fctMorphoGrec" << QStringList{"!logos"} << "";
        QTest::newRow("HH") << "HH" << "menin" << "frmVoruDurodu" << QStringList{"Homère / Hésiode", "menin"} << "";
        // A word after "tm " is searched in the Hebrew text, under the code of its search.
        QTest::newRow("tm prefix") << "LSG" << "tm ~yhla" << "fctConcordTM" << QStringList{"~yhla"}
                                   << QString::fromUtf8("אלהים dans TM");
        // Short words holding "he" are words like any other, not a page of the History.
        QTest::newRow("lsg chef") << "NA27" << "lsg chef" << "fctConcordanceLSG" << QStringList{"chef"}
                                  << "chef dans LSG";
        QTest::newRow("riche") << "LSG" << "riche" << "fctConcordanceLSG" << QStringList{"riche"} << "riche dans LSG";
        QTest::newRow("shema") << "TAL" << "shema" << "fctConcordanceTAL" << QStringList{"shema"} << "shema dans TAL";
    }
    void searchesReachTheirTargets() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(QStringList, args);
        QFETCH(QString, caption);
        record();
        main_->cboVersions->setEditText(version);
        typeAndEnter(typed);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, target);
        QCOMPARE(launched_[0].args, args);
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), caption.isEmpty() ? 0 : 1);
        if (!caption.isEmpty()) QCOMPARE(docs[0]->windowTitle(), caption);
        // The search ended, in a window of its own or not: the status line says so.
        QCOMPARE(main_->statusLine(), QString("État"));
    }

    // The window manager draws titles in its own font: the searched word shows in its letters,
    // in the code the box showed it in.
    void resultTitlesShowTheWordInItsLetters_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("command");  // typed first, alone (a box command), or empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unicode");     // typed on a Greek or Hebrew keyboard layout
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("font");     // the box's font after the search
        QTest::newRow("Bwgrkn") << "NA27" << "" << "lo,goj" << false << QString::fromUtf8("λόγος dans NA27") << QString("Bwgrkn");
        QTest::newRow("SPIonic") << "LSG" << "gg" << "cu/lon" << false << QString::fromUtf8("ξύλον dans NA27*") << QString("SPIOnic");
        QTest::newRow("Greek keyboard") << "NA27" << "" << QString::fromUtf8("λόγος") << true
                                        << QString::fromUtf8("λόγος dans NA27") << QString("Bwgrkn");
        QTest::newRow("Hebrew") << "TM" << "" << "~yhil{a/" << false << QString::fromUtf8("אֱלֹהִים dans TM") << QString("Bwhebb");
        QTest::newRow("Hebrew keyboard") << "TM" << "" << QString::fromUtf8("אֱלֹהִים") << true
                                         << QString::fromUtf8("אֱלֹהִים dans TM") << QString("Bwhebb");
        // After the "lxx" command (SPIonic) the Septuagint's word is still in its Bwgrkn letters;
        // Hebrew after "tm " in the Hebrew letters whatever the box's Greek mode.
        QTest::newRow("LXX after lxx") << "NA27" << "lxx" << "qeo,j" << false << QString::fromUtf8("θεός dans LXX") << QString("Bwgrkn");
        QTest::newRow("tm prefix") << "NA27" << "" << "tm ~yhil{a/" << false << QString::fromUtf8("אֱלֹהִים dans TM") << QString("Bwhebb");
        QTest::newRow("tm prefix under HH") << "HH" << "" << "tm ~yhil{a/" << false
                                            << QString::fromUtf8("אֱלֹהִים dans TM") << QString("Bwhebb");
        // Greek after "na " in Greek letters, though the box was in Hebrew for the Masoretic text.
        QTest::newRow("na prefix under TM") << "TM" << "" << "na lo,goj" << false
                                            << QString::fromUtf8("λόγος dans NA27*") << QString("Bwgrkn");
        QTest::newRow("French") << "LSG" << "" << QString::fromUtf8("lumière") << true << QString::fromUtf8("lumière dans LSG") << QString("Times New Roman");
    }
    void resultTitlesShowTheWordInItsLetters() {
        QFETCH(QString, version);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(bool, unicode);
        QFETCH(QString, title);
        QFETCH(QString, font);
        record();
        main_->cboVersions->setEditText(version);
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, QPoint(8, main_->txtRecherche->height() / 2));
        if (!command.isEmpty()) {
            QTest::keyClicks(main_->txtRecherche, command);
            QCOMPARE(main_->txtRecherche->text(), QString());
        }
        if (unicode) typing::typeUnicode(main_->txtRecherche, typed);
        else QTest::keyClicks(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), title.normalized(QString::NormalizationForm_C));
        // The box draws what it holds in the same letters.
        QCOMPARE(main_->txtRecherche->font().family(), font);
        const QString word = main_->txtRecherche->text();
        QCOMPARE(legacyLetters(fromQt(word), fromQt(main_->txtRecherche->font().family())).normalized(QString::NormalizationForm_C),
                 title.left(title.indexOf(QStringLiteral(" dans "))).normalized(QString::NormalizationForm_C));
    }

    // "tm " typed before a Hebrew word: the word is drawn in Hebrew letters, the prefix in the
    // Latin letters typed. The box's first letters are compared with the same text drawn all in
    // the box's Hebrew font; after the search the box holds the word alone, drawn all in it.
    void versionPrefixStaysInLatinLetters() {
        QLineEdit* box = main_->txtRecherche;
        record();
        main_->cboVersions->setEditText("NA27");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::keyClicks(box, "tm ~yhil{a/");
        QCOMPARE(box->font().family(), QString("Bwhebb"));
        QCOMPARE(box->text(), QString("tm ~yhil{a/"));
        const auto firstLetters = [box](QLineEdit* drawn) {
            const QRect inside = box->contentsRect().adjusted(3, 3, 0, -3);
            const int width = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("tm"));
            return drawn->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
                QRect(inside.topLeft(), QSize(width, inside.height())));
        };
        const auto allHebrew = [box] {
            auto* plain = new QLineEdit;
            plain->setAttribute(Qt::WA_DontShowOnScreen);
            plain->setFont(box->font());
            plain->setPalette(box->palette());
            plain->setStyleSheet(box->styleSheet());
            plain->setAlignment(box->alignment());
            plain->setTextMargins(box->textMargins());
            plain->resize(box->size());
            plain->setText(box->text());
            plain->setCursorPosition(box->cursorPosition());
            return std::unique_ptr<QLineEdit>(plain);
        };
        QVERIFY(firstLetters(box) != firstLetters(allHebrew().get()));

        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(children<frmDocument>().size(), 1);
        QCOMPARE(box->text(), QString("~yhil{a/"));
        QCOMPARE(box->font().family(), QString("Bwhebb"));
        QCOMPARE(firstLetters(box), firstLetters(allHebrew().get()));
    }

    void historyOpensThePdfAtItsPage() {
        record();
        typeAndEnter("he 3");
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmPDF"));
        QVERIFY(launched_[0].args[0].endsWith("modules/HE/HE.pdf"));
        QCOMPARE(launched_[0].args[1], QString("Eusèbe de Césarée - Histoire Ecclésiastique - Grec / Français"));
        QCOMPARE(launched_[0].args[2], QString("1003"));

        // A book the History does not have: said, and no page opened.
        launched_.clear();
        messages_.clear();
        typeAndEnter("he 99");
        QVERIFY(launched_.isEmpty());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("L'Histoire ecclésiastique n'a pas de livre 99 : tapez « he » "
                                                      "suivi d'un numéro de livre de 1 à 10."));
    }

    void typedPrefixAndHistoryWordsEndIdle() {
        // "tm ~yhla" typed key by key: searched, no version message, the status line idle.
        writeUserFile("modules/bhs/tm.txt", "Gen 1:1 tyviareB ar'B' ~yhla\r\n");
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, "tm ~yhla");
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTest::qWait(20);
        QVERIFY2(messages_.isEmpty(), messages_.isEmpty() ? "" : qPrintable(messages_[0].text));
        QCOMPARE(main_->cboVersions->currentText(), QString("TM"));
        QCOMPARE(main_->statusLine(), QString("État"));
        QVERIFY(!Forms::isLoaded<frmPDF>());
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString::fromUtf8("אלהים dans TM"));
    }

    void ctrlZInTheBoxIsTheConcordanceKey() {
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, "Dieu");
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                       : modal->objectName();
                modal->close();
            }
        });
        QTest::keyClick(main_->txtRecherche, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!opened.isEmpty());
        QVERIFY2(opened.contains("frmVoruDurodu"), qPrintable(opened));
        QCOMPARE(main_->txtRecherche->text(), QString("Dieu"));  // not undone
    }

    // The menu's Ctrl+A (« versions anglaises ») wins over a box's select-all in every box of
    // the bars, wherever the caret stands.
    void ctrlAInEveryBoxIsTheEnglishVersions_data() {
        QTest::addColumn<QString>("box");
        for (const char* name : {"cboVersions", "cboLivre", "cboChapitre", "cboverset", "txtRecherche"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void ctrlAInEveryBoxIsTheEnglishVersions() {
        QFETCH(QString, box);
        record();
        select("LSG", "Jean", "3", "16");
        QWidget* widget = main_->findChild<QWidget*>(box);
        QVERIFY(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTRY_VERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QStringLiteral("frmConcord"));
        QCOMPARE(launched_[0].args, (QStringList{"Anglais", "Jean", "3", "16"}));
    }

    void historyOpensThePdfWindow() {
        typeAndEnter("HE 10");
        QVERIFY(Forms::isLoaded<frmPDF>());
        frmPDF* pdf = Forms::get<frmPDF>();
        QTRY_VERIFY(pdf->isVisible());
        QCOMPARE(pdf->windowTitle(), QString("Eusèbe de Césarée - Histoire Ecclésiastique - Grec / Français"));
        QVERIFY(pdf->message().contains("HE.pdf"));  // the fixture has no History: the viewer says so
        QVERIFY(messages_.isEmpty());
        QCOMPARE(main_->statusLine(), QString("État"));
    }

    void talmudSearchShowsItsPageOrTheMissingText() {
        main_->cboVersions->setEditText("TAL");
        typeAndEnter("red");
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.endsWith("modules/BVT/bvt.txt est introuvable ou vide."),
                 qPrintable(messages_[0].text));
        QVERIFY(children<frmDocument>().isEmpty());

        messages_.clear();
        writeUserFile("modules/BVT/bvt.txt", "RED 1:1 a red heifer~ all red~\r\nBLE 1:1 none\r\n");
        typeAndEnter("red");
        QVERIFY(messages_.isEmpty());
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("red dans TAL"));
        QCOMPARE(docs[0]->subWindow()->geometry(), main_->mdiArea()->viewport()->rect());  // tiled
        QTRY_VERIFY_WITH_TIMEOUT(!docs[0]->ctlDoc->webView()->url().isEmpty(), 20000);
        QFile page(shownFileAddress(docs[0]->ctlDoc->webView()->url()).toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("RED 1:1 a <font color='red'><strong>red</strong></font> heifer, all "
                                        "<font color='red'><strong>red</strong></font>,"));
        QCOMPARE(main_->statusLine(), QString("État"));

        // The text's "~" is shown as a comma; typed as shown, "red," finds it.
        typeAndEnter("red,");
        QVERIFY(messages_.isEmpty());
        frmDocument* comma = children<frmDocument>().last();
        QCOMPARE(comma->windowTitle(), QString("red, dans TAL"));
        QTRY_VERIFY_WITH_TIMEOUT(!comma->ctlDoc->webView()->url().isEmpty(), 20000);
        QFile commaPage(shownFileAddress(comma->ctlDoc->webView()->url()).toLocalFile());
        QVERIFY(commaPage.open(QIODevice::ReadOnly));
        const QByteArray bytes = commaPage.readAll();
        QVERIFY2(bytes.contains("<b>1 occurrence dans 1 verset.") &&
                     bytes.contains("RED 1:1 a red heifer, all <font color='red'><strong>red,</strong></font>"),
                 bytes.constData());
    }

    void versionWithoutConcordanceGivesTheMessage() {
        main_->cboVersions->setEditText("BFC");
        typeAndEnter("lumière");
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.startsWith("La recherche est possible pour les versions suivantes"));
        QCOMPARE(main_->statusLine(), QString("État"));
    }

    void lemmaButtonShowsTheLemma() {
        record();
        reply_ = QStringLiteral("lo,goj");
        main_->cboVersions->setEditText("NA27*");
        main_->txtRecherche->setText("logou");
        main_->btnToutesFormes->click();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].args, (QStringList{"NA27", ")logou"}));
        QCOMPARE(main_->lblRacine->text(), QString("lo,goj"));
        main_->cboVersions->setEditText("LXX");
        main_->btnToutesFormes->click();
        QCOMPARE(launched_.size(), 1);
    }

    // ---- the dictionary box ------------------------------------------------------------------

    void dictionaryFontFollowsTheOptionAtFocus() {
        record();
        main_->optGrec->setChecked(true);
        main_->txtDico->setText("old");
        main_->txtDico->setFocus();
        QTRY_VERIFY(main_->txtDico->hasFocus());
        QCOMPARE(main_->txtDico->text(), QString());
        QCOMPARE(main_->txtDico->font().family().toLower(), QString("spionic"));
        QCOMPARE(main_->txtDico->font().pointSize(), 14);
        QCOMPARE(main_->defaultButton(), main_->btnDico);
        QTest::keyClicks(main_->txtDico, "lo,goj");
        QTest::keyClick(main_->txtDico, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, QString("frmDicoGrNT"));
        QCOMPARE(launched_[0].args, QStringList{"lo,goj"});
        QCOMPARE(main_->statusLine(), QString("État"));
        // A caller choosing another option gives the box that option's letters at once: the
        // word it puts there is never drawn in the letters of the option chosen before.
        main_->optHebreu->setChecked(true);
        QCOMPARE(main_->txtDico->font().family(), QString("OLBHEB"));
        QCOMPARE(main_->txtDico->font().pointSize(), 14);
        main_->txtRecherche->setFocus();
        main_->txtDico->setFocus();
        QTRY_COMPARE(main_->txtDico->font().family(), QString("OLBHEB"));
        main_->optEncy->setChecked(true);
        main_->txtDico->setText(".Abraham");
        main_->btnDico_Click();
        QCOMPARE(launched_.last().target, QString("fctEncyFr+fctTorrey"));
        QCOMPARE(launched_.last().args, QStringList{"Abraham"});
    }

    // ---- the menus ---------------------------------------------------------------------------

    void menuItemsReachTheirTargetOnce_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("modal");
        const QStringList none;
        const QStringList untrimmed{" Jean ", " 3", "16 "};
        const QStringList trimmed{"Jean", "3", "16"};
        QTest::newRow("mnuAGI") << "mnuAGI" << "frmGrammaire" << none << false;
        QTest::newRow("mnuBibliographie") << "mnuBibliographie" << "frmBiblio" << none << true;
        QTest::newRow("mnuBibliotheque") << "mnuBibliotheque" << "frmBibliotheque" << none << true;
        QTest::newRow("mnuConcordance") << "mnuConcordance" << "frmVoruDurodu" << QStringList{"LSG"} << true;
        QTest::newRow("mnuCom") << "mnuCom" << "frmCommentaires" << untrimmed << true;
        QTest::newRow("mnuDicoGF") << "mnuDicoGF" << "frmDicoGrNT" << none << false;
        QTest::newRow("mnuLatinF") << "mnuLatinF" << "frmDicoLatFr" << none << false;
        QTest::newRow("mnuIP") << "mnuIP" << "frmInterlinearGlossor" << none << true;
        QTest::newRow("mnuLPve") << "mnuLPve" << "frmConcord" << (QStringList{"Etude"} + trimmed) << true;
        QTest::newRow("mnuLPla") << "mnuLPla" << "frmConcord" << (QStringList{"Langues anciennes"} + trimmed) << true;
        QTest::newRow("mnuLPfr") << "mnuLPfr" << "frmConcord" << (QStringList{"Français"} + trimmed) << true;
        QTest::newRow("mnuLPangl") << "mnuLPangl" << "frmConcord" << (QStringList{"Anglais"} + trimmed) << false;
        // No analysis window has a passage yet: the testament of the selectors' book.
        QTest::newRow("mnuPPr") << "mnuPPr" << "frmParallel" << (QStringList{"NA27", "LSG"} + untrimmed) << true;
        QTest::newRow("mnuPhraseGlossor") << "mnuPhraseGlossor" << "frmLinear" << QStringList{" Jean ", "3", "16"}
                                          << true;
        QTest::newRow("mnuRechercherCriteres") << "mnuRechercherCriteres" << "frmRecherche" << none << true;
        QTest::newRow("mnuRequete") << "mnuRequete" << "frmRequete" << none << false;
        QTest::newRow("mnuRoot") << "mnuRoot" << "frmRoot" << none << false;
        QTest::newRow("mnuZarudov") << "mnuZarudov" << "frmZarudov" << none << false;
        QTest::newRow("mnuNP") << "mnuNP" << "frmNotesNET" << none << false;
        QTest::newRow("mnuRWP") << "mnuRWP" << "frmBible.mnuRWP_Click" << none << false;
        QTest::newRow("mnuQRGP") << "mnuQRGP" << "fctQuellor" << untrimmed << false;
    }
    void menuItemsReachTheirTargetOnce() {
        QFETCH(QString, item);
        QFETCH(QString, target);
        QFETCH(QStringList, args);
        QFETCH(bool, modal);
        record();
        select("LSG", " Jean ", " 3", "16 ");
        QAction* action = main_->menuItem(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(launched_.size(), 1);
        QCOMPARE(launched_[0].target, target);
        QCOMPARE(launched_[0].args, args);
        QCOMPARE(launched_[0].modal, modal);
        QVERIFY(messages_.isEmpty());
    }

    void keyboardButtonAndVocabBuilder() {
        // "hh" shows the keyboard button; it opens the keyboard on the Hebrew picture.
        // The keyboard pictures are drawn into the build folder.
        setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString(),
                                 std::filesystem::path(ORVANEL_PROGRAM).parent_path() / "data"));
        main_->txtRecherche->setFocus();
        QTest::keyClicks(main_->txtRecherche, "hh");
        QVERIFY(main_->cmdClav->isVisible());
        main_->cmdClav->click();
        QVERIFY(Forms::isLoaded<frmClaviers>());
        QVERIFY(Forms::get<frmClaviers>()->optHebreu->isChecked());
        Forms::unload<frmClaviers>();

        // "Vocab Builder" shows the trainer modal, on "Hébreu".
        bool wasModal = false;
        QString language;
        QTimer::singleShot(300, [&] {
            if (!Forms::isLoaded<frmVocabLearn>()) return;
            frmVocabLearn* trainer = Forms::get<frmVocabLearn>();
            wasModal = trainer->isModal() && trainer->isVisible();
            language = trainer->cboLangue->currentText();
            trainer->close();
        });
        main_->menuItem("mnuVocabBuilder")->trigger();
        QVERIFY(wasModal);
        QCOMPARE(language, QString("Hébreu"));
        QVERIFY(messages_.isEmpty());
    }

    void bugReportOpensTheMailProgram_data() {
        QTest::addColumn<QByteArray>("settingLine");  // the user's line, none for the shipped address
        QTest::addColumn<QString>("mailedTo");        // empty: nothing handed to the mail program
        QTest::newRow("shipped address") << QByteArray() << "bogue@orvanel.org";
        QTest::newRow("own address") << QByteArray("bug_report_address=moi@exemple.fr\n") << "moi@exemple.fr";
        QTest::newRow("empty") << QByteArray("bug_report_address=\n") << QString();
        QTest::newRow("blanks") << QByteArray("bug_report_address=   \n") << QString();
    }
    void bugReportOpensTheMailProgram() {
        QFETCH(QByteArray, settingLine);
        QFETCH(QString, mailedTo);
        if (!settingLine.isEmpty()) {
            writeUserFile("tools/orvanel.ini", settingLine);
            setDataFolder(DataFolder(kFixtureData.toStdString(), user_->path().toStdString()));
        }
        mails_.clear();
        QMenu* help = main_->mnuHelp;
        QTest::mouseClick(main_->menuBar(), Qt::LeftButton, {},
                          main_->menuBar()->actionGeometry(help->menuAction()).center());
        QTRY_VERIFY(help->isVisible());
        QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(main_->menuItem("mnuBogue")).center());
        if (mailedTo.isEmpty()) {
            QTRY_COMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QString("Fonction non disponible : aucune adresse de courrier n'est indiquée "
                                                "pour signaler un bogue. Indiquez-la dans le fichier de réglages "
                                                "tools/orvanel.ini, à la ligne « bug_report_address= »."));
            QVERIFY(mails_.isEmpty());
            return;
        }
        QTRY_COMPARE(mails_.size(), 1);
        QVERIFY(messages_.isEmpty());
        QCOMPARE(mails_[0].toString(), "mailto:" + mailedTo + "?subject=Bogue_Orvanel");
    }

    void linearGlossorStartPageAndApparatus() {
        record();
        select("LSG", "Genèse", "1 ", " 2 ");
        main_->menuItem("mnuLinearGlossorOuvrir")->trigger();
        QCOMPARE(launched_.size(), 1);
        QVERIFY(launched_[0].args[0].endsWith("modules/TC/accueil.htm"));
        reply_ = QStringLiteral("about:blank");
        main_->menuItem("mnuApparat")->trigger();
        QCOMPARE(launched_.size(), 2);
        QCOMPARE(launched_[1].args, (QStringList{"Genèse", "1 "}));
        const QList<frmDocument*> docs = children<frmDocument>();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->windowTitle(), QString("Apparat critique pour Genèse 1 :2"));
    }

    void crossReferencesFromTwoLines_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("window");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << true;
    }
    void crossReferencesFromTwoLines() {
        QFETCH(int, lines);
        QFETCH(bool, window);
        record();
        reply_ = lines;
        main_->menuItem("mnuTSK")->trigger();
        QCOMPARE(launched_[0].target, QString("fctLireTSK"));
        QCOMPARE(launched_.size(), window ? 2 : 1);
        QCOMPARE(messages_.size(), window ? 0 : 1);
        if (!window) QCOMPARE(messages_[0].text, QString("Pas d'entrée pour ce passage !"));
    }

    // ---- the result list ---------------------------------------------------------------------

    void resultListLeavesTheClipboard() {
        record();
        QApplication::clipboard()->setText("gardé");
        reply_ = QStringList{"Jean 3:16", "1", "2"};
        main_->txtRecherche->setText("Dieu");
        main_->Command3->click();
        QCOMPARE(launched_[0].target, QString("fctFindLSG"));
        const QList<rtfDoc*> lists = children<rtfDoc>();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists[0]->windowTitle(), QString("Liste des résultats."));
        QCOMPARE(lists[0]->rtf->toPlainText(),
                 QString("Résultat pour \"Dieu\": 2 occurrences dans 1 verset : Jean 3:16."));
        QCOMPARE(QApplication::clipboard()->text(), QString("gardé"));
    }

    void greekResultPageIsEscaped() {
        record();
        reply_ = QStringList{"Jean 1:1", "1", "1"};
        main_->cboVersions->setEditText("NA27");
        main_->txtRecherche->setText("lo<goj&");
        main_->Command3->click();
        QCOMPARE(launched_[0].target, QString("fctFindNA27"));
        QCOMPARE(children<frmDocument>().size(), 1);
        const std::string page = readBytes(user_->path().toStdString() + "/modules/TC/temp.html");
        QCOMPARE(QByteArray::fromStdString(page),
                 QByteArray::fromStdString(kDeclared1252) +
                     "R\xE9sultat pour <font face = 'Bwgrkn'>lo&lt;goj&amp;</font>: 1 occurrence dans 1 "
                     "verset : Jean 1:1.");
        main_->cboVersions->setEditText("NET");
        main_->Command3->click();
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("Fonction non disponible."));
    }

    void resultListsOfTheSampleTexts() {
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        main_->txtRecherche->setText("Dieu");
        main_->Command3->click();
        const QList<rtfDoc*> lists = children<rtfDoc>();
        QCOMPARE(lists.size(), 1);
        const QString text = lists[0]->rtf->toPlainText();
        QVERIFY(text.startsWith(QString("Résultat pour \"Dieu\": ")));
        QVERIFY2(text.contains(QString(" versets (mot ou partie de mot, capitales confondues) : Genèse 1:1, 1:2,")),
                 qPrintable(text));

        const std::string page = user_->path().toStdString() + "/modules/TC/temp.html";
        main_->cboVersions->setEditText("TM*");
        main_->txtRecherche->setText("~yhil{a/");
        main_->Command3->click();
        QVERIFY(QByteArray::fromStdString(readBytes(page)).startsWith(QByteArray::fromStdString(kDeclared1252) + "R\xE9sultat pour <font face = 'Bwhebb'>~yhil{a/</font>: "));
        QVERIFY(QByteArray::fromStdString(readBytes(page)).contains("Gen\xE8se 1:1, 1:2,"));

        main_->cboVersions->setEditText("TMN");
        main_->txtRecherche->setText("Dieu");
        main_->Command3->click();
        QVERIFY(QByteArray::fromStdString(readBytes(page)).startsWith(QByteArray::fromStdString(kDeclared1252) + "<font face = 'Arial' size = '1'>R\xE9sultat pour <strong>Dieu</strong> dans la TMN : "));
        QVERIFY(QByteArray::fromStdString(readBytes(page)).contains("Gen\xE8se 1:1, 1:2,"));
        QCOMPARE(children<frmDocument>().size(), 2);
        QVERIFY(messages_.isEmpty());

        // "tmn <mot>" in the search box: the verses with their text.
        main_->cboVersions->setEditText("LSG");
        typeAndEnter("tmn dieu");
        const QByteArray tmn = QByteArray::fromStdString(readBytes(user_->path().toStdString() + "/modules/TMN/TMN.html"));
        QVERIFY(tmn.startsWith(QByteArray::fromStdString(kDeclared1252) +
                               "<font face = 'Times' size = '3'>R\xE9sultat pour <strong>dieu</strong>"));
        QVERIFY(tmn.contains("<br><strong>Gen\xE8se 1:1</strong> Au commencement, <font color = 'red'>Dieu</font> cr\xE9""a"));
        QVERIFY(!tmn.contains("Chapitre_"));
        const QList<frmDocument*> docs = children<frmDocument>();
        QVERIFY(!docs.isEmpty());
        QCOMPARE(docs.last()->windowTitle(), QString("dieu dans TMN"));
    }
};

ORVANEL_UI_TEST_MAIN(ShellCommandsTest)
#include "shell_commands_test.moc"
