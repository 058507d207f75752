// The windows that read a data file themselves, or hand its path to a viewer's library, say a
// file linked to a device or put there as a fifo and stay responsive; a missing library
// document is named inside the data folder; the note editor closed with unsaved text asks.
#include "core/commentaries/study_aids.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/library/frmVincent.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmEditeur.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "analysis_test_helpers.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class GuardedReadsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;
    QList<QuestionRequest> questions_;
    QMessageBox::StandardButton answer_ = QMessageBox::No;
    frmMain* main_ = nullptr;

    std::filesystem::path userPath(const std::string& relative) const {
        return std::filesystem::path(user_->path().toStdString()) / relative;
    }

    // Puts a link to /dev/zero, or a fifo, where the user layer shadows the data file.
    void replaceWithNoFile(std::string_view legacyPath, bool fifo) {
        const std::filesystem::path place = dataFolder().pathForWrite(legacyPath);
        std::filesystem::remove(place);
        if (fifo) QCOMPARE(::mkfifo(place.c_str(), 0644), 0);
        else std::filesystem::create_symlink("/dev/zero", place);
    }

    void chooseLibraryRow(const QString& row) {
        Forms::unload<frmBibliotheque>();
        frmBibliotheque* w = Forms::get<frmBibliotheque>();
        const auto items = w->lstRef->findItems(row, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(row));
        w->lstRef->setCurrentItem(items.first());
        settle();
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q;
            return answer_;
        });
    }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        questions_.clear();
        answer_ = QMessageBox::No;
        main_ = Forms::frmMain();
        main_->resize(1200, 800);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void cleanup() {
        Forms::unloadAll();
        settle();
    }

    void dataFilesThatAreNoFilesAreSaidInEveryWindow() {
        struct Reader {
            const char* name;
            std::string legacyPath;
            std::function<QString()> shown;  // opens the file as the user would and gives what is shown
        };
        const std::string vincent = vincentFile("Jean", "1").target;
        std::unique_ptr<WebBrowser> browser;
        const auto browse = [&](std::string_view legacyPath) {
            browser = std::make_unique<WebBrowser>();
            browser->resize(600, 400);
            browser->show();
            browser->Navigate(dataFolder().fullPath(legacyPath));
            return webtest::loadedText(browser->webView());
        };
        const Reader readers[] = {
            {"word studies", vincent,
             [] {
                 frmBible* bible = Forms::get<frmBible>();
                 analysistest::fillPassage(bible, "LSG", "Jean", "1", "1");
                 bible->lblChapitre->setText(QStringLiteral("Jean 1:1"));
                 bible->mnuVincentNTWordStudies_Click();
                 frmVincent* w = Forms::get<frmVincent>();
                 (void)QTest::qWaitFor([&] { return w->isVisible() && !w->timz->isActive(); }, 5000);
                 return webtest::loadedText(w->ctlResultat->webView());
             }},
            {"PDF window", "\\ref\\bdb.pdf",
             [] { return frmPDF::open(dataFolder().fullPath("\\ref\\bdb.pdf"), QStringLiteral("BDB"))->message(); }},
            {"page", "\\modules\\TC\\accueil.htm", [&] { return browse("\\modules\\TC\\accueil.htm"); }},
            {"PDF in a page view", "\\ref\\ST.pdf", [&] { return browse("\\ref\\ST.pdf"); }},
            {"DjVu in a page view", "\\ref\\grk\\MM.djvu", [&] { return browse("\\ref\\grk\\MM.djvu"); }},
            {"library document", "\\ref\\bibli\\BibliaSacra.pdf",
             [this] {
                 chooseLibraryRow(QStringLiteral("Biblia Sacra"));
                 return messages_.join('\n');
             }},
        };
        for (const Reader& r : readers) {
            for (const bool fifo : {false, true}) {
                const QString what = QString::fromLatin1(r.name) + (fifo ? " / fifo" : " / /dev/zero");
                messages_.clear();
                replaceWithNoFile(r.legacyPath, fifo);
                QElapsedTimer clock;
                clock.start();
                const QString shown = r.shown();
                QVERIFY2(shown.contains(QStringLiteral("ne peut pas être lu : ce n'est pas un fichier ordinaire.")),
                         qPrintable(what + ": " + shown));
                // The file is named by its place in the data folder.
                if (QByteArray(r.name) == "word studies" || QByteArray(r.name) == "PDF window")
                    QVERIFY2(!shown.contains(QString::fromStdString(dataFolder().dataDir().string())),
                             qPrintable(what + ": " + shown));
                // Answered at once: nothing was read to its end or waited on.
                QVERIFY2(clock.elapsed() < 20000, qPrintable(what));
                Forms::unloadAll();
                browser.reset();
                settle();
                main_ = Forms::frmMain();
                main_->show();
            }
        }
    }

    void aMissingLibraryDocumentIsNamedInsideTheDataFolder() {
        chooseLibraryRow(QStringLiteral("Biblia Sacra"));
        QCOMPARE(messages_, QStringList{QStringLiteral("Le fichier ref/bibli/BibliaSacra.pdf est introuvable ou vide.")});
    }

    void closingTheEditorWithUnsavedTextAsks() {
        // The user layer cannot take a folder "modules": every save fails.
        webtest::writeBytes(QString::fromStdString(userPath("modules").string()), "not a folder");
        main_->MDIForm_Load();
        main_->menuItem("mnuENP")->trigger();
        QVERIFY(Forms::isLoaded<frmEditeur>());
        frmEditeur* editor = Forms::get<frmEditeur>();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        editor->txtNote->setFocus();
        QTest::keyClicks(editor->txtNote, QStringLiteral("une note a garder"));
        QTest::mouseClick(editor->Command3, Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains(QStringLiteral("Le texte reste dans l'éditeur")));

        // The window's X: cancel keeps it; yes tries the save again, which fails and keeps it.
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
            answer_ = answer;
            QVERIFY(!editor->close());
            settle();
            QVERIFY(Forms::isLoaded<frmEditeur>());
            QCOMPARE(editor->txtNote->toPlainText(), QStringLiteral("une note a garder"));
        }
        QCOMPARE(questions_.size(), 2);
        QVERIFY2(questions_[0].text.contains(QStringLiteral("n'est pas enregistrée")), qPrintable(questions_[0].text));
        // No: the text is let go and the window closes.
        answer_ = QMessageBox::No;
        QVERIFY(editor->close());
        settle();
        QVERIFY(!Forms::isLoaded<frmEditeur>());

        // Saved text closes without a question.
        std::filesystem::remove(userPath("modules"));
        questions_.clear();
        main_->menuItem("mnuENP")->trigger();
        editor = Forms::get<frmEditeur>();
        QTest::keyClicks(editor->txtNote, QStringLiteral("x"));
        QTest::mouseClick(editor->Command3, Qt::LeftButton);
        settle();
        QVERIFY(!Forms::isLoaded<frmEditeur>());
        QVERIFY(questions_.isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(GuardedReadsTest)
#include "guarded_reads_test.moc"
