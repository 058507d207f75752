// The query window: a search narrowed by its suffix, the statistics, the copy and the removal,
// the assistant with its noun dialog, a click on a hit, and the main window's ways in.
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/query/code_dialogs.h"
#include "ui/query/frmRequete.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

class QueryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QList<MessageRequest> messages_;

    static frmRequete* window() { return Forms::get<frmRequete>(); }
    static QStringList items() {
        QStringList out;
        for (int i = 0; i < window()->lstResultat->count(); ++i) out << window()->lstResultat->item(i)->text();
        return out;
    }
    static void run(const QString& text) {
        window()->txtSyntaxe->setText(text);
        window()->btnRecherche_Click();
    }
    void writeNewTestament() {
        const std::filesystem::path file = dir_->path().toStdString() + "/data/modules/NA27/na27p.txt";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            << "Mat 1:1  bi,bloj bi,bloj (nnfsc) gene,sewj ge,nesij (ngfsc)\r\n"
               "Luk 1:3  e;doxe doke,w (viaa3s) Qeo,file Qeo,filoj (nvmsp)\r\n"
               "Joh 1:1  kai. kai, (cc) o` o` (dnms) lo,goj lo,goj (nnmsc)\r\n"
               "Act 1:1  to.n o` (dams) lo,gon lo,goj (namsc)\r\n"
               "Rom 1:1  Pau/loj Pau/loj (nnmsp) dou/loj dou/loj (nnmsc)\r\n"
               "Rom 1:7  su. su, (rpvms) avdelfoi, avdelfo,j (nvmpc)\r\n"
               "Rev 1:1  VApoka,luyij avpoka,luyij (nnfsc) div dia, (pg)\r\n";
    }

private slots:
    void initTestCase() { setMessageHook([this](const MessageRequest& m) { messages_ << m; }); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        writeNewTestament();
        setDataFolder(DataFolder(dir_->path().toStdString() + "/data", dir_->path().toStdString() + "/user"));
        messages_.clear();
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void suffixNarrowsTheHitsAndNamesTheFilter() {
        run(QStringLiteral("*@n*/Paul"));
        QCOMPARE(items(), (QStringList{"Rom 1:1"}));
        QCOMPARE(window()->lblAide->text(),
                 QStringLiteral("1 verset. Filtre : corpus paulinien (Rm, 1,2 Co, Gal, Eph, Php, Col, 1,2Th, 1,2 Ti, "
                                "Tite, Phm)."));
        run(QStringLiteral("*@n*/ Paul"));
        QCOMPARE(items().size(), 5);
        QVERIFY(window()->lblAide->text().endsWith(QStringLiteral(" Aucun filtre.")));
        // A malformed query says why and lists nothing.
        run(QStringLiteral("a>b>c"));
        QVERIFY(items().isEmpty());
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].text.startsWith(QStringLiteral("Un seul")));
        // The menu's filters and the empty query.
        run(QStringLiteral("*@*"));
        window()->CJ_Click();
        QCOMPARE(items(), (QStringList{"Joh 1:1", "Rev 1:1"}));
        QCOMPARE(window()->windowTitle(), QString::fromUtf8("Formuler une requête..."));
        window()->txtSyntaxe->clear();
        window()->EC_Click();
        QCOMPARE(items(), (QStringList{"Joh 1:1", "Rev 1:1"}));
        QCOMPARE(messages_.last().text, QString::fromUtf8("Il n'y pas de recherche à effectuer."));
    }

    void statisticsShowFiveGroups() {
        window()->txtSyntaxe->setText(QStringLiteral("*@*"));
        window()->btnStats_Click();
        auto* stats = window()->findChild<frmStatistiques*>();
        QVERIFY(stats);
        QStringList counts;
        for (QLabel* label : stats->counts) counts << label->text();
        QCOMPARE(counts, (QStringList{"3", "2", "2", "2", "0"}));  // Ev, Lc, Jn, Paul, EC
        QCOMPARE(stats->lbltotal->text(), QStringLiteral("7"));
        QCOMPARE(stats->bars[3]->maximum(), 7);
        QCOMPARE(stats->bars[3]->value(), 2);
        stats->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A total of 0: empty bars, not busy ones.
        window()->txtSyntaxe->setText(QStringLiteral("*@xyz"));
        window()->btnStats_Click();
        stats = window()->findChild<frmStatistiques*>();
        QVERIFY(stats);
        QCOMPARE(stats->lbltotal->text(), QStringLiteral("0"));
        for (QProgressBar* bar : stats->bars) {
            QVERIFY(bar->maximum() > bar->minimum());
            QCOMPARE(bar->value(), 0);
        }
        stats->close();
        // Another corpus: the message alone.
        window()->cboVersion->setEditText(QStringLiteral("LXX"));
        window()->btnStats_Click();
        QCOMPARE(messages_.last().text, QStringLiteral("Les statistiques ne sont disponibles que pour NA27."));
    }

    void removalUpdatesTheCountAndTheCopyLeavesItOut() {
        run(QStringLiteral("logoj"));
        QCOMPARE(items(), (QStringList{"Joh 1:1", "Act 1:1"}));
        window()->Label4_Click();  // nothing selected: nothing removed
        QCOMPARE(items().size(), 2);
        window()->lstResultat->setCurrentRow(0);
        window()->Label4_Click();
        QCOMPARE(items(), (QStringList{"Act 1:1"}));
        QCOMPARE(window()->lblAide->text(), QStringLiteral("1 verset."));
        window()->Command1_Click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Actes 1:1."));
        QCOMPARE(window()->lblAide->text(), QString::fromUtf8("Liste copiée dans le Presse-Papier."));
        QVERIFY(window()->lblAide->font().bold());
    }

    void assistantNamesTheWordAndTheNounDialogEndsTheCode() {
        frmRequete* w = window();
        w->show();
        w->optAssistant->setChecked(true);
        w->txtSyntaxe->setFocus();
        QTest::keyClicks(w->txtSyntaxe, "logoj");
        QTest::keyClick(w->txtSyntaxe, Qt::Key_A, Qt::ControlModifier);  // a shortcut appends nothing
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("logoj"));
        QTest::keyClick(w->txtSyntaxe, Qt::Key_End);
        QTest::keyClicks(w->txtSyntaxe, "@");
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("logoj@n"));
        QCOMPARE(w->lblAide->text(), QString::fromUtf8("Ce mot est un(e) nom qui vient de λογος"));
        auto* dialog = qobject_cast<QueryCodeDialog*>(w->codeDialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmRequeteNom"));
        dialog->choose(QStringLiteral("Option3"));  // Génitif
        dialog->choose(QStringLiteral("Option7"));  // Féminin
        QCOMPARE(dialog->code(), QStringLiteral("gf"));
        dialog->choose(QStringLiteral("Option12"));
        dialog->choose(QStringLiteral("Option14"));
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("logoj@ngfpc"));
        QTRY_VERIFY(!w->codeDialog());

        // The key help of ">", and the word after it identified; "*" names nothing.
        w->txtSyntaxe->setText(QStringLiteral("o@d*"));
        QTest::keyClick(w->txtSyntaxe, Qt::Key_End);
        QTest::keyClicks(w->txtSyntaxe, ">");
        QCOMPARE(w->lblAide->text(), QString::fromUtf8("> : suivi (immédiatement ou non) de ..."));
        QTest::keyClicks(w->txtSyntaxe, "*@");
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("o@d*>*@"));
        QVERIFY(!w->codeDialog());
        // A word not found: the message, nothing appended.
        w->txtSyntaxe->setText(QStringLiteral("xyz"));
        QTest::keyClick(w->txtSyntaxe, Qt::Key_End);
        QTest::keyClicks(w->txtSyntaxe, "@");
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("xyz@"));
        QCOMPARE(messages_.last().text, QStringLiteral("Ce mot ne figure pas dans le Nouveau Testament"));
    }

    // Hebrew in the box, searched by the button or named by "@": said as the multi-criteria window
    // says it; nothing searched, and the box keeps the letters typed.
    void hebrewIsSaidAndKeptAsTyped() {
        frmRequete* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QString hebrew = QString::fromUtf8("שלום");
        for (const bool assistant : {false, true}) {
            messages_.clear();
            w->optAssistant->setChecked(assistant);
            w->txtSyntaxe->clear();
            QTest::mouseClick(w->txtSyntaxe, Qt::LeftButton, {}, w->txtSyntaxe->rect().center());
            QApplication::clipboard()->setText(hebrew);
            QTest::keyClick(w->txtSyntaxe, Qt::Key_V, Qt::ControlModifier);
            if (assistant) QTest::keyClicks(w->txtSyntaxe, "@");
            else QTest::mouseClick(w->btnRecherche, Qt::LeftButton);
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].text.startsWith(QString::fromUtf8(
                         "Le caractère « ש » (U+05E9) ne peut pas être saisi ici : le texte NA27 est en grec.")),
                     qPrintable(messages_[0].text));
            QCOMPARE(w->txtSyntaxe->text(), hebrew + (assistant ? QStringLiteral("@") : QString()));
            QVERIFY(items().isEmpty());
            QVERIFY(!w->codeDialog());
        }
    }

    // "@" as keyboard layouts type it: the modifier that makes it may be let go before the key,
    // whose release then carries another character or none. The typed character counts.
    void assistantAnswersTheAtSignWhicheverKeyIsReleasedFirst_data() {
        QTest::addColumn<int>("modifierKey");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<int>("baseKey");
        QTest::addColumn<QString>("baseText");
        QTest::newRow("French AltGr+0") << int(Qt::Key_AltGr) << int(Qt::GroupSwitchModifier) << int(Qt::Key_Agrave)
                                        << QString::fromUtf8("à");
        QTest::newRow("US Shift+2") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << int(Qt::Key_2) << "2";
    }
    void assistantAnswersTheAtSignWhicheverKeyIsReleasedFirst() {
        QFETCH(int, modifierKey);
        QFETCH(int, modifier);
        QFETCH(int, baseKey);
        QFETCH(QString, baseText);
        frmRequete* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->optAssistant->setChecked(true);
        w->txtSyntaxe->setText(QStringLiteral("logoj"));
        w->txtSyntaxe->setFocus();
        QTest::keyClick(w->txtSyntaxe, Qt::Key_End);
        const auto mods = Qt::KeyboardModifiers(modifier);
        QTest::sendKeyEvent(QTest::Press, w->txtSyntaxe, Qt::Key(modifierKey), QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Press, w->txtSyntaxe, Qt::Key_At, QStringLiteral("@"), mods);
        QTest::sendKeyEvent(QTest::Release, w->txtSyntaxe, Qt::Key(modifierKey), QString(), mods);
        QTest::sendKeyEvent(QTest::Release, w->txtSyntaxe, Qt::Key(baseKey), baseText, Qt::NoModifier);
        QCOMPARE(w->txtSyntaxe->text(), QStringLiteral("logoj@n"));
        QCOMPARE(w->lblAide->text(), QString::fromUtf8("Ce mot est un(e) nom qui vient de \u03BB\u03BF\u03B3\u03BF\u03C2"));
        QVERIFY(w->codeDialog());
        w->codeDialog()->close();
        QTRY_VERIFY(!w->codeDialog());
    }

    // The code grows by a letter a click, whatever frame is clicked: the first group starts it
    // afresh, the last group or "Tous" ends it. "txtcode:" types into the noun dialog's code box.
    void codeDialogsBuildTheCodeInTheOrderOfTheClicks_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("appended");  // "!" when the dialog stays open or closes without a code
        QTest::newRow("noun, Tous at once") << "n" << QStringList{"Option13"} << "*";
        QTest::newRow("noun in order") << "n" << QStringList{"Option3", "Option7", "Option12", "Option14"} << "gfpc";
        QTest::newRow("noun, type before number ends the code")
            << "n" << QStringList{"Option1", "Option6", "Option14"} << "nmc";
        QTest::newRow("noun, a second gender is added")
            << "n" << QStringList{"Option3", "Option7", "Option6", "Option13"} << "gfm*";
        QTest::newRow("noun, case again starts afresh")
            << "n" << QStringList{"Option3", "Option7", "Option1", "Option13"} << "n*";
        QTest::newRow("noun, letters typed into the code") << "n" << QStringList{"txtcode:gf", "Option12", "Option15"}
                                                           << "gfpp";
        QTest::newRow("noun, X") << "n" << QStringList{"Option3", "Label1"} << "!";
        QTest::newRow("pronoun, vocative") << "r" << QStringList{"Option14", "Option5", "Option6", "Option11"} << "pvms";
        QTest::newRow("pronoun, type then Tous") << "r" << QStringList{"Option16", "Option22"} << "d*";
        QTest::newRow("pronoun, gender first") << "r" << QStringList{"Option7", "Option2"} << "!";
        QTest::newRow("article in order") << "d" << QStringList{"Option3", "Option8", "Option12"} << "gnp";
        QTest::newRow("article, number before gender") << "d" << QStringList{"Option3", "Option12"} << "gp";
    }
    void codeDialogsBuildTheCodeInTheOrderOfTheClicks() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, choices);
        QFETCH(QString, appended);
        QString text = QStringLiteral("w@") + dialog;
        const auto append = [&text](const QString& code) { text += code; };
        QPointer<QueryCodeDialog> d = dialog == "n"   ? static_cast<QueryCodeDialog*>(new frmRequeteNom(append))
                                      : dialog == "r" ? static_cast<QueryCodeDialog*>(new frmRequetePronom(append))
                                                      : static_cast<QueryCodeDialog*>(new frmRequeteArticle(append));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Where the user sees each choice as the dialog opens: the option's round button, or
        // the "X". The clicks go there, in turn, as the code grows in the dialog.
        const QSize opened = d->size();
        QMap<QString, QPoint> places;
        for (const QString& choice : choices) {
            if (const auto* control = d->findChild<QWidget*>(choice))
                places[choice] = control->mapTo(d.data(), qobject_cast<const QLabel*>(control)
                                                              ? control->rect().center()
                                                              : QPoint(control->height() / 2, control->height() / 2));
        }
        for (const QString& choice : choices) {
            QVERIFY2(d && d->isVisible(), qPrintable(choice + " after the dialog closed"));
            if (choice.startsWith(QStringLiteral("txtcode:"))) {
                auto* box = d->findChild<QLineEdit*>(QStringLiteral("txtcode"));
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                QTest::keyClicks(box, choice.mid(8));
                QTest::qWait(50);
                continue;
            }
            const QPointer<QWidget> control = d->findChild<QWidget*>(choice);
            QVERIFY2(control && control->isEnabled() && places.contains(choice), qPrintable(choice));
            QCOMPARE(d->size(), opened);
            QWidget* under = d->childAt(places[choice]);
            QVERIFY2(under == control, qPrintable(choice + " has moved from where it was"));
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(d.data(), places[choice]));
            if (auto* radio = qobject_cast<QRadioButton*>(control.data())) QVERIFY2(radio->isChecked(), qPrintable(choice));
            QTest::qWait(50);
        }
        QCOMPARE(text, appended == QStringLiteral("!") ? QStringLiteral("w@") + dialog : QStringLiteral("w@") + dialog + appended);
        // Open still only while no choice has ended the code and no "X" closed it.
        QCOMPARE(d && d->isVisible(), appended == QStringLiteral("!") && !choices.contains(QStringLiteral("Label1")));
        if (d) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!d);
    }

    void clickShowsTheHitInTheCorpusOfItsSearch() {
        run(QStringLiteral("*@pg"));
        QCOMPARE(items(), (QStringList{"Rev 1:1"}));
        window()->cboVersion->setEditText(QStringLiteral("LXX"));  // changed after the search
        window()->lstResultat->setCurrentRow(0);
        window()->lstResultat_Click();
        frmBible* bible = Forms::get<frmBible>();
        QCOMPARE(bible->cboVersion->currentText(), QStringLiteral("NA27"));
        QCOMPARE(bible->cboLivre->currentText(), QString::fromUtf8("Révélation"));
        QCOMPARE(bible->txtChapitre->text(), QStringLiteral("1"));
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("1"));
        // While a walk of the list runs, a click shows nothing.
        bible->txtVerset->setText(QStringLiteral("9"));
        window()->setWindowTitle(QStringLiteral("Filtre en cours..."));
        window()->lstResultat_Click();
        QCOMPARE(bible->txtVerset->text(), QStringLiteral("9"));
    }

    // The filter chosen with the pointer from the "Outils" button's menu: the list narrowed and
    // its count in the help line, also once the menu has closed over the window (« *@* » holds
    // Mat, Luk, Joh, Act, Rom twice and Rev: the Gospels keep three).
    void menuFilterLeavesItsCountInTheHelpLine() {
        frmRequete* w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtSyntaxe->setFocus();
        QTest::keyClicks(w->txtSyntaxe, "*@*");
        QTest::mouseClick(w->btnRecherche, Qt::LeftButton);
        QCOMPARE(items().size(), 7);
        const auto pointAt = [](QWidget* widget, QPoint local) {
            QCursor::setPos(widget->mapToGlobal(local));
            QTest::mouseMove(widget, local);
        };
        pointAt(w->Command2, w->Command2->rect().center());
        QTest::mouseClick(w->Command2, Qt::LeftButton, {}, w->Command2->rect().center());
        QTRY_VERIFY(w->menu->isVisible());
        QMenu* only = w->menu->findChild<QMenu*>(QStringLiteral("mnuRestreindre"));
        QVERIFY(only);
        const QPoint onOnly = w->menu->actionGeometry(only->menuAction()).center();
        pointAt(w->menu, onOnly);
        QTest::mouseClick(w->menu, Qt::LeftButton, {}, onOnly);
        QTRY_VERIFY(only->isVisible());
        QAction* gospels = w->findChild<QAction*>(QStringLiteral("mnuEvangiles"));
        const QPoint onGospels = only->actionGeometry(gospels).center();
        pointAt(only, onGospels);
        QTest::mouseClick(only, Qt::LeftButton, {}, onGospels);
        QTRY_VERIFY(!w->menu->isVisible());
        QCOMPARE(items(), (QStringList{"Mat 1:1", "Luk 1:3", "Joh 1:1"}));
        QTest::qWait(300);  // the window manager hands the pointer back to the window
        QCOMPARE(w->lblAide->text(), QStringLiteral("3 versets."));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Formuler une requête..."));
        // The pointer moved onto a control again: its help.
        pointAt(w->btnStats, w->btnStats->rect().center());
        QTRY_VERIFY(w->lblAide->text() != QStringLiteral("3 versets."));
    }

    // A word the text lacks, searched from the window and from the main window's search box in
    // query mode (« ** »), where the search runs before the window shows: one message, named
    // after the query window both times.
    void noHitMessageNamesTheQueryWindowFromEitherRoad() {
        const QString caption = QString::fromUtf8("Formuler une requête... [Bêta]");
        const QString said = QStringLiteral("Ce mot ne figure pas dans le Nouveau Testament");
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        messages_.clear();  // what the start says of the small data folder
        QTest::mouseClick(main->txtRecherche, Qt::LeftButton, {}, main->txtRecherche->rect().center());
        main->txtRecherche->clear();
        QTest::keyClicks(main->txtRecherche, "**");
        QTest::keyClicks(main->txtRecherche, "zzzz");
        QTest::keyClick(main->txtRecherche, Qt::Key_Return);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, said);
        QCOMPARE(messages_[0].title, caption);
        QTRY_VERIFY(window()->isVisible());

        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->txtSyntaxe->setText(QStringLiteral("zzzz"));
        QTest::mouseClick(window()->btnRecherche, Qt::LeftButton, {}, window()->btnRecherche->rect().center());
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_[1].text, said);
        QCOMPARE(messages_[1].title, caption);
    }

    void mainWindowRunsTheQuery() {
        QVERIFY(launch::frmRequete_Query(QStringLiteral("  *@n*/Paul ")));
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->txtSyntaxe->text(), QStringLiteral("*@n*/Paul"));
        QCOMPARE(items(), (QStringList{"Rom 1:1"}));
    }
};

ORVANEL_UI_TEST_MAIN(QueryWindowTest)
#include "query_window_test.moc"
