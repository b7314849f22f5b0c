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
#include "tests/support/next_answers.h"
#include "tests/support/window_test.h"

// Answers the window's file dialogs with the names the test queued for them; an empty name
// (or none queued) cancels. The kinds: "save settings", "open settings", "save picture",
// "save report", "save svg" and "print", whose answer is the PDF the job goes to.
class AnsweringDialogs : public CalculatorDialogs {
  public:
    void answer_next(const std::string& kind, std::string name) {
        names_.answer_next(kind, std::move(name));
    }
    // The name the dialog of that kind returned last.
    std::string last_answer(const std::string& kind) const { return names_.last_answer(kind); }

    std::string suggested_report;  // what the report dialog offered
    std::vector<std::string> errors;

    std::string save_settings_name() override { return names_.take("save settings"); }
    std::string open_settings_name() override { return names_.take("open settings"); }
    std::string save_picture_name() override { return names_.take("save picture"); }
    std::string save_report_name(const std::string& suggested) override {
        suggested_report = suggested;
        return names_.take("save report");
    }
    std::string save_svg_name() override { return names_.take("save svg"); }
    bool choose_printer(QPrinter& printer) override {
        const std::string pdf = names_.take("print");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return !pdf.empty();
    }
    void show_write_error(const std::string& message) override { errors.push_back(message); }

  private:
    NextAnswers<> names_;
};

// The real window, its dialogs answered and its links recorded.
class WindowTest : public WindowTestBase {
  protected:
    QWidget& window_under_test() override { return form; }

    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) { return find<QComboBox>(name); }
    QString text(const char* edit_name) { return edit(edit_name)->text(); }
    QString status() { return find<QPlainTextEdit>("status_message_memo_")->toPlainText(); }

    AnsweringDialogs dialogs;
    platform::RecordingShell links;
    TForm1 form{dialogs, links};
};
