/*
 * Copies the chart and captures that copy by value, so the returned paint function holds no
 * reference to the argument.
 */
#include "calc_ui/report_chart.h"

#include "calc_ui/reading_field_chart.h"

ChartPicture report_chart(const ReadingFieldChart& shown) {
    ReadingFieldChart chart = shown;
    chart.set_font(in_report_typeface(shown.font()));
    const QSizeF size = ReadingFieldChart::design_size;
    return {size, [chart, size](QPainter& painter, const QRectF& target) {
                chart.render(painter, target, size);
            }};
}
