// Working pages with a user layer that stops taking writes (read-only, or on a full disk): the
// page of the new look-up is shown, never the page an earlier look-up left on the disk, and the
// failure is said once, with the file's path in the user folder and the reason.
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/frmParallel.h"
#include "typing.h"
#include "ui_test_main.h"
#include "web_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

// A user layer of its own file system (when the tests may mount one), so that it can be made
// read-only or full while the program runs; without that right, a folder made read-only.
class UserLayer {
public:
    UserLayer() {
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", dir_.path()}) == 0;
    }
    ~UserLayer() {
        if (mounted_) QProcess::execute("umount", {"-l", dir_.path()});
        else
            for (const QString& folder : readOnly_)
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UserLayer(const UserLayer&) = delete;
    UserLayer& operator=(const UserLayer&) = delete;

    QString path() const { return dir_.path(); }
    // Why a write fails once stopWrites ran.
    QString reason(bool full) const {
        return full ? QStringLiteral("est plein")
                    : mounted_ ? QStringLiteral("dossier en lecture seule") : QString::fromUtf8("accès refusé");
    }

    // From now on no write reaches `folder` (a folder of the layer); false when that cannot be
    // done here (a full disk needs a file system of its own, a read-only folder a user who is
    // not the root).
    bool stopWrites(const QString& folder, bool full) {
        if (mounted_) {
            if (!full) return QProcess::execute("mount", {"-o", "remount,ro", dir_.path()}) == 0;
            QFile filler(dir_.filePath("filler"));
            if (!filler.open(QIODevice::WriteOnly)) return false;
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {}
            return true;
        }
        if (full || ::geteuid() == 0) return false;
        readOnly_ << dir_.filePath(folder);
        return QFile::setPermissions(dir_.filePath(folder), QFile::ReadOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QStringList readOnly_;
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class WorkingPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<UserLayer> user_;
    QList<MessageRequest> messages_;
    frmMain* main_ = nullptr;

    void addRows() {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only") << false;
        QTest::newRow("full disk") << true;
    }

    // The messages said so far about the working page.
    QStringList saidOf(const QString& file) const {
        QStringList said;
        for (const MessageRequest& m : messages_)
            if (m.text.contains(file)) said << m.text;
        return said;
    }

    // The main window's bottom bar: "Encyclopédies", the word typed, Enter; the document window
    // that opened for it.
    frmDocument* searchEncyclopedias(const QString& word) {
        const int before = main_->childWindows().size();
        QTest::mouseClick(main_->optEncy, Qt::LeftButton, {}, QPoint(6, main_->optEncy->height() / 2));
        QTest::mouseClick(main_->txtDico, Qt::LeftButton, {}, main_->txtDico->rect().center());
        typing::typeText(main_->txtDico, word);
        QTest::mouseClick(main_->btnDico, Qt::LeftButton, {}, main_->btnDico->rect().center());
        if (main_->childWindows().size() != before + 1) return nullptr;
        return qobject_cast<frmDocument*>(main_->childWindows().last()->widget());
    }

private slots:
    void init() {
        user_ = std::make_unique<UserLayer>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        main_ = Forms::frmMain();
        main_->resize(1024, 768);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }
    void cleanup() {
        Forms::unloadAll();
        settle();
        setMessageHook({});
        setDataFolder({});
        user_.reset();
    }

    void encyclopediasSearchShowsItsOwnPage_data() { addRows(); }
    void encyclopediasSearchShowsItsOwnPage() {
        QFETCH(bool, full);
        frmDocument* first = searchEncyclopedias(QStringLiteral("Abraham"));
        QVERIFY(first);
        QVERIFY(webtest::loadedText(first->ctlDoc->webView()).contains(QString::fromUtf8("fils de Tharé")));
        const QString page = QDir(user_->path()).filePath("tools/temp.htm");
        QVERIFY(QFile::exists(page));
        if (!user_->stopWrites("tools", full)) QSKIP("this user layer cannot be made read-only or full here");

        // The new word's entries under the new caption, not Abraham's left on the disk.
        frmDocument* second = searchEncyclopedias(QString::fromUtf8("Élie"));
        QVERIFY(second);
        QCOMPARE(second->windowTitle(), QString::fromUtf8("\"Élie\" dans Encyclopédies FR"));
        const QString shown = webtest::loadedText(second->ctlDoc->webView());
        QVERIFY2(shown.contains(QString::fromUtf8("natif de Thesbé")), qPrintable(shown));
        QVERIFY2(!shown.contains(QString::fromUtf8("Tharé")), qPrintable(shown));
        // A full disk still lets the old page go; a read-only folder keeps it, unshown.
        if (full) QVERIFY(!QFile::exists(page));

        // Said once, with the page's path in the user folder and why; a third search says nothing more.
        QVERIFY(searchEncyclopedias(QStringLiteral("Abraham")));
        settle();
        const QStringList said = saidOf(QString::fromUtf8("« tools/temp.htm »"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(said[0].contains(user_->reason(full)), qPrintable(said[0]));
        QVERIFY2(!said[0].contains(user_->path()), qPrintable(said[0]));
    }

    // The Parallel Glossor (F4 on the main window's passage): a verse looked up once the working
    // page can no longer be written shows that verse, not the verse left on the disk.
    void parallelGlossorShowsItsOwnPage_data() { addRows(); }
    void parallelGlossorShowsItsOwnPage() {
        QFETCH(bool, full);
        typing::typeInto(main_->cboVersions, QStringLiteral("LSG"));
        typing::typeInto(main_->cboLivre, QStringLiteral("Jean"));
        typing::typeInto(main_->cboChapitre, QStringLiteral("1"));
        typing::typeInto(main_->cboverset, QStringLiteral("3"));
        QTest::keyClick(main_->cboverset->lineEdit(), Qt::Key_F4);
        QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
        frmParallel* w = Forms::get<frmParallel>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(webtest::loadedText(w->ctlResultat->webView()).contains("sans elle"));
        const QString page = QDir(user_->path()).filePath("modules/TC/temp.htm");
        QVERIFY(QFile::exists(page));
        if (!user_->stopWrites("modules/TC", full)) QSKIP("this user layer cannot be made read-only or full here");

        // The next verse, typed in the window and looked up with its button.
        QTest::mouseClick(w->txtverset, Qt::LeftButton, {}, w->txtverset->rect().center());
        QTest::keyClick(w->txtverset, Qt::Key_A, Qt::ControlModifier);
        typing::typeText(w->txtverset, QStringLiteral("4"));
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QCOMPARE(w->windowTitle(), QStringLiteral("Jean 1:4 dans : NA27, LSG et NET"));
        QString shown;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (shown = webtest::loadedText(w->ctlResultat->webView())).contains(QString::fromUtf8("En elle était la vie")),
            qPrintable(shown), 20000);
        QVERIFY2(!shown.contains("sans elle"), qPrintable(shown));
        settle();
        const QStringList said = saidOf(QString::fromUtf8("« modules/TC/temp.htm »"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(user_->reason(full)), qPrintable(said[0]));
        QVERIFY2(!said[0].contains(user_->path()), qPrintable(said[0]));
    }
};

ORVANEL_UI_TEST_MAIN(WorkingPagesTest)
#include "working_pages_test.moc"
