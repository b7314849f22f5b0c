/*
 * Lets a test read painted output as a list of texts instead of pixels. A QPainter opened on the
 * recorder gets its engine from paintEngine(), and each text item it draws is appended to texts in
 * drawing order. Pixmaps and paths are dropped.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <vector>

// A paint device that keeps every text drawn on it, where it was drawn and the clipping in force.
class TextRecorder final : public QPaintDevice {
  public:
    struct DrawnText {
        QPointF position;  // the start of the base line
        QString text;
        // Empty when the painter has no clipping set.
        QRectF clip;
    };

    std::vector<DrawnText> texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    // Fixed size and resolution keep text layout independent of the screen the test runs on.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 1000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            // Qt expects this ratio as a scaled integer, so a plain 1 would be wrong here.
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    class Engine final : public QPaintEngine {
      public:
        explicit Engine(std::vector<DrawnText>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        // Returning false would leave the painter inactive, and nothing would be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& position, const QTextItem& item) override {
            texts_.push_back({position, item.text(), painter()->clipBoundingRect()});
        }
        Type type() const override { return User; }

      private:
        std::vector<DrawnText>& texts_;
    };

    // Mutable because paintEngine() is const but must hand out a non-const pointer. It is declared
    // after texts, to which it keeps a reference.
    mutable Engine engine_{texts};
};
