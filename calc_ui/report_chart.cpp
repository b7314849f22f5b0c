#include "calc_ui/report_chart.h"

#include "calc_ui/reading_field_chart.h"

ReportChart::ReportChart(const ReadingFieldChart& shown, const QFont& font) {
    view_.setFont(without_ligatures(font));
    view_.resize(ReadingFieldChart::design_width, ReadingFieldChart::design_height);
    chart_ = new ReadingFieldChart(&view_);
    chart_->show_as(shown);
}

ReportChart::~ReportChart() = default;

ChartPicture ReportChart::picture() {
    return {QSizeF(view_.size()),
            [this](QPainter& painter, const QRectF& target) { chart_->render(painter, target); }};
}
