// The headless modes run the calculator session on a plain form: after every step it must hold
// what the window holds, or a report or a written settings file would differ from the window's.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calc_model/calculator_report.h"
#include "calc_model/calculator_session.h"
#include "calc_model/installation_report.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/settings_file.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// The scanners text goes in as it is and brings its own tabs: first the number of scanners, then
// five orientations. This lets a case write an empty field or a lone "." where a number belongs.
std::string settings(int type, int line, const char* low_bar = "1",
                     const char* scanners = "2\t45\t135\t90\t90\t90") {
    return "scanner type:\t" + std::to_string(type) +
           "\r\nscan frequency:\t800\r\nreading distance:\t0.45\r\ntransport speed:\t1.0\r\n"
           "code info:\t3\t0.5\t4\r\nbarcode label:\t20\t100\r\nread reliability:\t6\r\n"
           "scanners info:\t" +
           scanners + "\r\nlow bar height opt:\t" + low_bar +
           "\r\nscanners speed:\t3\t15\t0\t0\t0\r\nscanner line:\t" + std::to_string(line) +
           "\r\nversion:\t3\r\n";
}

// Everything the installation report says but its date, one line a field.
std::string document_text(const ReportDocument& d) {
    std::string text =
        d.heading.scanner_line + "|" + d.heading.line_suffix + "|" + d.heading.scanner_type + "|" +
        d.heading.settings_path + "|" + (d.heading.settings_changed ? "changed" : "as filed") +
        "|" + d.heading.program + "|" + d.heading.direction_label + "\n" + d.settings_file + "\n";
    const ReportInputs& in = d.inputs;
    const auto input = [&](const ReportInput& row) {
        text += row.label + "|" + row.value + "|" + row.unit + (row.used ? "" : "|not used") + "\n";
    };
    text += in.physical_values_caption + "\n";
    for (const ReportInput& row : in.physical_values) {
        input(row);
    }
    text += in.scanner_data_caption + "\n";
    input(in.scanner_number);
    text += in.orientation_label + in.orientation_unit + in.mirror_label + in.mirror_unit + "\n";
    for (const ReportScanner& scanner : in.scanners) {
        text += scanner.orientation + "|" + scanner.mirror_speed + "\n";
    }
    text += d.verdict.text + "|" + d.verdict.caution + "\n";
    for (const auto& block : d.scanner_reports) {
        for (const std::string& line : block) {
            text += line + "\n";
        }
    }
    for (const std::string& line : d.status_messages) {
        text += line + "\n";
    }
    return text;
}

// Holds two sessions side by side, one on the plain form and one on the window inherited from the
// fixture. Every step of a test has to be given to both before expect_same is called.
class PlainForm : public WindowTest {
  protected:
    PlainForm() { plain_session.start(); }

    // Compares three views of the state: the calculation report as JSON, the text a settings file
    // would get and the installation report. The step name is added to a failure to tell which
    // action made the two forms drift apart.
    void expect_same(const std::string& step) {
        EXPECT_EQ(report_json(plain_session.report(true)), report_json(form.session().report(true)))
            << step;
        EXPECT_EQ(settings_file_text(plain_session.shown_settings()),
                  settings_file_text(form.session().shown_settings()))
            << step;
        // The date passed here does not matter, because document_text leaves it out.
        EXPECT_EQ(document_text(installation_report(plain_session, "today")),
                  document_text(form.calculator_export().report_document()))
            << step;
    }

    // Members are built in the order of declaration, and the session is given a reference to this
    // form, so the form has to stay above it.
    PlainCalculatorForm plain;
    CalculatorSession plain_session{plain};
    TempFolder folder;
};

}  // namespace

TEST_F(PlainForm, HoldsWhatTheWindowHoldsThroughLoadsSwitchesAndAProposal) {
    expect_same("defaults");
    // The files are loaded one after another into the same two sessions, so what one leaves behind
    // is part of the next case. Their order therefore matters: the refused file, for instance, is
    // tried on top of the state set by the file before it.
    const struct {
        const char* step;
        std::string text;
    } files[] = {
        {"VRX 520 F-Type", settings(1, 2)},
        {"VRX 210 L-Type, low bar off", settings(3, 0, "0")},
        {"L-Type on the VRX 520, which has none", settings(3, 2)},
        {"back to the VRX 410", settings(2, 1, "1", "1\t\t.\t90\t90\t90")},
        {"refused", "scanner type:\t9\r\n"},
        {"older file without low bar and speeds",
         "scanner type:\t1\r\nscan frequency:\t1000\r\nreading distance:\t0.3\r\n"
         "transport speed:\t2\r\ncode info:\t0\t0.35\t0\r\nbarcode label:\t10\t50\r\n"
         "read reliability:\t2\r\nscanners info:\t3\t0\t60\t120\t90\t90\r\n"},
    };
    for (const auto& file : files) {
        // Both sessions load the same path. The report's heading contains the settings path, so
        // separate files would make the reports differ.
        const auto path = folder.write("settings.txt", file.text).string();
        // Only agreement is asked for: both sessions have to accept the file or both refuse it.
        EXPECT_EQ(plain_session.load_settings_file(path).valid,
                  form.session().load_settings_file(path).valid)
            << file.step;
        expect_same(file.step);
    }

    // The proposal is filled in by hand, so no search runs and the test covers only how each form
    // takes over two scanners at 7 and 97 degrees.
    OrientationProposal proposal;
    proposal.outcome = OrientationProposal::Outcome::green;
    proposal.scanners = 2;
    proposal.orientations = {7, 97};
    plain_session.apply_orientation_proposal(proposal);
    form.session().apply_orientation_proposal(proposal);
    expect_same("proposal");

    // Going back to the defaults after all these steps shows whether either form keeps something
    // from them.
    plain_session.setting_of_default_settings();
    form.session().setting_of_default_settings();
    expect_same("defaults again");
}

// The report names the inputs with the window's own labels, units and list entries.
TEST_F(PlainForm, ReportNamesTheInputsAsTheWindowShowsThem) {
    // Collects the window's wording before the file is loaded, so the report's words have to be
    // found among the texts of the freshly started window. findChildren searches all levels and
    // includes hidden widgets, which brings in the tab pages that are not in front.
    QSet<QString> shown;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        shown << label->text().trimmed();
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        shown << button->text();
    }
    for (const QGroupBox* group : form.findChildren<QGroupBox*>()) {
        shown << group->title();
    }
    for (const QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            shown << tabs->tabText(i);
        }
    }
    // Every entry of each list is taken, not just the selected one, since the file loaded below
    // selects others.
    for (const QComboBox* list : form.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
        }
    }
    const auto expect_shown = [&](const std::string& text) {
        // A row may have no unit and a heading no suffix; such empty texts have nothing to look
        // up.
        if (!text.empty()) {
            EXPECT_TRUE(shown.contains(QString::fromStdString(text))) << text;
        }
    };
    // Five scanners of the VRX 520, with a print ratio, so that every list shows an entry.
    const auto path =
        folder.write("five.txt", settings(1, 2, "1", "5\t0\t2\t4\t176\t178")).string();
    // Stops here if the file is refused, as the checks below would otherwise run on the defaults.
    ASSERT_TRUE(form.session().load_settings_file(path).valid);
    const ReportDocument document = installation_report(form.session(), "today");
    const ReportInputs& in = document.inputs;
    for (const ReportInput& row : in.physical_values) {
        expect_shown(row.label);
        expect_shown(row.unit);
    }
    // These positions pick the rows whose values come from lists; the other rows hold typed values
    // that appear in no list. A row inserted into physical_values shifts the positions, and they
    // have to be changed with it.
    for (const std::size_t list : {3u, 7u, 8u, 10u}) {  // code type, print ratio, type, reliability
        expect_shown(in.physical_values[list].value);
    }
    for (const std::string& text :
         {in.physical_values_caption, in.scanner_data_caption, in.scanner_number.label,
          in.scanner_number.value, in.orientation_label, in.orientation_unit, in.mirror_label,
          in.mirror_unit, document.heading.scanner_line, document.heading.line_suffix,
          document.heading.scanner_type, document.heading.direction_label}) {
        expect_shown(text);
    }
    // The number is checked first because the loop would pass without a word on an empty list.
    ASSERT_EQ(in.scanners.size(), 5u);
    for (const ReportScanner& scanner : in.scanners) {
        expect_shown(scanner.mirror_speed);
    }
    // The program name is put together from two labels, so it is compared with their joined text
    // instead of being looked up in the set.
    EXPECT_EQ(document.heading.program, (find<QLabel>("tool_title_label_")->text() + ", " +
                                         find<QLabel>("version_label_")->text())
                                            .toStdString());
}
