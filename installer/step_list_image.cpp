#include "installer/step_list_image.h"
#include "window_helpers/utf8_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor qt_colour(Status::Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QRect qt_rect(const Status::Rectangle& area) {
    return QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

}  // namespace

StepListImage::StepListImage(QWidget* parent) : QWidget(parent) {}

void StepListImage::fill_white() {
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    update();
}

void StepListImage::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, image_);
}

void StepListImage::fill_rectangle(const Status::Rectangle& area, Status::Colour colour) {
    QPainter(&image_).fillRect(qt_rect(area), qt_colour(colour));
    update(qt_rect(area));
}

void StepListImage::draw_ellipse(const Status::Rectangle& bounds, Status::Colour outline,
                                 Status::Colour fill) {
    QPainter painter(&image_);
    painter.setPen(qt_colour(outline));
    painter.setBrush(qt_colour(fill));
    // The pen runs along the inside of the bounds, as the right and bottom edge are left out.
    painter.drawEllipse(qt_rect(bounds).adjusted(0, 0, -1, -1));
    update(qt_rect(bounds));
}

int StepListImage::text_width(const std::string& text) {
    return QFontMetrics(font()).horizontalAdvance(utf8_text(text));
}

int StepListImage::text_height(const std::string&) {
    return QFontMetrics(font()).height();
}

void StepListImage::draw_text(int x, int y, const std::string& text, Status::Colour colour,
                              Status::Colour background, const Status::Rectangle& clip) {
    const QString shown = utf8_text(text);
    const QFontMetrics metrics(font());
    QPainter painter(&image_);
    painter.setFont(font());
    painter.setClipRect(qt_rect(clip));
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                     qt_colour(background));
    painter.setPen(qt_colour(colour));
    painter.drawText(x, y + metrics.ascent(), shown);
    update(qt_rect(clip));
}
