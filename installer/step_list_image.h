#pragma once

#include <QImage>
#include <QWidget>

#include "installer/step_canvas.h"

// The picture of the step list: an image that keeps what is drawn on it until drawn over.
class StepListImage final : public QWidget, public Status::Canvas {
    Q_OBJECT

  public:
    explicit StepListImage(QWidget* parent = nullptr);

    // Makes the image the widget's size, all white.
    void fill_white();

    const QImage& image() const { return image_; }

    void fill_rectangle(const Status::Rectangle& area, Status::Colour colour) override;
    void draw_ellipse(const Status::Rectangle& bounds, Status::Colour outline,
                      Status::Colour fill) override;
    int text_width(const std::string& text) override;
    int text_height(const std::string& text) override;
    void draw_text(int x, int y, const std::string& text, Status::Colour colour,
                   Status::Colour background, const Status::Rectangle& clip) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};
