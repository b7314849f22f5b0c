#pragma once

#include <QColor>
#include <QWidget>

// The round 360 degree indicator: a filled circle with a black outline, centred in its box.
class SignalShape : public QWidget {
    Q_OBJECT

  public:
    explicit SignalShape(QWidget* parent = nullptr) : QWidget(parent) {}

    void set_color(const QColor& color);
    QColor color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_ = Qt::white;
};
