#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/device_manager_services.h"
#include "device_manager/discovery_tally.h"
#include "device_manager/open_failure_box.h"
#include "device_manager/row_menu.h"
#include "device_manager/table_order.h"
#include "network/device_plan.h"
#include "network/zenk_device_manager.h"

namespace Ui {
class TMainForm;
}
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class DeviceTableHeader;

// The device table: one row per discovered device with id, name, serial number, version and IP
// address. Opens the selected device's web page, telnet or ftp service, runs the discovery again
// on request and ejects the USB-attached scanner. The first discovery runs while the window is
// built, before it is shown. A header click sorts the rows; a right click offers the row's
// services, copying and saving the list; rows whose address cannot work carry a warning mark.
// Compared with a saved list, rows that differ from it carry a mark, and the list's devices
// that did not answer follow the rows in grey.
class TMainForm final : public QWidget {
    Q_OBJECT

  public:
    // The catalogue is loaded; it, the services and the forms outlive the window.
    TMainForm(const CommandLineOptions& options, DeviceManagerServices& services,
              Language::Manager& catalogue, DeviceManagerForms& forms, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Runs the discovery and fills the table with what answered.
    void refresh_device_table();

    // Fills the rows from the device list of the last discovery and sets the buttons by it.
    void fill_device_table();

    // Lists the rows in the order, keeps the order in the user's registry key and marks it in
    // the header; the selected device stays selected.
    void sort_device_table(TableOrder order);
    TableOrder table_order() const { return table_order_; }

    // Selects the row at the point of the list's viewport, as a right click does, and returns
    // its row menu (no row: "Save list…" only, the selection kept). The menu's actions act on
    // that row, selecting it again should the selection have moved meanwhile. The right click
    // shows this menu.
    std::unique_ptr<QMenu> row_menu(QPoint at);

    // Writes the rows, in the table's order, as comma-separated values to the file, replacing
    // it in one step. False (the file unchanged, the reason in error) when it cannot be written.
    bool save_device_list(const std::string& path, std::error_code& error);

    // Compares the table, now and after every refresh, with the saved list in the file, and
    // keeps its name in the user's registry key for the next start. False (an error box naming
    // the file and the reason, the table as it was) when the list cannot serve.
    bool compare_with_list(const std::string& path);

    // Names the device in the dialogs and opens its web page. True when the page was opened.
    bool open_device_web_page(const Network::ZenkDevice& device);

    // Paints one row of the table; the open button follows the selection.
    void table_DrawItem(QPainter& painter, int index, const QRect& rect, bool selected);

    void refresh_button_Click();
    void open_button_Click();
    void table_DblClick();
    void table_KeyPress(QChar key);
    void eject_usb_button_Click();
    void about_button_Click();
    void close_button_Click();
    void table_header_SectionResize();
    void table_header_SectionClick(int column, Qt::SortOrder order);
    void table_ContextPopup(QPoint at);
    void row_menu_Click(RowMenuEntry entry);
    void copy_row_Click();
    void copy_ip_address_Click();
    void save_list_Click();
    void compare_list_Click();
    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply_language();
    // The probe addresses and the saved list to compare with, from the options or else from the
    // user's tools key; a kept value that does not serve is told.
    void take_commissioning_settings(const CommandLineOptions& options);
    void fit_button_texts();
    void restore_window_place();
    // What opening a device works with.
    DeviceOpeningServices opening_services();
    void draw_cell(QPainter& painter, int column, const QRect& row, const QString& text);
    // The rows of the device list in the table's order, each with its address marks, or the
    // empty table's note.
    void fill_rows();
    // The grey row of a planned device that did not answer.
    void draw_missing_row(QPainter& painter, int index, const QRect& rect);
    // The empty table's note, below the rows of missing devices.
    void place_empty_note();
    // The header's sort mark for the table's order.
    void show_sort_mark();
    // Key presses in the list that copy or open; true when the key was one of them.
    bool table_shortcut(const QKeyEvent& key);
    // The selected row, or -1; and the device a row refers to.
    int selected_row() const;
    const Network::ZenkDevice* row_device(int row) const;
    // Opens a service of the selected device under the hourglass.
    void open_selected(DeviceService service);
    // Mouse events of the list's viewport; true when the view is not to see the event.
    bool table_viewport_mouse(QEvent& event);

    std::unique_ptr<Ui::TMainForm> ui_;
    DeviceManagerServices& services_;
    Language::Manager& catalogue_;
    DeviceManagerForms& forms_;
    OpenFailureBox open_failure_box_;
    Network::ZenkDeviceManager device_manager_;
    bool autostart_ = false;
    bool all_networks_ = false;
    bool secure_mode_ = false;
    bool first_show_ = true;
    bool pressed_below_rows_ = false;  // the last press in the list hit no row
    TableOrder table_order_;
    DiscoveryTally discovery_tally_;

    QListWidget* table_;
    DeviceTableHeader* table_header_;
    QLabel* empty_note_;    // over the list, while it has no rows
    QPixmap address_mark_;  // before the id of a row whose address cannot work
    QPixmap plan_mark_;     // there, on a row that differs from the saved list
    // The saved list the table is compared with, and its file.
    std::optional<std::vector<Network::PlannedDevice>> plan_;
    std::string plan_file_;
    // Where the designed window placed the controls that move with its edges.
    QSize designed_size_;
    QRect panel_placed_;
    QPoint refresh_placed_, eject_placed_, open_placed_, close_placed_, about_placed_;
};
