#include "window_helpers/error_reporting_application.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/gui_application.h"

// An error's text often names a file; one that looks like markup is shown as the text it is.
TEST(ErrorReportingApplication, ShowsTheErrorAsPlainText) {
    test_application();
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    when_modal_shown([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        format = box.textFormat();
        shown = box.text();
        box.accept();
    });
    const std::filesystem::filesystem_error error("cannot read", "/tmp/<b>x</b>",
                                                  std::make_error_code(std::errc::io_error));
    window_helpers::ErrorReportingApplication::report(std::make_exception_ptr(error));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, QString::fromUtf8(error.what()));
}

// An error escaping a program's start or its message loop is shown in the error box and ends the
// program with status 1; a start that returns gives its own result.
TEST(ErrorReportingApplication, AnErrorEscapingTheStartIsShownAndGivesStatus1) {
    test_application();
    QString shown;
    when_modal_shown([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        shown = box.text();
        box.accept();
    });
    const int status = window_helpers::ErrorReportingApplication::run_reporting_errors(
        []() -> int { throw std::runtime_error("the chart cannot be drawn"); });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown, "the chart cannot be drawn");
    EXPECT_EQ(window_helpers::ErrorReportingApplication::run_reporting_errors([] { return 7; }), 7);
}
