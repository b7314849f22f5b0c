#pragma once

#include <string>

#include "calc_model/dialog_folders.h"
#include "calc_ui/calculator_dialogs.h"

class QWidget;

// The calculator's file dialogs as Qt file dialogs over the window. Each opens in the folder
// last used for its kind of file, in this run or an earlier one.
class QtCalculatorDialogs : public CalculatorDialogs {
  public:
    QtCalculatorDialogs(QWidget* parent, platform::Registry& registry)
        : parent_(parent), folders_(registry) {}

    std::string save_settings_name() override;
    std::string open_settings_name() override;
    std::string save_picture_name() override;
    std::string save_report_name(const std::string& suggested) override;
    std::string save_svg_name() override;
    bool choose_printer(QPrinter& printer) override;
    void show_write_error(const std::string& message) override;

  private:
    enum class Mode { open, save };
    std::string ask(DialogFolder kind, Mode mode, const char* suffix, const char* filter,
                    const std::string& suggested = {});

    QWidget* parent_;
    DialogFolders folders_;
};
