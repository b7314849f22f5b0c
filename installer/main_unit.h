#pragma once

#include <QTextCharFormat>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/language_manager.h"
#include "installer/setup_program_trust.h"
#include "installer/status_manager.h"
#include "installer/wizard.h"
#include "installer/wizard_window.h"
#include "network/zenk_device_manager.h"
#include "platform/busy_cursor.h"

namespace Ui {
class TMainForm;
}
namespace platform {
class InternetSettings;
class NetworkAdapters;
class Registry;
class Shell;
class System;
}  // namespace platform
class QPushButton;

// What the installer window works with. main.cpp picks the real services; tests pass fakes.
struct InstallerServices {
    platform::NetworkAdapters& adapters;
    platform::Registry& registry;  // the machine's language value
    // The accessor of the current user's Internet settings, owned by the device manager.
    std::unique_ptr<platform::Registry> internet_registry;
    platform::InternetSettings& internet_settings;
    platform::Shell& shell;
    platform::System& system;
    std::string command_line;              // a language code, or empty
    std::filesystem::path program_folder;  // where the driver folder lies
    // Whether the setup program may be run; main.cpp sets it when the installer runs as root.
    Status::SetupProgramCheck setup_program_check = {};
    std::filesystem::path language_folder = "lang";
    Network::DiscoverySettings discovery = {};
    Status::SleepFunction sleep = {};  // empty: really sleep
};

// The installer's window: the step list on the left, the current step's description and messages
// on the right, the wizard's buttons below.
class TMainForm final : public QWidget, public Status::WizardWindow {
    Q_OBJECT

  public:
    explicit TMainForm(InstallerServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The system checks, then the welcome step. Runs once, right after the window is first shown.
    void FormShow();

    void start_button_Click();
    void next_button_Click();
    void cancel_button_Click();
    void close_button_Click();
    void about_button_Click();
    void proxy_details_button_Click();
    void dialup_details_button_Click();
    void FormDblClick();

    Status::Wizard& wizard() { return wizard_; }
    const Language::Manager& language_manager() const { return language_manager_; }
    int language_id() const { return language_id_; }

    // Window operations of the steps.
    void show_button(Status::Button button, bool visible) override;
    void enable_button(Status::Button button, bool enabled) override;
    void focus_button(Status::Button button) override;
    void show_logo() override;
    void set_description(const std::string& text) override;
    int add_marked_line(const Status::MarkedLine& line) override;
    void rewrite_message_line(int line, const std::string& text) override;
    void set_message_color(Status::Colour colour) override;
    void set_message_bold() override;
    void set_message_underline() override;
    void set_message_plain() override;
    void clear_messages() override;
    Status::Canvas& status_canvas() override;
    void set_busy(bool busy) override;
    void process_events() override;
    void show_error_box(const std::string& title, const std::string& text) override;
    bool ask_question(const std::string& title, const std::string& text) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void load_settings(const std::filesystem::path& language_folder);
    void apply_language();
    QPushButton* button(Status::Button button) const;

    std::unique_ptr<Ui::TMainForm> ui_;
    platform::Registry& registry_;
    platform::Shell& shell_;
    platform::System& system_;
    std::string command_line_;
    Network::ZenkDeviceManager device_manager_;
    Language::Manager language_manager_;
    Status::Manager status_manager_;
    Status::Wizard wizard_;
    int language_id_ = 0;
    bool shown_ = false;
    bool refused_ = false;  // a system check failed: the window closes, nothing is installed
    bool has_message_lines_ = false;
    QTextCharFormat message_format_;
    std::optional<platform::BusyCursor> busy_cursor_;
};
