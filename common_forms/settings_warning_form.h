#pragma once

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class TSettingsWarningForm;
}
class QCheckBox;

// The layout and behaviour the dial-up and the proxy warning share: a stop sign, the device's
// address and web address, the explanation, OK, Cancel and Details. Closing hides the dialog, so
// it can be shown again.
class TSettingsWarningForm : public QDialog {
    Q_OBJECT

  public:
    ~TSettingsWarningForm() override;

  protected:
    struct Texts {
        std::string title, ok_button, cancel_button, detail_button;
    };

    TSettingsWarningForm(const Texts& texts, QWidget* parent);

    // Shows the lines and waits until the dialog closes; true when it closed with OK.
    bool show_modal(const std::string& address_line, const std::string& url_line,
                    const std::string& message);

    // Opens the explanatory document; the dialog stays open.
    virtual void details_button_Click() = 0;

    QCheckBox& dont_ask_box();

  private:
    std::unique_ptr<Ui::TSettingsWarningForm> ui_;
};
