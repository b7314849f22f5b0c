#pragma once

#include <QTextCharFormat>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common_logic/language_manager.h"
#include "installer/setup_program_trust.h"
#include "installer/status_manager.h"
#include "installer/wizard.h"
#include "installer/wizard_window.h"
#include "network/zenk_device_manager.h"
#include "window_helpers/busy_cursor.h"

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
class TAboutForm;
class MessageBoxes;

// What the installer window works with. main.cpp picks the real services; tests pass fakes.
struct InstallerServices {
    platform::NetworkAdapters& adapters;
    platform::Registry& internet_registry;  // the current user's automatic dial-up setting
    platform::InternetSettings& internet_settings;
    platform::Shell& shell;
    platform::System& system;
    MessageBoxes& message_boxes;
    std::filesystem::path program_folder;  // where the driver folder lies
    // Whether the setup program may be run; main.cpp sets it when the installer runs as root.
    Status::SetupProgramCheck setup_program_check = {};
    Network::DiscoverySettings discovery = {};
    Status::SleepFunction sleep = {};  // empty: really sleep
};

// The installer's window: the step list on the left, the current step's description and messages
// on the right, the wizard's buttons below.
class TMainForm final : public QWidget, public Status::WizardWindow {
    Q_OBJECT

  public:
    // The catalogue is loaded; it and the about window outlive the window.
    TMainForm(InstallerServices services, Language::Manager& catalogue, TAboutForm& about_form,
              QWidget* parent = nullptr);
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
    void apply_language();
    QPushButton* wizard_button(Status::Button button) const;

    std::unique_ptr<Ui::TMainForm> ui_;
    platform::Shell& shell_;
    platform::System& system_;
    MessageBoxes& message_boxes_;
    Language::Manager& language_manager_;
    TAboutForm& about_form_;
    Network::ZenkDeviceManager device_manager_;
    Status::Manager status_manager_;
    Status::Wizard wizard_;
    bool shown_ = false;
    bool refused_ = false;  // a system check failed: the window closes, nothing is installed
    bool has_message_lines_ = false;
    QTextCharFormat message_format_;
    std::optional<window_helpers::BusyCursor> busy_cursor_;
};
