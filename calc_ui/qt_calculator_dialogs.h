#pragma once

#include "calc_ui/calculator_dialogs.h"

class QWidget;

// The calculator's file dialogs as Qt file dialogs over the window.
class QtCalculatorDialogs : public CalculatorDialogs {
  public:
    explicit QtCalculatorDialogs(QWidget* parent) : parent_(parent) {}

    std::string save_settings_name() override;
    std::string open_settings_name() override;
    std::string save_picture_name() override;
    std::string save_report_name(const std::string& suggested) override;
    std::string save_svg_name() override;
    bool choose_printer(QPrinter& printer) override;
    void show_write_error(const std::string& message) override;

  private:
    QWidget* parent_;
};
