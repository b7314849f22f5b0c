#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_ui/calculator_dialogs.h"
#include "calc_ui/reading_field_form.h"
#include "tests/fakes/recording_shell.h"
#include "tests/support/gui_application.h"

// Answers the window's file dialogs with names the test sets; empty means cancel.
class AnsweringDialogs : public CalculatorDialogs {
  public:
    std::string settings_to_save;
    std::string settings_to_open;
    std::string picture_to_save;
    std::string report_to_save;
    std::string suggested_report;  // what the report dialog offered
    std::string svg_to_save;
    std::string print_to_pdf;  // the print dialog sends the job to this PDF; empty cancels
    std::vector<std::string> errors;

    std::string save_settings_name() override { return settings_to_save; }
    std::string open_settings_name() override { return settings_to_open; }
    std::string save_picture_name() override { return picture_to_save; }
    std::string save_report_name(const std::string& suggested) override {
        suggested_report = suggested;
        return report_to_save;
    }
    std::string save_svg_name() override { return svg_to_save; }
    bool choose_printer(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(print_to_pdf));
        return !print_to_pdf.empty();
    }
    void show_write_error(const std::string& message) override { errors.push_back(message); }
};

// The real window, its dialogs answered and its links recorded.
class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test_application(); }

    template <class Control>
    Control* find(const char* name) {
        auto* control = form.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) { return find<QComboBox>(name); }
    QString text(const char* edit_name) { return edit(edit_name)->text(); }
    QString status() { return find<QPlainTextEdit>("status_message_memo_")->toPlainText(); }

    AnsweringDialogs dialogs;
    platform::RecordingShell links;
    TForm1 form{dialogs, links};
};
