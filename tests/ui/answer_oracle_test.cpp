// Every search window's answer against the oracle's: tests/oracle/oracle.py reads the data files
// on its own, draws its words from the texts (a word that begins or ends another, after an
// elision, first and last of a verse, before punctuation, with a final letter, a lemma or code the
// text lacks, a word absent) and writes what each window must show; ctest runs it first and names
// its file in ORVANEL_ORACLE_ANSWERS. Here each word is typed into its window as the user does,
// the window reached by its key in the main window, and the counts and verses it shows are
// compared with the oracle's.
#include "core/text/cp1252.h"
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStringListModel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

namespace {

// What a window shows: its counts and the references of its verses, in its order.
struct Shown {
    int occurrences = -1;
    int verses = -1;
    QStringList references;
};

// "12 occurrences dans 9 versets", "1 occurrence dans 1 passage": the first count line of a text.
void readCounts(const QString& text, Shown& shown) {
    static const QRegularExpression counts(QStringLiteral("(\\d+) occurrences?,? dans +(\\d+) (?:versets?|passages?)"));
    const QRegularExpressionMatch m = counts.match(text);
    if (!m.hasMatch()) return;
    shown.occurrences = m.captured(1).toInt();
    shown.verses = m.captured(2).toInt();
}

// The references of a page's text, in order ("Gen 1:1", "Joh 1:14"; the Vulgate's lines begin
// with "Gen-1-1-").
QStringList referencesIn(const QString& text) {
    static const QRegularExpression label(QStringLiteral("\\b((?:[1-3] ?)?[A-Z][a-z]{1,3})(?: (\\d+):(\\d+)\\b|-(\\d+)-(\\d+)-)"));
    QStringList out;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool dashed = m.captured(2).isEmpty();
        out << QStringLiteral("%1 %2:%3").arg(m.captured(1), m.captured(dashed ? 4 : 2), m.captured(dashed ? 5 : 3));
    }
    return out;
}

// A result line's reference: up to the first blank after its first ":".
QString referenceOfLine(const QString& line) {
    const int colon = line.indexOf(QLatin1Char(':'));
    const int blank = colon < 0 ? -1 : line.indexOf(QLatin1Char(' '), colon);
    return (blank < 0 ? line : line.left(blank)).trimmed();
}

}  // namespace

class AnswerOracleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    frmMain* main_ = nullptr;
    QList<MessageRequest> messages_;
    QJsonArray cases_;

    QString scratchPage() const { return user_->filePath(QStringLiteral("modules/TC/temp.htm")); }

    // The oracle's answers for one window, as rows.
    void rowsFor(const QString& window) {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("verses");
        QTest::addColumn<QStringList>("references");
        int rows = 0;
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            if (c["window"].toString() != window) continue;
            QStringList refs;
            for (const QJsonValue& r : c["references"].toArray()) refs << r.toString();
            const QString name = QStringLiteral("%1 %2: %3").arg(c["version"].toString(), c["kind"].toString(), c["typed"].toString());
            QTest::newRow(name.toUtf8().constData())
                << window << c["version"].toString() << c["kind"].toString() << c["typed"].toString() << c["occurrences"].toInt() << c["verses"].toInt() << refs;
            ++rows;
        }
        QVERIFY2(rows > 0, qPrintable("the oracle wrote no answer for " + window));
    }

    // The main window's key of a menu item, pressed in the main window.
    void pressKeyOf(const char* item) {
        main_->activateWindow();
        QTRY_VERIFY(main_->isActiveWindow());
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        QAction* action = main_->menuItem(QString::fromLatin1(item));
        QVERIFY2(action && !action->shortcut().isEmpty(), item);
        QTest::keySequence(main_, action->shortcut());
    }

    // Clicks into an editable list of texts and types the text's name over what it shows.
    static void typeVersion(QComboBox* box, const QString& version) {
        QLineEdit* edit = box->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(edit, version);
    }

    static void typeAndEnter(QLineEdit* box, const QString& word) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typing::typeUnicode(box, word);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The concordance page last written: its counts and the references of its verses.
    Shown scratchShown() const {
        Shown shown;
        QFile file(scratchPage());
        if (!file.open(QIODevice::ReadOnly)) return shown;
        const QString text = QTextDocumentFragment::fromHtml(toQt(file.readAll().toStdString())).toPlainText();
        readCounts(text, shown);
        shown.references = referencesIn(text);
        return shown;
    }

    void compare(const Shown& shown) {
        QFETCH(int, occurrences);
        QFETCH(int, verses);
        QFETCH(QStringList, references);
        // "occurrences/verses"
        QCOMPARE(QStringLiteral("%1/%2").arg(shown.occurrences).arg(shown.verses),
                 QStringLiteral("%1/%2").arg(occurrences).arg(verses));
        // The lists may name a book by another key than the file's label ("Jea" listed as "Joh"):
        // each book of the file stands for one book of the list, the same throughout.
        QCOMPARE(shown.references.size(), references.size());
        QHash<QString, QString> bookOf, fileBookOf;
        for (int i = 0; i < references.size(); ++i) {
            const int cut = references[i].lastIndexOf(QLatin1Char(' ')), shownCut = shown.references[i].lastIndexOf(QLatin1Char(' '));
            const QString book = references[i].left(cut), shownBook = shown.references[i].left(shownCut);
            QCOMPARE(shown.references[i].mid(shownCut + 1), references[i].mid(cut + 1));
            QCOMPARE(bookOf.value(book, shownBook), shownBook);
            QCOMPARE(fileBookOf.value(shownBook, book), book);
            bookOf[book] = shownBook;
            fileBookOf[shownBook] = book;
        }
    }

private slots:
    void initTestCase() {
        const QString answers = qEnvironmentVariable("ORVANEL_ORACLE_ANSWERS");
        QFile file(answers);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("no oracle answers at \"" + answers + "\" (ORVANEL_ORACLE_ANSWERS)"));
        cases_ = QJsonDocument::fromJson(file.readAll()).object()["cases"].toArray();
        QVERIFY(!cases_.isEmpty());
        setMessageHook([this](const MessageRequest& m) { messages_ << m; });
        // The search box asks before searching a word shorter than three letters.
        setQuestionHook([](const QuestionRequest&) { return QMessageBox::Yes; });
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        main_ = Forms::frmMain();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void init() {
        messages_.clear();
        QFile::remove(scratchPage());
    }

    void cleanup() {
        for (QMdiSubWindow* sub : main_->childWindows()) sub->close();
        if (Forms::isLoaded<frmVoruDurodu>()) Forms::get<frmVoruDurodu>()->close();
        if (Forms::isLoaded<frmConcord>()) Forms::get<frmConcord>()->close();
        if (Forms::isLoaded<frmRecherche>()) Forms::get<frmRecherche>()->close();
        QTest::qWait(20);
    }

    void cleanupTestCase() {
        setMessageHook({});
        setQuestionHook({});
        Forms::unloadAll();
    }

    // Ctrl+Z: the text typed into the list of texts, the word into the search box, Enter.
    void listConcordance_data() { rowsFor(QStringLiteral("list")); }
    void listConcordance() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        pressKeyOf("mnuConcordance");
        QTRY_VERIFY(Forms::isLoaded<frmVoruDurodu>() && Forms::get<frmVoruDurodu>()->isVisible());
        frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
        typeVersion(w->cboVersion, version);
        typeAndEnter(w->txtRecherche, typed);
        Shown shown;
        readCounts(w->lblResultat->text(), shown);
        for (int i = 0; i < w->lstResultat->count(); ++i) shown.references << referenceOfLine(w->lstResultat->item(i)->text());
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("count label: " + w->lblResultat->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // F8: the concordance page of the word in the chosen text.
    void concordancePage_data() { rowsFor(QStringLiteral("page")); }
    void concordancePage() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        pressKeyOf("mnuLinearGlossorOuvrir");
        QTRY_VERIFY(Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible());
        frmConcord* w = Forms::get<frmConcord>();
        w->printRequested = [] {};
        typeVersion(w->cboChoix, version);
        typeAndEnter(w->txtMots, typed);
        QTRY_VERIFY2(QFile::exists(scratchPage()), "no concordance page written");
        compare(scratchShown());
        QVERIFY(messages_.isEmpty());
    }

    // Ctrl+M: all the words, over the whole Bible, whole words only; the summary's occurrences and
    // passages, and the verses listed.
    void multiCriteriaSearch_data() { rowsFor(QStringLiteral("multi")); }
    void multiCriteriaSearch() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        pressKeyOf("mnuRechercherCriteres");
        QTRY_VERIFY(Forms::isLoaded<frmRecherche>() && Forms::get<frmRecherche>()->isVisible());
        frmRecherche* w = Forms::get<frmRecherche>();
        typeVersion(w->cboversion, version);
        QTest::mouseClick(w->optTous, Qt::LeftButton, {}, QPoint(6, w->optTous->height() / 2));
        QTest::mouseClick(w->optBible, Qt::LeftButton, {}, QPoint(6, w->optBible->height() / 2));
        if (w->chkPartiel->isChecked()) QTest::mouseClick(w->chkPartiel, Qt::LeftButton, {}, QPoint(6, w->chkPartiel->height() / 2));
        QVERIFY(w->optTous->isChecked() && w->optBible->isChecked() && !w->chkPartiel->isChecked());
        typeAndEnter(w->txtMots, typed);
        Shown shown;
        static const QRegularExpression summary(QStringLiteral("(\\d+) occurrences?, +(\\d+) passages? trouvés?"));
        if (const QRegularExpressionMatch m = summary.match(w->lblResultat->text()); m.hasMatch()) {
            shown.occurrences = m.captured(1).toInt();
            shown.verses = m.captured(2).toInt();
        }
        for (const QString& line : w->resultats->stringList()) shown.references << referenceOfLine(line);
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("summary: " + w->lblResultat->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // The main window's search box with a version prefix ("lsg ", "na ", "lxx ", "vul ", "tm "): the
    // concordance page in a document window of its own.
    void searchBox_data() { rowsFor(QStringLiteral("searchbox")); }
    void searchBox() {
        QFETCH(QString, typed);
        main_->chkFenetres->setChecked(false);
        main_->activateWindow();
        QTRY_VERIFY(main_->isActiveWindow());
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        main_->txtRecherche->selectAll();
        typing::typeText(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY2(QFile::exists(scratchPage()), "no concordance page written");
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        compare(scratchShown());
        QVERIFY(messages_.isEmpty());
    }
};

ORVANEL_UI_TEST_MAIN(AnswerOracleTest)
#include "answer_oracle_test.moc"
