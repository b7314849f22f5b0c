// The headless modes run the calculator session on a plain form: after every step it must hold
// what the window holds, or a report or a written settings file would differ from the window's.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calc_model/calculator_report.h"
#include "calc_model/calculator_session.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/settings_file.h"
#include "tests/calc_ui/window_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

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

class PlainForm : public WindowTest {
  protected:
    PlainForm() { plain_session.start(); }

    void expect_same(const std::string& step) {
        EXPECT_EQ(report_json(plain_session.report(true)), report_json(form.session().report(true)))
            << step;
        EXPECT_EQ(settings_file_text(plain_session.shown_settings()),
                  settings_file_text(form.session().shown_settings()))
            << step;
    }

    PlainCalculatorForm plain;
    CalculatorSession plain_session{plain};
    TempFolder folder;
};

}  // namespace

TEST_F(PlainForm, HoldsWhatTheWindowHoldsThroughLoadsSwitchesAndAProposal) {
    expect_same("defaults");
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
        const auto path = folder.write("settings.txt", file.text).string();
        EXPECT_EQ(plain_session.load_settings_file(path).valid,
                  form.session().load_settings_file(path).valid)
            << file.step;
        expect_same(file.step);
    }

    OrientationProposal proposal;
    proposal.outcome = OrientationProposal::Outcome::green;
    proposal.scanners = 2;
    proposal.orientations = {7, 97};
    plain_session.apply_orientation_proposal(proposal);
    form.session().apply_orientation_proposal(proposal);
    expect_same("proposal");

    plain_session.setting_of_default_settings();
    form.session().setting_of_default_settings();
    expect_same("defaults again");
}
