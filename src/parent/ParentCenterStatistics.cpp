// The statistics page of the parent center: launches per game and the
// minutes played on each of the last seven days.
#include <algorithm>
#include <cmath>

#include "data/settings/LanguageManager.h"
#include "engine/Time.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterWindow.h"

namespace {

// The largest value among the records, or 1 when it is 0.
float ChartMax(const std::vector<ReportData>& records) {
    float top = 0;
    for (const ReportData& r : records) top = std::max(top, r.val);
    return top > 0 ? top : 1;
}

// Lines at the top value and at its fractions (whole numbers, so 0 sits on the axis).
void PlaceReferenceLines(CgReportView& chart) {
    const std::vector<ReportViewReferenceLine*> lines = chart.ReferenceLines();
    const int top = static_cast<int>(std::ceil(chart.max));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int value = i == 0 ? top : top * static_cast<int>(lines.size() - i) / static_cast<int>(lines.size());
        lines[i]->value = value;
    }
}

void Show(CgReportView* chart, const std::vector<ReportData>& records) {
    if (!chart) return;
    chart->max = ChartMax(records);
    PlaceReferenceLines(*chart);
    chart->SetData(records);
    chart->ResetSize();
}

std::string DayTitle(const engine::LocalDateTime& now, int daysAgo) {
    engine::LocalDateTime midnight = now;
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    const engine::LocalDateTime day =
        engine::LocalDateTime::FromMillisecondsSinceYear1(midnight.MillisecondsSinceYear1() - daysAgo * 86'400'000LL);
    return std::to_string(day.month) + "/" + std::to_string(day.day);
}

}  // namespace

void ParentCenterWindow::ShowStatistics() {
    ParentCenterManager& manager = ParentCenterManager::inst();
    Show(report.Get(), manager.Statistics);

    const std::vector<int> minutes = manager.PlayMinutesOfWeek();
    const engine::LocalDateTime now = manager.clock().LocalNow();
    std::vector<ReportData> days;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        ReportData d;
        d.title = DayTitle(now, static_cast<int>(minutes.size() - 1 - i));
        d.val = static_cast<float>(minutes[i]);
        days.push_back(std::move(d));
    }
    Show(weekReport.Get(), days);
}
