#pragma once

#include "calc_model/calculator_session.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/report_mode.h"
#include "calc_ui/reading_field_chart.h"

// The report mode's chart and document without the window: the session runs on a plain form
// whose drawings go to a chart of the window's design size and font, and the files are painted
// from that chart and the form. Needs only a QGuiApplication, no widgets.
class HeadlessReport : public ReportFiles {
  public:
    // Starts the session: defaults and a first run, as the window does.
    HeadlessReport();

    CalculatorSession& session() { return session_; }
    const ReadingFieldChart& chart() const { return form_.chart; }

    bool save_chart(const std::string& path, ChartImageFormat format,
                    std::error_code& error) override;
    bool save_report_pdf(const std::string& path, std::error_code& error) override;

  private:
    struct ChartedForm : PlainCalculatorForm {
        ChartedForm();
        void visualize_calculated_data(const ScannerSetup& setup,
                                       const ReadingFieldResult& result) override {
            chart.draw(setup, result);
        }
        ReadingFieldChart chart;
    };

    ChartedForm form_;
    CalculatorSession session_{form_};
};
