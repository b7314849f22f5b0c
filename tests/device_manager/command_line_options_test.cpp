/*
 * Checks how program arguments become options. A table of cases covers the plain switches, which
 * count only when spelled exactly, and a further test covers the two options that take the
 * following argument as their value and the error texts for bad input.
 */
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

// Found by GoogleTest through the type's namespace, so that a failing case is named by its quoted
// arguments and not by its raw bytes.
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

// The near misses differ in case, dashes, an attached value or a missing letter. The last row
// joins two options in one argument, which matches neither.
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

namespace {

TEST(CommandLineValues, ExpectAndProbeTakeTheNextArgumentAndAMalformedListIsTold) {
    const CommandLineOptions given = read_command_line_options(
        {"-probe", "10.0.0.7, 10.0.1.0/30", "-expect", "-all", "-secure"});
    EXPECT_EQ(given.expect_file, "-all") << "a value is never read as an option";
    EXPECT_FALSE(given.all_networks);
    EXPECT_TRUE(given.secure_mode);
    ASSERT_TRUE(given.probe_addresses);
    // The single address counts one and the /30 network adds two of its four addresses, which
    // makes three.
    EXPECT_EQ(given.probe_addresses->size(), 3u);
    EXPECT_EQ(given.error, "");

    // A /16 leaves 16 free bits and so 65536 addresses; the limit of 4096 corresponds to 12 free
    // bits, hence the /20 in the message.
    EXPECT_EQ(read_command_line_options({"-probe", "10.0.0.0/16"}).error,
              "-probe: '10.0.0.0/16' has 65536 addresses; a network may have at most 4096 (/20)");
    EXPECT_EQ(read_command_line_options({"-secure", "-probe"}).error, "-probe: a list must follow");
    EXPECT_EQ(read_command_line_options({"-expect"}).error, "-expect: a file must follow");
    // Neither spelling is an option, so the argument after "-Probe" is not taken as a value and no
    // file is set.
    EXPECT_FALSE(read_command_line_options({"-Probe", "x", "-expect=a.csv"}).expect_file);
}

}  // namespace
