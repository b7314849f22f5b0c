/*
 * Turns QPainter calls into SVG text. The engine keeps the current pen, brush and transform as
 * updateState reports them, and each drawing call appends an element to body_ with that state
 * spelled out as attributes, so elements do not depend on one another. The helpers above the
 * engine translate single Qt values into attribute text. SvgDrawing owns the engine, tells the
 * painter the page's size and resolution through metric, and puts the head and closing tag around
 * the body in document.
 */
#include "calc_ui/svg_drawing.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>

namespace {

constexpr int resolution = 96;  // CSS pixels per inch

// Six significant digits, with a decimal point whatever the locale; 1234567 becomes 1.23457e+06, a
// form SVG accepts.
QString number(double value) {
    return QString::number(value, 'g', 6);
}

// Replaces <, >, & and the double quote, which covers both element text and attributes in double
// quotes.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The hexadecimal form has no alpha, so a translucent colour needs a second attribute: a red fill
// with alpha 128 gives fill="#ff0000" fill-opacity="0.501961".
QString color_attributes(const char* name, const QColor& color) {
    QString attributes = QString(" %1=\"%2\"").arg(name, color.name(QColor::HexRgb));
    if (color.alpha() != 255) {
        attributes += QString(" %1-opacity=\"%2\"").arg(name, number(color.alphaF()));
    }
    return attributes;
}

// Qt and SVG both list the coefficients column by column for a point written as x, y, so they go
// over in the same order. An identity adds nothing to the element.
QString transform_attribute(const QTransform& t) {
    if (t.isIdentity()) {
        return {};
    }
    return QString(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()),
             number(t.dy()));
}

QString cap_name(Qt::PenCapStyle cap) {
    switch (cap) {
        case Qt::FlatCap:
            return "butt";
        case Qt::RoundCap:
            return "round";
        default:
            return "square";
    }
}

QString join_name(Qt::PenJoinStyle join) {
    switch (join) {
        case Qt::RoundJoin:
            return "round";
        case Qt::BevelJoin:
            return "bevel";
        default:
            return "miter";
    }
}

QString stroke_attributes(const QPen& pen) {
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush) {
        return " stroke=\"none\"";
    }
    // A pen of width 0 draws one pixel wide whatever the scale.
    const double width = pen.widthF() > 0.0 ? pen.widthF() : 1.0;
    QString attributes =
        color_attributes("stroke", pen.color()) +
        QString(
            " stroke-width=\"%1\" stroke-linecap=\"%2\" "
            "stroke-linejoin=\"%3\"")
            .arg(number(width), cap_name(pen.capStyle()), join_name(pen.joinStyle()));
    // The stroke then keeps its width on the screen while the transform scales the shape, as Qt
    // draws such a pen.
    if (pen.isCosmetic() || pen.widthF() == 0.0) {
        attributes += " vector-effect=\"non-scaling-stroke\"";
    }
    if (pen.style() != Qt::SolidLine) {
        // Qt's dash pattern counts in line widths.
        QStringList dashes;
        // SVG wants lengths instead: the pattern 4, 2 with a pen 2 wide becomes "8 4". The offset
        // below is scaled likewise.
        for (const double dash : pen.dashPattern()) {
            dashes << number(dash * width);
        }
        attributes += QString(" stroke-dasharray=\"%1\"").arg(dashes.join(' '));
        if (pen.dashOffset() != 0.0) {
            attributes +=
                QString(" stroke-dashoffset=\"%1\"").arg(number(pen.dashOffset() * width));
        }
    }
    return attributes;
}

QString fill_attributes(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) {
        return " fill=\"none\"";
    }
    return color_attributes("fill", brush.color());
}

QString points_attribute(const QPointF* points, int count) {
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        list << number(points[i].x()) + ',' + number(points[i].y());
    }
    return QString(" points=\"%1\"").arg(list.join(' '));
}

// The family the font was matched to here first, then those it asked for, then the generic
// family, so that another renderer picks the same face where it is installed, else a similar one.
QString font_families(const QFont& font) {
    QStringList families{QFontInfo(font).family()};
    for (const QString& family : font.families()) {
        if (!families.contains(family)) {
            families << family;
        }
    }
    QStringList quoted;
    for (const QString& family : families) {
        quoted << "'" + family + "'";
    }
    const bool serif = font.styleHint() == QFont::Serif || font.styleHint() == QFont::Times;
    // The generic name stays unquoted, since in quotes it would be taken for the name of an
    // installed family.
    quoted << (font.styleHint() == QFont::Monospace ? "monospace" : serif ? "serif" : "sans-serif");
    return escaped(quoted.join(", "));
}

// Qt stores a cubic curve as one CurveToElement followed by two CurveToDataElements. Only the
// first writes the letter, so the three points come out as a single command, "C1,2 3,4 5,6".
QString path_data(const QPainterPath& path) {
    QStringList data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                data << 'M' + number(e.x) + ',' + number(e.y);
                break;
            case QPainterPath::LineToElement:
                data << 'L' + number(e.x) + ',' + number(e.y);
                break;
            case QPainterPath::CurveToElement:
                data << 'C' + number(e.x) + ',' + number(e.y);
                break;
            case QPainterPath::CurveToDataElement:
                data << number(e.x) + ',' + number(e.y);
                break;
        }
    }
    return data.join(' ');
}

}  // namespace

// Writes each primitive as one SVG element with the painter's state as its attributes.
class SvgPaintEngine : public QPaintEngine {
  public:
    // Claiming all features keeps QPainter from emulating them itself, so shapes arrive in their
    // own coordinates together with a transform. Primitives not overridden here reach drawPath,
    // drawPolygon or drawPixmap through the base class.
    SvgPaintEngine() : QPaintEngine(AllFeatures) {}

    // Starting a new painter discards the earlier drawing; end leaves the body alone so that it
    // can be read afterwards.
    bool begin(QPaintDevice*) override {
        body_.clear();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts flagged as dirty are copied; the others keep their value from an earlier
    // call.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            pen_ = state.pen();
        }
        if (dirty & DirtyBrush) {
            brush_ = state.brush();
        }
        if (dirty & DirtyTransform) {
            transform_ = transform_attribute(state.transform());
        }
    }

    void drawPath(const QPainterPath& path) override {
        const char* rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        element(QString("<path d=\"%1\" fill-rule=\"%2\"").arg(path_data(path), rule) +
                fill_attributes(brush_) + stroke_attributes(pen_));
    }

    // A polyline stays open and is not filled, whatever the brush. Winding and convex polygons
    // share the nonzero rule, which for a convex outline fills the same area as the other one.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode) {
            element("<polyline" + points_attribute(points, count) + " fill=\"none\"" +
                    stroke_attributes(pen_));
            return;
        }
        const char* rule = mode == OddEvenMode ? "evenodd" : "nonzero";
        element("<polygon" + points_attribute(points, count) +
                QString(" fill-rule=\"%1\"").arg(rule) + fill_attributes(brush_) +
                stroke_attributes(pen_));
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFont& font = item.font();
        // pixelSize is -1 for a font set in points, which is then converted: 12 points at 96
        // pixels per inch are 16 pixels.
        const double size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * resolution / 72.0;
        // xml:space keeps runs of blanks that a renderer would otherwise collapse. Passing the
        // values in one arg call means a "%1" inside a family name is not replaced in turn.
        QString text = QString(
                           "<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\" "
                           "font-weight=\"%5\" xml:space=\"preserve\"")
                           .arg(number(p.x()), number(p.y()), font_families(font), number(size),
                                QString::number(font.weight()));
        if (font.italic()) {
            text += " font-style=\"italic\"";
        }
        // QPainter draws text in the pen's colour, so that colour becomes the fill; a stroke would
        // outline the letters. The element has content, which is why it is closed here and not by
        // element().
        text += color_attributes("fill", pen_.color()) + transform_ + '>' + escaped(item.text()) +
                "</text>\n";
        body_ += text.toUtf8();
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Cuts out the source area, widened to whole pixels, and embeds it as PNG data so that the
        // document needs no second file. The image element then stretches it to the target
        // rectangle.
        pixmap.copy(source.toAlignedRect()).toImage().save(&buffer, "PNG");
        element(QString("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                        "preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,%5\"")
                    .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()),
                         QString::fromLatin1(png.toBase64())));
    }

    const QByteArray& body() const { return body_; }

  private:
    // Callers pass the tag without its end, because the transform and the closing "/>" are added
    // here.
    void element(const QString& opening) { body_ += (opening + transform_ + "/>\n").toUtf8(); }

    QPen pen_;
    QBrush brush_;
    QString transform_;
    QByteArray body_;
};

SvgDrawing::SvgDrawing(QSize size, const QString& title)
    : size_(size), title_(title), engine_(std::make_unique<SvgPaintEngine>()) {}

// Defined here, where SvgPaintEngine is a complete type, as unique_ptr needs that to delete it.
SvgDrawing::~SvgDrawing() = default;

QPaintEngine* SvgDrawing::paintEngine() const {
    return engine_.get();
}

// QPainter and font sizing rely on these answers agreeing with one another: at 96 dots per inch,
// 192 pixels are reported as 51 mm.
int SvgDrawing::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / resolution);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / resolution);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return resolution;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this fixed factor, so the factor alone stands for
            // a ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
    }
}

// Can be called repeatedly, as it only reads the body. The title is escaped, since it may contain
// markup characters.
QByteArray SvgDrawing::document() const {
    const QString head =
        QString(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" "
            "viewBox=\"0 0 %1 %2\">\n<title>%3</title>\n")
            .arg(QString::number(size_.width()), QString::number(size_.height()), escaped(title_));
    return head.toUtf8() + engine_->body() + "</svg>\n";
}
