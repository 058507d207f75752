#include "ui/platform/columnchart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace orvanel::ui {

namespace {

class ComesBackWhenMinimised : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::WindowStateChange || !w || !w->isMinimized()) return false;
        // Looked at again once the window manager has settled: it may bring the window back
        // normal rather than maximised.
        QPointer<QWidget> window(w);
        for (int delay : {0, 250, 1000})
            QTimer::singleShot(delay, this, [window] {
                if (!window || (window->isMaximized() && !window->isMinimized())) return;
                window->showMaximized();
                window->raise();
                window->activateWindow();
            });
        return false;
    }
};

}  // namespace

QWidget* showColumnChart(const QString& title, const QStringList& labels, std::span<const double> values) {
    auto* set = new QBarSet(QString());
    double top = 0;
    for (double v : values) {
        *set << v;
        top = std::max(top, v);
    }
    auto* series = new QBarSeries;
    series->append(set);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setLabelsAngle(-90);  // upward, read from bottom to top
    // Whole names: the axis makes room for them rather than cutting them to "...".
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    // A label turned upward is as wide as a line of its font (and a small margin); wider than
    // its column, the first and last labels, which would stick out of the axis, are not drawn.
    // On a narrow screen the labels take a font whose lines fit the columns.
    const QFont labelFont = categories->labelsFont();
    const auto count = std::max<qsizetype>(1, labels.size());
    QObject::connect(chart, &QChart::plotAreaChanged, categories, [categories, labelFont, count](const QRectF& area) {
        const double column = area.width() / double(count);
        QFont font = labelFont;
        const int start = labelFont.pixelSize() > 0 ? labelFont.pixelSize() : QFontMetrics(labelFont).height();
        const auto lineWidth = [](const QFont& f) { return QFontMetrics(f).lineSpacing() + 3; };
        for (int size = start; size > 6 && lineWidth(font) > column; --size) font.setPixelSize(size - 1);
        if (font != categories->labelsFont()) categories->setLabelsFont(font);
    });

    // Counts are whole: ticks at a whole step of 1, 2 or 5 times a power of ten, ten at most.
    const double highest = std::ceil(top);
    const double step = [highest] {
        for (double scale = 1;; scale *= 10)
            for (double m : {1.0, 2.0, 5.0})
                if (highest <= 10 * m * scale) return m * scale;
    }();
    auto* counts = new QValueAxis;
    counts->setRange(0, std::max(step, std::ceil(highest / step) * step));
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(0);
    counts->setTickInterval(step);
    counts->setMinorTickCount(0);
    counts->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);

    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("occurrenceChart"));
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setRenderHint(QPainter::Antialiasing);
    view->setWindowTitle(title);
    // Opened from a modal window (the concordance window of Ctrl+Z, the multi-criteria search of
    // Ctrl+M), the chart would be blocked by it and left behind the windows: it is modal in its
    // turn, so that it comes to the front and takes the keyboard until it is closed.
    if (QApplication::activeModalWidget()) {
        view->setWindowModality(Qt::ApplicationModal);
        // Minimised, the modal chart would lock the program: the window manager takes the
        // program's windows down with it, and back on screen they stay blocked by a chart no one
        // can reach. It comes straight back instead, with them.
        view->installEventFilter(new ComesBackWhenMinimised(view));
    }
    view->showMaximized();
    view->raise();
    view->activateWindow();
    return view;
}

QString writeChartWorkbook(const std::filesystem::path& file, std::span<const std::string> utf8Labels,
                               std::span<const double> values) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::create_directories(file.parent_path(), ec);
    const QString failed = QString::fromUtf8("Le classeur %1 n'a pas pu être écrit").arg(QString::fromStdString(file.string()));

    lxw_workbook* workbook = workbook_new(file.string().c_str());
    if (!workbook) return failed + QLatin1Char('.');
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
    const std::size_t n = std::min(utf8Labels.size(), values.size());
    for (std::size_t r = 0; r < n; ++r) {
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 0, utf8Labels[r].c_str(), nullptr);
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 1, values[r], nullptr);
    }

    lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
    if (n > 0) {
        const std::string last = std::to_string(n);
        lxw_chart_series* series = chart_add_series(chart, ("=Sheet1!$A$1:$A$" + last).c_str(),
                                                    ("=Sheet1!$B$1:$B$" + last).c_str());
        (void)series;
    }
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_font upward{};
    upward.rotation = -90;  // counter-clockwise: text read from bottom to top
    chart_axis_set_num_font(chart->x_axis, &upward);
    chart_axis_set_label_align(chart->x_axis, LXW_CHART_AXIS_LABEL_ALIGN_CENTER);

    lxw_chartsheet* chartsheet = workbook_add_chartsheet(workbook, nullptr);
    chartsheet_set_chart(chartsheet, chart);
    chartsheet_activate(chartsheet);

    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) return failed + QStringLiteral(" : ") + QString::fromUtf8(lxw_strerror(error)) + QLatin1Char('.');
    return {};
}

}  // namespace orvanel::ui
