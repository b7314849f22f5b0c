/*
 * Shows the discovered devices in a table and acts on the selected one. refresh_device_table
 * starts a run and sets discovering_; the run's end comes back as a queued call, and fill_rows
 * then builds the rows from the device list, the sort order and the plan. Rows hold pointers into
 * that list, so they are cleared before a run starts, and while discovering_ is set the list is
 * not read here. Sorting and comparing only rebuild the rows.
 */
#include "device_manager/main_unit.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <filesystem>
#include <utility>
#include <vector>

#include "device_manager/address_marks.h"
#include "device_manager/commissioning_settings.h"
#include "device_manager/device_row.h"
#include "device_manager/device_table_header.h"
#include "device_manager/device_text.h"
#include "device_manager/eject_and_tell.h"
#include "device_manager/plan_marks.h"
#include "device_manager/row_context_menu.h"
#include "device_manager/row_drawing_delegate.h"
#include "device_manager/usb_device_eject.h"
#include "device_manager/window_place.h"
#include "network/device_csv.h"
#include "network/ipv4_text.h"
#include "platform/atomic_file.h"
#include "ui_main_unit.h"
#include "window_helpers/busy_cursor.h"
#include "window_helpers/fitted_button_row.h"
#include "window_helpers/utf8_text.h"

namespace {

constexpr int row_height = 16;
constexpr int first_column_indent = 20;  // room before the id
constexpr int text_top = 3;              // from the row's top to the top of its text
constexpr unsigned revision = 305;
// Holds the device's address as a number. Rows of missing devices leave it unset, so row_device
// returns null for them.
constexpr int device_role = Qt::UserRole;
constexpr int marked_role = Qt::UserRole + 1;       // the row's address cannot work
constexpr int plan_marked_role = Qt::UserRole + 2;  // the row differs from the saved list
constexpr int missing_role = Qt::UserRole + 3;      // index in the plan of a missing device
constexpr int mark_size = 12;                       // the warning mark, in the room before the id

// A tooltip shown as the plain text it is, whatever it holds.
QString plain_tooltip(const std::string& utf8) {
    // Names from devices and files can hold markup characters, so they are escaped. The pre style
    // keeps the line break that fill_rows puts between two marks.
    return "<p style='white-space:pre'>" + utf8_text(utf8).toHtmlEscaped() + "</p>";
}

Qt::SortOrder sort_order(const TableOrder& order) {
    return order.descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

}  // namespace

// The order of the steps matters. The designed size and panel place are noted before the kept
// window size is restored, since resizeEvent measures from them. The observer and the extra
// addresses are set before the first discovery starts, so that this run already counts its
// requests and asks those addresses.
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
    // The view does not take ownership of its delegate; the table given as parent deletes it.
    table_->setItemDelegate(new RowDrawingDelegate(
        row_height,
        [this](QPainter& painter, int index, const QRect& rect, bool selected) {
            table_DrawItem(painter, index, rect, selected);
        },
        table_));
    table_->setUniformItemSizes(true);
    // Key presses arrive at the list itself, mouse and resize events at its viewport, so
    // eventFilter has to watch both.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    empty_note_ = new QLabel(table_->viewport());
    empty_note_->setTextFormat(Qt::PlainText);
    empty_note_->setAlignment(Qt::AlignCenter);
    empty_note_->setWordWrap(true);
    // The note covers the free part of the viewport; without this it would catch the clicks that
    // table_viewport_mouse and the context menu wait for.
    empty_note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(table_header_, &QHeaderView::sectionResized, this,
            &TMainForm::table_header_SectionResize);
    connect(table_header_, &QHeaderView::sortIndicatorChanged, this,
            &TMainForm::table_header_SectionClick);
    connect(table_, &QWidget::customContextMenuRequested, this, &TMainForm::table_ContextPopup);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &TMainForm::save_list_Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this), &QShortcut::activated, this,
            &TMainForm::compare_list_Click);
    connect(ui_->refresh_button_, &QPushButton::clicked, this, &TMainForm::refresh_button_Click);
    connect(ui_->open_button_, &QPushButton::clicked, this, &TMainForm::open_button_Click);
    connect(ui_->eject_usb_button_, &QPushButton::clicked, this,
            &TMainForm::eject_usb_button_Click);
    connect(ui_->about_button_, &QToolButton::clicked, this, &TMainForm::about_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TMainForm::close_button_Click);

    designed_size_ = size();
    panel_placed_ = ui_->table_panel_->geometry();

    autostart_ = options.autostart;
    all_networks_ = options.all_networks;
    secure_mode_ = options.secure_mode;
    device_manager_.set_observer(&discovery_tally_);
    table_order_ = read_table_order(services_.registry);
    show_sort_mark();
    take_commissioning_settings(options);
    refresh_device_table();
    apply_language();
    restore_window_place();
}

TMainForm::~TMainForm() = default;

// An option on the command line goes before the kept value. The probe addresses of an option hold
// for this start only, while a list named by -expect is also kept, because compare_with_list
// stores every list it could read. A malformed kept address list is told, and the discovery then
// goes on without extra addresses.
void TMainForm::take_commissioning_settings(const CommandLineOptions& options) {
    std::string probe_error;
    if (options.probe_addresses) {
        device_manager_.set_probe_addresses(*options.probe_addresses);
    } else if (const auto kept = read_probe_addresses(services_.registry, probe_error)) {
        device_manager_.set_probe_addresses(*kept);
    } else if (!probe_error.empty()) {
        forms_.message_boxes.show_error(catalogue_.term_label("main_title"),
                                        utf8_text(catalogue_.term_label("main_probe_failed"))
                                            .arg(utf8_text(probe_error))
                                            .toStdString());
    }
    // A kept list that no longer serves is forgotten once told.
    if (options.expect_file) {
        // A failure here leaves the kept file name alone; only a kept list that fails is
        // forgotten.
        compare_with_list(*options.expect_file);
    } else if (const std::optional<std::string> kept = read_plan_file(services_.registry);
               kept && !compare_with_list(*kept)) {
        write_plan_file(services_.registry, "");
    }
}

void TMainForm::apply_language() {
    setWindowTitle(utf8_text(catalogue_.term_label("main_title")));
    ui_->close_button_->setText(utf8_text(catalogue_.term_label("main_close_button")));
    ui_->open_button_->setText(utf8_text(catalogue_.term_label("main_open_button")));
    ui_->refresh_button_->setText(utf8_text(catalogue_.term_label("main_refresh_button")));
    ui_->eject_usb_button_->setText(utf8_text(catalogue_.term_label("main_eject_usb_button")));
    QStringList headers;
    // Must stay in the column order of device_row_cells, since both are matched by position alone.
    for (const char* name : {"main_header_id", "main_header_name", "main_header_serial_no",
                             "main_header_version", "main_header_ip_address"}) {
        headers << utf8_text(catalogue_.term_label(name));
    }
    table_header_->set_section_texts(headers);
    fit_button_texts();
}

// A caption too long for its button (a translation) widens it away from the edge it keeps; the
// places at the designed size are those the window's edges move the buttons from.
void TMainForm::fit_button_texts() {
    using window_helpers::AnchoredEdge;
    window_helpers::fit_button_row({ui_->refresh_button_, ui_->eject_usb_button_},
                                   AnchoredEdge::left);
    window_helpers::fit_button_row({ui_->close_button_, ui_->open_button_}, AnchoredEdge::right);
    // These places hold only for the designed window size. Noted in a window 30 pixels wider, the
    // right-hand ones would have those 30 pixels added a second time by the next resizeEvent.
    refresh_placed_ = ui_->refresh_button_->pos();
    eject_placed_ = ui_->eject_usb_button_->pos();
    open_placed_ = ui_->open_button_->pos();
    close_placed_ = ui_->close_button_->pos();
    about_placed_ = ui_->about_button_->pos();
}

// Starts a discovery and returns at once; a call during a run is dropped, so there is one run at a
// time. The three buttons stay disabled until the run ends, and Open until a selected row is drawn
// after that.
void TMainForm::refresh_device_table() {
    if (discovering_) {
        return;
    }
    // The rows go before the run releases the records they refer to.
    table_->clear();
    discovery_tally_.reset();
    discovering_ = true;
    searching_cursor_.emplace(*this);
    for (QPushButton* button : {ui_->refresh_button_, ui_->eject_usb_button_, ui_->open_button_}) {
        button->setEnabled(false);
    }
    // With discovering_ already set this only shows the searching note.
    fill_rows();
    // The number marks which run a queued end belongs to. The callback does nothing but queue
    // discovery_ended on this window's event loop, so the rows are never touched from the run's
    // side.
    const int run = ++discovery_runs_;
    discovery_run_.start(all_networks_, [this, run] {
        QMetaObject::invokeMethod(
            this, [this, run] { discovery_ended(run); }, Qt::QueuedConnection);
    });
}

void TMainForm::discovery_ended(int run) {
    // closeEvent may have taken the result while the end was still queued. Then either
    // discovering_ is false, or a newer run is going: the end of run 1 arriving during run 2 fails
    // the comparison and leaves run 2 alone.
    if (!discovering_ || run != discovery_runs_) {
        return;
    }
    take_discovery_result();
    // The exchange sets the flag and returns its old value, so only the first end gets past it. If
    // the window has not been shown yet, FormShow does the autostart instead. A failure thrown on
    // the line before leaves the flag unset, and the next run to end counts as the first.
    if (!std::exchange(first_discovery_ended_, true) && !first_show_) {
        autostart();
    }
}

// Also called by closeEvent, where it blocks until the run is over. discovering_ is cleared first,
// because fill_rows would otherwise show the searching note again. The guard fills the table when
// the function is left, hence after the wait, when the run has let go of the device list.
void TMainForm::take_discovery_result() {
    discovering_ = false;
    searching_cursor_.reset();
    ui_->refresh_button_->setEnabled(true);
    // Also when the run failed, whose failure goes on to the event loop.
    const auto fill = qScopeGuard([this] { fill_device_table(); });
    discovery_run_.wait();
}

void TMainForm::fill_device_table() {
    fill_rows();
    // With devices in the table the button is left to table_DrawItem, which enables it once a row
    // is selected. Without any there may be no row to draw, so it is disabled here.
    if (device_manager_.devices().empty()) {
        ui_->open_button_->setEnabled(false);
    }
    // Looked up only when a run ends: a scanner plugged in later enables the button after the next
    // refresh.
    ui_->eject_usb_button_->setEnabled(is_usb_device_present(services_.usb_devices));
}

// Unblocked, a change of the mark would call sort_device_table, which stores the order and comes
// back here.
void TMainForm::show_sort_mark() {
    // Set by the program, so no click to answer.
    const QSignalBlocker quiet(table_header_);
    table_header_->setSortIndicator(table_order_.column, sort_order(table_order_));
}

// Builds all rows afresh without asking the network. Clearing the table also drops the selection,
// which sort_device_table puts back afterwards.
void TMainForm::fill_rows() {
    table_->clear();
    if (discovering_) {
        // The list belongs to the run until it has ended.
        empty_note_->setText(utf8_text(catalogue_.term_label("main_searching")));
        empty_note_->setVisible(true);
        place_empty_note();
        return;
    }
    const auto marks = address_marks(device_manager_.devices());
    // Without a plan the empty marks leave every row unmarked and add no missing ones.
    const PlanMarks plan = plan_ ? plan_marks(*plan_, device_manager_.devices()) : PlanMarks{};
    for (const Network::ZenkDevice* device :
         ordered_devices(device_manager_.devices(), table_order_)) {
        auto* row = new QListWidgetItem(device_text(device_row_item_text(*device)));
        // The pointer refers into the device manager's list and holds until the next run, which is
        // why refresh_device_table clears the rows first.
        row->setData(device_role, QVariant::fromValue(reinterpret_cast<quintptr>(device)));
        std::string tooltip;
        if (const auto marked = marks.find(device); marked != marks.end()) {
            row->setData(marked_role, true);
            tooltip = address_mark_text(marked->second, *device, catalogue_);
        }
        if (const auto differs = plan.marked.find(device); differs != plan.marked.end()) {
            row->setData(plan_marked_role, true);
            // A row with both marks gets two lines, the address mark first.
            tooltip += (tooltip.empty() ? "" : "\n") + plan_mark_text(differs->second, catalogue_);
        }
        if (!tooltip.empty()) {
            row->setToolTip(plain_tooltip(tooltip));
        }
        table_->addItem(row);
    }
    // The missing devices follow, never to be selected or opened.
    for (const Network::PlannedDevice* planned : plan.missing) {
        auto* row = new QListWidgetItem(utf8_text(planned->name + ":" + planned->serial_no));
        // The missing entries point into plan_, so the difference is the entry's index: the third
        // entry stores 2. draw_missing_row uses it to find the entry again.
        row->setData(missing_role, static_cast<qulonglong>(planned - plan_->data()));
        row->setFlags(Qt::NoItemFlags);
        row->setToolTip(plain_tooltip(missing_row_text(*planned, catalogue_)));
        table_->addItem(row);
    }
    QString note = utf8_text(catalogue_.term_label(discovery_tally_.empty_table_term()));
    if (!plan.missing.empty()) {
        note += "\n" + utf8_text(catalogue_.term_label("main_empty_missing"))
                           .arg(static_cast<qulonglong>(plan.missing.size()));
    }
    empty_note_->setText(note);
    // The note depends on found devices alone: when none answered it shows even though rows of
    // missing devices stand above it.
    empty_note_->setVisible(device_manager_.devices().empty());
    place_empty_note();
}

// Puts the note below the rows. In a viewport 200 pixels high, 3 missing rows take 48 and leave it
// 152; 20 rows would take 320, which is cut to 200, so that its height ends at 0 and not below.
void TMainForm::place_empty_note() {
    const QRect area = table_->viewport()->rect();
    const int rows_bottom = std::min(area.height(), table_->count() * row_height);
    empty_note_->setGeometry(area.adjusted(0, rows_bottom, 0, 0));
}

void TMainForm::sort_device_table(TableOrder order) {
    // Reordering leaves the device list as it is, so the pointer still names the same device after
    // the rows are rebuilt. During a run there are no rows and it is null; the new order is stored
    // all the same and used when the run ends.
    const Network::ZenkDevice* selected = row_device(selected_row());
    table_order_ = order;
    write_table_order(services_.registry, order);
    show_sort_mark();
    fill_rows();
    // The null test matters: rows of missing devices also give null, and would match if nothing
    // had been selected.
    for (int row = 0; selected != nullptr && row < table_->count(); ++row) {
        if (row_device(row) == selected) {
            table_->setCurrentRow(row);
        }
    }
}

// Builds the menu for a point in the viewport and selects the row under it. Below the rows, where
// row is -1, and on a missing device's row there is no device, so the entries are chosen for no
// device and no services.
std::unique_ptr<QMenu> TMainForm::row_menu(QPoint at) {
    const int row = table_->indexAt(at).row();
    if (row >= 0) {
        table_->setCurrentRow(row);
    }
    const Network::ZenkDevice* device = row_device(row);
    return row_context_menu(
        row_menu_entries(device != nullptr, device ? device->services : 0, secure_mode_),
        catalogue_,
        [this, row](RowMenuEntry entry) {
            // The handlers act on the selected row, not on the one the menu was opened for, so
            // that row is selected again before the entry runs.
            if (row >= 0) {
                table_->setCurrentRow(row);
            }
            row_menu_Click(entry);
        },
        this);
}

void TMainForm::row_menu_Click(RowMenuEntry entry) {
    switch (entry) {
        case RowMenuEntry::open_web_page:
            open_button_Click();
            break;
        case RowMenuEntry::open_telnet:
            open_selected(DeviceService::telnet);
            break;
        case RowMenuEntry::open_ftp:
            open_selected(DeviceService::ftp);
            break;
        case RowMenuEntry::copy_ip_address:
            copy_ip_address_Click();
            break;
        case RowMenuEntry::copy_row:
            copy_row_Click();
            break;
        case RowMenuEntry::save_list:
            save_list_Click();
            break;
        case RowMenuEntry::compare_list:
            compare_list_Click();
            break;
    }
}

// Collects the devices from the rows and not from the device list, so the file has them in the
// order the table shows.
bool TMainForm::save_device_list(const std::string& path, std::error_code& error) {
    std::vector<const Network::ZenkDevice*> rows;
    for (int row = 0; row < table_->count(); ++row) {
        if (const Network::ZenkDevice* device = row_device(row)) {
            rows.push_back(device);  // not the missing devices' rows
        }
    }
    return platform::write_file_atomically(path, Network::device_csv(rows), error);
}

bool TMainForm::compare_with_list(const std::string& path) {
    Network::PlanError error;
    // Read into a local first, so that a file that cannot be used leaves the present plan, its
    // marks and the kept file name as they were.
    std::optional<std::vector<Network::PlannedDevice>> plan =
        Network::read_device_plan(path, error);
    if (!plan) {
        const std::string title = catalogue_.term_label("main_compare_list_title");
        // Giving arg both values at once fills them in one pass, so a path that holds "%2" is not
        // taken for a placeholder.
        forms_.message_boxes.show_error(
            title, utf8_text(catalogue_.term_label("main_compare_list_failed"))
                       .arg(utf8_text(path), utf8_text(Network::plan_error_text(error)))
                       .toStdString());
        return false;
    }
    plan_ = std::move(plan);
    // Kept whole, so that the next start finds it from any working folder.
    std::error_code ignored;
    // A relative "list.csv" given in /home/user is kept as "/home/user/list.csv". If the absolute
    // path cannot be found the result is empty, and the path is kept as given.
    const std::filesystem::path whole = std::filesystem::absolute(path, ignored).lexically_normal();
    plan_file_ = whole.empty() ? path : whole.string();
    write_plan_file(services_.registry, plan_file_);
    // During a discovery this only shows the searching note again; the new plan's marks come when
    // the run ends.
    fill_rows();
    return true;
}

// The messages of the opening take the device's name from the catalogue, so it is set first,
// converted from Latin-1 to UTF-8. The result tells autostart whether it may close the window.
bool TMainForm::open_device_web_page(const Network::ZenkDevice& device) {
    catalogue_.device_name = device_text(device.message_name).toStdString();
    return open_device(device, DeviceService::web_page, opening_services());
}

DeviceOpeningServices TMainForm::opening_services() {
    return {services_.shell,           services_.internet_settings, services_.registry,
            forms_.bypassed_addresses, forms_.warning_dialogs,      open_failure_box_};
}

// The delegate calls this for each row it paints. A selected row is drawn with the text and
// background colours exchanged.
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
        // The address mark tells what keeps the device from being reached, so it wins; the
        // tooltip tells both.
        const QListWidgetItem* item = table_->item(index);
        const bool address_marked = item->data(marked_role).toBool();
        if (address_marked || item->data(plan_marked_role).toBool()) {
            // The mark is centred in the 20 pixels before the id: (20 - 12) / 2 puts it 4 pixels
            // in from the section's edge, and in a row 16 pixels high it sits 2 below the top.
            const int left =
                table_header_->sectionViewportPosition(0) + (first_column_indent - mark_size) / 2;
            painter.drawPixmap(left, rect.top() + (rect.height() - mark_size) / 2,
                               row_mark(address_marked));
        }
    } else {
        draw_missing_row(painter, index, rect);
    }
    // A change of selection repaints the rows concerned, so the button follows the selection from
    // here. During a discovery no row is drawn and it stays disabled.
    ui_->open_button_->setEnabled(selected_row() >= 0);
}

// Loaded when first drawn: the style looks the marks up in the desktop's icon theme, which
// cost the window's start a third of its work.
const QPixmap& TMainForm::row_mark(bool address_marked) {
    QPixmap& mark = address_marked ? address_mark_ : plan_mark_;
    // A null pixmap means not loaded yet; each of the two marks is then kept for all later
    // drawing.
    if (mark.isNull()) {
        mark = style()
                   ->standardIcon(address_marked ? QStyle::SP_MessageBoxWarning
                                                 : QStyle::SP_MessageBoxInformation)
                   .pixmap(mark_size);
    }
    return mark;
}

// Draws a planned device that did not answer in the disabled text colour. The index is checked
// against the present plan before use, and a row without one is left blank. The cells are decoded
// as UTF-8, unlike a found device's Latin-1 bytes.
void TMainForm::draw_missing_row(QPainter& painter, int index, const QRect& rect) {
    const QListWidgetItem* item = table_->item(index);
    if (item == nullptr || !plan_ || !item->data(missing_role).isValid()) {
        return;
    }
    const std::size_t planned = item->data(missing_role).toULongLong();
    if (planned >= plan_->size()) {
        return;
    }
    painter.setPen(table_->palette().color(QPalette::Disabled, QPalette::Text));
    const auto cells = missing_row_cells((*plan_)[planned]);
    for (int column = 0; column < device_row_columns; ++column) {
        draw_cell(painter, column, rect, utf8_text(cells[static_cast<std::size_t>(column)]));
    }
}

// The text starts at the section's left edge (the id further in), 3 pixels below the row's
// top, and is cut off at the section's right edge.
void TMainForm::draw_cell(QPainter& painter, int column, const QRect& row, const QString& text) {
    const int section_left = table_header_->sectionViewportPosition(column);
    // At the designed widths the id section runs from 0 to 50, so its text has the 30 pixels from
    // 20 on. A section dragged narrower than the indent gets an empty cell, not a negative width.
    const int left = section_left + (column == 0 ? first_column_indent : 0);
    const int right = section_left + table_header_->sectionSize(column);
    const QRect cell(left, row.top(), std::max(0, right - left), row.height());
    painter.save();
    // Intersecting keeps the clip that the view has set, so the text stays within both.
    painter.setClipRect(cell, Qt::IntersectClip);
    // drawText takes the baseline, so the font's ascent is added to the top of the text.
    painter.drawText(QPoint(left, row.top() + text_top + painter.fontMetrics().ascent()), text);
    painter.restore();
}

// Asks for the selection and not the current row, since a row can be current without being
// selected. The -1 for none can go straight to row_device, which answers it with null.
int TMainForm::selected_row() const {
    const QList<QListWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() ? -1 : table_->row(selected.front());
}

const Network::ZenkDevice* TMainForm::row_device(int row) const {
    const QListWidgetItem* item = table_->item(row);
    if (item == nullptr) {
        return nullptr;
    }
    // An unset role converts to 0 and so to null. Callers must expect null for no row, and for a
    // missing device's row.
    return reinterpret_cast<const Network::ZenkDevice*>(item->data(device_role).value<quintptr>());
}

void TMainForm::refresh_button_Click() {
    refresh_device_table();
}

void TMainForm::open_button_Click() {
    const Network::ZenkDevice* device = row_device(selected_row());
    if (device == nullptr || discovering_) {
        return;
    }
    // Lasts until the function returns, so the busy cursor stays while the page is being opened.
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

// The letters count in lower case only, and f just with -secure; any other key does nothing here.
void TMainForm::table_KeyPress(QChar key) {
    if (selected_row() < 0 || discovering_) {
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
    // The test for a running discovery comes first, so that the question is not even asked then.
    if (discovering_ ||
        !forms_.message_boxes.ask_yes_no(ui_->eject_usb_button_->text().toStdString(),
                                         catalogue_.term_label("main_ask_eject"))) {
        return;
    }
    // True also for an eject that was refused or failed: the refresh then looks again whether a
    // device is present and sets the eject button by it.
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
    // The cells are drawn at the header's section positions, so each step of a drag needs the rows
    // redrawn; repaint does it at once.
    table_->viewport()->repaint();
}

void TMainForm::table_header_SectionClick(int column, Qt::SortOrder order) {
    sort_device_table({column, order == Qt::DescendingOrder});
}

void TMainForm::table_ContextPopup(QPoint at) {
    // exec returns when the menu has closed, and the temporary that owns the menu lives until
    // then.
    row_menu(at)->exec(table_->viewport()->mapToGlobal(at));
}

// Without a selected device the clipboard keeps what it holds.
void TMainForm::copy_row_Click() {
    if (const Network::ZenkDevice* device = row_device(selected_row())) {
        QGuiApplication::clipboard()->setText(utf8_text(device_row_copy_text(*device)));
    }
}

void TMainForm::copy_ip_address_Click() {
    if (const Network::ZenkDevice* device = row_device(selected_row())) {
        QGuiApplication::clipboard()->setText(utf8_text(ip_address_text(*device)));
    }
}

void TMainForm::save_list_Click() {
    // During a run the table has no rows, so the saved list would be empty.
    if (discovering_) {
        return;
    }
    const std::string title = catalogue_.term_label("main_save_list_title");
    const std::string path = forms_.save_list_dialog.save_list_name(*this, title);
    // No name means there is nothing to save to, and no message is shown.
    if (path.empty()) {
        return;
    }
    std::error_code error;
    if (!save_device_list(path, error)) {
        forms_.message_boxes.show_error(
            title, utf8_text(catalogue_.term_label("main_save_list_failed"))
                       .arg(utf8_text(path), QString::fromStdString(error.message()))
                       .toStdString());
    }
}

// The dialog is given the last list that was read. This needs no test for a running discovery, as
// compare_with_list then leaves the device list alone.
void TMainForm::compare_list_Click() {
    const std::string path = forms_.save_list_dialog.compare_list_name(
        *this, catalogue_.term_label("main_compare_list_title"), plan_file_);
    if (!path.empty()) {
        compare_with_list(path);
    }
}

// "-autostart" acts on the first show once the first discovery has ended, or on the end of
// the first discovery should that come after the first show.
void TMainForm::FormShow() {
    if (!first_show_) {
        return;
    }
    first_show_ = false;
    if (first_discovery_ended_) {
        autostart();
    }
}

void TMainForm::autostart() {
    // Acts only when exactly one device was found. If its page could not be opened the window
    // stays, so the user can still work with the table.
    if (autostart_ && device_manager_.devices().size() == 1 &&
        open_device_web_page(device_manager_.devices().front())) {
        close();
    }
}

// FormShow runs once the window is up, so that its dialogs and its closing meet a shown window.
void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored by the window system also gets a show event, but a spontaneous one, which
    // is passed over here.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &TMainForm::FormShow, Qt::QueuedConnection);
    }
}

// The size and place the window had when it last closed, within the available area of the screen
// it was on (the first screen when that one is gone); the designed ones when none is kept.
void TMainForm::restore_window_place() {
    const WindowPlace smallest{0, 0, minimumWidth(), minimumHeight()};
    const std::optional<WindowPlace> kept = read_window_place(services_.registry, smallest);
    if (!kept) {
        return;
    }
    const QRect kept_area(kept->left, kept->top, kept->width, kept->height);
    // The centre of the kept area decides which screen it belongs to, so a window that stood
    // across two screens returns to the one holding its middle.
    QScreen* screen = QGuiApplication::screenAt(kept_area.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen->availableGeometry();
    const WindowPlace placed = within_screen(
        *kept, {available.x(), available.y(), available.width(), available.height()}, smallest);
    move(placed.left, placed.top);
    resize(placed.width, placed.height);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // x() and y() include the window's frame, as move() expects them, while width() and height()
    // leave it out, as resize() does. Restoring therefore does not shift the window by its frame
    // at each start.
    write_window_place(services_.registry, {x(), y(), width(), height()});
    QWidget::closeEvent(event);
    // The run works with this window's members, so it has to end before they go. Hiding first
    // makes the window vanish at once while the wait goes on; the end still queued then finds
    // discovering_ false and does nothing.
    if (discovering_) {
        hide();
        take_discovery_result();
    }
}

// The table follows all four edges; Refresh and Eject keep their distance to the lower left
// corner, Open, Close and About theirs to the lower right corner.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Measured from the designed size and not the last one, so repeated resizing adds up no error.
    // In a window 30 wider and 20 taller Refresh moves by (0, 20) and Open by (30, 20), while the
    // panel grows by both.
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
        // During a run the keys go on to the list without any action here.
        if (discovering_) {
            return false;
        }
        if (table_shortcut(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1) {
            // A typed character is acted on and still passed to the list, whereas a shortcut
            // handled above is kept from it.
            table_KeyPress(typed.front());
        }
    } else if (watched == table_->viewport()) {
        if (event->type() == QEvent::Resize) {
            place_empty_note();
        }
        // True from the mouse handler keeps the event from the view; everything else passes
        // through.
        return table_viewport_mouse(*event) || QWidget::eventFilter(watched, event);
    }
    return QWidget::eventFilter(watched, event);
}

// Ctrl+C copies the selected row, Ctrl+Shift+C its IP address; Enter opens its web page as a
// double click does.
bool TMainForm::table_shortcut(const QKeyEvent& key) {
    // Enter on the keypad carries the keypad modifier, which would fail the test for no modifiers
    // if it were left in.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_C && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        copy_ip_address_Click();
    } else if (key.matches(QKeySequence::Copy)) {
        copy_row_Click();
    } else if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               modifiers == Qt::NoModifier) {
        table_DblClick();
    } else {
        return false;
    }
    return true;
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
            // Opens the selected device wherever the double click falls; on a row, the first press
            // has already moved the selection there.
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
            // The release that follows a press below the rows is kept back wherever the pointer
            // has moved to, and the flag is reset so that the next release passes.
            return std::exchange(pressed_below_rows_, false);
        default:
            return false;
    }
}
