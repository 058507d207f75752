#include "ui/concordance/occurrence_charts.h"

#include "core/concordance/occurrence_chart.h"
#include "core/text/cp1252.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/columnchart.h"
#include "ui/platform/text.h"

#include <QMessageBox>
#include <QStringList>

namespace orvanel::ui {

namespace {

const QString kChartCaption = QStringLiteral("Tableau des statistiques");

void chart(concordance::ChartTable table) {
    const concordance::OccurrenceChart counted = concordance::countOccurrences(dataFolder(), table);
    QStringList messages;
    if (!counted.message.empty()) messages << toQt(counted.message);

    std::vector<std::string> utf8Labels;
    QStringList labels;
    for (const std::string& label : counted.labels) {
        utf8Labels.push_back(cp1252ToUtf8(label));
        labels << toQt(label);
    }
    const QString failed = writeChartWorkbook(dataFolder().userPath(concordance::kChartWorkbookPath), utf8Labels,
                                              counted.counts);
    if (!failed.isEmpty()) messages << failed;

    QWidget* window = showColumnChart(kChartCaption, labels, counted.counts);
    if (!messages.isEmpty())
        showMessage({messages.join(QLatin1Char('\n')), kChartCaption, QMessageBox::Warning, {}, window});
}

}  // namespace

void fctGraphNT() { chart(concordance::ChartTable::NewTestament); }
void fctGraphAT() { chart(concordance::ChartTable::OldTestament); }
void fctGraphLSG() { chart(concordance::ChartTable::WholeBible); }

}  // namespace orvanel::ui
