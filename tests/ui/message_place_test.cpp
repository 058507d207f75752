// Message boxes and questions open over the window they belong to, under the window manager:
// centred on it, not where the window manager would put a window of its own choosing (the
// screen's top left, over the main window's bars).
#include "ui/dictionaries/frmWestphal.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/questions.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect placeOf(const QWidget* w) { return wm::managedByWindowManager() ? wm::frameOnScreen(w) : w->frameGeometry(); }

}  // namespace

class MessagePlaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QRect boxAt_;
    QString boxText_;

    // Once the box is up and framed: where it is; then closed as the user would, with Escape.
    void watchTheBox() {
        boxAt_ = {};
        boxText_.clear();
        auto* probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [this, probe, ticks = 0]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && (++ticks > 5)) {
                boxAt_ = placeOf(box);
                boxText_ = box->text();
                QTest::keyClick(box, Qt::Key_Escape);
                probe->deleteLater();
            }
        });
        probe->start();
    }

    // A program window away from the screen's top left, shown and active.
    QWidget* windowAwayFromTheCorner() {
        QWidget* w = Forms::get<frmWestphal>();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        w->move(screen.center());
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        return w;
    }

    void verifyCentredOn(const QWidget* window) {
        const QRect own = placeOf(window);
        QVERIFY2(!boxAt_.isEmpty(), "no box seen");
        const QPoint off = boxAt_.center() - own.center();
        QVERIFY2(off.manhattanLength() <= 30,
                 qPrintable(boxText_ + " at " + rectText(boxAt_) + ", its window at " + rectText(own)));
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
    }
    void cleanup() { Forms::unloadAll(); }

    void aMessageOpensOverItsWindow() {
        QWidget* w = windowAwayFromTheCorner();
        QVERIFY(w);
        watchTheBox();
        showMessage({QStringLiteral("Le verset demandé n'existe pas."), {}, QMessageBox::Information, {}, w});
        verifyCentredOn(w);
        // Without a window named: over the active one.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        watchTheBox();
        showMessage({QStringLiteral("Aucun résultat.")});
        verifyCentredOn(w);
    }

    void aQuestionOpensOverItsWindow() {
        QWidget* w = windowAwayFromTheCorner();
        QVERIFY(w);
        watchTheBox();
        QuestionRequest q;
        q.text = QStringLiteral("Enregistrer les modifications ?");
        q.parent = w;
        askQuestion(q);
        verifyCentredOn(w);
    }
};

ORVANEL_UI_TEST_MAIN(MessagePlaceTest)
#include "message_place_test.moc"
