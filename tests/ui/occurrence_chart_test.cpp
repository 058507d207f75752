// The occurrence charts: the scratch list counted per book, the chart window and the workbook
// read back from its zip parts, and the statistics buttons of the concordance window.
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/concordance/occurrence_charts.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/search/frmRecherche.h"
#include "typing.h"
#include "window_manager.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QPushButton>
#include <cmath>
#include <numeric>
#include <memory>

using namespace orvanel;
using namespace orvanel::ui;

class OccurrenceChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> user_;
    QList<MessageRequest> messages_;

    static QList<QChartView*> chartWindows() {
        QList<QChartView*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<QChartView*>(w); view && view->objectName() == "occurrenceChart")
                out << view;
        return out;
    }
    static QStringList categories(QChartView* view) {
        const auto axes = view->chart()->axes(Qt::Horizontal);
        return axes.isEmpty() ? QStringList() : qobject_cast<QBarCategoryAxis*>(axes.first())->categories();
    }
    static QList<qreal> values(QChartView* view) {
        auto* series = qobject_cast<QBarSeries*>(view->chart()->series().first());
        QList<qreal> out;
        for (int i = 0; i < series->barSets().first()->count(); ++i) out << series->barSets().first()->at(i);
        return out;
    }
    QString userFile(const QString& relative) const { return user_->path() + "/" + relative; }
    QByteArray zipPart(const QString& part) const {
        QProcess unzip;
        unzip.start("unzip", {"-p", userFile("tools/stats.xlsx"), part});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput();
    }
    void writeList(const QByteArray& list) const {
        QVERIFY(dataFolder().writeWhole("\\tools\\temp.txt", list.toStdString()));
    }

private slots:
    void initTestCase() { setMessageHook([this](const MessageRequest& m) { messages_ << m; }); }

    void init() {
        user_ = std::make_unique<QTemporaryDir>();
        setDataFolder(DataFolder(ORVANEL_SOURCE_DATA_DIR, user_->path().toStdString()));
        messages_.clear();
    }

    void cleanup() {
        for (QChartView* view : chartWindows()) delete view;
        Forms::unloadAll();
    }

    void wholeBibleChartShowsAndSavesTheCounts() {
        writeList("Gen 1:1 \r\nGEN 2:4 \r\nJud 1:3 \r\nJdg 4:4 \r\nTob 1:1 \r\nRev 22:21 \r\n");
        fctGraphLSG();
        QCOMPARE(messages_.size(), 0);
        const auto windows = chartWindows();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isMaximized());
        QVERIFY(!windows[0]->chart()->legend()->isVisible());
        const QStringList labels = categories(windows[0]);
        QCOMPARE(labels.size(), 66);
        QCOMPARE(labels[0], QStringLiteral("Genèse"));
        QCOMPARE(labels[65], QStringLiteral("Apocalypse"));
        auto* axis = qobject_cast<QBarCategoryAxis*>(windows[0]->chart()->axes(Qt::Horizontal).first());
        QCOMPARE(axis->labelsAngle(), -90);
        // The book names are shown whole, not cut to "...".
        QVERIFY(QTest::qWaitForWindowExposed(windows[0]));
        QTest::qWait(50);
        QVERIFY(!axis->truncateLabels());
        QVERIFY(!axis->labelsTruncated());
        const QList<qreal> counts = values(windows[0]);
        QCOMPARE(counts.size(), 66);
        QCOMPARE(counts[0], 2.0);   // gen
        QCOMPARE(counts[6], 1.0);   // jdg
        QCOMPARE(counts[64], 1.0);  // jud
        QCOMPARE(counts[65], 1.0);  // rev

        // The workbook: label k and count k in row k, then a chart sheet without legend.
        const QByteArray strings = zipPart("xl/sharedStrings.xml");
        const QByteArray sheet = zipPart("xl/worksheets/sheet1.xml");
        QVERIFY2(!sheet.isEmpty(), "no worksheet in stats.xlsx");
        const QRegularExpression text("<t[^>]*>([^<]*)</t>");
        QStringList shared;
        for (const auto& m : text.globalMatch(QString::fromUtf8(strings))) shared << m.captured(1);
        for (int k = 1; k <= 66; ++k) {
            const auto a = QRegularExpression(QString("<c r=\"A%1\" t=\"s\"[^>]*><v>(\\d+)</v>").arg(k))
                               .match(QString::fromUtf8(sheet));
            QVERIFY2(a.hasMatch(), qPrintable(QString("A%1").arg(k)));
            QCOMPARE(shared.value(a.captured(1).toInt()), labels[k - 1]);
            const auto b = QRegularExpression(QString("<c r=\"B%1\"[^>]*><v>([^<]*)</v>").arg(k))
                               .match(QString::fromUtf8(sheet));
            QVERIFY2(b.hasMatch(), qPrintable(QString("B%1").arg(k)));
            QCOMPARE(b.captured(1).toDouble(), counts[k - 1]);
        }
        QVERIFY(!zipPart("xl/chartsheets/sheet1.xml").isEmpty());
        const QByteArray chart = zipPart("xl/charts/chart1.xml");
        QVERIFY(chart.contains("<c:barChart>"));
        QVERIFY(chart.contains("Sheet1!$A$1:$A$66"));
        QVERIFY(!chart.contains("<c:legend>"));
        QVERIFY(chart.contains("rot=\"-5400000\""));

        // A second chart opens a window of its own and writes the workbook anew. Each book has
        // one name in every chart (« Esaïe », « Ephésiens » as the French book tables write them).
        writeList("\r\n");
        fctGraphNT();
        QCOMPARE(chartWindows().size(), 2);
        QVERIFY(zipPart("xl/charts/chart1.xml").contains("Sheet1!$A$1:$A$27"));
        fctGraphAT();
        QMap<qsizetype, QStringList> named;
        for (QChartView* view : chartWindows()) named.insert(categories(view).size(), categories(view));
        QCOMPARE(named.value(27), labels.mid(39));
        QCOMPARE(named.value(39), labels.mid(0, 39));
        QCOMPARE(labels[22], QString::fromUtf8("Esaïe"));
        QCOMPARE(labels[48], QString::fromUtf8("Ephésiens"));
    }

    void unwritableWorkbookIsReportedAndTheChartStillShown() {
        QDir(user_->path()).mkpath("tools/stats.xlsx/in-the-way");
        writeList("Mat 1:1 \r\n");
        fctGraphNT();
        QCOMPARE(chartWindows().size(), 1);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].text.contains("stats.xlsx"), qPrintable(messages_[0].text));
    }

    void concordanceButtonChartsByVersion() {
        frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
        w->lstResultat->addItems({"Mat 1:1 ", "Mat 1:5 ", "Mar 2:3 "});
        w->cboVersion->setEditText("NA27");
        w->btnStats_Click();
        QVERIFY(w->windowTitle().endsWith('*'));
        const auto windows = chartWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(categories(windows[0]).size(), 27);
        QCOMPARE(values(windows[0]).mid(0, 3), (QList<qreal>{2, 1, 0}));

        w->cboVersion->setEditText("Darby");
        w->lstResultat->clear();
        w->lstResultat->addItems({"Gen 1:1 "});
        w->btnStats_Click();
        QCOMPARE(chartWindows().size(), 1);
        QCOMPARE(*dataFolder().read("\\tools\\temp.txt"), std::string("Gen 1:1 \r\n"));

        // The other codes, through the launcher.
        QStringList asked;
        launch::setRecorder([&asked](launch::Request& r) {
            asked << r.target;
            return true;
        });
        for (const char* code : {"TM*", "LXX", "NET", "LSG", "KJV"}) {
            w->cboVersion->setEditText(code);
            w->btnStats_Click();
        }
        launch::setRecorder({});
        QCOMPARE(asked, (QStringList{"fctGraphAT", "fctGraphAT", "fctGraphLSG", "fctGraphLSG"}));
        // "Darby" and "KJV" have no chart, and say so.
        QCOMPARE(messages_.size(), 2);
        QVERIFY(messages_[1].text.contains("« KJV »"));
    }

    // The main window's statistics button charts the box's word in the text of the box's mode:
    // an accented French word reaches the LSG search as typed, also after the search window was
    // set up for NA27 in the same session. (lsgfr.txt: « lumière » in Genèse 1:3, 1:4,
    // 1:5, 1:18, Psaumes 119:105, Jean 1:4, 1:5, 1:7, 1:8, 1:9.)
    void theMainBoxChartsAnAccentedWord() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->cboVersions->setEditText("LSG");
        // The search window set up for NA27 earlier in the session (its words in a Greek font).
        frmRecherche* search = Forms::get<frmRecherche>();
        search->cboversion->setEditText("NA27");
        search->cboversion_LostFocus();

        QLineEdit* box = main->txtRecherche;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QString::fromUtf8("lumière"));
        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        QCOMPARE(messages_.size(), 0);
        QTRY_COMPARE(chartWindows().size(), 1);
        const QList<qreal> counts = values(chartWindows().first());
        QCOMPARE(counts.size(), 66);
        QCOMPARE(counts[0], 4.0);   // Genèse
        QCOMPARE(counts[18], 1.0);  // Psaumes
        QCOMPARE(counts[42], 5.0);  // Jean
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0.0), 10.0);
    }

    // « na logoj » typed in the box's French mode, then the statistics button: the chart of the
    // word just searched, in NA27 (na27p.txt: lo,goj in Jean 1:1 and 1:14); a word found nowhere
    // is charted with its zeros, nothing said.
    void theMainBoxChartsThePrefixedWordAndAnEmptySearch() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->cboVersions->setEditText("LSG");
        QLineEdit* box = main->txtRecherche;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QStringLiteral("na logoj"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!main->childWindows().isEmpty());
        QCOMPARE(main->cboVersions->currentText(), QString("NA27*"));
        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        QTRY_COMPARE(chartWindows().size(), 1);
        const QList<qreal> counts = values(chartWindows().first());
        QCOMPARE(counts.size(), 27);
        QCOMPARE(counts[3], 2.0);  // Jean
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0.0), 2.0);
        for (QChartView* view : chartWindows()) delete view;

        main->cboVersions->setEditText("LSG");
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QStringLiteral("xyzzy"));
        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        QTRY_COMPARE(chartWindows().size(), 1);
        const QList<qreal> zeros = values(chartWindows().first());
        QVERIFY(!zeros.isEmpty());
        QCOMPARE(std::accumulate(zeros.begin(), zeros.end(), 0.0), 0.0);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
    }

    // The lemma button's search leaves the search window ticked for the lemma; the statistics
    // button on the same word then charts the form as typed, not the lemma (na27.txt: the form
    // qeo.j in Jean 1:1, 1:18, 3:16; the lemma in 7 verses).
    void theMainBoxChartsTheFormAfterALemmaSearch() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->cboVersions->setEditText("LSG");
        QLineEdit* box = main->txtRecherche;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QStringLiteral("gg"));
        QTRY_COMPARE(main->cboVersions->currentText(), QString("NA27*"));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QStringLiteral("qeoj"));
        QTest::mouseClick(main->btnToutesFormes, Qt::LeftButton, {}, main->btnToutesFormes->rect().center());
        frmRecherche* search = Forms::get<frmRecherche>();
        QTRY_VERIFY(search->isVisible());
        QVERIFY(search->chkRacine->isChecked());
        search->close();
        QTRY_VERIFY(!search->isVisible());

        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        QTRY_COMPARE(chartWindows().size(), 1);
        const QList<qreal> counts = values(chartWindows().first());
        QCOMPARE(counts.size(), 27);
        QCOMPARE(counts[3], 3.0);  // Jean
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0.0), 3.0);
    }

    // A word left out by the user in an earlier Ctrl+M search (« Au », not « terre ») does not
    // silently thin the statistics button's chart, nor a word menu's search, which the window
    // then shows without it (lsgfr.txt: « Dieu » as a word in 51 verses, 17 of them with « terre »).
    void anEarlierExclusionStaysOutOfTheCallersSearches() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        frmRecherche* search = Forms::get<frmRecherche>();
        QTRY_VERIFY(search->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(search));
        QTest::mouseClick(search->txtMots, Qt::LeftButton, {}, search->txtMots->rect().center());
        typing::typeText(search->txtMots, QStringLiteral("Au"));
        QTest::mouseClick(search->txtExclure, Qt::LeftButton, {}, search->txtExclure->rect().center());
        typing::typeText(search->txtExclure, QStringLiteral("terre"));
        QTest::keyClick(search->txtExclure, Qt::Key_Return);
        QVERIFY(!search->resultLines().isEmpty());
        // The user's own window keeps what was typed while it is open.
        QCOMPARE(search->txtExclure->text(), QStringLiteral("terre"));
        QTest::mouseClick(search->btnFermer, Qt::LeftButton, {}, search->btnFermer->rect().center());
        QTRY_VERIFY(!search->isVisible());
        QTRY_VERIFY(!QGuiApplication::modalWindow());

        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main));
        main->cboVersions->setEditText("LSG");
        QLineEdit* box = main->txtRecherche;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        typing::typeText(box, QStringLiteral("Dieu"));
        QTest::mouseClick(main->btnStats, Qt::LeftButton, {}, main->btnStats->rect().center());
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.isEmpty() ? QString() : messages_[0].text));
        QTRY_COMPARE(chartWindows().size(), 1);
        const QList<qreal> counts = values(chartWindows().first());
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0.0), 51.0);
        QCOMPARE(search->resultLines().size(), 51);
        QCOMPARE(QString::fromStdString(*dataFolder().read("\\tools\\temp.txt")).count("\r\n"), 51);

        // The French word menu's search: the same verses, and no exclusion shown.
        frmRecherche::searchFromWordMenu("Dieu", "LSG");
        QTRY_VERIFY(search->isVisible());
        QCOMPARE(search->resultLines().size(), 51);
        QCOMPARE(search->txtExclure->text(), QString());
        search->hide();
    }

    // The Hebrew Bible's list has no chart: the button says so instead of doing nothing.
    void bhsStatisticsSayThereIsNoChart() {
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keySequence(main, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QTRY_VERIFY(qobject_cast<frmVoruDurodu*>(QApplication::activeModalWidget()));
        auto* w = qobject_cast<frmVoruDurodu*>(QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowActive(w));
        typing::typeInto(w->cboVersion, "BHS");
        QTest::mouseClick(w->txtRecherche, Qt::LeftButton, {}, w->txtRecherche->rect().center());
        typing::typeUnicode(w->txtRecherche, QString::fromUtf8("בְּרֵאשִׁית"));
        QTest::keyClick(w->txtRecherche, Qt::Key_Return);
        QTRY_VERIFY(w->lstResultat->count() > 0);
        QVERIFY(messages_.isEmpty());
        QTest::mouseClick(w->btnStats, Qt::LeftButton, {}, w->btnStats->rect().center());
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("Le tableau des statistiques n'existe pas pour « BHS » : il se fait pour "
                                            "NA27, LXX, LSG et NET."));
        QVERIFY(chartWindows().isEmpty());
        // The list is written all the same (into this test's fresh user folder).
        QVERIFY(QFile::exists(userFile("tools/temp.txt")));
    }

    // Counts are whole, so are the ticks of the count axis: at a whole step from 0, the top a
    // whole number of steps, ten steps at most.
    void theCountAxisHasWholeTicks_data() {
        QTest::addColumn<int>("highest");
        for (int n : {0, 1, 2, 3, 7, 23, 150}) QTest::addRow("%d", n) << n;
    }
    void theCountAxisHasWholeTicks() {
        QFETCH(int, highest);
        QByteArray list;
        for (int k = 1; k <= highest; ++k) list += "Mat 1:" + QByteArray::number(k) + " \r\n";
        writeList(list.isEmpty() ? QByteArray("\r\n") : list);
        fctGraphNT();
        auto* axis = qobject_cast<QValueAxis*>(chartWindows().first()->chart()->axes(Qt::Vertical).first());
        QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(axis->tickAnchor(), 0.0);
        const double step = axis->tickInterval();
        QVERIFY2(step >= 1 && step == std::floor(step), qPrintable(QString::number(step)));
        QCOMPARE(axis->min(), 0.0);
        QVERIFY(axis->max() >= highest);
        const double steps = axis->max() / step;
        QVERIFY2(steps == std::floor(steps) && steps <= 10, qPrintable(QString::number(axis->max())));
        QCOMPARE(QString::asprintf(axis->labelFormat().toLatin1().constData(), 1.0), QString("1"));
    }

    // The statistics button of a modal window (the concordance window of Ctrl+Z, the
    // multi-criteria search of Ctrl+M) opens the chart in front: the active window, on top.
    void aChartFromAModalWindowComesToTheFront_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("concordance, Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("multi-criteria search, Ctrl+M") << QKeySequence(Qt::CTRL | Qt::Key_M);
    }
    void aChartFromAModalWindowComesToTheFront() {
        QFETCH(QKeySequence, key);
        frmMain* main = Forms::frmMain();
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));

        QTest::keySequence(main, key);
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowActive(modal));
        QAbstractButton* stats = nullptr;
        if (auto* concordance = qobject_cast<frmVoruDurodu*>(modal)) {
            concordance->lstResultat->addItems({"Mat 1:1 ", "Mar 2:3 "});
            concordance->cboVersion->setEditText("NA27");
            stats = concordance->btnStats;
        } else {
            auto* search = qobject_cast<frmRecherche*>(modal);
            search->cboversion->setEditText("NA27");
            stats = search->btnStats;
        }
        QVERIFY(stats && stats->isVisible());
        QTest::mouseClick(stats, Qt::LeftButton);

        QTRY_COMPARE(chartWindows().size(), 1);
        QChartView* chart = chartWindows().first();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(chart));
        // The window manager agrees: the chart is its active window and the top of its stack.
        QProcess xprop;
        xprop.start("xprop", {"-root", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST_STACKING"});
        QVERIFY(xprop.waitForFinished(5000));
        const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
        // The tests always run under a window manager (scripts/with-display starts one).
        QVERIFY2(answer.contains("_NET_ACTIVE_WINDOW(WINDOW)"), qPrintable("no window manager: " + answer));
        const QString id = QStringLiteral("0x%1").arg(chart->winId(), 0, 16);
        QTRY_VERIFY2([&] {
            xprop.start("xprop", {"-root", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST_STACKING"});
            xprop.waitForFinished(5000);
            const QStringList lines = QString::fromLatin1(xprop.readAllStandardOutput()).split('\n');
            return lines.size() >= 2 && lines[0].endsWith(id) && lines[1].trimmed().endsWith(id);
        }(), qPrintable(answer + " / " + id));
        // Minimised (as its title bar's button or a task bar asks the window manager), the modal
        // chart would lock the program behind a window no one can reach: it comes straight back,
        // maximised, with the keys.
        QVERIFY(QProcess::execute("xdotool", {"windowminimize", QString::number(chart->winId())}) == 0);
        QTest::qWait(300);
        QTRY_VERIFY(chart->isVisible() && !chart->isMinimized() && chart->isMaximized());
        QTRY_VERIFY(!wm::xprop({"-id", QString::number(chart->winId()), "_NET_WM_STATE"}).contains("HIDDEN"));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(chart));
        // Closed, it gives the modal window back.
        QVERIFY(wm::closeAsTheWindowManager(chart));
        QTRY_VERIFY(chartWindows().isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), modal);
    }
};

ORVANEL_UI_TEST_MAIN(OccurrenceChartTest)
#include "occurrence_chart_test.moc"
