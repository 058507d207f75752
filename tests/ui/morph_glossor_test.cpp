// The Morph Glossor on small data: the forms of the lemma of a word of the verse last shown,
// a form's analysis and verses, the total, the chart that no longer spoils later selections,
// the copy, the paradigm page in the concordance window and the close that gives back the
// analysis window.
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmConcord.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

class MorphGlossorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_, user_;
    QStringList messages_;
    QList<launch::Request> launched_;

    void write(const QString& relative, const QByteArray& bytes) {
        const QString path = data_->filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList entries(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

private slots:
    void initTestCase() {
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }

    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        user_ = std::make_unique<QTemporaryDir>();
        // The parsed verse last shown, the parsed text and the text.
        write("modules/WHpars/morphwh.txt", "lo,gou lo,goj (ngmsc)\r\nkai. kai, (cc)\r\n");
        write("modules/NA27/na27p.txt",
              "Joh 1:1  lo,goj lo,goj (nnmsc) kai. kai, (cc) lo,gou lo,goj (ngmsc)\r\n"
              "1Co 13:4  lo,gon lo,goj (namsc)\r\n");
        write("modules/NA27/na27.txt",
              "Joh 1:1 lo,goj kai. lo,gou lo,goj\r\n1Co 13:4 lo,gon lo,gou\r\n");
        setDataFolder(DataFolder(data_->path().toStdString(), user_->path().toStdString()));
        messages_.clear();
        launched_.clear();
        launch::setRecorder([this](launch::Request& r) {
            launched_ << r;
            return true;
        });
    }

    void cleanup() {
        launch::setRecorder({});
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void searchSelectTotalAndChart() {
        frmMorphoLex* w = frmMorphoLex::openOn("lo,gou");
        QVERIFY(w && w->isVisible());
        QCOMPARE(entries(w->lstMots), (QStringList{"lo,goj", "lo,gon", "lo,gou"}));
        QCOMPARE(w->lblNombreForme->text(), QString("3 formes"));
        QCOMPARE(w->lblVientDe->text(), QString("lo,goj"));
        QCOMPARE(entries(w->lstResultats), QStringList{"Joh 1:1"});
        // Joh 1:1 holds lo,goj twice: two occurrences in one verse.
        QCOMPARE(w->lblNombre->text(), QString("2 occ. dans 1 verset"));
        QVERIFY(w->lblAnalyse->text().startsWith("Analyse : "));
        QVERIFY(w->lblAnalyse->text().contains("nominatif"));

        // The chart writes the verse labels and leaves the lemma's items alone.
        w->btnStats_Click();
        QCOMPARE(QString::fromLatin1(*dataFolder().read("\\tools\\temp.txt")), QString("Joh 1:1"));
        w->lstMots->setCurrentRow(2);
        QVERIFY(messages_.isEmpty());
        QVERIFY(w->lblAnalyse->text().contains(QString::fromUtf8("génitif")));
        QCOMPARE(entries(w->lstResultats), (QStringList{"Joh 1:1", "1Co 13:4"}));

        w->Command1_Click();
        QCOMPARE(QApplication::clipboard()->text(), QString(" Joh 1:1 1Co 13:4"));

        // Every occurrence of every form: lo,goj twice, lo,gon once, lo,gou twice; the last form
        // stays selected.
        w->lstMots->setCurrentRow(0);
        w->lblNombre_Click();
        QCOMPARE(w->lblNombre->text(), QString(" 5 occ. au total"));
        QCOMPARE(w->lstMots->currentRow(), 2);
    }

    void paradigmPageInTheConcordanceWindow() {
        frmMorphoLex* w = frmMorphoLex::openOn("lo,gou");
        w->Command2_Click();
        const auto page = dataFolder().read("\\modules\\TC\\tablo.htm");
        QVERIFY(page);
        QVERIFY(page->find("Nominatif") != std::string::npos);
        QVERIFY(page->find("> lo,gon<") != std::string::npos);
        QVERIFY(Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible());
        QVERIFY(frmMorphoLex::visibleNow());
        w->btnFermer_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmMorphoLex::visibleNow());
    }

    void aFormTypedOutsideTheVerseIsFound() {
        // Not a word of the verse last shown: found among the forms of the whole New Testament.
        write("modules/NA27/morph_NT.txt", "lo,goj lo,goj (nnmsc)\r\nlo,gon lo,goj (namsc)\r\n");
        frmMorphoLex* w = frmMorphoLex::openOn("lo,gou");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->txtMot, Qt::LeftButton);
        w->txtMot->selectAll();
        QTest::keyClicks(w->txtMot, "lo,gon");
        QTest::keyClick(w->txtMot, Qt::Key_Return);
        QTRY_COMPARE(w->lblNombreForme->text(), QString("3 formes"));
        QCOMPARE(w->lblVientDe->text(), QString("lo,goj"));
        QCOMPARE(w->lblNombre->text(), QString("2 occ. dans 1 verset"));
        // A click on the form lo,gou: once in each of two verses.
        QListWidgetItem* gou = w->lstMots->item(2);
        QTest::mouseClick(w->lstMots->viewport(), Qt::LeftButton, {}, w->lstMots->visualItemRect(gou).center());
        QTRY_COMPARE(w->lblNombre->text(), QString("2 occ. dans 2 versets"));
        QVERIFY(messages_.isEmpty());
        // Then a form no text holds, typed: the verses of lo,gou go.
        QTest::mouseClick(w->txtMot, Qt::LeftButton);
        w->txtMot->selectAll();
        QTest::keyClicks(w->txtMot, "zzz");
        QTest::keyClick(w->txtMot, Qt::Key_Return);
        QTRY_COMPARE(w->lblNombreForme->text(), QString("0 forme"));
        QCOMPARE(w->lstResultats->count(), 0);
        QCOMPARE(w->lblNombre->text(), QString());
    }

    // A form typed without its accents and breathings, in Latin or Greek letters, or in capitals:
    // the listed form of the same letters.
    void aFormTypedWithoutAccentsIsFound() {
        write("modules/NA27/morph_NT.txt", "lo,goj lo,goj (nnmsc)\r\nlo,gon lo,goj (namsc)\r\n");
        frmMorphoLex* w = frmMorphoLex::openOn("kai.");
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (const char* typed : {"logon", "λογον", "ΛΟΓΟΝ"}) {
            QTest::mouseClick(w->txtMot, Qt::LeftButton);
            w->txtMot->selectAll();
            typing::typeUnicode(w->txtMot, QString::fromUtf8(typed));
            QTest::keyClick(w->txtMot, Qt::Key_Return);
            QTRY_COMPARE(w->lblNombreForme->text(), QString("3 formes"));
            QCOMPARE(w->txtvientde->text(), QString("lo,goj"));
            QCOMPARE(entries(w->lstMots), (QStringList{"lo,goj", "lo,gon", "lo,gou"}));
        }
        QVERIFY(messages_.isEmpty());
    }

    void aFormNoTextHoldsFindsNothing() {
        frmMorphoLex* w = frmMorphoLex::openOn("a;nqrwpoj");
        QCOMPARE(w->lstMots->count(), 0);
        QCOMPARE(w->lblNombreForme->text(), QString("0 forme"));
        QCOMPARE(w->lblTraduction->text(), QString("Traduction : "));
        QVERIFY(messages_.isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(MorphGlossorTest)
#include "morph_glossor_test.moc"
