#pragma once

#include <QChartView>

#include "calc_ui/report_pages.h"

class ReadingFieldChart;

// The chart the window shows, redrawn at its design size for the report, so that the page
// shows the same picture however large the window has made the chart.
class ReportChart {
  public:
    ReportChart(const ReadingFieldChart& shown, const QFont& font);
    ~ReportChart();

    ChartPicture picture();

  private:
    QChartView view_;
    ReadingFieldChart* chart_;  // owned by view_
};
