#include "device_manager/command_line_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct OptionsCase {
    std::vector<std::string> arguments;
    bool eject, autostart, all_networks, secure_mode;
};

void PrintTo(const OptionsCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) {
        *out << "'" << argument << "' ";
    }
}

class CommandLine : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CommandLine, CountsOnlyWholeCaseSensitiveOptionsInAnyOrder) {
    const OptionsCase& c = GetParam();
    const CommandLineOptions options = read_command_line_options(c.arguments);
    EXPECT_EQ(options.eject, c.eject);
    EXPECT_EQ(options.autostart, c.autostart);
    EXPECT_EQ(options.all_networks, c.all_networks);
    EXPECT_EQ(options.secure_mode, c.secure_mode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        OptionsCase{{}, false, false, false, false},
        OptionsCase{{"-secure", "x", "-all", "-autostart", "-eject"}, true, true, true, true},
        OptionsCase{
            {"-Eject", "--eject", "-eject=1", "eject", "-ejec"}, false, false, false, false},
        OptionsCase{{"-ALL", "-all", "-all"}, false, false, true, false},
        OptionsCase{{"-autostart -secure", "-Secure"}, false, false, false, false}));

}  // namespace
