#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class SvgPaintEngine;

// A paint device that records what a QPainter draws as an SVG document of the given size in
// CSS pixels: paths, polylines and polygons, text, pictures, with their colours, line widths,
// dash patterns, caps and joins. Clipping is not kept; what is painted here does not clip.
class SvgDrawing : public QPaintDevice {
  public:
    SvgDrawing(QSize size, const QString& title);
    ~SvgDrawing() override;

    QPaintEngine* paintEngine() const override;
    // The whole document, once the painter has ended.
    QByteArray document() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    QSize size_;
    QString title_;
    std::unique_ptr<SvgPaintEngine> engine_;
};
