#pragma once

#include "calc_ui/report_pages.h"

class ReadingFieldChart;

// The chart shown, laid out again at its design size for the report, so that the page shows
// the same picture however large the window has made the chart; its labels in the report's
// typeface.
ChartPicture report_chart(const ReadingFieldChart& shown);
