// Every search window's answer against the oracle's: tests/oracle/oracle.py reads the data files
// on its own, draws its words from the texts (a word that begins or ends another, after an
// elision, first and last of a verse, before punctuation, with a final letter, a lemma or code the
// text lacks, a word absent) and writes what each window must show; ctest runs it first and names
// its file in ORVANEL_ORACLE_ANSWERS. Here each word is typed into its window as the user does,
// the window reached by its key in the main window, and the counts and verses it shows are
// compared with the oracle's.
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmRWP.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/library/frmHE.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/platform/webbrowser.h"
#include "ui/query/frmRequete.h"
#include "ui/studytools/frmPrint.h"
#include "ui/wordstudy/frmRoot.h"
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/wordstudy/frmMorphoLex.h"
#include "ui/wordstudy/frmZarudov.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "typing.h"
#include "web_test_helpers.h"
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
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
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

// "12 occurrences dans 9 versets", "1 occurrence dans 1 passage", " 3 occ /  2 versets.", "4 occ.
// dans 2 versets": the first count line of a text.
void readCounts(const QString& text, Shown& shown) {
    static const QRegularExpression counts(
        QStringLiteral("(\\d+) (?:occurrences?,? dans|occ +/|occ\\. dans) +(\\d+) (?:versets?|passages?)"));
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
    QStringList questions_;
    QJsonArray cases_;
    // What was counted and the term -> each answer shown -> the windows that showed it.
    QHash<QString, QHash<QString, QStringList>> answersOf_;

    QString scratchPage() const { return user_->filePath(QStringLiteral("modules/TC/temp.htm")); }

    // The occurrence chart on screen, if one is.
    static QChartView* chartWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<QChartView*>(w); view && view->objectName() == "occurrenceChart") return view;
        return nullptr;
    }

    // The oracle's row of a passage reader.
    QJsonObject row(const QString& window, const QString& book, const QString& chapter, const QString& verse) const {
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            if (c["window"].toString() == QLatin1String("passage-") + window && c["book"].toString() == book &&
                QString::number(c["chapter"].toInt()) == chapter && QString::number(c["verse"].toInt()) == verse)
                return c;
        }
        return {};
    }

    // The oracle's answers for one window, as rows.
    void rowsFor(const QString& window) {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("verses");
        QTest::addColumn<QStringList>("references");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("term");
        int rows = 0;
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            if (c["window"].toString() != window) continue;
            QStringList refs;
            for (const QJsonValue& r : c["references"].toArray()) refs << r.toString();
            const QString name = QStringLiteral("%1 %2: %3").arg(c["version"].toString(), c["kind"].toString(), c["typed"].toString());
            QTest::newRow(name.toUtf8().constData())
                << window << c["version"].toString() << c["kind"].toString() << c["typed"].toString() << c["occurrences"].toInt() << c["verses"].toInt() << refs
                << c["counts"].toString() << c["term"].toString();
            ++rows;
        }
        QVERIFY2(rows > 0, qPrintable("the oracle wrote no answer for " + window));
    }

    // The main window given the keys. A window it owns that has them makes it count as active
    // for the window system already: wait until the program's keys are the main window's.
    // A window that just closed gives the keys back to the window it was opened from for a
    // moment: asked again until the main window has them.
    void bringMainForward() {
        for (int i = 0; i < 20 && QApplication::activeWindow() != main_; ++i) {
            main_->activateWindow();
            (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == main_; }, 500);
        }
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main_));
    }

    // The main window's key of a menu item, pressed in the main window.
    void pressKeyOf(const char* item) {
        bringMainForward();
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        QAction* action = main_->menuItem(QString::fromLatin1(item));
        QVERIFY2(action && !action->shortcut().isEmpty(), item);
        QTest::keySequence(main_, action->shortcut());
    }

    // Selects a box's text by the keys that select in every window (Ctrl+A is a command of some).
    static void selectLine(QWidget* box) {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    }

    // Clicks into an editable list of texts and types the text's name over what it shows.
    static void typeVersion(QComboBox* box, const QString& version) {
        QLineEdit* edit = box->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        selectLine(edit);
        typing::typeUnicode(edit, version);
    }


    static void typeInto(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        selectLine(box);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The main window's version, book, chapter and verse typed into its selectors.
    void typePassage(const QString& version, const QString& book, const QString& chapter, const QString& verse) {
        bringMainForward();
        typeVersion(main_->cboVersions, version);
        typeVersion(main_->cboLivre, book);
        typeVersion(main_->cboChapitre, chapter);
        typeVersion(main_->cboverset, verse);
    }

    // The analysis window, opened by the bar's « Analyse » unless on screen.
    frmBible* openAnalysis() {
        if (!Forms::isLoaded<frmBible>() || !Forms::get<frmBible>()->isVisible()) {
            bringMainForward();
            QWidget* button = main_->tbToolBar->widgetForAction(main_->toolBarButton(QStringLiteral("Analyse")));
            if (button) QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            (void)QTest::qWaitFor([] { return Forms::isLoaded<frmBible>() && Forms::get<frmBible>()->isVisible(); });
        }
        frmBible* w = Forms::get<frmBible>();
        w->activateWindow();
        (void)QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
        return w;
    }

    // One of two option buttons of a group, chosen with Tab and the arrow keys.
    static void chooseByKeyboard(QRadioButton* first, QRadioButton* second, QRadioButton* target) {
        // The keys are the window's, as the user sees them (its title bar lit) before pressing Tab:
        // on a busy machine the window manager gives them some time after the window shows.
        QWidget* window = first->window();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 10000);
        for (int i = 0; i < 60 && QApplication::focusWidget() != first && QApplication::focusWidget() != second; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : first->window(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == first || QApplication::focusWidget() == second, "no option reached by Tab");
        QTest::keyClick(QApplication::focusWidget(), target == second ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(target->isChecked());
    }

    static void typeAndEnter(QLineEdit* box, const QString& word) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        selectLine(box);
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
        QFETCH(QString, window);
        QFETCH(QString, version);
        QFETCH(QString, counts);
        QFETCH(QString, term);
        // Kept for the check that one term gets one answer wherever the same thing is counted.
        answersOf_[counts + QStringLiteral(" | ") + term][QStringLiteral("%1/%2").arg(shown.occurrences).arg(shown.verses)]
            << window + QLatin1Char(' ') + version;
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

    // The main window brought forward, `typed` typed over its search box's text, then Enter.
    void searchInTheMainBox(const QString& typed) {
        bringMainForward();
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        main_->txtRecherche->selectAll();
        typing::typeText(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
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
        setQuestionHook([this](const QuestionRequest& q) {
            questions_ << q.text;
            return QMessageBox::Yes;
        });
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
        if (Forms::isLoaded<frmDicoGrNT>()) Forms::get<frmDicoGrNT>()->close();
        if (Forms::isLoaded<frmDicoHebreu>()) Forms::get<frmDicoHebreu>()->close();
        if (Forms::isLoaded<frmMorphoLex>()) Forms::get<frmMorphoLex>()->close();
        if (Forms::isLoaded<frmZarudov>()) Forms::get<frmZarudov>()->close();
        if (Forms::isLoaded<frmWTM>()) Forms::get<frmWTM>()->close();
        if (Forms::isLoaded<frmRoot>()) Forms::get<frmRoot>()->close();
        if (Forms::isLoaded<frmRequete>()) Forms::get<frmRequete>()->close();
        if (Forms::isLoaded<frmPrint>()) Forms::unload<frmPrint>();
        while (QChartView* chart = chartWindow()) delete chart;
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

    // Ctrl+M: all the words, over the whole Bible (the Old Testament for the Masoretic text), whole
    // words only; the summary's occurrences (the Masoretic text's counts none) and passages, and
    // the verses listed.
    void multiCriteriaSearch_data() { rowsFor(QStringLiteral("multi")); }
    void multiCriteriaSearch() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        pressKeyOf("mnuRechercherCriteres");
        QTRY_VERIFY(Forms::isLoaded<frmRecherche>() && Forms::get<frmRecherche>()->isVisible());
        frmRecherche* w = Forms::get<frmRecherche>();
        typeVersion(w->cboversion, version);
        QRadioButton* range = w->optBible->isEnabled() ? w->optBible : w->optAT;
        QTest::mouseClick(w->optTous, Qt::LeftButton, {}, QPoint(6, w->optTous->height() / 2));
        QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(6, range->height() / 2));
        if (w->chkPartiel->isChecked()) QTest::mouseClick(w->chkPartiel, Qt::LeftButton, {}, QPoint(6, w->chkPartiel->height() / 2));
        QVERIFY(w->optTous->isChecked() && range->isChecked() && !w->chkPartiel->isChecked());
        typeAndEnter(w->txtMots, typed);
        Shown shown;
        static const QRegularExpression summary(QStringLiteral("(?:(\\d+) occurrences?, +)?(\\d+) passages? trouvés?"));
        if (const QRegularExpressionMatch m = summary.match(w->lblResultat->text()); m.hasMatch()) {
            if (m.capturedLength(1) > 0) shown.occurrences = m.captured(1).toInt();
            shown.verses = m.captured(2).toInt();
        }
        for (const QString& line : w->resultats->stringList()) shown.references << referenceOfLine(line);
        if (shown.verses < 0) QVERIFY2(false, qPrintable("summary: " + w->lblResultat->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // The bottom bar's statistics button after the word searched in the search box with its
    // version prefix: the verses it charts (the scratch list the chart reads) and the chart's sum.
    void statistics_data() { rowsFor(QStringLiteral("stats")); }
    void statistics() {
        QFETCH(QString, typed);
        const QString scratch = user_->filePath(QStringLiteral("tools/temp.txt"));
        QFile::remove(scratch);
        searchInTheMainBox(typed);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        QTest::mouseClick(main_->btnStats, Qt::LeftButton, {}, main_->btnStats->rect().center());
        QTRY_VERIFY2(QFile::exists(scratch), "no list charted");
        QChartView* chart = nullptr;
        QTRY_VERIFY((chart = chartWindow()) != nullptr);
        Shown shown;
        auto* series = qobject_cast<QBarSeries*>(chart->chart()->series().first());
        qreal sum = 0;
        for (int i = 0; i < series->barSets().first()->count(); ++i) sum += series->barSets().first()->at(i);
        shown.verses = qRound(sum);
        QFile file(scratch);
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) shown.references << referenceOfLine(QString::fromLatin1(line));
        compare(shown);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
    }

    // The main window's search box with a version prefix ("lsg ", "na ", "lxx ", "vul ", "tm "): the
    // concordance page in a document window of its own.
    void searchBox_data() { rowsFor(QStringLiteral("searchbox")); }
    void searchBox() {
        QFETCH(QString, typed);
        main_->chkFenetres->setChecked(false);
        searchInTheMainBox(typed);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY2(QFile::exists(scratchPage()), "no concordance page written");
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        compare(scratchShown());
        QVERIFY(messages_.isEmpty());
    }

    // The bottom bar's results button: the version typed into the main window's list, the word
    // into its search box, a click on the button; the counts and the compact list of the page it
    // writes ("Genèse 1:1,  1:3, Exode 3:4": a reference without its book is in the book before).
    void resultList_data() { rowsFor(QStringLiteral("resultlist")); }
    void resultList() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        const QString page = user_->filePath(QStringLiteral("modules/TC/temp.html"));
        QFile::remove(page);
        bringMainForward();
        typeVersion(main_->cboVersions, version);
        QCOMPARE(main_->cboVersions->currentText(), version);
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        main_->txtRecherche->selectAll();
        typing::typeUnicode(main_->txtRecherche, typed);
        QTest::mouseClick(main_->Command3, Qt::LeftButton);
        QTRY_VERIFY2(QFile::exists(page), "no result list written");
        QTRY_VERIFY(!main_->childWindows().isEmpty());
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QTextDocumentFragment::fromHtml(toQt(file.readAll().toStdString())).toPlainText();
        Shown shown;
        readCounts(text, shown);
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("result list: " + text));
        static const QRegularExpression listed(QStringLiteral("versets?(?: \\([^)]*\\))? : (.*)\\.\\s*$"));
        static const QRegularExpression whole(QStringLiteral("^(.*\\S) (\\d+:\\d+)$"));
        QString book;
        for (const QString& item : listed.match(text).captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString ref = item.trimmed();
            if (const QRegularExpressionMatch m = whole.match(ref); m.hasMatch()) {
                book = m.captured(1);
                shown.references << ref;
            } else {
                shown.references << book + QLatin1Char(' ') + ref;
            }
        }
        compare(shown);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_.first().text));
    }

    // Ctrl+G: the Greek word typed into the dictionary's box, Enter; the count under the entry
    // and the verses listed.
    void greekDictionary_data() { rowsFor(QStringLiteral("greekdict")); }
    void greekDictionary() {
        QFETCH(QString, typed);
        pressKeyOf("mnuDicoGF");
        QTRY_VERIFY(Forms::isLoaded<frmDicoGrNT>() && Forms::get<frmDicoGrNT>()->isVisible());
        frmDicoGrNT* w = Forms::get<frmDicoGrNT>();
        if (w->Check1->text() != QStringLiteral("grec > français"))
            QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
        QCOMPARE(w->Check1->text(), QStringLiteral("grec > français"));
        typeAndEnter(w->txtRecherche, typed);
        Shown shown;
        readCounts(w->Label6->text(), shown);
        for (int i = 0; i < w->lstRefs->count(); ++i) shown.references << referenceOfLine(w->lstRefs->item(i)->text());
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("count label: " + w->Label6->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // Ctrl+H: the Hebrew word typed in the OLB letters the box's font draws as Hebrew, Enter.
    void hebrewDictionary_data() { rowsFor(QStringLiteral("hebdict")); }
    void hebrewDictionary() {
        QFETCH(QString, typed);
        pressKeyOf("mnuDicoHF");
        QTRY_VERIFY(Forms::isLoaded<frmDicoHebreu>() && Forms::get<frmDicoHebreu>()->isVisible());
        frmDicoHebreu* w = Forms::get<frmDicoHebreu>();
        if (w->Check1->text() != QStringLiteral("hébreu > français"))
            QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(6, w->Check1->height() / 2));
        QCOMPARE(w->Check1->text(), QStringLiteral("hébreu > français"));
        typeAndEnter(w->txtRecherche, typed);
        Shown shown;
        readCounts(w->lblOcc->text(), shown);
        for (int i = 0; i < w->lstRefs->count(); ++i) shown.references << referenceOfLine(w->lstRefs->item(i)->text());
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("count label: " + w->lblOcc->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // Ctrl+S: a form typed into Zarudov's box without accents (as Zarudov asks), Enter, « + » and
    // « Voir toutes les formes de ce mot »: the Morph Glossor's forms of the lemma, and for the
    // form it selects the occurrences and verses of that form in the text.
    void morphGlossorForms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("forms");
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            if (c["window"].toString() != QLatin1String("morph")) continue;
            const QString name = QStringLiteral("%1: %2").arg(c["kind"].toString(), c["typed"].toString());
            QTest::newRow(name.toUtf8().constData()) << c["typed"].toString() << c["forms"].toObject();
        }
    }
    void morphGlossorForms() {
        QFETCH(QString, typed);
        QFETCH(QJsonObject, forms);
        pressKeyOf("mnuZarudov");
        QTRY_VERIFY(Forms::isLoaded<frmZarudov>() && Forms::get<frmZarudov>()->isVisible());
        QPointer<frmZarudov> z = Forms::get<frmZarudov>();
        QTest::mouseClick(z->txtMot1, Qt::LeftButton, {}, z->txtMot1->rect().center());
        QTest::keyClicks(z->txtMot1, typed);
        questions_.clear();
        QTest::keyClick(z->txtMot1, Qt::Key_Return);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_.first().text));
        QVERIFY2(questions_.isEmpty(), qPrintable(typed + " is in the text, yet Zarudov asks: " + questions_.join(' ')));
        QVERIFY(z);
        if (z->lblplus->isVisible()) QTest::mouseClick(z->lblplus, Qt::LeftButton, {}, z->lblplus->rect().center());
        QTRY_VERIFY(z->Label9->isVisible());
        QTest::mouseClick(z->Label9, Qt::LeftButton, {}, z->Label9->rect().center());
        QTRY_VERIFY(Forms::isLoaded<frmMorphoLex>() && Forms::get<frmMorphoLex>()->isVisible());
        frmMorphoLex* w = Forms::get<frmMorphoLex>();
        // The forms, letters only (the Bwgrkn signs and breathings set aside).
        const auto bare = [](const QString& form) {
            QString out;
            for (const QChar c : form)
                if (QStringLiteral("abgdezhqiklmnxoprsjtufcyw").contains(c.toLower()) && c != QLatin1Char('V')) out += c.toLower();
            return out;
        };
        QStringList listed;
        for (int i = 0; i < w->lstMots->count(); ++i) listed << bare(w->lstMots->item(i)->text());
        listed.sort();
        QCOMPARE(listed, forms.keys());
        QCOMPARE(w->lblNombreForme->text(), QStringLiteral("%1 forme%2").arg(forms.size()).arg(forms.size() > 1 ? "s" : ""));
        QVERIFY(w->lstMots->currentItem());
        const QString selected = bare(w->lstMots->currentItem()->text());
        const QJsonObject expected = forms[selected].toObject();
        Shown shown;
        readCounts(w->lblNombre->text(), shown);
        for (int i = 0; i < w->lstResultats->count(); ++i) shown.references << referenceOfLine(w->lstResultats->item(i)->text());
        const QString answer = QStringLiteral("%1/%2").arg(shown.occurrences).arg(shown.verses);
        QString greek;
        for (const QChar c : selected) greek += QString::fromUtf8("αβγδεζηθικλμνξοπρσςτυφχψω").at(QStringLiteral("abgdezhqiklmnxoprsjtufcyw").indexOf(c));
        answersOf_[QStringLiteral("NA27 text, whole words | ") + greek][answer] << QStringLiteral("morph NA27");
        QCOMPARE(answer, QStringLiteral("%1/%2").arg(expected["occurrences"].toInt()).arg(expected["verses"].toInt()));
        QCOMPARE(shown.references.size(), expected["references"].toArray().size());
        QVERIFY(messages_.isEmpty());
    }

    // The analysis window, opened by the bar's « Analyse »: the text, book, chapter and verse typed
    // into its boxes, Enter. A passage the text holds is shown without a word said; one it lacks
    // is said, naming the passage typed, and nothing is shown.
    void analysisPassage_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("firstWord");
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            if (c["window"].toString() != QLatin1String("passage")) continue;
            const QString chapter = QString::number(c["chapter"].toInt()), verse = QString::number(c["verse"].toInt());
            const QString name = QStringLiteral("%1 %2: %3 %4:%5").arg(c["version"].toString(), c["kind"].toString(), c["book"].toString(), chapter, verse);
            QTest::newRow(name.toUtf8().constData()) << c["version"].toString() << c["book"].toString() << chapter << verse
                                                     << c["present"].toBool() << c["first word"].toString();
        }
    }
    void analysisPassage() {
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(bool, present);
        QFETCH(QString, firstWord);
        if (!Forms::isLoaded<frmBible>() || !Forms::get<frmBible>()->isVisible()) {
            bringMainForward();
            QWidget* button = main_->tbToolBar->widgetForAction(main_->toolBarButton(QStringLiteral("Analyse")));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QTRY_VERIFY(Forms::isLoaded<frmBible>() && Forms::get<frmBible>()->isVisible());
        }
        frmBible* w = Forms::get<frmBible>();
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        typeVersion(w->cboVersion, version);
        typeVersion(w->cboLivre, book);
        QTest::mouseClick(w->txtChapitre, Qt::LeftButton, {}, w->txtChapitre->rect().center());
        selectLine(w->txtChapitre);
        QTest::keyClicks(w->txtChapitre, chapter);
        messages_.clear();
        QTest::mouseClick(w->txtVerset, Qt::LeftButton, {}, w->txtVerset->rect().center());
        selectLine(w->txtVerset);
        QTest::keyClicks(w->txtVerset, verse);
        QTest::keyClick(w->txtVerset, Qt::Key_Return);
        QCoreApplication::processEvents();
        QStringList said;
        for (const MessageRequest& m : messages_) said << m.text;
        const QString passage = QStringLiteral("%1 %2:%3").arg(book, chapter, verse);
        if (present) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
            const QString shown = w->txtPassage->toPlainText();
            QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(passage + " shows nothing"));
            if (!firstWord.isEmpty()) QVERIFY2(shown.contains(firstWord), qPrintable(passage + " shows: " + shown.left(80)));
        } else {
            QVERIFY2(!said.isEmpty(), qPrintable(passage + " is not in the text, and nothing is said"));
            QVERIFY2(said.last().contains(passage) && said.last().contains(QStringLiteral("n'existe pas")), qPrintable(said.join('\n')));
            QCOMPARE(w->txtPassage->toPlainText().trimmed(), QString());
        }
    }


    // The main window's "Analyse morphologique" on a verse typed into its selectors: the
    // Westminster window lists the verse's words; a click on one shows its count « occ. ».
    void westminsterCounts_data() { rowsFor(QStringLiteral("westminster")); }
    void westminsterCounts() {
        QFETCH(QString, typed);
        QFETCH(QString, kind);
        QJsonObject row;
        for (const QJsonValue& v : cases_)
            if (v.toObject()["window"].toString() == QLatin1String("westminster") && v.toObject()["kind"].toString() == kind) row = v.toObject();
        typePassage(QStringLiteral("BHS"), row["book"].toString(), row["chapter"].toString(), row["verse"].toString());
        QTest::mouseClick(main_->Command11, Qt::LeftButton, {}, main_->Command11->rect().center());
        QTRY_VERIFY(Forms::isLoaded<frmWTM>() && Forms::get<frmWTM>()->isVisible());
        frmWTM* w = Forms::get<frmWTM>();
        QListWidgetItem* item = nullptr;
        QStringList listed;
        for (int i = 0; i < w->lstBHS2->count(); ++i) {
            listed << w->lstBHS2->item(i)->text();
            // The list shows the text's maqqef as a hyphen.
            if (w->lstBHS2->item(i)->text().trimmed() == QString(typed).replace(QChar(0x0192), QLatin1Char('-')))
                item = w->lstBHS2->item(i);
        }
        QVERIFY2(item, qPrintable(typed + " not among: " + listed.join(' ')));
        w->lstBHS2->scrollToItem(item);
        QTest::mouseClick(w->lstBHS2->viewport(), Qt::LeftButton, {}, w->lstBHS2->visualItemRect(item).center());
        QTRY_VERIFY(!w->lblNbOcc->text().isEmpty());
        // A token of two words joined by a maqqef: the word read first by its first lemma.
        if (row["lemma"].toString() == QLatin1String("first")) {
            QVERIFY(w->lstLemme->count() > 1);
            w->lblNbOcc->clear();
            QTest::mouseClick(w->lstLemme->viewport(), Qt::LeftButton, {}, w->lstLemme->visualItemRect(w->lstLemme->item(0)).center());
            QTRY_VERIFY(!w->lblNbOcc->text().isEmpty());
        }
        Shown shown;
        readCounts(w->lblNbOcc->text(), shown);
        // The references are the dictionary's, whose count the window copies.
        frmDicoHebreu* dictionary = Forms::get<frmDicoHebreu>();
        for (int i = 0; i < dictionary->lstRefs->count(); ++i) shown.references << referenceOfLine(dictionary->lstRefs->item(i)->text());
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("count label: " + w->lblNbOcc->text()));
        compare(shown);
        QVERIFY(messages_.isEmpty());
    }

    // Ctrl+Y: the script and the way of matching clicked, the letters typed, « Go »: the words
    // listed and their number.
    void rootFinder_data() {
        rowsFor(QStringLiteral("root"));
    }
    void rootFinder() {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        QFETCH(QString, kind);
        QFETCH(QStringList, references);
        QString mode;
        for (const QJsonValue& v : cases_)
            if (v.toObject()["window"].toString() == QLatin1String("root") && v.toObject()["kind"].toString() == kind &&
                v.toObject()["version"].toString() == version)
                mode = v.toObject()["mode"].toString();
        pressKeyOf("mnuRoot");
        QTRY_VERIFY(Forms::isLoaded<frmRoot>() && Forms::get<frmRoot>()->isVisible());
        frmRoot* w = Forms::get<frmRoot>();
        QRadioButton* script = version == QLatin1String("Grec") ? w->optGrec : w->Option1;
        QRadioButton* other = script == w->optGrec ? w->Option1 : w->optGrec;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The script clicked, then clicked again: a click on the chosen script keeps it.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(script, Qt::LeftButton, {}, script->rect().center());
            QVERIFY2(script->isChecked() && !other->isChecked(), qPrintable(QStringLiteral("click %1").arg(click + 1)));
        }
        if (w->optLSJ->isChecked()) QTest::mouseClick(w->optLSJ, Qt::LeftButton, {}, QPoint(6, w->optLSJ->height() / 2));
        if (!w->optOcc->isChecked()) chooseByKeyboard(w->optOcc, w->optNbr, w->optOcc);
        const QList<QListWidgetItem*> modes = w->lstChoix->findItems(mode, Qt::MatchExactly);
        QVERIFY2(modes.size() == 1, qPrintable(mode));
        QTest::mouseClick(w->lstChoix->viewport(), Qt::LeftButton, {}, w->lstChoix->visualItemRect(modes[0]).center());
        QTest::mouseClick(w->txtMot, Qt::LeftButton, {}, w->txtMot->rect().center());
        selectLine(w->txtMot);
        QTest::keyClicks(w->txtMot, typed);
        QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
        QStringList listed;
        for (int i = 0; i < w->lstRoot->count(); ++i) listed << w->lstRoot->item(i)->text();
        QCOMPARE(listed, references);
        static const QRegularExpression found(QStringLiteral("^ *(\\d+) mots? trouvés?\\.$"));
        const QRegularExpressionMatch m = found.match(w->lblOcc->text());
        QVERIFY2(m.hasMatch(), qPrintable(w->lblOcc->text()));
        QCOMPARE(m.captured(1).toInt(), references.size());
        QVERIFY(messages_.isEmpty());

        // « nbr occ », reached by the keyboard (its frame lies below the window's edge): a click
        // on each word listed shows its number of occurrences in the text.
        QJsonObject numbers;
        for (const QJsonValue& v : cases_)
            if (v.toObject()["window"].toString() == QLatin1String("root") && v.toObject()["kind"].toString() == kind &&
                v.toObject()["version"].toString() == version)
                numbers = v.toObject()["numbers"].toObject();
        if (w->lstRoot->count() == 0) return;
        chooseByKeyboard(w->optOcc, w->optNbr, w->optNbr);
        for (int i = 0; i < w->lstRoot->count(); ++i) {
            QListWidgetItem* word = w->lstRoot->item(i);
            w->lstRoot->scrollToItem(word);
            QTest::mouseClick(w->lstRoot->viewport(), Qt::LeftButton, {}, w->lstRoot->visualItemRect(word).center());
            QCOMPARE(w->lblOcc->text() + QStringLiteral(" | ") + word->text(),
                     numbers[word->text()].toString() + QStringLiteral(" | ") + word->text());
        }
        chooseByKeyboard(w->optOcc, w->optNbr, w->optOcc);
    }

    // Ctrl+R on NA27: the query typed, « Rechercher »: the verses listed and « N versets. ».
    void queryWindow_data() { rowsFor(QStringLiteral("query")); }
    void queryWindow() {
        QFETCH(QString, typed);
        pressKeyOf("mnuRequete");
        QTRY_VERIFY(Forms::isLoaded<frmRequete>() && Forms::get<frmRequete>()->isVisible());
        frmRequete* w = Forms::get<frmRequete>();
        typeVersion(w->cboVersion, QStringLiteral("NA27"));
        if (w->optAssistant->isChecked()) QTest::mouseClick(w->optAssistant, Qt::LeftButton, {}, QPoint(6, w->optAssistant->height() / 2));
        QTest::mouseClick(w->txtSyntaxe, Qt::LeftButton, {}, w->txtSyntaxe->rect().center());
        selectLine(w->txtSyntaxe);
        QTest::keyClicks(w->txtSyntaxe, typed);
        QTest::mouseClick(w->btnRecherche, Qt::LeftButton, {}, w->btnRecherche->rect().center());
        Shown shown;
        static const QRegularExpression count(QStringLiteral("^(\\d+) versets?\\."));
        const QRegularExpressionMatch m = count.match(w->lblAide->text());
        QVERIFY2(m.hasMatch(), qPrintable(w->lblAide->text()));
        shown.occurrences = shown.verses = m.captured(1).toInt();
        for (int i = 0; i < w->lstResultat->count(); ++i) shown.references << referenceOfLine(w->lstResultat->item(i)->text());
        compare(shown);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_.first().text));
    }

    // The search box on the Talmud ("TAL" typed into the main window's list of versions): the
    // result page's counts and lines, the text's commas shown as commas.
    void talmudSearch_data() { rowsFor(QStringLiteral("talmud")); }
    void talmudSearch() {
        QFETCH(QString, typed);
        main_->chkFenetres->setChecked(false);
        bringMainForward();
        typeVersion(main_->cboVersions, QStringLiteral("TAL"));
        QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
        main_->txtRecherche->selectAll();
        typing::typeText(main_->txtRecherche, typed);
        QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY2(QFile::exists(scratchPage()), "no result page written");
        QFile file(scratchPage());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QTextDocumentFragment::fromHtml(toQt(file.readAll().toStdString())).toPlainText();
        Shown shown;
        readCounts(text, shown);
        static const QRegularExpression line(QStringLiteral("\u2022 ([A-Z]{3} \\d+:\\d+)"));
        for (auto it = line.globalMatch(text); it.hasNext();) shown.references << it.next().captured(1);
        if (shown.occurrences < 0) QVERIFY2(false, qPrintable("page: " + text.left(200)));
        compare(shown);
        QVERIFY2(!text.contains(QLatin1Char('~')), qPrintable(text));
        QVERIFY(messages_.isEmpty());
    }

    // Passages that a reader holds or lacks: a held one is shown without a word said, a lacking
    // one is said (a message, or the window's own line), never a blank page.
    void passages_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<bool>("present");
        for (const QJsonValue& v : cases_) {
            const QJsonObject c = v.toObject();
            const QString window = c["window"].toString();
            if (!window.startsWith(QLatin1String("passage-"))) continue;
            const QString chapter = QString::number(c["chapter"].toInt()), verse = QString::number(c["verse"].toInt());
            const QString name = QStringLiteral("%1 %2 %3: %4 %5:%6")
                                     .arg(window.mid(8), c["version"].toString(), c["kind"].toString(), c["book"].toString(), chapter, verse);
            QTest::newRow(name.toUtf8().constData()) << window.mid(8) << c["version"].toString() << c["book"].toString() << chapter << verse << c["present"].toBool();
        }
    }
    void passages() {
        QFETCH(QString, window);
        QFETCH(QString, version);
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        QFETCH(bool, present);
        const QString passage = QStringLiteral("%1 %2:%3").arg(book, chapter, verse);
        const auto said = [this] {
            QStringList out;
            for (const MessageRequest& m : messages_) out << m.text;
            return out.join('\n');
        };
        if (window == QLatin1String("selectors") || window == QLatin1String("searchbox")) {
            main_->chkFenetres->setChecked(false);
            const int before = main_->childWindows().size();
            if (window == QLatin1String("selectors")) {
                typePassage(version, book, chapter, verse);
                QTest::mouseClick(main_->btnGo, Qt::LeftButton, {}, main_->btnGo->rect().center());
            } else {
                typeVersion(main_->cboVersions, version);
                QTest::mouseClick(main_->txtRecherche, Qt::LeftButton);
                main_->txtRecherche->selectAll();
                typing::typeUnicode(main_->txtRecherche, passage);
                QTest::keyClick(main_->txtRecherche, Qt::Key_Return);
            }
            QCoreApplication::processEvents();
            if (present) {
                QVERIFY2(messages_.isEmpty(), qPrintable(said()));
                QTRY_VERIFY(main_->childWindows().size() > before);
            } else {
                QVERIFY2(!messages_.isEmpty(), qPrintable(passage + " is not in the text, and nothing is said"));
                QVERIFY2(said().contains(passage) || said().contains(QStringLiteral("pas disponible")), qPrintable(said()));
                QCOMPARE(main_->childWindows().size(), before);
            }
        } else if (window == QLatin1String("print")) {
            frmBible* bible = openAnalysis();
            typeVersion(bible->cboVersion, version);
            typeVersion(bible->cboLivre, book);
            typeInto(bible->txtChapitre, QStringLiteral("1"));
            typeInto(bible->txtVerset, QStringLiteral("1-2"));
            QTest::keyClick(bible->txtVerset, Qt::Key_Return);
            QTRY_VERIFY(Forms::isLoaded<frmPrint>() && Forms::get<frmPrint>()->isVisible());
            frmPrint* w = Forms::get<frmPrint>();
            messages_.clear();
            // One verse: the same chapter and verse in the first and the last boxes.
            for (const auto& [box, typed] : {std::pair{w->txtChapitre, chapter}, std::pair{w->txtverset, verse},
                                             std::pair{w->txtChapitre2, chapter}, std::pair{w->txtverset2, verse}}) {
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(box, typed);
            }
            QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
            QCoreApplication::processEvents();
            if (present) {
                QTest::qWait(200);
                QVERIFY2(messages_.isEmpty(), qPrintable(said()));
                QVERIFY(!w->rtf->toPlainText().trimmed().isEmpty());
            } else {
                (void)QTest::qWaitFor([&] { return !messages_.isEmpty(); }, 5000);
                QVERIFY2(said().contains(passage) && said().contains(QStringLiteral("introuvable")), qPrintable(passage + ": " + said()));
            }
        } else {
            WebView* view = nullptr;
            if (window == QLatin1String("robertson")) {
                main_->menuItem(QStringLiteral("mnuRWP"))->trigger();
                QTRY_VERIFY(Forms::isLoaded<frmRWP>() && Forms::get<frmRWP>()->isVisible());
                frmRWP* w = Forms::get<frmRWP>();
                typeVersion(w->cboLivre, book);
                typeInto(w->txtChapitre, chapter);
                typeInto(w->txtVerset, verse);
                QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
                view = w->web->webView();
            } else if (window == QLatin1String("hebrewverse")) {
                frmBible* bible = openAnalysis();
                typeVersion(bible->cboVersion, version);
                typeVersion(bible->cboLivre, book);
                typeInto(bible->txtChapitre, QStringLiteral("1"));
                typeInto(bible->txtVerset, QStringLiteral("1"));
                QTest::keyClick(bible->txtVerset, Qt::Key_Return);
                QTRY_VERIFY(Forms::isLoaded<frmWLC>() && Forms::get<frmWLC>()->isVisible());
                frmWLC* w = Forms::get<frmWLC>();
                typeInto(w->txtChapitre, chapter);
                typeInto(w->txtVerset, verse);
                QTest::mouseClick(w->btnGo, Qt::LeftButton, {}, w->btnGo->rect().center());
                view = w->ctlResultat->webView();
            } else {
                QCOMPARE(window, QStringLiteral("eusebius"));
                frmBible* bible = openAnalysis();
                QTest::mouseClick(bible->Command2, Qt::LeftButton, {}, bible->Command2->rect().center());
                QTRY_VERIFY(Forms::isLoaded<frmHE>() && Forms::get<frmHE>()->isVisible());
                frmHE* w = Forms::get<frmHE>();
                typeVersion(w->cboLivre, book);
                typeInto(w->txtChapitre, chapter);
                typeInto(w->txtSection, verse);
                QTest::keyClick(w->txtSection, Qt::Key_Return);
                view = w->ctlRecherche->webView();
            }
            const QString missing = row(window, book, chapter, verse)["missing"].toString();
            const QString shows = row(window, book, chapter, verse)["shows"].toString();
            const QString absent = window != QLatin1String("eusebius") ? passage
                                   : missing == QLatin1String("section")
                                       ? QStringLiteral("La section %1 du chapitre %2 du %3 n'existe pas").arg(verse, chapter, book)
                                       : QStringLiteral("Le chapitre %1 du %2 n'existe pas").arg(chapter, book);
            const auto saysAbsent = [&](const QString& text) {
                return text.contains(absent) && (text.contains(QStringLiteral("Pas de")) || text.contains(QStringLiteral("n'existe pas")));
            };
            QString text;
            (void)QTest::qWaitFor([&] {
                text = webtest::loadedText(view).trimmed();
                return !text.isEmpty() && saysAbsent(text) == !present;
            }, 10000);
            QVERIFY2(!text.isEmpty(), qPrintable(passage + " shows a blank page"));
            QVERIFY2(saysAbsent(text) == !present, qPrintable(passage + ": " + text.left(200)));
            QVERIFY2(text.contains(shows), qPrintable(passage + " lacks \"" + shows + "\": " + text.left(400)));
            QVERIFY2(messages_.isEmpty(), qPrintable(said()));
        }
    }

    // Last: every window that counts the same thing for a term gave it one answer (the windows
    // that count another thing say so in the oracle's file and are kept apart).
    void oneTermOneAnswer() {
        if (answersOf_.isEmpty()) QSKIP("runs after the windows' rows, in the same run");
        int shared = 0;
        QStringList disagreeing;
        for (auto it = answersOf_.cbegin(); it != answersOf_.cend(); ++it) {
            int windows = 0;
            for (const QStringList& w : it.value()) windows += w.size();
            if (windows > 1) ++shared;
            if (it.value().size() <= 1) continue;
            QStringList answers;
            for (auto a = it.value().cbegin(); a != it.value().cend(); ++a) answers << a.key() + " in " + a.value().join(", ");
            disagreeing << it.key() + ": " + answers.join("; ");
        }
        QVERIFY2(shared > 0, "no term was counted by two windows");
        QVERIFY2(disagreeing.isEmpty(), qPrintable(disagreeing.join('\n')));
    }
};

ORVANEL_UI_TEST_MAIN(AnswerOracleTest)
#include "answer_oracle_test.moc"
