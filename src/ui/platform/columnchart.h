// The occurrence charts: a column chart of labelled values shown in a window of its own, and
// a workbook holding the values and the chart.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace orvanel::ui {

// A new window, opened maximised and left open, with one column series over `labels`: the
// labels centred and turned upward, no legend. Every call opens a window of its own.
QWidget* showColumnChart(const QString& title, const QStringList& labels, std::span<const double> values);

// Deletes `file` and writes a workbook anew: a worksheet "Sheet1" with the labels (UTF-8) in
// A1..AN and the values in B1..BN, and a chart sheet with a column chart over those cells, no
// legend, the category labels centred and turned upward. Returns an empty text on success,
// else a French message.
QString writeChartWorkbook(const std::filesystem::path& file, std::span<const std::string> utf8Labels,
                               std::span<const double> values);

}  // namespace orvanel::ui
