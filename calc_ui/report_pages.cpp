/*
 * Lays a ReportDocument out as a column of blocks, divides the column into pages and paints it on
 * a paged device. ReportLayout measures everything on that device, and each Block carries its
 * height and a closure that paints it at a given origin. paint_report assigns all blocks to pages
 * before it paints, so the page count is known when the first footer is drawn. The closures read
 * the layout and, through it, the document and the chart, so all three must live until painting
 * ends. write_report_pdf runs the same path on a QPdfWriter.
 */
#include "calc_ui/report_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

#include "calc_model/report_document.h"
#include "calc_ui/direction_arrow.h"
#include "calc_ui/drawn_file.h"
#include "calc_ui/window_colors.h"

namespace {

// Grey for secondary text: the footer, the line under the title, and the value and unit of an
// input that is not used.
const QColor faint_color(110, 110, 110);
const QColor rule_color(160, 160, 160);
constexpr double page_margin_mm = 15.0;
// Point sizes: the title, captions and the verdict, the body text, the line at the foot.
constexpr double title_points = 18.0;
constexpr double caption_points = 10.0;
constexpr double body_points = 8.5;
constexpr double footer_points = 7.5;
constexpr double arrow_pixels = 24.0;     // the arrow above the chart, in the chart's pixels
constexpr double arrow_gap_pixels = 6.0;  // between the direction label and the arrow
// The widest value column: a full 20-character field fits on one line; a longer text (the
// barcode length has no limit) wraps inside the column, so that the units and the chart keep
// their places.
constexpr double widest_value_mm = 40.0;

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

QFont report_font(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return in_report_typeface(font);
}

// One piece of the page that is not split across pages: its height and how to paint it with
// its top left corner at the origin given.
struct Block {
    // In device units and including the gap below the block, because paint_report puts no space of
    // its own between blocks.
    double height = 0.0;
    // Called after the method that built the block has returned, so a closure must hold its locals
    // by value.
    std::function<void(QPainter&, QPointF)> paint;
};

// The document as blocks from the top of the page down, all measured on the device.
class ReportLayout {
  public:
    // Keeps references to all three arguments and reads the width once, so the page layout must be
    // set on the device beforehand. mm_ is the number of device units in a millimetre: at 1200 dpi
    // it is 1200 / 25.4, about 47.2, which makes mm(3) about 142 units. The vertical resolution
    // serves for horizontal distances as well.
    ReportLayout(QPaintDevice& device, const ReportDocument& document, const ChartPicture& chart)
        : device_(device),
          document_(document),
          chart_(chart),
          mm_(device.logicalDpiY() / 25.4),
          width_(device.width()) {}

    double mm(double millimetres) const { return millimetres * mm_; }

    // The order of the calls is the order on the page. A document without scanner reports or
    // status messages gets no block for that section, and so no caption either.
    std::vector<Block> blocks() const {
        std::vector<Block> blocks = {heading()};
        add_inputs_and_chart(blocks);
        blocks.push_back(verdict());
        add_scanner_reports(blocks);
        add_status_messages(blocks);
        return blocks;
    }

    // The line at the foot of every page.
    void paint_footer(QPainter& painter, int page, int pages) const {
        const QFont font = report_font(footer_points);
        painter.setFont(font);
        painter.setPen(faint_color);
        // Placed from the bottom edge of the device upwards, so the footer stands at the same
        // height however full the page is.
        const double top = device_.height() - QFontMetricsF(font, &device_).height();
        const QRectF line(0, top, width_, device_.height() - top);
        painter.drawText(line, Qt::AlignLeft, text_of(document_.heading.program));
        painter.drawText(line, Qt::AlignRight, QString("page %1 of %2").arg(page).arg(pages));
    }

    // The space paint_report keeps free at the foot. paint_footer uses only the text's height, so
    // the 3 mm added here remain as a gap above it.
    double footer_height() const {
        return QFontMetricsF(report_font(footer_points), &device_).height() + mm(3);
    }

  private:
    // Measuring against the device gives sizes at its resolution; metrics without it would not
    // match the text as painted there.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

    // The height of 1e9 stands for no limit, so only the width forces line breaks. The text must
    // later be drawn with the same font, width and wrap flag, or it will not fill the height
    // reserved for it.
    double wrapped_height(const QFont& font, double width, const QString& text) const {
        return metrics(font)
            .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text)
            .height();
    }

    // "VRX 410n F-Type", the suffix in the window's red italics; then what the document
    // is, its date and the settings file.
    Block heading() const {
        const QFont title = report_font(title_points, true);
        QFont suffix = title;
        suffix.setItalic(true);
        const QFont small = report_font(body_points + 0.5);
        const double title_height = metrics(title).height();
        const double line_height = metrics(small).lineSpacing();
        // The date and the settings file, wrapped at the page's edge: a long file name is
        // shown whole.
        const QString facts = heading_facts();
        const double facts_height = std::max(line_height, wrapped_height(small, width_, facts));
        Block block;
        block.height = title_height + line_height + facts_height + mm(4);
        // The closure copies block as it is at this point, so the height has to be assigned first:
        // the rule at the bottom is placed from that copy.
        block.paint = [=, this](QPainter& painter, QPointF at) {
            const ReportHeading& h = document_.heading;
            const double baseline = at.y() + metrics(title).ascent();
            double x = at.x();
            // Draws one piece of the title and moves x on by its advance, so that pieces in
            // different fonts and colours follow one another on a common baseline.
            const auto run = [&](const QFont& font, const QColor& color, const QString& text) {
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QPointF(x, baseline), text);
                x += metrics(font).horizontalAdvance(text);
            };
            run(title, Qt::black, text_of(h.scanner_line));
            run(suffix, red_color, text_of(h.line_suffix));
            run(title, Qt::black, " " + text_of(h.scanner_type));

            painter.setFont(small);
            painter.setPen(faint_color);
            double y = at.y() + title_height + metrics(small).ascent();
            painter.drawText(QPointF(at.x(), y), "Reading-field report of a conveyor installation");
            y += line_height;
            painter.setPen(Qt::black);
            // Drawing into a rectangle starts from its top edge, whereas y is a baseline; taking
            // the ascent off again gives the top of the line.
            painter.drawText(QRectF(at.x(), y - metrics(small).ascent(), width_, facts_height),
                             Qt::TextWordWrap, facts);
            // The block ends with 4 mm of space, so the rule lies 2.5 mm below the facts and 1.5
            // mm above the next block.
            const double rule = at.y() + block.height - mm(1.5);
            painter.setPen(QPen(rule_color, mm(0.3)));
            painter.drawLine(QPointF(at.x(), rule), QPointF(at.x() + width_, rule));
        };
        return block;
    }

    QString heading_facts() const {
        QString facts = "Date: " + text_of(document_.heading.date);
        // Without a settings file the note about changed inputs is left out too, even if
        // settings_changed is set.
        if (!document_.settings_file.empty()) {
            facts += "     Settings file: " + text_of(document_.settings_file);
            if (document_.heading.settings_changed) {
                facts += " (inputs changed since)";
            }
        }
        return facts;
    }

    // Where the columns of the inputs begin, from their left edge, and how wide they are.
    struct InputColumns {
        double value = 0;
        double value_width = 0;
        double unit = 0;
        std::array<double, 3> scanner{};  // number, orientation, mirror speed
        double width = 0;
    };

    QString scanner_head(int column) const {
        const ReportInputs& in = document_.inputs;
        return column == 0   ? QString("scanner")
               : column == 1 ? text_of(in.orientation_label)
                             : text_of(in.mirror_label);
    }

    // The cells of a scanner's row: its number, orientation and mirror speed with their units.
    std::array<QString, 3> scanner_cells(std::size_t k) const {
        const ReportInputs& in = document_.inputs;
        // k counts from 0 and is not checked here, so it must be below scanners.size(); the number
        // printed counts from 1.
        const ReportScanner& scanner = in.scanners[k];
        return {QString::number(k + 1),
                text_of(scanner.orientation) + " " + text_of(in.orientation_unit),
                text_of(scanner.mirror_speed) + " " + text_of(in.mirror_unit)};
    }

    // Derives the columns from the widest text in each. With labels up to 40 mm and values up to
    // 20 mm wide, the values begin at 43 mm in a column of 21 mm, and the units begin at 64.5 mm.
    InputColumns input_columns() const {
        const ReportInputs& in = document_.inputs;
        const QFontMetricsF body = metrics(report_font(body_points));
        const QFontMetricsF header = metrics(report_font(body_points, true));
        // The scanner number is not among physical_values but is painted in the same columns, so
        // the search for the widest texts starts from it.
        double label_width = body.horizontalAdvance(text_of(in.scanner_number.label));
        double value_width = body.horizontalAdvance(text_of(in.scanner_number.value));
        // paint_inputs prints this text in place of the unit of an unused input, so the unit
        // column is never narrower than it.
        double unit_width = body.horizontalAdvance("(not used)");
        for (const ReportInput& input : in.physical_values) {
            label_width = std::max(label_width, body.horizontalAdvance(text_of(input.label)));
            value_width = std::max(value_width, body.horizontalAdvance(text_of(input.value)));
            unit_width = std::max(unit_width, body.horizontalAdvance(text_of(input.unit)));
        }
        InputColumns columns;
        columns.value = label_width + mm(3);
        // A millimetre to spare, so that rounding never wraps a value that fits.
        columns.value_width = std::min(value_width, mm(widest_value_mm)) + mm(1);
        columns.unit = columns.value + columns.value_width + mm(0.5);
        std::array<double, 3> widths{};
        for (int column = 0; column < 3; ++column) {
            // The heads are measured in bold and the cells in the regular face, as paint_inputs
            // draws them.
            widths[column] = header.horizontalAdvance(scanner_head(column));
            for (std::size_t k = 0; k < in.scanners.size(); ++k) {
                widths[column] =
                    std::max(widths[column], body.horizontalAdvance(scanner_cells(k)[column]));
            }
        }
        // Leaves 3 mm between neighbouring columns: with widths of 20 and 30 mm the second begins
        // at 23 mm and the third at 56 mm.
        columns.scanner = {0, widths[0] + mm(3), widths[0] + widths[1] + mm(6)};
        // The input rows and the scanner table share the left edge, so the wider of the two
        // decides how much room is left for the chart.
        columns.width = std::max(columns.unit + unit_width, columns.scanner[2] + widths[2]);
        return columns;
    }

    // The inputs and, beside them where the page is wide enough, else below them, the chart.
    void add_inputs_and_chart(std::vector<Block>& blocks) const {
        const InputColumns columns = input_columns();
        Block inputs;
        inputs.height = inputs_height(columns) + mm(3);
        inputs.paint = [=, this](QPainter& painter, QPointF at) {
            paint_inputs(painter, at, columns);
        };
        // On a page 180 mm wide, inputs of 90 mm leave 85 mm, and the chart goes beside them at
        // that width. Inputs of 110 mm leave 65 mm, less than the 70 mm required, so the chart
        // goes below them.
        const double beside = width_ - columns.width - mm(5);
        if (beside < mm(70)) {
            // Below the inputs the chart is centred: at 120 mm on a 180 mm page it begins 30 mm
            // from the left. As a block of its own it may move to the next page without the
            // inputs.
            const double chart_width = std::min(width_, mm(120));
            const Block chart = chart_block(chart_width);
            blocks.push_back(inputs);
            blocks.push_back({chart.height, [=, this](QPainter& painter, QPointF at) {
                                  chart.paint(painter, at + QPointF((width_ - chart_width) / 2, 0));
                              }});
            return;
        }
        // Limited to half the page width, so narrow inputs do not make the chart grow without
        // bound.
        const double chart_width = std::min(beside, width_ * 0.5);
        const Block chart = chart_block(chart_width);
        // Inputs and chart form one block as high as the taller of them, so a page break cannot
        // separate them; the chart is set against the right edge.
        blocks.push_back(
            {std::max(inputs.height, chart.height), [=, this](QPainter& painter, QPointF at) {
                 inputs.paint(painter, at);
                 chart.paint(painter, at + QPointF(width_ - chart_width, 0));
             }});
    }

    // The chart with the transport direction above it, as the window shows them: the label
    // ends beside the arrow, which stands over the chart's middle.
    Block chart_block(double chart_width) const {
        // Scales the arrow and its gap along with the chart. If the chart's size were 600 wide and
        // it is drawn 120 mm wide, a pixel is 0.2 mm, the arrow 4.8 mm and the space above the
        // chart 6 mm. The chart's width must not be zero.
        const double pixel = chart_width / chart_.size.width();  // one pixel of the chart
        const double above_chart = (arrow_pixels + arrow_gap_pixels) * pixel;
        // Follows from the width by the chart's own proportions, so the picture is not distorted.
        const double chart_height = chart_width * chart_.size.height() / chart_.size.width();
        Block block;
        block.height = above_chart + chart_height + mm(3);
        block.paint = [=, this](QPainter& painter, QPointF at) {
            const double centre = at.x() + chart_width / 2;
            const QRectF arrow(centre - arrow_pixels * pixel / 2, at.y(), arrow_pixels * pixel,
                               arrow_pixels * pixel);
            paint_direction_arrow(painter, arrow);
            painter.setFont(report_font(body_points - 0.5));
            painter.setPen(Qt::black);
            painter.drawText(
                QRectF(at.x(), at.y(), arrow.left() - at.x() - arrow_gap_pixels * pixel,
                       arrow.height()),
                Qt::AlignRight | Qt::AlignVCenter, text_of(document_.heading.direction_label));
            chart_.paint(painter, QRectF(at.x(), at.y() + above_chart, chart_width, chart_height));
        };
        return block;
    }

    // An input's row: one line, or as many as its value needs in its column.
    double input_row_height(const ReportInput& input, const InputColumns& columns) const {
        const QFont body = report_font(body_points);
        // Wrapping anywhere also breaks a long value that has no blanks. paint_inputs draws with
        // the same flag and column width, so the text takes the height computed here.
        const double value = metrics(body)
                                 .boundingRect(QRectF(0, 0, columns.value_width, 1e9),
                                               Qt::TextWrapAnywhere, text_of(input.value))
                                 .height();
        return std::max(metrics(body).lineSpacing(), value);
    }

    // Has to add up what paint_inputs draws, step by step; a row or gap changed in one must be
    // changed in the other, or the block will overlap its neighbour or leave a hole.
    double inputs_height(const InputColumns& columns) const {
        const ReportInputs& in = document_.inputs;
        const double caption = metrics(report_font(caption_points, true)).lineSpacing() + mm(1);
        const double row = metrics(report_font(body_points)).lineSpacing();
        // Two captions, the 3 mm between the sections, and one row for the table's head plus one
        // for each scanner, so two scanners make three rows. The input rows are added separately
        // because a wrapped value makes them higher.
        double height = 2 * caption + static_cast<double>(1 + in.scanners.size()) * row + mm(3);
        for (const ReportInput& input : in.physical_values) {
            height += input_row_height(input, columns);
        }
        return height + input_row_height(in.scanner_number, columns);
    }

    void paint_inputs(QPainter& painter, QPointF at, const InputColumns& columns) const {
        const ReportInputs& in = document_.inputs;
        const QFont caption = report_font(caption_points, true);
        const QFont body = report_font(body_points);
        const QFont header = report_font(body_points, true);
        const double row = metrics(body).lineSpacing();
        // The lambdas below share y by reference: each draws at it and then moves it down by what
        // it used, so the order of their calls is the layout.
        double y = at.y();

        const auto caption_line = [&](const std::string& text) {
            painter.setFont(caption);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(at.x(), y + metrics(caption).ascent()), text_of(text));
            y += metrics(caption).lineSpacing() + mm(1);
        };
        const auto input_row = [&](const ReportInput& input) {
            // Label and unit stand on the baseline of the first line, even where the value between
            // them wraps onto several.
            const double baseline = y + metrics(body).ascent();
            painter.setFont(body);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(at.x(), baseline), text_of(input.label));
            // An unused input keeps its label in black; only its value and the words in place of
            // the unit are drawn in grey.
            painter.setPen(input.used ? QColor(Qt::black) : faint_color);
            const double height = input_row_height(input, columns);
            painter.drawText(QRectF(at.x() + columns.value, y, columns.value_width, height),
                             Qt::TextWrapAnywhere, text_of(input.value));
            painter.drawText(QPointF(at.x() + columns.unit, baseline),
                             input.used ? text_of(input.unit) : QString("(not used)"));
            y += height;
        };
        const auto scanner_row = [&](const QFont& font, const std::array<QString, 3>& cells) {
            painter.setFont(font);
            for (int column = 0; column < 3; ++column) {
                painter.drawText(
                    QPointF(at.x() + columns.scanner[column], y + metrics(font).ascent()),
                    cells[column]);
            }
            y += row;
        };

        caption_line(in.physical_values_caption);
        for (const ReportInput& input : in.physical_values) {
            input_row(input);
        }
        y += mm(3);
        caption_line(in.scanner_data_caption);
        input_row(in.scanner_number);
        scanner_row(header, {scanner_head(0), scanner_head(1), scanner_head(2)});
        for (std::size_t k = 0; k < in.scanners.size(); ++k) {
            scanner_row(body, scanner_cells(k));
        }
    }

    // A filled circle in the indicator's colour, then the verdict in the same colour; below
    // it, in red, what the verdict does not stand for.
    Block verdict() const {
        const QFont font = report_font(caption_points, true);
        // The dot is 0.8 of the line's height and is centred on the first line. With a line of 5
        // mm it is 4 mm across, begins 0.5 mm down, and the text starts 6.5 mm from the left.
        const double dot = metrics(font).height() * 0.8;
        const double text_left = dot + mm(2.5);
        const double text_width = width_ - text_left;
        const QString text = text_of(document_.verdict.text);
        const QString caution = text_of(document_.verdict.caution);
        const double text_height = wrapped_height(font, text_width, text);
        // Without a caution nothing is reserved, not even the 1 mm that separates it from the
        // verdict.
        const double caution_height =
            caution.isEmpty() ? 0.0 : mm(1) + wrapped_height(font, text_width, caution);
        Block block;
        block.height = text_height + caution_height + mm(4);
        block.paint = [=, this](QPainter& painter, QPointF at) {
            const IndicatorColor color = document_.verdict.color;
            const QColor shown = indicator_color(color);
            const double line = metrics(font).height();
            // The black outline keeps the dot visible when the indicator is white.
            painter.setPen(QPen(Qt::black, mm(0.2)));
            painter.setBrush(shown);
            painter.drawEllipse(QRectF(at.x(), at.y() + (line - dot) / 2, dot, dot));
            // The painter's state carries over to whatever is drawn next, so the fill is switched
            // off once the dot is done.
            painter.setBrush(Qt::NoBrush);
            painter.setFont(font);
            // White text would vanish on the page, so a white indicator gets its verdict in black.
            painter.setPen(color == IndicatorColor::white ? QColor(Qt::black) : shown);
            const double left = at.x() + text_left;
            painter.drawText(QRectF(left, at.y(), text_width, text_height), Qt::TextWordWrap, text);
            if (!caution.isEmpty()) {
                painter.setPen(red_color);
                painter.drawText(
                    QRectF(left, at.y() + text_height + mm(1), text_width, caution_height),
                    Qt::TextWordWrap, caution);
            }
        };
        return block;
    }

    Block section_caption(const QString& text) const {
        const QFont font = report_font(caption_points, true);
        Block block;
        block.height = metrics(font).lineSpacing() + mm(1);
        block.paint = [=, this](QPainter& painter, QPointF at) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(at.x(), at.y() + metrics(font).ascent()), text);
        };
        return block;
    }

    // The caption is joined to the block after it, so that it never ends a page alone.
    static Block joined(const Block& first, const Block& second) {
        Block block;
        block.height = first.height + second.height;
        // Holds copies of both blocks, since callers pass temporaries and locals that are gone by
        // the time the page is painted.
        block.paint = [first, second](QPainter& painter, QPointF at) {
            first.paint(painter, at);
            second.paint(painter, at + QPointF(0, first.height));
        };
        return block;
    }

    // Each scanner's report lines as the window writes them, two scanners side by side; the
    // leading blanks of a line become its indentation.
    void add_scanner_reports(std::vector<Block>& blocks) const {
        const QFont font = report_font(body_points);
        const double row = metrics(font).lineSpacing();
        const double blank = metrics(font).horizontalAdvance(' ');
        const std::vector<std::vector<std::string>>& reports = document_.scanner_reports;
        // The widest line of all reports, leading blanks included, decides between one and two
        // columns for the whole section, so the arrangement does not change from row to row.
        double widest = 0;
        for (const std::vector<std::string>& report : reports) {
            for (const std::string& line : report) {
                widest = std::max(widest, metrics(font).horizontalAdvance(text_of(line)));
            }
        }
        // On a page of 180 mm two columns are used while the widest line is at most 87.5 mm. The
        // second column begins at the middle, 90 mm, so at least 2.5 mm stay free between them.
        const std::size_t per_row = 2 * widest + mm(5) <= width_ ? 2 : 1;
        // Five reports in two columns make three blocks, of two, two and one; a page break can
        // fall between these blocks but not inside a report.
        for (std::size_t first = 0; first < reports.size(); first += per_row) {
            const std::size_t last = std::min(first + per_row, reports.size());
            // The longer report of the pair sets the height of the block; the shorter one leaves
            // its remaining rows empty.
            std::size_t lines = 0;
            for (std::size_t k = first; k < last; ++k) {
                lines = std::max(lines, reports[k].size());
            }
            Block block;
            block.height = static_cast<double>(lines) * row + mm(2.5);
            block.paint = [=, this](QPainter& painter, QPointF at) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                for (std::size_t k = first; k < last; ++k) {
                    // With one report in each block k equals first, so the offset is zero and the
                    // text starts at the left edge.
                    const double left = at.x() + static_cast<double>(k - first) * width_ / 2;
                    double baseline = at.y() + metrics(font).ascent();
                    for (const std::string& line : reports[k]) {
                        // A line with three leading blanks is shifted by three blank widths and
                        // drawn trimmed, so the blanks do not count twice. A line that is empty or
                        // all blanks has no such position; it gets no shift, draws nothing and
                        // still takes up a row.
                        const std::size_t indent = line.find_first_not_of(' ');
                        const double shift =
                            indent == std::string::npos ? 0 : static_cast<double>(indent) * blank;
                        painter.drawText(QPointF(left + shift, baseline), text_of(line).trimmed());
                        baseline += row;
                    }
                }
            };
            // The caption goes with the first block only; if that block moves to the next page,
            // the caption moves with it.
            blocks.push_back(first == 0 ? joined(section_caption("Scanner report"), block) : block);
        }
    }

    // The run's status lines in the single colour the window shows them in.
    void add_status_messages(std::vector<Block>& blocks) const {
        const QFont font = report_font(body_points);
        const QColor color = message_color(document_.status_color, Qt::black);
        bool first = true;
        // Each message is a block of its own, so a long list can continue on the next page while a
        // single message stays whole.
        for (const std::string& line : document_.status_messages) {
            const QString text = text_of(line);
            Block block;
            block.height = wrapped_height(font, width_, text) + mm(1);
            // As in the heading, the closure takes a copy of block, so its height must be set
            // before this point.
            block.paint = [=, this](QPainter& painter, QPointF at) {
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QRectF(at.x(), at.y(), width_, block.height), Qt::TextWordWrap,
                                 text);
            };
            blocks.push_back(first ? joined(section_caption("Status messages"), block) : block);
            first = false;
        }
    }

    // The device, the document and the chart are borrowed; the paint closures reach the last two
    // through the layout's this pointer, so the layout must not be moved or destroyed before
    // painting ends.
    QPaintDevice& device_;
    const ReportDocument& document_;
    const ChartPicture& chart_;
    double mm_;
    double width_;
};

}  // namespace

// Qt forms no optional ligatures in text whose letter spacing is altered, so a value just off the
// normal 100 percent is enough; setting it back to 100 would bring them back.
QFont without_ligatures(QFont font) {
    font.setLetterSpacing(QFont::PercentageSpacing, 101);
    return font;
}

// The families are tried in this order, and the style hint guides the choice of a substitute if
// neither is installed. Size and weight of the font passed in are kept.
QFont in_report_typeface(QFont font) {
    font.setFamilies({"DejaVu Sans", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    return without_ligatures(font);
}

// Margins of 15 mm on A4, 210 by 297 mm, leave 180 by 267 mm for the report. Must run before
// paint_report, whose layout reads the device's size at once.
void set_report_page(QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(page_margin_mm, page_margin_mm, page_margin_mm, page_margin_mm),
                    QPageLayout::Millimeter));
}

// Expects a device whose page is already set up. Returns false if painting cannot begin, a further
// page cannot be started or the painter cannot be ended; pages painted before such a failure are
// not undone.
bool paint_report(QPagedPaintDevice& device, const ReportDocument& document,
                  const ChartPicture& chart) {
    const ReportLayout layout(device, document, chart);
    const std::vector<Block> blocks = layout.blocks();

    // Blocks flow down the page; one that does not fit starts the next page.
    const double bottom = device.height() - layout.footer_height();
    // The pages point into blocks, which is const and so never reallocates; it must outlive the
    // painting loop. The number beside each pointer is the block's top on its page.
    std::vector<std::vector<std::pair<const Block*, double>>> pages(1);
    double y = 0;
    for (const Block& block : blocks) {
        // With the bottom at 260 and y at 250, a block of 20 would end at 270 and so opens a new
        // page. The test for y > 0 keeps a block higher than a whole page from leaving an empty
        // page before it; such a block is placed at the top and runs past the bottom.
        if (y > 0 && y + block.height > bottom) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().emplace_back(&block, y);
        y += block.height;
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int page_count = static_cast<int>(pages.size());
    for (int page = 0; page < page_count; ++page) {
        // The device already has its first page when painting begins, so a new one is requested
        // only from the second on. Returning early is enough to stop, as the painter's destructor
        // ends the painting.
        if (page > 0 && !device.newPage()) {
            return false;
        }
        for (const auto& [block, top] : pages[page]) {
            // The device's origin is the corner inside the margins, so blocks start at x = 0
            // without adding the margin.
            block->paint(painter, QPointF(0, top));
        }
        layout.paint_footer(painter, page + 1, page_count);
    }
    return painter.end();
}

bool write_report_pdf(const std::string& path, const ReportDocument& document,
                      const ChartPicture& chart, std::error_code& error) {
    // Paints the PDF into whichever device write_drawn_file passes in, and reports through its
    // result whether the painting succeeded. The writer is local, so it is gone before the
    // function returns to its caller.
    const auto draw = [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        // Comes before paint_report because the layout takes its width and the page's bottom from
        // the writer.
        set_report_page(pdf);
        // The document's title joins the line and its suffix without a blank and puts one before
        // the type, as the heading on the page does.
        pdf.setTitle("Reading-field report " +
                     QString::fromStdString(document.heading.scanner_line +
                                            document.heading.line_suffix + " " +
                                            document.heading.scanner_type));
        pdf.setCreator(QString::fromStdString(document.heading.program));
        return paint_report(pdf, document, chart);
    };
    return write_drawn_file(path, draw, error);
}
