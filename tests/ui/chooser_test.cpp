#include "ui/platform/local_pages.h"
#include "ui/display/frmDocument.h"
#include "ui/display/frmVersions.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

// The lines of tests/fixtures/ui/start/tools/versions.ovf.
enum Entry {
    TOB, DarbyWithBlanks, LouisSegond, NouvelleSegond21, NA27, EmptyLine, LowerCaseDarby, NetBible, Apparatus
};

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

QStringList numbers(int last) {
    QStringList out;
    for (int i = 1; i <= last; ++i) out << QString::number(i);
    return out;
}

struct Message {
    QString text, title;
};

}  // namespace

class ChooserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<Message> messages_;

    frmVersions* chooser() { return Forms::get<frmVersions>(); }
    // A message with "{data}" and "{user}" standing for the data folder and the user layer.
    QString placesIn(QString message) const {
        return message.replace("{data}", ORVANEL_FIXTURES_DIR "/ui/start").replace("{user}", user_->path());
    }
    void setReference(const QString& book, const QString& chapter, const QString& verse) {
        chooser()->cbolivre->setEditText(book);
        chooser()->cbochapitre->setEditText(chapter);
        chooser()->cboverset->setEditText(verse);
    }
    void openChild(const QString& caption) {
        QMdiSubWindow* sub = main_->addChild(new QWidget);
        sub->setWindowTitle(caption);
        sub->show();
        main_->mdiArea()->setActiveSubWindow(sub);
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_FIXTURES_DIR "/ui/start", user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << Message{m.text, m.title}; });
        main_ = Forms::frmMain();
        // The selectors come with the main window's bars; stand-ins where they are not there.
        for (QComboBox** box : {&main_->cboVersions, &main_->cboLivre, &main_->cboChapitre, &main_->cboverset}) {
            if (*box) continue;
            *box = new QComboBox(main_);
            (*box)->setEditable(true);
        }
        main_->resize(1200, 800);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
    }

    void opensOnTheActiveWindowsReference_data() {
        QTest::addColumn<QString>("activeCaption");  // empty: no child window
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("caption");
        const QString genese = QString::fromUtf8("Genèse");
        QTest::newRow("no window") << "" << QStringList{genese, "1", "1"} << "Nouveau Passage";
        QTest::newRow("passage") << "Louis Segond - 1 Samuel 3:4" << QStringList{"1 Samuel", "3", "4"}
                                 << "1 Samuel 3:4";
        QTest::newRow("range") << "Nestle-Aland 27 - Jean 3:16-18" << QStringList{"Jean", "3", "16-18"}
                               << "Jean 3:16-18";
        QTest::newRow("no reference") << "NET Bible Notes" << QStringList{genese, "1", "1"} << "Nouveau Passage";
    }
    void opensOnTheActiveWindowsReference() {
        QFETCH(QString, activeCaption);
        QFETCH(QStringList, boxes);
        QFETCH(QString, caption);
        if (!activeCaption.isEmpty()) openChild(activeCaption);

        frmVersions* w = chooser();
        QVERIFY(!w->isVisible());  // loaded, not shown
        QCOMPARE((QStringList{w->cbolivre->currentText(), w->cbochapitre->currentText(),
                              w->cboverset->currentText()}),
                 boxes);
        QCOMPARE(w->windowTitle(), caption);
        // Every line of the list file, blanks and empty lines kept; the 66 books behind the
        // book box, whose text stays.
        QCOMPARE(w->lstVersions->count(), 9);
        QCOMPARE(w->lstVersions->item(DarbyWithBlanks)->text(), QString(" Darby "));
        QCOMPARE(w->lstVersions->item(EmptyLine)->text(), QString());
        QCOMPARE(w->cbolivre->count(), 66);
        QCOMPARE(w->cbolivre->itemText(65), QString::fromUtf8("Révélation"));
        QVERIFY(w->cbochapitre->count() == 0 && w->cboverset->count() == 0);
    }

    void showingItPutsTheFocusOnTheListWithoutPickingAnything() {
        QSignalSpy go(chooser(), &frmVersions::goRequested);
        chooser()->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser()));
        QTRY_VERIFY(chooser()->lstVersions->hasFocus());
        QVERIFY(chooser()->lstVersions->selectedItems().isEmpty());
        QVERIFY(chooser()->isVisible());
        QCOMPARE(go.count(), 0);
        QCOMPARE(main_->childWindows().size(), 0);
        QCOMPARE(chooser()->cbochapitre->currentText(), QString("1"));
        // Centred on the main window, once the window manager has framed it.
        QTRY_VERIFY((chooser()->frameGeometry().center() - main_->frameGeometry().center()).manhattanLength() <= 2);
    }

    // Escape, in the list or in a box, closes the dialog as its close box does; nothing is picked.
    void escapeClosesIt() {
        for (const bool inBox : {false, true}) {
            QSignalSpy go(chooser(), &frmVersions::goRequested);
            frmVersions* w = chooser();
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w));
            // The list has the keys once shown; a click enters the chapter box.
            if (inBox) QTest::mouseClick(w->cbochapitre->lineEdit(), Qt::LeftButton);
            QWidget* at = inBox ? static_cast<QWidget*>(w->cbochapitre->lineEdit()) : w->lstVersions;
            QTRY_VERIFY(at->hasFocus());
            QTest::keyClick(at, Qt::Key_Escape);
            QTRY_VERIFY(!Forms::isLoaded<frmVersions>());
            QCOMPARE(go.count(), 0);
            QCOMPARE(main_->childWindows().size(), 0);
        }
    }

    // Escape on an open list of a box closes only that list: the chooser stays with what was typed.
    void escapeOnAnOpenListClosesOnlyTheList() {
        frmVersions* w = chooser();
        w->show();
        // The main window shown just before may take the activation back from the window manager.
        QTRY_VERIFY((w->activateWindow(), QApplication::activeWindow() == w));
        const QList<QComboBox*> boxes{w->cbolivre, w->cbochapitre, w->cboverset};
        const QStringList typed{"Jean", "1", "7"};
        for (int i = 0; i < boxes.size(); ++i) typing::typeInto(boxes[i], typed[i]);
        // (Entering the chapter box lists Jean's chapters and starts it at "1" again.)
        for (QComboBox* box : {boxes[0], boxes[1]}) {
            // The arrow at the box's right end drops its list down.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
            QTRY_VERIFY(box->view()->isVisible());
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
            QTRY_VERIFY(!box->view()->isVisible());
            QTest::qWait(50);
            QVERIFY(Forms::isLoaded<frmVersions>());
            QVERIFY(w->isVisible());
            QCOMPARE((QStringList{w->cbolivre->currentText(), w->cbochapitre->currentText(),
                                  w->cboverset->currentText()}),
                     typed);
        }
        // With no list open, Escape still closes the chooser.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Forms::isLoaded<frmVersions>());
        QCOMPARE(main_->childWindows().size(), 0);
    }

    void enteringTheBoxesFillsTheChapterAndVerseLists() {
        frmVersions* w = chooser();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        setReference("Jean", "3", "16");

        // The chapter index counts Jean's chapters; the box goes back to "1".
        QTest::mouseClick(w->cbochapitre->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(items(w->cbochapitre), numbers(3));
        QCOMPARE(w->cbochapitre->currentText(), QString("1"));

        // The verse index counts the lines of "Joh 3:" (not "Joh 13:").
        w->cbochapitre->setEditText("3");
        QTest::mouseClick(w->cboverset->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(items(w->cboverset), numbers(3));
        QCOMPARE(w->cboverset->currentText(), QString("1"));

        // Philémon is read from its own key; a book outside the table lists nothing.
        w->cbolivre->setEditText(QString::fromUtf8("Philémon"));
        w->cbochapitre->setFocus(Qt::TabFocusReason);
        QCOMPARE(items(w->cbochapitre), numbers(1));
        w->cbolivre->setEditText(QString::fromUtf8("genèse"));
        w->lstVersions->setFocus(Qt::TabFocusReason);
        w->cbochapitre->setFocus(Qt::TabFocusReason);
        QCOMPARE(items(w->cbochapitre), QStringList());
        QCOMPARE(w->cbochapitre->currentText(), QString("1"));
    }

    void pageRouteOpensTheChapterInANewDocumentWindow() {
        frmVersions* w = chooser();
        QSignalSpy go(w, &frmVersions::goRequested);
        main_->cboLivre->setEditText("Marc");
        w->show();
        setReference(" Jean", "3", "16-18");
        w->lstVersions->setCurrentRow(TOB);

        QCOMPARE(main_->childWindows().size(), 1);
        QMdiSubWindow* sub = main_->childWindows().first();
        // The TOB reader cuts the range to its first verse, and so does the caption.
        QCOMPARE(sub->windowTitle(), QString::fromUtf8("Traduction Oecuménique de la Bible - Jean 3:16"));
        auto* doc = qobject_cast<frmDocument*>(sub->widget());
        QVERIFY(doc);
        const QString page = QString::fromStdString(dataFolder().pathForWrite("\\tools\\temp.html").string());
        QTRY_COMPARE(shownFileAddress(doc->ctlDoc->webView()->url()).toLocalFile(), page);
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray html = written.readAll();
        QVERIFY(html.contains("<strong>Car Dieu a tant aim\xE9 le monde.</strong>"));
        QVERIFY(html.contains("Dieu n'a pas envoy\xE9"));
        // The chooser is unloaded; the main window's selectors and go are not touched.
        QTRY_VERIFY(!Forms::isLoaded<frmVersions>());
        QCOMPARE(go.count(), 0);
        QCOMPARE(main_->cboLivre->currentText(), QString("Marc"));
        QVERIFY(messages_.isEmpty());
    }

    void netBibleOpensTheNotesBeforeTheChapterWindow() {
        frmVersions* w = chooser();
        QList<int> windowsAtMessage;
        setMessageHook([&](const MessageRequest& m) {
            messages_ << Message{m.text, m.title};
            windowsAtMessage << main_->childWindows().size();
        });
        w->show();
        setReference("Jean", "3", "16-18");
        w->lstVersions->setCurrentRow(NetBible);

        // The notes' window comes first, then the chapter.
        QVERIFY(windowsAtMessage.isEmpty());
        QCOMPARE(main_->childWindows().size(), 2);
        QCOMPARE(main_->childWindows().first()->windowTitle(), QString("NET Bible Notes"));
        QCOMPARE(main_->childWindows().last()->windowTitle(), QString("The NET Bible - Jean 3:16"));
        QTRY_VERIFY(!Forms::isLoaded<frmVersions>());
    }

    void pageRouteWithoutAPageShowsTheChooserAgain_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("message");  // empty for none
        QTest::newRow("NA27, Old Testament") << int(NA27) << QString::fromUtf8("Genèse") << "1" << "1"
                                             << QString::fromUtf8("Le passage Genèse 1:1 n'existe pas dans la version NA27.");
        QTest::newRow("TOB, chapter past the end")
            << int(TOB) << QString::fromUtf8("Genèse") << "99" << "1"
            << QString::fromUtf8("Le passage Genèse 99:1 n'existe pas dans la version TOB.");
        QTest::newRow("TOB, unknown book") << int(TOB) << "Hector" << "1" << "1"
                                           << QString::fromUtf8("Le passage Hector 1:1 n'existe pas dans la version TOB.");
        QTest::newRow("Darby, no text file") << int(DarbyWithBlanks) << "Jean" << "1" << "1"
                                             << "Le fichier modules/Darby/darby.txt est introuvable ou vide.";
        QTest::newRow("apparatus, Old Testament")
            << int(Apparatus) << QString::fromUtf8("Genèse") << "1" << "1"
            << QString::fromUtf8("Cet apparat n'est disponible que pour le Nouveau Testament.");
        // A passage in no book of the Bible: refused as the main window refuses it, no page.
        QTest::newRow("apparatus, verse past the end")
            << int(Apparatus) << "Jean" << "1" << "999"
            << QString::fromUtf8("Le passage Jean 1:999 n'existe pas dans la Bible.");
        QTest::newRow("apparatus, chapter past the end")
            << int(Apparatus) << "Jean" << "99" << "1"
            << QString::fromUtf8("Le passage Jean 99:1 n'existe pas dans la Bible.");
        // A long name typed is shortened in the middle, so that the box stays on the screen.
        const QString longBook = QString("Jean").repeated(80);
        const QString shortBook = longBook.left(50) + QChar(0x2026) + longBook.right(25);
        QTest::newRow("TOB, long book") << int(TOB) << longBook << "1" << "5"
                                        << QString::fromUtf8("Le passage %1 1:5 n'existe pas dans la version TOB.")
                                               .arg(shortBook);
        QTest::newRow("apparatus, long book")
            << int(Apparatus) << longBook << "1" << "5"
            << QString::fromUtf8("Le passage %1 1:5 n'existe pas dans la Bible.").arg(shortBook);
    }
    void pageRouteWithoutAPageShowsTheChooserAgain() {
        QFETCH(int, entry);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(QString, message);
        // The chooser's caption names the active window's passage, not the one asked for: the
        // refusal is titled with the chooser's own name.
        openChild("Darby - Jean 3:16-18");
        frmVersions* w = chooser();
        QCOMPARE(w->windowTitle(), QString("Jean 3:16-18"));
        w->show();
        setReference(book, chapter, verse);
        w->lstVersions->setCurrentRow(entry);
        QVERIFY(w->isVisible());
        QCOMPARE(main_->childWindows().size(), 1);
        QCOMPARE(messages_.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(messages_[0].text, placesIn(message));
            // The apparatus says a book outside the New Testament under its own title.
            if (entry != Apparatus || message.contains("Bible")) QCOMPARE(messages_[0].title, QString("Nouveau Passage"));
        }
        QCOMPARE(w->cbolivre->currentText(), book);
    }

    void mainWindowRouteWritesTheSelectorsAndRunsGo_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("selectors");
        QTest::addColumn<QStringList>("messages");  // the go button's own, for a text the fixture lacks
        QTest::newRow("as typed") << int(LouisSegond) << QStringList{"LSG", " Jean", "3 ", "16-18"} << QStringList();
        QTest::newRow("trimmed") << int(NouvelleSegond21) << QStringList{"NS21", "Jean", "3", "16-18"}
                                 << QStringList{"Le fichier modules/NS21/NS21.txt est introuvable ou vide."};
    }
    void mainWindowRouteWritesTheSelectorsAndRunsGo() {
        QFETCH(int, entry);
        QFETCH(QStringList, selectors);
        QFETCH(QStringList, messages);
        frmVersions* w = chooser();
        QStringList atGo;
        connect(w, &frmVersions::goRequested, this, [&] {
            atGo = {main_->cboVersions->currentText(), main_->cboLivre->currentText(),
                    main_->cboChapitre->currentText(), main_->cboverset->currentText()};
        });
        w->show();
        setReference(" Jean", "3 ", "16-18");
        w->lstVersions->setCurrentRow(entry);

        QCOMPARE(atGo, selectors);
        // Hidden but kept: the next opening reuses it as it stands.
        QTest::qWait(50);
        QVERIFY(Forms::isLoaded<frmVersions>());
        QCOMPARE(Forms::get<frmVersions>(), w);
        QVERIFY(!w->isVisible());
        QStringList shown;
        for (const Message& m : messages_) shown << m.text;
        for (QString& m : messages) m = placesIn(m);
        QCOMPARE(shown, messages);
    }

    void anIncompleteReferenceIsRefusedAndTheSameEntryCanBePickedAgain() {
        frmVersions* w = chooser();
        QSignalSpy go(w, &frmVersions::goRequested);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->move(w->pos() + QPoint(40, 30));  // moved by the user: it comes back where it was
        const QPoint moved = w->pos();
        setReference("Jean", "", "16");
        w->lstVersions->setCurrentRow(LouisSegond);

        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString::fromUtf8("La référence est incomplète !"));
        QCOMPARE(messages_[0].title, QString::fromUtf8("Référence incomplète"));
        QVERIFY(w->isVisible());
        QTRY_COMPARE(w->pos(), moved);
        QCOMPARE(w->cbochapitre->currentText(), QString());
        QCOMPARE(w->cbolivre->currentText(), QString("Jean"));
        QCOMPARE(go.count(), 0);

        // A box of blanks is not empty; clicking the entry already picked picks it again.
        w->cbochapitre->setEditText("  ");
        QListWidgetItem* item = w->lstVersions->item(LouisSegond);
        QTest::mouseClick(w->lstVersions->viewport(), Qt::LeftButton, {},
                          w->lstVersions->visualItemRect(item).center());
        QCOMPARE(go.count(), 1);
        // Go then says that the text holds no such passage.
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1].text, QString::fromUtf8("Le passage Jean:16 n'existe pas dans la version LSG."));
        QCOMPARE(main_->cboChapitre->currentText(), QString("  "));
    }

    void entriesOutsideTheTableOnlyBringTheChooserBack_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("other case") << int(LowerCaseDarby);
        QTest::newRow("empty line") << int(EmptyLine);
    }
    void entriesOutsideTheTableOnlyBringTheChooserBack() {
        QFETCH(int, entry);
        frmVersions* w = chooser();
        QSignalSpy go(w, &frmVersions::goRequested);
        w->show();
        w->lstVersions->setCurrentRow(entry);
        QVERIFY(w->isVisible());
        QCOMPARE(go.count(), 0);
        QVERIFY(messages_.isEmpty());
        QCOMPARE(main_->childWindows().size(), 0);
    }
};

ORVANEL_UI_TEST_MAIN(ChooserTest)
#include "chooser_test.moc"
