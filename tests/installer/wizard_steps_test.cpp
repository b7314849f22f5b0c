/*
 * Tests the installer wizard from the welcome page to the finish page, together with the helpers
 * it relies on for bold text, waiting, the language and the setup program's path. Most wizard
 * tests build a WizardRig, schedule presses on its virtual clock, drive show_step, next_step and
 * next, and then read what the fake window, shell and clock recorded. Tests that need a scanner
 * start a simulator process and give its port to the rig before any step runs. Times are exact
 * because only the wait slices move the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/bold_markers.h"
#include "installer/driver_steps.h"
#include "installer/language_choice.h"
#include "installer/setup_program.h"
#include "tests/installer/wizard_rig.h"
#include "tests/network/simulator_process.h"

namespace {

using namespace std::chrono_literals;
using Status::BoldItem;
using Status::Button;
using Strings = std::vector<std::string>;

// One scanner answering on loopback with a name that is not plain ASCII.
SimulatorProcess scanner_simulator() {
    // The version number packs three parts: 3012045 is 3, 012 and 045, shown with the letter as V
    // 3.12.45.
    return SimulatorProcess::with_scanners(R"([{"name": "Förderband 3", "serial_no": "S-1234",
        "version_letter": "V", "version_number": 3012045, "services": 1}])");
}

// Shows the welcome page, presses Start and then Next on the connection request.
void start_and_connect(WizardRig& rig) {
    // Step 1 needs no press: next_step runs the driver setup and comes back with step 2 on the
    // page. next then runs the connection wait of step 3 and returns when that has ended. A failed
    // ASSERT leaves only this function, so the calling test goes on and has to check the step
    // itself.
    rig.wizard.show_step(0);
    rig.wizard.next_step();
    ASSERT_EQ(rig.wizard.current_step, 2);
    rig.wizard.next();
}

// The page for the simulator's scanner. The catalogue's texts appear as their names, while the
// values come from the device; the name's ö is the two UTF-8 bytes c3 b6.
Strings found_device_lines() {
    return {"status_present_connect_msg",
            "",
            "\ttag_devicename:\t\tF\xc3\xb6rderband 3",
            "\ttag_revision:\t\tV 3.12.45",
            "\ttag_serial_no:\tS-1234",
            "\ttag_ip_address:\t127.0.0.1",
            "",
            "",
            "status_present_next"};
}

TEST(BoldMarkers, RemoveTheMarkersAndRecordTheBoldRuns) {
    struct Case {
        const char* text;
        const char* line;
        std::vector<BoldItem> bold;
    };
    // Each bold run is its start and length in the line without markers. In the no-nesting case
    // the run opens at 1, the second %fb stays as text, and b%fbc gives length 5. In the last case
    // ä takes bytes 0 and 1, so the run starts at 2 and is 2 bytes long.
    const Case cases[] = {
        {"no markers", "no markers", {}},
        {"a%fbb%fnc%fbd%fne", "abcde", {{1, 1}, {3, 1}}},
        {"x%fbyz", "xyz", {{1, 2}}},                               // bold to the end
        {"%fb%fn", "", {{0, 0}}},                                  // an empty run
        {"a%fbb%fbc%fnd", "ab%fbcd", {{1, 5}}},                    // no nesting
        {"%FBcase%fn", "%FBcase%fn", {}},                          // matched exactly
        {"\xc3\xa4%fb\xc3\xb6%fn", "\xc3\xa4\xc3\xb6", {{2, 2}}},  // in bytes of the line
    };
    for (const Case& c : cases) {
        const Status::MarkedLine marked = Status::split_bold_markers(c.text);
        EXPECT_EQ(marked.text, c.line) << c.text;
        EXPECT_EQ(marked.bold, c.bold) << c.text;
    }
}

TEST(StatusManager, FindsTheSevenStepsByIndexAndByExactName) {
    WizardRig rig;
    Strings names;
    for (const auto& item : rig.status.items) {
        EXPECT_EQ(rig.status.item_by_index(item->index), item.get());
        names.push_back(item->name);
    }
    EXPECT_EQ(names, (Strings{"welcome", "install_usb_driver", "connect_usb_driver_ask",
                              "connect_usb_driver", "present", "check_windows_setting", "finish"}));
    EXPECT_EQ(rig.status.item_by_name("finish"), rig.status.items[6].get());
    // Names match only in full and in the same case; a prefix finds nothing. An index one past the
    // last step gives nullptr, and no step is active until one is shown.
    EXPECT_EQ(rig.status.item_by_name("Finish"), nullptr);
    EXPECT_EQ(rig.status.item_by_name("finis"), nullptr);
    EXPECT_EQ(rig.status.item_by_index(7), nullptr);
    EXPECT_EQ(rig.status.active_item(), nullptr);
}

TEST(StatusManager, WaitsInTenMillisecondSlicesAndSeesACancellationAfterEach) {
    WizardRig rig;
    int slices = 0;
    rig.window.on_events = [&] { ++slices; };
    EXPECT_FALSE(rig.status.wait(0));
    EXPECT_EQ(slices, 0);
    // 25 ms is rounded up to three whole slices, so the clock stands at 30 ms; a wait of 0 does
    // not process events even once.
    EXPECT_FALSE(rig.status.wait(25));
    EXPECT_EQ(slices, 3);
    EXPECT_EQ(rig.clock.now(), 30ms);

    // slices is already 3, so the fourth slice leaves cancelled false and the fifth sets it. The
    // wait of 1000 ms therefore ends after two more slices, at 50 ms, and returns true.
    rig.window.on_events = [&] { rig.status.cancelled = ++slices == 5; };
    EXPECT_TRUE(rig.status.wait(1000));
    EXPECT_EQ(rig.clock.now(), 50ms);
}

TEST(Wizard, WalksFromWelcomeToTheFoundScannerAndTheFinishPage) {
    SimulatorProcess simulator = scanner_simulator();
    ASSERT_NE(simulator.port(), 0);
    WizardRig rig(simulator.port());
    std::chrono::milliseconds detected{-1};
    // The adapter counts as connected from 5000 ms on, and the first query that sees it is noted
    // in detected. Queries before that answer no, including the one made before the driver setup,
    // which would otherwise open the warning box.
    rig.adapters.connected = [&] {
        if (rig.clock.now() >= 5000ms && detected < 0ms) {
            detected = rig.clock.now();
        }
        return rig.clock.now() >= 5000ms;
    };

    rig.wizard.show_step(0);
    EXPECT_EQ(rig.window.description, "status_desc_welcome");
    EXPECT_EQ(rig.window.texts(),
              (Strings{"status_welcome_msg", "", "status_welcome_windows_driver_error", ""}));
    EXPECT_EQ(rig.window.lines[2].colour, Status::red);
    EXPECT_TRUE(rig.window.shown(Button::start));
    EXPECT_EQ(rig.window.focused, Button::start);

    rig.wizard.next_step();  // Start: the driver setup, then the connection request
    ASSERT_EQ(rig.shell.runs.size(), 1u);
    EXPECT_EQ(rig.shell.runs[0].program, "/opt/setup/driver/VandorVrxUsbSetup/Setup");
    EXPECT_EQ(rig.shell.runs[0].arguments, (Strings{"/S", "/NOPCPL"}));
    EXPECT_EQ(rig.shell.runs[0].working_directory, "/opt/setup/driver/VandorVrxUsbSetup");
    EXPECT_TRUE(rig.window.error_boxes.empty());
    // The driver step waits 1000 ms before the setup program and 200 ms after it; the recorded run
    // itself takes no virtual time.
    EXPECT_EQ(rig.clock.now(), 1200ms);
    EXPECT_EQ(rig.wizard.current_step, 2);
    EXPECT_EQ(rig.window.texts(), (Strings{"status_connect_usb_driver_ask_msg", "",
                                           "status_connect_usb_driver_warning_msg"}));
    EXPECT_FALSE(rig.window.shown(Button::start));
    EXPECT_FALSE(rig.window.shown(Button::close));
    EXPECT_TRUE(rig.window.shown(Button::cancel));
    EXPECT_TRUE(rig.window.shown(Button::next));

    rig.wizard.next();  // the connection wait, then the found scanner
    EXPECT_EQ(rig.wizard.current_step, 4);
    EXPECT_FALSE(rig.status.device_missing);
    EXPECT_EQ(rig.window.texts(), found_device_lines());
    EXPECT_EQ(rig.catalogue.device_address, "127.0.0.1");
    // Finding the scanner also stores its address in the catalogue, from where %da is filled into
    // later texts.
    EXPECT_EQ(rig.catalogue.render_term_text("at %da"), "at 127.0.0.1");
    // The adapter is found in the fourth pass, the scanner answers in the first pass after the
    // pause.
    EXPECT_EQ(detected, 5200ms);
    // After detection come a pause of 2000 ms and one pass of 1000 ms in the device stage: 5200 +
    // 3000 = 8200 ms.
    EXPECT_EQ(rig.clock.now(), detected + 3000ms);
    // Each stage starts its own countdown at 60, so the last rewrite shows 60 again although the
    // adapter stage had already counted down.
    EXPECT_EQ(rig.window.rewrites.front(), "\t60 tag_seconds...");
    EXPECT_EQ(rig.window.rewrites.back(), "\t60 tag_seconds...");  // the device stage's first
    EXPECT_TRUE(rig.window.shown(Button::next));
    // The hourglass over the setup program's run and the one discovery run.
    EXPECT_EQ(rig.window.busy_changes, (std::vector<bool>{true, false, true, false}));

    rig.wizard.next();  // the settings checks
    EXPECT_EQ(rig.wizard.current_step, 5);
    EXPECT_EQ(rig.window.texts(),
              (Strings{"1. status_check_windows_msg_proxy", "", "status_check_windows_msg_proxy_ok",
                       "", "2. status_check_windows_msg_dialup", "",
                       "status_check_windows_msg_dialup_ok", ""}));
    EXPECT_FALSE(rig.window.shown(Button::cancel));
    EXPECT_TRUE(rig.window.shown(Button::close));
    // Close replaces Cancel on this page but stays disabled until the finish page enables it.
    EXPECT_FALSE(rig.window.is_enabled(Button::close));
    EXPECT_FALSE(rig.window.shown(Button::proxy_details));
    EXPECT_FALSE(rig.window.shown(Button::dialup_details));

    rig.wizard.next();  // the finish page
    EXPECT_EQ(rig.wizard.current_step, 6);
    EXPECT_EQ(rig.window.description, "status_desc_finish");
    EXPECT_EQ(rig.window.texts(), (Strings{"status_finish_msg"}));
    EXPECT_TRUE(rig.window.logo_shown);
    EXPECT_TRUE(rig.window.is_enabled(Button::close));
    EXPECT_EQ(rig.window.focused, Button::close);
    EXPECT_FALSE(rig.window.shown(Button::next));
    EXPECT_TRUE(rig.window.questions.empty());
}

// The name and serial number contain the catalogue's own markers. They must reach the window
// unchanged and without bold runs, so device texts must not go through the marker handling that
// catalogue texts get.
TEST(Wizard, TheFoundScannersTextsAreShownAsTheyAre) {
    SimulatorProcess simulator = SimulatorProcess::with_scanners(
        R"([{"name": "A%fbB%fn%nl", "serial_no": "%fbS", "services": 1}])");
    ASSERT_NE(simulator.port(), 0);
    WizardRig rig(simulator.port());
    rig.adapters.connected = [] { return true; };
    start_and_connect(rig);
    ASSERT_EQ(rig.wizard.current_step, 4);
    ASSERT_GE(rig.window.lines.size(), 5u);
    EXPECT_EQ(rig.window.lines[2].text, "\ttag_devicename:\t\tA%fbB%fn%nl");
    EXPECT_EQ(rig.window.lines[4].text, "\ttag_serial_no:\t%fbS");
    EXPECT_TRUE(rig.window.lines[2].bold.empty());
    EXPECT_TRUE(rig.window.lines[4].bold.empty());
}

TEST(Wizard, CountsDownSixtySecondsThenReportsNoScannerAndRetriesThroughStepTwo) {
    SimulatorProcess simulator = scanner_simulator();
    ASSERT_NE(simulator.port(), 0);
    WizardRig rig(simulator.port());
    start_and_connect(rig);

    EXPECT_EQ(rig.wizard.current_step, 4);
    EXPECT_TRUE(rig.status.device_missing);
    EXPECT_EQ(rig.window.texts(), (Strings{"status_present_disconnect_msg"}));
    // One rewrite for each second: entry i shows 60 - i, so entry 58 shows 2 and entry 59 shows 1,
    // with the singular tag. The wait starts at 1200 ms, after the driver step, and lasts the full
    // 60 s.
    ASSERT_EQ(rig.window.rewrites.size(), 60u);
    EXPECT_EQ(rig.window.rewrites[0], "\t60 tag_seconds...");
    EXPECT_EQ(rig.window.rewrites[58], "\t2 tag_seconds...");
    EXPECT_EQ(rig.window.rewrites[59], "\t1 tag_second...");
    EXPECT_EQ(rig.clock.now(), 1200ms + 60s);

    // Next runs the connection request and at once the connection wait again.
    rig.adapters.connected = [] { return true; };
    rig.wizard.next();
    EXPECT_EQ(rig.wizard.current_step, 4);
    EXPECT_FALSE(rig.status.device_missing);
    EXPECT_EQ(rig.window.texts(), found_device_lines());
    // The second attempt adds two rewrites to the 60: one in the adapter stage, which finds the
    // adapter in its first pass, and one in the device stage.
    EXPECT_EQ(rig.window.rewrites.size(), 62u);
}

TEST(Wizard, CancelInEveryWaitAnsweredYesEndsTheStepWithinOneSlice) {
    // Start at 0; step 1 waits until 1000 and from 1000 to 1200; step 3 starts at 1200, finds
    // the adapter at 3200, pauses until 5200 and finds the scanner at 6200.
    SimulatorProcess simulator = scanner_simulator();
    ASSERT_NE(simulator.port(), 0);
    struct Case {
        const char* wait;
        std::chrono::milliseconds when;
        int step;
    };
    const Case cases[] = {{"driver setup, before", 500ms, 1},
                          {"driver setup, after", 1100ms, 1},
                          {"adapter stage", 2000ms, 3},
                          {"pause", 4000ms, 3},
                          {"device stage", 5500ms, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        WizardRig rig(simulator.port());
        rig.adapters.connected = [&] { return rig.clock.now() >= 3200ms; };
        std::chrono::milliseconds pressed{-1};
        int step_at_press = -1;
        // The press runs inside the wait's event processing, so cancel is called while the step is
        // still on the stack. The step is noted before cancel is called, because the wizard moves
        // to the finish page afterwards.
        rig.clock.at(c.when, [&] {
            pressed = rig.clock.now();
            step_at_press = rig.wizard.current_step;
            rig.wizard.cancel();
        });
        rig.wizard.show_step(0);
        rig.wizard.next_step();
        // A cancel during the driver setup ends at step 6 inside next_step. Only the later cases
        // reach the connection request and need Next to enter step 3.
        if (rig.wizard.current_step == 2) {
            rig.wizard.next();
        }
        EXPECT_EQ(step_at_press, c.step);
        EXPECT_EQ(rig.window.questions.size(), 1u);
        EXPECT_TRUE(rig.status.cancelled);
        EXPECT_EQ(rig.wizard.current_step, 6);
        EXPECT_TRUE(rig.status.items[6]->active);
        EXPECT_EQ(rig.window.description, "status_desc_finish_cancel");
        EXPECT_EQ(rig.window.texts(), (Strings{"status_finish_msg_cancel"}));
        EXPECT_EQ(rig.clock.now(), pressed + 10ms);  // no further slice after the cancelled one
        // The setup program starts at 1000 ms, so the cancel at 500 ms prevents its run, while the
        // one at 1100 ms comes after it.
        EXPECT_EQ(rig.shell.runs.size(), c.when < 1000ms ? 0u : 1u);
    }
}

TEST(Wizard, CancelAnsweredNoReenablesCancelAndTheWizardGoesOn) {
    SimulatorProcess simulator = scanner_simulator();
    ASSERT_NE(simulator.port(), 0);
    // The same five moments as in the test above, one in each wait, but with the question answered
    // no.
    for (const auto when : {500ms, 1100ms, 2000ms, 4000ms, 5500ms}) {
        SCOPED_TRACE(when.count());
        WizardRig rig(simulator.port());
        rig.adapters.connected = [&] { return rig.clock.now() >= 3200ms; };
        rig.window.answers = {false};
        bool disabled_while_asking = false;
        rig.clock.at(when, [&] {
            rig.wizard.cancel();
            disabled_while_asking = !rig.window.is_enabled(Button::cancel);
        });
        rig.window.enabled[Button::cancel] = true;
        start_and_connect(rig);
        EXPECT_EQ(rig.window.questions.size(), 1u);
        EXPECT_TRUE(rig.window.is_enabled(Button::cancel));
        EXPECT_FALSE(rig.status.cancelled);
        // The interrupted wait carries on where it was, so the wizard ends on the same page as
        // without the press.
        EXPECT_EQ(rig.wizard.current_step, 4);
        EXPECT_EQ(rig.window.texts(), found_device_lines());
    }
}

// Here no wait is running that could notice the cancellation, so cancel itself has to bring up the
// finish page.
TEST(Wizard, CancelWhileWaitingForAButtonGoesToTheFinishPage) {
    WizardRig rig;
    rig.wizard.show_step(0);
    rig.wizard.next_step();
    ASSERT_EQ(rig.wizard.current_step, 2);
    rig.wizard.cancel();
    EXPECT_EQ(rig.window.questions.size(), 1u);
    EXPECT_EQ(rig.wizard.current_step, 6);
    EXPECT_EQ(rig.window.texts(), (Strings{"status_finish_msg_cancel"}));
    EXPECT_FALSE(rig.window.shown(Button::next));
    EXPECT_FALSE(rig.window.shown(Button::cancel));

    // A second cancel, as a failed step makes, shows the finish page again without asking.
    rig.wizard.cancel();
    EXPECT_EQ(rig.window.questions.size(), 1u);
    EXPECT_EQ(rig.window.texts(), (Strings{"status_finish_msg_cancel"}));
}

TEST(Wizard, ClosingTheWindowDuringTheAdapterStageEndsTheStepWithoutTouchingTheWindow) {
    WizardRig rig;
    int calls_at_close = -1;
    // 2000 ms lies in the adapter stage, which begins at 1200 ms. The window's call count is taken
    // right after stop and must not rise, since a step still unwinding may no longer use a closed
    // window.
    rig.clock.at(2000ms, [&] {
        rig.status.stop();
        calls_at_close = rig.window.calls;
    });
    start_and_connect(rig);
    EXPECT_EQ(rig.window.calls, calls_at_close);
    // The wait ends after the slice in which stop was called. Stopping is not cancelling: no
    // question is asked, the step stays 3 and cancelled stays false.
    EXPECT_EQ(rig.clock.now(), 2010ms);
    EXPECT_TRUE(rig.window.questions.empty());
    EXPECT_EQ(rig.wizard.current_step, 3);
    EXPECT_FALSE(rig.status.cancelled);
}

TEST(Wizard, WarnsBeforeTheSetupWhenTheScannerIsAlreadyConnected) {
    WizardRig rig;
    rig.adapters.connected = [] { return true; };
    rig.wizard.show_step(0);
    rig.wizard.next_step();
    ASSERT_EQ(rig.window.error_boxes.size(), 1u);
    EXPECT_EQ(rig.window.error_boxes[0].title, "main_error_title");
    EXPECT_EQ(rig.window.error_boxes[0].text, "status_present_already_connect_msg");
    // The warning does not hold the driver setup back: the program is still run once and the
    // wizard goes on to the connection request.
    EXPECT_EQ(rig.shell.runs.size(), 1u);
    EXPECT_EQ(rig.wizard.current_step, 2);
}

TEST(Wizard, ASetupProgramOthersCouldChangeIsNotRunAndTheWizardGoesOn) {
    WizardRig rig;
    std::filesystem::path checked;
    // The check is replaced by one that notes the path it is asked about and always refuses,
    // naming a folder above the program.
    rig.wizard.services.setup_program_check = [&](const std::filesystem::path& program) {
        checked = program;
        return std::optional<Status::Distrust>(
            {"/opt/setup/driver", Status::Distrust::Reason::writable_by_others});
    };
    rig.wizard.show_step(0);
    rig.wizard.next_step();
    EXPECT_EQ(checked, "/opt/setup/driver/VandorVrxUsbSetup/Setup");
    EXPECT_TRUE(rig.shell.runs.empty());
    ASSERT_EQ(rig.window.error_boxes.size(), 1u);
    EXPECT_EQ(rig.window.error_boxes[0].title, "main_error_title");
    // The box gives the message, an empty line, the path at fault and then the reason, each by its
    // catalogue name.
    EXPECT_EQ(rig.window.error_boxes[0].text,
              "status_setup_program_untrusted\n\n/opt/setup/driver\n"
              "status_setup_program_others_writable");
    EXPECT_EQ(rig.wizard.current_step, 2);

    rig.wizard.services.setup_program_check = [](const std::filesystem::path&) {
        return std::optional<Status::Distrust>();
    };
    // Step 1 is shown again with a check that finds no fault. The refused attempt recorded no run,
    // so the single run counted here belongs to this one.
    rig.wizard.show_step(1);
    EXPECT_EQ(rig.shell.runs.size(), 1u);
}

TEST(Wizard, AdvancingBeyondTheFinishStepLeavesNoStepActiveAndKeepsThePage) {
    WizardRig rig;
    // current_step is set by hand together with the page, so that next_step really starts from the
    // last step. It then moves to 7, for which there is no step.
    rig.wizard.current_step = 6;
    rig.wizard.show_step(6);
    const int draws = rig.window.canvas.draws;
    rig.wizard.next_step();  // a double-click on the window background
    EXPECT_EQ(rig.status.active_item(), nullptr);
    EXPECT_EQ(rig.window.canvas.draws, draws);
    EXPECT_EQ(rig.window.description, "status_desc_finish");
    EXPECT_EQ(rig.window.texts(), (Strings{"status_finish_msg"}));
    rig.wizard.next();  // Next with no active step does nothing
    EXPECT_EQ(rig.wizard.current_step, 7);
}

TEST(SettingsCheck, ShowsWhatStandsInABrowsersWayInRedWithItsDetailsButton) {
    SimulatorProcess simulator = scanner_simulator();
    ASSERT_NE(simulator.port(), 0);
    using platform::RegistryValue;
    struct Case {
        std::optional<std::uint32_t> access_type;  // none: the query fails
        std::optional<RegistryValue> autodial;
        bool proxy_shown;
        bool dialup_shown;
    };
    // Access types 0 and 3 are reported as a proxy; 1, 4 and a failed query are not. For
    // EnableAutodial a number other than 0 counts, so 7 does, while 0, the text 1 and a missing
    // value do not.
    const Case cases[] = {
        {0, RegistryValue::of_number(1), true, true},
        {3, RegistryValue::of_number(0), true, false},
        {1, RegistryValue::of_text("1"), false, false},
        {4, std::nullopt, false, false},
        {std::nullopt, RegistryValue::of_number(7), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.access_type.value_or(99));
        WizardRig rig(simulator.port());
        rig.adapters.connected = [] { return true; };
        // The settings page checks nothing until a device has been found, so discovery is run
        // directly instead of walking through the earlier steps.
        rig.devices.discover_devices(Status::installer_adapter_names(), true, false);
        ASSERT_FALSE(rig.devices.devices().empty());
        rig.internet.proxy = std::nullopt;
        if (c.access_type) {
            rig.internet.proxy = platform::ProxyInfo{*c.access_type, "proxy:8080", ""};
        }
        const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
        // The key is opened in each case, so the fourth one tests a missing value and not a
        // missing key.
        rig.registry.open_key(platform::RegistryRoot::current_user, key, true);
        if (c.autodial) {
            rig.registry.write_value(platform::RegistryRoot::current_user, key, "EnableAutodial",
                                     *c.autodial);
        }
        rig.wizard.show_step(5);
        const auto& lines = rig.window.lines;
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[2].text, c.proxy_shown ? "status_check_windows_msg_proxy_nok"
                                               : "status_check_windows_msg_proxy_ok");
        EXPECT_EQ(lines[2].colour, c.proxy_shown ? Status::red : Status::black);
        EXPECT_EQ(lines[3].colour, Status::black);
        EXPECT_EQ(lines[6].text, c.dialup_shown ? "status_check_windows_msg_dialup_nok"
                                                : "status_check_windows_msg_dialup_ok");
        EXPECT_EQ(lines[6].colour, c.dialup_shown ? Status::red : Status::black);
        EXPECT_EQ(rig.window.shown(Button::proxy_details), c.proxy_shown);
        EXPECT_EQ(rig.window.shown(Button::dialup_details), c.dialup_shown);
    }
}

// No discovery has run here, so the page stays empty, but the buttons must still change or the
// user could not go on to the finish page.
TEST(SettingsCheck, WithoutAFoundDeviceChecksNothingAndOnlySetsTheButtons) {
    WizardRig rig;
    rig.wizard.show_step(5);
    EXPECT_TRUE(rig.window.lines.empty());
    EXPECT_FALSE(rig.window.shown(Button::cancel));
    EXPECT_TRUE(rig.window.shown(Button::next));
    EXPECT_TRUE(rig.window.shown(Button::close));
    EXPECT_FALSE(rig.window.is_enabled(Button::close));
}

TEST(LanguageChoice, CommandLineBeforeRegistryValueBeforeTheDesktopLocale) {
    struct Case {
        const char* command_line;
        const char* registry_value;  // nullptr: none
        bool key_openable;
        const char* desktop_locale;
        int id;
    };
    // The id is the number after the underscore. A command line without a usable number gives 1
    // and does not fall back to the locale: xx_0 with a German locale gives 1, not 2. If the key
    // cannot be opened the result is 0, even when the command line names a language.
    const Case cases[] = {
        {"de_2", "xx_3", true, "", 2},
        {"", "xx_3", true, "de_DE.UTF-8", 3},
        {"", nullptr, true, "", 1},
        {"", nullptr, true, "de_DE.UTF-8", 2},
        {"xx_0", nullptr, true, "de_DE.UTF-8", 1},
        {"junk", nullptr, true, "", 1},
        {"de_2", "xx_3", false, "", 0},
        {"", nullptr, false, "de_DE.UTF-8", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command_line);
        platform::MemoryRegistry registry;
        const auto root = platform::RegistryRoot::local_machine;
        const std::string key = "Software\\Vandor\\ZenkDeviceManager";
        // Without a value the key is not created here either, so those cases also cover a first
        // start, where the key does not exist yet.
        if (c.registry_value != nullptr) {
            registry.open_key(root, key, true);
            registry.write_value(root, key, "language",
                                 platform::RegistryValue::of_text(c.registry_value));
        }
        // Set only after the value has been written, because the failure is meant for the function
        // under test and not for the preparation.
        registry.local_machine_fails = !c.key_openable;
        EXPECT_EQ(installer_language_id(registry, c.command_line, c.desktop_locale), c.id);
    }
}

TEST(SetupProgram, LiesInTheDriverFolderBesideTheInstaller) {
    // generic_string gives forward slashes on each platform, so one expected path serves them all;
    // the file name is joined on from the build's macro.
    EXPECT_EQ(Status::setup_program_path("/opt/vandor/bin").generic_string(),
              "/opt/vandor/bin/driver/VandorVrxUsbSetup/" VANDOR_SETUP_PROGRAM_NAME);
}

}  // namespace
