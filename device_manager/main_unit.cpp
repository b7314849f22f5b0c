#include "device_manager/main_unit.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <utility>

#include "device_manager/device_row.h"
#include "device_manager/device_table_header.h"
#include "device_manager/device_text.h"
#include "device_manager/eject_and_tell.h"
#include "device_manager/row_drawing_delegate.h"
#include "device_manager/usb_device_eject.h"
#include "ui_main_unit.h"
#include "window_helpers/busy_cursor.h"
#include "window_helpers/utf8_text.h"

namespace {

constexpr int row_height = 16;
constexpr int first_column_indent = 20;  // room before the id
constexpr int text_top = 3;              // from the row's top to the top of its text
constexpr unsigned revision = 305;
constexpr int device_role = Qt::UserRole;

}  // namespace

TMainForm::TMainForm(const CommandLineOptions& options, DeviceManagerServices& services,
                     Language::Manager& catalogue, DeviceManagerForms& forms, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TMainForm>()),
      services_(services),
      catalogue_(catalogue),
      forms_(forms),
      open_failure_box_(catalogue, forms.message_boxes),
      device_manager_(services.adapters, services.discovery) {
    Q_INIT_RESOURCE(device_manager);
    ui_->setupUi(this);
    table_ = ui_->table_;
    table_header_ = ui_->table_header_;
    table_->setItemDelegate(new RowDrawingDelegate(
        row_height,
        [this](QPainter& painter, int index, const QRect& rect, bool selected) {
            table_DrawItem(painter, index, rect, selected);
        },
        table_));
    table_->setUniformItemSizes(true);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    connect(table_header_, &QHeaderView::sectionResized, this,
            &TMainForm::table_header_SectionResize);
    connect(ui_->refresh_button_, &QPushButton::clicked, this, &TMainForm::refresh_button_Click);
    connect(ui_->open_button_, &QPushButton::clicked, this, &TMainForm::open_button_Click);
    connect(ui_->eject_usb_button_, &QPushButton::clicked, this,
            &TMainForm::eject_usb_button_Click);
    connect(ui_->about_button_, &QToolButton::clicked, this, &TMainForm::about_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TMainForm::close_button_Click);

    designed_size_ = size();
    panel_placed_ = ui_->table_panel_->geometry();
    refresh_placed_ = ui_->refresh_button_->pos();
    eject_placed_ = ui_->eject_usb_button_->pos();
    open_placed_ = ui_->open_button_->pos();
    close_placed_ = ui_->close_button_->pos();
    about_placed_ = ui_->about_button_->pos();

    autostart_ = options.autostart;
    all_networks_ = options.all_networks;
    secure_mode_ = options.secure_mode;
    refresh_device_table();
    apply_language();
}

TMainForm::~TMainForm() = default;

void TMainForm::apply_language() {
    setWindowTitle(utf8_text(catalogue_.term_label("main_title")));
    ui_->close_button_->setText(utf8_text(catalogue_.term_label("main_close_button")));
    ui_->open_button_->setText(utf8_text(catalogue_.term_label("main_open_button")));
    ui_->refresh_button_->setText(utf8_text(catalogue_.term_label("main_refresh_button")));
    ui_->eject_usb_button_->setText(utf8_text(catalogue_.term_label("main_eject_usb_button")));
    QStringList headers;
    for (const char* name : {"main_header_id", "main_header_name", "main_header_serial_no",
                             "main_header_version", "main_header_ip_address"}) {
        headers << utf8_text(catalogue_.term_label(name));
    }
    table_header_->set_section_texts(headers);
}

void TMainForm::refresh_device_table() {
    // The rows go before the run releases the records they refer to.
    table_->clear();
    device_manager_.discover_devices({}, false, all_networks_);
    fill_device_table();
}

void TMainForm::fill_device_table() {
    table_->clear();
    for (const Network::ZenkDevice& device : device_manager_.devices()) {
        auto* row = new QListWidgetItem(device_text(device_row_item_text(device)));
        row->setData(device_role, QVariant::fromValue(reinterpret_cast<quintptr>(&device)));
        table_->addItem(row);
    }
    if (device_manager_.devices().empty()) {
        ui_->open_button_->setEnabled(false);
    }
    ui_->eject_usb_button_->setEnabled(is_usb_device_present(services_.usb_devices));
}

bool TMainForm::open_device_web_page(const Network::ZenkDevice& device) {
    catalogue_.device_name = device_text(device.message_name).toStdString();
    return open_device(device, DeviceService::web_page, opening_services());
}

DeviceOpeningServices TMainForm::opening_services() {
    return {services_.shell,           services_.internet_settings, services_.registry,
            forms_.bypassed_addresses, forms_.warning_dialogs,      open_failure_box_};
}

void TMainForm::table_DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) {
    const QPalette& palette = table_->palette();
    QColor background = palette.color(QPalette::Base);
    QColor foreground = palette.color(QPalette::Text);
    if (selected) {
        std::swap(background, foreground);
    }
    painter.fillRect(rect, background);
    if (const Network::ZenkDevice* device = row_device(index)) {
        painter.setPen(foreground);
        const auto cells = device_row_cells(*device);
        for (int column = 0; column < device_row_columns; ++column) {
            draw_cell(painter, column, rect, device_text(cells[static_cast<std::size_t>(column)]));
        }
    }
    ui_->open_button_->setEnabled(selected_row() >= 0);
}

// The text starts at the section's left edge (the id further in), 3 pixels below the row's
// top, and is cut off at the section's right edge.
void TMainForm::draw_cell(QPainter& painter, int column, const QRect& row, const QString& text) {
    const int section_left = table_header_->sectionViewportPosition(column);
    const int left = section_left + (column == 0 ? first_column_indent : 0);
    const int right = section_left + table_header_->sectionSize(column);
    const QRect cell(left, row.top(), std::max(0, right - left), row.height());
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.drawText(QPoint(left, row.top() + text_top + painter.fontMetrics().ascent()), text);
    painter.restore();
}

int TMainForm::selected_row() const {
    const QList<QListWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() ? -1 : table_->row(selected.front());
}

const Network::ZenkDevice* TMainForm::row_device(int row) const {
    const QListWidgetItem* item = table_->item(row);
    if (item == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<const Network::ZenkDevice*>(item->data(device_role).value<quintptr>());
}

void TMainForm::refresh_button_Click() {
    window_helpers::BusyCursor hourglass;
    refresh_device_table();
}

void TMainForm::open_button_Click() {
    const Network::ZenkDevice* device = row_device(selected_row());
    if (device == nullptr) {
        return;
    }
    window_helpers::BusyCursor hourglass;
    open_device_web_page(*device);
}

void TMainForm::table_DblClick() {
    open_button_Click();
}

void TMainForm::open_selected(DeviceService service) {
    const Network::ZenkDevice* device = row_device(selected_row());
    window_helpers::BusyCursor hourglass;
    open_device(*device, service, opening_services());
}

void TMainForm::table_KeyPress(QChar key) {
    if (selected_row() < 0) {
        return;
    }
    if (key == u't') {
        open_selected(DeviceService::telnet);
    }
    if (secure_mode_ && key == u'f') {
        open_selected(DeviceService::ftp);
    }
}

void TMainForm::eject_usb_button_Click() {
    if (!forms_.message_boxes.ask_yes_no(ui_->eject_usb_button_->text().toStdString(),
                                         catalogue_.term_label("main_ask_eject"))) {
        return;
    }
    if (eject_and_tell(services_.usb_devices, catalogue_, forms_.message_boxes)) {
        refresh_device_table();
    }
}

void TMainForm::about_button_Click() {
    forms_.about_form.show_about(revision, windowTitle().toStdString());
}

void TMainForm::close_button_Click() {
    close();
}

void TMainForm::table_header_SectionResize() {
    table_->viewport()->repaint();
}

void TMainForm::FormShow() {
    if (!first_show_) {
        return;
    }
    first_show_ = false;
    if (autostart_ && device_manager_.devices().size() == 1 &&
        open_device_web_page(device_manager_.devices().front())) {
        close();
    }
}

// FormShow runs once the window is up, so that its dialogs and its closing meet a shown window.
void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &TMainForm::FormShow, Qt::QueuedConnection);
    }
}

// The table follows all four edges; Refresh and Eject keep their distance to the lower left
// corner, Open, Close and About theirs to the lower right corner.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize grown = event->size() - designed_size_;
    const QPoint down(0, grown.height());
    const QPoint down_right(grown.width(), grown.height());
    ui_->table_panel_->setGeometry(QRect(panel_placed_.topLeft(), panel_placed_.size() + grown));
    ui_->refresh_button_->move(refresh_placed_ + down);
    ui_->eject_usb_button_->move(eject_placed_ + down);
    ui_->open_button_->move(open_placed_ + down_right);
    ui_->close_button_->move(close_placed_ + down_right);
    ui_->about_button_->move(about_placed_ + down_right);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1) {
            table_KeyPress(typed.front());
        }
    } else if (watched == table_->viewport()) {
        return table_viewport_mouse(*event) || QWidget::eventFilter(watched, event);
    }
    return QWidget::eventFilter(watched, event);
}

// A list box keeps its selection when the user clicks below its last row, so that a double
// click there opens the selected device; the item view would clear it on the release. The
// presses and releases below the rows are therefore kept from the view, which only gets the
// focus from them.
bool TMainForm::table_viewport_mouse(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent&>(event).position().toPoint();
            const bool below_rows = !table_->indexAt(at).isValid();
            if (event.type() == QEvent::MouseButtonDblClick) {
                table_DblClick();
            }
            pressed_below_rows_ = below_rows;
            if (below_rows) {
                table_->setFocus(Qt::MouseFocusReason);
            }
            return below_rows;
        }
        case QEvent::MouseButtonRelease:
            return std::exchange(pressed_below_rows_, false);
        default:
            return false;
    }
}
