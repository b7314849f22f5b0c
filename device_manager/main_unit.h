#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "device_manager/background_discovery.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/device_manager_services.h"
#include "device_manager/discovery_tally.h"
#include "device_manager/open_failure_box.h"
#include "device_manager/row_menu.h"
#include "device_manager/table_order.h"
#include "network/device_plan.h"
#include "network/zenk_device_manager.h"
#include "window_helpers/busy_cursor.h"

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
// on request and ejects the USB-attached scanner. A discovery runs beside the window's event
// loop, the first one from the window's construction on: the window shows itself at once, says
// "Searching…" under the busy cursor while the discovery runs and fills the table when it has
// ended. A header click sorts the rows; a right click offers the row's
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

    // Starts the discovery; the table is filled with what answered once it has ended. Does
    // nothing while a discovery runs.
    void refresh_device_table();

    // Whether a discovery runs. Meanwhile the table is empty and says so, and Refresh, Eject,
    // Open, Save list and the list's keys do nothing.
    bool discovering() const { return discovering_; }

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
    // Keeps the window's size and place. Closing also ends a discovery that is still running:
    // the window hides and waits for its end, so that nothing of the run outlives the window,
    // and takes no step on its result.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply_language();
    // The probe addresses and the saved list to compare with, from the options or else from the
    // user's tools key; a kept value that does not serve is told.
    void take_commissioning_settings(const CommandLineOptions& options);
    void fit_button_texts();
    void restore_window_place();
    // The end of discovery number `run`, on the window's thread; a run whose end the window
    // has already taken (closed meanwhile) is passed over.
    void discovery_ended(int run);
    // The window answers again and fills the table from the ended discovery.
    void take_discovery_result();
    // With "-autostart", opens the only device found and closes the window if that worked.
    void autostart();
    // What opening a device works with.
    DeviceOpeningServices opening_services();
    void draw_cell(QPainter& painter, int column, const QRect& row, const QString& text);
    // The mark before the id: the warning of a row whose address cannot work, else the note of
    // a row that differs from the saved list.
    const QPixmap& row_mark(bool address_marked);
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
    bool discovering_ = false;
    bool first_discovery_ended_ = false;
    int discovery_runs_ = 0;  // discoveries started
    std::optional<window_helpers::WindowBusyCursor> searching_cursor_;

    QListWidget* table_;
    DeviceTableHeader* table_header_;
    QLabel* empty_note_;    // over the list, while it has no rows
    QPixmap address_mark_;  // row_mark(true), once loaded
    QPixmap plan_mark_;     // row_mark(false), once loaded
    // The saved list the table is compared with, and its file.
    std::optional<std::vector<Network::PlannedDevice>> plan_;
    std::string plan_file_;
    // Where the designed window placed the controls that move with its edges.
    QSize designed_size_;
    QRect panel_placed_;
    QPoint refresh_placed_, eject_placed_, open_placed_, close_placed_, about_placed_;

    // Last, so that a run still going ends before the rest of the window goes.
    BackgroundDiscovery discovery_run_{device_manager_};
};
