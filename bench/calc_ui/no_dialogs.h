/*
 * Lets a benchmark construct the calculator window, which takes a dialogs object, without a dialog
 * waiting for input: names come back empty, the printer choice is false and write errors are
 * dropped.
 */
#pragma once

#include <string>

#include "calc_ui/calculator_dialogs.h"

// The calculator's dialogs for a benchmark: every one cancelled at once.
class NoDialogs : public CalculatorDialogs {
  public:
    std::string save_settings_name() override { return {}; }
    std::string open_settings_name() override { return {}; }
    std::string save_picture_name() override { return {}; }
    std::string save_report_name(const std::string&) override { return {}; }
    std::string save_svg_name() override { return {}; }
    bool choose_printer(QPrinter&) override { return false; }
    void show_write_error(const std::string&) override {}
};
