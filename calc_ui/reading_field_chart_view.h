#pragma once

#include <QWidget>

#include "calc_ui/reading_field_chart.h"

// The window's graph_: shows the reading-field chart at the widget's size. A click on a legend
// entry hides or shows its series until the next drawing.
class ReadingFieldChartView : public QWidget {
    Q_OBJECT

  public:
    explicit ReadingFieldChartView(QWidget* parent = nullptr);

    ReadingFieldChart& chart() { return chart_; }
    const ReadingFieldChart& chart() const { return chart_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ReadingFieldChart chart_;
};
