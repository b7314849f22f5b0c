/*
 * Runs the built programs and compares their exit status, output and error text with one shared
 * command-line convention. The first test asks every program in the table the same three things,
 * the second compares the help of the two tools with stored texts, and the third feeds in wrong
 * options one case at a time. A new row in the table joins the first test alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/command_line_convention.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

struct Program {
    const char* name;
    const char* path;
};
// The order matters: the help comparison picks the first two rows by index, so the two tools must
// stay in front of the optional third.
const Program programs[] = {
    {"zenk_discover", ZENK_DISCOVER_PATH},
    {"zenk_simulator", ZENK_SIMULATOR_PATH},
#ifdef PYL_CALCULATION_TOOL_PATH  // a window program, not in the Windows build
    {"pyl_calculation_tool", PYL_CALCULATION_TOOL_PATH},
#endif
};

}  // namespace

TEST(CommandLineConvention, VersionHelpAndUnknownOptionsAreAlikeInEveryProgram) {
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const ProgramRun version = run_program(program.path, {"--version"});
        EXPECT_EQ(version.exit_code, 0);
        EXPECT_EQ(version.out, version_line(program.name));

        const ProgramRun help = run_program(program.path, {"--help"});
        EXPECT_EQ(help.exit_code, 0);
        // rfind() limited to position 0 can match only at the start, so the help has to begin with
        // the usage line, where find() would accept it anywhere.
        EXPECT_EQ(help.out.rfind(std::string("Usage: ") + program.name + " ", 0), 0) << help.out;
        EXPECT_NE(help.out.find("Exit status: "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("1 wrong arguments"), std::string::npos) << help.out;

        const ProgramRun unknown = run_program(program.path, {"--bogus"});
        EXPECT_EQ(unknown.exit_code, wrong_arguments_status);
        EXPECT_NE(unknown.err.find(std::string(program.name) + ": --bogus: unknown option"),
                  std::string::npos)
            << unknown.err;
    }
}

// Needs VANDOR_SOURCE_DIR in the environment, since the stored texts are read from below that
// folder. An intended change to a help text has to be made in the program's _help.txt file as
// well.
TEST(CommandLineConvention, ToolsPrintTheirHelpExactlyAsDocumented) {
    // The help texts are kept byte for byte, line breaks included, on every platform.
    const std::filesystem::path expected =
        std::filesystem::path(std::getenv("VANDOR_SOURCE_DIR")) / "tests" / "tools" / "expected";
    for (const Program& program : {programs[0], programs[1]}) {
        SCOPED_TRACE(program.name);
        const ProgramRun help = run_program(program.path, {"-h"});
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_EQ(help.out, read_file(expected / (std::string(program.name) + "_help.txt")));
        EXPECT_EQ(help.err, "");
    }
}

TEST(CommandLineConvention, OptionErrorsNameTheOptionAndWhy) {
    struct Case {
        const char* path;
        std::vector<std::string> arguments;
        // A part of the expected message, so a case may leave out the program's name or the end of
        // the text.
        const char* error;
    };
    // Several cases pin down how words are split. In "-hx" the h is known, so x is reported;
    // "--port --all" takes "--all" as the port's value; after "--" the word "--all" is an argument
    // and no option; "--bind=" gives an empty value, not a missing one; and a wrong second --count
    // is refused although the first was good.
    const Case cases[] = {
        {ZENK_DISCOVER_PATH, {"--port", "abc"}, "zenk_discover: --port: 'abc' is not a number"},
        {ZENK_DISCOVER_PATH, {"--port=0"}, "--port: '0' is out of range (1 to 65535)"},
        {ZENK_DISCOVER_PATH, {"--requests", "6"}, "--requests: '6' is out of range (1 to 5)"},
        {ZENK_SIMULATOR_PATH, {"--loss", "101"}, "--loss: '101' is out of range (0 to 100)"},
        {ZENK_SIMULATOR_PATH, {"--count", "1x"}, "--count: '1x' is not a number"},
        {ZENK_SIMULATOR_PATH, {"--delay-ms", "-5"}, "--delay-ms: '-5' is out of range"},
        {ZENK_SIMULATOR_PATH, {"--bind", "10.0.0"}, "--bind: '10.0.0' is not a dotted IPv4"},
        {ZENK_SIMULATOR_PATH, {"--fault", "slow"}, "--fault: 'slow' is no fault"},
        {ZENK_DISCOVER_PATH, {"--port"}, "zenk_discover: Missing value after '--port'."},
        {ZENK_DISCOVER_PATH, {"--all=1"}, "zenk_discover: Unexpected value after '--all'."},
        {ZENK_DISCOVER_PATH, {"--port", "5", "-hx"}, "zenk_discover: -x: unknown option"},
        {ZENK_DISCOVER_PATH, {"--json", "--", "--all"}, "unexpected argument '--all'"},
        {ZENK_SIMULATOR_PATH, {"--bind="}, "--bind: '' is not a dotted IPv4 address"},
        {ZENK_SIMULATOR_PATH, {"--count", "2", "--count", "x"}, "--count: 'x' is not a number"},
        {ZENK_DISCOVER_PATH, {"--port", "--all"}, "--port: '--all' is not a number"},
        {ZENK_DISCOVER_PATH, {"--csv", "--json"}, "--json and --csv cannot be given together"},
#ifdef PYL_CALCULATION_TOOL_PATH
        {PYL_CALCULATION_TOOL_PATH, {"--report"}, "--report: needs a file name"},
        {PYL_CALCULATION_TOOL_PATH,
         {"--report", "x.txt", "--image", "chart.gif"},
         "--image: 'chart.gif' does not end in .bmp, .png, .jpg or .svg"},
#endif
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(c.path, c.arguments);
        EXPECT_EQ(run.exit_code, wrong_arguments_status) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}
