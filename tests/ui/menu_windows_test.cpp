// Every window the program opens from its own menus, bars and keys, checked as the user meets it
// on a small screen: the entries are read from the main window itself (the menu bar and its
// submenus, the top bar's buttons and the menus they pop up, the bottom bar's buttons and the
// main window's shortcut keys), so a window added later to a menu is checked too. Each entry runs
// with a verse and a word in place, as the user would have them; every window, message box or
// question it opens must lie inside the screen's free area, clear of the main window's menu bar
// and top bar, with every control inside it and every text whole, and carry a caption that names
// it (not the program's name alone, not empty, not a placeholder); then it is closed. What goes
// outside the program (browser, mail, other programs, file and print dialogs) is recorded by the
// platform's stand-ins and not opened. ctest runs the entries in parts (ORVANEL_PART=k/n), each
// on the screen sizes of ORVANEL_SCREEN.
#include "ui/analysis/frmBible.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/shell.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/studytools/formConvertToPDF.h"
#include "ui/wordstudy/frmLinear.h"
#include "window_checks.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;
using namespace orvanel::ui::windowcheck;

namespace {

// How an entry is reached: its first step names a control of the main window ("menu:<item>",
// "top:<button>", "bottom:<button>", "key:<sequence>"); each further step is the text of an item
// of the menu the step before popped up.
using Route = QStringList;

QString actionName(const QAction* a) {
    return a->objectName().isEmpty() ? plain(a->text()) : a->objectName();
}

// Qt's own dialogs for files, printing and colours stand for the desktop's: not the program's
// windows to check.
bool isDesktopDialog(const QWidget* w) {
    return qobject_cast<const QFileDialog*>(w) || qobject_cast<const QPrintDialog*>(w) ||
           qobject_cast<const QColorDialog*>(w);
}

QString windowName(const QWidget* w) {
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    const QString name = w->objectName().isEmpty() ? cls : w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, w->windowTitle());
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The controls of a window that its edges (or a parent's) cut (none inside a scrolling area,
// which brings them into view).
QStringList unreachableControls(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(window) || w->window() != window) continue;
        bool scrolled = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p) || (p->parentWidget() && qobject_cast<QAbstractScrollArea*>(p->parentWidget())))
                scrolled = true;
        if (scrolled) continue;
        // Inside each of its parents, up to the window.
        QRect place(QPoint(0, 0), w->size());
        bool inside = true;
        for (QWidget* c = w; c != window; c = c->parentWidget()) {
            place.translate(c->pos());
            if (!c->parentWidget()->rect().contains(place)) inside = false;
        }
        // A control wholly beyond the edges is one the window does not show at this size (a
        // panel it shows by growing); one the edge cuts is shown but not whole.
        if (!inside && QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(window->rect())) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            out << QStringLiteral("%1 at %2 outside %3").arg(name, rectText(QRect(w->mapTo(window, QPoint(0, 0)), w->size())),
                                                             rectText(window->rect()));
        }
    }
    return out;
}

}  // namespace

class MenuWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QStringList outside_;  // what an entry sent outside the program
    QStringList findings_;  // what the checks of one entry found
    QSet<QWidget*> checked_;
    QStringList checkedNames_;
    QTimer modalWatch_;

    QRect available() const { return main_->screen()->availableGeometry(); }

    void startProgram() {
        windowcheck::startFromTheSplash(main_);
        if (QTest::currentTestFailed()) return;
    }

    // The passage and the word as the user leaves them before reaching for a tool: John 1:1 in
    // the bars and in the analysis window, a Greek word in the search box.
    void setTheScene() {
        main_->cboVersions->setEditText("NA27");
        main_->cboLivre->setEditText("Jean");
        main_->cboChapitre->setEditText("1");
        main_->cboverset->setEditText("1");
        main_->txtRecherche->setText(QStringLiteral("λόγος"));
        if (!Forms::isLoaded<frmBible>()) {
            frmBible* bible = Forms::get<frmBible>();
            bible->cboLivre->setCurrentText("Jean");
            bible->txtChapitre->setText("1");
            bible->txtVerset->setText("1");
            bible->cboVersion->setCurrentText("NA27");
            bible->btnGo_Click();
        }
        main_->activateWindow();
        QTRY_VERIFY(main_->isActiveWindow());
        // The keys go to the window, not to a box that would keep them (Ctrl+Z, Ctrl+A).
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    }

    // Every entry of the main window, each once.
    QList<Route> entries() {
        QList<Route> out;
        QSet<QAction*> seen;
        std::function<void(QMenu*, Route)> walk = [&](QMenu* menu, Route route) {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                Route here = route;
                here << (route.isEmpty() ? "menu:" + actionName(a) : plain(a->text()));
                if (route.isEmpty()) seen << a;
                if (a->menu()) walk(a->menu(), here);
                else out << here;
            }
        };
        for (QAction* top : main_->menuBar()->actions())
            if (top->menu()) walk(top->menu(), {});
        // Buttons of the two bars: those that pop up a menu give its items as entries.
        const auto popped = [&](const Route& first, const std::function<void()>& press) {
            press();
            QMenu* menu = nullptr;
            for (int i = 0; i < 20 && !menu; ++i) {
                QTest::qWait(25);
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            }
            if (!menu) {
                out << first;
                // What the button opened goes before the next one is pressed.
                closeNewWindows({});
                return;
            }
            menu->hide();
            Route route = first;
            std::function<void(QMenu*, Route)> inner = [&](QMenu* m, Route r) {
                for (QAction* a : m->actions()) {
                    if (a->isSeparator() || !a->isVisible()) continue;
                    if (a->menu()) inner(a->menu(), r + QStringList{plain(a->text())});
                    else out << r + QStringList{plain(a->text())};
                }
            };
            inner(menu, route);
        };
        for (QAction* a : main_->tbToolBar->actions()) {
            if (a->isSeparator() || !qobject_cast<QToolButton*>(main_->tbToolBar->widgetForAction(a))) continue;
            seen << a;
            popped({"top:" + a->data().toString()}, [a] { a->trigger(); });
        }
        for (QAbstractButton* b : main_->Toolbar1->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || b->isCheckable() || b->objectName().isEmpty()) continue;
            popped({"bottom:" + b->objectName()}, [b] { b->click(); });
        }
        // The shortcut keys of the main window that no menu item above carries.
        for (QAction* a : main_->findChildren<QAction*>())
            if (!seen.contains(a) && a->isVisible() && !a->shortcut().isEmpty() && !a->menu()) {
                bool onMenu = false;
                for (QObject* o : a->associatedObjects())
                    if (qobject_cast<QMenu*>(o)) onMenu = true;
                if (!onMenu) out << Route{"key:" + a->shortcut().toString()};
            }
        for (QShortcut* s : main_->findChildren<QShortcut*>())
            if (auto* owner = qobject_cast<QWidget*>(s->parent());
                s->isEnabled() && !s->keys().isEmpty() && owner && owner->window() == main_)
                out << Route{"key:" + s->keys().first().toString()};
        return out;
    }

    // Runs one entry as the user would: the menu item, the bar's button or the key.
    bool run(const Route& route) {
        const QString first = route.first();
        if (first.startsWith("menu:")) {
            const QString name = first.mid(5);
            for (QAction* a : main_->findChildren<QAction*>())
                if (actionName(a) == name && !a->menu()) {
                    // An item with a key is reached by its key, as the user does.
                    if (!a->shortcut().isEmpty()) QTest::keySequence(main_, a->shortcut());
                    else a->trigger();
                    return true;
                }
            // An item of a submenu.
            for (QAction* a : main_->findChildren<QAction*>())
                if (actionName(a) == name && a->menu()) {
                    for (QAction* item : a->menu()->actions())
                        if (plain(item->text()) == route.value(1)) {
                            if (!item->shortcut().isEmpty()) QTest::keySequence(main_, item->shortcut());
                            else item->trigger();
                            return true;
                        }
                }
            return false;
        }
        if (first.startsWith("key:")) {
            QTest::keySequence(main_, QKeySequence(first.mid(4)));
            return true;
        }
        if (first.startsWith("top:")) {
            QAction* a = main_->toolBarButton(first.mid(4));
            if (!a) return false;
            a->trigger();
        } else {
            auto* b = main_->Toolbar1->findChild<QAbstractButton*>(first.mid(7));
            if (!b) return false;
            b->click();
        }
        for (int step = 1; step < route.size(); ++step) {
            QMenu* menu = nullptr;
            for (int i = 0; i < 40 && !menu; ++i) {
                QTest::qWait(25);
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            }
            if (!menu) return false;
            QAction* found = nullptr;
            for (QAction* a : menu->actions())
                if (plain(a->text()) == route[step]) found = a;
            menu->hide();
            if (!found) return false;
            if (found->menu()) {
                found->menu()->popup(main_->mapToGlobal(QPoint(100, 100)));
                continue;
            }
            found->trigger();
        }
        return true;
    }

    // Checks a window the entry opened: where it stands, its controls, its texts.
    void check(QWidget* w) {
        if (checked_.contains(w)) return;
        checked_ << w;
        const QString what = windowName(w);
        if (isDesktopDialog(w)) {
            outside_ << what;
            return;
        }
        checkedNames_ << what;
        if (!QTest::qWaitForWindowExposed(w, 3000)) {
            findings_ << what + ": never shown";
            return;
        }
        const QRect bars = barsOf(main_);
        const auto placed = [&] {
            const QRect frame = wm::frameOnScreen(w);
            // A maximised window (the charts open so) covers the main window as a whole.
            return available().contains(frame) && (w->isMaximized() || !frame.intersects(bars));
        };
        // The window manager frames and places it; the program may move it once after.
        bool ok = placed();
        for (int i = 0; i < 15 && !ok; ++i) {
            QTest::qWait(100);
            ok = placed();
        }
        if (!ok)
            findings_ << QStringLiteral("%1: at %2, outside %3 or over the bars %4")
                             .arg(what, rectText(wm::frameOnScreen(w)), rectText(available()), rectText(bars)) +
                         QStringLiteral(" (Qt: %1 inside %2, at least %3x%4)")
                             .arg(rectText(w->frameGeometry()), rectText(w->geometry()))
                             .arg(w->minimumWidth())
                             .arg(w->minimumHeight());
        if (const QString away = awayFromItsOwner(w); !away.isEmpty()) findings_ << what + ": " + away;
        if (const QString title = cutTitle(w); !title.isEmpty()) findings_ << what + ": " + title;
        if (const QString caption = namelessCaption(w); !caption.isEmpty()) findings_ << what + ": " + caption;
        for (const QString& c : placeholderCaptions(w)) findings_ << what + ": placeholder " + c;
        for (const QString& c : unreachableControls(w)) findings_ << what + ": control " + c;
        for (const QString& c : cutTexts(w)) findings_ << what + ": cut " + c;
        // A chart draws every label of its columns.
        if (auto* chart = qobject_cast<QChartView*>(w))
            for (QAbstractAxis* axis : chart->chart()->axes(Qt::Horizontal))
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
                    QStringList undrawn = undrawnLabels(chart, categories->categories());
                    for (int i = 0; i < 10 && !undrawn.isEmpty(); ++i) {
                        QTest::qWait(100);
                        undrawn = undrawnLabels(chart, categories->categories());
                    }
                    if (!undrawn.isEmpty()) findings_ << what + ": labels not drawn: " + undrawn.join(", ");
                }
    }

    // A child window of the main window: inside the main window's area.
    void checkChild(QMdiSubWindow* sub) {
        if (checked_.contains(sub)) return;
        checked_ << sub;
        const QString what = "child " + windowName(sub);
        checkedNames_ << what;
        const QRect area = sub->mdiArea()->viewport()->rect();
        if (!sub->isMaximized() && !area.contains(sub->geometry()))
            findings_ << QStringLiteral("%1: at %2 outside the area %3").arg(what, rectText(sub->geometry()), rectText(area));
        if (const QString caption = namelessCaption(sub); !caption.isEmpty()) findings_ << what + ": " + caption;
        if (sub->widget()) {
            for (const QString& c : cutTexts(sub)) findings_ << what + ": cut " + c;
            for (const QString& c : placeholderCaptions(sub)) findings_ << what + ": placeholder " + c;
        }
    }

    // The modal window in front, checked and closed; returns whether there was one.
    bool closeModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == main_) return false;
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        return true;
    }

    void closeNewWindows(const QSet<QWidget*>& before) {
        for (QWidget* w : shownWindows() - before) {
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
            w->close();
        }
        QTest::qWait(20);
    }

private slots:
    void initTestCase() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        // The desktop's stand-ins: what leaves the program is recorded, never opened.
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
        setProgramStartHook([this](const QString& program, const QStringList&) {
            outside_ << "program " + program;
            return true;
        });
        setSaveDialogHook([this](const QString& title, const QString&) {
            outside_ << "file dialog " + title;
            return QString();
        });
        setAddressRefusalHook([this](const QString& message) { findings_ << "address refused: " + message; });
        AudioPlayer::setHook([this](const QString& action, const QUrl& source) { outside_ << action + " " + source.toString(); });
        frmLinear::saveFileHook = [this] {
            outside_ << "file dialog";
            return QString();
        };
        frmLinear::printDialogHook = [this](QPrinter&) {
            outside_ << "print dialog";
            return false;
        };
        formConvertToPDF::destinationHook = [this] {
            outside_ << "file dialog";
            return QString();
        };
        // A modal window an entry opens holds the entry until it is closed: checked and closed
        // from a timer, while the entries are read and while each runs.
        modalWatch_.setInterval(100);
        connect(&modalWatch_, &QTimer::timeout, this, [this] { closeModal(); });
        modalWatch_.start();
        startProgram();
        QVERIFY2(wm::managedByWindowManager(), "no window manager on the display");
        setTheScene();
    }

    void cleanupTestCase() {
        modalWatch_.stop();
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        setProgramStartHook({});
        setSaveDialogHook({});
        setAddressRefusalHook({});
        AudioPlayer::setHook({});
        frmLinear::saveFileHook = {};
        frmLinear::printDialogHook = {};
        formConvertToPDF::destinationHook = {};
        Forms::unloadAll();
    }

    // The bars' buttons are captioned with what they open, not with a placeholder.
    void theBarsNameWhatTheirButtonsOpen() {
        const QStringList found = placeholderCaptions(main_);
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    }

    void everyEntryOpensItsWindowsFramedAndWhole_data() {
        QTest::addColumn<QStringList>("route");
        int part = 0, parts = 1;
        const QStringList spec = qEnvironmentVariable("ORVANEL_PART").split('/');
        if (spec.size() == 2) {
            part = spec[0].toInt() - 1;
            parts = std::max(1, spec[1].toInt());
        }
        const QList<Route> all = entries();
        QVERIFY2(all.size() > 40, qPrintable(QString::number(all.size())));
        for (int i = 0; i < all.size(); ++i)
            if (i % parts == part) QTest::newRow(qPrintable(all[i].join(" > "))) << all[i];
    }
    void everyEntryOpensItsWindowsFramedAndWhole() {
        QFETCH(QStringList, route);
        setTheScene();
        findings_.clear();
        outside_.clear();
        checked_.clear();
        checkedNames_.clear();
        const QSet<QWidget*> before = shownWindows();
        QSet<QMdiSubWindow*> childrenBefore;
        for (QMdiSubWindow* sub : main_->childWindows()) childrenBefore << sub;

        const bool ran = run(route);
        QTest::qWait(300);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        while (closeModal()) QTest::qWait(100);

        for (QWidget* w : shownWindows() - before) check(w);
        for (QMdiSubWindow* sub : main_->childWindows())
            if (!childrenBefore.contains(sub) && sub->isVisible()) checkChild(sub);
        // Closed again (a question a window asks on closing is checked and answered too).
        closeNewWindows(before);
        for (QMdiSubWindow* sub : main_->childWindows())
            if (!childrenBefore.contains(sub)) sub->close();
        while (closeModal()) QTest::qWait(100);
        QVERIFY2(ran, qPrintable("entry not found: " + route.join(" > ")));
        qInfo("%s: %s%s", qPrintable(route.join(" > ")),
              qPrintable(checkedNames_.isEmpty() ? QStringLiteral("no window") : checkedNames_.join(", ")),
              qPrintable(outside_.isEmpty() ? QString() : " (outside: " + outside_.join(", ") + ")"));

        QVERIFY2(findings_.isEmpty(), qPrintable(findings_.join("\n")));
    }

public slots:
    void opened(const QUrl& url) { outside_ << url.toString(); }
};

ORVANEL_UI_TEST_MAIN(MenuWindowsTest)
#include "menu_windows_test.moc"
