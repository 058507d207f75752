// The Hebrew (Ctrl+H) and Greek (Ctrl+G) dictionaries on the sample data, driven by clicks and
// keys: the direction box, the counts and the text they were taken from, the keyboard charts,
// and "Copier les Résultats" when no program opens the copy.
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmLexiqueNT.h"
#include "ui/display/messages.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/shell/forms.h"
#include "ui/studytools/keyboards.h"
#include "opener_stand_in.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

// What a test needs of either dictionary.
struct Dictionary {
    QWidget* window;
    QCheckBox* direction;
    QLineEdit* box;
    QListWidget* choices;
    QWidget* keyboardButton;
    QWidget* closeButton;
    QString forward;  // the caption of the ticked box
};

Dictionary open(const QString& which) {
    if (which == QStringLiteral("hébreu")) {
        auto* w = Forms::get<frmDicoHebreu>();
        w->show();
        return {w, w->Check1, w->txtRecherche, w->lstChoix, w->Command3, w->Label10, QStringLiteral("hébreu > français")};
    }
    auto* w = Forms::get<frmDicoGrNT>();
    w->show();
    return {w, w->Check1, w->txtRecherche, w->lstChoix, w->Command3, w->Label1, QStringLiteral("grec > français")};
}

void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

void typeAndEnter(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

class DictionaryGesturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QStringList messages_;

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(std::filesystem::path(ORVANEL_FIXTURES_DIR) / ".." / ".." / "data",
                                 user_->path().toStdString()));
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() {
        setMessageHook({});
        Forms::unloadAll();
        QCoreApplication::processEvents();
    }

    // The box unticked, a French word searched, a head word chosen, the box clicked again: at
    // every step the tick says what the caption says.
    void directionTickFollowsItsCaption_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("french");
        QTest::newRow("hébreu") << QStringLiteral("hébreu") << QStringLiteral("create");
        QTest::newRow("grec") << QStringLiteral("grec") << QStringLiteral("parole");
    }
    void directionTickFollowsItsCaption() {
        QFETCH(QString, which);
        QFETCH(QString, french);
        const Dictionary d = open(which);
        QVERIFY(QTest::qWaitForWindowExposed(d.window));
        const auto agree = [&d] { return d.direction->isChecked() == (d.direction->text() == d.forward); };
        clickBox(d.direction);
        QVERIFY(d.direction->text() != d.forward);
        QVERIFY(agree());
        typeAndEnter(d.box, french);
        QTRY_VERIFY(d.choices->count() > 0);
        QTest::mouseClick(d.choices->viewport(), Qt::LeftButton, {},
                          d.choices->visualItemRect(d.choices->item(0)).center());
        QVERIFY2(agree(), qPrintable(d.direction->text()));
        const QString before = d.direction->text();
        clickBox(d.direction);
        QVERIFY(d.direction->text() != before);
        QVERIFY2(agree(), qPrintable(d.direction->text()));
    }

    // A word in the other script is said, and nothing is searched: the box keeps it as typed,
    // the lists and the number stay empty.
    void otherScriptIsSaidAndNotSearched_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letters");  // the letters the box takes, as the message names them
        QTest::newRow("Greek in the Hebrew box") << QStringLiteral("hébreu") << QString::fromUtf8("λόγος")
                                                 << QStringLiteral("hébraïques");
        QTest::newRow("Hebrew in the Greek box") << QStringLiteral("grec") << QString::fromUtf8("שלום")
                                                 << QStringLiteral("grecques");
        QTest::newRow("Hebrew in the NT lexicon's Greek box") << QStringLiteral("lexique") << QString::fromUtf8("שלום")
                                                              << QStringLiteral("grecques");
    }
    void otherScriptIsSaidAndNotSearched() {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, letters);
        QWidget* window = nullptr;
        QLineEdit* box = nullptr;
        if (which == QStringLiteral("lexique")) {
            auto* w = Forms::get<frmLexiqueNT>();
            w->show();
            window = w;
            box = w->txtGrec;
        } else {
            const Dictionary d = open(which);
            window = d.window;
            box = d.box;
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QTest::mouseClick(box, Qt::LeftButton);
        typing::typeUnicode(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.front().contains(QStringLiteral("ce champ prend des lettres ") + letters),
                 qPrintable(messages_.front()));
        QVERIFY2(messages_.front().contains(QStringLiteral("« %1 »").arg(typed.at(0))), qPrintable(messages_.front()));
        QCOMPARE(box->text(), typed);
        if (which == QStringLiteral("hébreu")) {
            QVERIFY(Forms::get<frmDicoHebreu>()->lblStrong->text().isEmpty());
            QCOMPARE(Forms::get<frmDicoHebreu>()->lstRefs->count(), 0);
        } else if (which == QStringLiteral("grec")) {
            QVERIFY(Forms::get<frmDicoGrNT>()->lblStrong->text().isEmpty());
            QCOMPARE(Forms::get<frmDicoGrNT>()->lstRefs->count(), 0);
        } else {
            QVERIFY(Forms::get<frmLexiqueNT>()->txtFrancais->toPlainText().isEmpty());
        }
    }

    // Strong 430: the Hebrew dictionary counts its tags in NEG (Gen 1:1-3, once each), the WHM
    // Strong window the verses of LSG that hold it (Gen 1:1-4); each says which text it counted.
    void eachCountNamesItsText() {
        const Dictionary d = open(QStringLiteral("hébreu"));
        QVERIFY(QTest::qWaitForWindowExposed(d.window));
        QTest::mouseClick(d.box, Qt::LeftButton);
        typing::typeUnicode(d.box, QString::fromUtf8("אלהים"));
        QTest::keyClick(d.box, Qt::Key_Return);
        QCOMPARE(Forms::get<frmDicoHebreu>()->lblStrong->text(), QStringLiteral("Strong : 430"));
        QCOMPARE(Forms::get<frmDicoHebreu>()->lblOcc->text(), QStringLiteral("3 occ. dans 3 versets (NEG)"));

        frmStrongWHM* strong = frmStrongWHM::openFor("0430");
        strong->show();
        QVERIFY(QTest::qWaitForWindowExposed(strong));
        QTest::mouseClick(strong->Label2, Qt::LeftButton, {}, QPoint(4, strong->Label2->height() / 2));
        QTRY_COMPARE(strong->Label2->text(), QStringLiteral("4 versets trouvés (LSG)"));
        QVERIFY(strong->Label2->sizeHint().width() <= strong->Label2->width());
    }

    // The keyboard chart opened from a dictionary goes when the dictionary is closed by its "X".
    void keyboardChartClosesWithItsDictionary_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("hébreu") << QStringLiteral("hébreu");
        QTest::newRow("grec") << QStringLiteral("grec");
    }
    void keyboardChartClosesWithItsDictionary() {
        QFETCH(QString, which);
        const Dictionary d = open(which);
        QVERIFY(QTest::qWaitForWindowExposed(d.window));
        QTest::mouseClick(d.keyboardButton, Qt::LeftButton);
        QWidget* chart = which == QStringLiteral("hébreu") ? static_cast<QWidget*>(Forms::get<frmClavierOlbheb>())
                                                          : Forms::get<frmClavierSPIonic>();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTest::mouseClick(d.closeButton, Qt::LeftButton, {}, d.closeButton->rect().center());
        QTRY_VERIFY(!Forms::isLoaded<frmClavierOlbheb>() && !Forms::isLoaded<frmClavierSPIonic>());
    }

    // "Copier les Résultats" with a desktop opener that finds no working program (xdg-open's
    // "the action failed", as when the only text editor needs a terminal): said in the user's
    // words in one message with where the copy went, named by its place in the user folder.
    void copyWithNoProgramToOpenItIsSaid() {
        OpenerStandIn opener;
        opener.answer("#!/bin/sh\nexit 4\n");
        const Dictionary d = open(QStringLiteral("hébreu"));
        QVERIFY(QTest::qWaitForWindowExposed(d.window));
        typeAndEnter(d.box, QStringLiteral("Myhla"));
        QTRY_VERIFY(Forms::get<frmDicoHebreu>()->lstRefs->count() > 0);
        QTest::mouseClick(Forms::get<frmDicoHebreu>()->Label2, Qt::LeftButton);
        QTRY_COMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0],
                 QStringLiteral("Les résultats sont copiés dans le presse-papiers et écrits dans le fichier "
                                "tools/copie_dicoheb.txt. Aucun programme n'est installé pour ouvrir le fichier "
                                "« tools/copie_dicoheb.txt »."));
        QTest::qWait(200);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(QFile::exists(user_->filePath(QStringLiteral("tools/copie_dicoheb.txt"))));
    }
};

ORVANEL_UI_TEST_MAIN(DictionaryGesturesTest)
#include "dictionary_gestures_test.moc"
