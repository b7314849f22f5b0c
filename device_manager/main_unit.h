#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "common_logic/device_opening.h"
#include "common_logic/language_manager.h"
#include "device_manager/command_line_options.h"
#include "device_manager/device_manager_forms.h"
#include "device_manager/device_manager_services.h"
#include "device_manager/open_failure_box.h"
#include "network/zenk_device_manager.h"

namespace Ui {
class TMainForm;
}
class QListWidget;
class DeviceTableHeader;

// The device table: one row per discovered device with id, name, serial number, version and IP
// address. Opens the selected device's web page, telnet or ftp service, runs the discovery again
// on request and ejects the USB-attached scanner. The first discovery runs while the window is
// built, before it is shown.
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
    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply_language();
    // What opening a device works with.
    DeviceOpeningServices opening_services();
    void draw_cell(QPainter& painter, int column, const QRect& row, const QString& text);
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

    QListWidget* table_;
    DeviceTableHeader* table_header_;
    // Where the designed window placed the controls that move with its edges.
    QSize designed_size_;
    QRect panel_placed_;
    QPoint refresh_placed_, eject_placed_, open_placed_, close_placed_, about_placed_;
};
