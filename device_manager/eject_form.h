#pragma once

#include <QWidget>
#include <memory>

#include "common_logic/language_manager.h"
#include "device_manager/device_manager_services.h"
#include "network/zenk_device_manager.h"

namespace Ui {
class TEjectForm;
}

// The stand-alone eject dialog: asks whether to eject the USB-attached scanner, or says that
// there is none. Either way the program ends when it closes.
class TEjectForm final : public QWidget {
    Q_OBJECT

  public:
    explicit TEjectForm(DeviceManagerServices& services, QWidget* parent = nullptr);
    ~TEjectForm() override;

    void FormShow();
    void ok_button_Click();
    void cancel_button_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void load_settings();
    void apply_language();

    std::unique_ptr<Ui::TEjectForm> ui_;
    DeviceManagerServices& services_;
    std::unique_ptr<platform::Registry> registry_;
    Network::ZenkDeviceManager device_manager_;  // no discovery runs
    Language::Manager catalogue_;
    int language_id_ = 0;
    bool first_show_ = true;
};
