#pragma once

#include <QWidget>
#include <memory>

#include "common_forms/message_boxes.h"
#include "common_logic/language_manager.h"
#include "device_manager/device_manager_services.h"

namespace Ui {
class TEjectForm;
}

// The stand-alone eject dialog: asks whether to eject the USB-attached scanner, or says that
// there is none. Either way the program ends when it closes.
class TEjectForm final : public QWidget {
    Q_OBJECT

  public:
    // The catalogue is loaded; it and the services outlive the dialog.
    TEjectForm(DeviceManagerServices& services, const Language::Manager& catalogue,
               MessageBoxes& message_boxes, QWidget* parent = nullptr);
    ~TEjectForm() override;

    void FormShow();
    void ok_button_Click();
    void cancel_button_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void apply_language();

    std::unique_ptr<Ui::TEjectForm> ui_;
    DeviceManagerServices& services_;
    const Language::Manager& catalogue_;
    MessageBoxes& message_boxes_;
    bool first_show_ = true;
};
