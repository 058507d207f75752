// The local reference documents of the analysis window: the Bailly letters from the word-analysis
// pop-up, Wordsworth's commentary in the DjVu or PDF window, the Hebrew chapter toggle and the
// chant on one player, and the English audio window.
#include "core/launchers/reference_documents.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/launchers/frmDJVU.h"
#include "ui/library/frmAudioEn.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const std::filesystem::path kDocuments = ORVANEL_DOCUMENT_FIXTURES_DIR;

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class ReferenceDocumentsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QStringList played_;  // "play <address>" or "stop"

    frmBible* bibleOn(const QString& version, const QString& book, const QString& chapter) {
        frmBible* w = Forms::get<frmBible>();
        fillPassage(w, version, book, chapter, "1");
        settle();
        messages_.clear();
        return w;
    }
    QString audioCaption() { return Forms::get<frmBible>()->wordMenuItem("mnuAudioHebrew")->text(); }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kDocuments, user_->path().toStdString()));
        messages_.clear();
        played_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        AudioPlayer::setHook([this](const QString& action, const QUrl& source) {
            played_ << (action == "play" ? "play " + source.toString() : action);
        });
    }
    void cleanup() {
        AudioPlayer::instance().stop();
        AudioPlayer::setHook({});
        setMessageHook({});
        Forms::unloadAll();
        settle();
    }

    // ---- Bailly -----------------------------------------------------------------------------

    void baillyButtonOpensTheWordsLetter() {
        auto* popup = Forms::get<frmAnalyseMorphologique>();
        const auto click = [popup](const char* word) {
            popup->lblMot->setText(toQt(word));
            popup->Picture4_Click();
        };
        // Another document in the window first: the letter replaces it.
        frmPDF* pdf = frmPDF::open(kDocuments / "ref/bdb.pdf", QString("BDB"), 3);
        click("xe,noj");
        QCOMPARE(Forms::get<frmPDF>(), pdf);
        QVERIFY(pdf->isVisible());
        QCOMPARE(pdf->pageCount(), 984);
        QCOMPARE(pdf->windowTitle(), toQt(kBaillyCaption));
        QTRY_COMPARE(pdf->currentPage(), 597);
        click("Cristo,j");
        QTRY_COMPARE(pdf->currentPage(), 949);
        click("VIhsou/j");  // capital after its breathing
        QTRY_COMPARE(pdf->currentPage(), 429);
        // No letter: the window stays as it was.
        for (const char* word : {"", "12", ",a"}) click(word);
        QCOMPARE(pdf->currentPage(), 429);
        QVERIFY(messages_.isEmpty());

        // Without the document: a message naming it, and no window.
        Forms::unload<frmPDF>();
        setDataFolder(DataFolder(user_->path().toStdString() + "/none", user_->path().toStdString()));
        click("lo,goj");
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains("Bailly.pdf"));
        QVERIFY(!Forms::isLoaded<frmPDF>());
    }

    // ---- Wordsworth -------------------------------------------------------------------------

    void wordsworthDjvuComesAfterItsTitleBox() {
        bool windowShownAtBox = true;
        setMessageHook([&](const MessageRequest& m) {
            messages_ << m.text;
            windowShownAtBox = Forms::isLoaded<frmDJVU>() && Forms::get<frmDJVU>()->isVisible();
        });
        const QString title = toQt(kWordsworthTitle);
        bibleOn("NA27", "2 Jean", "1")->mnuWordsworth_Click();
        QCOMPARE(messages_, QStringList{title});
        QVERIFY(!windowShownAtBox);
        frmDJVU* w = Forms::get<frmDJVU>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(947, 615));
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(w->ctldjvu->file().endsWith("Wordsworth/Wordsworth_EpitresGeneralesRev.djvu"));
        QTRY_COMPARE(w->ctldjvu->currentPage(), 149);
        QVERIFY(w->ctldjvu->toolTip().startsWith(QString::fromUtf8("Entrée > Page Suivante")));

        // Enter turns the page; the right-click menu goes to the last one.
        QTest::keyClick(w->ctldjvu, Qt::Key_Return);
        QTRY_COMPARE(w->ctldjvu->currentPage(), 150);
        QMenu* menu = w->navigationMenu();
        const auto actions = menu->actions();
        const auto last = std::find_if(actions.begin(), actions.end(),
                                       [](QAction* a) { return a->text() == QString::fromUtf8("Dernière page"); });
        QVERIFY(last != actions.end());
        (*last)->trigger();
        QTRY_COMPARE(w->ctldjvu->currentPage(), 184);
        menu->close();

        // "Luc": page 225 of the Gospels, in the same window.
        bibleOn("NA27", "Luc", "1")->mnuWordsworth_Click();
        QCOMPARE(Forms::get<frmDJVU>(), w);
        QVERIFY(w->ctldjvu->file().endsWith("Wordsworth_Evangiles.djvu"));
        QTRY_COMPARE(w->ctldjvu->currentPage(), 225);
    }

    // "Aller à la page..." takes the number as typed: one that names no page is refused aloud
    // and the page stays; a page of the document is gone to.
    void goToPageRefusesAloudANumberOutOfRange() {
        bibleOn("NA27", "2 Jean", "1")->mnuWordsworth_Click();
        frmDJVU* w = Forms::get<frmDJVU>();
        QTRY_COMPARE(w->ctldjvu->currentPage(), 149);
        struct Case {
            const char* typed;
            int page;            // the page shown afterwards
            const char* refusal; // the message, empty for none
        };
        const Case cases[] = {
            {"999", 149, "La page « 999 » n'existe pas : ce document a les pages 1 à 184."},
            {"0", 149, "La page « 0 » n'existe pas : ce document a les pages 1 à 184."},
            {"douze", 149, "La page « douze » n'existe pas : ce document a les pages 1 à 184."},
            {"184", 184, ""},
            {" 12 ", 12, ""},
        };
        for (const Case& c : cases) {
            messages_.clear();
            QString label;
            QTimer::singleShot(300, [&] {
                auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!box) return;
                label = box->labelText();
                auto* edit = box->findChild<QLineEdit*>();
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromUtf8(c.typed));
                QTest::keyClick(edit, Qt::Key_Return);
            });
            QMenu* menu = w->navigationMenu();
            const auto actions = menu->actions();
            const auto go = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
                return a->text() == QString::fromUtf8("Aller à la page...");
            });
            QVERIFY(go != actions.end());
            (*go)->trigger();
            menu->close();
            QCOMPARE(label, QString::fromUtf8("Page (1 à 184) :"));
            QTRY_COMPARE(w->ctldjvu->currentPage(), c.page);
            QCOMPARE(messages_, *c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{});
        }
    }

    void wordsworthPaulineInThePdfWindowAndOtherBooksRefused() {
        bibleOn("NA27", "Romains", "1")->mnuWordsworth_Click();
        settle();
        QVERIFY(messages_.isEmpty());  // no title box on this road
        frmPDF* pdf = Forms::get<frmPDF>();
        QVERIFY(pdf->isVisible());
        QCOMPARE(pdf->windowTitle(), toQt(kWordsworthTitle));
        QCOMPARE(pdf->pageCount(), 479);
        QTRY_COMPARE(pdf->currentPage(), 225);
        QVERIFY(!Forms::isLoaded<frmDJVU>());

        Forms::unload<frmPDF>();
        for (const QString& book : {QString::fromUtf8("Genèse"), QString("romains")}) {
            bibleOn("NA27", book, "1")->mnuWordsworth_Click();
            settle();
            QCOMPARE(messages_, QStringList{QString::fromUtf8("Ce livre n'est pas disponible.")});
        }
        QVERIFY(!Forms::isLoaded<frmPDF>());
        QVERIFY(!Forms::isLoaded<frmDJVU>());
    }

    // ---- audio --------------------------------------------------------------------------------

    void chapterToggleStartsStopsAndFollowsTheEnd() {
        const QString play = QString::fromUtf8("Lire ce chapitre en hébreu");
        const QString stop = QString::fromUtf8("Arrêter la lecture");
        frmBible* bible = bibleOn("BHS", QString::fromUtf8("Genèse"), "01");
        QCOMPARE(audioCaption(), play);
        bible->mnuAudioHebrew_Click();
        QCOMPARE(played_.size(), 1);
        QVERIFY(played_[0].startsWith("play file://"));
        QVERIFY(played_[0].endsWith("ref/heb/Audio/01-Gen_01.mp3"));
        QCOMPARE(audioCaption(), stop);
        QCOMPARE(bible->txtChapitre->text(), QString("01"));  // the boxes keep their text
        bible->mnuAudioHebrew_Click();
        QCOMPARE(played_.last(), QString("stop"));
        QCOMPARE(audioCaption(), play);

        // The main window's button runs the same toggle; the recording's end restores the caption.
        Forms::frmMain()->btnAudio_Click();
        QCOMPARE(played_.size(), 3);
        QCOMPARE(audioCaption(), stop);
        AudioPlayer::instance().ended();
        QCOMPARE(audioCaption(), play);
        Forms::frmMain()->btnAudio_Click();
        QCOMPARE(played_.size(), 4);
        QVERIFY(played_.last().startsWith("play "));

        // Refused before anything plays: no recording, no book of the Hebrew Bible, no number.
        AudioPlayer::instance().stop();
        bible->mnuAudioHebrew_Click();  // back to idle
        played_.clear();
        const struct {
            const char* book;
            const char* chapter;
            const char* message;
        } refused[] = {
            {"Gen\xE8se", "2", "01-Gen_02.mp3"},
            {"Matthieu", "5", "Bible h\xE9" "bra\xEF" "que"},
            {"Isa\xEF" "e", "5", "Bible h\xE9" "bra\xEF" "que"},
            {"Gen\xE8se", "", "chapitre"},
        };
        for (const auto& r : refused) {
            bibleOn("BHS", toQt(r.book), r.chapter)->mnuAudioHebrew_Click();
            settle();
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].contains(toQt(r.message)), qPrintable(messages_[0]));
            QCOMPARE(audioCaption(), play);
        }
        QVERIFY(played_.isEmpty());
    }

    // A recording the player cannot play (no sound output, an unreadable file) is said over the
    // analysis window, and the item reads « Lire … » again; a late second report says nothing.
    void aRecordingThatCannotBePlayedIsSaid() {
        frmBible* bible = bibleOn("BHS", QString::fromUtf8("Genèse"), "1");
        bible->mnuAudioHebrew_Click();
        QCOMPARE(audioCaption(), QString::fromUtf8("Arrêter la lecture"));
        AudioPlayer::instance().failedToPlay();
        settle();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains("01-Gen_01.mp3") && messages_[0].contains(QString::fromUtf8("n'a pas pu être joué")),
                 qPrintable(messages_[0]));
        QCOMPARE(audioCaption(), QString::fromUtf8("Lire ce chapitre en hébreu"));
        AudioPlayer::instance().failedToPlay();
        settle();
        QCOMPARE(messages_.size(), 1);
    }

    // The real player with no sound output (as under a bare display server): the chapter
    // recording, from the main window's button or the analysis window's item, is said not to be
    // played, for that reason, and the item reads « Lire … » again.
    void aRecordingWithoutSoundOutputIsSaid_data() {
        QTest::addColumn<bool>("mainButton");
        QTest::newRow("main window's button") << true;
        QTest::newRow("analysis window's item") << false;
    }
    void aRecordingWithoutSoundOutputIsSaid() {
        QFETCH(bool, mainButton);
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has a sound output");
        AudioPlayer::setHook({});
        frmBible* bible = bibleOn("BHS", QString::fromUtf8("Genèse"), "1");
        if (mainButton) Forms::frmMain()->btnAudio_Click();
        else bible->mnuAudioHebrew_Click();
        QTRY_COMPARE_WITH_TIMEOUT(messages_.size(), 1, 10000);
        QVERIFY2(messages_[0].contains("01-Gen_01.mp3") &&
                     messages_[0].contains(QString::fromUtf8("n'a pas pu être joué : aucune sortie son n'est disponible.")),
                 qPrintable(messages_[0]));
        QTRY_COMPARE(audioCaption(), QString::fromUtf8("Lire ce chapitre en hébreu"));
        QTest::qWait(300);
        QCOMPARE(messages_.size(), 1);
    }

    void chantReplacesTheChapterAndTheToggleEndsIt() {
        QVERIFY(changeSetting("cantillation_site", "http://127.0.0.1:9/chant/"));
        frmBible* bible = bibleOn("BHS", QString::fromUtf8("Genèse"), "1");
        bible->mnuAudioHebrew_Click();
        bible->txtVerset->setText("3");
        bible->mnuCantillation_Click();
        QCOMPARE(played_.size(), 2);
        QCOMPARE(played_[1], QString("play http://127.0.0.1:9/chant/webmedia/t1/0103.ra"));
        QCOMPARE(audioCaption(), QString::fromUtf8("Arrêter la lecture"));
        bible->mnuAudioHebrew_Click();
        QCOMPARE(played_.last(), QString("stop"));
        QVERIFY(!AudioPlayer::instance().isPlaying());
        QVERIFY(changeSetting("cantillation_site", ""));
    }

    void englishAudioWindowIsOneModelessWindow() {
        frmBible* bible = bibleOn("KJV", "Jean", "3");
        QAction* item = bible->wordMenuItem("mnuAudioEn");
        QVERIFY(item->isEnabled());
        item->trigger();
        frmAudioEn* w = Forms::get<frmAudioEn>();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        bible->mnuAudioEn_Click();
        QCOMPARE(Forms::get<frmAudioEn>(), w);
        const auto windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* t) { return qobject_cast<frmAudioEn*>(t); }),
                 1);
    }
};

ORVANEL_UI_TEST_MAIN(ReferenceDocumentsTest)
#include "reference_documents_test.moc"
