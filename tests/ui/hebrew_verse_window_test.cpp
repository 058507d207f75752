#include "ui/platform/local_pages.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmParallel.h"
#include "ui/views/hebrew_buffer.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::analysistest;

namespace {

const QString kGenese = QString::fromUtf8("Genèse");
// The first word of Genèse 1:1 and of Jean 1:1 in the sample texts, as their UTF-8 bytes.
const QByteArray kBereshit = QStringLiteral("בְּרֵאשִׁית").toUtf8();
const QByteArray kVayomer = QStringLiteral("וַיֹּאמֶר").toUtf8();

}  // namespace

class HebrewVerseWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;

    QByteArray userFile(const QString& relative) const {
        QFile f(user_->path() + "/" + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray wlcPage() const { return userFile(QStringLiteral("modules/WLC/temp.htm")); }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
    }
    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void analysisVersionsOpenTheWindowOnTheirVerse_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::newRow("TM") << "TM" << kGenese << QString::fromUtf8("Texte Massorétique") << "modules/TC/temp.html";
        QTest::newRow("WLC") << "WLC" << kGenese << "Westminster Leningrad Codex" << "modules/WLC/temp.htm";
        QTest::newRow("Aleppo") << "Aleppo" << kGenese << "Aleppo Codex" << "modules/TC/temp.html";
        QTest::newRow("NT hébreu") << QString::fromUtf8("NT hébreu") << "Jean"
                                   << QString::fromUtf8("Nouveau Testament Hébreu") << "modules/TC/temp.html";
    }
    void analysisVersionsOpenTheWindowOnTheirVerse() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, text);
        QFETCH(QString, page);
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, version, book, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        QVERIFY(messages_.isEmpty());
        QVERIFY(Forms::isLoaded<frmWLC>());
        frmWLC* w = Forms::get<frmWLC>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->cboVersion->currentText(), text);
        QCOMPARE(w->cboLivre->currentText(), book);
        QCOMPARE(w->txtVerset->text(), QStringLiteral("1"));
        QVERIFY(userFile(page).contains(kBereshit));
        QTRY_VERIFY_WITH_TIMEOUT(shownFileAddress(w->ctlResultat->webView()->url()).toLocalFile().endsWith(page), 5000);
        // The Hebrew reads from the right: the page runs right to left, its text ends at the right edge.
        WebView* view = w->ctlResultat->webView();
        QVERIFY(!webtest::loadedText(view).isEmpty());
        QCOMPARE(webtest::evaluate(view, "var s=getComputedStyle(document.body);s.direction+' '+s.textAlign").toString(),
                 QStringLiteral("rtl right"));
        const QString edges = webtest::evaluate(view, "(function(){var r=document.createRange();"
                                                      "r.selectNodeContents(document.body);"
                                                      "return Math.round(r.getBoundingClientRect().right)+' '+"
                                                      "document.documentElement.clientWidth;})()")
                                  .toString();
        const QStringList e = edges.split(' ');
        QVERIFY2(e.size() == 2 && e[0].toInt() >= e[1].toInt() - 20, qPrintable(edges));

        // ">" steps to verse 3 through verse 2, in the same window.
        w->Command2_Click();
        w->Command2_Click();
        QCOMPARE(w->txtVerset->text(), QStringLiteral("3"));
        if (version != QString::fromUtf8("NT hébreu")) QVERIFY(userFile(page).contains(kVayomer));
        QVERIFY(w->isVisible());
    }

    void aleppoAfterTheMasoreticTextOnTheSameVerseShowsTheAleppoPage() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("TM"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        QFile::remove(user_->path() + "/modules/TC/temp.html");
        fillPassage(bible, QStringLiteral("Aleppo"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        QCOMPARE(Forms::get<frmWLC>()->cboVersion->currentText(), QStringLiteral("Aleppo Codex"));
        // The Aleppo line has no "1:1 " label: the page is the Aleppo reader's.
        const QByteArray page = userFile(QStringLiteral("modules/TC/temp.html"));
        QVERIFY(page.contains(kBereshit));
        QVERIFY(!page.contains("1:1 "));
    }

    void typingShowsEachVerseAndStepsHaveNoBound() {
        frmWLC* w = Forms::get<frmWLC>();
        w->cboVersion->setEditText(QStringLiteral("Westminster Leningrad Codex"));
        w->txtChapitre->setText(QStringLiteral("1"));
        w->show();
        QTest::keyClick(w->txtVerset, Qt::Key_1);
        QVERIFY(wlcPage().contains(kBereshit));
        QTest::keyClick(w->txtVerset, Qt::Key_2);
        QCOMPARE(wlcPage(), QByteArray("Pas de r&#233;sultat pour Gen&#232;se 1:12\r\n"));

        w->txtVerset->clear();
        w->Command1_Click();
        QCOMPARE(w->txtVerset->text(), QStringLiteral("-1"));
        QVERIFY(wlcPage().endsWith(" 1:-1\r\n"));

        // Another text typed into the text box reads nothing.
        w->cboVersion->setEditText(QStringLiteral("Autre"));
        w->txtVerset->setText(QStringLiteral("1"));
        QVERIFY(wlcPage().endsWith(" 1:-1\r\n"));

        // The book box on focus: "Genèse", or "Matthieu" for the Hebrew New Testament.
        w->cboLivre->setEditText(QStringLiteral("Ruth"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtChapitre->setFocus();
        w->cboLivre->setFocus();
        QTRY_COMPARE(w->cboLivre->currentText(), kGenese);
        w->cboVersion->setEditText(QString::fromUtf8("Nouveau Testament Hébreu"));
        w->cboLivre_GotFocus();
        QCOMPARE(w->cboLivre->currentText(), QStringLiteral("Matthieu"));
    }

    // A verse the Aleppo text lacks, typed or reached with "<" below verse 1, is said on the
    // page rather than left as an empty box.
    void aleppoSaysAVerseItLacks() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("Aleppo"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        frmWLC* w = Forms::get<frmWLC>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WebView* view = w->ctlResultat->webView();
        const auto shows = [&](const QString& text) {
            (void)QTest::qWaitFor([&] { return webtest::loadedText(view).trimmed() == text; });
            return webtest::loadedText(view).trimmed() == text;
        };
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());
        QTest::keyClick(w->txtVerset, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtVerset, "999");
        QVERIFY(shows(QString::fromUtf8("Pas de résultat pour Genèse 1:999")));
        w->txtVerset->setText(QStringLiteral("1"));
        QVERIFY(QTest::qWaitFor([&] { return webtest::loadedText(view).contains(QString::fromUtf8(kBereshit)); }));
        for (const QString& verse : {QStringLiteral("0"), QStringLiteral("-1")}) {
            QTest::mouseClick(w->Command1, Qt::LeftButton, {}, w->Command1->rect().center());
            QCOMPARE(w->txtVerset->text(), verse);
            QVERIFY(shows(QString::fromUtf8("Pas de résultat pour Genèse 1:") + verse));
        }
    }

    // A book the text does not hold (the New Testament in the Masoretic text, the Old in the
    // Hebrew New Testament, a name of no book) is said on the page, with why.
    void aBookOutsideTheTextIsSaid_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("said");
        QTest::newRow("TM, Jean") << "TM" << "Jean"
                                  << QString::fromUtf8("Pas de résultat pour Jean 1:1 : le texte « Texte Massorétique » "
                                                       "ne contient pas le Nouveau Testament.");
        QTest::newRow("Aleppo, Jean") << "Aleppo" << "Jean"
                                      << QString::fromUtf8("Pas de résultat pour Jean 1:1 : le texte « Aleppo Codex » "
                                                           "ne contient pas le Nouveau Testament.");
        QTest::newRow("NT hébreu, Genèse") << QString::fromUtf8("NT hébreu") << kGenese
                                          << QString::fromUtf8("Pas de résultat pour Genèse 1:1 : le texte « Nouveau "
                                                               "Testament Hébreu » ne contient pas l'Ancien Testament.");
        QTest::newRow("TM, no such book") << "TM" << "Hector"
                                          << QString::fromUtf8("Pas de résultat pour Hector 1:1 : le livre « Hector » "
                                                               "n'est pas dans le texte « Texte Massorétique ».");
    }
    void aBookOutsideTheTextIsSaid() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, said);
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        fillPassage(bible, version, book, QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        frmWLC* w = Forms::get<frmWLC>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        WebView* view = w->ctlResultat->webView();
        QTRY_COMPARE_WITH_TIMEOUT(webtest::loadedText(view).trimmed(), said, 5000);
        // A French message reads from the left, its full stop at the end of its line.
        QCOMPARE(webtest::evaluate(view, "getComputedStyle(document.body).direction").toString(), QStringLiteral("ltr"));
    }

    // Without a book, the versions shown in a window of their own open no empty window: the
    // verse box refuses the verse as it does for any version.
    void anEmptyBookOpensNoWindow() {
        frmBible* bible = Forms::get<frmBible>();
        bible->show();
        for (const QString& version : {QStringLiteral("TM"), QStringLiteral("BHS/LXX")}) {
            fillPassage(bible, version, QString(), QStringLiteral("1"), QStringLiteral("1"));
            QTest::mouseClick(bible->btnGo, Qt::LeftButton);
            QTest::qWait(200);
            QVERIFY2(!Forms::isLoaded<frmWLC>() || !Forms::get<frmWLC>()->isVisible(), qPrintable(version));
            QVERIFY2(!Forms::isLoaded<frmInterlineaire>() || !Forms::get<frmInterlineaire>()->isVisible(),
                     qPrintable(version));
            QCOMPARE(bible->verseNotice->text(),
                     QString::fromUtf8("Le verset  1:1 n'existe pas dans la version «\u00A0%1\u00A0».").arg(version));
        }
    }

    void closingPutsLsgBackAndShowsOnlyWithAFullPassage() {
        frmBible* bible = Forms::get<frmBible>();
        fillPassage(bible, QStringLiteral("WLC"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        bible->txtPassage->setPlainText(QStringLiteral("avant"));
        frmWLC* w = Forms::get<frmWLC>();
        w->txtVerset->clear();
        w->btnFermer_Click();
        QVERIFY(!Forms::isLoaded<frmWLC>());
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QCOMPARE(bible->txtPassage->toPlainText(), QStringLiteral("avant"));

        fillPassage(bible, QStringLiteral("WLC"), kGenese, QStringLiteral("1"), QStringLiteral("1"));
        bible->btnGo_Click();
        // A click on the "X" label.
        QTest::mouseClick(Forms::get<frmWLC>()->btnFermer, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded<frmWLC>());
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("LSG"));
        QVERIFY(bible->txtPassage->toPlainText().contains(QStringLiteral("commencement")));
    }

    void leningradPageWrittenButNotShownBehindTheParallelWindow() {
        frmWLC* w = Forms::get<frmWLC>();
        w->cboVersion->setEditText(QStringLiteral("Westminster Leningrad Codex"));
        w->cboLivre->setEditText(kGenese);
        w->txtChapitre->setText(QStringLiteral("1"));
        Forms::get<frmParallel>()->show();
        QSignalSpy loads(w->ctlResultat->webView(), &QWebEngineView::loadStarted);
        w->txtVerset->setText(QStringLiteral("3"));
        QVERIFY(wlcPage().contains(kVayomer));
        QCOMPARE(loads.count(), 0);
        Forms::get<frmParallel>()->hide();
        w->txtVerset->setText(QStringLiteral("1"));
        QVERIFY(loads.count() > 0 || loads.wait(5000));
    }

    void parallelColumnsAndMasoreticChapterCloseTheWindow() {
        // The Hebrew New Testament reader fills the buffer for the "NTH" column and leaves the
        // Hebrew verse window as it was.
        frmWLC* w = Forms::get<frmWLC>();
        w->show();
        fctHebreuModerne("Jean", "1", "1");
        QVERIFY(txtMT().starts_with("<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>"));
        QVERIFY(txtMT().find(kBereshit.toStdString()) != std::string::npos);
        QVERIFY(w->isVisible());
        // An Old Testament book changes nothing.
        fctHebreuModerne(kGenese.toLatin1().toStdString(), "1", "1");
        QVERIFY(txtMT().find(kBereshit.toStdString()) != std::string::npos);

        // A "TM" chapter of the main window: the analysis window opened the Hebrew verse window
        // on the passage, the main window closes it again.
        frmMain* main = Forms::frmMain();
        main->cboVersions->setEditText(QStringLiteral("TM"));
        main->cboLivre->setEditText(kGenese);
        main->cboChapitre->setEditText(QStringLiteral("1"));
        main->cboverset->setEditText(QStringLiteral("2"));
        main->btnGo_Click();
        QCOMPARE(Forms::get<frmBible>()->cboVersion->currentText(), QStringLiteral("TM"));
        QVERIFY(!Forms::isLoaded<frmWLC>());
    }
};

ORVANEL_UI_TEST_MAIN(HebrewVerseWindowTest)
#include "hebrew_verse_window_test.moc"
