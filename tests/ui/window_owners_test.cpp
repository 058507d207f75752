// The program's own windows under the window manager, reached as the user reaches them: a
// window that goes down ("V", the Morph Glossor's close) takes only itself down, never the main
// window; the PDF dialog opens over the window it belongs to; the concordance window grows.
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmPDF.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/hebrew/frmMorphoLex2.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/query/frmRequete.h"
#include "ui/search/frmRecherche.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/keys_back.h"
#include "ui/shell/questions.h"
#include "ui/studytools/formConvertToPDF.h"
#include "ui/studytools/frmPrint.h"
#include "ui/studytools/frmVocab.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/studytools/keyboards.h"
#include "ui/views/frmParallel.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/launchers/frmDJVU.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/wordstudy/frmRoot.h"
#include "ui/wordstudy/frmZarudov.h"
#include "analysis_test_helpers.h"
#include "web_test_helpers.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include <xcb/xcb.h>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the X server shows the window (the window manager unmaps an iconified one).
bool viewable(const QWidget* w) {
    return wm::run(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())}).contains("IsViewable");
}

// Asks the window manager to bring the window back and activate it, as a pager or task bar
// does (_NET_ACTIVE_WINDOW).
void activateThroughTheWindowManager(const QWidget* w) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(w->winId());
    event.type = atom->atom;
    event.data.data32[0] = 2;  // from a pager
    event.data.data32[1] = XCB_CURRENT_TIME;
    free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Shown, not minimised, and mapped on the screen.
bool onScreen(const QWidget* w) { return w->isVisible() && !w->isMinimized() && viewable(w); }

QString stateText(const QWidget* w) {
    return QStringLiteral("visible %1, minimised %2, viewable %3")
        .arg(w->isVisible())
        .arg(w->isMinimized())
        .arg(viewable(w));
}

// Where a word of the verse box is drawn.
QPoint pointOf(QTextEdit* box, const QString& word) {
    const int at = box->document()->toPlainText().indexOf(word);
    if (at < 0) return {-1, -1};
    QTextCursor c(box->document());
    c.setPosition(at + 1);
    return box->cursorRect(c).center();
}

// The user's own click (or double-click) at a point of a widget, through the X server: the
// window manager sees it as it sees the user's.
void clickOnScreen(const QWidget* w, const QPoint& at, int times = 1) {
    const QPoint p = w->mapToGlobal(at);
    wm::run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()),
                                        "click", "--repeat", QString::number(times), "--delay", "80", "1"});
}

using wm::keyOnScreen;

// The windows of ours the user sees (menus and tooltips aside).
QSet<QWidget*> windowsShown() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) shown.insert(w);
    return shown;
}

// The window of ours a gesture opened (one not shown before it), once shown and framed.
QWidget* windowOpenedSince(const QSet<QWidget*>& before) {
    QWidget* opened = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : windowsShown())
            if (!before.contains(w)) opened = w;
        return opened != nullptr;
    }, 10000);
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

// The item of a pop-up menu with that object name chosen as the user chooses it with the keys
// (a submenu opened with Right, the item with Return), once the menu is open.
void chooseInMenuOnceOpen(const QString& item) {
    QPointer<QTimer> probe = new QTimer(qApp);
    probe->setInterval(100);
    QObject::connect(probe, &QTimer::timeout, probe, [probe, item, opened = QPointer<QMenu>()]() mutable {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || menu == opened) return;
        for (QAction* a : menu->actions()) {
            if (a->objectName() == item) {
                probe->stop();
                probe->deleteLater();
                menu->setActiveAction(a);
                keyOnScreen(QStringLiteral("Return"));
                return;
            }
            if (a->menu() && a->isVisible() && a->isEnabled()) {
                for (const QAction* inner : a->menu()->findChildren<QAction*>())
                    if (inner->objectName() == item && a->menu()->actions().contains(inner)) {
                        opened = menu;
                        menu->setActiveAction(a);
                        keyOnScreen(QStringLiteral("Right"));
                        return;
                    }
            }
        }
    });
    probe->start();
    QTimer::singleShot(15000, probe, [probe] {
        if (probe) probe->deleteLater();
    });
}

}  // namespace

class WindowOwnersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QStringList messages_;

    // The analysis window from the top bar's "Analyse", on NA27 Jean 1:1 through its go button.
    frmBible* openAnalysisWindow() {
        QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        auto* bible = Forms::get<frmBible>();
        if (!QTest::qWaitForWindowExposed(bible)) return nullptr;
        analysistest::fillPassage(bible, "NA27", "Jean", "1", "1");
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        for (int i = 0; i < 20 && !bible->isActiveWindow(); ++i) {
            bible->activateWindow();
            QTest::qWait(50);
        }
        QTest::qWait(300);
        return bible;
    }

    // F9 on « λόγος » of the analysis window's verse: the Morph Glossor, shown and framed.
    frmMorphoLex* morphGlossorFrom(frmBible* bible) {
        const QPoint word = pointOf(bible->txtPassage, "lo,goj");
        if (word.x() < 0) return nullptr;
        QTest::mouseClick(bible->txtPassage->viewport(), Qt::LeftButton, {}, word);
        QTest::keyClick(bible->txtPassage, Qt::Key_F9);
        auto* glossor = Forms::get<frmMorphoLex>();
        if (!QTest::qWaitFor([glossor] { return glossor->isVisible(); }) || !QTest::qWaitForWindowExposed(glossor))
            return nullptr;
        QTest::qWait(300);
        return glossor;
    }

    // A double-click on « λόγος » of the analysis window's verse, as the user makes it: its
    // analysis pop-up, shown and framed.
    frmAnalyseMorphologique* wordPopUpFrom(frmBible* bible) {
        const QPoint word = pointOf(bible->txtPassage, "lo,goj");
        if (word.x() < 0) return nullptr;
        clickOnScreen(bible->txtPassage->viewport(), word, 2);
        if (!QTest::qWaitFor([] {
                return Forms::isLoaded<frmAnalyseMorphologique>() && Forms::get<frmAnalyseMorphologique>()->isVisible();
            }))
            return nullptr;
        auto* popup = Forms::get<frmAnalyseMorphologique>();
        if (!QTest::qWaitForWindowExposed(popup) || bible->txtPassage->selectedText() != QStringLiteral("lo,goj"))
            return nullptr;
        QTest::qWait(1500);  // the user reads it
        return popup;
    }

    // Runs `look` on the modal window of the given kind once the window manager has framed it,
    // then closes it with Escape.
    template <class W>
    void onModal(std::function<void(W*)> look) {
        auto* probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [probe, look, ticks = 0]() mutable {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (w && w->isVisible() && ++ticks > 5) {
                probe->stop();
                probe->deleteLater();
                look(w);
                QTest::keyClick(w, Qt::Key_Escape);
                if (w->isVisible()) w->close();
            }
        });
        probe->start();
    }

    // The main window active again, its keys going to a widget that takes them; F4 then opens
    // the Parallel Glossor, the key sent where the X server's focus sends it.
    void pressF4() {
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));
        QTRY_VERIFY(QGuiApplication::focusWindow() == main_->windowHandle());
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->isVisible() && focus->window() == main_,
                 qPrintable(focus ? focus->objectName() : QStringLiteral("no focus widget")));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F4);
        QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
    }

    // The main window stays on the screen a while after a gesture.
    void verifyMainStaysShown(const char* after) {
        for (int i = 0; i < 10; ++i) {
            QVERIFY2(onScreen(main_), qPrintable(QStringLiteral("after %1 the main window: %2").arg(after, stateText(main_))));
            QTest::qWait(100);
        }
        QVERIFY(!(main_->windowState() & Qt::WindowMinimized));
    }

    // The window of the program of the given kind once it is shown and framed.
    template <class W>
    static W* shownWindow() {
        if (!QTest::qWaitFor([] { return Forms::isLoaded<W>() && Forms::get<W>()->isVisible(); })) return nullptr;
        W* w = Forms::get<W>();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    // Runs a gesture of the user's and answers the window that must then have the keys.
    QWidget* runGesture(const QString& gesture) {
        const auto pressInMain = [this](const char* key) {
            activate(main_);
            keyOnScreen(QString::fromLatin1(key));
        };
        if (gesture == "Ctrl+R") {
            pressInMain("ctrl+r");
            return shownWindow<frmRequete>();
        }
        if (gesture == "Ctrl+G") {
            pressInMain("ctrl+g");
            return shownWindow<frmDicoGrNT>();
        }
        if (gesture == "Ctrl+H") {
            pressInMain("ctrl+h");
            return shownWindow<frmDicoHebreu>();
        }
        if (gesture == "Ctrl+L") {
            pressInMain("ctrl+l");
            return shownWindow<frmDicoLatFr>();
        }
        if (gesture.startsWith(")lemma")) {
            // A lemma search typed in the main window's search box.
            activate(main_);
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
            typing::typeUnicode(main_->txtRecherche, QString::fromUtf8(")λόγος"));
            keyOnScreen(QStringLiteral("Return"));
            frmRecherche* search = shownWindow<frmRecherche>();
            if (!search || !gesture.endsWith("X")) return search;
            QTest::qWait(700);
            clickOnScreen(search->btnFermer, search->btnFermer->rect().center());
            return QTest::qWaitFor([search] { return !search->isVisible(); }) ? main_ : nullptr;
        }
        if (gesture == "WHM +") {
            // The WHM window of Genèse 1:1, its second word, its "+": the window of its forms.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            analysistest::fillPassage(bible, "WHM", QString::fromUtf8("Genèse"), "1", "1");
            clickOnScreen(bible->btnGo, bible->btnGo->rect().center());
            frmWHM* whm = shownWindow<frmWHM>();
            if (!whm || whm->lstWHM->count() < 2) return nullptr;
            QTest::qWait(500);
            clickOnScreen(whm->lstWHM->viewport(), whm->lstWHM->visualItemRect(whm->lstWHM->item(1)).center());
            if (!QTest::qWaitFor([whm] { return whm->lstWHM->currentRow() == 1; })) return nullptr;
            clickOnScreen(whm->lblFormes, whm->lblFormes->rect().center());
            return shownWindow<frmMorphoLex2>();
        }
        if (gesture == "pop-up after the grammar help") {
            // A word's pop-up, its analysis (the grammar help), Escape there: the pop-up again.
            frmBible* bible = openAnalysisWindow();
            frmAnalyseMorphologique* popup = bible ? wordPopUpFrom(bible) : nullptr;
            if (!popup) return nullptr;
            clickOnScreen(popup->lblAnalyse, popup->lblAnalyse->rect().center());
            frmGrammaire* grammar = shownWindow<frmGrammaire>();
            if (!grammar) return nullptr;
            activate(grammar);
            keyOnScreen(QStringLiteral("Escape"));
            if (!QTest::qWaitFor([grammar, popup] { return !grammar->isVisible() && popup->isVisible(); })) return nullptr;
            return popup;
        }
        if (gesture == "pop-up after its concordance") {
            // A word's pop-up, its « ≡ » (the concordance of the word), the concordance's close box.
            frmBible* bible = openAnalysisWindow();
            frmAnalyseMorphologique* popup = bible ? wordPopUpFrom(bible) : nullptr;
            if (!popup) return nullptr;
            const QSet<QWidget*> before = windowsShown();
            clickOnScreen(popup->Image3, popup->Image3->rect().center());
            QWidget* concordance = windowOpenedSince(before);
            if (!concordance) return nullptr;
            QTest::qWait(1000);
            if (!wm::closeAsTheWindowManager(concordance)) return nullptr;
            if (!QTest::qWaitFor([concordance, popup] { return !concordance->isVisible() && popup->isVisible(); }))
                return nullptr;
            return popup;
        }
        if (gesture == "analysis Ctrl+F") {
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            keyOnScreen(QStringLiteral("ctrl+f"));
            return shownWindow<frmRecherche>();
        }
        if (gesture.startsWith("analysis key ")) {
            // A key pressed in the analysis window on NA27 Jean 1:1, « λόγος » selected.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            clickOnScreen(bible->txtPassage->viewport(), pointOf(bible->txtPassage, "lo,goj"), 2);
            QTest::qWait(300);
            if (QApplication::activeWindow() != bible) activate(bible);
            const QSet<QWidget*> before = windowsShown();
            keyOnScreen(gesture.mid(13));
            return windowOpenedSince(before);
        }
        if (gesture.startsWith("main active, word menu ")) {
            // The analysis window on NA27 Jean 1:1, a click in the main window's search box (the
            // main window has the keys), a right click on « λόγος » in the analysis window, an item
            // of its menu; the window it opened closed by its « X » (the assistant) or by the
            // window manager's close: the keys go back to the analysis window.
            const QString item = gesture.mid(23).section(',', 0, 0);
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(main_);
            clickOnScreen(main_->txtRecherche, main_->txtRecherche->rect().center());
            QTest::qWait(500);
            if (QApplication::activeWindow() != main_) return nullptr;
            const QPoint at = bible->txtPassage->viewport()->mapToGlobal(pointOf(bible->txtPassage, "lo,goj"));
            const QSet<QWidget*> before = windowsShown();
            chooseInMenuOnceOpen(item);
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"});
            const QPointer<QWidget> opened = windowOpenedSince(before);
            // The pointer off the word: the next gesture's "--sync" move to it would wait for
            // a motion that never comes.
            wm::run(QStringLiteral("xdotool"), {"mousemove", "1", "1"});
            if (!opened) return nullptr;
            QTest::qWait(1000);
            if (auto* assistant = dynamic_cast<frmAssistant*>(opened.data()))
                clickOnScreen(assistant->Command1, assistant->Command1->rect().center());
            else if (!wm::closeAsTheWindowManager(opened))
                return nullptr;
            return QTest::qWaitFor([opened] { return !opened || !opened->isVisible(); }) ? bible : nullptr;
        }
        if (gesture.startsWith("word menu ")) {
            // The word menu of « λόγος » (a right click on it in NA27 Jean 1:1), an item of it;
            // "then +": the concordance it opened, its « + ».
            QStringList parts = gesture.mid(10).split(' ');
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            const QPoint at = bible->txtPassage->viewport()->mapToGlobal(pointOf(bible->txtPassage, "lo,goj"));
            QSet<QWidget*> before = windowsShown();
            chooseInMenuOnceOpen(parts.value(0));
            // Not "--sync": the pointer may stand there already (the row before).
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"});
            QWidget* opened = windowOpenedSince(before);
            if (!opened || parts.value(1) != "then+") return opened;
            auto* concordance = qobject_cast<frmVoruDurodu*>(opened);
            if (!concordance) return nullptr;
            QTest::qWait(500);
            before = windowsShown();
            clickOnScreen(concordance->Command2, concordance->Command2->rect().center());
            return windowOpenedSince(before);
        }
        if (gesture.startsWith("Strong")) {
            // « LSG & Strong » Jean 1:1, a double-click on « était »: the Strong window; "Vine":
            // its « Vine » (the English dictionaries) then closed by the window manager's close.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            analysistest::fillPassage(bible, "LSG & Strong", "Jean", "1", "1");
            clickOnScreen(bible->btnGo, bible->btnGo->rect().center());
            if (!QTest::qWaitFor([bible] { return pointOf(bible->txtPassage, QString::fromUtf8("était")).x() >= 0; }))
                return nullptr;
            QTest::qWait(500);
            QSet<QWidget*> before = windowsShown();
            clickOnScreen(bible->txtPassage->viewport(), pointOf(bible->txtPassage, QString::fromUtf8("était")), 2);
            auto* strong = qobject_cast<frmResultatStrong*>(windowOpenedSince(before));
            if (!strong || !gesture.endsWith("Vine")) return strong;
            QTest::qWait(1000);
            before = windowsShown();
            clickOnScreen(strong->Label2, strong->Label2->rect().center());
            QWidget* english = windowOpenedSince(before);
            if (!english) return nullptr;
            QTest::qWait(1000);
            if (!wm::closeAsTheWindowManager(english)) return nullptr;
            return QTest::qWaitFor([english] { return !english->isVisible(); }) ? strong : nullptr;
        }
        if (gesture == "F8 browser") {
            // F8, a word searched, « Ouvrir cette page dans le navigateur »: the browser.
            pressInMain("F8");
            frmConcord* concord = shownWindow<frmConcord>();
            if (!concord) return nullptr;
            QTest::qWait(500);
            QTest::mouseClick(concord->txtMots, Qt::LeftButton, {}, concord->txtMots->rect().center());
            typing::typeUnicode(concord->txtMots, QStringLiteral("commencement"));  // in LSG
            QTest::keyClick(concord->txtMots, Qt::Key_Return);
            const QString page = user_->filePath(QStringLiteral("modules/TC/temp.htm"));
            if (!QTest::qWaitFor([page] { return QFile::exists(page); }, 10000)) return nullptr;
            QTest::qWait(1000);
            const QSet<QWidget*> before = windowsShown();
            clickOnScreen(concord->Command2, concord->Command2->rect().center());
            return windowOpenedSince(before);
        }
        if (gesture == "F8 browser, closed") {
            // The browser opened from the F8 page, closed by the window manager's close.
            QWidget* browser = runGesture(QStringLiteral("F8 browser"));
            if (!browser) return nullptr;
            QTest::qWait(1000);
            if (!wm::closeAsTheWindowManager(browser) || !QTest::qWaitFor([browser] { return !browser->isVisible(); }))
                return nullptr;
            return Forms::get<frmConcord>();
        }
        if (gesture == "Interlinear print") {
            // F12 in the analysis window, its print button, the print dialog closed.
            QWidget* glossor = runGesture(QStringLiteral("analysis key F12"));
            auto* interlinear = qobject_cast<frmInterlinearGlossor*>(glossor);
            if (!interlinear) return nullptr;
            QTest::qWait(1000);
            auto printed = std::make_shared<bool>(false);
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, printed, ticks = 0]() mutable {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible() || ++ticks < 5) return;
                probe->stop();
                probe->deleteLater();
                *printed = true;
                // « Annuler »: a page printed meanwhile would outlive its window at the test's end.
                dialog->reject();
            });
            probe->start();
            clickOnScreen(interlinear->Command6, interlinear->Command6->rect().center());
            const bool closed = QTest::qWaitFor([printed] { return *printed && !QApplication::activeModalWidget(); }, 15000);
            if (probe) probe->deleteLater();
            return closed ? interlinear : nullptr;
        }
        if (gesture == "Wordsworth") {
            // The word menu's « Wordsworth », the box naming the work, its « OK »: the DjVu window.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            const QPoint at = bible->txtPassage->viewport()->mapToGlobal(pointOf(bible->txtPassage, "lo,goj"));
            const MessageHook hook = setMessageHook({});
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, ticks = 0]() mutable {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || ++ticks < 5) return;
                probe->stop();
                probe->deleteLater();
                QAbstractButton* ok = box->buttons().value(0);
                if (ok) clickOnScreen(ok, ok->rect().center());
            });
            probe->start();
            const QSet<QWidget*> before = windowsShown();
            chooseInMenuOnceOpen(QStringLiteral("mnuWordsworth"));
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"});
            frmDJVU* djvu = nullptr;
            (void)QTest::qWaitFor([&djvu] {
                djvu = Forms::isLoaded<frmDJVU>() && Forms::get<frmDJVU>()->isVisible() ? Forms::get<frmDJVU>() : nullptr;
                return djvu && !QApplication::activeModalWidget();
            }, 15000);
            if (probe) probe->deleteLater();
            setMessageHook(hook);
            return djvu && QTest::qWaitForWindowExposed(djvu) ? djvu : nullptr;
        }
        if (gesture == "analysis Escape, Non") {
            // Escape in the analysis window's verse, « Quitter Orvanel ? », « Non ».
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            clickOnScreen(bible->txtPassage->viewport(), pointOf(bible->txtPassage, "lo,goj"));
            const QuestionHook hook = setQuestionHook({});
            auto asked = std::make_shared<bool>(false);
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, asked, ticks = 0]() mutable {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || ++ticks < 5) return;
                probe->stop();
                probe->deleteLater();
                *asked = true;
                QAbstractButton* no = box->button(QMessageBox::No);
                if (no) clickOnScreen(no, no->rect().center());
            });
            probe->start();
            keyOnScreen(QStringLiteral("Escape"));
            const bool closed = QTest::qWaitFor([asked] { return *asked && !QApplication::activeModalWidget(); }, 10000);
            if (probe) probe->deleteLater();
            setQuestionHook(hook);
            return closed ? bible : nullptr;
        }
        if (gesture == "library PDF, closed") {
            // F5 in the analysis window, the library's « Eusèbe » (a PDF of the data) clicked
            // once the library is framed, the PDF window closed by the window manager's close.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, ticks = 0]() mutable {
                frmBibliotheque* library = Forms::isLoaded<frmBibliotheque>() ? Forms::get<frmBibliotheque>() : nullptr;
                if (!library || !library->isVisible() || ++ticks < 5) return;
                const QList<QListWidgetItem*> found =
                    library->lstRef->findItems(QString::fromUtf8("Eusèbe - Histoire Ecclésiastique"), Qt::MatchExactly);
                if (found.isEmpty()) return;
                probe->stop();
                probe->deleteLater();
                library->lstRef->scrollToItem(found.first());
                clickOnScreen(library->lstRef->viewport(), library->lstRef->visualItemRect(found.first()).center());
            });
            probe->start();
            const auto cleanUp = qScopeGuard([probe] {
                if (probe) probe->deleteLater();
            });
            keyOnScreen(QStringLiteral("F5"));
            const QPointer<frmPDF> pdf = shownWindow<frmPDF>();
            if (!pdf) return nullptr;
            QTest::qWait(1000);
            if (!wm::closeAsTheWindowManager(pdf)) return nullptr;
            return QTest::qWaitFor([pdf] { return !pdf || !pdf->isVisible(); }) ? bible : nullptr;
        }
        if (gesture.endsWith("Zarudov's Morph Glossor, closed")) {
            // The analysis window open; the Greek word analyser (Ctrl+S), « qeou= », its « + »,
            // « Voir toutes les formes de ce mot »: the Morph Glossor (the analysis window steps
            // aside), closed by its « X ». "After the multi-criteria window": that window opened
            // and closed first instead, no analysis window on the screen.
            if (gesture.startsWith("after the multi-criteria window")) {
                if (!runGesture(QStringLiteral(")lemma, X"))) return nullptr;
                QTest::qWait(500);
            } else if (!openAnalysisWindow()) {
                return nullptr;
            }
            pressInMain("ctrl+s");
            auto* analyser = shownWindow<frmZarudov>();
            if (!analyser) return nullptr;
            activate(analyser);
            clickOnScreen(analyser->txtMot1, analyser->txtMot1->rect().center());
            analyser->txtMot1->selectAll();
            QTest::keyClicks(analyser->txtMot1, "qeou=");
            QTest::keyClick(analyser->txtMot1, Qt::Key_Return);
            if (!QTest::qWaitFor([analyser] { return analyser->lblplus->isVisible(); })) return nullptr;
            clickOnScreen(analyser->lblplus, analyser->lblplus->rect().center());
            if (!QTest::qWaitFor([analyser] { return !analyser->lblplus->isVisible(); })) return nullptr;
            QTest::qWait(500);
            clickOnScreen(analyser->Label9, analyser->Label9->rect().center());
            auto* glossor = shownWindow<frmMorphoLex>();
            if (!glossor) return nullptr;
            QTest::qWait(1000);
            clickOnScreen(glossor->btnFermer, glossor->btnFermer->rect().center());
            return QTest::qWaitFor([] { return !frmMorphoLex::visibleNow(); }) ? analyser : nullptr;
        }
        if (gesture == "analysis Ctrl+H, closed") {
            // Ctrl+H in the analysis window, the Hebrew dictionary closed by the window manager's close.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            activate(bible);
            keyOnScreen(QStringLiteral("ctrl+h"));
            frmDicoHebreu* dictionary = shownWindow<frmDicoHebreu>();
            if (!dictionary) return nullptr;
            QTest::qWait(1000);
            if (!wm::closeAsTheWindowManager(dictionary)) return nullptr;
            return QTest::qWaitFor([dictionary] { return !dictionary->isVisible(); }) ? bible : nullptr;
        }
        if (gesture == "Alt+F4, Ctrl+L") {
            // The Greek dictionary closed by Alt+F4, Ctrl+L pressed right after.
            pressInMain("ctrl+g");
            QWidget* greek = shownWindow<frmDicoGrNT>();
            if (!greek) return nullptr;
            activate(greek);
            QTest::qWait(500);
            keyOnScreen(QStringLiteral("alt+F4"));
            if (!QTest::qWaitFor([greek] { return !greek->isVisible(); })) return nullptr;
            keyOnScreen(QStringLiteral("ctrl+l"));
            return shownWindow<frmDicoLatFr>();
        }
        if (gesture == "range 3-500" || gesture == "lemma zzzz") {
            // A gesture whose message box the user answers by its « OK », the window it asked
            // for then opening: the print window of NA27 Jean 1:3-500 typed in the analysis
            // window's verse box (the text ends at verse 18), or the multi-criteria window of
            // the main window's lemma button on a word of no text.
            const MessageHook hook = setMessageHook({});
            const auto restore = qScopeGuard([hook] { setMessageHook(hook); });
            auto answered = std::make_shared<bool>(false);
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, answered, ticks = 0]() mutable {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || ++ticks < 5) return;
                probe->stop();
                probe->deleteLater();
                *answered = true;
                QAbstractButton* ok = box->buttons().value(0);
                if (ok) clickOnScreen(ok, ok->rect().center());
            });
            probe->start();
            const auto cleanUp = qScopeGuard([probe] {
                if (probe) probe->deleteLater();
            });
            if (gesture == "range 3-500") {
                frmBible* bible = openAnalysisWindow();
                if (!bible) return nullptr;
                activate(bible);
                clickOnScreen(bible->txtVerset, bible->txtVerset->rect().center());
                if (!QTest::qWaitFor([bible] { return bible->txtVerset->hasFocus(); })) return nullptr;
                keyOnScreen(QStringLiteral("End"));
                keyOnScreen(QStringLiteral("BackSpace"));
                wm::run(QStringLiteral("xdotool"), {"type", "--delay", "80", "3-500"});
                if (!QTest::qWaitFor([bible] { return bible->txtVerset->text() == QStringLiteral("3-500"); })) return nullptr;
                keyOnScreen(QStringLiteral("Return"));
                if (!QTest::qWaitFor([answered] { return *answered && !QApplication::activeModalWidget(); }, 10000))
                    return nullptr;
                return shownWindow<frmPrint>();
            }
            main_->cboVersions->setCurrentText(QStringLiteral("NA27"));
            activate(main_);
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
            typing::typeUnicode(main_->txtRecherche, QStringLiteral("zzzz"));
            clickOnScreen(main_->btnToutesFormes, main_->btnToutesFormes->rect().center());
            if (!QTest::qWaitFor([answered] { return *answered && !QApplication::activeModalWidget(); }, 10000))
                return nullptr;
            return shownWindow<frmRecherche>();
        }
        if (gesture.startsWith("reference click ")) {
            // The analysis window open; a dictionary's word looked up, a click on its first
            // reference: the analysis window shows that verse.
            frmBible* bible = openAnalysisWindow();
            if (!bible) return nullptr;
            const bool hebrew = gesture.endsWith("Hebrew");
            pressInMain(hebrew ? "ctrl+h" : "ctrl+g");
            QWidget* dictionary = hebrew ? static_cast<QWidget*>(shownWindow<frmDicoHebreu>())
                                         : static_cast<QWidget*>(shownWindow<frmDicoGrNT>());
            if (!dictionary) return nullptr;
            QListWidget* references = nullptr;
            if (hebrew) {
                Forms::get<frmDicoHebreu>()->searchWord(QStringLiteral("Myhla"));
                references = Forms::get<frmDicoHebreu>()->lstRefs;
            } else {
                Forms::get<frmDicoGrNT>()->searchWord(QStringLiteral("lo/goj"));
                references = Forms::get<frmDicoGrNT>()->lstRefs;
            }
            if (references->count() == 0) return nullptr;
            QTest::qWait(500);
            activate(dictionary);
            clickOnScreen(references->viewport(), references->visualItemRect(references->item(0)).center());
            const QString version = hebrew ? QStringLiteral("BHS+") : QStringLiteral("NA27");
            if (!QTest::qWaitFor([bible, version] { return bible->cboVersion->currentText() == version; })) return nullptr;
            QTest::qWait(300);
            return bible;
        }
        if (gesture.startsWith("Lewis, ")) {
            // The Latin dictionary's Lewis help (a document window inside the main window) closed
            // by the close box of its title bar; "dictionary closed": the dictionary closed first.
            pressInMain("ctrl+l");
            auto* latin = shownWindow<frmDicoLatFr>();
            if (!latin) return nullptr;
            QTest::qWait(500);
            chooseInMenuOnceOpen(QStringLiteral("mnuLewis"));
            clickOnScreen(latin->Command4, latin->Command4->rect().center());
            QWidget* from = latin;
            QPointer<QMdiSubWindow> sub;
            if (!QTest::qWaitFor([&] {
                    const QList<QMdiSubWindow*> children = main_->mdiArea()->subWindowList();
                    sub = children.isEmpty() ? nullptr : children.last();
                    return sub && sub->isVisible();
                }, 10000)) {
                return nullptr;
            }
            QTest::qWait(1000);
            if (gesture.contains("dictionary closed")) {
                if (!wm::closeAsTheWindowManager(latin) || !QTest::qWaitFor([latin] { return !latin->isVisible(); }))
                    return nullptr;
                QTest::qWait(1000);
                from = main_;
            }
            QStyleOptionTitleBar option;
            option.initFrom(sub);
            option.subControls = QStyle::SC_All;
            option.titleBarFlags = sub->windowFlags();
            option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
            const QRect button =
                sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
            const QPoint at = sub->mapToGlobal(button.center());
            wm::run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                                "sleep", "0.3", "click", "1"});
            return QTest::qWaitFor([&sub] { return !sub || !sub->isVisible(); }) ? from : nullptr;
        }
        if (gesture.startsWith("pop-up ?")) {
            // A word's pop-up, its « ? »: the morphological assistant; "twice": the user goes
            // back to the analysis window, double-clicks the word again and clicks « ? » again.
            frmBible* bible = openAnalysisWindow();
            frmAnalyseMorphologique* popup = bible ? wordPopUpFrom(bible) : nullptr;
            if (!popup) return nullptr;
            clickOnScreen(popup->Image1, popup->Image1->rect().center());
            frmAssistant* assistant = shownWindow<frmAssistant>();
            if (!assistant || !gesture.endsWith("twice")) return assistant;
            QTest::qWait(1000);
            activate(bible);
            popup = wordPopUpFrom(bible);
            if (!popup) return nullptr;
            clickOnScreen(popup->Image1, popup->Image1->rect().center());
            return QTest::qWaitFor([popup] { return !popup->isVisible(); }) ? assistant : nullptr;
        }
        if (gesture == "pop-up definition") {
            // A word's pop-up, a click on its definition: the Greek dictionary.
            frmBible* bible = openAnalysisWindow();
            frmAnalyseMorphologique* popup = bible ? wordPopUpFrom(bible) : nullptr;
            if (!popup) return nullptr;
            clickOnScreen(popup->lblDefinition, popup->lblDefinition->rect().center());
            return shownWindow<frmDicoGrNT>();
        }
        if (gesture.startsWith("Root Finder LSJ")) {
            // Ctrl+Y, « ... contient », LSJ ticked, « agap » typed, Enter, a click on « a)gapa/w »
            // of the LSJ list: the Greek dictionary; "from the dictionary": Ctrl+G first, Ctrl+Y
            // pressed in the dictionary.
            if (gesture.endsWith("from the dictionary")) {
                pressInMain("ctrl+g");
                auto* dictionary = shownWindow<frmDicoGrNT>();
                if (!dictionary) return nullptr;
                QTest::qWait(500);
                activate(dictionary);
                keyOnScreen(QStringLiteral("ctrl+y"));
            } else {
                pressInMain("ctrl+y");
            }
            auto* root = shownWindow<frmRoot>();
            if (!root) return nullptr;
            activate(root);
            const auto contains = root->lstChoix->findItems(QStringLiteral("... contient"), Qt::MatchExactly);
            if (contains.isEmpty()) return nullptr;
            clickOnScreen(root->lstChoix->viewport(), root->lstChoix->visualItemRect(contains.front()).center());
            clickOnScreen(root->optLSJ, QPoint(6, root->optLSJ->height() / 2));
            if (!QTest::qWaitFor([root] { return root->optLSJ->isChecked(); })) return nullptr;
            clickOnScreen(root->txtMot, root->txtMot->rect().center());
            wm::run(QStringLiteral("xdotool"), {"type", "--delay", "80", "agap"});
            keyOnScreen(QStringLiteral("Return"));
            QList<QListWidgetItem*> head;
            if (!QTest::qWaitFor([&] {
                    head = root->lstRoot2->findItems(QStringLiteral("a)gapa/w"), Qt::MatchExactly);
                    return !head.isEmpty();
                }))
                return nullptr;
            QTest::qWait(500);
            clickOnScreen(root->lstRoot2->viewport(), root->lstRoot2->visualItemRect(head.front()).center());
            return shownWindow<frmDicoGrNT>();
        }
        if (gesture == "document page Ctrl+G") {
            // F1: the help in a document window; a click into its page, Ctrl+G there.
            pressInMain("F1");
            frmDocument* help = nullptr;
            if (!QTest::qWaitFor([&] {
                    const QList<QMdiSubWindow*> children = main_->mdiArea()->subWindowList();
                    help = children.isEmpty() ? nullptr : qobject_cast<frmDocument*>(children.last()->widget());
                    return help && help->isVisible();
                }, 10000))
                return nullptr;
            WebView* view = help->ctlDoc->webView();
            if (webtest::loadedText(view).isEmpty()) return nullptr;
            QTest::qWait(500);
            clickOnScreen(view, view->rect().center());
            if (!QTest::qWaitFor([view] {
                    const QWidget* focus = QApplication::focusWidget();
                    return focus && (focus == view || view->isAncestorOf(focus));
                }))
                return nullptr;
            QTest::qWait(300);
            keyOnScreen(QStringLiteral("ctrl+g"));
            return shownWindow<frmDicoGrNT>();
        }
        if (gesture == "F8 browser, F1") {
            // F1 pressed in the browser opened from the F8 page: the help's window.
            QWidget* browser = runGesture(QStringLiteral("F8 browser"));
            if (!browser) return nullptr;
            QTest::qWait(1000);
            activate(browser);
            const QSet<QWidget*> before = windowsShown();
            const int children = int(main_->mdiArea()->subWindowList().size());
            keyOnScreen(QStringLiteral("F1"));
            QWidget* help = nullptr;
            (void)QTest::qWaitFor([&] {
                for (QWidget* w : windowsShown())
                    if (!before.contains(w)) help = w;
                if (!help && main_->mdiArea()->subWindowList().size() > children) help = main_;
                return help != nullptr;
            }, 10000);
            return help && QTest::qWaitForWindowExposed(help) ? help : nullptr;
        }
        if (gesture == "Mode Edition prompt") {
            // The Hebrew dictionary's context menu, "Mode Edition", a wrong code.
            pressInMain("ctrl+h");
            frmDicoHebreu* dictionary = shownWindow<frmDicoHebreu>();
            if (!dictionary) return nullptr;
            activate(dictionary);
            QPoint blank(-1, -1);
            for (int y = 4; y < dictionary->height() && blank.x() < 0; y += 6)
                for (int x = 4; x < dictionary->width() && blank.x() < 0; x += 6)
                    if (!dictionary->childAt(x, y)) blank = QPoint(x, y);
            if (blank.x() < 0) return nullptr;
            auto prompted = std::make_shared<bool>(false);
            QPointer<QTimer> probe = new QTimer(qApp);
            probe->setInterval(100);
            QObject::connect(probe, &QTimer::timeout, probe, [probe, prompted, ticks = 0]() mutable {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    // Chosen through the X server: the prompt then runs outside this probe.
                    menu->setActiveAction(menu->actions().value(0));
                    keyOnScreen(QStringLiteral("Return"));
                    return;
                }
                auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!prompt || !prompt->isVisible() || ++ticks < 5) return;
                probe->stop();
                probe->deleteLater();
                *prompted = true;
                auto* box = prompt->findChild<QLineEdit*>();
                if (box) QTest::keyClicks(box, QStringLiteral("wrongpass"));
                QTest::keyClick(box ? static_cast<QWidget*>(box) : prompt, Qt::Key_Return);
            });
            probe->start();
            wm::run(QStringLiteral("xdotool"),
                    {"mousemove", "--sync", QString::number(dictionary->mapToGlobal(blank).x()),
                     QString::number(dictionary->mapToGlobal(blank).y()), "click", "3"});
            const bool closed = QTest::qWaitFor([prompted] { return *prompted && !QApplication::activeModalWidget(); }, 10000);
            if (probe) probe->deleteLater();
            return closed ? dictionary : nullptr;
        }
        return nullptr;
    }

    // The window given the keys by a gesture of the user's has them (Qt's active window and the
    // X server's focus), also once the window manager has settled.
    void verifyHasTheKeys(const QWidget* expected) {
        QVERIFY2(expected, "the gesture did not reach its window");
        const auto hasKeys = [expected] {
            return QApplication::activeWindow() == expected && QGuiApplication::focusWindow() == expected->windowHandle();
        };
        const auto seen = [] {
            const QWidget* active = QApplication::activeWindow();
            return active ? active->windowTitle() : QStringLiteral("no active window");
        };
        QVERIFY2(QTest::qWaitFor(hasKeys, 5000), qPrintable("keys on: " + seen()));
        QTest::qWait(800);  // the window manager has settled
        QVERIFY2(hasKeys(), qPrintable("keys on: " + seen()));
        // The main window's keys reach a box of its that takes text (not the empty area of its
        // document windows).
        if (expected == main_ && !main_->mdiArea()->activeSubWindow()) {
            const QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->isVisible() && focus->window() == main_ && focus != main_ &&
                         focus != main_->mdiArea() && !main_->mdiArea()->isAncestorOf(focus) &&
                         focus->testAttribute(Qt::WA_InputMethodEnabled),
                     qPrintable("focus on: " + (focus ? focus->objectName() + " " + focus->metaObject()->className()
                                                      : QStringLiteral("nothing"))));
        }
        // In front of every other window of ours it overlaps (those it owns aside, which stand
        // in front of it).
        if (expected == main_) return;
        const QList<quint64> stack = wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
        for (const QWidget* other : windowsShown()) {
            const QWindow* handle = other->windowHandle();
            if (other == expected || !handle || handle->transientParent() == expected->windowHandle() ||
                !other->frameGeometry().intersects(expected->frameGeometry()) || !stack.contains(other->winId()))
                continue;
            QVERIFY2(stack.indexOf(expected->winId()) > stack.indexOf(other->winId()),
                     qPrintable(expected->windowTitle() + " behind " + other->windowTitle()));
        }
    }

private slots:
    void initTestCase() {
        QVERIFY2(wm::managedByWindowManager(), "no window manager on the display");
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanupTestCase() { setMessageHook({}); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
        main_ = Forms::frmMain();
        main_->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }

    void cleanup() {
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "V" takes the analysis window down, and only it; the main window stays and takes the
    // keyboard; the analysis window comes back over it.
    void theVButtonTakesDownTheAnalysisWindowAlone() {
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible);
        // Its own button is the way down: the window manager's minimise button would take the
        // main window and every other window down with it.
        const auto offersNoMinimise = [bible](const char* when) {
            QString allowed;
            QVERIFY2(QTest::qWaitFor([&] { return (allowed = wm::allowedActions(bible)).contains("_NET_WM_ACTION_CLOSE"); }),
                     when);
            QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(when + (" " + allowed)));
        };
        offersNoMinimise("opened");
        QTest::mouseClick(bible->Label7, Qt::LeftButton);
        QTRY_VERIFY(bible->isMinimized());
        QTRY_VERIFY(!viewable(bible));
        verifyMainStaysShown("\"V\"");
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        QTest::keyClicks(main_->txtRecherche, QStringLiteral("logos"));
        QCOMPARE(main_->txtRecherche->text(), QStringLiteral("logos"));

        bible->showNormal();
        QTRY_VERIFY(onScreen(bible));
        verifyMainStaysShown("the analysis window's return");
        offersNoMinimise("back");
        // Owned by the main window again: it goes down with it.
        main_->showMinimized();
        QTRY_VERIFY(!viewable(bible));
        main_->showMaximized();
        QTRY_VERIFY(onScreen(main_));
    }

    // After "V", the top bar's "Analyse" or the window manager (a pager's activation) brings
    // the analysis window back on the screen; the Morph Glossor opened from it (F9) then closed
    // gives it back again, the main window shown throughout.
    void aWindowThatWasDownComesBackAndStaysBack_data() {
        QTest::addColumn<bool>("byTheAnalyseButton");
        QTest::newRow("the top bar's Analyse") << true;
        QTest::newRow("the window manager") << false;
    }
    void aWindowThatWasDownComesBackAndStaysBack() {
        QFETCH(bool, byTheAnalyseButton);
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible);
        QTest::mouseClick(bible->Label7, Qt::LeftButton);
        QTRY_VERIFY(!viewable(bible));
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        if (byTheAnalyseButton)
            QTest::mouseClick(main_->tbToolBar->widgetForAction(main_->toolBarButton("Analyse")), Qt::LeftButton);
        else
            activateThroughTheWindowManager(bible);
        QTRY_VERIFY2(onScreen(bible), qPrintable("the analysis window: " + stateText(bible)));
        verifyMainStaysShown("the analysis window's return");
        // "Analyse" shows the main window's passage: the user goes back to Jean 1:1 in NA27.
        analysistest::fillPassage(bible, "NA27", "Jean", "1", "1");
        QTest::mouseClick(bible->btnGo, Qt::LeftButton);
        for (int i = 0; i < 20 && !bible->isActiveWindow(); ++i) {
            bible->activateWindow();
            QTest::qWait(50);
        }
        frmMorphoLex* glossor = morphGlossorFrom(bible);
        QVERIFY(glossor);
        QTest::mouseClick(glossor->btnFermer, Qt::LeftButton);
        QTRY_VERIFY(!frmMorphoLex::visibleNow());
        QTRY_VERIFY2(onScreen(bible), qPrintable("the analysis window: " + stateText(bible) + ", the main window: " +
                                                 stateText(main_)));
        verifyMainStaysShown("the Morph Glossor's \"X\" after \"V\"");
    }

    // F9 on a word opens the Morph Glossor (the analysis window steps aside); its "X" and its
    // title bar's close give the analysis window back and leave the main window shown.
    void closingTheMorphGlossorLeavesTheMainWindowShown() {
        for (const bool byItsX : {true, false}) {
            frmBible* bible = openAnalysisWindow();
            QVERIFY(bible);
            frmMorphoLex* glossor = morphGlossorFrom(bible);
            QVERIFY(glossor);
            QTRY_VERIFY(!bible->isVisible());
            QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
            if (byItsX)
                QTest::mouseClick(glossor->btnFermer, Qt::LeftButton);
            else
                glossor->windowHandle()->close();
            QTRY_VERIFY(!frmMorphoLex::visibleNow());
            const char* gesture = byItsX ? "the Morph Glossor's \"X\"" : "the Morph Glossor's title bar close";
            QTRY_VERIFY2(onScreen(bible), qPrintable(QStringLiteral("after %1 the analysis window: %2, the main window: %3")
                                                         .arg(gesture, stateText(bible), stateText(main_))));
            verifyMainStaysShown(gesture);
            Forms::unload<frmBible>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            main_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main_));
        }
    }

    // The analysis window down ("V"), then the Morph Glossor from the Greek word analyser
    // ("Zarudov" of the main window's menu, a word, "Voir toutes les formes de ce mot"): it puts the analysis window aside;
    // its "X" gives it back on the screen, and the main window stays.
    void theMorphGlossorGivesBackAnAnalysisWindowThatWasDown() {
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible);
        QTest::mouseClick(bible->Label7, Qt::LeftButton);
        QTRY_VERIFY(bible->isMinimized());
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        main_->menuItem("mnuZarudov")->trigger();
        auto* analyser = Forms::get<frmZarudov>();
        QVERIFY(QTest::qWaitForWindowExposed(analyser));
        QTest::mouseClick(analyser->txtMot1, Qt::LeftButton);
        analyser->txtMot1->selectAll();
        QTest::keyClicks(analyser->txtMot1, "lo,goj");
        QTest::keyClick(analyser->txtMot1, Qt::Key_Return);
        QTRY_VERIFY(analyser->Label9->isVisible());
        QTest::mouseClick(analyser->Label9, Qt::LeftButton);
        auto* glossor = Forms::get<frmMorphoLex>();
        QTRY_VERIFY(glossor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(glossor));
        QTest::qWait(300);
        QTest::mouseClick(glossor->btnFermer, Qt::LeftButton);
        QTRY_VERIFY(!frmMorphoLex::visibleNow());
        QTRY_VERIFY2(onScreen(bible), qPrintable("the analysis window: " + stateText(bible) + ", the main window: " +
                                                 stateText(main_)));
        verifyMainStaysShown("the Morph Glossor's \"X\"");
    }

    // F3 (commentaries) and F5 (library) open fixed tool windows: they ask the window manager
    // for no minimise or maximise button (Motif hints: functions and decorations), and it
    // offers no maximising or resizing.
    void fixedToolWindowsAskForNoMinimiseOrMaximise_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("F3 commentaries") << int(Qt::Key_F3) << "frmCommentaires";
        QTest::newRow("F5 library") << int(Qt::Key_F5) << "frmBibliotheque";
    }
    void fixedToolWindowsAskForNoMinimiseOrMaximise() {
        QFETCH(int, key);
        QFETCH(QString, window);
        QString hints, actions, seen;
        auto* probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [&, probe, ticks = 0]() mutable {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != window || !w->isVisible() || ++ticks < 8) return;
            probe->stop();
            probe->deleteLater();
            seen = w->objectName();
            hints = wm::xprop({"-id", QString::number(w->winId()), "_MOTIF_WM_HINTS"});
            actions = wm::xprop({"-id", QString::number(w->winId()), "_NET_WM_ALLOWED_ACTIONS"});
            w->close();
        });
        probe->start();
        QTest::keyClick(main_, Qt::Key(key));
        QTRY_COMPARE(seen, window);
        static const QRegularExpression values(QStringLiteral("=\\s*(0x[0-9a-f]+),\\s*(0x[0-9a-f]+),\\s*(0x[0-9a-f]+)"));
        const auto m = values.match(hints);
        QVERIFY2(m.hasMatch(), qPrintable(hints));
        const uint functions = m.captured(2).toUInt(nullptr, 16), decorations = m.captured(3).toUInt(nullptr, 16);
        constexpr uint kMinimiseFunction = 0x8, kMaximiseFunction = 0x10, kMinimiseButton = 0x20, kMaximiseButton = 0x40;
        QVERIFY2(!(functions & (kMinimiseFunction | kMaximiseFunction)), qPrintable(hints));
        QVERIFY2(!(decorations & (kMinimiseButton | kMaximiseButton)), qPrintable(hints));
        QVERIFY2(!actions.contains("MAXIMIZE") && !actions.contains("ACTION_RESIZE"), qPrintable(actions));
    }

    // Windows shown over another of the program's (a message box over the concordance window, the
    // query window's statistics, the trainer's options) offer no minimise or maximise button:
    // the window manager would take the whole program down with one of them.
    void windowsShownOverAnotherOfferNoMinimise() {
        if (!wm::managedByWindowManager()) QSKIP("no window manager");
        QStringList found;
        // The first shown window of the kind, once the window manager has framed it.
        const auto shown = [](const QMetaObject& kind) -> QWidget* {
            for (int i = 0; i < 200; ++i) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (kind.cast(w) && w->isVisible() && viewable(w)) return w;
                QTest::qWait(50);
            }
            return nullptr;
        };
        const auto look = [&](QWidget* w, const QString& what) {
            if (!w) {
                found << what + ": never shown";
                return;
            }
            QString allowed;
            if (!QTest::qWaitFor([&] { return (allowed = wm::allowedActions(w)).contains("_NET_WM_ACTION_CLOSE"); }))
                found << what + ": no actions";
            else if (allowed.contains("_NET_WM_ACTION_MINIMIZE") || allowed.contains("_NET_WM_ACTION_MAXIMIZE"))
                found << what + ": " + allowed;
        };

        // Ctrl+Z, the Hebrew text of the list (BHS), a Greek word, Enter: the message box says no.
        const MessageHook hook = setMessageHook({});
        bool done = false;
        QTimer::singleShot(0, this, [&] {
            auto* concord = static_cast<frmVoruDurodu*>(shown(frmVoruDurodu::staticMetaObject));
            if (!concord) {
                found << "concordance: never shown";
                done = true;
                return;
            }
            QLineEdit* version = concord->cboVersion->lineEdit();
            QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
            QTest::keyClick(version, Qt::Key_A, Qt::ControlModifier);
            typing::typeUnicode(version, QStringLiteral("BHS"));
            QTest::mouseClick(concord->txtRecherche, Qt::LeftButton, {}, concord->txtRecherche->rect().center());
            typing::typeUnicode(concord->txtRecherche, QString::fromUtf8("θεος"));
            QTimer::singleShot(0, this, [&] {
                QWidget* box = shown(QMessageBox::staticMetaObject);
                look(box, "message box");
                if (box) box->close();
            });
            QTest::keyClick(concord->txtRecherche, Qt::Key_Return);
            concord->close();
            done = true;
        });
        QTest::keyClick(main_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        setMessageHook(hook);

        // Ctrl+R, a query, Enter, its statistics button.
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QTest::keyClick(main_, Qt::Key_R, Qt::ControlModifier);
        auto* query = static_cast<frmRequete*>(shown(frmRequete::staticMetaObject));
        QVERIFY(query);
        QTest::mouseClick(query->txtSyntaxe, Qt::LeftButton, {}, query->txtSyntaxe->rect().center());
        QTest::keyClicks(query->txtSyntaxe, QStringLiteral("*@viia3s"));
        QTest::keyClick(query->txtSyntaxe, Qt::Key_Return);
        QTest::mouseClick(query->btnStats, Qt::LeftButton, {}, query->btnStats->rect().center());
        QWidget* stats = shown(frmStatistiques::staticMetaObject);
        look(stats, "statistics");
        if (stats) stats->close();
        query->close();

        // Vocab Builder (modal), its "Plus d'options" button (modal over it).
        done = false;
        QTimer::singleShot(0, this, [&] {
            auto* trainer = static_cast<frmVocabLearn*>(shown(frmVocabLearn::staticMetaObject));
            if (trainer) {
                QTimer::singleShot(0, this, [&] {
                    QWidget* options = shown(frmVocab::staticMetaObject);
                    look(options, "trainer options");
                    if (options) options->close();
                });
                QTest::mouseClick(trainer->Command2, Qt::LeftButton, {}, trainer->Command2->rect().center());
                trainer->close();
            } else {
                found << "trainer: never shown";
            }
            done = true;
        });
        main_->menuItem("mnuVocabBuilder")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }

    // The PDF button of the Linear Glossor (F8): the dialog centred over that window, inside the
    // screen.
    void thePdfDialogOpensOverItsWindow() {
        QTest::keyClick(main_, Qt::Key_F8);
        auto* concord = Forms::get<frmConcord>();
        QVERIFY(QTest::qWaitForWindowExposed(concord));
        QTest::qWait(500);
        QRect dialogAt, ownerAt;
        onModal<formConvertToPDF>([&](formConvertToPDF* d) {
            dialogAt = wm::frameOnScreen(d);
            ownerAt = wm::frameOnScreen(concord);
        });
        QTest::mouseClick(concord->Command5, Qt::LeftButton);
        QTRY_VERIFY(!dialogAt.isEmpty());
        const QRect available = main_->screen()->availableGeometry();
        const QString where = "dialog at " + rectText(dialogAt) + ", its window at " + rectText(ownerAt);
        QVERIFY2(available.contains(dialogAt), qPrintable(where));
        QVERIFY2((dialogAt.center() - ownerAt.center()).manhattanLength() <= 30, qPrintable(where));
    }

    // NA27 Jean 1:1, a double-click on « λόγος » opens its analysis pop-up; its big « X » closes
    // it and the analysis window has the keys again, the word still selected: F9 opens the Morph
    // Glossor on it.
    void theWordPopUpGivesTheKeysBackToItsWindow() {
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible);
        QPointer<frmAnalyseMorphologique> popup = wordPopUpFrom(bible);
        QVERIFY(popup);
        clickOnScreen(popup->Label2, popup->Label2->rect().center());
        QTRY_VERIFY(!popup || !popup->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        QTest::qWait(700);  // the window manager has settled
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        QCOMPARE(bible->txtPassage->selectedText(), QStringLiteral("lo,goj"));
        keyOnScreen(QStringLiteral("F9"));
        QTRY_VERIFY(frmMorphoLex::visibleNow());
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    // Escape while the word pop-up is open closes it, and only it (no question to quit); the next
    // Escape in the verse text follows the analysis window's own rule and asks.
    void escapeClosesTheWordPopUpFirst() {
        frmBible* bible = openAnalysisWindow();
        QVERIFY(bible);
        QStringList asked;
        const QuestionHook before = setQuestionHook([&asked](const QuestionRequest& q) {
            asked << q.text;
            return QMessageBox::No;
        });
        const auto restore = qScopeGuard([&before] { setQuestionHook(before); });
        QPointer<frmAnalyseMorphologique> popup = wordPopUpFrom(bible);
        QVERIFY(popup);
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_VERIFY(!popup || !popup->isVisible());
        QTest::qWait(300);
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join('\n')));
        QVERIFY(bible->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(bible));
        QTest::qWait(700);
        keyOnScreen(QStringLiteral("Escape"));
        QTRY_COMPARE(asked, QStringList{QStringLiteral("Quitter Orvanel ?")});
    }

    // An owned window closed after a message box: the main window has the keys again, F4 opens
    // the Parallel Glossor without a click in the main window first. Also with the about box
    // closed by the window manager's close button.
    void theMainWindowHasTheKeysOnceAnOwnedWindowCloses() {
        setMessageHook({});  // the real message box, as the user sees it
        QTest::keyClick(main_, Qt::Key_F8);
        QPointer<frmConcord> concord = Forms::get<frmConcord>();
        QVERIFY(QTest::qWaitForWindowActive(concord));
        bool warned = false;
        onModal<QMessageBox>([&](QMessageBox* box) {
            warned = true;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        concord->cboLivre->setEditText(QString());
        concord->txtChapitre->clear();
        concord->txtVerset->clear();
        QTest::mouseClick(concord->btnGo, Qt::LeftButton);  // « ok » with the boxes empty
        QTRY_VERIFY(warned);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(concord->isActiveWindow());
        QTest::mouseClick(concord->Command4, Qt::LeftButton);  // its « X »
        QTRY_VERIFY(!concord || !concord->isVisible());
        pressF4();
        Forms::unload<frmParallel>();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));

        QTest::keyClick(main_, Qt::Key_F2, Qt::ControlModifier);
        QPointer<frmAbout> about = Forms::get<frmAbout>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QVERIFY(wm::closeAsTheWindowManager(about));
        QTRY_VERIFY(!about || !about->isVisible());
        pressF4();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }

    // Ctrl+M, the keyboard button, the keyboard closed by its title bar's close button (the
    // multi-criteria window comes back), then the multi-criteria window's « X » clicked at once,
    // the window not clicked before: the main window has the keys again, F4 typed as the user
    // types it opens the Parallel Glossor.
    void theMainWindowHasTheKeysOnceTheReturnedSearchWindowCloses() {
        keyOnScreen(QStringLiteral("ctrl+m"));
        QTRY_VERIFY(Forms::isLoaded<frmRecherche>() && Forms::get<frmRecherche>()->isVisible());
        QPointer<frmRecherche> search = Forms::get<frmRecherche>();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        QTest::qWait(300);
        clickOnScreen(search->Command2, search->Command2->rect().center());
        QTRY_VERIFY(Forms::isLoaded<frmClaviers>() && Forms::get<frmClaviers>()->isVisible());
        QPointer<frmClaviers> keyboard = Forms::get<frmClaviers>();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        QTest::qWait(300);
        QVERIFY(wm::closeAsTheWindowManager(keyboard));
        QTRY_VERIFY(!keyboard || !keyboard->isVisible());
        QTRY_VERIFY(search && search->isVisible() && viewable(search));
        QTest::qWait(700);
        clickOnScreen(search->btnFermer, search->btnFermer->rect().center());
        QTRY_VERIFY(!search || !search->isVisible());
        QTest::qWait(1000);  // the window manager has settled
        keyOnScreen(QStringLiteral("F4"));
        QTRY_VERIFY(Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible());
    }

    // A window given its keys back takes them from the window that held them as they were lost
    // (the window manager's choice), never from a window of ours that took them on its own.
    void aWindowTakesTheKeysBackUnlessAnotherTookThem_data() {
        QTest::addColumn<bool>("mainLeft");
        QTest::newRow("from the window that had them") << true;
        QTest::newRow("not from another window") << false;
    }
    // Makes a window active; on a busy machine the window manager may pass over a program's own
    // request, so it is asked again as a pager asks (xdotool), which it always grants.
    static void activate(QWidget* w) {
        w->activateWindow();
        if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 3000))
            wm::run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(w->winId())});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), w, 10000);
    }
    void aWindowTakesTheKeysBackUnlessAnotherTookThem() {
        QFETCH(bool, mainLeft);
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Fenêtre d'essai"));
        window->resize(300, 200);
        window->show();
        // Qt counts a window active while the window it belongs to is: the active window compared.
        activate(window.get());
        activate(main_);
        giveKeysBackTo(window.get(), mainLeft ? main_ : nullptr);
        if (mainLeft) {
            QTRY_COMPARE(QApplication::activeWindow(), window.get());
        } else {
            QTest::qWait(600);  // past the last ask
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));
        }
    }

    // The main window's keys of the multi-criteria search (Ctrl+M) and of the Root Finder
    // (Ctrl+Y) open them from the windows it owns too: the analysis window (its verse and its
    // version box) and the Greek dictionary's LSJ page. A window with a command of its own for
    // the key runs that one instead.
    void theSearchAndRootKeysWorkFromOtherWindows_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("key");
        for (const char* place : {"analysis verse", "analysis version box", "LSJ page", "own command"}) {
            QTest::addRow("%s, Ctrl+M", place) << place << int(Qt::Key_M);
            QTest::addRow("%s, Ctrl+Y", place) << place << int(Qt::Key_Y);
        }
    }
    void theSearchAndRootKeysWorkFromOtherWindows() {
        QFETCH(QString, place);
        QFETCH(int, key);
        QWidget* window = nullptr;
        QWidget* clicked = nullptr;
        std::unique_ptr<QWidget> own;
        int ownRuns = 0;
        if (place.startsWith("analysis")) {
            frmBible* bible = openAnalysisWindow();
            QVERIFY(bible);
            window = bible;
            clicked = place == "analysis verse" ? bible->txtPassage->viewport() : bible->cboVersion->lineEdit();
        } else if (place == "LSJ page") {
            QTest::keyClick(main_, Qt::Key_G, Qt::ControlModifier);
            auto* dictionary = Forms::get<frmDicoGrNT>();
            QVERIFY(QTest::qWaitForWindowExposed(dictionary));
            QTest::mouseClick(dictionary->optLSJ, Qt::LeftButton, {}, QPoint(5, dictionary->optLSJ->height() / 2));
            QVERIFY(dictionary->optLSJ->isChecked());
            QTest::mouseClick(dictionary->txtRecherche, Qt::LeftButton);
            QTest::keyClicks(dictionary->txtRecherche, QStringLiteral("lo/goj"));
            QTest::mouseClick(dictionary->btnGo, Qt::LeftButton);
            WebView* view = dictionary->web->webView();
            QTRY_VERIFY_WITH_TIMEOUT(dictionary->webWidthTwips() == 4935, 20000);  // the LSJ page
            QVERIFY(!webtest::loadedText(view).isEmpty());
            window = dictionary;
            QTRY_VERIFY(view->focusProxy());
            clicked = view->focusProxy();
        } else {
            own = std::make_unique<QWidget>(nullptr, Qt::Tool);
            own->resize(300, 200);
            auto* command = new QAction(own.get());
            command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key)));
            connect(command, &QAction::triggered, own.get(), [&ownRuns] { ++ownRuns; });
            own->addAction(command);
            auto* box = new QLineEdit(own.get());
            own->show();
            window = own.get();
            clicked = box;
        }
        for (int i = 0; i < 20 && !window->isActiveWindow(); ++i) {
            window->activateWindow();
            QTest::qWait(50);
        }
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, clicked->height() / 2));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        if (own) {
            // Qt finds two commands for the key and tells them in turn: each press runs the window's own.
            QTRY_COMPARE(ownRuns, 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
            QTRY_COMPARE(ownRuns, 2);
            QTest::qWait(300);
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(!Forms::isLoaded<frmRoot>() || !Forms::get<frmRoot>()->isVisible());
            return;
        }
        if (key == Qt::Key_M) {
            QTRY_VERIFY(Forms::isLoaded<frmRecherche>() && Forms::get<frmRecherche>()->isVisible());
            QVERIFY(Forms::get<frmRecherche>()->isModal());
            Forms::get<frmRecherche>()->close();
        } else {
            QTRY_VERIFY(Forms::isLoaded<frmRoot>() && Forms::get<frmRoot>()->isVisible());
        }
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('|')));
    }

    // A window asking for its keys back that the user left for the main window (after it had
    // them once; or, a dialog over it having closed, with a click in the main window) never
    // takes them back by itself.
    void aWindowTheUserLeftDoesNotTakeTheKeysBack_data() {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("given its keys back, had them") << false;
        QTest::newRow("a dialog over it closed, the user clicks in the main window") << true;
    }
    void aWindowTheUserLeftDoesNotTakeTheKeysBack() {
        QFETCH(bool, dialog);
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Fenêtre d'essai"));
        window->resize(300, 200);
        window->show();
        activate(window.get());
        if (dialog) {
            auto* box = new QDialog(window.get());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->resize(200, 100);
            box->show();
            activate(box);
            box->close();
            activate(main_);
            QTest::mouseClick(main_->txtRecherche, Qt::LeftButton, {}, main_->txtRecherche->rect().center());
        } else {
            activate(main_);
            giveKeysBackTo(window.get(), main_);
            QTRY_COMPARE(QApplication::activeWindow(), window.get());
            activate(main_);
        }
        // Past the last ask: the main window keeps the keys all along.
        const bool taken = QTest::qWaitFor([] { return QApplication::activeWindow() != Forms::frmMain(); }, 1500);
        QVERIFY2(!taken, qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QStringLiteral("none")));
    }

    // A window opened from a key, a menu item, a button or a box of the window the user is in
    // opens in front with the keys.
    void theWindowTheUserOpensHasTheKeys_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Ctrl+R: query window") << "Ctrl+R";
        QTest::newRow("Ctrl+G: Greek dictionary") << "Ctrl+G";
        QTest::newRow("Ctrl+H: Hebrew dictionary") << "Ctrl+H";
        QTest::newRow("Ctrl+L: Latin dictionary") << "Ctrl+L";
        QTest::newRow("search box )λόγος: multi-criteria window") << ")lemma";
        QTest::newRow("analysis window's Ctrl+F: multi-criteria window") << "analysis Ctrl+F";
        QTest::newRow("WHM window's +: its forms") << "WHM +";
        QTest::newRow("analysis window's F4: Parallel Glossor") << "analysis key F4";
        QTest::newRow("analysis window's F7: Verse Glossor") << "analysis key F7";
        QTest::newRow("analysis window's F12: Interlinear Glossor") << "analysis key F12";
        QTest::newRow("word menu's Recherche multicritères: multi-criteria window") << "word menu mnuRM_NA27";
        QTest::newRow("word menu's concordance, its +: multi-criteria window") << "word menu mnuLemme then+";
        QTest::newRow("analysis window's Ctrl+N: Notes Glossor") << "analysis key ctrl+n";
        QTest::newRow("word menu's Vincent") << "word menu mnuVincentNTWordStudies";
        QTest::newRow("word menu's Wordsworth, its box's OK: DjVu window") << "Wordsworth";
        QTest::newRow("LSG & Strong double-click: Strong window") << "Strong";
        QTest::newRow("F8 page's browser button: browser") << "F8 browser";
        QTest::newRow("Ctrl+L right after Alt+F4 closed a window: Latin dictionary") << "Alt+F4, Ctrl+L";
        QTest::newRow("analysis window's verses 3-500, the box's OK: print window") << "range 3-500";
        QTest::newRow("lemma button on zzzz, the box's OK: multi-criteria window") << "lemma zzzz";
        QTest::newRow("Hebrew dictionary's reference, analysis window open: analysis window") << "reference click Hebrew";
        QTest::newRow("Greek dictionary's reference, analysis window open: analysis window") << "reference click Greek";
        QTest::newRow("word pop-up's ?: morphological assistant") << "pop-up ?";
        QTest::newRow("word pop-up's ? the second time: morphological assistant") << "pop-up ? twice";
        QTest::newRow("word pop-up's definition: Greek dictionary") << "pop-up definition";
        QTest::newRow("Root Finder's LSJ list: Greek dictionary") << "Root Finder LSJ";
        QTest::newRow("Root Finder's LSJ list, opened from the Greek dictionary: that dictionary")
            << "Root Finder LSJ from the dictionary";
        QTest::newRow("Ctrl+G in a document window's page: Greek dictionary") << "document page Ctrl+G";
        QTest::newRow("F1 in the browser: help") << "F8 browser, F1";
    }
    void theWindowTheUserOpensHasTheKeys() {
        QFETCH(QString, gesture);
        verifyHasTheKeys(runGesture(gesture));
    }

    // As a window or a dialog over a window closes, the keys go back to the window the user was in.
    void theKeysGoBackToTheWindowTheUserWasIn_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("multi-criteria window's X: main window") << ")lemma, X";
        QTest::newRow("Mode Edition prompt: Hebrew dictionary") << "Mode Edition prompt";
        QTest::newRow("Quitter Orvanel ? Non: analysis window") << "analysis Escape, Non";
        QTest::newRow("Interlinear Glossor's print dialog: Interlinear Glossor") << "Interlinear print";
        QTest::newRow("Strong window's Vine closed: Strong window") << "Strong, Vine";
        QTest::newRow("analysis window's library, its PDF closed: analysis window") << "library PDF, closed";
        QTest::newRow("analysis window's Ctrl+H, the dictionary closed: analysis window") << "analysis Ctrl+H, closed";
        QTest::newRow("word menu's Recherche morphologique, the main window active before, its X: analysis window")
            << "main active, word menu mnuRechercheMorphoC, X";
        QTest::newRow("word menu's Rechercher forme exacte, the main window active before, closed: analysis window")
            << "main active, word menu mnuFormeExacte, closed";
        QTest::newRow("word pop-up's grammar help, Escape: word pop-up") << "pop-up after the grammar help";
        QTest::newRow("Zarudov's Morph Glossor closed: Zarudov") << "Zarudov's Morph Glossor, closed";
        QTest::newRow("Zarudov's Morph Glossor closed, no analysis window shown: Zarudov")
            << "after the multi-criteria window, Zarudov's Morph Glossor, closed";
        QTest::newRow("F8 page's browser closed: Linear Glossor") << "F8 browser, closed";
        QTest::newRow("Latin dictionary's Lewis help closed: Latin dictionary") << "Lewis, closed";
        QTest::newRow("the last document window closed, its opener gone: main window's box") << "Lewis, dictionary closed, closed";
    }
    void theKeysGoBackToTheWindowTheUserWasIn() {
        QFETCH(QString, gesture);
        verifyHasTheKeys(runGesture(gesture));
    }

    // The commentary window on Romains (F3: modal; the top bar's « Commentaires »: modeless), its
    // « Godet » (the Pauline volume, in the PDF window), the PDF window closed by the window
    // manager's close: the commentary window has the keys again, and opened by F3 it still
    // holds the main window's clicks. The modal window holds the
    // gesture in its own loop: its part runs from there, and the window is closed after the look.
    void theCommentaryWindowHasTheKeysBackAsItsPdfCloses_data() {
        QTest::addColumn<bool>("modal");
        QTest::newRow("F3") << true;
        QTest::newRow("the top bar's Commentaires") << false;
    }
    void theCommentaryWindowHasTheKeysBackAsItsPdfCloses() {
        QFETCH(bool, modal);
        activate(main_);
        typing::typeInto(main_->cboLivre, QStringLiteral("Romains"));
        QCOMPARE(main_->cboLivre->currentText(), QStringLiteral("Romains"));
        bool looked = false;
        const auto godetClosed = [this, modal, &looked] {
            const auto done = qScopeGuard([&looked] { looked = true; });
            frmCommentaires* commentaries = shownWindow<frmCommentaires>();
            QVERIFY(commentaries);
            const auto closeAfter = qScopeGuard([commentaries, modal] {
                if (modal) commentaries->close();
            });
            QList<QListWidgetItem*> godet;
            QTRY_VERIFY((godet = commentaries->lstChoix->findItems(QStringLiteral("Godet"), Qt::MatchExactly)).size() == 1);
            QTest::qWait(1000);
            commentaries->lstChoix->scrollToItem(godet.first());
            clickOnScreen(commentaries->lstChoix->viewport(), commentaries->lstChoix->visualItemRect(godet.first()).center());
            // The PDF window may be gone once closed: it is watched, not read.
            const QPointer<frmPDF> pdf = shownWindow<frmPDF>();
            QVERIFY(pdf);
            QTest::qWait(1000);
            QVERIFY(wm::closeAsTheWindowManager(pdf));
            QTRY_VERIFY(!pdf || !pdf->isVisible());
            verifyHasTheKeys(commentaries);
            if (!modal) return;
            // Still modal: the main window's « Analyse » takes no click while it is up.
            QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(commentaries));
            QWidget* analyse = main_->tbToolBar->widgetForAction(main_->toolBarButton(QStringLiteral("Analyse")));
            QVERIFY(analyse);
            clickOnScreen(analyse, analyse->rect().center());
            QTest::qWait(500);
            QVERIFY(!Forms::isLoaded<frmBible>() || !Forms::get<frmBible>()->isVisible());
            verifyHasTheKeys(commentaries);
        };
        if (!modal) {
            QWidget* button = main_->tbToolBar->widgetForAction(main_->toolBarButton(QStringLiteral("Commentaires")));
            QVERIFY(button);
            clickOnScreen(button, button->rect().center());
            godetClosed();
            return;
        }
        QPointer<QTimer> probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [probe, godetClosed] {
            if (!Forms::isLoaded<frmCommentaires>() || QApplication::activeModalWidget() != Forms::get<frmCommentaires>())
                return;
            probe->stop();
            probe->deleteLater();
            godetClosed();
        });
        probe->start();
        const auto cleanUp = qScopeGuard([probe] {
            if (probe) probe->deleteLater();
        });
        keyOnScreen(QStringLiteral("F3"));
        QTRY_VERIFY_WITH_TIMEOUT(looked, 60000);
    }

    // The word pop-up shown again as the grammar help opened from it goes (Escape), or once the
    // concordance of its « ≡ » closes, stands in front of the analysis window.
    void theWordPopUpComesBackInFrontOfItsWindow_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("grammar help's Escape") << "pop-up after the grammar help";
        QTest::newRow("its concordance closed") << "pop-up after its concordance";
    }
    void theWordPopUpComesBackInFrontOfItsWindow() {
        QFETCH(QString, gesture);
        QWidget* popup = runGesture(gesture);
        QVERIFY2(popup, "the gesture did not reach its window");
        QTest::qWait(1000);
        const QList<quint64> stack = wm::windowIds(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"}));
        const QWidget* bible = Forms::get<frmBible>();
        QVERIFY2(stack.indexOf(bible->winId()) >= 0 && stack.indexOf(popup->winId()) > stack.indexOf(bible->winId()),
                 qPrintable(wm::xprop({"-root", "_NET_CLIENT_LIST_STACKING"})));
    }

    // A glossor's page printed to a file (its print button, « Imprimer » in the print dialog), its
    // window gone at once, closed by the user or with every window: the program stays, and the
    // file is written whole (or the user is told it was not).
    void aWindowGoingAsItsPagePrintsLeavesTheProgramRunning_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("everyWindow");
        for (const char* gesture : {"analysis key F12", "analysis key F4"}) {
            QTest::addRow("%s, closed by the window manager", gesture) << QString::fromLatin1(gesture) << false;
            QTest::addRow("%s, every window unloaded", gesture) << QString::fromLatin1(gesture) << true;
        }
    }
    void aWindowGoingAsItsPagePrintsLeavesTheProgramRunning() {
        QFETCH(QString, gesture);
        QFETCH(bool, everyWindow);
        QWidget* glossor = runGesture(gesture);
        QAbstractButton* print = nullptr;
        if (auto* interlinear = qobject_cast<frmInterlinearGlossor*>(glossor)) print = interlinear->Command6;
        if (auto* parallel = qobject_cast<frmParallel*>(glossor)) print = parallel->Command6;
        QVERIFY(print);
        QTest::qWait(1000);
        const QString pdf = user_->filePath(QStringLiteral("printed.pdf"));
        QFile::remove(pdf);
        auto printed = std::make_shared<bool>(false);
        QPointer<QTimer> probe = new QTimer(qApp);
        probe->setInterval(100);
        QObject::connect(probe, &QTimer::timeout, probe, [probe, printed, pdf, ticks = 0]() mutable {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || ++ticks < 5) return;
            probe->stop();
            probe->deleteLater();
            *printed = true;
            // The dialog's file name, then « Imprimer ».
            for (auto* edit : dialog->findChildren<QLineEdit*>())
                if (edit->text().endsWith(QLatin1String(".pdf"))) edit->setText(pdf);
            dialog->accept();
        });
        probe->start();
        // The window goes as soon as the dialog has: in the loop's first turns after the print began.
        QPointer<QWidget> window = glossor;
        auto closing = std::make_shared<bool>(false);
        QPointer<QTimer> closer = new QTimer(qApp);
        closer->setInterval(1);
        QObject::connect(closer, &QTimer::timeout, closer, [closer, printed, closing, window, everyWindow] {
            if (!*printed || QApplication::activeModalWidget()) return;
            closer->stop();
            closer->deleteLater();
            *closing = true;
            if (everyWindow)
                Forms::unloadAll();
            else if (window)
                wm::closeAsTheWindowManager(window);
        });
        closer->start();
        clickOnScreen(print, print->rect().center());
        QVERIFY(QTest::qWaitFor([closing] { return *closing; }, 15000));
        if (probe) probe->deleteLater();
        if (closer) closer->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
        // The file is written whole (a print that fails is said: none is).
        const auto whole = [pdf] {
            QFile file(pdf);
            if (!file.open(QIODevice::ReadOnly)) return false;
            const QByteArray bytes = file.readAll();
            return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
        };
        QTRY_VERIFY_WITH_TIMEOUT(whole() || !messages_.isEmpty(), 15000);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    // Ctrl+Z: the concordance window can be made larger, and its list takes the room.
    void theConcordanceWindowGrowsWithItsList() {
        QSize before, after, listBefore, listAfter;
        QRect frame;
        bool resizable = false;
        onModal<frmVoruDurodu>([&](frmVoruDurodu* w) {
            frame = wm::frameOnScreen(w);
            resizable = w->minimumSize() != w->maximumSize();
            before = w->size();
            listBefore = w->lstResultat->size();
            w->resize(w->size() + QSize(200, 150));
            QTest::qWait(300);
            after = w->size();
            listAfter = w->lstResultat->size();
        });
        QTest::keyClick(main_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!before.isEmpty());
        QVERIFY2(main_->screen()->availableGeometry().contains(frame), qPrintable(rectText(frame)));
        QVERIFY(resizable);
        QCOMPARE(after, before + QSize(200, 150));
        QCOMPARE(listAfter, listBefore + QSize(200, 150));
    }
};

ORVANEL_UI_TEST_ENTRY(WindowOwnersTest) {
    prepareFontConfig();
    prepareWebEngine();
    installCompiledHelpReader();  // the help (F1), as the program has it
    QApplication app(argc, argv);
    installFrenchTranslations();
    registerProgramFonts();
    WindowOwnersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_owners_test.moc"
