// The Westphal window, its atlas and the French encyclopedias page, on the sample data.
#include "ui/analysis/word_targets.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/shell/launchers.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

const QString kSourceData = QStringLiteral(ORVANEL_SOURCE_DATA_DIR);

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class WestphalTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;

    // The window shown with the keys and a click in its word box, as a user starts typing
    // (null when it never got the keys).
    frmWestphal* westphalTakingTyping() {
        frmWestphal* w = Forms::get<frmWestphal>();
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) return nullptr;
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return nullptr;
        QTest::mouseClick(w->txtMot, Qt::LeftButton);
        return w;
    }

private slots:
    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(kSourceData.toStdString(), user_->path().toStdString()));
    }
    void cleanup() {
        Forms::unloadAll();
        settle();
    }

    void loadFillsTheListsAndShowsTheLicencePage() {
        frmWestphal* w = Forms::get<frmWestphal>();
        QCOMPARE(w->cboAtlas->count(), 36);
        QCOMPARE(w->cboAtlas->currentText(), QString(44, '-') + " Atlas " + QString(44, '-'));
        QCOMPARE(w->cboContenu->itemText(0), QString("AARON"));
        QCOMPARE(w->cboContenu->currentText(), QString::fromUtf8(" ---- Liste des entrées ----"));
        QVERIFY(w->txtResultat->toPlainText().startsWith("A. Westphal\nDictionnaire encyclop"));
        QVERIFY(!w->txtResultat->toPlainText().contains("Arial"));
    }

    // « Page de garde et Licence » clicked after an entry: the page again, each paragraph whole,
    // the title centred and bold as the page sets it; the next entry takes none of its styles.
    void licencePageReadsWhole() {
        frmWestphal* w = Forms::get<frmWestphal>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->txtMot->setText("abra");
        w->btnGo_Click();
        QTest::mouseClick(w->Label1, Qt::LeftButton);
        QVERIFY2(w->txtResultat->toPlainText().contains(
                     QString::fromUtf8("d'Orvanel.\nPage de garde et licence : le texte peut être lu")),
                 qPrintable(w->txtResultat->toPlainText()));
        const QTextBlock title = w->txtResultat->document()->firstBlock();
        QCOMPARE(title.text(), QStringLiteral("A. Westphal"));
        QVERIFY(title.blockFormat().alignment() & Qt::AlignHCenter);
        QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        const QTextBlock licence = w->txtResultat->document()->findBlockByNumber(4);
        QVERIFY(licence.text().startsWith(QStringLiteral("Page de garde")));
        QVERIFY(!(licence.blockFormat().alignment() & (Qt::AlignHCenter | Qt::AlignRight)));
        QCOMPARE(licence.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));

        w->txtMot->setText("abra");
        w->btnGo_Click();
        const QTextBlock entry = w->txtResultat->document()->firstBlock();
        QVERIFY(entry.text().startsWith(QStringLiteral("ABRAHAM")));
        QVERIFY(entry.begin().fragment().charFormat().fontWeight() != int(QFont::Bold));
        QVERIFY(!(entry.blockFormat().alignment() & Qt::AlignHCenter));
    }

    void lookUpKeepsTheTypedWordAndWritesTheEntryPage() {
        frmWestphal* w = Forms::get<frmWestphal>();
        w->txtMot->setText("abra");
        w->btnGo_Click();
        QCOMPARE(w->txtMot->text(), QString("abra"));
        QVERIFY(w->txtResultat->toPlainText().startsWith("ABRAHAM Patriarche"));
        QVERIFY(w->txtResultat->toPlainText().contains("ABRAM Premier nom"));
        // Each entry of the group stands apart, after an empty line.
        QVERIFY2(w->txtResultat->toPlainText().contains(
                     QRegularExpression(QString::fromUtf8("Isaac\\.\\r?\\n\\r?\\nABRAHAM \\(SEIN D'\\) Image"))),
                 qPrintable(w->txtResultat->toPlainText()));
        QVERIFY(fileBytes(user_->filePath("tools/temp.html")).contains("Isaac.<br><br>ABRAHAM (SEIN D') Image"));
        QVERIFY(fileBytes(user_->filePath("tools/temp.html")).startsWith("ABRAHAM Patriarche"));
        w->txtMot->setText("chose");  // c.txt is not in the sample: the missing file is named
        w->btnGo_Click();
        QVERIFY(w->txtResultat->toPlainText().endsWith(" est introuvable ou vide."));
    }

    // A word the letter file holds no article for: the box says so, its text stays empty.
    void aWordWithoutArticleIsSaid() {
        frmWestphal* w = westphalTakingTyping();
        QVERIFY(w);
        typing::typeText(w->txtMot, "ont");
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QCOMPARE(w->txtResultat->toPlainText(), QString());
        QCOMPARE(w->txtResultat->placeholderText(),
                 QString::fromUtf8("Pas de résultat pour : ONT. Reportez-vous à la liste des entrées."));
        QTest::mouseClick(w->txtMot, Qt::LeftButton);
        typing::typeText(w->txtMot, "olivier");
        QTest::mouseClick(w->btnGo, Qt::LeftButton);
        QVERIFY(w->txtResultat->toPlainText().startsWith("OLIVIER"));
        QCOMPARE(w->txtResultat->placeholderText(), QString());
    }

    // A word in other letters is said as typed, with the main window's encyclopedias box's
    // words, and looks nothing up: the box keeps the word, no "Pas de résultat" is shown.
    void aWordInOtherLettersIsSaidAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Greek") << QString::fromUtf8("λόγος");
        QTest::newRow("Hebrew") << QString::fromUtf8("אברהם");
        QTest::newRow("Latin then Greek") << QString::fromUtf8("abrahamα");
    }
    void aWordInOtherLettersIsSaidAsTyped() {
        QFETCH(QString, typed);
        QStringList messages;
        setMessageHook([&messages](const MessageRequest& m) { messages << m.text; });
        frmWestphal* w = westphalTakingTyping();
        QVERIFY(w);
        typing::typeUnicode(w->txtMot, typed);
        QTest::keyClick(w->txtMot, Qt::Key_Return);
        setMessageHook({});
        QCOMPARE(messages, QStringList{QString::fromUtf8("« %1 » : les encyclopédies ne cherchent que des mots français.")
                                           .arg(typed)});
        QCOMPARE(w->txtMot->text(), typed);
        QCOMPARE(w->txtResultat->toPlainText(), QString());
        QCOMPARE(w->txtResultat->placeholderText(), QString());
    }

    void atlasOpensOnlyAMapOfTheList() {
        frmWestphal* w = westphalTakingTyping();
        QVERIFY(w);
        // Typed text that names no map of the list is said and opens nothing; the prompt left
        // as it is does nothing.
        QStringList refused;
        const MessageHook previous = setMessageHook([&](const MessageRequest& m) { refused << m.text; });
        for (const QString& typed : {QString("99. nulle part"), QString("abc"), QString("0. x"), QString("37.")}) {
            refused.clear();
            typing::typeInto(w->cboAtlas, typed);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QCOMPARE(refused, QStringList{QString::fromUtf8("« %1 » n'est pas une carte de l'Atlas : choisissez "
                                                            "l'une des 36 cartes de la liste.")
                                              .arg(typed)});
        }
        refused.clear();
        w->cboAtlas->setEditText(QString(44, '-') + " Atlas " + QString(44, '-'));
        w->Command1_Click();
        QCOMPARE(refused, QStringList());
        setMessageHook(previous);
        QVERIFY(!Forms::isLoaded<frmBrowser>());
        w->cboAtlas->setCurrentIndex(11);
        QCOMPARE(w->cboAtlas->currentText(), QString("12. Le Croissant des Civilisations primitives "));
        w->Command1_Click();
        QVERIFY(Forms::isLoaded<frmBrowser>());
        QVERIFY(Forms::get<frmBrowser>()->cboAddress->currentText().endsWith("West/Atlas/12.jpg"));
        // A map of the list whose picture the data lacks is said, not passed over.
        QStringList said;
        const MessageHook before = setMessageHook([&](const MessageRequest& m) { said << m.text; });
        w->cboAtlas->setCurrentIndex(2);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        setMessageHook(before);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().contains("3.jpg"), qPrintable(said.front()));
    }

    void leavingTheListLooksItsTextUp() {
        frmWestphal* w = Forms::get<frmWestphal>();
        w->cboContenu->setCurrentIndex(w->cboContenu->findText("ZACHARIE"));
        QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);  // opening the list
        QApplication::sendEvent(w->cboContenu, &toPopup);
        QCOMPARE(w->txtMot->text(), QString());
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w->cboContenu, &leave);
        QCOMPARE(w->txtMot->text(), QString("ZACHARIE"));
        QVERIFY(w->txtResultat->toPlainText().startsWith("ZACHARIE Proph"));
    }

    void escapeInTheWordBoxCloses() {
        frmWestphal* w = Forms::get<frmWestphal>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w->txtMot, Qt::Key_Escape);
        settle();
        QVERIFY(!Forms::isLoaded<frmWestphal>());
    }

    void analysisCommandShowsTheWindowOnTheWord() {
        targets::westphal("Aaron");
        frmWestphal* w = Forms::get<frmWestphal>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtMot->text(), QString("Aaron"));
        QVERIFY(w->txtResultat->toPlainText().startsWith(QString::fromUtf8("AARON Frère")));
    }

    void encyclopediasPageInANewDocumentWindow() {
        frmMain* main = Forms::frmMain();
        main->resize(1200, 800);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        fctEncyFr("Abraham");
        const QList<QMdiSubWindow*> children = main->childWindows();
        QCOMPARE(children.size(), 1);
        auto* doc = qobject_cast<frmDocument*>(children.front()->widget());
        QVERIFY(doc);
        QCOMPARE(doc->windowTitle(), QString::fromUtf8("\"Abraham\" dans Encyclopédies FR"));
        const QByteArray page = fileBytes(user_->filePath("tools/temp.htm"));
        QVERIFY(page.contains("<b>ABRAHAM</b>, fils de Thar\xE9"));
        QVERIFY(page.contains("<font name='Trebuchet MS' color = 'black'>ABRAHAM Patriarche"));
        QCOMPARE(main->statusLine(), QString::fromUtf8("État"));
        // The licence word gives an empty Westphal section, never an older entry page.
        fctEncyFr("copyright");
        QVERIFY(!fileBytes(user_->filePath("tools/temp.htm")).contains("Trebuchet"));
    }

    // The dictionary box's complete search (".abraham"): the French entries, then the English
    // topical references of the word.
    void completeSearchAddsTheTopicalReferences() {
        frmMain* main = Forms::frmMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY(launch::fctEncyFr("Abraham", true));
        const QByteArray page = fileBytes(user_->filePath("tools/temp.htm"));
        QVERIFY(page.contains("<b>ABRAHAM</b>, fils de Thar\xE9"));
        const int french = page.indexOf("ABRAHAM Patriarche");
        const int topical = page.indexOf("<strong>ABRAHAM</strong>");
        QVERIFY(french >= 0);
        QVERIFY(topical > french);
    }
};

ORVANEL_UI_TEST_MAIN(WestphalTest)
#include "westphal_test.moc"
