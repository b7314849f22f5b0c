/*
 * Hosts the chart in a widget: painting, font changes and left clicks on the legend are passed on
 * to the chart, and a change made here asks for a repaint with update().
 */
#include "calc_ui/reading_field_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

ReadingFieldChartView::ReadingFieldChartView(QWidget* parent) : QWidget(parent), chart_(font()) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the chart paints every pixel
}

void ReadingFieldChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    chart_.paint(painter, rect());
}

void ReadingFieldChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        chart_.set_font(font());
        update();
    }
}

void ReadingFieldChartView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Uses the same rect() as paintEvent, so the entry found is the one drawn there.
    if (const std::optional<int> entry = chart_.legend_entry_at(rect(), event->position())) {
        chart_.toggle_series(*entry);
        update();
    }
}
