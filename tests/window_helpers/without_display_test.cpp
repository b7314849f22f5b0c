// The window programs started where no display can be opened: one line that says so and names
// the display tried, and exit status 1, not Qt's abort.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/program_run.h"

namespace {

struct Display {
    const char* display;          // DISPLAY, or nullptr for none
    const char* wayland_display;  // WAYLAND_DISPLAY, or nullptr for none
    std::string named;            // what the line says in its brackets
};

void set_variable(const char* name, const char* value) {
    if (value == nullptr) {
        ::unsetenv(name);
    } else {
        ::setenv(name, value, 1);
    }
}

}  // namespace

TEST(WithoutDisplay, EachWindowProgramSaysSoInOneLineAndExitsWith1) {
    // Qt's own choice of platform, which needs a display.
    ::unsetenv("QT_QPA_PLATFORM");
    const Display displays[] = {
        {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        // A display number no X server of this machine has, and a socket name that is nowhere.
        {":9871", nullptr, "DISPLAY=\":9871\""},
        {":9871", "vandor-nowhere", "DISPLAY=\":9871\", WAYLAND_DISPLAY=\"vandor-nowhere\""},
    };
    const std::string programs[] = {PYL_CALCULATION_TOOL, ZENK_DEVICE_MANAGER, VRX410N_SETUP,
                                    ADAPTER_LISTER};
    for (const Display& d : displays) {
        set_variable("DISPLAY", d.display);
        set_variable("WAYLAND_DISPLAY", d.wayland_display);
        for (const std::string& path : programs) {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            const ProgramRun run = run_program(path, {});
            EXPECT_EQ(run.exit_code, 1) << name << " " << d.named;
            EXPECT_EQ(run.err, name + ": no display could be opened (" + d.named + ")\n")
                << d.named;
        }
    }
}
